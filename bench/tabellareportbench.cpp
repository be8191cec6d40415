/*
 * Builds a synthetic table of transactions in a document, turns it into a report and writes that
 * as a PDF, timing the two last stages apart. StampaTabellaReport drives the whole path: the table
 * is filled before the clock starts, then CreaReportTabella fills a document node and a style
 * sheet, and ScriviPdfReport lays out that same pair. The node and the sheet are the only state
 * passed between the stages, so the report has to be built before it is written. The cell contents
 * are computed from the row index alone, which makes runs with the same row count comparable.
 */
#include "bench/tabellareportbench.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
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

#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <utility>

namespace korvelbench {

namespace {
// The values run on from 10, so Saldo is 15. The same ids define the columns and address the
// cells, so both uses have to change together.
enum Campo : int { Data = 10, Documento, Descrizione, Dare, Avere, Saldo };
} // namespace

KDTabDati *CreaTabellaReport(KorCartella &cartella, int righe)
{
    auto *tabella = new KDTabDati(&cartella, 101);
    cartella.AggiungiDataUnit(tabella);
    tabella->SetNome(QStringLiteral("Transactions"));
    // One definition serves the three amount columns: two decimals, with halves rounded up.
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

    // Section rows come on top of the transactions: 100,000 transactions give 100 sections and
    // 100,100 inserted rows.
    const int sezioni = righe / 1000;
    tabella->InserisciRigheVuote(0, righe + sezioni);
    RigaList &lista = tabella->GetRigaList(1);
    // Position in the list, which runs ahead of i by one for each section row written. At i = 1000
    // the section goes to position 1001 and the transaction to 1002.
    int indice = 0;
    for (int i = 0; i < righe; ++i) {
        if (i % 1000 == 0) {
            TipoRiga &sezione = lista.At(indice++);
            sezione.CampoDatiSetString(3, QStringLiteral("SECTION_HEADER"));
            sezione.CampoDatiSetString(903, QStringLiteral("Section %1").arg(i / 1000 + 1));
        }
        TipoRiga &riga = lista.At(indice++);
        // Month and day are padded to two digits to give yyyyMMdd, and the day stops at 28 so that
        // it exists in every month. Row 13 gets 20260214.
        riga.CampoDatiSetString(Data, QStringLiteral("2026%1%2")
                                          .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                          .arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        riga.CampoDatiSetString(Documento, QString::number(1000 + i));
        riga.CampoDatiSetString(Descrizione,
                                QStringLiteral("Transaction number %1 of the journal").arg(i));
        riga.CampoDatiSetString(Dare, QStringLiteral("%1.50").arg(1000 + i % 97));
        riga.CampoDatiSetString(Avere, QStringLiteral("%1.25").arg(2000 + i % 89));
        // The whole part rises by 3 per row from -150000 and the decimals repeat every 100 rows:
        // row 50001 gets 3.01.
        riga.CampoDatiSetString(Saldo, QStringLiteral("%1.%2").arg(i * 3 - 150000).arg(
                                           i % 100, 2, 10, QLatin1Char('0')));
        if (i % 50 == 0)
            riga.stile = 100 | StileRiga::Grassetto;
    }
    return tabella;
}

} // namespace korvelbench

namespace korvelbench {

void CreaReportTabella(KDTabDati *tabella, Report::DocumentNode &doc, Report::CssStyleSheet &sheet)
{
    const Vista vista = tabella->GetListaViste().GetCampi();
    Report::ReportTabDati report(
        tabella, IntervalloTabella(vista, 0, IntervalloTabella::Fine, 0, IntervalloTabella::Fine),
        QStringLiteral("Company"), QStringLiteral("2026"), nullptr);
    report.SetDefStampa(vista.GetDefStampa());
    // A default QSizeF is invalid and default margins are zero, so no page size is stated here.
    // ScriviPdfReport takes the size from the finished document and sheet.
    report.Crea(&doc, &sheet, QSizeF(), QMarginsF());
}

int ScriviPdfReport(Report::DocumentNode &doc, Report::CssStyleSheet &sheet, const QString &file)
{
    Report::ReportPdfOut out;
    // The size is derived from the document and sheet and set before Write, which needs it to
    // divide the report into pages.
    out.SetPageSize(Report::ReportExporterTool(&doc, &sheet, nullptr).GetLayoutSize());
    out.Write(&doc, &sheet, nullptr);
    return out.WriteToFile(file) ? out.GetPagesWritten() : -1;
}

TempiTabellaReport StampaTabellaReport(int righe)
{
    TempiTabellaReport tempi;
    KorCartella cartella;
    KDTabDati *tabella = CreaTabellaReport(cartella, righe);
    // The PDF goes into a temporary folder that is deleted, with its contents, when the function
    // returns.
    QTemporaryDir dir;
    using Orologio = std::chrono::steady_clock;
    // The table is already filled here, so costruzione covers only the node, the sheet and the
    // report built into them.
    const auto t0 = Orologio::now();
    Report::DocumentNode doc;
    Report::CssStyleSheet sheet;
    CreaReportTabella(tabella, doc, sheet);
    const auto t1 = Orologio::now();
    // A failed write returns -1, which becomes 0 here: a result with 0 pages means that no file
    // was produced.
    tempi.pagine = std::max(0, ScriviPdfReport(doc, sheet, dir.filePath(QStringLiteral("tabella.pdf"))));
    const auto t2 = Orologio::now();
    tempi.costruzione = std::chrono::duration<double>(t1 - t0).count();
    tempi.pdf = std::chrono::duration<double>(t2 - t1).count();
    return tempi;
}

} // namespace korvelbench
