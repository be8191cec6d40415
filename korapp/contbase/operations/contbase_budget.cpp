/*
 * Recalculates the budget figures and the values of the items table. The budget pass builds a
 * temporary journal from budget rows, lets the series calculation derive the account and category
 * balances from it, then uses the same journal to fill in the amounts and period totals of the
 * budget rows. Journal rows are tied back to table rows by position, so the base row lists must
 * keep their order during the pass. The items pass works on its own: it multiplies quantities by
 * prices and then lets the table recalculation build the totals. Both write results into the
 * tables, mark a table as modified when a value differs and notify the views of the columns
 * concerned.
 */
#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/document/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <QMap>
#include <QSharedPointer>

namespace {

using J = JournalTransactions;

constexpr int kData = 1010;
constexpr int kBudget = 1035;
// Used with kImporto when the accounting is not double entry: a positive amount is written here, a
// negative one goes to kImporto without its sign.
constexpr int kEntrate = 1351;
constexpr int kImporto = 1352; // Amount; Expenses in income and expense and cash books
constexpr int kImportoDivisa = 1371;
constexpr int kImportoTotale = 1064;
constexpr int kImportoTotaleDivisa = 1065;

// Items columns.
constexpr int kItemDivisa = 1017;
constexpr int kQuantitaInizio = 1040;
constexpr int kPrezzoInizio = 1041;
constexpr int kValoreInizio = 1042;
constexpr int kValoreInizioDivisa = 1044;
constexpr int kQuantitaCorrente = 1050;
constexpr int kPrezzoCorrente = 1051;
constexpr int kValoreCorrente = 1052;
constexpr int kValoreCorrenteDivisa = 1054;
// Fallback precision for quantities, used when the items table has no kQuantitaInizio column to
// take the rounding from.
constexpr int kDecimaliQuantita = 4;

// What the journal computed for one Budget row.
struct ImportiOrigine
{
    // Signed amount of the first journal row found for the budget row, whether or not its date is
    // in the period.
    CDecimal importo;
    QString importoDivisa;
    // Sum of the journal rows whose date falls in the period, rounded after each addition.
    CDecimal totale;
    CDecimal totaleDivisa;
    // Becomes true with the first journal row inside the period. While it is false the total is
    // written as empty text.
    bool conTotale = false;
    bool conTotaleDivisa = false;
};

// The journal column of the Budget table's column: the budget step moves
// the Budget fields to the journal ids of the same XML names.
int NcdJournal(const Vista &colonne, const KDTabDati *budget, int ncd)
{
    // The given id is returned unchanged when the table, the column, its XML name or a positive
    // match is missing, so callers get an id they can read with in every case.
    if (!budget || !budget->NcdExist(ncd))
        return ncd;
    const QString nomeXml = budget->GetColonnaByNcd(ncd).GetNomeCampoXML();
    int trovato = 0;
    if (!nomeXml.isEmpty() && colonne.TrovaNcdDaNomeCampoXML(nomeXml, trovato, true) && trovato > 0)
        return trovato;
    return ncd;
}

// Rounding set on the column itself, or the given default when the table or the column does not
// exist.
CArrotonda ArrotondaColonna(const KDTabDati *tabella, int ncd, const CArrotonda &predefinito)
{
    if (!tabella || !tabella->NcdExist(ncd))
        return predefinito;
    return tabella->GetColonnaByNcd(ncd).GetDefCampo().arrotondamento;
}

} // namespace

