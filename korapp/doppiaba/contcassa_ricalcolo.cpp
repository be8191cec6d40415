/*
 * Keeps the calculated columns of a cash book or an income and expense document up to date and
 * offers suggestions while a cell is edited. Ricalcola rebuilds everything from the rows, while
 * RicalcolaRiga and ControllaModificaRiga handle a single row. The closing steps run in one order
 * wherever they appear: cash balances, budget, group totals, row markers, items.
 * RicalcoloDifferito can limit them to what the pending flags in datiBaseConta ask for.
 */
#include "base/document/korcartella.h"
#include "base/model/smartlistmodel.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/livelloricalcolo.h"
#include "korapp/contbase/report/parametrireport.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

#include <QScopeGuard>

#include <initializer_list>

namespace {

// Cash balances, budget, group totals, row markers.
constexpr int kPassiFinali = 4;
constexpr int kTabMovimentiMemorizzati = 1001;

constexpr int kSaldoCassa = 1353;

// Summed columns of the group totals.
constexpr int kColonneTotali[] = {
    1024, 1026, 1027, 1025, 1035, 1036, 1037, 1038, 1039, 1030, 1031, 1032, 1033, 1034};
// The second currency counterparts, cleared and refilled by RicalcolaDivisa2 before the group
// totals are summed.
constexpr int kColonneTotaliDivisa2[] = {1055, 1056, 1057, 1058};

bool TabellaMovimenti(int id)
{
    return id == 103 || id == 106 || id == 111 || id == 120 || id == 160
           || id == kTabMovimentiMemorizzati;
}

} // namespace

// Completes the VAT fields of a transaction after an edit. It acts only on the transactions table,
// with VAT in use and a valid row index.
void ContCassa::NotificaModifica(int idTabella, int riga)
{
    if (idTabella != ID_TAB_MOVIMENTI || !datiBaseConta.conIva || tabMovimenti == nullptr
        || !tabMovimenti->GetRighe().IsIndiceValido(riga))
        return;
    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    // Works on a copy, so the table is stored, marked and redrawn only if a field was filled in.
    // Passing false for forza keeps values the user has typed.
    TipoRiga copia = righe.At(riga);
    if (CompletaDaConto(copia, PosizioneCella(ID_TAB_MOVIMENTI, 1, -1, 0, 0), false)) {
        righe.SetRiga(riga, copia);
        tabMovimenti->SetModificato(true);
        tabMovimenti->NotifyViewRowsDataChanged(riga);
    }
}

// Only a structural change matters here. The calculated caches are emptied first, and then just
// the pending parts are recalculated.
void ContCassa::AggiornaApplicazione(bool strutturaModificata)
{
    if (!strutturaModificata)
        return;
    SvuotaCacheCalcolate();
    RicalcoloDifferito(true);
}

// Sends the row to the routine for its table, with the flag true. A missing document or table and
// a table without a case also return true, so the result doesn't show whether anything was done.
bool ContCassa::RicalcolaRiga(const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr || cartella->GetDataUnit(posizione.idTabella) == nullptr)
        return true;
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
    case ID_TAB_CATEGORIE:
        // Values cached before the edit would no longer match, so the cache is emptied before the
        // row is recalculated.
        SvuotaCacheRigaModificata();
        RicalcolaRigaConto(posizione, true);
        break;
    case ID_TAB_MOVIMENTI:
        SvuotaCacheRigaModificata();
        RicalcolaRigaMovimento(posizione, true);
        break;
    case ID_TAB_BUDGET:
        RicalcolaRigaBudget(posizione, true);
        break;
    case ID_TAB_ITEMS:
        AggiornaRigaItems(true, posizione);
        break;
    case ID_TAB_CODICIIVA:
        AggiornaRigaCodIva(true, posizione);
        break;
    case kTabMovimentiMemorizzati:
        // Stored transactions are not posted; only their calculated columns are cleared.
        AzzeraColonneCalcolate(posizione);
        break;
    default:
        break;
    }
    return true;
}

