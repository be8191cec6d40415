// The budget write-back and the journal of a period on a large double-entry
// document. BM_RicalcolaBudget: the generated document gets a Budget table of
// 50 rows a month apart, half of them with a fixed amount and half with the
// formula budgetBalance(account, 'MP'), each repeated monthly; the measured
// part is ContBase::RicalcolaBudget (budget journal, period series, budget
// balances and the Budget table's amounts). BM_GiornalePeriodo: the journal
// of the whole year sorted by date. The argument is the number of
// transactions; the document's opening and recalculation are not measured.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/formulebudgetscript.h"
#include "system/cdate.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;

// An even number, so the alternation below gives 25 rows with a fixed amount and 25 with a
// formula.
constexpr int kRigheBudget = 50;

// Returns the first account in table order whose class matches, leaving out empty accounts and
// those starting with ':'. Without a match the result is empty, and the budget rows would carry an
// empty account.
QString ContoDiClasse(const KDTabDati *conti, const QString &classe)
{
    const RigaList &righe = conti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (r.CampoDatiGetRef(1013) == classe && !r.CampoDatiGetRef(1011).isEmpty()
            && !r.CampoDatiGetRef(1011).startsWith(QLatin1Char(':')))
            return r.CampoDatiGetString(1011);
    }
    return QString();
}

// The generated document, opened and recalculated; null on failure.
KorCartella *Apri(benchmark::State &state, korvelbench::StrumentiBench &strumenti)
{
    // The generator is called without the benchmark's state, so this function reports the failure
    // on it. Callers only need to return when they get null.
    const QString percorso = korvelbench::CreaFileDoppiaBench(
        static_cast<int>(state.range(0)), QDir::temp().filePath(QStringLiteral("korvel-bench")));
    if (percorso.isEmpty()) {
        state.SkipWithError("the journal generator failed");
        return nullptr;
    }
    KorCartella *cartella =
        korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (cartella == nullptr) {
        state.SkipWithError("the document does not open");
        return nullptr;
    }
    // Done here once, so both benchmarks start from a recalculated document and need no paused
    // timing in their loops.
    qobject_cast<ContDoppia *>(cartella->GetApplicazione())->Ricalcola();
    return cartella;
}

// Prepares the document and its Budget table once, then measures RicalcolaBudget over the same
// table in each iteration. Later iterations therefore start from the amounts that earlier ones
// wrote back.
void BM_RicalcolaBudget(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    KorCartella *cartella = Apri(state, strumenti);
    if (cartella == nullptr)
        return;
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    if (!cartella->GetDataUnit(ContBase::ID_TAB_BUDGET))
        cartella->AggiungiDataUnit(app->CreaTabBudget().release());
    // Must follow the addition of the table above, as the application can link only tables that
    // the document already holds.
    app->CollegaTabelle();
    app->datiBaseConta.conTabBudget = true;
    const KDTabDati *conti = app->GetTabellaConti(ContBase::ID_TAB_CONTI);
    const QString spesa = ContoDiClasse(conti, QStringLiteral("3"));
    const QString attivo = ContoDiClasse(conti, QStringLiteral("1"));
    KDTabDati *tabBudget = cartella->GetDataUnit(ContBase::ID_TAB_BUDGET);
    RigaList &budget = tabBudget->GetRigaList(RigaList::IdListaBase);
    // Leaves just the rows made below, whatever Budget rows the document came with.
    budget.ClearRighe();
    QString data = app->datiBaseConta.dataInizio.isEmpty() ? QStringLiteral("20240101")
                                                           : app->datiBaseConta.dataInizio;
    for (int i = 0; i < kRigheBudget; ++i) {
        TipoRiga riga;
        riga.CampoDatiSetString(1010, data);
        // Marks each row as repeated monthly, so one row stands for more than one budget movement.
        riga.CampoDatiSetString(1061, QStringLiteral("M"));
        riga.CampoDatiSetString(1350, spesa);
        riga.CampoDatiSetString(1351, attivo);
        // Rows 0, 2, up to 48 get the fixed amount, rows 1, 3, up to 49 the formula. No row has
        // both, so an amount found later in a formula row was calculated.
        if (i % 2 == 0)
            riga.CampoDatiSetString(1352, QStringLiteral("100.00"));
        else
            riga.CampoDatiSetString(1066, QStringLiteral("budgetBalance('%1', 'MP')").arg(spesa));
        budget.AppendRiga(riga, true);
        // Advances after the append: row 0 keeps the start date, row 1 is a month later, and row
        // 12 a year later.
        data = CDate::AggiungiMesi(data, 1);
    }
    double secondi = 0;
    for (auto _ : state) {
        // Only the recalculation lies between the two clock readings; the sum is divided by the
        // iterations after the loop.
        const auto t0 = Orologio::now();
        app->RicalcolaBudget();
        secondi += std::chrono::duration<double>(Orologio::now() - t0).count();
    }
    int conTotale = 0;
    // Counts the rows whose 1064 is filled once all iterations are over. Nothing above writes that
    // column, so the rows counted got it from the recalculation.
    for (int i = 0; i < budget.Count(); ++i)
        conTotale += budget.At(i).CampoDatiGetRef(1064).isEmpty() ? 0 : 1;
    state.counters["recalc_s"] = secondi / static_cast<double>(state.iterations());
    state.counters["budget_rows_with_total"] = conTotale;
    // This is the peak of the whole process so far. It includes opening and recalculating the
    // document, and also a benchmark that ran earlier in the same process, because the peak is not
    // reset here.
    state.counters["peak_rss_mb"] = PeakRssMb();
    // The release comes last because `budget` refers to a list inside the document and is read for
    // the counter above.
    strumenti.mgr.RilasciaCartella(cartella, false);
}

// Opens the document once and builds the period journal from it in each iteration, without adding
// a Budget table. The period comes from the document itself, so the journal covers what the
// document declares and no dates are fixed here.
void BM_GiornalePeriodo(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    KorCartella *cartella = Apri(state, strumenti);
    if (cartella == nullptr)
        return;
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    DatiSelezionaPeriodo periodo = DatiSelezionaPeriodo::CreaDaDocumento(app);
    // Column 1010 is the one that holds the date in the budget rows above; setting it here makes
    // the journal sorted by date.
    periodo.ncdCampoPerSort = 1010;
    double secondi = 0;
    int righe = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        const KDTabDati *giornale = app->CreaGiornalePerPeriodo(periodo, false);
        secondi += std::chrono::duration<double>(Orologio::now() - t0).count();
        // Read after the clock, so the count is not in the measured seconds. A null journal gives
        // 0 rows, and the last iteration's count is the one reported.
        righe = giornale ? giornale->GetNumeroRighe() : 0;
    }
    state.counters["journal_s"] = secondi / static_cast<double>(state.iterations());
    state.counters["rows"] = righe;
    state.counters["peak_rss_mb"] = PeakRssMb();
    strumenti.mgr.RilasciaCartella(cartella, false);
}

// With two iterations the counters are means: runs of 3.0 and 2.0 seconds give 2.5.
BENCHMARK(BM_RicalcolaBudget)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_GiornalePeriodo)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    // Comes before the run because the formulas in the Budget rows need their functions registered
    // when they are evaluated.
    FormuleBudgetScript::Registra();
    return EseguiBenchmarkGui(argc, argv);
}
