#pragma once
// The 100,000-row table the report benchmarks print: text, date and amount columns.
class KDTabDati;
class KorCartella;
class QString;

namespace Report {
class CssStyleSheet;
class DocumentNode;
} // namespace Report

namespace korvelbench {

// A bold row every 50 rows and a section every 1,000 rows; the table is added to the document.
KDTabDati *CreaTabellaReport(KorCartella &cartella, int righe);

} // namespace korvelbench

namespace korvelbench {

// The table report of the whole table built into the document and sheet, as the program
// prints it.
void CreaReportTabella(KDTabDati *tabella, Report::DocumentNode &doc, Report::CssStyleSheet &sheet);
// Lays the report out and writes it as a PDF file; the pages written, -1 when the file could
// not be written.
int ScriviPdfReport(Report::DocumentNode &doc, Report::CssStyleSheet &sheet, const QString &file);

// The comparable of other report benchmarks: the table report of that table built (Crea) and
// written as a PDF, in seconds, with the pages written.
struct TempiTabellaReport
{
    double costruzione = 0;
    double pdf = 0;
    int pagine = 0;
};
TempiTabellaReport StampaTabellaReport(int righe);

} // namespace korvelbench
