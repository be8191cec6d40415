// The customers and suppliers commands of the accounting window.
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/operazioneundo.h"
#include "base/document/parametricartella.h"
#include "base/document/storiaundo.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/customers/clientifornitoridati.h"
#include "korapp/contbase/datibaseconta.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/invoices/clientifornitorimsg.h"
#include "system/apptext.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/customerprints/comandistampeclienti.h"
#include "ui/tablepage/tabdatiview.h"

#include <memory>

namespace {

// Number of the invoice field, used both to find the column in a view and to read the value from a
// transaction row.
constexpr int kFattura = 1031;

// Returns a reference into the live base data of the accounting, not a copy, so a change made
// through it takes effect at once and has no undo step.
ClientiFornitori_Parametri &Lato(ContBase *conta, bool fornitori)
{
    if (fornitori)
        return conta->datiBaseConta.parametriFornitori;
    return conta->datiBaseConta.parametriClienti;
}

} // namespace

// True means that the calling command may go on, not that a group is set. Answering No goes on
// without a group, and answering Yes goes on after the settings dialog even if that dialog was
// cancelled. Cancel, or a window with no accounting, stops the command.
bool ContaBaseWindow::ControllaGruppo(bool fornitori)
{
    ContBase *conta = GetContBase();
    if (!conta)
        return false;
    if (!Lato(conta, fornitori).csGruppo.isEmpty())
        return true;
    const QMessageBox::StandardButton risposta = ToolMgr::GetDialoghi()->questionYesNoCancelMsg(
        ClientiFornitoriMsg(fornitori ? ClientiFornitoriMsg::wrnMancaGruppoFornitori
                                      : ClientiFornitoriMsg::wrnMancaGruppoClienti));
    if (risposta == QMessageBox::Cancel)
        return false;
    if (risposta == QMessageBox::Yes)
        ImpostazioniLato(fornitori);
    return true;
}

// A null table means there is nothing to show and ends the command quietly. The favourite id is
// set before the table is shown, and each command passes its own id.
void ContaBaseWindow::MostraTabellaFatture(KDTabDati *tabella, const QString &id)
{
    if (!tabella)
        return;
    tabella->SetPreferitoCorrente(id, QString());
    ShowKorDataUnit(tabella, -1, 0);
}

// Edits the settings of one side and stores them with one undo step. False means that there was no
// document or that the dialog was not confirmed, and in both cases the code below that applies the
// change is skipped.
bool ContaBaseWindow::ImpostazioniLato(bool fornitori)
{
    ContBase *conta = GetContBase();
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return false;
    // The dialog works on this copy of the base data, so edits that are not confirmed are dropped
    // with it. The reference must point into this object, because the whole of it is handed to
    // ModificaDatiBase later.
    DatiBaseConta dati = conta->GetDatiBaseConta();
    ClientiFornitori_Parametri &copia =
        fornitori ? static_cast<ClientiFornitori_Parametri &>(dati.parametriFornitori)
                  : dati.parametriClienti;
    // Read from the live data before the change is applied. Afterwards the old group would be gone
    // and a first group could not be told from a changed one.
    const bool eraVuoto = Lato(conta, fornitori).csGruppo.isEmpty();
    if (!IDialoghiConta::Get()->ImpostazioniClientiFornitori(conta, copia, this))
        return false;
    std::unique_ptr<ListaOperazioniUndo> passo;
    StoriaUndo *storia = cartella->GetStoriaUndo();
    if (storia->IsAbilitato())
        passo = std::make_unique<ListaOperazioniUndo>(cartella,
                                                      AppText(AppText::UNDO_MODIFICADATIBASE));
    // The first group of a side shows the invoice column of the transactions.
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // For example, a group going from empty to "110" passes the first two tests, while "110" to
    // "120" does not. With undo switched off there is no step to hold the old views, and the
    // column is left as it is.
    if (eraVuoto && !copia.csGruppo.isEmpty() && movimenti && passo
        && !movimenti->GetListaViste().GetVista(1).GetColonnaByNcd(kFattura).IsVisible()) {
        // The old views go into the undo step before they are changed. Saved any later, the step
        // would hold the new views and undoing would bring back nothing.
        passo->AggiungiOperazione(OperazioneUndo::DOCUMENTO, movimenti)
            ->SetListaVisteSalvata(movimenti->GetListaViste());
        movimenti->NotifyViewBeginResetTable();
        // The list is a copy, so the changed column reaches the table only through SetListaViste.
        // The change stays between the two reset calls so that attached views reload afterwards.
        ListaViste viste = movimenti->GetListaViste();
        viste.SetAttributoColonnaVista(1, kFattura, 6, QStringLiteral("1"));
        movimenti->SetListaViste(viste);
        movimenti->NotifyViewEndResetTable();
    }
    // The step is lent as a plain pointer, null when undo is off, and only then moved into the
    // history. Swapping the two would hand over an empty pointer.
    conta->ModificaDatiBase(cartella->GetParametri(), dati, passo.get());
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    // Runs with undo on or off, so the document counts as changed in both cases. Computed values
    // are dropped because they may rest on the old settings.
    cartella->SetModificata(true);
    conta->SvuotaCacheCalcolate();
    // The side's commands follow its group now, not at the next cursor move.
    AggiornaViewActions();
    return true;
}

bool ContaBaseWindow::Clienti_Impostazioni()
{
    return ImpostazioniLato(false);
}

