// The script accounting object over the large double-entry benchmark document
// (100000 transactions) on the QtScript engine: the first currentBalance,
// which builds the journal (the cache is emptied before each iteration, not
// measured), a further currentBalance over the built journal, the
// currentCard of the account with the most journal rows and journal().
// Counters: journal rows, the busiest account's rows, machine load.
// BM_SommaValue and BM_SommaValueJs run an extension that sums every
// account's balance from the Transactions with value(i, column), three calls
// a row, on each engine; the whole recalculation of the same document is
// timed in the same run, on the same processors, for the ratio. Run pinned
// (`taskset -c N`) for the one-processor figures.
#include "base/document/korcartella.h"
#include "base/services/korscript.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/filtri/jskorvelobject.h"
#include "korapp/filtri/scriptobjects_doccontabase.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QScriptValue>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using J = JournalTransactions;

// The ordinary account with the most journal rows.
QString ContoPiuUsato(const J &journal, int &righeConto)
{
    QHash<QString, int> conteggi;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (riga.CampoDatiGetInt(J::J_ACCOUNT_TYPE) == J::CONTO_NORMALE)
            ++conteggi[riga.CampoDatiGetString(J::J_ACCOUNT)];
    }
    QString conto;
    righeConto = 0;
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it) {
        if (it.value() > righeConto) {
            righeConto = it.value();
            conto = it.key();
        }
    }
    return conto;
}

enum class Caso { PrimoSaldo, Saldo, Scheda, Journal };

void Esegui(benchmark::State &state, Caso caso)
{
    korvelbench::DocumentoBench doc(state, static_cast<int>(state.range(0)));
    if (!doc.cartella)
        return;
    auto *app = qobject_cast<ContBase *>(doc.cartella->GetApplicazione());
    KorScript engine;
    auto *korvel = new ScriptObjects::Korvel(&engine);
    auto *documento =
        qobject_cast<ScriptObjects::DocContaBase *>(korvel->setDocument(doc.cartella));
    const QSharedPointer<J> journal = documento ? documento->getJournal() : nullptr;
    if (!app || !journal) {
        state.SkipWithError("no journal");
        return;
    }
    int righeConto = 0;
    const QString conto = ContoPiuUsato(*journal, righeConto);
    engine.globalObject().setProperty(QStringLiteral("conto"), conto);
    QString testo;
    switch (caso) {
    case Caso::PrimoSaldo:
    case Caso::Saldo:
        testo = QStringLiteral("Korvel.document.currentBalance(conto).balance");
        break;
    case Caso::Scheda:
        testo = QStringLiteral("Korvel.document.currentCard(conto).rowCount");
        break;
    case Caso::Journal:
        testo = QStringLiteral("Korvel.document.journal().rowCount");
        break;
    }
    const double carico = CaricoMacchina();
    for (auto _ : state) {
        if (caso == Caso::PrimoSaldo) {
            state.PauseTiming();
            app->SvuotaCacheJournal();
            state.ResumeTiming();
        }
        const QScriptValue esito = engine.evaluate(testo);
        benchmark::DoNotOptimize(esito.toString());
        // The card and journal tables go with the collector, not piling up.
        if (caso == Caso::Scheda || caso == Caso::Journal) {
            state.PauseTiming();
            engine.collectGarbage();
            state.ResumeTiming();
        }
    }
    if (engine.hasUncaughtException())
        state.SkipWithError("the script failed");
    state.counters["journalRows"] = journal->GetRighe().Count();
    state.counters["accountRows"] = righeConto;
    state.counters["load"] = carico;
    korvel->setDocument(nullptr);
}

void BM_PrimoCurrentBalance(benchmark::State &state)
{
    Esegui(state, Caso::PrimoSaldo);
}

void BM_CurrentBalance(benchmark::State &state)
{
    Esegui(state, Caso::Saldo);
}

void BM_CurrentCard(benchmark::State &state)
{
    Esegui(state, Caso::Scheda);
}

void BM_Journal(benchmark::State &state)
{
    Esegui(state, Caso::Journal);
}

// Sums the balance of every account over the Transactions, reading each
// row's amount and accounts with value(); gives the number of accounts.
const char kSommaValue[] =
    "(function() {"
    "  var t = Korvel.document.table('Transactions');"
    "  var saldi = {};"
    "  var conti = 0;"
    "  var n = t.rowCount;"
    "  for (var i = 0; i < n; ++i) {"
    "    var importo = Number(t.value(i, 'Amount'));"
    "    var dare = t.value(i, 'AccountDebit');"
    "    var avere = t.value(i, 'AccountCredit');"
    "    if (dare) { if (!(dare in saldi)) { saldi[dare] = 0; ++conti; } saldi[dare] += importo; }"
    "    if (avere) { if (!(avere in saldi)) { saldi[avere] = 0; ++conti; } saldi[avere] -= importo; }"
    "  }"
    "  return conti;"
    "})()";

// The root object of each engine over the document, and the summing
// extension's answer there (-1 when it fails).
struct MotoreQtScript
{
    KorScript engine;
    ScriptObjects::Korvel *korvel = new ScriptObjects::Korvel(&engine);

    int Conti(const QString &testo)
    {
        const QScriptValue esito = engine.evaluate(testo);
        return engine.hasUncaughtException() ? -1 : esito.toInt32();
    }
};

struct MotoreJs
{
    QJSEngine engine;
    JsScripts::JsKorvelObject *korvel = new JsScripts::JsKorvelObject(&engine);

    int Conti(const QString &testo)
    {
        const QJSValue esito = engine.evaluate(testo);
        return esito.isError() ? -1 : esito.toInt();
    }
};

// The summing extension on one engine, beside the whole recalculation.
template<typename Motore>
void SommaValue(benchmark::State &state)
{
    korvelbench::DocumentoBench doc(state, static_cast<int>(state.range(0)));
    if (!doc.cartella)
        return;
    Motore motore;
    motore.korvel->setDocument(doc.cartella);
    KDTabDati *movimenti = doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const int righe = movimenti ? movimenti->GetNumeroRighe() : 0;
    const auto inizioRicalcolo = std::chrono::steady_clock::now();
    doc.cartella->GetApplicazione()->Ricalcola();
    const double ricalcolo =
        korvelbench::Secondi(std::chrono::steady_clock::now() - inizioRicalcolo);
    const QString testo = QString::fromLatin1(kSommaValue);
    const double carico = CaricoMacchina();
    double secondi = 0;
    int conti = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        conti = motore.Conti(testo);
        secondi += korvelbench::Secondi(std::chrono::steady_clock::now() - inizio);
    }
    if (conti <= 0)
        state.SkipWithError("the extension failed");
    const double media = secondi / double(qMax<qint64>(1, state.iterations()));
    state.counters["accounts"] = conti;
    state.counters["value_calls"] = 3.0 * righe;
    state.counters["us_per_call"] = media * 1e6 / qMax(1.0, 3.0 * righe);
    state.counters["recalc_ms"] = ricalcolo * 1e3;
    state.counters["per_recalc"] = media / ricalcolo;
    state.counters["load"] = carico;
    motore.korvel->setDocument(nullptr);
}

void BM_SommaValue(benchmark::State &state)
{
    SommaValue<MotoreQtScript>(state);
}

void BM_SommaValueJs(benchmark::State &state)
{
    SommaValue<MotoreJs>(state);
}

BENCHMARK(BM_PrimoCurrentBalance)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CurrentBalance)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CurrentCard)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Journal)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SommaValue)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SommaValueJs)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
