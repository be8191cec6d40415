// One keystroke of the cell suggestions on a double-entry document built
// from the generated journal: Description (1012) and AccountDebit (1350) of
// the last transaction. Arguments: the journal size and LimitSmartFill.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/model/smartlistmodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/contdoppia.h"

#include <benchmark/benchmark.h>

namespace {

// The field and the typed text come from BENCHMARK_CAPTURE, the journal size and the limit from
// Args.
void BM_AggiornaRigaModificata(benchmark::State &state, int campo, const char *testo)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    impostazioni.LimitSmartFill = state.range(1);
    // The settings are reached through a global pointer, which now points to a local object. The
    // earlier pointer has to be put back on every way out, or later benchmarks would read a
    // destroyed object.
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    // An empty path also ends as a null document, so one branch handles both failures; only a file
    // that fails to open gets its error message here.
    KorCartella *cartella =
        percorso.isEmpty() ? nullptr : korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (cartella == nullptr) {
        ToolMgr::SetImpostazioniBase(prima);
        if (!percorso.isEmpty())
            state.SkipWithError("the document does not open");
        return;
    }
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    // Row indexes start at 0, so the last row is the count less one.
    const int riga = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe() - 1;
    const FormatoTesto richiesta(ContBase::ID_TAB_MOVIMENTI, riga, campo);
    const QString digitato = QString::fromLatin1(testo);
    // One model serves all passes, and the counter reports its rows after the last.
    SmartListModel modello;
    for (auto _ : state) {
        app->AggiornaRigaModificata(richiesta, digitato, digitato.size(), 1, &modello);
        benchmark::DoNotOptimize(modello.rowCount());
    }
    state.counters["suggestions"] = modello.rowCount();
    // Released while the benchmark's settings are still in force; they are switched back only
    // afterwards.
    strumenti.mgr.RilasciaCartella(cartella, false);
    ToolMgr::SetImpostazioniBase(prima);
}

BENCHMARK_CAPTURE(BM_AggiornaRigaModificata, description, 1012, "A")
    ->Args({100000, 0})
    ->Args({100000, 50})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AggiornaRigaModificata, account_debit, 1350, "1")
    ->Args({100000, 0})
    ->Args({100000, 50})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
