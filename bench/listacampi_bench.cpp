// The columns setup on the Transactions of the 100,000-transaction
// double-entry document: opening the dialog, and deleting one column through
// the table page's command (its data leaves every row and the column every
// view, one undo step), then the undo. The document gets a user
// text column with a value in every row first: the generated Transactions
// have no column a user may delete. Counters: rows and the slowest seconds
// of the delete and of the undo.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/structure/dlglistacampi.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;
constexpr int kNcd = 4096;

// Null means that there is no file or that it did not open, and only the second case sets the
// error here. Callers must check the pointer, and release the document themselves when they have
// one.
KorCartella *Apri(benchmark::State &state, korvelbench::StrumentiBench &strumenti)
{
    const QString percorso = korvelbench::FileDoppiaBench(state, 100000);
    KorCartella *cartella = percorso.isEmpty() ? nullptr : korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (!cartella && !percorso.isEmpty())
        state.SkipWithError("the document does not open");
    return cartella;
}

// The views are changed in a copy, so the table has the new column only after SetListaViste. The
// values are then written straight into the rows, Note 0 in the first. This runs before the undo
// steps are counted, so it cannot disturb that check.
void AggiungiColonna(KDTabDati *movimenti)
{
    ListaViste viste = movimenti->GetListaViste();
    viste.InserisciCampo(TipoColonna(QStringLiteral("UserNotes"), kNcd, TipoDefCampo()), 1012);
    movimenti->SetListaViste(viste);
    RigaList &righe = movimenti->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < righe.Count(); ++r)
        righe.At(r).CampoDatiSetString(kNcd, QStringLiteral("Note %1").arg(r));
}


// Finds a button by its visible text. The ampersand that marks a keyboard shortcut is removed
// first, so a button with the text &Delete is found as Delete. The first match wins, and null
// means that there is none.
QAbstractButton *Pulsante(QWidget *dialogo, const QString &testo)
{
    for (QAbstractButton *p : dialogo->findChildren<QAbstractButton *>()) {
        if (p->text().remove(QLatin1Char('&')) == testo)
            return p;
    }
    return nullptr;
}

void BM_ColumnsSetupOpen(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    if (KorCartella *cartella = Apri(state, strumenti)) {
        KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        // Copied once before the loop, so that only the dialog is timed and not the fetching of
        // the view.
        const Vista vista = movimenti->GetListaViste().GetVista();
        for (auto _ : state) {
            const auto inizio = Orologio::now();
            DlgListaCampi dialogo(vista, 3, movimenti->GetIntestazioneONome());
            dialogo.show();
            // Lets the dialog handle its show and paint events before the clock stops. The dialog
            // is destroyed at the end of the pass, after the time is set.
            QCoreApplication::processEvents();
            state.SetIterationTime(Secondi(Orologio::now() - inizio));
        }
        state.counters["rows"] = movimenti->GetRighe().Count();
        strumenti.mgr.RilasciaCartella(cartella, false);
    }
    ToolMgr::SetImpostazioniBase(prima);
}

// Each pass deletes the column and then undoes it, so the next pass finds it in place again and
// can repeat the same work. The column is added once, before the loop.
void BM_DeleteColumnThenUndo(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    DialoghiTabelleFinestra dialoghi;
    // The dialog handler is a local object registered globally, so it must be unregistered before
    // this function ends, also when no document was opened.
    IDialoghiTabelle::Set(&dialoghi);
    KorCartella *cartella = Apri(state, strumenti);
    double elimina = 0, annulla = 0;
    int righe = 0;
    if (cartella) {
        KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        AggiungiColonna(movimenti);
        righe = movimenti->GetRighe().Count();
        QWidget finestra;
        auto *pagina = new TabDatiView(movimenti, &finestra);
        QAction *colonne = pagina->GetAction(QStringLiteral("ColumnsSetup"));
        int passi = 0;
        for (auto _ : state) {
            // Fetched again in each pass, so no model pointer is kept across the deletion and the
            // undo.
            KorTableModel *modello = pagina->GetModello();
            // Triggering the command passes no column, so the current cell is put on the column
            // first. The model index needs a position in the view, which GetPosByNcd finds from
            // the field number.
            pagina->GetTableView()->setCurrentIndex(
                modello->index(0, modello->GetVista().GetPosByNcd(kNcd)));
            // The baseline for the check below: the deletion must add exactly one undo step,
            // however many rows lose a value.
            passi = cartella->GetStoriaUndo()->GetNumeroUndo();
            // The user's clicks: Delete on the column, then OK.
            QTimer::singleShot(0, [] {
                // The timer is set before the command is triggered and fires in the event loop of
                // the modal dialog, while trigger() is still waiting for it to close. Without a
                // modal dialog there is nothing to click.
                QWidget *dialogo = QApplication::activeModalWidget();
                if (!dialogo)
                    return;
                Pulsante(dialogo, QStringLiteral("Delete"))->click();
                Pulsante(dialogo, QStringLiteral("OK"))->click();
            });
            const auto inizio = Orologio::now();
            colonne->trigger();
            // Must be evaluated before the undo, which brings the column back. It therefore falls
            // within the delete time.
            const bool ok = cartella->GetStoriaUndo()->GetNumeroUndo() == passi + 1
                            && !movimenti->GetListaViste().NcdExist(kNcd);
            const auto mezzo = Orologio::now();
            cartella->GetStoriaUndo()->Annulla();
            const auto fine = Orologio::now();
            if (!ok || !movimenti->GetListaViste().NcdExist(kNcd)) {
                state.SkipWithError("the column was not deleted and put back");
                break;
            }
            // The counters keep the slowest pass, so deletions of 0.4, 0.6 and 0.5 seconds report
            // 0.6, while the iteration time is the delete and the undo of this pass together.
            elimina = std::max(elimina, Secondi(mezzo - inizio));
            annulla = std::max(annulla, Secondi(fine - mezzo));
            state.SetIterationTime(Secondi(fine - inizio));
        }
        // The page shows the table of this document, so it goes before the document is released.
        // Being deleted, it also leaves its parent window, which will not delete it again.
        delete pagina;
        strumenti.mgr.RilasciaCartella(cartella, false);
    }
    IDialoghiTabelle::Set(nullptr);
    ToolMgr::SetImpostazioniBase(prima);
    // Set outside the block, so the counters exist, with the value 0, even when no document could
    // be opened.
    state.counters["rows"] = righe;
    state.counters["delete_s"] = elimina;
    state.counters["undo_s"] = annulla;
}

BENCHMARK(BM_ColumnsSetupOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DeleteColumnThenUndo)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
