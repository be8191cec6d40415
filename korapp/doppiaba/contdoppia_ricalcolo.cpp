/*
 * Recalculates a double-entry document, from a full pass over the rows down to the closing totals
 * alone. Ricalcola empties the calculated columns, visits the rows, then runs the closing steps:
 * budget, groups, row types and items. RicalcoloDifferito and AggiornaDopoComando run closing
 * steps without visiting the rows. RicalcolaGruppi sums accounts into their groups and first has
 * the exchange differences computed, because those columns are summed too. Amounts in the second
 * currency rest on the rate that PreparaDivisa2 stores before ConvertiInDivisa2 is called.
 */
#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/livelloricalcolo.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QScopeGuard>

namespace {

// Accounts.
constexpr int kMantieniRighe = 1019;
constexpr int kSaldoCalcolato = 1053;
constexpr int kDifferenzaCambio = 1054;
constexpr int kAperturaDivisa2 = 1055;
constexpr int kDareDivisa2 = 1056;
constexpr int kAvereDivisa2 = 1057;
constexpr int kSaldoDivisa2 = 1058;
constexpr int kSaldoCalcolatoDivisa2 = 1059;

// Transactions and Items.
constexpr int kItemQuantita = 1050;

constexpr int kSomma = 1;

} // namespace

// Without a structural change nothing happens. With one, the cached values go first, so the
// pending recalculation can't read figures of the old structure.
void ContDoppia::AggiornaApplicazione(bool strutturaModificata)
{
    if (!strutturaModificata)
        return;
    SvuotaCacheCalcolate();
    RicalcoloDifferito(true);
}

// With soloPendenti the flags in datiBaseConta decide which parts run; without it budget and
// groups both run whatever the flags say. If only gruppiDaRicalcolare is set, the budget is
// skipped and the steps from groups to items run.
void ContDoppia::RicalcoloDifferito(bool soloPendenti)
{
    if (soloPendenti && !IsRicalcoloPendente())
        return;
    const bool budget = !soloPendenti || datiBaseConta.budgetDaRicalcolare;
    const bool gruppi = !soloPendenti || datiBaseConta.gruppiDaRicalcolare;
    LivelloRicalcolo attesa(soloPendenti, PASSI_RICALCOLO_FINALE);
    // The budget comes before the groups because its column is among those RicalcolaGruppi sums;
    // the other way round the group totals would hold the old budget.
    if (budget)
        RicalcolaBudget();
    attesa.Passo();
    if (gruppi) {
        RicalcolaGruppi(tabConti, 1, nullptr, true);
        attesa.Passo();
        AggiornaTipiRiga(tabConti, true);
        attesa.Passo();
        RicalcolaItems();
    }
    AzzeraFlagRicalcolo(false);
}

// Doesn't look at the pending flags: the closing steps all run, in the order RicalcoloDifferito
// uses, and the flags are cleared afterwards.
void ContDoppia::AggiornaDopoComando()
{
    LivelloRicalcolo attesa(false, PASSI_RICALCOLO_FINALE);
    RicalcolaBudget();
    attesa.Passo();
    RicalcolaGruppi(tabConti, 1, nullptr, true);
    attesa.Passo();
    AggiornaTipiRiga(tabConti, true);
    attesa.Passo();
    RicalcolaItems();
    AzzeraFlagRicalcolo(false);
}