bool ContaBaseWindow::Fornitori_Impostazioni()
{
    return ImpostazioniLato(true);
}

// Shared by the statement commands of both sides. Bit 1 of the flag asks for the options first, so
// flags 1 and 3 open the dialog while 0 and 2 reuse the stored choices.
void ContaBaseWindow::EstrattoLato(bool fornitori, int flag)
{
    ContBase *conta = GetContBase();
    if (!conta || !ControllaGruppo(fornitori))
        return;
    // Taken after the group check, which may itself have opened the settings and replaced the base
    // data. The dialog below writes straight into these live settings, so the document is marked
    // as changed but no undo step is made.
    ClientiFornitori_Parametri &parametri = Lato(conta, fornitori);
    if (flag & 1) {
        if (!IDialoghiConta::Get()->SchedaClientiFornitori(conta, parametri, this))
            return;
        // The choices belong to the file.
        if (m_cartella)
            m_cartella->SetModificata(true);
    }
    ClientiFornitoriDati dati(conta, &parametri);
    // The stored choice decides between the detailed invoices and the open ones. The overdue
    // filter counts only for the open ones.
    KDTabDati *tabella = parametri.stampaEstratto
                             ? dati.TabellaDettaglioFatture()
                             : dati.TabellaFattureAperte(true, parametri.soloFattureScadute);
    // Only the customers' statement can leave out the grouping by account.
    if (tabella && !fornitori && parametri.removeGroupbyCustomer)
        dati.RimuoviRaggruppamentoConti(tabella);
    MostraTabellaFatture(tabella,
                         fornitori ? QStringLiteral("SuppliersInvoices")
                                   : QStringLiteral("CurtomersInvoices"));
}

void ContaBaseWindow::Clienti_Estratto(int flag)
{
    EstrattoLato(false, flag);
}

void ContaBaseWindow::Fornitori_Estratto(int flag)
{
    EstrattoLato(true, flag);
}

// Unlike the statement, this ignores the stored overdue choice and passes false for it, so the
// result does not depend on what was last picked in the options.
void ContaBaseWindow::Clienti_FattureAperte()
{
    ContBase *conta = GetContBase();
    if (!conta || !ControllaGruppo(false))
        return;
    ClientiFornitoriDati dati(conta, &conta->datiBaseConta.parametriClienti);
    MostraTabellaFatture(dati.TabellaFattureAperte(false, false),
                         QStringLiteral("CurtomersOpenInvoices"));
}

void ContaBaseWindow::Fornitori_FattureAperte()
{
    ContBase *conta = GetContBase();
    if (!conta || !ControllaGruppo(true))
        return;
    ClientiFornitoriDati dati(conta, &conta->datiBaseConta.parametriFornitori);
    MostraTabellaFatture(dati.TabellaFattureAperte(false, false),
                         QStringLiteral("SuppliersOpenInvoices"));
}

void ContaBaseWindow::Clienti_FattureApertePerScadenza()
{
    ContBase *conta = GetContBase();
    if (!conta || !ControllaGruppo(false))
        return;
    ClientiFornitoriDati dati(conta, &conta->datiBaseConta.parametriClienti);
    MostraTabellaFatture(dati.TabellaFattureApertePerScadenza(),
                         QStringLiteral("CurtomersOpenInvoicesByDate"));
}

void ContaBaseWindow::Fornitori_FattureApertePerScadenza()
{
    ContBase *conta = GetContBase();
    if (!conta || !ControllaGruppo(true))
        return;
    ClientiFornitoriDati dati(conta, &conta->datiBaseConta.parametriFornitori);
    MostraTabellaFatture(dati.TabellaFattureApertePerScadenza(),
                         QStringLiteral("SuppliersOpenInvoicesByDate"));
}

bool ContaBaseWindow::Clienti_StampaEstratti()
{
    return ComandiStampeClienti::StampaEstratti(GetContBase(), this);
}

// Offers the selected transactions' invoice numbers to the print command. With another table in
// front, or no selection, the list stays empty and the command still runs.
bool ContaBaseWindow::Clienti_StampaFatture()
{
    QStringList fatture;
    TabDatiView *vista = currentTabDatiView();
    KDTabDati *tabella = vista ? vista->GetTabDati() : nullptr;
    if (tabella && tabella->GetId() == ContBase::ID_TAB_MOVIMENTI) {
        const SelezioneTabella selezione = vista->GetSelezione();
        // The range from first to last row can have gaps, so each row is tested again. With rows
        // 3, 5 and 6 selected and invoices "101", "101" and none, row 4 is skipped and the list is
        // just "101", in order of first appearance.
        for (int riga = selezione.GetRigaMin(); !selezione.IsVuota() && riga <= selezione.GetRigaMax();
             ++riga) {
            QString fattura;
            if (selezione.ContieneRiga(riga) && tabella->CampoDatiGet(riga, kFattura, fattura)
                && !fattura.isEmpty() && !fatture.contains(fattura))
                fatture << fattura;
        }
    }
    return ComandiStampeClienti::StampaFatture(GetContBase(), fatture, this);
}

bool ContaBaseWindow::Clienti_Richiami()
{
    return ComandiStampeClienti::Richiami(GetContBase(), this);
}

bool ContaBaseWindow::Clienti_StampaRichiami()
{
    return ComandiStampeClienti::StampaRichiami(GetContBase(), this);
}
