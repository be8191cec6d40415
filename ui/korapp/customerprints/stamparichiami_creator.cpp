/*
 * Books the reminder transactions chosen in the wizard and then lets the base class print the
 * reminders. The order matters, because the base class reads the data during its build and must
 * find the new transactions there. m_registrati links the two steps: accepting the wizard resets
 * it and the first booking sets it, so rebuilding the preview does not book again.
 */
#include "ui/korapp/customerprints/stamparichiami_creator.h"

#include "base/document/ipreferiti.h"
#include "base/table/listacontcampo.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/filtri/ifilter.h"
#include "ui/korapp/customerprints/stampaestratti_creator.h"

StampaRichiami_Creator::StampaRichiami_Creator(ContBase *conta)
    : StampaScriptCreator(conta, IFilter::TASK_REPORT_CUSTOMER_REMINDER)
    , m_dati(conta, &m_parametri)
{}

StampaRichiami_Creator::~StampaRichiami_Creator() = default;

bool StampaRichiami_Creator::ModificaParametriConNome(IPreferiti &preferiti,
                                                      QString &nome,
                                                      QWidget *parent)
{
    preferiti.LeggiPreferito(nome, m_parametri);
    StampaRichiami_Parametri copia(m_parametri);
    ListaContCampo clienti = ListaContiClienti(GetContBase());
    if (!IDialoghiConta::Get()->StampaRichiami(GetContBase(), copia, clienti, parent))
        return false;
    m_parametri = copia;
    // A newly accepted wizard may book once more, even if the previous one already did.
    m_registrati = false;
    preferiti.SalvaPreferito(nome, m_parametri);
    preferiti.Salva(true);
    return true;
}

bool StampaRichiami_Creator::CreaReport(Report::DocumentNode *documento,
                                        Report::CssStyleSheet *stili,
                                        const QSizeF &dimensione,
                                        const QMarginsF &margini)
{
    // The base class makes this test too, but only after the booking below would have happened.
    if (!documento || !stili)
        return false;
    // Nothing is booked for reminders that cannot be printed, nor twice for
    // one wizard.
    ContBase *conta = GetContBase();
    if (!m_registrati && m_parametri.creaNuoviMovRichiami && conta && conta->IsContDoppia()
        && ScriptAmmesso(m_parametri.scriptFile, GetTask())) {
        m_dati.CreaNuoviMovimentiRichiami();
        m_registrati = true;
    }
    // The summary goes into documento only during this build. The pointer is taken back afterwards
    // because the node belongs to the caller and may not outlive the preview's use of it.
    m_dati.SommarioIn(documento);
    const bool fatto = StampaScriptCreator::CreaReport(documento, stili, dimensione, margini);
    m_dati.SommarioIn(nullptr);
    return fatto;
}