// Full recalculation. The calculated columns and differences are reset first, so running it twice
// doesn't add the same amounts twice. If the pass over the rows is not completed, the closing
// totals are left out, but the tables are still released and the caches emptied.
void ContDoppia::Ricalcola()
{
    if (GetCartella() == nullptr)
        return;
    const std::initializer_list<KDTabDati *> viste = {
        tabConti, tabMovimenti, tabTotali, tabCodiciIva, tabItems};
    // Opens a change on these tables that FineModificaTabelle closes with the same list. A return
    // added in between would leave the change open.
    InizioModificaTabelle(viste);
    ricalcoloInCorso = true;
    controlliTenuti = {};
    controlliInCorso = {};
    AzzeraLettureTenute();
    if (tieniControlli && tabMovimenti != nullptr)
        controlliInCorso.Prepara(size_t(tabMovimenti->GetRighe().Count()));
    // The flag is reset when the method is left by whatever way, an exception included.
    const auto fine = qScopeGuard([this] { ricalcoloInCorso = false; });

    datiBaseConta.codiciIvaModificati = false;
    datiBaseConta.differenzaSaldiIniziali = CDecimal();
    datiBaseConta.differenzaDareAvere = CDecimal();
    datiBaseConta.budgetDifferenzaDareAvere = CDecimal();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (messaggi != nullptr) {
        // Messages of earlier runs go, so the list shows only what this run finds. CreaNuovoAnno
        // sets its carry warnings aside for this reason.
        messaggi->ClearList(GetCartella(), false);
        messaggi->SetMsgDisplay(true);
    }

    if (tabConti != nullptr) {
        tabConti->AggiornaIndiciChiave(true);
        // Debit, credit and balance are rebuilt from the rows. The budget is emptied only if a
        // budget table exists to rebuild it; otherwise the amounts in the accounts stay. The
        // base-currency opening goes only with currencies, where the opening is kept in the
        // currency column.
        RimuoviCampiTutte(tabConti, {CampiConti::Debit, CampiConti::Credit, CampiConti::Balance});
        if (datiBaseConta.conTabBudget)
            RimuoviCampiTutte(tabConti, {CampiConti::Budget});
        if (datiBaseConta.conMultiDivisa)
            RimuoviCampiTutte(
                tabConti, {CampiConti::DebitCurrency, CampiConti::CreditCurrency, CampiConti::BalanceCurrency, CampiConti::Opening, kSaldoCalcolato});
    }
    if (datiBaseConta.conIva && tabCodiciIva != nullptr)
        tabCodiciIva->AggiornaIndiciChiave(true);
    AzzeraColonnePeriodo();
    if (tabTotali != nullptr) {
        tabTotali->AggiornaIndiciChiave(true);
        RimuoviCampiTutte(tabTotali, {CampiConti::Balance, CampiConti::Opening});
    }
    if (tabItems != nullptr) {
        tabItems->AggiornaIndiciChiave(true);
        RimuoviCampiTutte(tabItems, {kItemQuantita});
    }

    {
        // The Items rows are visited but not counted.
        LivelloRicalcolo attesa(
            false, ContaRighe({tabConti, tabMovimenti, tabCodiciIva, tabBudget, tabCambi}));
        // Reset before the rows are visited, so that a true value afterwards comes from this pass.
        modificaRimandata = false;
        const bool completo = RicalcolaRigheTabelle(
            {tabConti, tabCodiciIva, tabCambi, tabMovimenti, tabBudget, tabItems},
            attesa.GetWaitTool());
        // An interrupted pass has seen only part of the rows, and totals built on it would be
        // partial.
        if (completo) {
            LivelloRicalcolo finale(false, PASSI_RICALCOLO_FINALE);
            RicalcolaBudget();
            finale.Passo();
            RicalcolaGruppi(tabConti, 1, nullptr, true);
            finale.Passo();
            AggiornaTipiRiga(tabConti, true);
            finale.Passo();
            RicalcolaItems();
            // The rows visited set the pending flags again; all are current now.
            AzzeraFlagRicalcolo(true);
        }
        // The rows changed after their table was marked.
        if (modificaRimandata) {
            modificaRimandata = false;
            // Only tables already marked are marked again; the recalculation alone doesn't turn an
            // unchanged table into a modified one.
            for (KDTabDati *tabella : {tabMovimenti, tabBudget})
                if (tabella != nullptr && tabella->IsModificato())
                    tabella->SetModificato(true);
        }
        SvuotaCacheCalcolate();
        // Kept only from a recalculation that saw every row.
        if (completo)
            controlliTenuti = std::move(controlliInCorso);
        // Put back to empty explicitly, since after the move its content can't be relied on, and
        // an interrupted pass must not leave partial checks for the next run.
        controlliInCorso = {};
        lettureTenute.AzzeraRicerca();
        FineModificaTabelle(viste);
        if (messaggi != nullptr)
            messaggi->SetMsgDisplay(true);
    }
}

