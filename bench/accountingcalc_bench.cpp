// Account balances and account cards over the journal of the two-currency
// double-entry document built from the generated journal. The document is
// opened, recalculated and its journal built before the measured steps:
// one account balance of the busiest account, the card of that account, and
// the account-card table of every account (the several-cards command).
// Counters: seconds of each step, the journal rows of the busiest account,
// the rows of the card table, the memory above the open document.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/accountingcalc.h"
#include "korapp/contbase/journaltransactions.h"
#include "korapp/contbase/journaltransactionsparam.h"
#include "korapp/contbase/schedaconto_parametri.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>
#include <QHash>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using J = JournalTransactions;

double Secondi(Orologio::duration durata)
{
    return std::chrono::duration<double>(durata).count();
}

// The account with the most journal rows of the transactions.
QString ContoPiuUsato(const J &journal, int &righe)
{
    QHash<QString, int> conteggio;
    const RigaList &tutte = journal.GetRighe();
    for (int i = 0; i < tutte.Count(); ++i) {
        const TipoRiga &r = tutte.At(i);
        if (r.CampoDatiGetInt(J::J_ACCOUNT_TYPE) == J::CONTO_NORMALE)
            ++conteggio[r.CampoDatiGetRef(J::J_ACCOUNT)];
    }
    QString conto;
    righe = 0;
    for (auto it = conteggio.cbegin(); it != conteggio.cend(); ++it) {
        if (it.value() > righe) {
            righe = it.value();
            conto = it.key();
        }
    }
    return conto;
}

void BM_SchedeConti(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::CreaFileDoppiaBench(
        transazioni, QDir::temp().filePath(QStringLiteral("korvel-bench")));
    if (percorso.isEmpty()) {
        state.SkipWithError("the journal generator failed");
        return;
    }
    double saldo = 0;
    double scheda = 0;
    double schede = 0;
    double memoria = 0;
    int righeConto = 0;
    int righeScheda = 0;
    int righeSchede = 0;
    int conti = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella =
            mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        const auto journal = app->GetJournal(JournalTransactionsParam::ParametriCompleti());
        const QString conto = ContoPiuUsato(*journal, righeConto);
        SchedaConto_Parametri params;
        const RigaList &righeConti = app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe();
        for (int i = 0; i < righeConti.Count(); ++i) {
            const QString &id = righeConti.At(i).CampoDatiGetRef(1011);
            if (!id.isEmpty())
                params.listaConti.AggiungiConto(id);
        }
        conti = params.listaConti.lista.Count();
        const double base = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();

        const AccountingCalc calc(journal);
        AccountingCalcParam richiesta;
        richiesta.filter = conto;
        richiesta.bClass = 0;
        const auto t0 = Orologio::now();
        const ContCampo risultato = calc.accountBalance(richiesta);
        const auto t1 = Orologio::now();
        richiesta.addOpening = true;
        richiesta.addTotals = true;
        const RigaList righe = calc.accountCard(richiesta);
        const auto t2 = Orologio::now();
        KDTabDati *tabella = app->CreaSchedeConti(params);
        const auto t3 = Orologio::now();

        state.PauseTiming();
        memoria = PeakRssMb() - base / (1024.0 * 1024.0);
        saldo += Secondi(t1 - t0);
        scheda += Secondi(t2 - t1);
        schede += Secondi(t3 - t2);
        benchmark::DoNotOptimize(risultato);
        righeScheda = righe.Count();
        righeSchede = tabella != nullptr ? tabella->GetNumeroRighe() : 0;
        app->SvuotaCacheJournal();
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["balance_ms"] = saldo / n * 1000.0;
    state.counters["card_ms"] = scheda / n * 1000.0;
    state.counters["all_cards_s"] = schede / n;
    state.counters["accounts"] = conti;
    state.counters["busiest_rows"] = righeConto;
    state.counters["card_rows"] = righeScheda;
    state.counters["all_cards_rows"] = righeSchede;
    state.counters["above_document_MB"] = memoria;
}

BENCHMARK(BM_SchedeConti)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