void ContBase::RicalcolaBudget()
{
    KorCartella *cartella = GetCartella();
    if (!datiBaseConta.conTabBudget || tabBudget == nullptr || cartella == nullptr)
        return;
    // Messages left on the budget table by an earlier pass are cleared before the journal is
    // built.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
        messaggi->ClearListDebugMsg(cartella, tabBudget);

    const DatiSelezionaPeriodo periodo = DatiSelezionaPeriodo::CreaDaDocumento(this);
    JournalTransactionsParam param;
    param.addBudget = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addOpeningAmounts = false;
    param.addTransactions = false;
    param.addAccountInfo = false;
    // Built for this pass only: the cached journal stays as it is.
    auto journal = QSharedPointer<JournalTransactions>::create(this);
    // The parameters have to be in place before Calcola, which builds the rows from them.
    journal->param = param;
    journal->Calcola();
    // A cancelled build leaves the amounts of the last complete one.
    if (!journal->IsCompleto()) {
        // Nothing has been written to the tables at this point; the flag keeps the recalculation
        // marked as pending.
        datiBaseConta.budgetDaRicalcolare = true;
        return;
    }

    CalcolaSeriePeriodi calcolo(this);
    // The calculation and ScriviImportiBudget share this one journal, so balances and row amounts
    // come from the same set of rows.
    calcolo.ImpostaJournal(journal);
    SerieCalcolo serie;
    serie.tipo = SerieCalcolo::TIPO_BUDGET;
    serie.chiaveAnno = QStringLiteral("C");
    serie.periodo = periodo;
    const int id = calcolo.AggiungiSerie(serie);
    calcolo.Calcola();
    // The result column depends on the id returned by AggiungiSerie, so it is asked for instead of
    // being a fixed number.
    const int ncdSaldo = calcolo.GetNcdSerie(id, CalcolaSeriePeriodi::OFFSET_SALDO);
    // Result tables paired with the document tables they update. Either side may be null, in which
    // case the pair is skipped.
    const struct
    {
        KDTabDati *risultato;
        KDTabDati *tabella;
    } coppie[] = {{calcolo.GetTabellaConti(), tabConti},
                  {calcolo.GetTabellaCategorie(), tabCategorie}};
    for (const auto &c : coppie) {
        if (c.risultato == nullptr || c.tabella == nullptr)
            continue;
        const RigaList &calcolate = c.risultato->GetRighe();
        RigaList &righe = c.tabella->GetRigaList(RigaList::IdListaBase);
        bool cambiata = false;
        // Result row i belongs to row i of the base list. Stopping at the shorter list keeps both
        // indexes valid.
        for (int i = 0; i < calcolate.Count() && i < righe.Count(); ++i) {
            const QString &valore = calcolate.At(i).CampoDatiGetRef(ncdSaldo);
            // Equal texts are not rewritten, so a pass without differences does not mark the table
            // as modified.
            if (righe.At(i).CampoDatiGetRef(kBudget) == valore)
                continue;
            righe.At(i).CampoDatiSetString(kBudget, valore);
            cambiata = true;
        }
        if (cambiata)
            c.tabella->SetModificatoCampo(kBudget);
        c.tabella->NotifyViewColumnDataChanged(kBudget);
    }

    ScriviImportiBudget(journal->GetRigheBudget(), journal->GetColonne(), periodo);
}

