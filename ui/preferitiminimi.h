#pragma once

#include "base/document/imenupreferiti.h"

#include <QAction>
#include <QMenu>
#include <QString>

class KorAction;

// The composition menu of a table page: one entry per saved composition;
// choosing one reports the command id and the entry's name.
class MenuPreferiti : public QMenu, public IMenuPreferiti
{
    Q_OBJECT

public:
    explicit MenuPreferiti(QWidget *parent = nullptr);

    // The two listing options handed to the store when the menu is filled.
    void SetOpzioni(bool mostraTutti, bool conPuntini);
    // Points the menu at the compositions of the id; an empty id empties it.
    void SetPreferiti(const QString &id, KorAction *applicazione);
    QString GetId() const { return m_id; }

    void Svuota() override;
    void AggiungiVoce(const QString &dati, const QString &etichetta) override;
    void Aggiorna(int, int) override {}

signals:
    void PreferitoClicked(QString id, QString nome);

private:
    QString m_id;
    bool m_mostraTutti = true;
    bool m_conPuntini = false;
};

// An action that opens a composition of a command id; its owner runs it.
class ActionPreferiti : public QAction
{
    Q_OBJECT

public:
    ActionPreferiti(const QString &id, QObject *parent);

    QString GetId() const { return m_id; }
    // The entry run when the action itself is triggered.
    void SetDefaultAction(const QString &nome, const QString &etichetta);
    QString GetNomeDefault() const { return m_nomeDefault; }

signals:
    void PreferitiVisualizza(QString id, QString nome);

private:
    QString m_id;
    QString m_nomeDefault;
    QString m_etichettaDefault;
};
