/*
 * Runs the report outputs end to end: PDF file, exporter tool, Qt printer and clipboard. A typical
 * test builds a document and a sheet with the helpers, writes into a temporary folder owned by the
 * fixture, and then reads the result back with external programs such as pdfinfo, pdftotext and
 * qpdf. Where such a program is not installed the test is skipped at that point, after the checks
 * that need no tool have run. The fixture also registers a message manager and the settings with
 * ToolMgr, through which the tests see the exporter's messages and set the owner password.
 */
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/toolmgr.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/headingnode.h"
#include "report/imagenode.h"
#include "report/paragraphnode.h"
#include "report/qtdevice.h"
#include "report/reportclipboardout.h"
#include "report/reportexportertool.h"
#include "report/reportpdfout.h"
#include "report/reportqtout.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/testenvironment.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Report;

namespace {

// Folder handed to the PDF writer as its font source; the first PDF test expects the family
// Liberation Sans to be embedded from a TrueType font.
const QString kLiberationFolder = QStringLiteral("/usr/share/fonts/truetype/liberation2");

// Expands to several statements and declares two variables in the caller's scope:
// RUN_OR_SKIP(info, "pdfinfo", file) gives info with the output and infoRan with the success flag.
// It therefore needs a braced block, a name not yet used there, and a function returning void,
// since both the skip and the assertion return from it.
#define RUN_OR_SKIP(var, program, ...)                                                             \
    if (!HasTool(QStringLiteral(program)))                                                         \
        GTEST_SKIP() << program << " is not installed";                                            \
    bool var##Ran = false;                                                                         \
    const QString var = RunTool(QStringLiteral(program), QStringList{__VA_ARGS__}, &var##Ran);     \
    ASSERT_TRUE(var##Ran) << program

// A heading, a paragraph in a TrueType family, a table of the given rows and a footer
// "Page <n>".
std::unique_ptr<DocumentNode> MakeReport(int rows, const QString &title = QStringLiteral("Statement"))
{
    auto doc = std::make_unique<DocumentNode>(title);
    auto *footer = new ParagraphNode;
    footer->AddText(QStringLiteral("Page "));
    footer->AddChild(new FieldNode(QStringLiteral("page-nr")));
    doc->AddToFooter(footer);

    auto *heading = new Heading1Node;
    doc->AddChild(heading);
    heading->AddText(title + QStringLiteral(" heading"));
    // The class "liberation" matches the p.liberation rule in MakeSheet, while the other texts
    // take the body font. With that sheet a report uses two font families, one of them named
    // through the class.
    doc->AddParagraph(QStringLiteral("Liberation paragraph"), QStringLiteral("liberation"));

    TableNode *table = doc->AddTable(QStringLiteral("grid"));
    table->AddColumnNode();
    table->AddColumnNode();
    // Rows count from 1 and the amount is ten times the number, so row 3 reads "Row 3" and
    // "30.00". Tests look for these exact texts, and the number of rows decides how many pages the
    // report fills.
    for (int i = 1; i <= rows; ++i) {
        TableRowNode *row = table->AddRow();
        row->AddCell(QStringLiteral("Row %1").arg(i), QString());
        row->AddCell(QStringLiteral("%1.00").arg(i * 10), QString());
    }
    return doc;
}

// The footer "Page <n> of <total>".
void AddPageOfTotalFooter(DocumentNode *doc)
{
    // The total has its own field, so a page can print it correctly only if the number of pages is
    // known before that page is drawn.
    auto *footer = new ParagraphNode;
    footer->AddText(QStringLiteral("Page "));
    footer->AddChild(new FieldNode(QStringLiteral("page-nr")));
    footer->AddText(QStringLiteral(" of "));
    footer->AddChild(new FieldNode(QStringLiteral("total-pages")));
    doc->AddToFooter(footer);
}

std::unique_ptr<CssStyleSheet> MakeSheet()
{
    auto sheet = std::make_unique<CssStyleSheet>();
    // The sheet has no @page rule, so the page size is left to the output's default or to the size
    // a test passes in.
    sheet->Parse(QStringLiteral("body { font-family: Helvetica; font-size: 10pt; }"
                                " p.liberation { font-family: Liberation Sans; }"));
    return sheet;
}

// Fixture shared by the output tests. GoogleTest builds a new object for each test, so the folder,
// the messages and the settings start fresh and a message count refers to the current test alone.
class ReportOutputs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps GoogleTest from running the test body, so no test goes on to
        // write into a folder that could not be created.
        ASSERT_TRUE(m_dir.isValid());
        ToolMgr::SetMsgMgr(&m_messages);
        ToolMgr::SetImpostazioniBase(&m_settings);
    }
    void TearDown() override
    {
        // ToolMgr was given the addresses of members that are destroyed with the fixture. They are
        // taken back first, so that no later code reaches them through ToolMgr.
        ToolMgr::SetMsgMgr(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QString PageText(const QString &pdf, int page)
    {
        // The same number for the first and the last page limits the output to one page, counted
        // from 1, and the final "-" sends the text to standard output instead of a file.
        return RunTool(QStringLiteral("pdftotext"),
                       {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                        QString::number(page), pdf, QStringLiteral("-")});
    }

    // QTemporaryDir replaces the X characters with a unique ending and removes the folder with its
    // content when the fixture is destroyed.
    QTemporaryDir m_dir{TestEnvironment::TempFolder() + QStringLiteral("/outputs-XXXXXX")};
    MsgMgr m_messages;
    ImpostazioniBase m_settings;
};

} // namespace

TEST_F(ReportOutputs, PdfOfAThreePageReport)
{
    // 200 rows are meant to overflow at least two pages. The check on the page count is a lower
    // bound, so small changes in row height do not break it.
    auto doc = MakeReport(200);
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("report.pdf"));

    ReportPdfOut out;
    out.SetFontsFolder(kLiberationFolder);
    out.SetTitle(QStringLiteral("Statement"));
    ASSERT_TRUE(out.Write(doc.get(), sheet.get(), nullptr)) << out.GetErrorString().toStdString();
    ASSERT_TRUE(out.WriteToFile(file)) << out.GetFileError().toStdString();
    EXPECT_GE(out.GetPagesWritten(), 3);

    RUN_OR_SKIP(info, "pdfinfo", file);
    // A4 is 210 x 297 mm, which is 595.276 x 841.89 points. The blanks in the title check below
    // are pdfinfo's own column padding and must match exactly.
    EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Statement")))
        << info.toStdString();
    const QString page2 = PageText(file, 2);
    EXPECT_TRUE(page2.contains(QStringLiteral("Page 2"))) << page2.toStdString();
    EXPECT_TRUE(PageText(file, 1).contains(QStringLiteral("Row 1"))) << PageText(file, 1).toStdString();

    RUN_OR_SKIP(fonts, "pdffonts", file);
    const QStringList lines = fonts.split(QLatin1Char('\n'));
    bool helvetica = false;
    bool liberation = false;
    for (const QString &line : lines) {
        // Runs of padding blanks are collapsed to one first, as otherwise the split would yield
        // many empty columns.
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (line.startsWith(QStringLiteral("Helvetica")) && cols.size() > 4) {
            helvetica = true;
            // The type column of pdffonts can hold a blank, as in "Type 1", so the columns are
            // counted from the end: embedded, subset, unicode and the two numbers of the object
            // ID. For "Helvetica Type 1 WinAnsi no no no 7 0" there are 9 columns, and index 9 - 5
            // = 4 is the embedded flag.
            EXPECT_EQ(cols.value(cols.size() - 5), QStringLiteral("no")) << line.toStdString();
        }
        if (line.contains(QStringLiteral("Liberation"))) {
            liberation = true;
            EXPECT_TRUE(line.contains(QStringLiteral("TrueType"))) << line.toStdString();
            EXPECT_EQ(cols.value(cols.size() - 5), QStringLiteral("yes")) << line.toStdString();
        }
    }
    // Without these two flags the loop would pass even if neither font were listed, because its
    // checks run only on matching lines.
    EXPECT_TRUE(helvetica) << fonts.toStdString();
    EXPECT_TRUE(liberation) << fonts.toStdString();

    // The pages are rendered at a mere 20 dpi because just the number of images counts. The last
    // argument is a name prefix to which pdftoppm adds the page number and the extension.
    RUN_OR_SKIP(render, "pdftoppm", QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
                file, Path(QStringLiteral("page")));
    const QStringList pngs = QDir(m_dir.path()).entryList({QStringLiteral("page*.png")});
    EXPECT_EQ(pngs.size(), out.GetPagesWritten());
}

// The page total, the progress and the outline come from walks of the whole document made beside
// the layout: a long report with headings on several pages gets all three, the outline in the
// document's order and nesting.
TEST_F(ReportOutputs, PageTotalProgressAndOutlineOfALongReport)
{
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Journal"));
    AddPageOfTotalFooter(doc.get());
    // Three parts of 120 rows each spread the headings over several pages, so the outline has to
    // be put together across page breaks.
    for (int part = 1; part <= 3; ++part) {
        auto *chapter = new Heading1Node;
        chapter->AddText(QStringLiteral("Part %1").arg(part));
        chapter->SetOutlineLevel(1);
        doc->AddChild(chapter);
        auto *section = new Heading2Node;
        section->AddText(QStringLiteral("Section %1.1").arg(part));
        // Level 2 directly after a level 1 heading should make the section a child of that
        // chapter, which the nested loop over the outline checks below.
        section->SetOutlineLevel(2);
        doc->AddChild(section);
        TableNode *table = doc->AddTable(QStringLiteral("grid"));
        table->AddColumnNode();
        table->AddColumnNode();
        for (int i = 1; i <= 120; ++i) {
            TableRowNode *row = table->AddRow();
            row->AddCell(QStringLiteral("Row %1.%2").arg(part).arg(i), QString());
            row->AddCell(QStringLiteral("%1.00").arg(i * 10), QString());
        }
    }
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("journal.pdf"));

