// The balance sheet by groups of the generated two-currency document, its
// postings spread over 5,000 accounts (each of the 50 journal accounts split
// into 100 by the posting's row), laid out in 10 sections ("1", "01", "01",
// "2", "02", "02", "3", "03", "4", "04") with three group levels: a group
// per 10 accounts, a group per section and a group per class, then the
// result groups "BS" and "PL". Columns: actual, previous year and their row
// percentages on both sides (and a run without the previous year). One run loads the builder (Aggiorna, the series
// computed again), writes the report document (CreaReport) and the PDF.
// Counters: milliseconds of each step (wall), of the series alone and of
// the tree with its checks alone (one warm load each), account rows, and the peak
// memory of the runs above the open, recalculated document.
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "bench/pianogruppibench.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilanciopergruppi_parametri.h"
#include "korapp/doppiaba/reportcalcolaserie.h"
#include "korapp/doppiaba/reportsezionidoppiagruppi.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>


namespace {

constexpr int kNcdOpzioni = 24000;

void Colonne(ReportBilancioPerGruppi_Parametri &opzioni, bool annoPrecedente)
{
    QList<ColonnaReport> &lista = opzioni.parametriColonne.listaColonne;
    lista.clear();
    for (const char *gruppo : {"BALANCE", "PL"})
        for (const char *id : {"VIRTUAL_ACCOUNT",
                               "VIRTUAL_DESCRIPTION",
                               "ACTUAL",
                               "ACTUAL_ROWPERCENTAGE",
                               "ACTUAL_PREVYEAR",
                               "ACTUAL_PREVYEAR_ROWPERCENTAGE"})
            if (annoPrecedente || !QByteArray(id).contains("PREVYEAR"))
                lista.append(ColonnaReport::CreaColonnaPredefinita(
                QLatin1String(id), QLatin1String(gruppo), nullptr, true));
}

void BM_ReportGruppi(benchmark::State &state, bool annoPrecedente)
{
    korvelbench::StrumentiBench strumenti;
    WaitTool attesa;
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)));
    if (percorso.isEmpty())
        return;
    KorCartella *cartella = korvelbench::ApriFileDoppiaBench(strumenti.mgr, percorso);
    if (!cartella) {
        state.SkipWithError("the document does not open");
        return;
    }
    auto *app = qobject_cast<ContDoppia *>(cartella->GetApplicazione());
    korvelbench::PianoAGruppi(cartella);
    app->Ricalcola();
    ReportBilancioPerGruppi_Parametri opzioni(app, kNcdOpzioni);
    Colonne(opzioni, annoPrecedente);
    opzioni.conNumeriPagina = true;
    ReportSezioniDoppiaGruppi report(app, &opzioni, kNcdOpzioni);
    // A first load builds the journal the runs share.
    report.Aggiorna();
    // The parts of a load: the series alone, then the tree with its checks.
    QElapsedTimer parte;
    parte.start();
    report.GetCalcolo()->SetCalcolato(false);
    report.GetCalcolo()->Calcola();
    const double serieMs = double(parte.nsecsElapsed()) / 1e6;
    parte.restart();
    report.CaricaStruttura(report.GetCalcolo()->GetTabellaConti());
    const double alberoMs = double(parte.nsecsElapsed()) / 1e6;
    const double base = StatusBytes("VmRSS");
    const bool azzerato = ResetPeakRss();
    QTemporaryDir dir;
    double ms[3] = {0, 0, 0};
    int conti = 0;
    for (auto _ : state) {
        QElapsedTimer tempo;
        tempo.start();
        report.GetCalcolo()->SetCalcolato(false);
        report.Aggiorna();
        ms[0] += double(tempo.nsecsElapsed()) / 1e6;
        tempo.restart();
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        report.CreaReport(&documento, &sheet);
        ms[1] += double(tempo.nsecsElapsed()) / 1e6;
        tempo.restart();
        Report::ReportExporterTool esportatore(&documento, &sheet, nullptr);
        if (!esportatore.ExportPdf(dir.filePath(QStringLiteral("gruppi.pdf"))))
            state.SkipWithError("the PDF was not written");
        ms[2] += double(tempo.nsecsElapsed()) / 1e6;
    }
    if (const KDTabDati *tabella = report.GetCalcolo()->GetTabellaConti())
        for (int r = 0; r < tabella->GetRighe().Count(); ++r)
            if (!tabella->GetRighe().At(r).CampoDatiGetString(1011).isEmpty())
                ++conti;
    const double n = double(state.iterations());
    const double picco = azzerato ? StatusBytes("VmHWM") / (1024.0 * 1024.0) : PeakRssMb();
    state.counters["aggiorna_ms"] = ms[0] / n;
    state.counters["creareport_ms"] = ms[1] / n;
    state.counters["pdf_ms"] = ms[2] / n;
    state.counters["total_ms"] = (ms[0] + ms[1] + ms[2]) / n;
    state.counters["accounts"] = conti;
    state.counters["series_ms"] = serieMs;
    state.counters["tree_ms"] = alberoMs;
    state.counters["errors"] = report.Errori() ? 1 : 0;
    state.counters["above_document_MiB"] = picco - base / (1024.0 * 1024.0);
    strumenti.mgr.RilasciaCartella(cartella, false);
}
// The generated file has no previous year: its columns cost a second series
// each, without amounts.
BENCHMARK_CAPTURE(BM_ReportGruppi, with_previous_year, true)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReportGruppi, actual_and_percentages, false)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
