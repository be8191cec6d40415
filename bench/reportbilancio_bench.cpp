// The enhanced balance sheet of the generated two-currency document, its
// postings spread over 5,000 accounts (each of the 50 journal accounts split
// into 100 by the posting's row). One run computes the report (Calcola),
// writes the report document (CreaReport) and the PDF. The cold runs empty
// the document's journal cache first, so Calcola includes the journal build;
// the warm runs reuse the journal, built once before them. The argument is the document's size in
// transactions.
// Counters: milliseconds of each step (wall), account rows, and the peak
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
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/reportbilancio.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSuddivisioni = 100;

// Account X becomes the accounts X*100 to X*100+99; posting row r goes to
// the one of r modulo 100.
void DistribuisciConti(KorCartella *cartella)
{
    KDTabDati *tabConti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    const RigaList &conti = tabConti->GetRighe();
    RigaList nuovi;
    nuovi.idLista = RigaList::IdListaBase;
    for (int i = 0; i < conti.Count(); ++i) {
        const TipoRiga &conto = conti.At(i);
        const QString id = conto.CampoDatiGetString(1011);
        if (id.isEmpty())
            continue;
        for (int k = 0; k < kSuddivisioni; ++k) {
            TipoRiga copia = conto;
            copia.CampoDatiSetString(1011, QString::number(id.toInt() * kSuddivisioni + k));
            copia.CampoDatiSetString(1012, conto.CampoDatiGetString(1012) + QString::number(k));
            nuovi.AppendRiga(copia, true);
        }
    }
    tabConti->SetRighe(nuovi);
    RigaList &movimenti =
        cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRigaList(RigaList::IdListaBase);
    for (int r = 0; r < movimenti.Count(); ++r) {
        TipoRiga &riga = movimenti.At(r);
        for (int ncd : {1350, 1351}) {
            const QString id = riga.CampoDatiGetString(ncd);
            if (!id.isEmpty())
                riga.CampoDatiSetString(
                    ncd, QString::number(id.toInt() * kSuddivisioni + r % kSuddivisioni));
        }
    }
}

void BM_ReportBilancio(benchmark::State &state, bool freddo)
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
    DistribuisciConti(cartella);
    app->Ricalcola();
    app->SvuotaCacheJournal();
    ReportBilancioOpzioni opzioni(cartella);
    opzioni.conNumeriPagina = true;
    ReportBilancio report(app, &opzioni);
    // The warm runs find the report's journal built.
    if (!freddo)
        report.Calcola();
    const double base = StatusBytes("VmRSS");
    const bool azzerato = ResetPeakRss();
    QTemporaryDir dir;
    double ms[3] = {0, 0, 0};
    for (auto _ : state) {
        if (freddo)
            app->SvuotaCacheJournal();
        QElapsedTimer tempo;
        tempo.start();
        report.Calcola();
        ms[0] += double(tempo.nsecsElapsed()) / 1e6;
        tempo.restart();
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        report.CreaReport(&documento, &sheet);
        ms[1] += double(tempo.nsecsElapsed()) / 1e6;
        tempo.restart();
        Report::ReportExporterTool esportatore(&documento, &sheet, nullptr);
        if (!esportatore.ExportPdf(dir.filePath(QStringLiteral("bilancio.pdf"))))
            state.SkipWithError("the PDF was not written");
        ms[2] += double(tempo.nsecsElapsed()) / 1e6;
    }
    const double n = double(state.iterations());
    const double picco = azzerato ? StatusBytes("VmHWM") / (1024.0 * 1024.0) : PeakRssMb();
    state.counters["calcola_ms"] = ms[0] / n;
    state.counters["creareport_ms"] = ms[1] / n;
    state.counters["pdf_ms"] = ms[2] / n;
    state.counters["total_ms"] = (ms[0] + ms[1] + ms[2]) / n;
    state.counters["accounts"] = report.GetRigheConti().size();
    state.counters["above_document_MiB"] = picco - base / (1024.0 * 1024.0);
    strumenti.mgr.RilasciaCartella(cartella, false);
}
BENCHMARK_CAPTURE(BM_ReportBilancio, cold_journal, true)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ReportBilancio, warm_journal, false)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
