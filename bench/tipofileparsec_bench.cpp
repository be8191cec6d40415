// Writing and reading a stream of rows the size of a large table.
#include "base/file/tipofileparsec.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRighe = 20000;

QByteArray Scrivi()
{
    ContCampo riga;
    riga.SetValore(1, QStringLiteral("2026-12-15"));
    riga.SetValore(2, QStringLiteral("Invoice 4711 office supplies"));
    riga.SetValore(5, QStringLiteral("1250.35"));
    riga.SetValore(100, QStringLiteral("3000"));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TipoFileParsec file(&buffer);
    for (int i = 0; i < kRighe; ++i) {
        // A failed write gives an empty array instead of a partial stream.
        if (!file.ScriviRecord(riga, 2))
            return {};
    }
    // Returned by value, so the bytes stay valid after the local buffer is gone.
    return buffer.data();
}

void BM_ScriviRecord(benchmark::State &state)
{
    // Filling the sample row and opening the buffer are timed too, but happen once per 20,000
    // records.
    for (auto _ : state)
        benchmark::DoNotOptimize(Scrivi());
    state.SetItemsProcessed(state.iterations() * kRighe);
}
BENCHMARK(BM_ScriviRecord)->Unit(benchmark::kMillisecond);

void BM_LeggiRecord(benchmark::State &state)
{
    // The stream is written once, outside the timing, and only read in the loop.
    const QByteArray dati = Scrivi();
    for (auto _ : state) {
        QBuffer buffer;
        // setData has no effect on an open buffer, so it must come before open. The new buffer
        // lets each pass read from the start.
        buffer.setData(dati);
        buffer.open(QIODevice::ReadOnly);
        TipoFileParsec file(&buffer);
        int n = 0;
        // Reading goes on until LeggiRecord returns false.
        while (file.LeggiRecord())
            ++n;
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kRighe);
}
BENCHMARK(BM_LeggiRecord)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