// The counterpart of RicalcolaRiga: it handles the same account, category, transaction, budget,
// item and VAT code rows but passes false. Stored transactions have no case here.
bool ContCassa::ControllaModificaRiga(const PosizioneCella &posizione)
{
    KorCartella *cartella = GetCartella();
    if (cartella == nullptr || cartella->GetDataUnit(posizione.idTabella) == nullptr)
        return true;
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
    case ID_TAB_CATEGORIE:
        SvuotaCacheRigaModificata();
        RicalcolaRigaConto(posizione, false);
        break;
    case ID_TAB_MOVIMENTI:
        SvuotaCacheRigaModificata();
        RicalcolaRigaMovimento(posizione, false);
        break;
    case ID_TAB_BUDGET:
        RicalcolaRigaBudget(posizione, false);
        break;
    case ID_TAB_ITEMS:
        AggiornaRigaItems(false, posizione);
        break;
    case ID_TAB_CODICIIVA:
        AggiornaRigaCodIva(false, posizione);
        break;
    default:
        break;
    }
    return true;
}

void ContCassa::CompletaFormatoTesto(const PosizioneCella &posizione, FormatoTesto &formato)
{
    const int id = posizione.idTabella;
    const bool movimenti = TabellaMovimenti(id) || IsTabellaMovimentiMemorizzati(id);
    // The account and category fields of transaction tables can hold a code in several parts, so
    // completion has to work on the parts. The base class still completes the format afterwards.
    if (movimenti && (posizione.campo == 1357 || posizione.campo == 1350)) {
        formato.conParti = true;
        formato.completamento = true;
        formato.chiaveIntera = true;
    }
    ContBase::CompletaFormatoTesto(posizione, formato);
}

// Fills the suggestion list for the cell being edited: accounts and categories for transactions,
// section codes for field 4 of Accounts and Categories, and the base class's suggestions for the
// rest.
void ContCassa::AggiornaRigaModificata(const FormatoTesto &richiesta,
                                       const QString &testo,
                                       int posizioneCursore,
                                       int modo,
                                       SmartListModel *modello)
{
    const int id = richiesta.idTabella;
    const bool movimenti = TabellaMovimenti(id) || IsTabellaMovimentiMemorizzati(id);
    if (movimenti && (richiesta.campo == 1357 || richiesta.campo == 1350)) {
        // The search runs on upper case text, so the user can type in lower case.
        const QString maiuscolo = testo.toUpper();
        // Categories for the account only in a part after the first.
        const bool categorie =
            richiesta.campo == 1350
            || GetTipoCampoConParti().GetPartIndexAtPos(maiuscolo, posizioneCursore) > 0;
        // In the category field the whole text counts, so its end is passed as the position. In
        // the account field the real cursor decides which part is being completed.
        SuggerisciConti(maiuscolo,
                           richiesta.campo == 1350 ? maiuscolo.size() : posizioneCursore,
                           true,
                           categorie,
                           modello);
        return;
    }
    if ((id == ID_TAB_CONTI || id == ID_TAB_CATEGORIE) && richiesta.campo == 4) {
        modello->korClear();
        // With modo 0 the filter is empty and all sections are listed, whatever the cell contains.
        SuggerisciSezioniReport(modo != 0 ? testo.toUpper() : QString(), modello);
        return;
    }
    ContBase::AggiornaRigaModificata(richiesta, testo, posizioneCursore, modo, modello);
}

// Adds the section codes that begin with testo; an empty text matches them all. The comparison is
// case sensitive, and the caller passes upper case text.
void ContCassa::SuggerisciSezioniReport(const QString &testo, KorPairModel *modello)
{
    if (modello == nullptr)
        return;
    const ListaContCampo tipi =
        ParametriReport().GetTipiSezione(GetCartella() ? GetCartella()->GetLangModule() : nullptr);
    for (int i = 0; i < tipi.Count(); ++i) {
        const ContCampo &voce = tipi.At(i);
        const QString codice = voce.GetValore(2);
        if (!codice.startsWith(testo, Qt::CaseSensitive))
            continue;
        // The first string is the code to insert, the second the line shown, with code and
        // description separated by a tab.
        modello->korAddPair(codice, codice + QLatin1Char('\t') + voce.GetValore(3));
    }
}

