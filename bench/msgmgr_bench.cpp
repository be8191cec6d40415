// A row check over a large table: each row first clears its own messages and
// then reports one, until the list is held at its cap.
#include "base/services/msgmgr.h"
#include "system/apptext.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

void BM_ControlloRighe(benchmark::State &state)
{
    const int righe = int(state.range(0));
    auto *dataUnit = reinterpret_cast<KorDataUnit *>(0x1000);
    const AppText testo(AppText::SEGNORIGA);
    for (auto _ : state) {
        MsgMgr mgr;
        mgr.SetSuonoOn(false);
        mgr.SetMsgDisplay(false);
        for (int riga = 0; riga < righe; ++riga) {
            // Without a document context the table's document is null.
            mgr.ClearList(nullptr, dataUnit, riga);
            mgr.AggiungiMsgRiga(testo, QString(), dataUnit, riga, 0);
        }
        benchmark::DoNotOptimize(mgr.Count());
    }
    state.SetItemsProcessed(state.iterations() * righe);
}
BENCHMARK(BM_ControlloRighe)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
