/*
 * Lays out a small report and draws it page by page on three devices: PdfDevice, QtDevice on a
 * printer writing PDF, and MockDevice, which records the drawn strings. The first two tests share
 * FillDocument and kExpectedTexts, read their file back with the poppler tools and skip when those
 * are missing. Each test builds nodes and sheet, creates the view, calls Layout once and then
 * DrawPage with page numbers counted from 1. Layout must come first, since the page count is read
 * from the view afterwards.
 */
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/layoutcontext.h"
#include "report/documentdocview.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/headingnode.h"
#include "report/imagenode.h"
#include "report/mockdevice.h"
#include "report/paragraphnode.h"
#include "report/pdfdevice.h"
#include "report/pdfexception.h"
#include "report/qtdevice.h"
#include "report/textnode.h"
#include "report/virtualnode.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Report;

namespace {

// Eighty numbered lines carry the document past one page, so page changes and the repeated header
// are exercised. The image is only a name here: each caller has to register "logo.png" with the
// file provider given to its device.
void FillDocument(DocumentNode *document, CssStyleSheet *sheet)
{
    document->AddToHeader(new TextNode(QStringLiteral("Page header text")));
    auto *heading = new Heading1Node;
    document->AddChild(heading);
    heading->AddText(QStringLiteral("Balance sheet"));
    ParagraphNode *bold = document->AddParagraph(QStringLiteral("Bold paragraph"), QString());
    bold->SetStyleAttributes(QStringLiteral("font-weight: bold"));
    document->AddParagraph(QStringLiteral("Прибыль и убытки"), QString());
    document->AddChild(new ImageNode(QStringLiteral("logo.png")));
    for (int i = 1; i <= 80; ++i)
        document->AddParagraph(QStringLiteral("Line number %1 of a long report").arg(i), QString());
    sheet->Parse(QStringLiteral("body { font-family: Helvetica; font-size: 10pt }"));
}

const char *const kExpectedTexts[] = {"Page header text",
                                      "Balance sheet",
                                      "Bold paragraph",
                                      "Прибыль и убытки",
                                      "Line number 1 of a long report",
                                      "Line number 80 of a long report"};

} // namespace

// The views' own drawing, paginated onto the PDF device as the PDF output does it.
TEST(PdfDeviceLayout, DocumentIsPaginatedIntoReadablePages)
{
    if (!HasTool(QStringLiteral("pdftotext")) || !HasTool(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils are not installed";
    DocumentNode document(QStringLiteral("Layout check"));
    CssStyleSheet sheet;
    FillDocument(&document, &sheet);
    MemoryFileProvider provider;
    provider.Add(QStringLiteral("logo.png"), SquareImage(Qt::red, "PNG"));

    // A4 in points: 210 mm / 25.4 * 72 = 595.2756 and 297 mm / 25.4 * 72 = 841.8898.
    const QSizeF a4(595.2755994913236, 841.8897764234434);
    const QString path = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("layout.pdf"));
    // The handle is created and freed outside the inner block, so that view and device are gone
    // before HPDF_Free releases the document they drew into.
    HPDF_Doc pdf = HPDF_New(&PdfErrorHandler, nullptr);
    {
        PdfDevice device(pdf);
        device.GetFontManager().SetSystemFontFolders({});
        device.SetFileProvider(&provider);
        LayoutContext context;
        std::unique_ptr<DocView> view = CreateDocumentDocView(&document, &sheet);
        // Page 1 is added before Layout and gets its size from the view afterwards, so the loop
        // adds pages only from page 2 on; adding one for page 1 as well would leave an extra sheet
        // in front. Finish runs after the last page and before the file is saved.
        ASSERT_NO_THROW({
            device.AddPage(a4);
            view->Layout(&device, &context, a4, 0);
            device.SetPageSize(view->GetPageSize(1));
            for (int page = 1; view->HasPage(page) && page <= view->GetPageCount(); ++page) {
                if (page > 1)
                    device.AddPage(view->GetPageSize(page));
                view->DrawPage(&device, page);
            }
            device.Finish();
        });
        ASSERT_GE(view->GetPageCount(), 2);
        ASSERT_EQ(HPDF_SaveToFile(pdf, path.toUtf8().constData()), HPDF_STATUS(HPDF_OK));
        EXPECT_TRUE(device.GetMissingFonts().isEmpty());
    }
    HPDF_Free(pdf);

    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("595.276 x 841.89 pts (A4)"))) << info.toStdString();
    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char *expected : kExpectedTexts)
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Image not"))) << text.toStdString();
    // pdftotext closes each page with a form feed, so equal counts fit one header per page.
    EXPECT_EQ(text.count(QStringLiteral("Page header text")), text.count(QLatin1Char('\f')));
}

