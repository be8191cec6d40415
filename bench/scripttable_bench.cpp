// Scripts over the Transactions table of the large double-entry benchmark
// document (100000 transactions): the table object's TSV and JSON writers,
// findRowByValue on the Description column after its first call (which
// builds the key cache) and findRows with a one-line callback, the last also
// on the JavaScript engine. Counter: rows. The JSON writer is timed beside
// the TSV writer in the same run (`compared_ms`, `per_compared`), its first
// call apart (`first_ms`; later calls reuse the engine's memory of the texts
// they left, their ratio to the TSV writer is `later_per_compared` and their
// peak `later_peak_above_document_MB`), with the
// text's size (`text_MB`). Each gives the document's memory (as its first
// load in the process took it), the highest peak above it while the script
// runs and their ratio (`document_MB`, `peak_above_document_MB`,
// `peak_per_document`); the
// JavaScript findRows, touching every row, also what the runs keep
// (`kept_after_runs_MB`), the deferred deletions of the collected rows done
// between runs as the event loop does them.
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

#include <malloc.h>

#include <algorithm>
#include <chrono>

namespace {

// The resident memory with the allocator's free memory given back.
double Residente()
{
    malloc_trim(0);
    return StatusBytes("VmRSS");
}

// The memory of the document as its first load in the process took it: a
// document loaded again takes in part memory the earlier one left to the
// allocators, and would look smaller.
double MemoriaDocumento(double misurata)
{
    static const double prima = misurata;
    return prima;
}

void Esegui(benchmark::State &state,
            const char *preparazione,
            const char *script,
            const char *confronto = nullptr,
            bool testo = false)
{
    const double primaDelDocumento = Residente();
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
    const double documento = MemoriaDocumento(Residente() - primaDelDocumento);
    const QString sorgente = QString::fromLatin1(script);
    const QString sorgenteConfronto = QString::fromLatin1(confronto ? confronto : "");
    double secondi = 0;
    double primo = -1;
    double lunghezza = 0;
    double secondiConfronto = 0;
    double sopra = 0;
    double sopraDopo = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double prima = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();
        const auto inizio = std::chrono::steady_clock::now();
        const QScriptValue esito = engine.evaluate(sorgente);
        benchmark::DoNotOptimize(esito.toString());
        const double tempo = korvelbench::Secondi(std::chrono::steady_clock::now() - inizio);
        secondi += tempo;
        state.PauseTiming();
        const bool primaVolta = primo < 0;
        if (primaVolta)
            primo = tempo;
        lunghezza = esito.toNumber();
        const double picco = PeakRssMb() - prima / (1024.0 * 1024.0);
        sopra = std::max(sopra, picco);
        if (!primaVolta)
            sopraDopo = std::max(sopraDopo, picco);
        if (confronto) {
            const auto inizioConfronto = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(engine.evaluate(sorgenteConfronto).toString());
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
    if (documento > 0)
        state.counters["peak_per_document"] = sopra * 1024.0 * 1024.0 / documento;
    if (testo) {
        state.counters["first_ms"] = primo * 1e3;
        state.counters["later_peak_above_document_MB"] = sopraDopo;
        state.counters["text_MB"] = lunghezza * 2 / (1024.0 * 1024.0);
    }
    if (confronto && secondiConfronto > 0) {
        state.counters["compared_ms"] = secondiConfronto * 1e3 / double(state.iterations());
        state.counters["per_compared"] = secondi / secondiConfronto;
        if (testo && state.iterations() > 1)
            state.counters["later_per_compared"] = (secondi - primo)
                                                   / double(state.iterations() - 1)
                                                   / (secondiConfronto / double(state.iterations()));
    }
}

void BM_ToTsv(benchmark::State &state)
{
    Esegui(state, "", "t.toTsv().length", nullptr, true);
}

void BM_ToJson(benchmark::State &state)
{
    Esegui(state, "", "t.toJSON().length", "t.toTsv().length", true);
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
    const double primaDelDocumento = Residente();
    korvelbench::DocumentoBench doc(state, static_cast<int>(state.range(0)));
    if (!doc.cartella)
        return;
    const double documento = MemoriaDocumento(Residente() - primaDelDocumento);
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
    if (documento > 0)
        state.counters["peak_per_document"] = sopra * 1024.0 * 1024.0 / documento;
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
