#pragma once

#include "korapp/invoices/printing/stampafatture.h"
#include "korapp/invoices/printing/stampeclienti_parametri.h"
#include "ui/korapp/customerprints/stampascriptcreator.h"

#include <QSet>
#include <QStringList>

// Prints customer invoices through a layout app of the task
// "report.customer.invoice". The invoices the app took are marked printed
// (with "update printed") once the preview prints or exports the report.
class StampaFatture_Creator : public StampaScriptCreator
{
    Q_OBJECT

public:
    // The numbers become the record's invoice-number selection.
    StampaFatture_Creator(ContBase *conta, const QStringList &fatture);
    ~StampaFatture_Creator() override;

    bool ModificaParametriConNome(IPreferiti &preferiti, QString &nome, QWidget *parent) override;
    bool CreaReport(Report::DocumentNode *documento,
                    Report::CssStyleSheet *stili,
                    const QSizeF &dimensione,
                    const QMarginsF &margini) override;
    using StampaScriptCreator::CreaReport;
    void ReportEmesso() override;

    StampaFatture &GetDati() { return m_dati; }
    // The invoices of the last build the app took, each once, not yet marked.
    QStringList GetFattureStampate() const { return m_stampate; }

protected:
    StampeClienti_Parametri &Parametri() override { return m_parametri; }
    StampaClientiDati &Dati() override { return m_dati; }
    void DocumentoStampato(const JsonInvoice &documento) override;

private:
    StampaFatture_Parametri m_parametri;
    StampaFatture m_dati;
    QStringList m_stampate;
    QSet<QString> m_visti;
};