// The painting protocol of the Qt output: measure against the printer, then paint page by page.
TEST(QtDeviceLayout, DocumentIsPaintedOnAPdfPrinter)
{
    if (!HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "poppler-utils are not installed";
    DocumentNode document(QStringLiteral("Layout check"));
    CssStyleSheet sheet;
    FillDocument(&document, &sheet);
    MemoryFileProvider provider;
    provider.Add(QStringLiteral("logo.png"), SquareImage(Qt::red, "PNG"));
    const QString path =
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("qtlayout.pdf"));
    int pages = 0;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        QtDevice device;
        device.SetPaintDevice(&printer);
        device.SetFileProvider(&provider);
        LayoutContext context;
        std::unique_ptr<DocView> view = CreateDocumentDocView(&document, &sheet);
        view->Layout(&device, &context, QSizeF(595.2755994913236, 841.8897764234434), 0);
        pages = view->GetPageCount();
        ASSERT_GE(pages, 2);
        const QRectF paper = printer.pageRect(QPrinter::Point);
        device.BeginPaint(&printer);
        ASSERT_NE(device.GetPainter(), nullptr);
        for (int page = 1; page <= pages; ++page) {
            // The printer already has its first page when painting begins, so newPage is needed
            // only between pages.
            if (page > 1)
                printer.newPage();
            // Saving and restoring around each page stops the shift below from adding up from one
            // page to the next.
            device.SaveState();
            // The painter's origin is the corner of the printable area, while the layout counts
            // from the paper edge. With a left margin of 12 points, x = 50 is moved to 38, which
            // again lies 50 points from the edge.
            device.SetTransform(QTransform::fromTranslate(-paper.left(), -paper.top()));
            view->DrawPage(&device, page);
            device.RestoreState();
        }
        device.EndPaint();
    }
    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char *expected : kExpectedTexts)
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_FALSE(text.contains(QStringLiteral("Image not"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Page header text")), pages);
}

// A text view draws what its node's text is, whether the node keeps it (a text node, and the
// following lines of one that wraps), makes it of its children (a span without text of its own)
// or names a value (a field).
TEST(MockDeviceLayout, TextViewsDrawTheirNodesTexts)
{
    DocumentNode document(QStringLiteral("Texts"));
    CssStyleSheet sheet;
    sheet.Parse(QStringLiteral("body { font-family: Helvetica; font-size: 10pt }"));
    document.AddParagraph(QStringLiteral("Kept text"), QString());
    auto *span = new VirtualNode(QStringLiteral("span"));
    span->AddText(QStringLiteral("Made of "));
    span->AddText(QStringLiteral("two parts"));
    document.AddParagraph()->AddChild(span);
    QStringList words;
    for (int i = 1; i <= 40; ++i)
        words << QStringLiteral("word%1").arg(i);
    const QString wrapping = words.join(QLatin1Char(' '));
    document.AddParagraph(wrapping, QString());
    ParagraphNode *number = document.AddParagraph(QStringLiteral("Page "), QString());
    number->AddChild(new FieldNode(QStringLiteral("page-nr")));

    MockDevice device;
    LayoutContext context;
    std::unique_ptr<DocView> view = CreateDocumentDocView(&document, &sheet);
    // The narrow width makes the forty words wrap, while the height of 2000 keeps everything on
    // one page, so a single DrawPage call yields all the strings.
    view->Layout(&device, &context, QSizeF(300, 2000), 0);
    ASSERT_EQ(view->GetPageCount(), 1);
    view->DrawPage(&device, 1);

    const QStringList drawn = device.GetDrawnTexts();
    ASSERT_GE(drawn.size(), 6) << drawn.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(drawn.at(0), QStringLiteral("Kept text"));
    EXPECT_EQ(drawn.at(1), QStringLiteral("Made of two parts"));
    // Drops the two strings before the wrapped lines and the two after them: with seven drawn,
    // mid(2, 3) takes indexes 2 to 4. Joining with single blanks must give back the original, so
    // no line may carry the blank at its break.
    const QStringList lines = drawn.mid(2, drawn.size() - 4);
    EXPECT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(QLatin1Char(' ')), wrapping);
    EXPECT_EQ(drawn.at(drawn.size() - 2), QStringLiteral("Page "));
    EXPECT_EQ(drawn.last(), QStringLiteral("1"));
}
