// Prints a 100,000-row, 6-column table view as a report: Crea builds the document and its
// style rules, then the PDF output lays it out and writes the file. Reports the pages, the
// file size and the process's peak memory.
#include "bench/benchsupport.h"
#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "report/documentnode.h"
#include "report/reportexportertool.h"
#include "report/reportpdfout.h"
#include "report/reporttabdati.h"
#include "system/carrotonda.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

namespace {


enum Campo : int { Data = 10, Documento, Descrizione, Dare, Avere, Saldo };

// Text, date and amount columns; a bold row every 50 rows and a section every 1,000 rows.
KDTabDati *CreaTabella(KorCartella &cartella, int righe)
{
    auto *tabella = new KDTabDati(&cartella, 101);
    cartella.AggiungiDataUnit(tabella);
    tabella->SetNome(QStringLiteral("Transactions"));
    TipoDefCampo importo(TipoDefCampo::IMPORTO);
    importo.arrotondamento = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    tabella->AggiungiCampo(
        TipoColonna(QStringLiteral("Date"), Data, TipoDefCampo(TipoDefCampo::DATA)));
    tabella->AggiungiCampo(
        TipoColonna(QStringLiteral("Doc"), Documento, TipoDefCampo(TipoDefCampo::TESTO)));
    TipoColonna descrizione(QStringLiteral("Description"), Descrizione,
                            TipoDefCampo(TipoDefCampo::TESTO));
    descrizione.SetWordWrap(true);
    tabella->AggiungiCampo(descrizione);
    for (auto [nome, ncd] : {std::pair{"Debit", Dare}, {"Credit", Avere}, {"Balance", Saldo}}) {
        TipoColonna colonna(QString::fromLatin1(nome), ncd, importo);
        colonna.SetAllineamento(TipoColonna::DESTRA);
        tabella->AggiungiCampo(colonna);
    }

    const int sezioni = righe / 1000;
    tabella->InserisciRigheVuote(0, righe + sezioni);
    RigaList &lista = tabella->GetRigaList(1);
    int indice = 0;
    for (int i = 0; i < righe; ++i) {
        if (i % 1000 == 0) {
            TipoRiga &sezione = lista.At(indice++);
            sezione.CampoDatiSetString(3, QStringLiteral("SECTION_HEADER"));
            sezione.CampoDatiSetString(903, QStringLiteral("Section %1").arg(i / 1000 + 1));
        }
        TipoRiga &riga = lista.At(indice++);
        riga.CampoDatiSetString(Data, QStringLiteral("2026%1%2")
                                          .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                          .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        riga.CampoDatiSetString(Documento, QString::number(1000 + i));
        riga.CampoDatiSetString(Descrizione,
                                QStringLiteral("Transaction number %1 of the journal").arg(i));
        riga.CampoDatiSetString(Dare, QStringLiteral("%1.50").arg(1000 + i % 97));
        riga.CampoDatiSetString(Avere, QStringLiteral("%1.25").arg(2000 + i % 89));
        riga.CampoDatiSetString(Saldo, QStringLiteral("%1.%2").arg(i * 3 - 150000).arg(
                                           i % 100, 2, 10, QLatin1Char('0')));
        if (i % 50 == 0)
            riga.stile = 100 | StileRiga::Grassetto;
    }
    return tabella;
}

void BM_ReportTabDatiPdf(benchmark::State &state)
{
    ImpostazioniBase impostazioni;
    impostazioni.FontName = QStringLiteral("Helvetica");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    KorCartella cartella;
    KDTabDati *tabella = CreaTabella(cartella, int(state.range(0)));
    const Vista vista = tabella->GetListaViste().GetCampi();
    state.counters["table_rss_MB"] = PeakRssMb();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("transactions.pdf"));
    int pages = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        Report::DocumentNode doc;
        Report::CssStyleSheet sheet;
        Report::ReportTabDati report(
            tabella, IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0, IntervalloTabella::Fine),
            QStringLiteral("Company"), QStringLiteral("2026"), nullptr);
        report.SetDefStampa(vista.GetDefStampa());
        report.Crea(&doc, &sheet, QSizeF(), QMarginsF());
        state.counters["crea_ms"] = double(timer.elapsed());
        state.counters["crea_rss_MB"] = PeakRssMb();

        Report::ReportPdfOut out;
        out.SetPageSize(Report::ReportExporterTool(&doc, &sheet, nullptr).GetLayoutSize());
        out.Write(&doc, &sheet, nullptr);
        if (!out.WriteToFile(file))
            state.SkipWithError("the PDF could not be written");
        pages = out.GetPagesWritten();
    }
    state.counters["pages"] = pages;
    state.counters["file_kB"] = double(QFileInfo(file).size()) / 1024.0;
    state.counters["peak_rss_MB"] = PeakRssMb();
    ToolMgr::SetImpostazioniBase(nullptr);
}
BENCHMARK(BM_ReportTabDatiPdf)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
