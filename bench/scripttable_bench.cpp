// Scripts over the Transactions table of the large double-entry benchmark
// document (100000 transactions): the table object's TSV and JSON writers,
// findRowByValue on the Description column after its first call (which
// builds the key cache) and findRows with a one-line callback, the last also
// on the JavaScript engine. Counter: rows. The JSON writer is timed beside
// the TSV writer in the same run (`tsv_ms`, `per_tsv`); the JavaScript
// findRows gives the document's memory, the peak above it while the script
// touches every row and what the runs keep (`document_MB`,
// `peak_above_document_MB`, `kept_after_runs_MB`), the deferred deletions of
// the collected rows done between runs as the event loop does them.
#include "base/document/korcartella.h"
#include "base/services/korscript.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>
#include <QJSValue>
#include <QScriptValue>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

void Esegui(benchmark::State &state,
            const char *preparazione,
            const char *script,
            const char *confronto = nullptr)
{
    const double primaDelDocumento = StatusBytes("VmRSS");
    korvelbench::DocumentoBench doc(state, static_cast<int>(state.range(0)));
    if (!doc.cartella)
        return;
    KorScript engine;
    auto *korvel = new ScriptObjects::Korvel(&engine);
    korvel->setDocument(doc.cartella);
    engine.evaluate(QStringLiteral("var t = Korvel.document.table('Transactions');"));
    engine.evaluate(QString::fromLatin1(preparazione));
    if (engine.hasUncaughtException()) {
        state.SkipWithError("the preparation failed");
        return;
    }
    const double documento = StatusBytes("VmRSS") - primaDelDocumento;
    const QString testo = QString::fromLatin1(script);
    const QString testoConfronto = QString::fromLatin1(confronto ? confronto : "");
    double secondi = 0;
    double secondiConfronto = 0;
    double sopra = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double prima = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();
        const auto inizio = std::chrono::steady_clock::now();
        const QScriptValue esito = engine.evaluate(testo);
        benchmark::DoNotOptimize(esito.toString());
        secondi += korvelbench::Secondi(std::chrono::steady_clock::now() - inizio);
        state.PauseTiming();
        sopra = std::max(sopra, PeakRssMb() - prima / (1024.0 * 1024.0));
        if (confronto) {
            const auto inizioConfronto = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(engine.evaluate(testoConfronto).toString());
            secondiConfronto +=
                korvelbench::Secondi(std::chrono::steady_clock::now() - inizioConfronto);
        }
        state.ResumeTiming();
    }
    if (engine.hasUncaughtException())
        state.SkipWithError("the script failed");
    state.counters["rows"] =
        doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
    state.counters["document_MB"] = documento / (1024.0 * 1024.0);
    state.counters["peak_above_document_MB"] = sopra;
    if (confronto && secondiConfronto > 0) {
        state.counters["compared_ms"] = secondiConfronto * 1e3 / double(state.iterations());
        state.counters["per_compared"] = secondi / secondiConfronto;
    }
}

void BM_ToTsv(benchmark::State &state)
{
    Esegui(state, "", "t.toTsv().length");
}

void BM_ToJson(benchmark::State &state)
{
    Esegui(state, "", "t.toJSON().length", "t.toTsv().length");
}

void BM_FindRowByValue(benchmark::State &state)
{
    Esegui(state,
           "var cercata = t.value(t.rowCount - 1, 'Description');"
           " t.findRowByValue('Description', cercata);",
           "t.findRowByValue('Description', cercata).rowNr");
}

void BM_FindRows(benchmark::State &state)
{
    Esegui(state, "", "t.findRows(function(r) { return r.rowNr % 2 == 0; }).length");
}

// The same findRows on a QJSEngine.
void BM_FindRowsJs(benchmark::State &state)
{
    const double primaDelDocumento = StatusBytes("VmRSS");
    korvelbench::DocumentoBench doc(state, static_cast<int>(state.range(0)));
    if (!doc.cartella)
        return;
    const double documento = StatusBytes("VmRSS") - primaDelDocumento;
    QJSEngine engine;
    auto *korvel = new JsScripts::JsKorvelObject(&engine);
    korvel->setDocument(doc.cartella);
    engine.evaluate(QStringLiteral("var t = Korvel.document.table('Transactions');"));
    const QString testo =
        QStringLiteral("t.findRows(function(r) { return r.rowNr % 2 == 0; }).length");
    bool fallito = false;
    double sopra = 0;
    const double inizioRuns = StatusBytes("VmRSS");
    for (auto _ : state) {
        state.PauseTiming();
        const double prima = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();
        const QJSValue esito = engine.evaluate(testo);
        fallito = fallito || esito.isError();
        benchmark::DoNotOptimize(esito.toString());
        state.PauseTiming();
        sopra = std::max(sopra, PeakRssMb() - prima / (1024.0 * 1024.0));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    if (fallito)
        state.SkipWithError("the script failed");
    state.counters["rows"] =
        doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
    state.counters["document_MB"] = documento / (1024.0 * 1024.0);
    state.counters["peak_above_document_MB"] = sopra;
    state.counters["kept_after_runs_MB"] = (StatusBytes("VmRSS") - inizioRuns) / (1024.0 * 1024.0);
}

BENCHMARK(BM_ToTsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ToJson)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FindRowByValue)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_FindRows)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FindRowsJs)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
