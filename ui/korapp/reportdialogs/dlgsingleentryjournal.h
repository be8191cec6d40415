#pragma once

#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/dialog/tabwidgetbase.h"

class ContBase;
class QCheckBox;
class SingleEntryJournal_Param;
class TabSelezionaDaLista;
class TabSelezionaPeriodo;

// "Options" of the single-entry journal: whether the opening rows are listed.
class TabSingleEntryJournal : public TabWidgetBase
{
    Q_OBJECT

public:
    TabSingleEntryJournal(SingleEntryJournal_Param *parametri, QWidget *parent);

protected slots:
    void AggiornaDatiDialog() override;
    bool LeggiDatiDialog() override;

private:
    SingleEntryJournal_Param *m_parametri = nullptr;
    QCheckBox *includiAperturaCheckBox = nullptr;
};

// "Single entry journal": options, period and sort column of the journal on
// the caller's record (the editor hands in a working copy).
class DlgSingleEntryJournal : public DlgTabBase
{
    Q_OBJECT

public:
    DlgSingleEntryJournal(ContBase *conta,
                          SingleEntryJournal_Param *parametri,
                          QWidget *parent = nullptr);

    QString TitoloDialog() override;
    // The sort column as the decimal text of its field; empty for "None".
    QString GetValoreSelezionato() const;

protected:
    void DopoLeggiDatiDialog() override;

private:
    SingleEntryJournal_Param *m_parametri = nullptr;
    DatiSelezionaPeriodo m_limiti;
    TabSelezionaPeriodo *m_paginaPeriodo = nullptr;
    TabSelezionaDaLista *m_paginaLista = nullptr;
};
