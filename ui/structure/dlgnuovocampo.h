#pragma once

#include "base/table/tipocolonna.h"
#include "base/table/vista.h"
#include "ui/dialog/dlgbase.h"

class KorPairModel;
class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

// "New column": name, XML name and data type of a column the caller prepared;
// on OK the column record is completed in place.
class DlgNuovoCampo : public DlgBase
{
    Q_OBJECT

public:
    DlgNuovoCampo(TipoColonna &colonna, const Vista &vista, QWidget *parent = nullptr);

    virtual QString TitoloDialog() const;

protected slots:
    virtual void AggiornaDatiDialog();
    // Accepts when both names pass; otherwise posts why and stays open.
    virtual bool LeggiDatiDialog();
    void NameChanged();

private:
    TipoColonna &m_colonna;
    Vista m_vista;
    KorPairModel *m_tipi = nullptr;
    bool m_seguiNome = true;

    QLineEdit *nameLineEdit = nullptr;
    QLineEdit *xmlNameLineEdit = nullptr;
    QComboBox *dataTypeComboBox = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

// "Modify style": one of the row styles, each in its own font.
class DlgStileRiga : public DlgBase
{
    Q_OBJECT

public:
    explicit DlgStileRiga(int stile, QWidget *parent = nullptr);

    // The code of the current entry, 0 without one.
    int GetStileSelezionato() const;

protected slots:
    void stileDoubleClicked(QListWidgetItem *item);

private:
    QListWidget *styleList = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
