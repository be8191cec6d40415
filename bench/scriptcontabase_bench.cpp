// The script accounting object over the large double-entry benchmark document
// (100000 transactions) on the QtScript engine: the first currentBalance,
// which builds the journal (the cache is emptied before each iteration, not
// measured), a further currentBalance over the built journal, the
// currentCard of the account with the most journal rows and journal().
// Counters: journal rows, the busiest account's rows, machine load.
#include "base/document/korcartella.h"
#include "base/services/korscript.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/filtri/scriptobjects_doccontabase.h"
#include "korapp/filtri/scriptobjects_korvel.h"

#include <QHash>
#include <QScriptValue>

#include <benchmark/benchmark.h>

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

BENCHMARK(BM_PrimoCurrentBalance)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CurrentBalance)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CurrentCard)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Journal)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