    ReportPdfOut out;
    QList<int> progress;
    QObject::connect(&out, &IReportOut::LayoutProgressChanged,
                     [&progress](int value) { progress << value; });
    ASSERT_TRUE(out.Write(doc.get(), sheet.get(), nullptr)) << out.GetErrorString().toStdString();
    ASSERT_TRUE(out.WriteToFile(file)) << out.GetFileError().toStdString();
    const int pages = out.GetPagesWritten();
    ASSERT_GE(pages, 6);
    // Two layouts, the counting one and the drawing one, each rising from the start to the end.
    ASSERT_FALSE(progress.isEmpty());
    // The last value serves as the mark for a finished layout. It must occur exactly twice, once
    // for each layout, and the values between 0 and that mark must number more than 20, so a jump
    // straight to the end would fail.
    const int done = progress.last();
    EXPECT_GT(done, 0);
    EXPECT_EQ(std::count(progress.begin(), progress.end(), done), 2);
    EXPECT_GT(std::count_if(progress.begin(), progress.end(),
                            [done](int v) { return v > 0 && v < done; }),
              20);

    // PageText starts the program itself, so here the test only has to ask whether it is there.
    if (!HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is not installed";
    // The first page shows that the total was known before the drawing began, and the last page
    // that it equals the number of pages written.
    for (int page : {1, pages}) {
        const QString text = PageText(file, page);
        EXPECT_TRUE(text.contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)))
            << page << text.toStdString();
    }
    RUN_OR_SKIP(outline, "qpdf", QStringLiteral("--json"), QStringLiteral("--json-key=outlines"),
                file);
    QStringList titles;
    const QJsonArray chapters =
        QJsonDocument::fromJson(outline.toUtf8()).object().value(QStringLiteral("outlines")).toArray();
    // Chapters are the top level of the outline and sections their "kids". A section gets two
    // leading blanks, so a section listed at the top level would change the joined string, as
    // would a wrong order.
    for (const QJsonValue &chapter : chapters) {
        titles << chapter.toObject().value(QStringLiteral("title")).toString();
        for (const QJsonValue &section :
             chapter.toObject().value(QStringLiteral("kids")).toArray())
            titles << QStringLiteral("  ") + section.toObject().value(QStringLiteral("title")).toString();
    }
    EXPECT_EQ(titles.join(QLatin1Char('|')).toStdString(),
              "Part 1|  Section 1.1|Part 2|  Section 2.1|Part 3|  Section 3.1")
        << outline.toStdString();
}

