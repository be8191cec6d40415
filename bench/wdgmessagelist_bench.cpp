// The message pane rebuilt over a full message list: 30,000 messages of one
// document's Transactions table, each with row and column, shown with the
// document name as when the pane has no filter, then under the document's
// filter. The list is rebuilt and painted; the messages are added outside
// the timing.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/contbase.h"
#include "ui/panes/wdgmessagelist.h"

#include <QApplication>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_RebuildMessagePane(benchmark::State &state)
{
    const bool filtrato = state.range(1) != 0;
    korvelbench::StrumentiBench strumenti;
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);

    ParametriNuovaCartella parametri(TipoFileApp(100, 100, 0));
    parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *cartella = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
    KDTabDati *movimenti = cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (!movimenti) {
        state.SkipWithError("no double-entry document");
        ToolMgr::SetImpostazioniBase(prima);
        return;
    }
    strumenti.msgMgr.SetMsgDisplay(false);
    strumenti.msgMgr.SetSuonoOn(false);
    const int messaggi = int(state.range(0));
    for (int i = 0; i < messaggi; ++i)
        strumenti.msgMgr.AggiungiMsgTestoRiga(
            QStringLiteral("Amount missing"), QStringLiteral("%1").arg(i), movimenti, i, 1012);

    WdgMessageList pane;
    pane.resize(800, 200);
    pane.show();
    if (filtrato)
        pane.setFiltroCartella(cartella);
    QCoreApplication::processEvents();
    int mostrati = 0;
    for (auto _ : state) {
        const auto inizio = std::chrono::steady_clock::now();
        pane.aggiorna();
        pane.repaint();
        state.SetIterationTime(korvelbench::Secondi(std::chrono::steady_clock::now() - inizio));
        mostrati = pane.count();
    }
    if (mostrati != messaggi)
        state.SkipWithError("not every message is listed");
    state.counters["entries"] = mostrati;
    pane.hide();
    strumenti.mgr.ChiudiCartella(cartella, false);
    ToolMgr::SetImpostazioniBase(prima);
}

BENCHMARK(BM_RebuildMessagePane)
    ->Args({30000, 0})
    ->Args({30000, 1})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
