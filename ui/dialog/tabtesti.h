#pragma once

#include "ui/dialog/tabwidgetbase.h"

#include <set>

class ContCampo;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// The "Texts" page: a list of free texts, row r holding index r + 1 of a
// keys map and of a values map that belong to the caller.
class TabTesti : public TabWidgetBase
{
    Q_OBJECT

public:
    TabTesti(ContCampo *chiavi, ContCampo *valori, QWidget *parent = nullptr);

    // Keys that can be added, renamed and removed (the default); the values
    // stay editable either way.
    void SetModificabile(bool modificabile);

    QTableWidget *GetTable() const { return m_textTable; }

signals:
    void testoChanged();

public slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

protected slots:
    void AggiornaDati() {}
    void AggiungiChiave();
    std::set<int> ChiaviSelezionate();
    void RinominaChiave(QTableWidgetItem *item);
    void EliminaChiave();

private:
    // False, with the reason shown, for an empty key or one that a row has.
    bool VerificaChiave(const QString &chiave);
    void AggiungiRiga(const QString &chiave, const QString &valore);

    QTableWidget *m_textTable = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    bool m_modificabile = true;
    ContCampo *m_chiavi = nullptr;
    ContCampo *m_valori = nullptr;
    QString m_ultimaChiave;
};
