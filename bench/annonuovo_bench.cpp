// "Create New Year" through the double-entry window over the
// 100,000-transaction document, offscreen, against the accounting's
// CreaNuovoAnno alone: the questions answered Ok, the carry-forward options
// accepted as proposed, the new file's properties dialog cancelled. Each run
// on a freshly opened, recalculated document, the two kinds alternating.
#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/doppiaba/cd_riportasaldi_parametri.h"
#include "korapp/doppiaba/contdoppia.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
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

// Only the question is overridden, and true is the Ok; the other dialogs keep the behaviour of
// DialoghiNulli.
class DomandeOk : public DialoghiNulli
{
public:
    bool questionMsg(const TextMsgBase &) override { return true; }
};

// Answers true without touching the parameters, so the carry-forward goes on with the values it
// was handed.
class RiportoOk : public IDialoghiConta
{
public:
    bool
    RiportaSaldi(ContDoppia *, CD_RiportaSaldi_Parametri &, const QString &, QWidget *) override
    {
        return true;
    }
};

void BM_NuovoAnnoFinestra(benchmark::State &state)
{
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    // The present settings and dialogs are saved before being replaced. The replacements are local
    // objects registered through pointers, so they have to be taken out again before this function
    // returns.
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    IDialoghi *dialoghiPrima = ToolMgr::GetDialoghi();
    DomandeOk domande;
    ToolMgr::SetDialoghi(&domande);
    RiportoOk riporto;
    IDialoghiConta::Set(&riporto);
    // The register is emptied before the windows are registered, so a second call of this function
    // starts from the same state as the first.
    KDWindowMangager::AzzeraRegistro();
    RegistraFinestreApplicazioni();
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    KDWindowMangager gestore(&area);
    ToolMgr::SetWindowManager(&gestore);

    double soloApplicazione = 0;
    double comando = 0;
    int giro = 0;
    for (auto _ : state) {
        if (percorso.isEmpty())
            break;
        double tempi[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            // The order of the two kinds is swapped at each round: round 0 runs the accounting
            // alone and then the command, round 1 the command first. Neither always gains from
            // what the other has already loaded.
            const bool perComando = (k + giro) % 2 == 1;
            KorCartella *cartella =
                strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
            auto *finestra = cartella
                                 ? qobject_cast<DoppiaBaseWindow *>(gestore.showKorWindow(cartella))
                                 : nullptr;
            // The benchmark gives up its own hold once the window is open; from here on the
            // document is reached through the window.
            if (cartella)
                strumenti.mgr.RilasciaCartella(cartella, false);
            ContDoppia *doppia = finestra ? finestra->GetContDoppia() : nullptr;
            if (!doppia) {
                state.SkipWithError("the double-entry window does not open");
                break;
            }
            // Done before the clock starts, so neither kind includes the recalculation.
            doppia->Ricalcola();
            const auto t0 = Orologio::now();
            KorCartella *nuova = nullptr;
            if (perComando) {
                nuova = finestra->CreaNuovoAnno();
            } else {
                CD_RiportaSaldi_Parametri parametri;
                ContDoppia *app = doppia->CreaNuovoAnno(parametri);
                nuova = app ? app->GetCartella() : nullptr;
            }
            // The slot depends on the kind and not on the position in the round: 0 is the
            // accounting alone, 1 the command.
            tempi[perComando ? 1 : 0] = Secondi(Orologio::now() - t0);
            if (!nuova) {
                state.SkipWithError("no new year");
                break;
            }
            // Only the document made by the direct call is released here; for the command's own
            // result the benchmark makes no such call.
            if (!perComando)
                strumenti.mgr.RilasciaCartella(nuova, false);
            // subWindowList() returns a list of its own, so deleting the windows while going
            // through it does not disturb the loop.
            for (QMdiSubWindow *s : area.subWindowList())
                delete s;
            // No event loop is running here to carry out the deleteLater() requests, so they are
            // forced now; otherwise those objects would still be there in the next run.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            strumenti.msgMgr.ClearList(true);
        }
        ++giro;
        soloApplicazione += tempi[0];
        comando += tempi[1];
        // With UseManualTime only the command counts as the iteration's time; the accounting alone
        // appears just in the counters.
        state.SetIterationTime(tempi[1]);
    }
    // The manager and the dialogs are locals, so the global pointers are cleared or restored while
    // the objects still exist.
    ToolMgr::SetWindowManager(nullptr);
    KDWindowMangager::AzzeraRegistro();
    IDialoghiConta::Set(nullptr);
    ToolMgr::SetDialoghi(dialoghiPrima);
    ToolMgr::SetImpostazioniBase(prima);
    const double n = double(state.iterations());
    state.counters["application_s"] = soloApplicazione / n;
    state.counters["command_s"] = comando / n;
    // Mean time the window adds per round: 24 s of commands and 18 s of direct calls over 2 rounds
    // give 3 s.
    state.counters["beyond_s"] = (comando - soloApplicazione) / n;
    state.counters["peak_MB"] = PeakRssMb();
}

// Two iterations let each kind go first once; an odd number would favour one order.
BENCHMARK(BM_NuovoAnnoFinestra)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