// Each drawn page gives back its page areas and its table piece's caption, header and footer
// rows: every later page still gets its own.
TEST_F(ReportOutputs, EveryPageKeepsItsAreasAndTableSections)
{
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Ledger"));
    // Header, footer, watermark, caption, header row and footer row each carry a text of their
    // own, so a failure names the piece that a page has lost.
    doc->AddToHeader(new ParagraphNode(QStringLiteral("Ledger header")));
    AddPageOfTotalFooter(doc.get());
    doc->SetWatermark(new ParagraphNode(QStringLiteral("Draft")));
    TableNode *table = doc->AddTable(QStringLiteral("grid"));
    table->SetCaption(new ParagraphNode(QStringLiteral("Ledger caption")));
    table->AddColumnNode();
    table->AddColumnNode();
    TableRowNode *header = table->AddHeaderRow();
    header->AddCell(QStringLiteral("Account"), QString());
    header->AddCell(QStringLiteral("Balance"), QString());
    TableRowNode *total = table->AddFooterRow();
    total->AddCell(QStringLiteral("Carried"), QString());
    total->AddCell(QStringLiteral("forward"), QString());
    // The table has to run over at least three pages; pieces lost after the first page would not
    // show in a shorter one.
    for (int i = 1; i <= 200; ++i) {
        TableRowNode *row = table->AddRow();
        row->AddCell(QStringLiteral("Row %1").arg(i), QString());
        row->AddCell(QStringLiteral("%1.00").arg(i * 10), QString());
    }
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("ledger.pdf"));

    ReportPdfOut out;
    ASSERT_TRUE(out.Write(doc.get(), sheet.get(), nullptr)) << out.GetErrorString().toStdString();
    ASSERT_TRUE(out.WriteToFile(file)) << out.GetFileError().toStdString();
    const int pages = out.GetPagesWritten();
    ASSERT_GE(pages, 3);

    if (!HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is not installed";
    // Compared without blanks: the slanted watermark comes out in pieces.
    for (int page = 1; page <= pages; ++page) {
        // With the blanks gone, two neighbouring cells join into one word: "Account" and "Balance"
        // are looked for as "AccountBalance", and the footer of page 2 out of 5 as "Page2of5".
        const QString text = PageText(file, page).simplified().remove(QLatin1Char(' '));
        for (const QString &expected :
             {QStringLiteral("Ledgerheader"), QStringLiteral("Ledgercaption"),
              QStringLiteral("AccountBalance"), QStringLiteral("Carriedforward"),
              QStringLiteral("Draft"), QStringLiteral("Page%1of%2").arg(page).arg(pages)})
            EXPECT_TRUE(text.contains(expected)) << page << ": " << text.toStdString();
    }
}