void ContBase::ScriviImportiBudget(const RigaList &righeJournal,
                                   const Vista &colonneJournal,
                                   const DatiSelezionaPeriodo &periodo)
{
    KorCartella *cartella = GetCartella();
    if (tabBudget == nullptr || cartella == nullptr)
        return;
    const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
    const bool doppia = IsContDoppia();
    const bool divise = doppia && datiBaseConta.conMultiDivisa;
    // Double entry reads one amount column. The other accounting types read income here and
    // subtract the expenses in ncdB: income 100 and expenses 30 give 70. An ncdB of 0 means there
    // is nothing to subtract.
    const int ncdA = NcdJournal(colonneJournal, tabBudget, doppia ? kImporto : kEntrate);
    const int ncdB = doppia ? 0 : NcdJournal(colonneJournal, tabBudget, kImporto);
    const int ncdDivisa = divise ? NcdJournal(colonneJournal, tabBudget, kImportoDivisa) : 0;
    const int ncdData = NcdJournal(colonneJournal, tabBudget, kData);

    // Keyed by the position of the budget row in the base list, since one budget row can produce
    // several journal rows.
    QMap<int, ImportiOrigine> origini;
    for (int i = 0; i < righeJournal.Count(); ++i) {
        const TipoRiga &riga = righeJournal.At(i);
        bool numero = false;
        const int origine = riga.CampoDatiGetRef(J::J_ROW_ORIGIN).toInt(&numero);
        // Journal rows without a numeric, non-negative origin do not come from a budget row and
        // are left out.
        if (!numero || origine < 0)
            continue;
        CDecimal valore = CStringNumero::ConvToDecimal(riga.CampoDatiGetRef(ncdA));
        if (ncdB > 0)
            valore = valore - CStringNumero::ConvToDecimal(riga.CampoDatiGetRef(ncdB));
        // Rounded before it is summed, so the total matches the amounts shown. With two decimals,
        // three rows of 10.004 give 30.00 and not 30.01.
        valore = CStringNumero::ConvToDecimal(valore.GetAsQString(arrotonda));
        const QString importoDivisa = divise ? riga.CampoDatiGetString(ncdDivisa) : QString();
        auto it = origini.find(origine);
        // The first journal row sets the amount, later ones only add to the total. An origin with
        // three rows of 50, two of them in the period, ends with amount 50 and total 100.
        if (it == origini.end()) {
            ImportiOrigine nuovo;
            nuovo.importo = valore;
            nuovo.importoDivisa = importoDivisa;
            it = origini.insert(origine, nuovo);
        }
        // Tested after the entry is created, so a budget row entirely outside the period still
        // gets its amount, with an empty total.
        if (!periodo.IsNelPeriodo(riga.CampoDatiGetRef(ncdData)))
            continue;
        it->totale = CStringNumero::ConvToDecimal((it->totale + valore).GetAsQString(arrotonda));
        it->conTotale = true;
        if (divise) {
            it->totaleDivisa = CStringNumero::ConvToDecimal(
                (it->totaleDivisa + CStringNumero::ConvToDecimal(importoDivisa))
                    .GetAsQString(datiBaseConta.arrotondaDivisaBase));
            it->conTotaleDivisa = true;
        }
    }

    RigaList &righe = tabBudget->GetRigaList(RigaList::IdListaBase);
    bool cambiata = false;
    // Writes a field only when its text changes and remembers that something did, which decides
    // below whether the table is marked as modified.
    const auto scrivi = [&cambiata](TipoRiga &riga, int ncd, const QString &testo) {
        if (riga.CampoDatiGetRef(ncd) == testo)
            return;
        riga.CampoDatiSetString(ncd, testo);
        cambiata = true;
    };
    // Zero amounts stay empty, so rows without amounts are left alone.
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const auto it = origini.constFind(i);
        // No journal row came from this budget row: old totals are cleared, while the amount
        // fields keep what they contain.
        if (it == origini.cend()) {
            scrivi(riga, kImportoTotale, QString());
            scrivi(riga, kImportoTotaleDivisa, QString());
            continue;
        }
        const ImportiOrigine &v = it.value();
        // Outside double entry the sign picks the column and the other one is emptied: 70 goes to
        // kEntrate, -30 goes to kImporto as 30. Zero takes the same branch as negative amounts.
        if (doppia) {
            scrivi(riga, kImporto, ImportoToString(v.importo));
        } else if (v.importo.GetSign() <= 0) {
            scrivi(riga, kEntrate, QString());
            scrivi(riga, kImporto, ImportoToString(v.importo.Abs()));
        } else {
            scrivi(riga, kEntrate, ImportoToString(v.importo));
            scrivi(riga, kImporto, QString());
        }
        scrivi(riga, kImportoTotale, v.conTotale ? ImportoToString(v.totale) : QString());
        if (divise) {
            // Copied as the journal's text; only the total in currency is converted and rounded
            // here.
            scrivi(riga, kImportoDivisa, v.importoDivisa);
            scrivi(riga,
                   kImportoTotaleDivisa,
                   v.conTotaleDivisa ? ImportoDivisaToString(v.totaleDivisa) : QString());
        } else {
            // Removes totals left from a time when several currencies were in use.
            scrivi(riga, kImportoTotaleDivisa, QString());
        }
    }
    if (cambiata)
        tabBudget->SetModificatoCampo(kImportoTotale);
    const QList<int> colonne =
        doppia ? (divise ? QList<int>{kImporto, kImportoDivisa} : QList<int>{kImporto})
               : QList<int>{kEntrate, kImporto};
    for (const int ncd : colonne)
        tabBudget->NotifyViewColumnDataChanged(ncd);
    tabBudget->NotifyViewColumnDataChanged(kImportoTotale);
    if (divise)
        tabBudget->NotifyViewColumnDataChanged(kImportoTotaleDivisa);
}

