// The Italian VAT journal over the two-currency double-entry document built
// from the generated journal: open the saved file, give it a sales and a
// purchase VAT code and put one of them on every transaction (sales on the
// income postings, purchases on all others), recalculate it (not measured);
// then time one GiornaleItalia::Calcola, the journal of transactions included.
// Counters: coded rows, rows of table 160, seconds of the build, and
// seconds of the journal of transactions alone (measured apart).
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/ivaitaliabench.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/giornaleitalia.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

void BM_GiornaleItalia(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double calcolo = 0;
    double secondiJournal = 0;
    int codificate = 0;
    int righe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        codificate = korvelbench::PreparaIva(app);
        app->SvuotaCacheJournal();
        GiornaleItalia giornale(app, QSharedPointer<DatiContribuente>::create());
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        const bool fatto = giornale.Calcola();
        const auto t1 = Orologio::now();

        state.PauseTiming();
        if (!fatto)
            state.SkipWithError("the journal was not built");
        calcolo += Secondi(t1 - t0);
        // The journal of transactions alone, as Calcola asks for it.
        app->SvuotaCacheJournal();
        JournalTransactionsParam parametri;
        parametri.addOpeningAmounts = true;
        parametri.addTransactions = true;
        parametri.addAccountInfo = true;
        parametri.addBudget = false;
        parametri.addVatInfo = true;
        const auto j0 = Orologio::now();
        app->GetJournal(parametri);
        secondiJournal += Secondi(Orologio::now() - j0);
        righe = giornale.GetTabella() ? giornale.GetTabella()->GetRighe().Count() : 0;
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["coded_rows"] = codificate;
    state.counters["vat_rows"] = righe;
    state.counters["calcola_s"] = calcolo / n;
    state.counters["journal_s"] = secondiJournal / n;
}

BENCHMARK(BM_GiornaleItalia)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
