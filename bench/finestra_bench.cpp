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

// Program settings of their own, the benchmark document, and a window
// manager over a shown document area; all given back at the end.
struct AmbienteFinestra
{
    explicit AmbienteFinestra(benchmark::State &state)
        : prima(ToolMgr::GetImpostazioniBase())
    {
        ToolMgr::SetImpostazioniBase(&impostazioni);
        percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
        area.resize(1200, 800);
        area.show();
        ToolMgr::SetWindowManager(&gestore);
    }
    ~AmbienteFinestra()
    {
        ToolMgr::SetWindowManager(nullptr);
        ToolMgr::SetImpostazioniBase(prima);
    }
    // The window of the document just read, or null.
    KorDataWindow *Apri(KorCartella *cartella)
    {
        return cartella ? qobject_cast<KorDataWindow *>(gestore.showKorWindow(cartella)) : nullptr;
    }
    KorCartella *Leggi()
    {
        return strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }

    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima;
    QString percorso;
    QMdiArea area;
    KDWindowMangager gestore{&area};
};

void BM_OpenDocumentWindow(benchmark::State &state)
{
    AmbienteFinestra ambiente(state);
    if (ambiente.percorso.isEmpty())
        return;
    int pagine = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        KorCartella *cartella = ambiente.Leggi();
        KorDataWindow *finestra = ambiente.Apri(cartella);
        if (!finestra) {
            state.SkipWithError("the document window does not open");
            break;
        }
        // The window holds its own use of the document.
        ambiente.strumenti.mgr.RilasciaCartella(cartella, false);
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
}

void BM_OpenToTransactions(benchmark::State &state)
{
    AmbienteFinestra ambiente(state);
    if (ambiente.percorso.isEmpty())
        return;
    double lettura = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        KorCartella *cartella = ambiente.Leggi();
        const auto letto = std::chrono::steady_clock::now();
        KorDataWindow *finestra = ambiente.Apri(cartella);
        if (!finestra) {
            state.SkipWithError("the document window does not open");
            break;
        }
        ambiente.strumenti.mgr.RilasciaCartella(cartella, false);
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
