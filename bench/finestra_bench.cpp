// Opening the 100,000-transaction double-entry document as the user does:
// the file read through the document manager, then its window made by the
// window manager in a document area, timed until every page of the window
// is laid out and painted (BM_OpenDocumentWindow), or until the page the
// window opens on, the Transactions, is painted (BM_OpenToTransactions). The
// window is closed outside the timing.
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/kortabwidget.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_OpenDocumentWindow(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    if (percorso.isEmpty()) {
        ToolMgr::SetImpostazioniBase(prima);
        return;
    }
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    KDWindowMangager gestore(&area);
    ToolMgr::SetWindowManager(&gestore);
    int pagine = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        KorCartella *cartella = strumenti.mgr.LeggiDaFile(
            percorso, QString(), false, false, false, false, false);
        auto *finestra =
            cartella ? qobject_cast<KorDataWindow *>(gestore.showKorWindow(cartella)) : nullptr;
        if (!finestra) {
            state.SkipWithError("the document window does not open");
            break;
        }
        // The window holds its own use of the document.
        strumenti.mgr.RilasciaCartella(cartella, false);
        // Every page laid out and painted once, as the user tabs through them.
        for (int i = 0; i < finestra->GetTabWidget()->count(); ++i) {
            finestra->GetTabWidget()->setCurrentIndex(i);
            finestra->GetTabWidget()->currentWidget()->repaint();
        }
        finestra->ShowKorDataUnit(cartella->GetIdTabellaIniziale());
        QCoreApplication::processEvents();
        state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
        pagine = finestra->GetTabWidget()->count();
        delete finestra->parentWidget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["pages"] = pagine;
    ToolMgr::SetWindowManager(nullptr);
    ToolMgr::SetImpostazioniBase(prima);
}

void BM_OpenToTransactions(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    if (percorso.isEmpty()) {
        ToolMgr::SetImpostazioniBase(prima);
        return;
    }
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    KDWindowMangager gestore(&area);
    ToolMgr::SetWindowManager(&gestore);
    double lettura = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        KorCartella *cartella = strumenti.mgr.LeggiDaFile(
            percorso, QString(), false, false, false, false, false);
        const auto letto = std::chrono::steady_clock::now();
        auto *finestra =
            cartella ? qobject_cast<KorDataWindow *>(gestore.showKorWindow(cartella)) : nullptr;
        if (!finestra) {
            state.SkipWithError("the document window does not open");
            break;
        }
        strumenti.mgr.RilasciaCartella(cartella, false);
        finestra->ShowKorDataUnit(cartella->GetIdTabellaIniziale());
        QCoreApplication::processEvents();
        finestra->GetTabWidget()->currentWidget()->repaint();
        const auto fine = std::chrono::steady_clock::now();
        state.SetIterationTime(korvelbench::Secondi(fine - inizio));
        lettura += korvelbench::Secondi(letto - inizio);
        delete finestra->parentWidget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["read_s"] = lettura / double(state.iterations());
    ToolMgr::SetWindowManager(nullptr);
    ToolMgr::SetImpostazioniBase(prima);
}

BENCHMARK(BM_OpenToTransactions)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OpenDocumentWindow)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