TEST_F(ReportOutputs, PermissionsProtectWithTheOwnerPassword)
{
    auto doc = MakeReport(3);
    auto sheet = MakeSheet();
    const QString open = Path(QStringLiteral("open.pdf"));
    const QString locked = Path(QStringLiteral("locked.pdf"));
    {
        ReportPdfOut out;
        // With both permissions off the file must come out unencrypted, which the first qpdf call
        // checks.
        out.SetPermissions(false, false);
        ASSERT_TRUE(out.Write(doc.get(), sheet.get(), nullptr));
        ASSERT_TRUE(out.WriteToFile(open));
    }
    {
        // The setting is filled in before the second writer is created and written, as this export
        // is the one that has to pick it up.
        m_settings.PdfOwnerPassword = QStringLiteral("secret");
        ReportPdfOut out;
        out.SetPermissions(true, false);
        ASSERT_TRUE(out.Write(doc.get(), sheet.get(), nullptr));
        ASSERT_TRUE(out.WriteToFile(locked));
    }
    RUN_OR_SKIP(plain, "qpdf", QStringLiteral("--show-encryption"), open);
    EXPECT_TRUE(plain.contains(QStringLiteral("File is not encrypted"))) << plain.toStdString();

    // The macro above has already made sure that qpdf is installed. No password is passed here, so
    // the output also shows that the protected file can be opened without one.
    const QString enc = RunTool(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), locked});
    EXPECT_TRUE(enc.contains(QStringLiteral("print low resolution: allowed"))) << enc.toStdString();
    EXPECT_TRUE(enc.contains(QStringLiteral("extract for any purpose: allowed")))
        << enc.toStdString();
    EXPECT_TRUE(enc.contains(QStringLiteral("modify other: allowed"))) << enc.toStdString();
    // The one right expected to be denied here: (true, false) still allows low resolution
    // printing, extraction and other changes, but no changes to annotations.
    EXPECT_TRUE(enc.contains(QStringLiteral("modify annotations: not allowed")))
        << enc.toStdString();
    // The owner password comes from the setting.
    const QString owner = RunTool(QStringLiteral("qpdf"),
                              {QStringLiteral("--password=secret"), QStringLiteral("--show-encryption"),
                               locked});
    EXPECT_TRUE(owner.contains(QStringLiteral("owner password"))
                || owner.contains(QStringLiteral("Supplied password is owner password")))
        << owner.toStdString();
}

