// Account cards of the two-currency double-entry document built from the
// generated journal: open the saved file, recalculate it and build its
// journal (not measured), then the card of the busiest account into the
// account-card table, and the cards of all accounts in print sections. The
// argument is the journal size in transactions. Counters: seconds of the
// calculation's card rows alone (the busiest account, every account), of
// the busiest account's card in the table and of all cards, the rows of each, and the messages raised
// (0 expected: every card agrees with its account). With $KORVEL_BENCH_OUT
// every field of the busiest account's card and of all cards goes to that
// file, to compare the cards of two builds.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/accountingcalcparam.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using J = JournalTransactions;

using korvelbench::Secondi;

// The account with the most journal rows.
QString ContoPiuMovimentato(const J &journal)
{
    QHash<QString, int> conteggi;
    const RigaList &righe = journal.GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        ++conteggi[righe.At(i).CampoDatiGetRef(J::J_ACCOUNT)];
    conteggi.remove(QString());
    QString migliore;
    int massimo = -1;
    for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it) {
        if (it.value() > massimo) {
            massimo = it.value();
            migliore = it.key();
        }
    }
    return migliore;
}

void ScriviCampi(QTextStream &out, const ContCampo &campi)
{
    for (const ContCampo::Voce &voce : campi.Voci())
        out << '|' << voce.colonna << '=' << voce.testo;
}

// Appends every row of the table, with its attributes and all its fields,
// to $KORVEL_BENCH_OUT; nothing without it.
void ScriviScheda(const KDTabDati *tabella, bool primo)
{
    const QString percorso = qEnvironmentVariable("KORVEL_BENCH_OUT");
    if (percorso.isEmpty() || tabella == nullptr)
        return;
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | (primo ? QIODevice::Truncate : QIODevice::Append)))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    const RigaList &righe = tabella->GetRighe();
    out << "table " << tabella->GetIntestazioneONome() << ' ' << righe.Count() << '\n';
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        out << i << '|' << riga.id << '|' << riga.tipoRiga << '|' << riga.stile << '|'
            << riga.protezione << '|' << riga.marcatore << '|' << riga.attributo2 << '|'
            << riga.interruzionePagina;
        ScriviCampi(out, riga.campiDati);
        out << "|s";
        ScriviCampi(out, riga.CampiSecondari());
        out << "|y";
        ScriviCampi(out, riga.CampiSistema());
        out << "|x";
        ScriviCampi(out, riga.CampiExtra());
        out << '\n';
    }
}

void BM_SchedeConti(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double calcolo = 0;
    double calcoloTutte = 0;
    double singola = 0;
    double singolaCpu = 0;
    double calcoloCpu = 0;
    double tutte = 0;
    int righeSingola = 0;
    int righeTutte = 0;
    int conti = 0;
    int messaggi = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella =
            korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        JournalTransactionsParam param = JournalTransactionsParam::ParametriCompleti();
        const auto journal = app->GetJournal(param);
        SchedaConto_Parametri params;
        const RigaList &righeConti = app->GetTabellaConti(ContBase::ID_TAB_CONTI)->GetRighe();
        for (int i = 0; i < righeConti.Count(); ++i) {
            const QString &id = righeConti.At(i).CampoDatiGetRef(1011);
            if (id.isEmpty())
                continue;
            ContCampo voce;
            voce.SetValore(1, id);
            params.listaConti.lista.Aggiungi(voce);
        }
        conti = params.listaConti.lista.Count();
        SchedaConto_Parametri una;
        una.csConto = ContoPiuMovimentato(*journal);
        strumenti.msgMgr.ClearList(true);
        state.ResumeTiming();

        const double p0 = SecondiCpu();
        const auto c0 = Orologio::now();
        AccountingCalcParam richiesta;
        richiesta.filter = una.csConto;
        richiesta.sortColumn = una.periodo.ncdCampoPerSort;
        richiesta.addOpening = true;
        richiesta.addTotals = true;
        // Released once counted: the cards below do not hold it.
        benchmark::DoNotOptimize(AccountingCalc(journal).accountCard(richiesta).Count());
        const auto c1 = Orologio::now();
        const double p1 = SecondiCpu();

        const auto c2 = Orologio::now();
        for (int i = 0; i < params.listaConti.lista.Count(); ++i) {
            richiesta.filter = params.listaConti.lista.At(i).GetValore(1);
            benchmark::DoNotOptimize(AccountingCalc(journal).accountCard(richiesta).Count());
        }
        const auto c3 = Orologio::now();

        const double p2 = SecondiCpu();
        const auto t0 = Orologio::now();
        KDTabDati *tabella = app->CreaSchedaContoTabella(una);
        const auto t1 = Orologio::now();
        const double p3 = SecondiCpu();
        righeSingola = tabella->GetNumeroRighe();
        ScriviScheda(tabella, true);
        const auto t1b = Orologio::now();
        app->CreaSchedeConti(params);
        const auto t2 = Orologio::now();
        ScriviScheda(tabella, false);

        state.PauseTiming();
        calcolo += Secondi(c1 - c0);
        calcoloTutte += Secondi(c3 - c2);
        singola += Secondi(t1 - t0);
        calcoloCpu += p1 - p0;
        singolaCpu += p3 - p2;
        tutte += Secondi(t2 - t1b);
        righeTutte = tabella->GetNumeroRighe();
        messaggi = strumenti.msgMgr.Count();
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["busiest_accountcard_s"] = calcolo / n;
    state.counters["busiest_card_s"] = singola / n;
    state.counters["busiest_accountcard_cpu_s"] = calcoloCpu / n;
    state.counters["busiest_card_cpu_s"] = singolaCpu / n;
    state.counters["busiest_card_rows"] = righeSingola;
    state.counters["all_accountcards_s"] = calcoloTutte / n;
    state.counters["all_cards_s"] = tutte / n;
    state.counters["all_cards_rows"] = righeTutte;
    state.counters["accounts"] = conti;
    state.counters["messages"] = messaggi;
}

BENCHMARK(BM_SchedeConti)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
