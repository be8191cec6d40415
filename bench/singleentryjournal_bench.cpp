// The single-entry journal of the two-currency double-entry document built
// from the generated journal, for the first quarter of its accounting period:
// open the saved file, recalculate it and build its journal once (not
// measured), then the journal table built by SingleEntryJournalBuilder
// alone, and the same through SingleEntryJournalEditor: the stored
// composition loaded, the settings accepted by a headless answerer, read
// back and built, as the window does. The argument is the journal size in
// transactions. Counters: seconds of each (the best of three runs each,
// alternating), their ratio, and the table rows of each (equal expected).
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cdate.h"
#include "ui/korapp/accounting/contaeditori.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using Orologio = std::chrono::steady_clock;
using korvelbench::Secondi;

// Accepts the settings as they are.
class Accetta : public DialoghiContaNulli
{
public:
    bool SingleEntryJournal(ContBase *,
                            SingleEntryJournal_Param &,
                            IPreferiti *,
                            QString &,
                            IParametriEditor *,
                            QWidget *) override
    {
        return true;
    }
};

void BM_SingleEntryJournal(benchmark::State &state)
{
    const int transazioni = static_cast<int>(state.range(0));
    korvelbench::StrumentiBench strumenti;
    const QString percorso = korvelbench::FileDoppiaBench(state, transazioni);
    if (percorso.isEmpty())
        return;
    Accetta accetta;
    IDialoghiConta::Set(&accetta);
    double soloBuilder = 0;
    double editor = 0;
    int righeBuilder = 0;
    int righeEditor = 0;
    for (auto _ : state) {
        KorCartella *cartella = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
        if (cartella == nullptr) {
            state.SkipWithError("the document does not open");
            break;
        }
        auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
        app->Ricalcola();
        const QString inizio = app->GetDatiBaseConta().dataInizio;
        SingleEntryJournal_Param trimestre;
        trimestre.Inizializza();
        trimestre.periodo.periodoSpecificato = true;
        trimestre.periodo.csPeriodo_DataInizio = inizio;
        trimestre.periodo.csPeriodo_DataFine =
            CDate::AggiungiGiorni(CDate::AggiungiMesi(inizio, 3), -1);
        IPreferiti preferiti;
        app->GetPreferitoSingleEntryJournal(preferiti);
        preferiti.SalvaPreferito(QStringLiteral("Q1"), trimestre);
        preferiti.Salva(false);
        // The journal is built once beforehand: both ways then reuse it.
        {
            SingleEntryJournal_Param p(trimestre);
            SingleEntryJournalBuilder(app, &p).CreaTabella();
        }
        double migliorBuilder = 1e9;
        double migliorEditor = 1e9;
        for (int prova = 0; prova < 3; ++prova) {
            {
                SingleEntryJournal_Param p(trimestre);
                const auto t0 = Orologio::now();
                KDTabDati *tabella = SingleEntryJournalBuilder(app, &p).CreaTabella();
                const auto t1 = Orologio::now();
                migliorBuilder = std::min(migliorBuilder, Secondi(t1 - t0));
                righeBuilder = tabella ? tabella->GetNumeroRighe() : -1;
            }
            {
                const auto t0 = Orologio::now();
                SingleEntryJournalEditor modifica(app);
                IPreferiti negozio;
                app->GetPreferitoSingleEntryJournal(negozio);
                QString nome = QStringLiteral("Q1");
                KDTabDati *tabella = nullptr;
                if (modifica.ModificaParametriConNome(negozio, nome, nullptr)) {
                    SingleEntryJournal_Param p;
                    negozio.LeggiPreferito(nome, p);
                    tabella = SingleEntryJournalBuilder(app, &p).CreaTabella();
                }
                const auto t1 = Orologio::now();
                migliorEditor = std::min(migliorEditor, Secondi(t1 - t0));
                righeEditor = tabella ? tabella->GetNumeroRighe() : -1;
            }
        }
        soloBuilder += migliorBuilder;
        editor += migliorEditor;
        state.SetIterationTime(migliorEditor);
        strumenti.mgr.RilasciaCartella(cartella, false);
    }
    IDialoghiConta::Set(nullptr);
    const double n = static_cast<double>(state.iterations());
    state.counters["builder_s"] = soloBuilder / n;
    state.counters["editor_s"] = editor / n;
    state.counters["editor_over_builder"] = soloBuilder > 0 ? editor / soloBuilder : 0;
    state.counters["builder_rows"] = righeBuilder;
    state.counters["editor_rows"] = righeEditor;
}

BENCHMARK(BM_SingleEntryJournal)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkWidget(argc, argv);
}