// With soloPendenti true it does nothing unless something is pending, and then runs budget and
// group steps only if their own flags ask for it. With false it runs them all. The cash balances
// are recalculated in both cases.
void ContCassa::RicalcoloDifferito(bool soloPendenti)
{
    if (soloPendenti && !IsRicalcoloPendente())
        return;
    const bool budget = !soloPendenti || datiBaseConta.budgetDaRicalcolare;
    const bool gruppi = !soloPendenti || datiBaseConta.gruppiDaRicalcolare;
    LivelloRicalcolo attesa(soloPendenti, kPassiFinali);
    RicalcolaSaldiCassa(false);
    attesa.Passo();
    if (budget)
        RicalcolaBudget();
    attesa.Passo();
    if (gruppi) {
        // The totals come before the markers, and the items last, after both account tables are
        // finished.
        RicalcolaGruppi(tabCategorie);
        RicalcolaGruppi(tabConti);
        attesa.Passo();
        AggiornaTipiRiga(tabCategorie, true);
        AggiornaTipiRiga(tabConti, true);
        attesa.Passo();
        RicalcolaItems();
    }
    AzzeraFlagRicalcolo(false);
}

// Runs the same steps as RicalcoloDifferito(false), without looking at the pending flags.
void ContCassa::AggiornaDopoComando()
{
    LivelloRicalcolo attesa(false, kPassiFinali);
    RicalcolaSaldiCassa(false);
    attesa.Passo();
    RicalcolaBudget();
    attesa.Passo();
    RicalcolaGruppi(tabCategorie);
    RicalcolaGruppi(tabConti);
    attesa.Passo();
    AggiornaTipiRiga(tabCategorie, true);
    AggiornaTipiRiga(tabConti, true);
    attesa.Passo();
    RicalcolaItems();
    AzzeraFlagRicalcolo(false);
}

// Full recalculation: clears the calculated columns, goes through all rows again and then runs the
// closing steps. The calls to InizioModificaTabelle and FineModificaTabelle enclose the work and
// must receive the same tables, so no return may be added between them.
void ContCassa::Ricalcola()
{
    if (GetCartella() == nullptr)
        return;
    const std::initializer_list<KDTabDati *> viste = {
        tabCategorie, tabConti, tabMovimenti, tabCodiciIva};
    InizioModificaTabelle(viste);
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (messaggi != nullptr) {
        // The old messages of this document go first, otherwise errors already corrected would
        // stay next to the new ones.
        messaggi->ClearList(GetCartella(), false);
        messaggi->SetMsgDisplay(true);
    }
    // The key indexes are rebuilt before any row is recalculated, because transactions refer to
    // accounts, categories and VAT codes by code.
    AggiornaIndiciConti();
    datiBaseConta.codiciIvaModificati = false;
    // The difference starts from zero, so that nothing from the previous recalculation remains in
    // it.
    datiBaseConta.differenzaContiCategorie = CDecimal();
    {
        LivelloRicalcolo attesa(false,
                                ContaRighe({tabMovimenti, tabCategorie, tabConti, tabCodiciIva}));
        ricalcoloInCorso = true;
        // The guard resets the flag however the block is left, even by an exception. It belongs to
        // the inner block, so the flag is already false when the tables are marked and released
        // below.
        const auto fine = qScopeGuard([this] { ricalcoloInCorso = false; });

        AzzeraColonnePeriodo();
        for (KDTabDati *tabella : {tabCategorie, tabConti}) {
            // Emptied before the row pass so that old totals don't mix with the new postings.
            // Column 1035 is emptied only if there is a budget table; without one its values stay.
            RimuoviCampiTutte(tabella, {1026, 1027, 1025, 1036});
            if (tabBudget != nullptr)
                RimuoviCampiTutte(tabella, {1035});
        }
        // An interrupted pass sets every pending flag and says so; the rows
        // visited before keep their postings.
        const bool completo = RicalcolaRigheTabelle(
            {tabCategorie, tabConti, tabCodiciIva, tabMovimenti, tabBudget}, attesa.GetWaitTool());
        // Totals built on a partial pass would be incomplete, so the closing steps are skipped and
        // the pending flags remain set for a later recalculation.
        if (completo) {
            LivelloRicalcolo finale(false, kPassiFinali);
            RicalcolaSaldiCassa(false);
            finale.Passo();
            RicalcolaBudget();
            finale.Passo();
            RicalcolaGruppi(tabCategorie);
            RicalcolaGruppi(tabConti);
            finale.Passo();
            AggiornaTipiRiga(tabCategorie, true);
            AggiornaTipiRiga(tabConti, true);
            finale.Passo();
            RicalcolaItems();
            AzzeraFlagRicalcolo(true);
        }
        // Also after an interruption: the rows visited were posted anew.
        SvuotaCacheCalcolate();
    }
    // Rows may have changed even in an interrupted pass, so this is not tied to its result.
    for (KDTabDati *tabella : viste)
        if (tabella != nullptr)
            tabella->SetModificato(true);
    FineModificaTabelle(viste);
    if (messaggi != nullptr)
        messaggi->SetMsgDisplay(true);
}

