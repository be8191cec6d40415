// The statement report, the journal row selection and the single-entry
// journal over the generated two-currency document. Each iteration rebuilds
// the document's shared journal first, so the times include the journal
// build. The argument is the document's size in transactions.
// Counters: rows of the result, peak memory of the runs above the open
// document, and the milliseconds of the last run's steps (journal_ms the
// journal build, free_ms freeing the selection).
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/report/prospettoparam.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "korapp/doppiaba/accountingreportdoppia.h"
#include "korapp/doppiaba/contdoppia.h"

#include <QElapsedTimer>
#include <QHash>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace {

using S = JournalBaseSelection;

// Milliseconds of the named steps of one run, kept as counters.
class Passi
{
public:
    // The clock starts on construction, so a Passi is created first in the body, before the step
    // it has to time.
    explicit Passi(benchmark::State &state)
        : state(state)
    {
        orologio.start();
    }
    // restart() answers the whole milliseconds since the last start and begins again from zero, so
    // each step runs from the end of the one before: ends at 120 and 150 ms give 120 and 30. The
    // assignment overwrites the value of the previous iteration.
    void Fine(const char *nome) { state.counters[nome] = static_cast<double>(orologio.restart()); }

private:
    benchmark::State &state;
    QElapsedTimer orologio;
};

// Opens the document, recalculates it and runs the body per iteration;
// corpo answers the rows of its result.
void Esegui(benchmark::State &state,
            const std::function<void(ContDoppia *)> &prepara,
            const std::function<int(ContDoppia *)> &corpo)
{
    // Declared before the document is opened, so the manager in it is still there for
    // RilasciaCartella at the end.
    korvelbench::StrumentiBench strumenti;
    WaitTool attesa;
    const QString percorso = korvelbench::FileDoppiaBench(state, static_cast<int>(state.range(0)));
    if (percorso.isEmpty())
        return;
    KorCartella *cartella = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (!cartella) {
        state.SkipWithError("the document does not open");
        return;
    }
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    app->Ricalcola();
    // An empty std::function tests false; the benchmarks with nothing to prepare pass {}.
    if (prepara)
        prepara(app);
    // Read after the recalculation and the preparation, so the memory they leave in use belongs to
    // the base and not to the runs.
    const double base = StatusBytes("VmRSS");
    // Without this reset the peak could still be that of opening or recalculating the document.
    ResetPeakRss();
    int righe = 0;
    for (auto _ : state)
        righe = corpo(app);
    state.counters["rows"] = righe;
    // The base is in bytes and the peak in MB, hence the division: a base of 524,288,000 bytes is
    // 500 MB, and a peak of 740 MB gives 240.
    state.counters["above_document_MB"] = PeakRssMb() - base / (1024.0 * 1024.0);
    strumenti.mgr.RilasciaCartella(cartella, false);
}

void BM_ReportPerConti(benchmark::State &state)
{
    Esegui(state, {}, [&state](ContDoppia *app) {
        Passi passi(state);
        ProspettoParam parametri;
        // The returned pointer is dropped at once: the call is made for the rebuild and its time.
        // Its period comes from the same parameters the report gets below, so the two must stay
        // together.
        app->GetJournal(
            JournalTransactionsParam::ParametriSerie(parametri.paramContiPeriodo.periodo), true);
        passi.Fine("journal_ms");
        AccountingReportDoppia report(app, parametri);
        report.Calcola();
        passi.Fine("report_ms");
        // A report without a table counts as 0 rows. The report is destroyed on return, after the
        // last Fine, so freeing it is in the iteration's time but in neither step.
        return report.GetTabella() ? report.GetTabella()->GetNumeroRighe() : 0;
    });
}

// The journal parameters of the customer and supplier reports.
JournalTransactionsParam ParametriSelezione()
{
    JournalTransactionsParam param;
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addAccountInfo = true;
    return param;
}

void BM_SelezioneContoPiuMovimentato(benchmark::State &state)
{
    // Shared by reference between the two lambdas: the preparation fills them once, each run reads
    // the account, and the row count becomes a counter at the end. They must outlive the call of
    // Esegui.
    QString conto;
    int righeConto = 0;
    Esegui(
        state,
        [&](ContDoppia *app) {
            // Same parameters as the measured runs, so the busiest account is found among the rows
            // those runs will select from.
            const auto journal = app->GetJournal(ParametriSelezione());
            QHash<QString, int> conteggi;
            // Each journal row counts under its account, with no test on type or origin.
            for (int i = 0; i < journal->GetRighe().Count(); ++i)
                ++conteggi[journal->GetRighe().At(i).CampoDatiGetString(S::JAccount)];
            for (auto it = conteggi.cbegin(); it != conteggi.cend(); ++it) {
                if (it.value() > righeConto) {
                    righeConto = it.value();
                    conto = it.key();
                }
            }
        },
        [&](ContDoppia *app) {
            Passi passi(state);
            // Kept in an optional so that reset() can destroy the selection at a chosen point and
            // its freeing be timed as a step of its own.
            std::optional<S> selezione(std::in_place, app->GetJournal(ParametriSelezione(), true));
            passi.Fine("journal_ms");
            JournalSelectionFilter filtro;
            // Filters on the field the preparation counted by, so conto is a value that field
            // really holds.
            filtro.addKeyValue(S::JAccount, conto);
            selezione->selectPeriodFromJournal(filtro, true);
            passi.Fine("select_ms");
            JournalGroupingParam raggruppa;
            // The account is added first and the invoice second; with one account in the filter,
            // it is the invoice that tells the groups apart.
            raggruppa.addGroupField(S::JAccount, QStringLiteral("Account"));
            raggruppa.addGroupField(S::DocInvoice, QStringLiteral("Invoice"));
            selezione->groupRows(raggruppa);
            passi.Fine("group_ms");
            // The count is read before the reset, because the rows belong to the selection and go
            // with it.
            const int righe = selezione->GetRows().Count();
            selezione.reset();
            passi.Fine("free_ms");
            return righe;
        });
    state.counters["account_rows"] = righeConto;
}

void BM_LibroGiornaleAnno(benchmark::State &state)
{
    Esegui(state, {}, [&state](ContDoppia *app) {
        Passi passi(state);
        // The builder itself supplies these parameters, so the journal is rebuilt with the
        // contents it asks for and not with a list repeated here.
        app->GetJournal(SingleEntryJournalBuilder::ParametriJournal(), true);
        passi.Fine("journal_ms");
        SingleEntryJournal_Param parametri;
        // The period is derived from the open document, so it follows the dates of the generated
        // file.
        parametri.periodo = DatiSelezionaPeriodo::CreaDaDocumento(app);
        SingleEntryJournalBuilder builder(app, &parametri);
        KDTabDati *tabella = builder.CreaTabella();
        passi.Fine("table_ms");
        // Without a table the run answers 0, which shows in the rows counter.
        return tabella ? tabella->GetNumeroRighe() : 0;
    });
}

BENCHMARK(BM_ReportPerConti)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelezioneContoPiuMovimentato)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibroGiornaleAnno)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
