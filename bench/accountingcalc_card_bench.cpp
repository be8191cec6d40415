// Account cards over the journal of the two-currency benchmark document:
// open the saved file, recalculate it and build the complete journal (not
// measured), then the card of the busiest account with its opening and totals
// rows, and the interest on it. The argument is the document's size in
// transactions. Counters: the busiest account's journal rows and card rows.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/accountingcalc.h"
#include "korapp/contbase/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>
#include <QHash>

#include <benchmark/benchmark.h>

namespace {

using J = JournalTransactions;

// The account with the most current rows in the journal.
QString ContoPiuUsato(const J &journal, int &righeConto)
{
    // QHash::operator[] inserts 0 for an account not met before, so the increment below needs no
    // test for a new key.
    QHash<QString, int> conteggi;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        // Both tests must hold: rows of another account type or another origin are not counted, so
        // account_rows can be lower than the number of journal rows that carry the account.
        if (r.CampoDatiGetInt(J::J_ACCOUNT_TYPE) == J::CONTO_NORMALE
            && r.CampoDatiGetInt(J::J_ORIGIN_TYPE) == J::ORIGINE_MOVIMENTI)
            ++conteggi[r.CampoDatiGetRef(J::J_ACCOUNT)];
    }
    QString conto;
    // Set before the search so that a journal without a matching row gives an empty account and 0
    // rows.
    righeConto = 0;
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it) {
        // The strict comparison keeps the first of equal counts: with 5, 9 and 9 the first 9 met
        // wins. QHash has no fixed order, so which of two tied accounts is chosen can change from
        // run to run.
        if (it.value() > righeConto) {
            righeConto = it.value();
            conto = it.key();
        }
    }
    return conto;
}

// Holds all that one benchmark needs, prepared once in the constructor. A null journal is the sign
// that the preparation stopped early; the benchmarks test only that before they use conto or
// righeConto.
struct DocumentoBench
{
    explicit DocumentoBench(int transazioni)
    {
        const QString percorso = korvelbench::CreaFileDoppiaBench(
            transazioni, QDir::temp().filePath(QStringLiteral("korvel-bench")));
        // Returning here leaves cartella and journal null, which the destructor accepts.
        if (percorso.isEmpty())
            return;
        cartella =
            strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
        if (!cartella)
            return;
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        // Taken after Ricalcola, so that the journal is built from recalculated data; the account
        // is then chosen from this same journal, the one the calculations read.
        journal = app->GetJournal(JournalTransactionsParam::ParametriCompleti(), true);
        conto = ContoPiuUsato(*journal, righeConto);
    }
    ~DocumentoBench()
    {
        // The journal is let go before the document it was built from. The body of the destructor
        // runs before the members are destroyed, so strumenti.mgr can still release the document.
        journal.reset();
        if (cartella)
            strumenti.mgr.RilasciaCartella(cartella, false);
    }

    // Declared first and so destroyed last, after the journal pointer and the account.
    korvelbench::StrumentiBench strumenti;
    KorCartella *cartella = nullptr;
    QSharedPointer<J> journal;
    QString conto;
    int righeConto = 0;
};

void BM_SchedaContoPiuUsato(benchmark::State &state)
{
    DocumentoBench doc(static_cast<int>(state.range(0)));
    if (!doc.journal) {
        state.SkipWithError("the benchmark document is not available");
        return;
    }
    // Declared after doc, calc is destroyed before it, so whatever hold it has on the journal ends
    // before the document is released.
    const AccountingCalc calc(doc.journal);
    AccountingCalcParam param;
    param.filter = doc.conto;
    param.addOpening = true;
    param.addTotals = true;
    int righeScheda = 0;
    for (auto _ : state) {
        // The card is local to the loop body, so each iteration also pays for freeing its rows.
        const RigaList scheda = calc.accountCard(param);
        righeScheda = scheda.Count();
        benchmark::DoNotOptimize(righeScheda);
    }
    state.counters["account_rows"] = doc.righeConto;
    state.counters["card_rows"] = righeScheda;
}

// The card alone, over positions selected once.
void BM_SchedaDaPosizioni(benchmark::State &state)
{
    DocumentoBench doc(static_cast<int>(state.range(0)));
    if (!doc.journal) {
        state.SkipWithError("the benchmark document is not available");
        return;
    }
    const AccountingCalc calc(doc.journal);
    AccountingCalcParam param;
    param.filter = doc.conto;
    param.addOpening = true;
    param.addTotals = true;
    QVector<int> positions;
    // Selected outside the loop with the same parameters as the card. The selection is therefore
    // not timed, and the difference from BM_SchedaContoPiuUsato is roughly its cost.
    calc.selectRows(param, positions);
    for (auto _ : state) {
        const RigaList scheda = calc.accountCard(param, positions);
        benchmark::DoNotOptimize(scheda.Count());
    }
    state.counters["account_rows"] = doc.righeConto;
}

// For comparison: plain copies of the same journal rows into a row list.
void BM_CopiaRighePiuUsato(benchmark::State &state)
{
    DocumentoBench doc(static_cast<int>(state.range(0)));
    if (!doc.journal) {
        state.SkipWithError("the benchmark document is not available");
        return;
    }
    const AccountingCalc calc(doc.journal);
    AccountingCalcParam param;
    // Only the account is set: the opening and totals flags do not matter to a plain copy and keep
    // their defaults.
    param.filter = doc.conto;
    QVector<int> positions;
    calc.selectRows(param, positions);
    const RigaList &righe = doc.journal->GetRighe();
    for (auto _ : state) {
        RigaList copie;
        // The positions are indexes into the journal's own row list, so they hold only while that
        // journal is unchanged. qAsConst makes the loop use the const iterators, which never
        // detach the vector.
        for (int posizione : qAsConst(positions))
            copie.AppendRiga(righe.At(posizione), false);
        benchmark::DoNotOptimize(copie.Count());
    }
}

void BM_InteressePiuUsato(benchmark::State &state)
{
    DocumentoBench doc(static_cast<int>(state.range(0)));
    if (!doc.journal) {
        state.SkipWithError("the benchmark document is not available");
        return;
    }
    const AccountingCalc calc(doc.journal);
    AccountingCalcParam param;
    param.filter = doc.conto;
    for (auto _ : state) {
        // The rate goes in and the interest comes back as text, so any conversion is part of the
        // time measured.
        const QString interesse = calc.interest(param, QStringLiteral("5"));
        benchmark::DoNotOptimize(interesse);
    }
    state.counters["account_rows"] = doc.righeConto;
}

// The argument reaches the functions as state.range(0). The library may call a function several
// times to settle the number of iterations, and each call prepares its own document, outside the
// timed loop.
BENCHMARK(BM_SchedaContoPiuUsato)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SchedaDaPosizioni)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiaRighePiuUsato)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InteressePiuUsato)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