TEST_F(ReportOutputs, BadImagePrintsThePlaceholder)
{
    DocumentNode doc(QStringLiteral("Images"));
    // A missing image must not make the export fail. Both the write and the file succeed, and the
    // page shows a text with the name of the image in its place.
    doc.AddChild(new ImageNode(QStringLiteral("missing.png")));
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("image.pdf"));
    ReportPdfOut out;
    ASSERT_TRUE(out.Write(&doc, sheet.get(), nullptr));
    ASSERT_TRUE(out.WriteToFile(file));
    RUN_OR_SKIP(text, "pdftotext", file, QStringLiteral("-"));
    EXPECT_TRUE(text.contains(QStringLiteral("Image not found: 'missing.png'"))) << text.toStdString();
}

TEST_F(ReportOutputs, TwoDocumentsContinueTheirPageNumbers)
{
    auto first = MakeReport(150, QStringLiteral("First"));
    auto second = MakeReport(3, QStringLiteral("Second"));
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("two.pdf"));
    ReportPdfOut out;
    out.SetDocumentAnchors(true);
    ASSERT_TRUE(out.Write(first.get(), sheet.get(), nullptr));
    // The count is read between the two writes, because the same writer goes on counting with the
    // next document.
    const int firstPages = out.GetPagesWritten();
    ASSERT_GE(firstPages, 2);
    ASSERT_TRUE(out.Write(second.get(), sheet.get(), nullptr));
    EXPECT_EQ(out.GetDocumentsWritten(), 2);
    ASSERT_TRUE(out.WriteToFile(file));
    // Finished: a further document is refused.
    EXPECT_FALSE(out.Write(second.get(), sheet.get(), nullptr));

    // The second document starts on a new page directly after the first. If the first one took 4
    // pages, page 5 must hold "Second heading" and its footer must read "Page 5", not "Page 1".
    const int last = firstPages + 1;
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const QString text = PageText(file, last);
    EXPECT_TRUE(text.contains(QStringLiteral("Second heading"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page %1").arg(last))) << text.toStdString();
}

// Outline titles in an East Asian code page need that page's encoder even when no drawn text
// loaded it.
TEST_F(ReportOutputs, EastAsianOutlineTitlesOfLatinDocuments)
{
    DocumentNode doc(QString::fromUtf8("한국어 보고서"));
    // The only drawn text is Latin, which leaves the Korean title and the Japanese group name to
    // appear in the outline alone.
    doc.AddParagraph(QStringLiteral("Latin text only"), QString());
    CssStyleSheet sheet;
    const QString file = Path(QStringLiteral("outline-cjk.pdf"));
    ReportPdfOut out;
    out.SetDocumentAnchors(true);
    // The group is opened before the document is written and closed before the file is, so that
    // its entry is complete when the outline goes out.
    out.BeginOutlineGroup(QString::fromUtf8("日本語のグループ"));
    ASSERT_TRUE(out.Write(&doc, &sheet, nullptr)) << out.GetErrorString().toStdString();
    out.EndOutlineGroup();
    ASSERT_TRUE(out.WriteToFile(file)) << out.GetFileError().toStdString();
    // Errors are asked for again after the file has been written, since the true result of Write
    // says nothing about what happens later.
    EXPECT_FALSE(out.HasError()) << out.GetErrorString().toStdString();

    // The text in "check" is not read. The call counts because the macro demands that qpdf ran
    // successfully on the file.
    RUN_OR_SKIP(check, "qpdf", QStringLiteral("--check"), file);
    RUN_OR_SKIP(outline, "qpdf", QStringLiteral("--json"), QStringLiteral("--json-key=outlines"), file);
    // The JSON is searched as plain text, so the single blank after the colon is part of the
    // match.
    EXPECT_TRUE(outline.contains(QString::fromUtf8("\"title\": \"日本語のグループ\"")))
        << outline.toStdString();
    EXPECT_TRUE(outline.contains(QString::fromUtf8("\"title\": \"한국어 보고서\"")))
        << outline.toStdString();
}

TEST_F(ReportOutputs, PageSizeFallsBackToA4)
{
    auto doc = MakeReport(1);
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("a4.pdf"));
    ReportPdfOut out;
    // A width of 0 makes the whole size unusable: the height of 300 is not kept either, and both
    // sides come from A4.
    out.SetPageSize(QSizeF(0, 300));
    ASSERT_TRUE(out.Write(doc.get(), sheet.get(), nullptr));
    ASSERT_TRUE(out.WriteToFile(file));
    RUN_OR_SKIP(info, "pdfinfo", file);
    EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts"))) << info.toStdString();
}

TEST_F(ReportOutputs, FailedOrCanceledExportKeepsTheOldFile)
{
    auto doc = MakeReport(50);
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("keep.pdf"));
    {
        // The inner block closes the file before the export starts, so the old content is on disk
        // and no open handle is left.
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content");
    }
    ReportPdfOut out;
    // Cancel as soon as the layout reports progress.
    QObject::connect(&out, &IReportOut::LayoutProgressChanged, &out, &ReportPdfOut::CancelTask);
    EXPECT_FALSE(out.Write(doc.get(), sheet.get(), nullptr));
    EXPECT_TRUE(out.IsCanceled());
    // After a canceled write there is no complete document to save, so the call must fail with an
    // error text and must not touch the existing file.
    EXPECT_FALSE(out.WriteToFile(file));
    EXPECT_FALSE(out.GetFileError().isEmpty());
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old content"));
}

