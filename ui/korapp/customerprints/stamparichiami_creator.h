#pragma once

#include "korapp/invoices/reminders/stamparichiami.h"
#include "korapp/invoices/reminders/stamparichiami_parametri.h"
#include "ui/korapp/customerprints/stampascriptcreator.h"

// Prints payment reminders through a layout app of the task
// "report.customer.reminder". With new reminders the selected rows of the
// wizard become reminder transactions first, once per accepted wizard and
// only when the app may run; the reminders, and their summary per customer,
// then show the levels just booked.
class StampaRichiami_Creator : public StampaScriptCreator
{
    Q_OBJECT

public:
    // conta must not be null.
    explicit StampaRichiami_Creator(ContBase *conta);
    ~StampaRichiami_Creator() override;

    // DlgStampaRichiami on a copy of the composition, taken over on OK.
    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    using StampaScriptCreator::CreaReport;

    StampaRichiami_Parametri &GetRecord() { return m_parametri; }
    StampaRichiami &GetDati() { return m_dati; }

protected:
    StampeClienti_Parametri &Parametri() override { return m_parametri; }
    StampaClientiDati &Dati() override { return m_dati; }
    bool CalcolaDocumento() const override { return true; }

private:
    StampaRichiami_Parametri m_parametri;
    StampaRichiami m_dati;
    bool m_registrati = false; // the rows of the last wizard are booked
};