// Sums rows into the groups they point to. Besides the standard columns it takes the extra ones
// the caller passes, if the map is not null, and the user's amount columns of the table.
void ContDoppia::RicalcolaGruppi(KDTabDati *tabella,
                                 int,
                                 const QMap<int, CArrotonda> *chiaviExtra,
                                 bool marcaGruppi)
{
    if (tabella == nullptr || GetCartella() == nullptr)
        return;
    // This has to come first: it fills the calculated balance, exchange difference and
    // second-currency columns that are registered for summing below.
    if (tabella == tabConti && datiBaseConta.conMultiDivisa)
        RicalcolaDifferenzeCambio(tabella, true);

    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
    IndiceChiavi indice(arrotonda);
    // A row is added to the group named in its Gr column, found by the Group column: a balance of
    // 250.00 with Gr "10" goes into the row whose Group is "10".
    indice.colonnaGruppo = CampiConti::Group;
    indice.colonnaSommaIn = CampiConti::Gr;
    indice.colonnaFlags = kMantieniRighe;
    indice.marcaRigheDettaglio = marcaGruppi;
    indice.normalizzaCodici = true;
    RegistraColonneTotali(indice);
    if (chiaviExtra != nullptr)
        indice.Unisci(*chiaviExtra);
    for (const int ncd : GetColonneUtenteImporto(tabella))
        indice.Aggiungi(ncd);

    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);

    // Computed after the sums, so on a total row too the difference comes from the totals of that
    // row.
    CalcolaDifferenzaColonne(tabella, CampiConti::Balance, CampiConti::Budget, CampiConti::BudgetDifference, arrotonda);
    CalcolaDifferenzaColonne(
        tabella, CampiConti::Balance, CampiConti::Prior, CampiConti::PriorDifference, arrotonda);

    for (const int ncd : indice.GetListaChiavi())
        tabella->NotifyViewColumnDataChanged(ncd);
    tabella->NotifyViewColumnDataChanged(CampiConti::BudgetDifference);
    tabella->NotifyViewColumnDataChanged(CampiConti::PriorDifference);
}

// Names the columns to be summed and the rounding of each. A column left out here is not totalled
// in the groups unless it is an extra or user column.
void ContDoppia::RegistraColonneTotali(IndiceChiavi &indice) const
{
    for (const int ncd : {CampiConti::Opening,
                          CampiConti::Debit,
                          CampiConti::Credit,
                          CampiConti::Balance,
                          CampiConti::Budget,
                          CampiConti::BudgetDifference,
                          CampiConti::Prior,
                          CampiConti::PriorDifference,
                          CampiConti::BudgetPrior,
                          1030,
                          1031,
                          1032,
                          1033,
                          1034})
        indice.Aggiungi(ncd);
    if (!datiBaseConta.conMultiDivisa)
        return;
    indice.Aggiungi(kSaldoCalcolato);
    indice.Aggiungi(kDifferenzaCambio);
    const int decimali2 = datiBaseConta.arrotondaDivisa2.GetDecimals();
    // Without a document the rounding mode comes from the index itself, so the method can also be
    // used then.
    const int modo = GetCartella() ? GetCartella()->GetParametri().arrotonda.GetMode()
                                   : indice.GetArrotondaDefault().GetMode();
    // Relies on the five second-currency columns being numbered without gaps, 1055 to 1059. They
    // use the decimals of the second currency, which may differ from the document's.
    for (int ncd = kAperturaDivisa2; ncd <= kSaldoCalcolatoDivisa2; ++ncd)
        indice.AggiungiValori(ncd, decimali2, modo);
    // Amounts in different currencies are not added together.
    for (const int ncd : {CampiConti::OpeningCurrency, CampiConti::BalanceCurrency, CampiConti::DebitCurrency, CampiConti::CreditCurrency}) {
        indice.Aggiungi(ncd);
        indice.AggiungiCondizione(ncd, CampiConti::Currency);
    }
}

// Reads each row again as an account and stores its marker. With conMessaggi the findings on the
// account are reported too, so a caller that only needs the markers passes false.
void ContDoppia::AggiornaTipiRiga(KDTabDati *tabella, bool conMessaggi)
{
    if (tabella == nullptr)
        return;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        TipoContiDoppia conto;
        LeggiConto(tabella, i, righe.At(i), conto);
        if (conMessaggi)
            SegnalaConto(tabella, conto);
        // Tells the view of the header row when the marker changes.
        if (tabella->GetMarcatoreRiga(i) != conto.valoreApplicazione)
            tabella->SetMarcatoreRiga(i, conto.valoreApplicazione);
    }
}

