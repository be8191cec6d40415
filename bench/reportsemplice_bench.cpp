// The income and expense report of a generated income and expense document:
// 50 accounts, 50 categories and 100,000 transactions (an income or an
// expense each, one in ten a transfer), recalculated once. One run builds the
// report document and writes it as PDF. Counters: the report and the PDF in
// milliseconds (wall and CPU), and the peak memory above the open,
// recalculated document.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "bench/benchsupport.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/reportsemplice.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Besides sizing the tables, these two counts are the moduli by which the transactions pick their
// account and category, so a change here also changes which ones get postings.
constexpr int kConti = 50;
constexpr int kCategorie = 50;

// An empty list already marked as the base list. The accounts, the categories and the transactions
// all start from it before they are handed to their table with SetRighe.
RigaList Righe()
{
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    return righe;
}

// The generated document, ready for reports once the constructor returns. parametri is declared
// before cartella because the constructor builds cartella from it; members are destroyed in
// reverse order, so it also outlives cartella. app is a plain pointer that this struct does not
// delete.
struct Documento
{
    explicit Documento(int movimenti)
        : parametri(TipoFileApp(110, 100, TipoFileApp::VERSIONE_CORRENTE))
    {
        cartella = std::make_unique<KorCartella>(parametri);
        cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        app = new ContCassa(cartella.get(), parametri);
        cartella->SetApplicazione(app);
        // The tables must exist before the rows are set: GetDataUnit is called below for 100, 101
        // and 103 and its result is used without a null check.
        app->CreaTabelle(parametri);
        app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        app->datiBaseConta.dataFine = QStringLiteral("20261231");

        RigaList conti = Righe();
        // Accounts are numbered 1000 to 1049, with amounts in column 1024 rising from 0.00 to
        // 4900.00 in steps of 100.
        for (int i = 0; i < kConti; ++i) {
            TipoRiga riga;
            riga.CampoDatiSetString(1011, QString::number(1000 + i));
            riga.CampoDatiSetString(1012, QStringLiteral("Account %1").arg(i));
            riga.CampoDatiSetString(1024, QStringLiteral("%1.00").arg(100 * i));
            conti.AppendRiga(riga, true);
        }
        cartella->GetDataUnit(100)->SetRighe(conti);
        RigaList categorie = Righe();
        for (int i = 0; i < kCategorie; ++i) {
            TipoRiga riga;
            // Categories take 3000 to 3049, clear of the account numbers, so the number in column
            // 1350 of a transaction tells a category from an account.
            riga.CampoDatiSetString(1011, QString::number(3000 + i));
            riga.CampoDatiSetString(1012, QStringLiteral("Category %1").arg(i));
            categorie.AppendRiga(riga, true);
        }
        cartella->GetDataUnit(101)->SetRighe(categorie);
        RigaList righe = Righe();
        for (int i = 0; i < movimenti; ++i) {
            TipoRiga riga;
            // Eight digits, padded, in the same form as the start and end dates above. Row 40
            // gives month 5 and day 13, so 20260513. All dates fall inside the 2026 period.
            riga.CampoDatiSetString(1010,
                                    QStringLiteral("2026%1%2")
                                        .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                        .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
            riga.CampoDatiSetString(1012, QStringLiteral("Transaction %1").arg(i));
            // Rows divisible by 3 put the amount in 1351, the other two thirds in 1352. The whole
            // part runs from 10 to 909 and the decimals are padded: row 1005 gives 115.05.
            riga.CampoDatiSetString(
                i % 3 ? 1352 : 1351,
                QStringLiteral("%1.%2").arg(10 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0')));
            riga.CampoDatiSetString(1357, QString::number(1000 + i % kConti));
            // A tenth row points to the next account, which differs from its own: row 10 joins
            // 1010 and 1011, and row 49 would wrap round to 1000. With both counts at 50, a
            // category row pairs equal offsets, such as 1007 with 3007. As 50 is a multiple of 10,
            // categories 3000, 3010, 3020, 3030 and 3040 get no transactions.
            riga.CampoDatiSetString(1350,
                                    i % 10 == 0 ? QString::number(1000 + (i + 1) % kConti)
                                                : QString::number(3000 + i % kCategorie));
            righe.AppendRiga(riga, true);
        }
        cartella->GetDataUnit(103)->SetRighe(righe);
        // Runs after the three tables are filled, and in the constructor, so the recalculation
        // stays out of the timed loop.
        app->Ricalcola();
    }

    ParametriNuovaCartella parametri;
    std::unique_ptr<KorCartella> cartella;
    ContCassa *app = nullptr;
};

void BM_ReportSemplice(benchmark::State &state)
{
    // ToolMgr gets the address of this local object, so it must be unregistered before the
    // function ends; the call with nullptr after the loop does that. The empty function replaces
    // the beep.
    MsgMgr msgMgr;
    msgMgr.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&msgMgr);
    Documento doc(int(state.range(0)));
    const double aperto = StatusBytes("VmRSS");
    // The process's peak (getrusage) keeps the building of the document; the
    // kernel's high-water mark starts again from the open document.
    const bool azzerato = ResetPeakRss();
    ReportSempliceOpzioni opzioni(doc.cartella.get());
    opzioni.conPercentuali = true;
    opzioni.conNumeriPagina = true;
    // Created once and reused: each iteration calls CreaReport on the same object with a new
    // document and sheet. It is given the address of opzioni, which is declared earlier and so is
    // destroyed later.
    ReportSemplice report(doc.app, &opzioni);
    // This cartella is the temporary folder for the PDF, not the KorCartella inside doc.
    QTemporaryDir cartella;
    double msReport = 0;
    double msPdf = 0;
    double cpuReport = 0;
    double cpuPdf = 0;
    for (auto _ : state) {
        QElapsedTimer tempo;
        tempo.start();
        double cpu = SecondiCpu();
        // New in each iteration, so that a report does not add to the nodes and rules of the one
        // before. They are destroyed after the last stopwatch reading, so the benchmark's own time
        // is longer than the two parts together.
        Report::DocumentNode documento;
        Report::CssStyleSheet sheet;
        if (!report.CreaReport(&documento, &sheet))
            state.SkipWithError("the report was not built");
        msReport += double(tempo.nsecsElapsed()) / 1e6;
        cpuReport += SecondiCpu() - cpu;
        // Wall clock and CPU start again together, so the PDF figures leave out the building of
        // the report.
        tempo.restart();
        cpu = SecondiCpu();
        Report::ReportExporterTool esportatore(&documento, &sheet, nullptr);
        if (!esportatore.ExportPdf(cartella.filePath(QStringLiteral("semplice.pdf"))))
            state.SkipWithError("the PDF was not written");
        msPdf += double(tempo.nsecsElapsed()) / 1e6;
        cpuPdf += SecondiCpu() - cpu;
    }
    ToolMgr::SetMsgMgr(nullptr);
    const double n = double(state.iterations());
    // Both branches give MiB, as the subtraction from aperto below needs. The peak spans all
    // iterations, while the times are divided by their number.
    const double picco = azzerato ? StatusBytes("VmHWM") / (1024.0 * 1024.0) : PeakRssMb();
    state.counters["report_ms"] = msReport / n;
    // SecondiCpu counts in seconds, so the factor 1e3 brings the figure to milliseconds; the wall
    // times were already converted from nanoseconds.
    state.counters["report_cpu_ms"] = cpuReport * 1e3 / n;
    state.counters["pdf_ms"] = msPdf / n;
    state.counters["pdf_cpu_ms"] = cpuPdf * 1e3 / n;
    state.counters["over_document_MiB"] = picco - aperto / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReportSemplice)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