void ContBase::RicalcolaItems()
{
    KorCartella *cartella = GetCartella();
    if (tabItems == nullptr || cartella == nullptr)
        return;
    const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
    const bool divise = datiBaseConta.conMultiDivisa;
    RigaList &righe = tabItems->GetRigaList(RigaList::IdListaBase);
    // Taken before the value columns are emptied, because the comparison at the end needs the
    // figures of the previous pass.
    const RigaList prima = righe;
    righe.RimuoviCampo(kValoreInizio);
    righe.RimuoviCampo(kValoreCorrente);
    if (divise) {
        righe.RimuoviCampo(kValoreInizioDivisa);
        righe.RimuoviCampo(kValoreCorrenteDivisa);
    }
    // Gives empty text when quantity or price is missing or the product is zero. Otherwise the
    // product is rounded to the document's rounding: 12 at 2.5 becomes 30.00 with two decimals.
    const auto prodotto = [&arrotonda](const TipoRiga &riga, int quantita, int prezzo) {
        const QString &q = riga.CampoDatiGetRef(quantita);
        const QString &p = riga.CampoDatiGetRef(prezzo);
        if (q.isEmpty() || p.isEmpty())
            return QString();
        const CDecimal valore = CStringNumero::ConvToDecimal(q) * CStringNumero::ConvToDecimal(p);
        return valore.IsZero() ? QString() : valore.GetAsQString(arrotonda);
    };
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        riga.CampoDatiSetString(kValoreInizio, prodotto(riga, kQuantitaInizio, kPrezzoInizio));
        riga.CampoDatiSetString(kValoreCorrente,
                                prodotto(riga, kQuantitaCorrente, kPrezzoCorrente));
    }

    IndiceChiavi indice(arrotonda);
    indice.colonnaGruppo = CampiItems::Group;
    indice.colonnaSommaIn = CampiItems::Gr;
    // Both quantity columns are totalled with the rounding of the opening quantity column.
    const CArrotonda quantita = ArrotondaColonna(
        tabItems, kQuantitaInizio, CArrotonda(kDecimaliQuantita, arrotonda.GetMode()));
    for (const int ncd : {kQuantitaInizio, kQuantitaCorrente})
        indice.AggiungiValori(ncd, quantita.GetDecimals(), quantita.GetMode());
    indice.AggiungiValori(kValoreInizio, arrotonda.GetDecimals(), arrotonda.GetMode());
    indice.AggiungiValori(kValoreCorrente, arrotonda.GetDecimals(), arrotonda.GetMode());
    if (divise) {
        // Values in different currencies are not added together.
        indice.AggiungiCondizione(kValoreInizio, kItemDivisa);
        indice.AggiungiCondizione(kValoreCorrente, kItemDivisa);
        const CArrotonda valuta =
            ArrotondaColonna(tabItems, kValoreInizioDivisa, datiBaseConta.arrotondaDivisaBase);
        for (const int ncd : {kValoreInizioDivisa, kValoreCorrenteDivisa})
            indice.AggiungiValori(ncd, valuta.GetDecimals(), valuta.GetMode());
    }
    // User columns are totalled too, provided they hold amounts. The upper bound UltimoCampoUtente
    // is itself excluded.
    for (const TipoColonna &colonna : tabItems->GetListaViste().GetCampi().GetColonne()) {
        const int ncd = colonna.GetNrCampoDati();
        if (ncd >= TipoRiga::PrimoCampoUtente && ncd < TipoRiga::UltimoCampoUtente
            && colonna.GetTipoCampo() == TipoDefCampo::IMPORTO)
            indice.AggiungiValori(ncd, arrotonda.GetDecimals(), arrotonda.GetMode());
    }
    // Runs after the products are written, because the totals are built from them.
    RicalcoloTabella::RicalcolaDataUnit(indice, tabItems);
    const QList<int> totali = indice.GetListaChiavi();
    // A different row count already means a change and also skips the loop, so prima and righe are
    // compared by index only when they have the same length.
    bool cambiata = prima.Count() != righe.Count();
    for (int i = 0; !cambiata && i < righe.Count(); ++i) {
        for (const int ncd : totali) {
            if (prima.At(i).CampoDatiGetRef(ncd) != righe.At(i).CampoDatiGetRef(ncd)) {
                cambiata = true;
                break;
            }
        }
    }
    // One mark on kValoreInizio stands for a change in any of the totalled columns.
    if (cambiata)
        tabItems->SetModificatoCampo(kValoreInizio);
    for (const int ncd : totali)
        tabItems->NotifyViewColumnDataChanged(ncd);
}
