// The balance-with-groups dialog, offscreen, over the 100,000-transaction
// double-entry document with its chart laid out in 5,000 accounts and 10
// sections (the chart of reportgruppi_bench), through its report creator:
// the dialog built and shown (the section report refreshed with it), and
// the report build that follows, fresh or after an unchanged accept, which
// keeps the series. Counters: the machine's load average at the start.
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/pianogruppibench.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "report/documentnode.h"
#include "ui/korapp/reportdialogs/dlgdoppiabasestampa_2jc.h"
#include "ui/korapp/reportpages/doppiabasestampa2jccreator.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

struct CreatoreBench
{
    explicit CreatoreBench(benchmark::State &state)
        : documento(state, int(state.range(0)))
    {
        app = korvelbench::DoppiaAGruppi(state, documento.cartella);
        if (!app)
            return;
        creatore = std::make_unique<DoppiaBaseStampa2JCCreator>(app);
        // A first build loads the journal the runs share.
        Costruisci();
    }
    bool Costruisci()
    {
        Report::DocumentNode report;
        Report::CssStyleSheet sheet;
        return creatore->CreaReport(&report, &sheet, QSizeF(), QMarginsF());
    }
    std::unique_ptr<DlgDoppiabaseStampa_2JC> Dialogo()
    {
        auto dialogo = std::make_unique<DlgDoppiabaseStampa_2JC>(
            app, creatore->GetParametri(), creatore->GetSezioni(), nullptr);
        dialogo->show();
        QApplication::processEvents();
        return dialogo;
    }

    korvelbench::DocumentoBench documento;
    ContDoppia *app = nullptr;
    std::unique_ptr<DoppiaBaseStampa2JCCreator> creatore;
};

void BM_DialogoGruppiMostra(benchmark::State &state)
{
    const double carico = CaricoMacchina();
    CreatoreBench bench(state);
    if (!bench.creatore)
        return;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        auto dialogo = bench.Dialogo();
        state.SetIterationTime(Secondi(Orologio::now() - t0));
    }
    state.counters["load"] = carico;
}

// range(1): 0 a fresh build, 1 the build after an unchanged accept.
void BM_CreaReportGruppi(benchmark::State &state)
{
    const double carico = CaricoMacchina();
    CreatoreBench bench(state);
    if (!bench.creatore)
        return;
    const bool accettato = state.range(1) != 0;
    for (auto _ : state) {
        if (accettato) {
            auto dialogo = bench.Dialogo();
            dialogo->GetButtonBox()->button(QDialogButtonBox::Ok)->click();
            if (!bench.creatore->GetSezioni()->IsColonneInvariate())
                state.SkipWithError("the accept changed the columns");
        } else {
            bench.creatore->GetSezioni()->SetColonneInvariate(false);
        }
        const auto t0 = Orologio::now();
        if (!bench.Costruisci())
            state.SkipWithError("the report was not built");
        state.SetIterationTime(Secondi(Orologio::now() - t0));
    }
    state.counters["load"] = carico;
}

} // namespace

BENCHMARK(BM_DialogoGruppiMostra)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_CreaReportGruppi)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