// Compares the balance in the books with the one calculated from the currency balance, and gathers
// the differences on the exchange gain or loss account. A null table means the accounts table.
// Without multi-currency nothing is done.
void ContDoppia::RicalcolaDifferenzeCambio(KDTabDati *tabella, bool segnalaContoMancante)
{
    if (!datiBaseConta.conMultiDivisa || GetCartella() == nullptr)
        return;
    if (tabella == nullptr)
        tabella = tabConti;
    if (tabella == nullptr)
        return;
    // ConvertiInDivisa2 refuses to work until the second currency has been prepared, so this
    // precedes the last loop.
    PreparaDivisa2();
    RimuoviCampiTutte(tabella,
                      {kSaldoCalcolato,
                       kDifferenzaCambio,
                       kAperturaDivisa2,
                       kDareDivisa2,
                       kAvereDivisa2,
                       kSaldoDivisa2});
    tabella->AggiornaIndiciChiave(true);
    if (tabCambi != nullptr)
        tabCambi->AggiornaIndiciChiave(true);

    // The message of a missing exchange account is the table's own: one per
    // run, the previous run's goes first.
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (segnalaContoMancante && messaggi != nullptr)
        messaggi->ClearList(GetCartella(), tabella, -1);

    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    CDecimal totale;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(CampiConti::Account).isEmpty())
            continue;
        TipoContiDoppia conto;
        LeggiConto(tabella, i, riga, conto);
        // Only a balance known in the basic currency has a difference.
        if (conto.divisa.isEmpty() || conto.divisaNonTrovata || conto.cambioNonTrovato)
            continue;
        riga.CampoDatiSetString(kSaldoCalcolato, conto.saldoBase);
        CDecimal differenza = riga.CampoDatiGetDecimal(CampiConti::Balance);
        // Book balance minus calculated balance: 1000.00 in the books and 1050.00 calculated give
        // -50.00.
        differenza -= riga.CampoDatiGetDecimal(kSaldoCalcolato);
        differenza = differenza.Arrotonda(arrotonda);
        riga.CampoDatiSetString(kDifferenzaCambio, ImportoToString(differenza));
        // Only classes 1 to 4 enter the total. Accounts of other classes still show their own
        // difference, but it is not moved to the exchange account.
        if (conto.classeNumero >= 1 && conto.classeNumero <= 4 && !differenza.IsZero()) {
            totale += differenza;
            totale = totale.Arrotonda(arrotonda);
        }
    }

    if (!totale.IsZero()) {
        // A negative total is a gain. The -50.00 of the example goes to the account in
        // contoUtiliDiCambio, while +50.00 would go to contoPerditeDiCambio.
        const bool utile = totale.GetSign() < 0;
        const QString contoCambio =
            utile ? datiBaseConta.contoUtiliDiCambio : datiBaseConta.contoPerditeDiCambio;
        int rigaCambio = -1;
        if (tabella->TrovaRiga(CampiConti::Account, contoCambio, rigaCambio) && rigaCambio >= 0) {
            // Added to the calculated balance only; the exchange difference that row received in
            // the loop above is not changed.
            righe.CampoDatiOperazione(rigaCambio, kSaldoCalcolato, totale, arrotonda, kSomma);
        } else if (segnalaContoMancante && messaggi != nullptr) {
            const TextDef testo =
                DoppiaMsg(utile ? DoppiaMsg::CTUTILICNONTROVAT : DoppiaMsg::CTPERDCNONTROVAT);
            messaggi->AggiungiMsgCella(testo, contoCambio, GetCartella(), tabella, -1, 0, 1);
        }
    }

    // A loop of its own, because the calculated balance of the exchange account is final only now
    // and is converted here as well.
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetRef(CampiConti::Account).isEmpty())
            continue;
        const QString divisa = riga.CampoDatiGetString(CampiConti::Currency);
        // An empty result removes the field rather than storing an empty text.
        const auto scrivi = [&riga](int ncd, const QString &valore) {
            if (valore.isEmpty())
                riga.CampoDatiRemove(ncd);
            else
                riga.CampoDatiSetString(ncd, valore);
        };
        QString valore;
        // Opening and balance exist in the account's own currency, so that amount is passed along
        // with the base one: an account kept in the second currency is then taken over without a
        // rate.
        ConvertiInDivisa2(divisa,
                          riga.CampoDatiGetString(CampiConti::OpeningCurrency),
                          riga.CampoDatiGetString(CampiConti::Opening),
                          valore);
        scrivi(kAperturaDivisa2, valore);
        ConvertiInDivisa2(
            divisa, riga.CampoDatiGetString(CampiConti::BalanceCurrency), riga.CampoDatiGetString(CampiConti::Balance), valore);
        scrivi(kSaldoDivisa2, valore);
        for (const auto &[ncd, origine] : {std::pair<int, int>{kDareDivisa2, CampiConti::Debit},
                                           {kAvereDivisa2, CampiConti::Credit},
                                           {kSaldoCalcolatoDivisa2, kSaldoCalcolato}}) {
            const QString importo = riga.CampoDatiGetString(origine);
            // These columns hold base-currency amounts only, so the base currency is given as the
            // row's currency and the same amount serves for both arguments.
            ConvertiInDivisa2(datiBaseConta.divisaBase, importo, importo, valore);
            scrivi(ncd, valore);
        }
    }
    tabella->SetModificato(true);
}

