/*
 * Builds the reminder letters and books their transactions, two steps tied together by
 * m_daRegistrare. An accepted dialog sets the flag and releases the levels; the first successful
 * build with booking switched on clears it and, if it books, fixes the levels for later builds.
 * The report gets the addresses of both parameter records at construction, so what the dialog
 * changes reaches it without being passed again.
 */
#include "ui/korapp/customerprints/richiami_creator.h"

#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"

#include <QFileInfo>

Richiami_Creator::Richiami_Creator(ContBase *applicazione)
    : m_applicazione(applicazione)
    , m_id(IdPreferiti())
    , m_report(applicazione, &m_clienti, &m_richiami)
{}

Richiami_Creator::~Richiami_Creator() = default;

// Refreshes m_clienti from the document; assigning through the base reference replaces its
// ClientiFornitori_Parametri part. Without a document the record stays as it is and the result is
// still true.
bool Richiami_Creator::ModificaParametri(QWidget *)
{
    if (m_applicazione)
        static_cast<ClientiFornitori_Parametri &>(m_clienti) =
            m_applicazione->GetDatiBaseConta().parametriClienti;
    return true;
}

bool Richiami_Creator::ModificaParametriConNome(IPreferiti &preferiti,
                                                QString &nome,
                                                QWidget *parent)
{
    if (!m_applicazione)
        return false;
    ModificaParametri(parent);
    // Reset first, so that nothing from an earlier dialog remains underneath the composition read
    // next.
    m_richiami.Inizializza();
    preferiti.LeggiPreferito(nome, m_richiami);
    int pagina = -1;
    if (!IDialoghiConta::Get()->Richiami(m_applicazione, m_richiami, m_clienti, pagina, parent))
        return false;
    // Only the fields copied here reach the document; other changes to m_clienti stay in this
    // creator. Cancel has already returned, so it leaves the document untouched.
    ClientiFornitori_Parametri &documento = m_applicazione->datiBaseConta.parametriClienti;
    documento.csPrimoTermineRichiamoInGiorni = m_clienti.csPrimoTermineRichiamoInGiorni;
    documento.csSecondoTermineRichiamoInGiorni = m_clienti.csSecondoTermineRichiamoInGiorni;
    documento.csTerzoTermineRichiamoInGiorni = m_clienti.csTerzoTermineRichiamoInGiorni;
    documento.filtraSingoloConto = m_clienti.filtraSingoloConto;
    documento.csSingoloConto = m_clienti.csSingoloConto;
    documento.soloFattureScadute = m_clienti.soloFattureScadute;
    documento.stampaEstratto = m_clienti.stampaEstratto;
    preferiti.SetIndiceSelezionato(pagina);
    preferiti.SalvaPreferito(nome, m_richiami);
    preferiti.Salva(true);
    // Allows one booking for this dialog. Releasing the levels undoes the fixing done by an
    // earlier booking, so the next build works them out again.
    m_daRegistrare = true;
    m_report.FissaLivelli(false);
    return true;
}

bool Richiami_Creator::CreaReport(Report::DocumentNode *documento,
                                  Report::CssStyleSheet *stili,
                                  const QSizeF &,
                                  const QMarginsF &margini)
{
    // A failed build leaves m_daRegistrare set, so the next successful one can still book.
    if (!m_report.Costruisci(documento, stili, margini)) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            for (const MsgItem &msg : m_report.GetMessaggi())
                messaggi->AggiungiMsg(msg);
        return false;
    }
    if (!m_daRegistrare || !m_richiami.creaRegistrazioniRichiami || !m_applicazione)
        return true;
    // Cleared before the test below, so a first build without transactions uses up the booking
    // too; a later build books nothing until the dialog is accepted again.
    m_daRegistrare = false;
    if (m_applicazione->IsContDoppia() && !m_report.GetRegistrazioni().IsEmpty()) {
        m_report.AggiungiRegistrazioniRichiami();
        // The next builds show this build's letters, not the reminders just booked.
        m_report.FissaLivelli(true);
    }
    return true;
}

QString Richiami_Creator::GetNomeFile()
{
    const KorCartella *cartella = m_applicazione ? m_applicazione->GetCartella() : nullptr;
    return cartella ? QFileInfo(cartella->GetNomeFile()).fileName() : QString();
}