TEST_F(ReportOutputs, ExporterReportsWhyAnExportFailed)
{
    auto doc = MakeReport(2);
    auto sheet = MakeSheet();
    ReportExporterTool tool(doc.get(), sheet.get(), nullptr);
    EXPECT_FALSE(tool.ExportPdf(Path(QStringLiteral("no/such/folder/x.pdf"))));
    // The count comes first and is fatal: one failed export must leave exactly one message, and
    // the text below is then known to belong to it.
    ASSERT_EQ(m_messages.Count(), 1) << m_messages.GetTestoMessaggi().toStdString();
    EXPECT_TRUE(m_messages.GetTestoMessaggi().contains(QStringLiteral("Error creating Pdf file:")))
        << m_messages.GetTestoMessaggi().toStdString();
    // For these two formats only the result is checked. The missing folder has to come back as
    // false here as well.
    EXPECT_FALSE(tool.ExportLatex(Path(QStringLiteral("no/such/folder/x.tex"))));
    EXPECT_FALSE(tool.ExportHtml(Path(QStringLiteral("no/such/folder/x.html"))));
}

TEST_F(ReportOutputs, ExporterNamesAReplacedFont)
{
    DocumentNode doc(QStringLiteral("Fonts"));
    doc.AddParagraph(QStringLiteral("Odd font"), QStringLiteral("odd"));
    CssStyleSheet sheet;
    sheet.Parse(QStringLiteral("p.odd { font-family: NoSuchFamilyAnywhere; }"));
    ReportExporterTool tool(&doc, &sheet, nullptr);
    const QString file = Path(QStringLiteral("fonts.pdf"));
    // A font that cannot be found does not stop the export: the file is written all the same, and
    // a message names the family that was asked for.
    EXPECT_TRUE(tool.ExportPdf(file));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(m_messages.GetTestoMessaggi().contains(
        QStringLiteral("Unable to use font NoSuchFamilyAnywhere in Pdf file.")))
        << m_messages.GetTestoMessaggi().toStdString();
}

