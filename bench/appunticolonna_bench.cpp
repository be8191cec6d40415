// A whole column of the Transactions of the 100,000-transaction double-entry
// document (252,593 rows) copied to the clipboard, and that copy pasted over
// another column at row 0, as a user does with a column selected from row 0
// to the last. Each is timed on its own; the paste restores the column it
// overwrote between iterations, untimed. The copy's run also times one paste
// of its copy, after the copies, and gives the ratio of the two.
#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/selezionetabella.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "ui/korvelplugins/kortableview.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMimeData>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

class Tabella
{
public:
    explicit Tabella(benchmark::State &state)
    {
        ToolMgr::SetImpostazioniBase(&m_impostazioni);
        const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
        m_cartella = percorso.isEmpty()
                         ? nullptr
                         : korvelbench::ApriFileDoppiaBench(m_strumenti.mgr, percorso);
        if (m_cartella == nullptr) {
            if (!percorso.isEmpty())
                state.SkipWithError("the document does not open");
            return;
        }
        modello =
            std::make_unique<KorTableModel>(m_cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
        vista.setModel(modello.get());
        // The description column is copied over the document column.
        sorgente = modello->ColonnaVisibileSuccessiva(
            modello->ColonnaVisibileSuccessiva(modello->ColonnaVisibileSuccessiva(0)));
        destinazione = modello->ColonnaVisibileSuccessiva(modello->ColonnaVisibileSuccessiva(0));
        state.counters["rows"] = modello->rowCount();
    }
    ~Tabella()
    {
        vista.setModel(nullptr);
        modello.reset();
        if (m_cartella)
            m_strumenti.mgr.RilasciaCartella(m_cartella, false);
        ToolMgr::SetImpostazioniBase(m_prima);
    }
    bool IsPronta() const { return modello != nullptr; }

    SelezioneTabella Colonna(int colonna)
    {
        vista.selectionModel()->clearSelection();
        vista.selectionModel()->select(
            QItemSelection(modello->index(0, colonna),
                           modello->index(modello->getLastVisibleRow(), colonna)),
            QItemSelectionModel::Select);
        return SelezioneTabella(vista.selectionModel());
    }

    std::unique_ptr<KorTableModel> modello;
    KorTableView vista;
    int sorgente = 0;
    int destinazione = 0;

private:
    korvelbench::StrumentiBench m_strumenti;
    ImpostazioniBase m_impostazioni;
    ImpostazioniBase *m_prima = ToolMgr::GetImpostazioniBase();
    KorCartella *m_cartella = nullptr;
};

void BM_CopiaColonnaIntera(benchmark::State &state)
{
    const double primaDelDocumento = StatusBytes("VmRSS");
    Tabella tabella(state);
    if (!tabella.IsPronta())
        return;
    const SelezioneTabella selezione = tabella.Colonna(tabella.sorgente);
    const double documento = StatusBytes("VmRSS") - primaDelDocumento;
    const QModelIndex dove = tabella.modello->index(0, tabella.destinazione);
    double sopra = 0;
    double secondiCopia = 0;
    for (auto _ : state) {
        // What one copy holds above the document, the clipboard emptied first
        // so that the copy before it is not counted.
        state.PauseTiming();
        QApplication::clipboard()->clear();
        const double prima = StatusBytes("VmRSS");
        ResetPeakRss();
        state.ResumeTiming();
        const auto inizio = std::chrono::steady_clock::now();
        tabella.modello->copyToClipboard(selezione);
        const double copia = korvelbench::Secondi(std::chrono::steady_clock::now() - inizio);
        state.SetIterationTime(copia);
        secondiCopia += copia;
        sopra = std::max(sopra, PeakRssMb() - prima / (1024.0 * 1024.0));
    }
    // The paste of the last copy, the figure the copy is compared with in the
    // same run; after the copies, which a pasted document would slow.
    tabella.vista.selectionModel()->clearSelection();
    QModelIndex finale;
    const auto inizioIncolla = std::chrono::steady_clock::now();
    const auto risultato = tabella.modello->pasteFromClipboard(
        dove, SelezioneTabella(tabella.vista.selectionModel()), false, finale);
    const double secondiIncolla =
        korvelbench::Secondi(std::chrono::steady_clock::now() - inizioIncolla);
    if (risultato != KorTableModel::pasteOk) {
        state.SkipWithError("the paste was refused");
        return;
    }
    const double n = double(state.iterations());
    state.counters["document_MB"] = documento / (1024.0 * 1024.0);
    state.counters["copy_peak_MB"] = sopra;
    state.counters["copy_peak_per_document"] = sopra / (documento / (1024.0 * 1024.0));
    state.counters["paste_ms"] = 1000 * secondiIncolla;
    state.counters["copy_per_paste"] = secondiCopia / n / secondiIncolla;
    const QMimeData *dati = QApplication::clipboard()->mimeData();
    if (!dati || dati->data(QStringLiteral("FullColumns")).isEmpty())
        state.SkipWithError("no whole-column copy on the clipboard");
}

void BM_IncollaColonnaIntera(benchmark::State &state)
{
    Tabella tabella(state);
    if (!tabella.IsPronta())
        return;
    // The target column as it was, to put back between the pastes.
    tabella.modello->copyToClipboard(tabella.Colonna(tabella.destinazione));
    std::unique_ptr<QMimeData> originale(tabella.modello->CreaMimeDataAppunti(
        0, tabella.modello->getLastVisibleRow(), tabella.destinazione, tabella.destinazione));
    tabella.modello->copyToClipboard(tabella.Colonna(tabella.sorgente));
    const QModelIndex dove = tabella.modello->index(0, tabella.destinazione);
    for (auto _ : state) {
        tabella.vista.selectionModel()->clearSelection();
        QModelIndex finale;
        const auto inizio = std::chrono::steady_clock::now();
        const auto risultato = tabella.modello->pasteFromClipboard(
            dove, SelezioneTabella(tabella.vista.selectionModel()), false, finale);
        state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
        if (risultato != KorTableModel::pasteOk) {
            state.SkipWithError("the paste was refused");
            break;
        }
        state.PauseTiming();
        tabella.modello->IncollaMimeData(originale.get(), dove, SelezioneTabella(), false, finale);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CopiaColonnaIntera)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncollaColonnaIntera)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
