// The complete journal of a two-currency double-entry document built from the
// generated journal: open the saved file and recalculate it (not measured),
// then build the journal with the complete parameters and its table 161.
// The journal size is the argument (transactions; about 2.5 posting rows
// each). Counters: journal rows, seconds of the build and of the table, the
// memory above the open document, and the accounts whose journal sums differ
// from their Balance or BalanceCurrency (0 expected). BM_JournalUnThread
// builds the same journal in the calling thread alone.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/journal/journalcalc.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cdecimal.h"
#include "system/lavoroparallelo.h"

#include <QDir>
#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace {

using Orologio = std::chrono::steady_clock;
using J = JournalTransactions;

using korvelbench::Secondi;

// The threads freeing the journal may use; 0 lets the machine decide.
int threadRilascio = 0;

// Accounts whose journal sums differ from their balances.
int ContiDiversi(const J &journal, const RigaList &conti)
{
    QHash<QString, std::pair<CDecimal, CDecimal>> somme;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        const QString &conto = r.CampoDatiGetRef(J::J_ACCOUNT);
        if (conto.isEmpty() || r.CampoDatiGetInt(J::J_ORIGIN_TYPE) != J::ORIGINE_MOVIMENTI)
            continue;
        auto &s = somme[conto];
        s.first += CDecimal(r.CampoDatiGetRef(J::J_AMOUNT));
        s.second += CDecimal(r.CampoDatiGetRef(J::J_AMOUNT_ACCOUNT_CURRENCY));
    }
    int diversi = 0;
    for (int i = 0; i < conti.Count(); ++i) {
        const TipoRiga &conto = conti.At(i);
        const QString &id = conto.CampoDatiGetRef(1011);
        if (id.isEmpty() || id.startsWith(QLatin1Char(':')))
            continue;
        const auto s = somme.value(id);
        if (s.first != CDecimal(conto.CampoDatiGetRef(1025))
            || s.second != CDecimal(conto.CampoDatiGetRef(1052)))
            ++diversi;
    }
    return diversi;
}

void BM_JournalCompleto(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double calcolo = 0;
    double tabella = 0;
    double calcoloCpu = 0;
    double memoria = 0;
    double rilascio = 0;
    int righe = 0;
    int diversi = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella =
            korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        const double base = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();

        const double c0 = SecondiCpu();
        const auto t0 = Orologio::now();
        auto journal = app->GetJournal(JournalTransactionsParam::ParametriCompleti(), true);
        const auto t1 = Orologio::now();
        const double c1 = SecondiCpu();
        journal->CreaTabDati();
        const auto t2 = Orologio::now();

        state.PauseTiming();
        memoria = PeakRssMb() - base / (1024.0 * 1024.0);
        calcolo += Secondi(t1 - t0);
        calcoloCpu += c1 - c0;
        tabella += Secondi(t2 - t1);
        righe = journal->GetRighe().Count();
        diversi = ContiDiversi(*journal, app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe());
        app->SvuotaCacheJournal();
        LavoroParallelo::threadDiProva = threadRilascio;
        const auto t3 = Orologio::now();
        journal.reset();
        rilascio += Secondi(Orologio::now() - t3);
        LavoroParallelo::threadDiProva = 0;
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["journal_rows"] = righe;
    state.counters["build_s"] = calcolo / n;
    state.counters["build_cpu_s"] = calcoloCpu / n;
    state.counters["table_s"] = tabella / n;
    state.counters["free_s"] = rilascio / n;
    state.counters["above_document_MB"] = memoria;
    state.counters["accounts_differing"] = diversi;
}

BENCHMARK(BM_JournalCompleto)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_JournalUnThread(benchmark::State &state)
{
    JournalCalc::threadMassimi = 1;
    BM_JournalCompleto(state);
    JournalCalc::threadMassimi = 0;
}

BENCHMARK(BM_JournalUnThread)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_JournalRilascioUnThread(benchmark::State &state)
{
    threadRilascio = 1;
    BM_JournalCompleto(state);
    threadRilascio = 0;
}

BENCHMARK(BM_JournalRilascioUnThread)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
