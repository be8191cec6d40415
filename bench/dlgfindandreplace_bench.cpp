// Find all and Replace all pressed in the find and replace window over the
// Transactions page of the 100,000-transaction double-entry document. The
// window reaches the page through its slot names; the page here answers them
// with the table model's own search, as the table page does. Goals: find all
// within 1 s, replace all within 2 s, replace all one undo step.
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/findmgr.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "ui/docwindow/dlgfindandreplace.h"
#include "ui/tablepage/tabdatiview.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The slots of the table page and the document window over one real page.
class PaginaBench : public QWidget
{
    Q_OBJECT

public:
    // The view is a child of the page, so Qt deletes it with the page.
    explicit PaginaBench(KDTabDati *tabella)
        : pagina(new TabDatiView(tabella, this))
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(pagina);
    }

    TabDatiView *pagina;
    // The click returns no value, so both mass slots leave their count here for the benchmark to
    // read.
    int conteggio = 0;

public slots:
    // The window calls these slots by name, so a renamed slot or a changed parameter list would
    // still compile but no longer be reached.
    bool TestoFindNext(StruFindReplace &ricerca, bool toPrevious, bool)
    {
        return pagina->GetModello()->TrovaSuccessivo(ricerca, pagina->GetSelezione(), toPrevious);
    }
    bool TestoReplace(StruFindReplace &) { return false; }
    int TestoReplaceAll(StruFindReplace &ricerca)
    {
        // The last argument separates the two mass slots: true replaces, false in TestoFindAll
        // only finds.
        conteggio = pagina->GetModello()->TrovaTutti(ricerca, pagina->GetSelezione(), true);
        return conteggio;
    }
    int TestoFindAll(StruFindReplace &ricerca)
    {
        // The result list is emptied first, so a pass does not begin with the matches of the one
        // before.
        if (FindMgr *risultati = ToolMgr::GetFindMgr())
            risultati->ClearList();
        conteggio = pagina->GetModello()->TrovaTutti(ricerca, pagina->GetSelezione(), false);
        return conteggio;
    }
};

void BM_FindAndReplaceDialog(benchmark::State &state)
{
    const bool sostituisci = state.range(0) != 0;
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    FindMgr risultati;
    WaitTool attesa;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    ToolMgr::SetFindMgr(&risultati);
    ToolMgr::SetWaitTool(&attesa);
    // The tools registered above are locals of this function, so both ways out must run this
    // before they are destroyed. The settings go back to the earlier pointer, the other two to
    // null.
    const auto ripristina = [prima] {
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetFindMgr(nullptr);
        ToolMgr::SetImpostazioniBase(prima);
    };
    const QString percorso = korvelbench::FileDoppiaBench(state, 100000);
    KorCartella *cartella =
        percorso.isEmpty() ? nullptr : korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (cartella == nullptr) {
        ripristina();
        // An empty path was already reported by FileDoppiaBench; only a failed opening is reported
        // here.
        if (!percorso.isEmpty())
            state.SkipWithError("the document does not open");
        return;
    }
    {
        // The inner block destroys the page before the document is released, since its view works
        // on a table of that document.
        PaginaBench pagina(cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI));
        pagina.resize(1200, 800);
        pagina.show();
        QCoreApplication::processEvents();
        // Both finders hold the page by reference and must be cleared before it leaves scope.
        DlgFindAndReplace::SetTrovaPagina([&pagina]() -> QObject * { return &pagina; });
        DlgFindAndReplace::SetTrovaFinestra([&pagina]() -> QObject * { return &pagina; });
        StruFindReplace ricerca;
        ricerca.replaceMode = sostituisci;
        // As the table page opens the window: cells compared as displayed.
        ricerca.textForm = StruFindReplace::TESTO_VISUALIZZATO;
        ricerca.searchText = QStringLiteral("invoice");
        ricerca.replaceWith = QStringLiteral("factura");
        DlgFindAndReplace *dialogo = DlgFindAndReplace::Apri(ricerca);
        StoriaUndo *storia = cartella->GetStoriaUndo();
        int passi = 0;
        // The direction flips on each replacing pass: of the four, the first and third write
        // factura, the second and fourth invoice, so that each has text to find.
        bool avanti = true;
        int conteggio = 0;
        for (auto _ : state) {
            if (sostituisci) {
                // Each pass replaces back what the one before replaced.
                ricerca.searchText = avanti ? QStringLiteral("invoice") : QStringLiteral("factura");
                ricerca.replaceWith = avanti ? QStringLiteral("factura") : QStringLiteral("invoice");
                avanti = !avanti;
                // The pointer from the first call is still used below, so this relies on Apri
                // reusing the one window.
                DlgFindAndReplace::Apri(ricerca);
            }
            const int undoPrima = storia ? storia->GetNumeroUndo() : 0;
            // Only the click is timed. The count is read right after it, so the slot must have run
            // by the time click returns.
            const auto inizio = std::chrono::steady_clock::now();
            (sostituisci ? dialogo->ReplaceAllButton() : dialogo->FindAllButton())->click();
            state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
            conteggio = pagina.conteggio;
            if (storia)
                passi = storia->GetNumeroUndo() - undoPrima;
        }
        state.counters["matches"] = conteggio;
        if (sostituisci)
            state.counters["undo_steps"] = passi;
        // The window goes first, while the page it works on still exists.
        delete DlgFindAndReplace::Istanza();
        DlgFindAndReplace::SetTrovaPagina({});
        DlgFindAndReplace::SetTrovaFinestra({});
    }
    strumenti.mgr.RilasciaCartella(cartella, false);
    ripristina();
}

BENCHMARK(BM_FindAndReplaceDialog)
    ->ArgName("replace")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}

#include "dlgfindandreplace_bench.moc"
