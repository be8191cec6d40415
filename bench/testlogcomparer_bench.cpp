// A test log of 50,000 lines compared with itself after 100 lines spread over
// it were changed: the time of one comparison and the growth of the process's
// peak memory while comparing ("peak_mb").
#include "base/convert/testlogcomparer.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

QString Log(int righe, int cambiate)
{
    QString testo;
    testo.reserve(righe * 40);
    testo += QStringLiteral("%%info_test_name{bench.test.js}\n\\begin{document}\n");
    const int passo = cambiate > 0 ? righe / cambiate : righe + 1;
    for (int i = 0; i < righe; ++i) {
        // A key-value line near the middle of each stretch.
        const bool cambiata = cambiate > 0 && i % passo == passo / 2 + 1;
        if (i % 50 == 0)
            testo += QStringLiteral("\\begin{test}{test %1}\n").arg(i / 50);
        else if (i % 50 == 49)
            testo += QStringLiteral("\\end{test}\n");
        else
            testo += QStringLiteral("\\keyvalue{key %1}{%2\n").arg(i).arg(cambiata ? i + 1 : i);
    }
    testo += QStringLiteral("\\end{document}\n");
    return testo;
}

long PiccoKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

void BM_ConfrontoLog(benchmark::State &state)
{
    const int righe = int(state.range(0));
    const QString atteso = Log(righe, 0);
    const QString nuovo = Log(righe, 100);
    const long prima = PiccoKb();
    int differenze = 0;
    for (auto _ : state) {
        TestLogComparer confronto;
        confronto.Compare(atteso, nuovo);
        differenze = confronto.Differences + confronto.Added + confronto.Deleted;
        benchmark::DoNotOptimize(differenze);
    }
    state.counters["differences"] = differenze;
    state.counters["peak_mb"] = double(PiccoKb() - prima) / 1024.0;
    state.counters["peak_total_mb"] = double(PiccoKb()) / 1024.0;
}
BENCHMARK(BM_ConfrontoLog)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