// Goes through the transactions of a cash book in row order and writes the running balance into
// each one that isn't empty. An opening of 100, a receipt of 50 and a payment of 30 give 150 and
// then 120. An income and expense document has no such column and returns at once.
void ContCassa::RicalcolaSaldiCassa(bool conMessaggi)
{
    if (datiBaseConta.conEntrateUscite || tabMovimenti == nullptr)
        return;
    KorCartella *cartella = GetCartella();
    const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
    CDecimal saldo;
    const QString apertura = GetCampoContoCassa(CampiConti::Opening);
    // An empty opening amount starts the balance from zero.
    if (!apertura.isEmpty())
        saldo = CDecimal(apertura);
    RigaList &righe = tabMovimenti->GetRigaList(RigaList::IdListaBase);
    // The steps show progress; a cancel does not stop this pass.
    LivelloRicalcolo attesa(false, righe.Count());
    TipoMovCassa mov;
    for (int i = 0; i < righe.Count(); ++i) {
        attesa.Passo();
        TipoRiga &riga = righe.At(i);
        ControllaMovimento(
            PosizioneCella(ID_TAB_MOVIMENTI, 1, i, PosizioneCella::CAMPO_RIGA, 0), riga, mov);
        if (conMessaggi)
            MessaggiMovimento(tabMovimenti, mov);
        // The state found by ControllaMovimento becomes the row marker, so this pass also
        // refreshes the error marks.
        riga.SetMarcatore(mov.stato);
        // Removed before the tests below, so a row that has become empty keeps no old balance.
        riga.CampoDatiRemove(kSaldoCassa);
        // The amount counts even without a cash account to post it to.
        if (!mov.escluso && !mov.importoConto.isEmpty()) {
            const CDecimal importo(mov.importoConto);
            // Rounded at each step, so the balance shown in a row is exactly the one the next row
            // starts from.
            saldo = (mov.conto.negativo ? saldo - importo : saldo + importo).Arrotonda(arrotonda);
        }
        // An excluded row that has content still shows the balance, unchanged from the row before.
        if (!riga.IsVuota())
            riga.CampoDatiSetString(kSaldoCassa, saldo.GetAsQString(arrotonda));
    }
    // The rows were changed by reference, without notifying the table, so the modification and the
    // redraw are signalled once at the end.
    tabMovimenti->SetModificato(true);
    tabMovimenti->NotifyViewColumnDataChanged(kSaldoCassa);
    if (righe.Count() > 0)
        tabMovimenti->NotifyViewHeaderDataChanged(Qt::Vertical, 0, righe.Count());
}

// Registers the columns to be summed with their decimals. The second currency columns are added
// only in a document that uses one.
void ContCassa::RegistraColonneTotali(IndiceChiavi &indice) const
{
    const CArrotonda arrotonda =
        GetCartella() ? GetCartella()->GetParametri().arrotonda : datiBaseConta.arrotondaDivisaBase;
    for (const int ncd : kColonneTotali)
        indice.AggiungiValori(ncd, arrotonda.GetDecimals(), arrotonda.GetMode());
    if (datiBaseConta.conMultiDivisa) {
        const CArrotonda &divisa2 = datiBaseConta.arrotondaDivisa2;
        for (const int ncd : kColonneTotaliDivisa2)
            indice.AggiungiValori(ncd, divisa2.GetDecimals(), arrotonda.GetMode());
    }
}

