/*
 * Prepares the invoice selection for the dialog and keeps track of which invoices to mark as
 * printed. During a build the base class calls DocumentoStampato for each invoice the layout app
 * accepted, which collects the numbers; ReportEmesso later hands them to the data object. A new
 * build starts the collection again, so the numbers come from the last build alone.
 */
#include "ui/korapp/customerprints/stampafatture_creator.h"

#include "base/document/ipreferiti.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/filtri/ifilter.h"
#include "korapp/invoices/jsoninvoice.h"

StampaFatture_Creator::StampaFatture_Creator(ContBase *conta, const QStringList &fatture)
    : StampaScriptCreator(conta, IFilter::TASK_REPORT_CUSTOMER_INVOICE)
    , m_dati(conta ? conta->GetCartella() : nullptr, &m_parametri)
{
    m_parametri.SetListaNumeriFatture(fatture);
}

StampaFatture_Creator::~StampaFatture_Creator() = default;

bool StampaFatture_Creator::ModificaParametriConNome(IPreferiti &preferiti,
                                                     QString &nome,
                                                     QWidget *parent)
{
    preferiti.LeggiPreferito(nome, m_parametri);
    StampaFatture_Parametri copia(m_parametri);
    // A selection by number without numbers would select nothing useful, so it becomes the
    // unprinted invoices when aggiornaColonnaStampato is set and the date range otherwise.
    if (copia.csNumeriFatture.isEmpty() && copia.tipoSelezione == StampaFatture_Parametri::SelezioneNumeri)
        copia.tipoSelezione = copia.aggiornaColonnaStampato ? StampaFatture_Parametri::SelezioneNonStampate
                                                            : StampaFatture_Parametri::SelezioneDate;
    if (ContBase *conta = GetContBase()) {
        // The accounting period is filled in only when both dates are empty; a range with one end
        // given stays as the user stored it.
        if (copia.csFromDate.isEmpty() && copia.csToDate.isEmpty()) {
            copia.csFromDate = conta->GetDatiBaseConta().dataInizio;
            copia.csToDate = conta->GetDatiBaseConta().dataFine;
        }
    }
    if (!IDialoghiConta::Get()->StampaFatture(GetContBase(), copia, parent))
        return false;
    m_parametri = copia;
    preferiti.SalvaPreferito(nome, m_parametri);
    preferiti.Salva(true);
    return true;
}

bool StampaFatture_Creator::CreaReport(Report::DocumentNode *documento,
                                       Report::CssStyleSheet *stili,
                                       const QSizeF &dimensione,
                                       const QMarginsF &margini)
{
    // A rebuild marks nothing: only the report that goes out does.
    m_stampate.clear();
    m_visti.clear();
    return StampaScriptCreator::CreaReport(documento, stili, dimensione, margini);
}

void StampaFatture_Creator::DocumentoStampato(const JsonInvoice &documento)
{
    const QString numero = documento.GetNumber();
    // m_stampate keeps the printing order and m_visti makes the lookup quick: the numbers 12, 12,
    // 13 are collected as 12, 13.
    if (!m_visti.contains(numero)) {
        m_visti.insert(numero);
        m_stampate << numero;
    }
}

void StampaFatture_Creator::ReportEmesso()
{
    // The list is copied and emptied before marking, so a second call without a new build in
    // between passes no numbers.
    const QStringList fatture = m_stampate;
    m_stampate.clear();
    m_visti.clear();
    m_dati.AggiornaStampato(fatture);
}
