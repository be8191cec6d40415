// The file and accounting properties over the 100,000-transaction
// double-entry document, offscreen: OK with a changed VAT account through the
// window's command (with the recalculation it marks) and its Undo, and the
// accounting dialog built with its pages over the document's chart.
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/document/storiaundo.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/datibaseconta.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/dlgcontbaseimpostazionibase.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

// Accepts the properties with the VAT account switched between two accounts.
class DialoghiIva : public IDialoghiConta
{
public:
    // Stands in for the dialog: it edits the data through the reference and returns true as for
    // OK. With the accounts A and B, a current A becomes B, and anything else becomes A, so the
    // value always differs from the one before as long as the two ids differ.
    bool ProprietaConta(ContBase *,
                        ParametriCartella &,
                        DatiBaseConta &dati,
                        int,
                        int &pagina,
                        QWidget *) override
    {
        dati.contoIva = dati.contoIva == conti[0] ? conti[1] : conti[0];
        pagina = 0;
        return true;
    }
    // To be filled by DueConti before the object is installed, since ProprietaConta reads both.
    QString conti[2];
};

// The first two account ids of the accounts table.
bool DueConti(const ContBase *conta, QString conti[2])
{
    const KDTabDati *tabella = conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    int trovati = 0;
    // Stops at the second id found and passes over rows without one. A null table ends the loop at
    // once and the function returns false.
    for (int r = 0; tabella && r < tabella->GetNumeroRighe() && trovati < 2; ++r) {
        const QString id = tabella->GetRighe().At(r).CampoDatiGetString(1011);
        if (!id.isEmpty())
            conti[trovati++] = id;
    }
    return trovati == 2;
}

// Measures OK and Undo as a pair, so each iteration starts again from the document as Undo left
// it.
void BM_ProprietaFileOkEUndo(benchmark::State &state)
{
    korvelbench::DocumentoBench documento(state, int(state.range(0)));
    if (!documento.cartella)
        return;
    // Empties the registry before the application windows are registered, and once more at the
    // end, so that no registration carries over between runs.
    KDWindowMangager::AzzeraRegistro();
    RegistraFinestreApplicazioni();
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    KDWindowMangager gestore(&area);
    // The manager is a local object set in a global place, so it has to be taken out again before
    // the function returns.
    ToolMgr::SetWindowManager(&gestore);
    auto *finestra = qobject_cast<ContaBaseWindow *>(gestore.showKorWindow(documento.cartella));
    ContBase *conta = finestra ? finestra->GetContBase() : nullptr;
    DialoghiIva dialoghi;
    if (!conta || !DueConti(conta, dialoghi.conti)) {
        state.SkipWithError("no accounting window or accounts");
    } else {
        // Installed only once both accounts are known, and removed after the loop because the
        // object lives on this function's stack.
        IDialoghiConta::Set(&dialoghi);
        StoriaUndo *storia = documento.cartella->GetStoriaUndo();
        double ok = 0;
        double annulla = 0;
        for (auto _ : state) {
            const auto t0 = Orologio::now();
            finestra->ModificaProprietaConta(conta, 0);
            // Events are processed inside the measured span, so that work the command leaves in
            // the event queue counts towards its time.
            QCoreApplication::processEvents();
            const auto t1 = Orologio::now();
            storia->Annulla();
            QCoreApplication::processEvents();
            const auto t2 = Orologio::now();
            ok += Secondi(t1 - t0);
            annulla += Secondi(t2 - t1);
            // The iteration time covers both actions; the two counters split it into averages in
            // seconds.
            state.SetIterationTime(Secondi(t2 - t0));
        }
        IDialoghiConta::Set(nullptr);
        const double n = double(state.iterations());
        state.counters["ok_s"] = ok / n;
        state.counters["undo_s"] = annulla / n;
    }
    // Runs after a failed setup as well. The windows go while the manager and the document still
    // exist, and subWindowList returns its own list, so deleting them does not disturb the loop.
    for (QMdiSubWindow *s : area.subWindowList())
        delete s;
    ToolMgr::SetWindowManager(nullptr);
    KDWindowMangager::AzzeraRegistro();
}

void BM_ProprietaFileApriDialogo(benchmark::State &state)
{
    korvelbench::DocumentoBench documento(state, int(state.range(0)));
    if (!documento.cartella)
        return;
    auto *conta = qobject_cast<ContBase *>(documento.cartella->GetApplicazione());
    if (!conta) {
        state.SkipWithError("no accounting");
        return;
    }
    // The chart grows to 1,000 accounts: balance-sheet ones for the VAT list,
    // profit-and-loss ones for the exchange-rate accounts.
    KDTabDati *tabella = conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    // Starts at the current row count, so a chart that already has 1,000 rows is left alone. Row
    // 202 becomes "B202" with class 3 (1 + 202 % 4).
    for (int n = tabella->GetNumeroRighe(); n < 1000; ++n) {
        TipoRiga riga;
        riga.CampoDatiSetString(1011, QStringLiteral("B%1").arg(n));
        riga.CampoDatiSetString(1012, QStringLiteral("Account %1").arg(n));
        riga.CampoDatiSetString(1050, conta->GetDatiBaseConta().divisaBase);
        riga.CampoDatiSetString(1013, QString::number(1 + n % 4));
        tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
    }
    for (auto _ : state) {
        // Fresh copies for every iteration, made before the clock starts. The dialog receives
        // pointers to them, so it works on these and not on the document's own settings.
        ParametriCartella parametri = documento.cartella->GetParametri();
        DatiBaseConta dati = conta->GetDatiBaseConta();
        const auto t0 = Orologio::now();
        DlgDoppiaBaseImpostazioniBase dialogo(&parametri, &dati, conta, nullptr);
        dialogo.AggiungiTabSpecifiche();
        dialogo.ImpostaTabCorrente(0);
        // The clock is read while the dialog still exists, so its destruction is not part of the
        // time.
        state.SetIterationTime(Secondi(Orologio::now() - t0));
    }
    const KDTabDati *conti = conta->GetTabellaConti(ContBase::ID_TAB_CONTI);
    // Reports the real size, which exceeds 1,000 when the document's chart was already larger.
    state.counters["accounts"] = conti ? conti->GetNumeroRighe() : 0;
}

} // namespace

// The argument reaches DocumentoBench through state.range(0). UseManualTime makes the library take
// the times given to SetIterationTime instead of timing the whole loop body.
BENCHMARK(BM_ProprietaFileOkEUndo)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ProprietaFileApriDialogo)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