TEST_F(ReportOutputs, ExporterWritesEveryFormat)
{
    auto doc = MakeReport(5, QStringLiteral("Grüße"));
    auto sheet = MakeSheet();
    ReportExporterTool tool(doc.get(), sheet.get(), QSizeF(595, 842), nullptr);
    EXPECT_TRUE(tool.ExportHtml(Path(QStringLiteral("r.html"))));
    EXPECT_TRUE(tool.ExportExcel(Path(QStringLiteral("r.xls.html"))));
    ASSERT_TRUE(tool.ExportLatex(Path(QStringLiteral("r.tex"))));
    QFile tex(Path(QStringLiteral("r.tex")));
    ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
    // The title is part of the heading, so its umlauts must reach the LaTeX source as UTF-8
    // letters, not as escape commands.
    EXPECT_TRUE(QString::fromUtf8(tex.readAll()).contains(QStringLiteral("Grüße")));
    // Successful exports have to stay silent, so any message at all fails the test.
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(ReportOutputs, ExporterLayoutSizeFromThePageRule)
{
    DocumentNode doc(QStringLiteral("Size"));
    CssStyleSheet sheet;
    sheet.Parse(QStringLiteral("@page { size: A5 landscape; }"));
    ReportExporterTool fromRule(&doc, &sheet, nullptr);
    // A5 is 148 x 210 mm, or 419.53 x 595.28 points. Landscape swaps the sides, so the longer one
    // becomes the width.
    EXPECT_NEAR(fromRule.GetLayoutSize().width(), 595.28, 0.01);
    EXPECT_NEAR(fromRule.GetLayoutSize().height(), 419.53, 0.01);
    CssStyleSheet plain;
    ReportExporterTool fromDefault(&doc, &plain, nullptr);
    // Without an @page rule the size must equal that of a default CssPageSize, whatever that is,
    // so no numbers are repeated here.
    EXPECT_EQ(fromDefault.GetLayoutSize(), CssPageSize().GetSize());
}

TEST_F(ReportOutputs, QtOutputOnAPdfPrinter)
{
    auto doc = MakeReport(80);
    auto sheet = MakeSheet();
    const QString file = Path(QStringLiteral("printer.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);

    ReportExporterTool tool(doc.get(), sheet.get(), QSizeF(595.2756, 841.8898), nullptr);
    // Numbering starts at 5, so the first printed page must carry "Page 5" in its footer.
    tool.SetStartNumbering(5);
    EXPECT_TRUE(tool.Print(&printer));
    RUN_OR_SKIP(text, "pdftotext", file, QStringLiteral("-"));
    EXPECT_TRUE(text.contains(QStringLiteral("Statement heading"))) << text.toStdString();
    // Row 80 is the last row of the table, so finding it shows that the output was not cut off at
    // a page break.
    EXPECT_TRUE(text.contains(QStringLiteral("Row 80"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 5"))) << text.toStdString();
}

TEST_F(ReportOutputs, QtOutputPageRangeAndLayoutSize)
{
    auto doc = MakeReport(400);
    auto sheet = MakeSheet();
    ReportQtOut out(QStringLiteral("Range"), QSizeF(595.2756, 841.8898));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path(QStringLiteral("range.pdf")));
    // One layout serves both paint runs below, which differ only in the page range set on the
    // printer.
    ASSERT_TRUE(out.Layout(doc.get(), sheet.get(), &printer, nullptr));
    ASSERT_GE(out.GetPageCount(), 5);
    // A range past the end paints every page.
    printer.setFromTo(out.GetPageCount() + 1, out.GetPageCount() + 2);
    out.PaintDocument(&printer);
    EXPECT_EQ(out.GetPagesPainted(), out.GetPageCount());
    printer.setFromTo(2, 3);
    out.PaintDocument(&printer);
    // The range 2 to 3 includes both ends. The result is 2 although the run before painted every
    // page, so the counter starts again with each call.
    EXPECT_EQ(out.GetPagesPainted(), 2);

    const QSizeF before = out.GetLayoutSize();
    // A negative size is ignored and the size set in the constructor stays in force.
    out.SetLayoutSize(QSizeF(-1, -1));
    EXPECT_EQ(out.GetLayoutSize(), before);
}

// The preview's road: pages laid out a page at a time on a high-resolution printer. Texts
// summed from the fonts' pair advances give the pages that Qt's layout of every text gives,
// painting command for painting command.
TEST_F(ReportOutputs, SummedTextSizesLayTheSamePages)
{
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Journal"));
    auto *heading = new Heading1Node;
    doc->AddChild(heading);
    heading->AddText(QStringLiteral("Journal of the year"));
    TableNode *table = doc->AddTable(QStringLiteral("grid"));
    for (int c = 0; c < 5; ++c)
        table->AddColumnNode();
    for (int i = 0; i < 2500; ++i) {
        TableRowNode *row = table->AddRow();
        // Day and month are padded to two digits: i = 30 gives day 1 + 2 = 3 and month 1 + 6 = 7,
        // hence "03.07.2026".
        row->AddCell(QStringLiteral("%1.%2.2026").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                         .arg(1 + i % 12, 2, 10, QLatin1Char('0')), QString());
        row->AddCell(QString::number(1000 + i * 7), QString());
        // Every ninth row brings accented letters, so the sums are compared for more than plain
        // ASCII texts.
        row->AddCell(i % 9 == 0 ? QStringLiteral("Caff\u00e8 e t\u00e8, ufficio %1").arg(i)
                                : QStringLiteral("Transaction number %1 of the journal").arg(i),
                     QString());
        // The largest product is 2499 * 37 = 92463, so the remainder changes nothing and the
        // amount climbs from -50000 to 42463. Rows 0 to 1351 are negative and bold, and the later
        // ones use the normal weight.
        const int amount = i * 37 % 100000 - 50000;
        row->AddCell(QStringLiteral("%1.%2").arg(amount).arg(i % 100, 2, 10, QLatin1Char('0')),
                     amount < 0 ? QStringLiteral("num neg") : QStringLiteral("num"));
        row->AddCell(QStringLiteral("1'%1.11").arg(i % 1000, 3, 10, QLatin1Char('0')), QString());
    }
    auto sheet = MakeSheet();
    // Right alignment makes the position of a text depend on its width, and bold brings in a
    // second set of advances, so a wrong sum would show up in the recorded commands.
    sheet->Parse(QStringLiteral("td { border: 1px solid black; padding: 2pt; }"
                                " .num { text-align: right; } .neg { font-weight: bold; }"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // Lays out and draws the whole document once with a writer of its own. It returns the recorded
    // commands of each page and passes the number of summed texts out through the pointer.
    const auto pages = [&](qint64 *summed) {
        ReportQtOut out(QStringLiteral("Journal"), QSizeF(595.2756, 841.8898));
        QtDevice *device = out.NewDevice();
        out.BeginLayout(doc.get(), sheet.get(), &printer, nullptr);
        // The loop has no body because the call does the work; it returns false once there is
        // nothing left to lay out.
        while (out.LayoutMore(0)) {
        }
        std::vector<QByteArray> drawn;
        for (int page = 1; page <= out.GetPageCount(); ++page) {
            QPicture picture;
            QPainter painter(&picture);
            out.DrawPage(&painter, page);
            // Recording ends with the painter, so it has to be finished before the picture's bytes
            // are read.
            painter.end();
            // This constructor copies the bytes, which is needed because the picture is destroyed
            // at the end of each turn.
            drawn.emplace_back(picture.data(), int(picture.size()));
        }
        *summed = device->GetSummedTextCount();
        return drawn;
    };
    qint64 summed = 0;
    // The flag is static and shared by all devices, so it is reset as soon as the reference run is
    // over; otherwise the second run and later tests would measure every text too.
    QtDevice::measureEveryText = true;
    const std::vector<QByteArray> laidOut = pages(&summed);
    QtDevice::measureEveryText = false;
    EXPECT_EQ(summed, 0);
    const std::vector<QByteArray> fromSums = pages(&summed);
    // The table alone has 2500 * 5 = 12500 cell texts, so most of them must have been summed.
    // Without this check the comparison could pass with both runs measuring in the same way.
    EXPECT_GT(summed, 10000);
    ASSERT_GT(laidOut.size(), 20u);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(fromSums.size(), laidOut.size());
    for (size_t i = 0; i < laidOut.size(); ++i)
        EXPECT_TRUE(fromSums[i] == laidOut[i]) << "page " << i + 1;
}

TEST_F(ReportOutputs, ClipboardGetsHtmlAndText)
{
    auto doc = MakeReport(3);
    auto sheet = MakeSheet();
    ReportExporterTool tool(doc.get(), sheet.get(), nullptr);
    ASSERT_TRUE(tool.ExportClipboard());
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains(QStringLiteral("Row 3")));
    // In the plain text the cells of a row are separated by a tab, so row 2 reads "Row 2", a tab
    // and "20.00".
    EXPECT_TRUE(data->text().contains(QStringLiteral("Row 2\t20.00")));
}

TEST(ReportQtOutFunctions, PrinterMarginsTakeTheLargest)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // QMarginsF takes left, top, right and bottom, so the largest margin is the bottom one, 16
    // points. The expected result uses it on all four sides.
    printer.setPageMargins(QMarginsF(10, 12, 14, 16), QPageLayout::Point);
    const PrinterMarginsPt margins = PrinterMargins(&printer);
    EXPECT_NEAR(margins.left, 16, 0.01);
    EXPECT_NEAR(margins.top, 16, 0.01);
    EXPECT_NEAR(margins.right, 16, 0.01);
    EXPECT_NEAR(margins.bottom, 16, 0.01);
    // Without a printer the function is expected to give zero margins, so a null pointer is valid
    // input.
    const PrinterMarginsPt none = PrinterMargins(nullptr);
    EXPECT_EQ(none.left, 0);

    // The same printer is asked twice and only the second argument differs: 1 must give a page
    // wider than high, 0 one higher than wide, whatever paper size is set.
    const CssPageSize landscape = PageSizeFromPrinter(&printer, 1);
    EXPECT_GT(landscape.GetWidth(), landscape.GetHeight());
    const CssPageSize portrait = PageSizeFromPrinter(&printer, 0);
    EXPECT_LT(portrait.GetWidth(), portrait.GetHeight());
}
