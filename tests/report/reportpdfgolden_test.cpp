// A multi-page table report drawn to PDF must render exactly as the stored golden files: the
// text poppler extracts (with layout) and the page images it renders. The PDF bytes themselves
// may differ (ids, dates); what is drawn may not.
//
// To remake the golden files after an intended change of the drawing, run the test with
// KORVEL_UPDATE_GOLDEN=1 and review the new files before committing them.
#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/paragraphnode.h"
#include "report/reportpdfout.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/testenvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Report;

namespace {

// The build passes the path in as a string literal, which QStringLiteral needs at compile time.
// The comparisons read this folder and update mode rewrites it.
const QString kGoldenFolder = QStringLiteral(KORVEL_REPORT_GOLDEN_DIR);
// The sheet below asks for Liberation Sans. Glyphs with other widths would move line breaks and
// pixels, so both journal tests take their fonts from this folder.
const QString kLiberationFolder = QStringLiteral("/usr/share/fonts/truetype/liberation2");
// Enough rows to reach the three pages the test asks for. Another count changes both the text and
// the images, and so needs new golden files.
constexpr int kRows = 300;

// A journal: page header, a repeated header row, six columns with right-aligned amounts, some
// descriptions wrapping onto two lines, and the footer "Page n of total".
std::unique_ptr<DocumentNode> MakeJournal()
{
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Journal"));
    doc->AddToHeader(new ParagraphNode(QStringLiteral("Journal 2026"), QStringLiteral("title")));
    // The footer alternates plain texts and fields. The texts carry their own spaces, so "Page ",
    // page-nr, " of " and total-pages read as one sentence once the fields are filled in on each
    // page.
    auto *footer = new ParagraphNode(QString(), QStringLiteral("footer"));
    footer->AddText(QStringLiteral("Page "));
    footer->AddChild(new FieldNode(QStringLiteral("page-nr")));
    footer->AddText(QStringLiteral(" of "));
    footer->AddChild(new FieldNode(QStringLiteral("total-pages")));
    doc->AddToFooter(footer);

    TableNode *table = doc->AddTable(QStringLiteral("journal"));
    // Six columns, matching the six titles and the six AddCell calls per row below; the three
    // places have to change together.
    for (int c = 0; c < 6; ++c)
        table->AddColumnNode(c == 2 ? QStringLiteral("wide") : QString());
    TableRowNode *header = table->AddHeaderRow(QStringLiteral("head"));
    for (const char *title : {"Date", "Doc", "Description", "Debit", "Credit", "Amount"})
        header->AddCell(QString::fromLatin1(title), QString());
    for (int i = 0; i < kRows; ++i) {
        TableRowNode *row = table->AddRow(i % 2 ? QStringLiteral("odd") : QString());
        // The day stays within 1 to 28, so each date exists in its month. Nothing is padded: row
        // 13 gives "2026-2-14".
        row->AddCell(QStringLiteral("2026-%1-%2").arg(1 + i % 12).arg(1 + i % 28), QString());
        row->AddCell(QString::number(1000 + i), QString());
        QString description = QStringLiteral("Transaction number %1 of the journal").arg(i);
        // Rows 0, 17, 34 and so on up to 289, eighteen in all, get the long text. They make row
        // heights uneven, so page breaks do not fall after a constant number of rows.
        if (i % 17 == 0)
            description += QStringLiteral(" with a longer remark that needs a second line, as it does not fit into the"
                                          " width the description column gets on the page");
        row->AddCell(description, QString());
        row->AddCell(QStringLiteral("%1").arg(1000 + i % 97), QStringLiteral("amount"));
        row->AddCell(QStringLiteral("%1").arg(2000 + i % 89), QStringLiteral("amount"));
        // The decimals are padded to two digits: row 105 gives "315.05", not "315.5". The plain %1
        // markers keep the text independent of the machine's locale.
        row->AddCell(QStringLiteral("%1.%2").arg(i * 3).arg(i % 100, 2, 10, QLatin1Char('0')),
                     QStringLiteral("amount"));
    }
    return doc;
}

// The class names here must match those MakeJournal hands out: title, footer, head, odd and
// amount. Both journal tests parse this sheet, which is what lets them share one golden text.
const char *const kSheet =
    "@page { margin: 30pt 36pt; }"
    " body { font-family: Liberation Sans; font-size: 9pt; }"
    " p.title { font-size: 12pt; font-weight: bold; border-bottom: 0.5pt solid black; }"
    " p.footer { text-align: center; }"
    " table { border: 1pt solid black; }"
    " td { border: 0.5pt solid gray; padding: 1pt; }"
    " tr.head td { font-weight: bold; background-color: #dddddd; }"
    " tr.odd td { background-color: #f4f4f4; }"
    " td.amount { text-align: right; }";

// Compares pixel by pixel without any tolerance and stops at the first difference. The reason goes
// to why, which is left untouched when the images match.
bool ImagesEqual(const QString &actualFile, const QString &goldenFile, QString *why)
{
    const QImage actual(actualFile);
    const QImage golden(goldenFile);
    // QImage is null for a missing or undecodable file. Without this check two null images would
    // have equal sizes and no pixels to compare, and would pass as equal.
    if (actual.isNull() || golden.isNull()) {
        *why = QStringLiteral("unreadable image");
        return false;
    }
    // The loop below takes its bounds from one image and reads both, so the sizes must agree
    // first.
    if (actual.size() != golden.size()) {
        *why = QStringLiteral("size %1x%2, golden %3x%4")
                   .arg(actual.width()).arg(actual.height())
                   .arg(golden.width()).arg(golden.height());
        return false;
    }
    // With both in one format the comparison is about colour values, not about how each PNG
    // happened to store its gray levels.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage g = golden.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != g.pixel(x, y)) {
                *why = QStringLiteral("first different pixel at %1,%2").arg(x).arg(y);
                return false;
            }
        }
    }
    return true;
}

