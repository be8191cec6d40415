// Scripts over the Transactions table of the large double-entry benchmark
// document (100000 transactions): the table object's TSV and JSON writers,
// findRowByValue on the Description column after its first call (which
// builds the key cache) and findRows with a one-line callback, the last also
// on the JavaScript engine. Counter: rows.
#include "base/document/korcartella.h"
#include "base/services/korscript.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QJSEngine>
#include <QJSValue>
#include <QScriptValue>

#include <benchmark/benchmark.h>

namespace {

void Esegui(benchmark::State &state, const char *preparazione, const char *script)
{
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
    const QString testo = QString::fromLatin1(script);
    for (auto _ : state) {
        const QScriptValue esito = engine.evaluate(testo);
        benchmark::DoNotOptimize(esito.toString());
    }
    if (engine.hasUncaughtException())
        state.SkipWithError("the script failed");
    state.counters["rows"] =
        doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
}

void BM_ToTsv(benchmark::State &state)
{
    Esegui(state, "", "t.toTsv().length");
}

void BM_ToJson(benchmark::State &state)
{
    Esegui(state, "", "t.toJSON().length");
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

// The same findRows on a QJSEngine: every row object handed out is a child
// of the engine until it ends.
void BM_FindRowsJs(benchmark::State &state)
{
    korvelbench::DocumentoBench doc(state, static_cast<int>(state.range(0)));
    if (!doc.cartella)
        return;
    QJSEngine engine;
    auto *korvel = new JsScripts::JsKorvelObject(&engine);
    korvel->setDocument(doc.cartella);
    engine.evaluate(QStringLiteral("var t = Korvel.document.table('Transactions');"));
    const QString testo =
        QStringLiteral("t.findRows(function(r) { return r.rowNr % 2 == 0; }).length");
    bool fallito = false;
    for (auto _ : state) {
        const QJSValue esito = engine.evaluate(testo);
        fallito = fallito || esito.isError();
        benchmark::DoNotOptimize(esito.toString());
    }
    if (fallito)
        state.SkipWithError("the script failed");
    state.counters["rows"] =
        doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe();
}

BENCHMARK(BM_ToTsv)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ToJson)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FindRowByValue)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_FindRows)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FindRowsJs)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
