// The sections page of the balance by groups, offscreen, over the section
// report of the 100,000-transaction double-entry document with its chart
// laid out in 5,000 accounts and 10 sections (the chart of
// reportgruppi_bench): the page built and shown over the loaded report, and
// "Hide section" ticked on the section nearest to 500 rows (and on the
// largest section), with the tree
// and the item box refreshed. Counters: the rows of that section and the
// machine's load average at the start.
#include "base/document/korcartella.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/pianogruppibench.h"
#include "korapp/contbase/report/ireportitem.h"
#include "korapp/contbase/report/reportsezionimodelindex.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "ui/korapp/reportpages/tabdoppiabasestampasezionijc.h"

#include <QApplication>
#include <QCheckBox>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

constexpr int kNcdOpzioni = 24000;

// The document with the chart by groups and its loaded section report.
struct ReportBench
{
    explicit ReportBench(benchmark::State &state)
        : documento(state, int(state.range(0)))
    {
        app = korvelbench::DoppiaAGruppi(state, documento.cartella);
        if (!app)
            return;
        opzioni = std::make_unique<ReportBilancioPerGruppi_Parametri>(app, kNcdOpzioni);
        report = std::make_unique<ReportSezioniDoppiaGruppi>(app, opzioni.get(), kNcdOpzioni);
        report->Aggiorna();
    }
    ~ReportBench()
    {
        report.reset();
        opzioni.reset();
    }

    korvelbench::DocumentoBench documento;
    ContDoppia *app = nullptr;
    std::unique_ptr<ReportBilancioPerGruppi_Parametri> opzioni;
    std::unique_ptr<ReportSezioniDoppiaGruppi> report;
};

// Among the sections under the titles, the one nearest to 500 rows, or the
// largest; its rows in righe.
QModelIndex Sezione(const ReportSezioniModelIndex *modello, bool maggiore, int &righe)
{
    QModelIndex scelta;
    righe = 0;
    for (int t = 0; t < modello->rowCount(); ++t) {
        const QModelIndex titolo = modello->index(t, 0);
        for (int s = 0; s < modello->rowCount(titolo); ++s) {
            const QModelIndex sezione = modello->index(s, 0, titolo);
            const IReportItem *item = modello->GetItem(sezione);
            const int n = modello->rowCount(sezione);
            if (item && item->GetTipoItem() == 2
                && (maggiore ? n > righe : std::abs(n - 500) < std::abs(righe - 500))) {
                scelta = sezione;
                righe = n;
            }
        }
    }
    return scelta;
}

void BM_PaginaSezioniCostruisci(benchmark::State &state)
{
    const double carico = CaricoMacchina();
    ReportBench bench(state);
    if (!bench.report)
        return;
    int righe = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        auto pagina = std::make_unique<TabDoppiabaseStampaSezioniJC>(
            bench.app, bench.opzioni.get(), bench.report->GetRoot(), nullptr);
        pagina->show();
        QApplication::processEvents();
        state.SetIterationTime(Secondi(Orologio::now() - t0));
        righe = pagina->Modello()->rowCount();
    }
    state.counters["top_rows"] = righe;
    state.counters["load"] = carico;
}

void BM_PaginaSezioniNascondiSezione(benchmark::State &state)
{
    const double carico = CaricoMacchina();
    ReportBench bench(state);
    if (!bench.report)
        return;
    TabDoppiabaseStampaSezioniJC pagina(
        bench.app, bench.opzioni.get(), bench.report->GetRoot(), nullptr);
    pagina.show();
    QApplication::processEvents();
    auto *albero = pagina.findChild<QTreeView *>(QStringLiteral("sectionListtreeView"));
    auto *nascondi = pagina.findChild<QCheckBox *>(QStringLiteral("hideSectionCheckBox"));
    int righe = 0;
    const QModelIndex sezione = Sezione(pagina.Modello(), state.range(1) != 0, righe);
    if (!sezione.isValid()) {
        state.SkipWithError("no section");
        return;
    }
    albero->expand(sezione);
    albero->setCurrentIndex(sezione);
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        nascondi->click();
        QApplication::processEvents();
        state.SetIterationTime(Secondi(Orologio::now() - t0));
        if (!nascondi->isChecked())
            state.SkipWithError("the section is not hidden");
        nascondi->click();
        QApplication::processEvents();
    }
    state.counters["section_rows"] = righe;
    state.counters["load"] = carico;
}

} // namespace

BENCHMARK(BM_PaginaSezioniCostruisci)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PaginaSezioniNascondiSezione)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