// A file that cannot be opened and an empty file both give an empty array. Callers therefore check
// that the golden text is not empty before comparing, or two missing files would count as equal.
QByteArray ReadAll(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

} // namespace

TEST(ReportPdfGolden, TableReportRendersAsTheGoldenFiles)
{
    if (!HasTool(QStringLiteral("pdftotext")) || !HasTool(QStringLiteral("pdftoppm")))
        GTEST_SKIP() << "poppler tools are not installed";
    // Qt replaces the X's with a unique suffix and deletes the folder with its contents when dir
    // goes out of scope.
    QTemporaryDir dir(TestEnvironment::TempFolder() + QStringLiteral("/golden-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("journal.pdf"));

    auto doc = MakeJournal();
    CssStyleSheet sheet;
    sheet.Parse(QString::fromLatin1(kSheet));
    ReportPdfOut out;
    out.SetFontsFolder(kLiberationFolder);
    out.SetTitle(QStringLiteral("Journal"));
    // A fixed UTC time keeps the document's metadata independent of the clock and the time zone of
    // the machine.
    out.SetCreationDate(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // Write draws the pages and WriteToFile stores them, each with its own error text. The page
    // count is read after both and later compared with the number of images.
    ASSERT_TRUE(out.Write(doc.get(), &sheet, nullptr)) << out.GetErrorString().toStdString();
    ASSERT_TRUE(out.WriteToFile(pdf)) << out.GetFileError().toStdString();
    const int pages = out.GetPagesWritten();
    // With fewer than three pages there would be no page between the first and the last.
    ASSERT_GE(pages, 3);

    bool ran = false;
    // With -layout the text keeps its columns in position, so a shifted column shows up in the
    // text comparison as well as in the images.
    RunTool(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), pdf, dir.filePath(QStringLiteral("journal.txt"))}, &ran);
    ASSERT_TRUE(ran) << "pdftotext failed";
    // At 40 dpi a pixel covers 1.8 pt, so the 0.5 pt borders come out as blended gray rather than
    // solid lines. The last argument is a prefix: the files are named page-, the page number and
    // .png.
    RunTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"),
             QStringLiteral("-png"), pdf, dir.filePath(QStringLiteral("page"))},
            &ran);
    ASSERT_TRUE(ran) << "pdftoppm failed";
    // pdftoppm pads page numbers to equal length, so sorting by name is also page order.
    QStringList images = QDir(dir.path()).entryList({QStringLiteral("page-*.png")}, QDir::Files,
                                                   QDir::Name);
    ASSERT_EQ(images.size(), pages);

    // Only the presence of the variable counts, so even an empty value or 0 turns on update mode.
    // The drawing and the tools have already succeeded by now.
    if (qEnvironmentVariableIsSet("KORVEL_UPDATE_GOLDEN")) {
        QDir golden(kGoldenFolder);
        ASSERT_TRUE(golden.mkpath(QStringLiteral(".")));
        // Old files go first because QFile::copy does not overwrite, and because a shorter report
        // would otherwise leave surplus page images that break the count below.
        for (const QString &old : golden.entryList({QStringLiteral("journal*")}, QDir::Files))
            golden.remove(old);
        ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("journal.txt")),
                                golden.filePath(QStringLiteral("journal.txt"))));
        // The image page-1.png is stored as journal-page-1.png; the comparison below adds the same
        // prefix to find it.
        for (const QString &image : images)
            ASSERT_TRUE(QFile::copy(dir.filePath(image),
                                    golden.filePath(QStringLiteral("journal-") + image)));
        // The run ends as skipped, not passed, since nothing was compared.
        GTEST_SKIP() << "golden files written to " << kGoldenFolder.toStdString();
    }

    const QByteArray goldenText = ReadAll(kGoldenFolder + QStringLiteral("/journal.txt"));
    ASSERT_FALSE(goldenText.isEmpty()) << "no golden text in " << kGoldenFolder.toStdString();
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("journal.txt"))).toStdString(),
              goldenText.toStdString());

    bool checked = false;
    const QString check = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf}, &checked);
    // qpdf is optional: its verdict counts only where it is installed.
    if (HasTool(QStringLiteral("qpdf"))) {
        EXPECT_TRUE(checked) << check.toStdString();
    }

    const QStringList goldenImages = QDir(kGoldenFolder).entryList({QStringLiteral("journal-page-*.png")},
                                                                   QDir::Files, QDir::Name);
    // The loop below walks the new images only, so golden pages without a counterpart have to be
    // caught by this count.
    ASSERT_EQ(goldenImages.size(), images.size());
    for (const QString &image : images) {
        QString why;
        // An EXPECT, so that one run reports each page that differs. ImagesEqual has filled why by
        // the time the message is built.
        EXPECT_TRUE(ImagesEqual(dir.filePath(image),
                                kGoldenFolder + QStringLiteral("/journal-") + image, &why))
            << image.toStdString() << ": " << why.toStdString();
    }
}

