// Period series over the journal of the generated two-currency document:
// open the saved file, recalculate it and build the statement report's
// journal once (not measured), then time per iteration one Calcola with six
// series over the document's period: current, previous year, budget, the
// difference current - budget, and two segment series of level 1. The
// argument is the document's size in transactions.
// Counters: journal rows, working accounts rows, peak memory of the runs
// above the open document with its journal, and what building that journal
// added to the open document.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/contdoppia.h"

#include <benchmark/benchmark.h>

namespace {

using J = JournalTransactions;

void BM_CalcolaSeiSerie(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    // The progress tool is stepped once per journal row and series.
    WaitTool attesa;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    KorCartella *cartella = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (!cartella) {
        state.SkipWithError("the document does not open");
        return;
    }
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    app->Ricalcola();

    const DatiSelezionaPeriodo periodo = DatiSelezionaPeriodo::CreaDaDocumento(app);
    const JournalTransactionsParam param = JournalTransactionsParam::ParametriSerie(periodo);

    int righeJournal = 0;
    int righeConti = 0;
    double memoria = 0;
    double conJournal = 0;
    {
        const double documento = StatusBytes("VmRSS");
        CalcolaSeriePeriodi calcolo(app);
        calcolo.ImpostaJournal(param);
        conJournal = (StatusBytes("VmRSS") - documento) / (1024.0 * 1024.0);
        if (!calcolo.GetJournal()) {
            state.SkipWithError("no journal");
            strumenti.mgr.RilasciaCartella(cartella, false);
            return;
        }
        righeJournal = calcolo.GetJournal()->GetRighe().Count();
        const double base = StatusBytes("VmRSS");
        ResetPeakRss();

        SerieCalcolo corrente;
        corrente.chiaveAnno = QStringLiteral("C");
        corrente.periodo = periodo;
        SerieCalcolo annoPrima = corrente;
        annoPrima.chiaveAnno = QStringLiteral("P1");
        SerieCalcolo budget = corrente;
        budget.tipo = SerieCalcolo::TIPO_BUDGET;
        SerieCalcolo segmentoA = corrente;
        segmentoA.livelloSegmento = 1;
        segmentoA.segmentiSelezionati = QStringList{QStringLiteral("A")};
        SerieCalcolo senzaSegmento = segmentoA;
        senzaSegmento.segmentiSelezionati = QStringList{QStringLiteral("{}")};

        for (auto _ : state) {
            calcolo.Azzera();
            const int idCorrente = calcolo.AggiungiSerie(corrente);
            calcolo.AggiungiSerie(annoPrima);
            const int idBudget = calcolo.AggiungiSerie(budget);
            SerieCalcolo differenza = corrente;
            differenza.differenza = 1;
            differenza.serieA = idCorrente;
            differenza.serieB = idBudget;
            calcolo.AggiungiSerie(differenza);
            calcolo.AggiungiSerie(segmentoA);
            calcolo.AggiungiSerie(senzaSegmento);
            calcolo.Calcola();
            benchmark::DoNotOptimize(calcolo.GetTabellaConti());
        }
        memoria = PeakRssMb() - base / (1024.0 * 1024.0);
        righeConti = calcolo.GetTabellaConti() ? calcolo.GetTabellaConti()->GetNumeroRighe() : 0;
    }
    strumenti.mgr.RilasciaCartella(cartella, false);
    state.counters["journal_rows"] = righeJournal;
    state.counters["account_rows"] = righeConti;
    state.counters["above_document_MB"] = memoria;
    state.counters["journal_build_MB"] = conJournal;
}

BENCHMARK(BM_CalcolaSeiSerie)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
