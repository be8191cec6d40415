// Writing and reading a whole document with one table of 100,000 rows of 10
// fields; reading a given document.
#include "base/file/cartellaparsec.h"
#include "base/table/kdtabdati.h"
#include "base/document/korcartella.h"
#include "base/file/tipofileparsec.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kRighe = 100000;
constexpr int kCampi = 10;

// Builds in memory the document that the write and read benchmarks share: a settings table without
// rows, then one user table filled straight through its base row list. The content is the same at
// each call, so both benchmarks work on equal data.
std::unique_ptr<KorCartella> CreaDocumento()
{
    auto documento = std::make_unique<KorCartella>();
    auto *impostazioni = new KDTabDati(documento.get(), KorCartella::IdTabellaSyskey);
    impostazioni->SetSalvaDati(true);
    documento->AggiungiDataUnit(impostazioni);
    auto *tabella = new KDTabDati(documento.get(), KorCartella::IdPrimaTabellaUtente);
    tabella->SetNome(QStringLiteral("Transactions"));
    tabella->SetSalvaDati(true);
    tabella->SetSalvaStruttura(true);
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < kRighe; ++r) {
        TipoRiga riga;
        riga.id = r + 1;
        // Field numbers run from 1 to kCampi inclusive, while r counts from 0: the first row has
        // id 1 and its first field reads "Value 1 of row 0".
        for (int c = 1; c <= kCampi; ++c)
            riga.campiDati.SetValore(c, QStringLiteral("Value %1 of row %2").arg(c).arg(r));
        righe.AppendRiga(riga, false);
    }
    // The row ids were assigned by hand above, so the list's last id is set to match: the last
    // row, r = 99999, got id 100000.
    righe.ultimoId = kRighe;
    documento->AggiungiDataUnit(tabella);
    return documento;
}

// Returns false when the file cannot be opened, otherwise the parser's own result. Truncate lets
// repeated calls replace the file at the same path, and the device closes on return, after the
// parser objects declared later are gone.
bool Scrivi(KorCartella &documento, const QString &percorso)
{
    QFile device(percorso);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    TipoFileParsec file(&device);
    CartellaParsec cartella(file, &documento);
    return cartella.Scrivi();
}

void BM_ScriviCartella(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("bench.ac2"));
    const auto documento = CreaDocumento();
    // The document is built before the loop, so the time covers opening, writing and closing the
    // file only.
    for (auto _ : state) {
        if (!Scrivi(*documento, percorso))
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * kRighe);
    state.counters["bytes"] = double(QFile(percorso).size());
}
BENCHMARK(BM_ScriviCartella)->Unit(benchmark::kMillisecond);

// The document at percorso read whole in every iteration.
void LeggiOgniVolta(benchmark::State &state, const QString &percorso)
{
    for (auto _ : state) {
        // A new document for each pass keeps one read from adding to the last; its construction
        // and destruction are part of the measured time.
        KorCartella documento;
        QFile device(percorso);
        device.open(QIODevice::ReadOnly);
        TipoFileParsec file(&device);
        CartellaParsec cartella(file, &documento);
        if (!cartella.Leggi())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(documento.GetNumeroDataUnit());
    }
}

void BM_LeggiCartella(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("bench.ac2"));
    {
        // The block frees the source document before the reading starts, so it does not take up
        // memory during the measured loop.
        const auto documento = CreaDocumento();
        if (!Scrivi(*documento, percorso)) {
            state.SkipWithError("write failed");
            return;
        }
    }
    LeggiOgniVolta(state, percorso);
    state.SetItemsProcessed(state.iterations() * kRighe);
}
BENCHMARK(BM_LeggiCartella)->Unit(benchmark::kMillisecond);

// The document KORVEL_BENCH_DOC names (the bench's double-entry one, say),
// read as a whole; skipped without it. Pin the process to see one processor.
void BM_LeggiDocumento(benchmark::State &state)
{
    // An empty variable or a path without a file ends the benchmark before its loop.
    const QString percorso = qEnvironmentVariable("KORVEL_BENCH_DOC");
    if (percorso.isEmpty() || !QFile::exists(percorso)) {
        state.SkipWithError("KORVEL_BENCH_DOC not set");
        return;
    }
    LeggiOgniVolta(state, percorso);
    state.counters["bytes"] = double(QFile(percorso).size());
}
BENCHMARK(BM_LeggiDocumento)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