// Fills the group totals of one account table. Columns passed in chiaviExtra are summed together
// with the standard ones.
void ContCassa::RicalcolaGruppi(KDTabDati *tabella, const IndiceChiavi *chiaviExtra)
{
    if (tabella == nullptr)
        return;
    // The converted amounts are themselves summed into the groups, so they must be in the rows
    // before the totals run.
    if (datiBaseConta.conMultiDivisa)
        RicalcolaDivisa2(tabella);
    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
    IndiceChiavi indice(arrotonda);
    indice.colonnaGruppo = 1010;
    indice.colonnaSommaIn = 1014;
    RegistraColonneTotali(indice);
    if (chiaviExtra)
        indice.Unisci(chiaviExtra->GetColonneTotali());
    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);
    // The differences are calculated after the totals, so group rows get them from their own
    // summed columns 1025, 1035 and 1037.
    CalcolaDifferenzaColonne(tabella, 1025, 1035, 1036, arrotonda);
    CalcolaDifferenzaColonne(tabella, 1025, 1037, 1038, arrotonda);
    for (const int ncd : indice.GetListaChiavi())
        tabella->NotifyViewColumnDataChanged(ncd);
    // These two columns are written after the totals and are notified separately.
    tabella->NotifyViewColumnDataChanged(1036);
    tabella->NotifyViewColumnDataChanged(1038);
    if (tabella->GetNumeroRighe() > 0)
        tabella->NotifyViewHeaderDataChanged(Qt::Vertical, 0, tabella->GetNumeroRighe());
}

void ContCassa::AggiornaIndiciConti()
{
    // Forced: rows written straight into the row lists leave the indexes
    // marked up to date.
    for (KDTabDati *tabella : {tabConti, tabCategorie, tabCodiciIva})
        if (tabella != nullptr)
            tabella->AggiornaIndiciChiave(true);
}

// Rebuilds the second currency columns of the account rows from the base currency amounts. Group
// rows get theirs from the totals in RicalcolaGruppi, which calls this first.
void ContCassa::RicalcolaDivisa2(KDTabDati *tabella)
{
    if (tabella == nullptr || !datiBaseConta.conMultiDivisa)
        return;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    // Emptied in all rows beforehand, so an amount that is gone or can't be converted leaves no
    // old value behind.
    for (const int ncd : kColonneTotaliDivisa2)
        righe.RimuoviCampo(ncd);
    // Each pair gives the base currency column and the column for its converted value.
    const struct
    {
        int da;
        int a;
    } colonne[] = {{1024, 1055}, {1025, 1058}, {1026, 1056}, {1027, 1057}};
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        // A row without an account code, such as a group or a title, is not converted; a value
        // here would come on top of the summed one.
        if (riga.CampoDatiGetRef(CampiConti::Account).isEmpty())
            continue;
        for (const auto &c : colonne) {
            QString convertito;
            ConvertiInDivisa2(riga.CampoDatiGetString(c.da), convertito);
            if (!convertito.isEmpty())
                riga.CampoDatiSetString(c.a, convertito);
        }
    }
}

// Checks each account row and stores the result as its marker, with messages if asked for. The
// marker depends on the row's current contents, so callers run this after the group totals.
void ContCassa::AggiornaTipiRiga(KDTabDati *tabella, bool conMessaggi)
{
    if (tabella == nullptr)
        return;
    const RigaList &righe = tabella->GetRighe();
    TipoContiCassa conto;
    for (int i = 0; i < righe.Count(); ++i) {
        ControllaConto(tabella, i, righe.At(i), conto);
        if (conMessaggi)
            MessaggiConto(tabella, conto);
        // Only a changed marker is written and redrawn, which spares the view a header update for
        // each row.
        if (tabella->GetMarcatoreRiga(i) != conto.valoreApplicazione) {
            tabella->GetRigaList(RigaList::IdListaBase).SetMarcatore(i, conto.valoreApplicazione);
            tabella->NotifyViewHeaderDataChanged(Qt::Vertical, i);
        }
    }
}