// Encrypted page content (a protected export) extracts to the same text.
TEST(ReportPdfGolden, ProtectedExportHasTheSameText)
{
    if (!HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler tools are not installed";
    // This test has no golden file of its own. It fails, rather than skips, until the journal text
    // has been stored.
    const QByteArray goldenText = ReadAll(kGoldenFolder + QStringLiteral("/journal.txt"));
    ASSERT_FALSE(goldenText.isEmpty());
    QTemporaryDir dir(TestEnvironment::TempFolder() + QStringLiteral("/golden-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("protected.pdf"));
    auto doc = MakeJournal();
    CssStyleSheet sheet;
    sheet.Parse(QString::fromLatin1(kSheet));
    ReportPdfOut out;
    // Fonts, sheet and document are those of the golden test, so the layout is the same. Title and
    // creation date are left out, as they are not part of the page text.
    out.SetFontsFolder(kLiberationFolder);
    out.SetPermissions(false, true);
    ASSERT_TRUE(out.Write(doc.get(), &sheet, nullptr)) << out.GetErrorString().toStdString();
    ASSERT_TRUE(out.WriteToFile(pdf)) << out.GetFileError().toStdString();
    bool ran = false;
    RunTool(QStringLiteral("pdftotext"),
            {QStringLiteral("-layout"), pdf, dir.filePath(QStringLiteral("protected.txt"))}, &ran);
    // pdftotext gets no password, so the protected file also has to open without one.
    ASSERT_TRUE(ran);
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("protected.txt"))).toStdString(),
              goldenText.toStdString());
}

// The page total counts also where only a table's repeated header row shows it.
TEST(ReportPdfPageTotal, TotalInATableHeaderRow)
{
    if (!HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler tools are not installed";
    QTemporaryDir dir(TestEnvironment::TempFolder() + QStringLiteral("/total-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("total.pdf"));
    DocumentNode doc(QStringLiteral("Total"));
    TableNode *table = doc.AddTable();
    TableRowNode *header = table->AddHeaderRow();
    header->AddCell(QStringLiteral("Pages:"), QString());
    // AddCell without arguments returns an empty cell, which takes the field as its child. The
    // total thus stands in a different cell from its label.
    header->AddCell()->AddChild(new FieldNode(QStringLiteral("total-pages")));
    for (int i = 0; i < 200; ++i)
        table->AddRow()->AddCell(QStringLiteral("Row %1").arg(i), QString());
    CssStyleSheet sheet;
    // Helvetica is one of the standard PDF fonts, and no fonts folder is set here.
    sheet.Parse(QStringLiteral("body { font-family: Helvetica; font-size: 10pt; }"));
    ReportPdfOut out;
    ASSERT_TRUE(out.Write(&doc, &sheet, nullptr)) << out.GetErrorString().toStdString();
    ASSERT_TRUE(out.WriteToFile(pdf)) << out.GetFileError().toStdString();
    const int pages = out.GetPagesWritten();
    // At least three pages, so that page 2 and the last page below are different pages.
    ASSERT_GE(pages, 3);
    // (The first page's header row shows no field at all, as it did before pages were drawn
    // while laid out.)
    for (int page : {2, pages}) {
        // Equal -f and -l values extract a single page, and "-" sends the text to standard output,
        // which RunTool returns.
        const QString text = RunTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), pdf,
                                      QStringLiteral("-")});
        // The label and the number come from two cells and may be apart by several spaces or a
        // line break; simplified() reduces that to the single space expected here.
        EXPECT_TRUE(text.simplified().contains(QStringLiteral("Pages: %1").arg(pages)))
            << page << ": " << text.toStdString();
    }
}