// Looks up the rate of the second currency once per run instead of once per amount.
void ContDoppia::PreparaDivisa2()
{
    if (!datiBaseConta.conMultiDivisa)
        return;
    datiBaseConta.divisa2Molt.clear();
    datiBaseConta.divisa2Cambio.clear();
    const QString &divisa2 = datiBaseConta.divisa2;
    // No rate is needed if the second currency is empty or equal to the base one. The stored rate
    // then stays empty, as it does when no rate row is found, and the preparation still counts as
    // done.
    if (!divisa2.isEmpty() && divisa2 != datiBaseConta.divisaBase) {
        TipoRiga rigaCambio;
        if (CambioTrovaRiga(divisa2, rigaCambio)) {
            datiBaseConta.divisa2Molt = rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
            datiBaseConta.divisa2Cambio =
                rigaCambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO);
        }
    }
    divisa2Pronta = true;
}

// Returns false only when PreparaDivisa2 has not run. A missing currency, amount or rate gives
// true with an empty result, so callers have to look at the text and not just at the return value.
bool ContDoppia::ConvertiInDivisa2(const QString &divisa,
                                   const QString &importoDivisa,
                                   const QString &importoBase,
                                   QString &risultato) const
{
    risultato.clear();
    if (!divisa2Pronta)
        return false;
    const QString &divisa2 = datiBaseConta.divisa2;
    if (divisa2.isEmpty() || divisa.isEmpty() || importoDivisa.isEmpty())
        return true;
    // Works on a copy: the decimals are those of the second currency, the rounding mode that of
    // the document.
    CArrotonda arrotonda2 = datiBaseConta.arrotondaDivisa2;
    if (GetCartella() != nullptr)
        arrotonda2.SetMode(GetCartella()->GetParametri().arrotonda.GetMode());
    QString valore;
    // With base CHF and second currency EUR, an amount in EUR is taken as it is and one in USD is
    // converted from its CHF value. If EUR is also the base, the base amount of the USD row serves
    // directly, without a rate.
    if (divisa == divisa2) {
        valore = importoDivisa;
    } else if (datiBaseConta.divisaBase == divisa2) {
        valore = importoBase;
    } else {
        if (datiBaseConta.divisa2Cambio.isEmpty() || importoBase.isEmpty())
            return true;
        StoricoCambi::Cambio_ConvertiDaDivisaBase(arrotonda2,
                                                  datiBaseConta.divisa2Cambio,
                                                  datiBaseConta.divisa2Molt,
                                                  importoBase,
                                                  valore);
    }
    if (valore.isEmpty())
        return true;
    const CDecimal importo(valore);
    // A zero amount leaves the result empty, which makes the caller remove the field.
    if (!importo.IsZero())
        risultato = importo.GetAsQString(arrotonda2);
    return true;
}

// Brings amounts to the document's current rounding. Debit, credit and balance are not treated
// because Ricalcola rebuilds them, so it belongs before the recalculation, as in
// CreaNuovaCartellaSimile.
void ContDoppia::ArrotondaImporti()
{
    if (GetCartella() == nullptr)
        return;
    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
    // A copy, so taking over the document's mode leaves the rounding stored in datiBaseConta
    // unchanged.
    CArrotonda arrotondaDivisa = datiBaseConta.arrotondaDivisaBase;
    arrotondaDivisa.SetMode(arrotonda.GetMode());
    const bool multi = datiBaseConta.conMultiDivisa;
    if (tabConti != nullptr) {
        for (const int ncd : {CampiConti::Budget, CampiConti::Prior, CampiConti::BudgetPrior})
            tabConti->ArrotondaCampo(ncd, arrotonda);
        // Only the opening that serves as input is rounded; with currencies Ricalcola empties the
        // base-currency one anyway.
        if (multi)
            tabConti->ArrotondaCampo(CampiConti::OpeningCurrency, arrotondaDivisa);
        else
            tabConti->ArrotondaCampo(CampiConti::Opening, arrotonda);
    }
    if (tabMovimenti != nullptr) {
        tabMovimenti->ArrotondaCampo(CampiMovDoppia::Amount, arrotonda);
        if (multi)
            tabMovimenti->ArrotondaCampo(CampiMovDoppia::AmountCurrency, arrotondaDivisa);
    }
}
