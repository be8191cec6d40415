// The budget formulas of a large double-entry document: the generated
// document gets a Budget table of 50 rows a month apart, each with the
// formula budgetBalance(account, 'MP') on one expense account (the first row
// holds a fixed amount instead), and the journal
// is built with its budget (the document's opening and recalculation are not
// measured). The argument is the number of transactions. Counters: seconds of
// the build, journal rows, the evaluated rows that got an amount.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/formulebudgetscript.h"
#include "system/cdate.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using J = JournalTransactions;

constexpr int kRigheBudget = 50;

// The first account of the class, or empty.
QString ContoDiClasse(const KDTabDati *conti, const QString &classe)
{
    // Rows are scanned in table order, so the same document gives the same account at each run.
    const RigaList &righe = conti->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        // Rows without an account are passed over, and so are those whose account starts with ':',
        // even when their class matches.
        if (r.CampoDatiGetRef(1013) == classe && !r.CampoDatiGetRef(1011).isEmpty()
            && !r.CampoDatiGetRef(1011).startsWith(QLatin1Char(':')))
            return r.CampoDatiGetString(1011);
    }
    return QString();
}

// Builds the journal with its budget from a document that is opened and given its Budget table
// anew in each iteration. All the preparation runs with the timer paused; the seconds in the
// counter come from separate clock readings around GetJournal alone.
void BM_BudgetFormule(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double secondi = 0;
    int righe = 0;
    int conImporto = 0;
    int espanse = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella =
            korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        // The table is created only if the document lacks one. release() gives up the pointer's
        // ownership, so from here on the document is the one to hold the table.
        if (!cartella->GetDataUnit(ContBase::ID_TAB_BUDGET))
            cartella->AggiungiDataUnit(app->CreaTabBudget().release());
        // Follows the possible addition of the table, so that the application links its tables
        // with the Budget table already in the document.
        app->CollegaTabelle();
        app->datiBaseConta.conTabBudget = true;
        const KDTabDati *conti = app->GetTabellaConti(ContBase::ID_TAB_CONTI);
        const QString spesa = ContoDiClasse(conti, QStringLiteral("3"));
        const QString attivo = ContoDiClasse(conti, QStringLiteral("1"));
        RigaList &budget =
            cartella->GetDataUnit(ContBase::ID_TAB_BUDGET)->GetRigaList(RigaList::IdListaBase);
        // Rows already in the table would change the load, so the list is emptied and holds
        // exactly the kRigheBudget rows added below.
        budget.ClearRighe();
        // Dates are texts of the form year, month, day. A document without a start date begins at
        // 20240101.
        QString data = app->datiBaseConta.dataInizio.isEmpty() ? QStringLiteral("20240101")
                                                               : app->datiBaseConta.dataInizio;
        for (int i = 0; i < kRigheBudget; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(1010, data);
            riga.CampoDatiSetString(1350, spesa);
            riga.CampoDatiSetString(1351, attivo);
            // One row has an amount and no formula, the other 49 a formula and no amount. With
            // account "4000" the formula reads budgetBalance('4000', 'MP').
            if (i == 0)
                riga.CampoDatiSetString(1352, QStringLiteral("100.00"));
            else
                riga.CampoDatiSetString(1066,
                                        QStringLiteral("budgetBalance('%1', 'MP')").arg(spesa));
            budget.AppendRiga(riga, true);
            // The date moves on after the row is stored, so the first row has the start date
            // itself. From 20240101 the fiftieth row falls 49 months later, on 20280201, well past
            // one year.
            data = CDate::AggiungiMesi(data, 1);
        }
        JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
        // The budget is asked for explicitly in the parameters; this must be set before GetJournal
        // receives them.
        param.addBudget = true;
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        const auto journal = app->GetJournal(param, true);
        const auto t1 = Orologio::now();

        // Counting rows and releasing the document are kept out of the benchmark's own time.
        state.PauseTiming();
        secondi += std::chrono::duration<double>(t1 - t0).count();
        // A missing journal counts as zero rows and does not stop the benchmark, so a zero in the
        // counters tells of it.
        righe = journal ? journal->GetRighe().Count() : 0;
        // Cleared in each iteration, so the counter describes the last journal and not a sum over
        // several.
        conImporto = 0;
        if (journal) {
            const RigaList &budgetJournal = journal->GetRigheBudget();
            espanse = budgetJournal.Count();
            // Only whether the amount is empty matters, not its value: a row with the text "0.00"
            // would count.
            for (int i = 0; i < budgetJournal.Count(); ++i)
                conImporto += budgetJournal.At(i).CampoDatiGetRef(1352).isEmpty() ? 0 : 1;
        }
        // The journal cache is emptied while the application still exists, before its document is
        // released.
        app->SvuotaCacheJournal();
        strumenti.mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    state.counters["build_s"] = secondi / static_cast<double>(state.iterations());
    state.counters["journal_rows"] = righe;
    state.counters["budget_rows"] = espanse;
    state.counters["budget_rows_with_amount"] = conImporto;
}

// One iteration is enough for a mean here: build_s is then the time of that single build.
BENCHMARK(BM_BudgetFormule)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The formula functions are registered before the benchmarks start, since the rows above rely
    // on budgetBalance.
    FormuleBudgetScript::Registra();
    return EseguiBenchmarkGui(argc, argv);
}
