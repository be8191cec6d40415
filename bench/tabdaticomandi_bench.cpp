// Commands of the table page over the Transactions of the 100,000-transaction
// double-entry document: "Sort rows" by Description from one cell (undo step
// and recalculation included; the undo that restores the order between runs,
// and the redo step it leaves, are not timed) and "Extract rows" with the same content on a debit account
// cell (the work table rebuilt each time).
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "system/struccampichiavisort.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace {

constexpr int kDescrizione = 1012;
constexpr int kDare = 1350;

// Runs the body on a shown page of the Transactions.
void SullaPagina(benchmark::State &state,
                 const std::function<void(TabDatiView &, KorCartella &)> &corpo)
{
    korvelbench::DocumentoBench documento(state, 100000);
    if (documento.cartella == nullptr)
        return;
    TabDatiView pagina(documento.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
    pagina.resize(1200, 800);
    pagina.show();
    QCoreApplication::processEvents();
    state.counters["rows"] = pagina.GetModello()->rowCount();
    corpo(pagina, *documento.cartella);
}

// The first row with a value in the column, as the current cell.
void CellaCorrente(TabDatiView &pagina, int ncd)
{
    KorTableModel *modello = pagina.GetModello();
    const int colonna = modello->GetVista().GetPosByNcd(ncd);
    int riga = 0;
    while (riga < modello->rowCount() - 1
           && modello->index(riga, colonna)
                  .data(KorTableModel::RuoloTestoInterno)
                  .toString()
                  .isEmpty())
        ++riga;
    pagina.GetTableView()->setCurrentIndex(modello->index(riga, colonna));
}

void BM_SortRowsByDescription(benchmark::State &state)
{
    SullaPagina(state, [&state](TabDatiView &pagina, KorCartella &cartella) {
        CellaCorrente(pagina, kDescrizione);
        for (auto _ : state) {
            StruCampiChiaviSort chiavi;
            chiavi.campoChiave[0] = kDescrizione;
            const auto inizio = std::chrono::steady_clock::now();
            pagina.RigheSort(chiavi);
            state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
            // Back to the order of an opened document, with no redo step left.
            if (cartella.GetStoriaUndo()->Annulla())
                cartella.AggiornaApplicazione();
            cartella.GetStoriaUndo()->SvuotaRedo();
        }
    });
}

void BM_ExtractRowsOnAccountCell(benchmark::State &state)
{
    SullaPagina(state, [&state](TabDatiView &pagina, KorCartella &) {
        CellaCorrente(pagina, kDare);
        int righe = 0;
        for (auto _ : state) {
            const auto inizio = std::chrono::steady_clock::now();
            KDTabDati *estratta = pagina.RigheEstraiStessoContentuto();
            state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
            righe = estratta ? estratta->GetNumeroRighe() : -1;
        }
        state.counters["extracted"] = righe;
    });
}

BENCHMARK(BM_SortRowsByDescription)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractRowsOnAccountCell)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
