// "conContiMaiuscolo" on the transaction-check document built from the
// generated journal, recalculated once and switched to lower-case accounts
// beforehand: the command as the dispatcher runs it (undo step with every
// row, upper case, recalculation), then its structure part alone and its
// undo. Arguments: the journal size (transactions) and 1 to give every
// account id a lower-case letter first (every account and transaction row
// then changes and is kept for undo). Counters: rows, the seconds of each and
// the peak memory.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/contdoppia.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>

namespace {

using Orologio = std::chrono::steady_clock;

using korvelbench::Secondi;

void AggiungiMinuscola(KDTabDati *tabella, std::initializer_list<int> campi)
{
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        for (const int ncd : campi) {
            const QString valore = righe.At(i).CampoDatiGetString(ncd);
            if (!valore.isEmpty())
                righe.At(i).CampoDatiSetString(ncd, QStringLiteral("a") + valore);
        }
    }
}

void BM_ContiMaiuscolo(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    const bool minuscole = state.range(1) != 0;
    korvelbench::StrumentiBench strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    double comando = 0;
    double struttura = 0;
    double annulla = 0;
    int righe = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        if (minuscole) {
            AggiungiMinuscola(cartella->GetDataUnit(ContBase::ID_TAB_CONTI), {1011});
            AggiungiMinuscola(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), {1350, 1351});
        }
        app->Ricalcola();
        app->EseguiModificaStruttura(QStringLiteral("conContiMinuscolo"));
        ResetPeakRss();
        state.ResumeTiming();

        const auto t0 = Orologio::now();
        app->EseguiModificaStruttura(QStringLiteral("conContiMaiuscolo"));
        const auto t1 = Orologio::now();
        cartella->GetStoriaUndo()->Annulla();
        const auto t2 = Orologio::now();
        app->ImpostaContiMaiuscolo(true, true);
        const auto t3 = Orologio::now();

        righe = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe().Count();
        comando += Secondi(t1 - t0);
        annulla += Secondi(t2 - t1);
        struttura += Secondi(t3 - t2);
        state.PauseTiming();
        mgr.RilasciaCartella(cartella, false);
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["rows"] = righe;
    state.counters["command_s"] = comando / n;
    state.counters["undo_s"] = annulla / n;
    state.counters["structure_s"] = struttura / n;
    state.counters["peak_MB"] = PeakRssMb();
}

BENCHMARK(BM_ContiMaiuscolo)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
