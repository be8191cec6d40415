/*
 * Builds report documents that press on the limits of the PDF export and checks that they come out
 * whole or are refused with a message. Each test makes a DocumentNode tree and passes it to the
 * fixture's Export, which runs ReportPdfOut and hands back an error text, empty on success. Where
 * the content itself matters, the PDF goes into the fixture's temporary folder and command line
 * tools read it back. A missing tool skips the rest of a test, after the export has been checked.
 */
#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/headingnode.h"
#include "report/paragraphnode.h"
#include "report/reportpdfout.h"
#include "report/sectionnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "tests/report/devicetestsupport.h"
#include "tests/support/costocrescita.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Report;

namespace {

// A word without break positions: "abc...zabc...".
QString LongWord(int length)
{
    QString word(length, QLatin1Char('a'));
    // The letters repeat every 26 places (0 gives a, 25 gives z, 26 gives a again), so text lost
    // or swapped within the word shows up in a comparison.
    for (int i = 0; i < length; ++i)
        word[i] = QChar('a' + i % 26);
    return word;
}

// The paragraph's text inside depth nested blocks.
std::unique_ptr<DocumentNode> NestedDocument(int depth, const QString &text)
{
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Nested"));
    BaseNode *parent = doc.get();
    // Each turn moves parent down into the new section, so the sections lie inside one another and
    // not side by side. A depth of 0 puts the paragraph straight into the document.
    for (int i = 0; i < depth; ++i)
        parent = parent->AddSection();
    parent->AddParagraph(text, QString());
    return doc;
}

class PdfExportLimits : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Writes the document; the error text, empty on success.
    QString Export(DocumentNode *doc, const QString &name = QString())
    {
        ReportPdfOut out;
        out.SetTitle(doc->GetTitle());
        // An empty error text means success to the callers, so a failed Write without a message is
        // reported as "failed".
        if (!out.Write(doc, &m_sheet, nullptr))
            return out.GetErrorString().isEmpty() ? QStringLiteral("failed") : out.GetErrorString();
        // Without a name the export ends here and no file is asked for.
        if (!name.isEmpty() && !out.WriteToFile(m_dir.filePath(name)))
            return out.GetFileError();
        return QString();
    }

    QTemporaryDir m_dir{TestEnvironment::TempFolder() + QStringLiteral("/limits-XXXXXX")};
    CssStyleSheet m_sheet;
};

} // namespace

TEST_F(PdfExportLimits, WordsPastTheLibraryStringLimitExport)
{
    const QString word = LongWord(70000);
    auto inParagraph = std::make_unique<DocumentNode>(QStringLiteral("Paragraph"));
    inParagraph->AddParagraph(word, QString());
    auto inCell = std::make_unique<DocumentNode>(QStringLiteral("Cell"));
    TableNode *table = inCell->AddTable(QString());
    table->AddColumnNode();
    table->AddColumnNode();
    TableRowNode *row = table->AddRow();
    row->AddCell(QStringLiteral("left"), QString());
    row->AddCell(word, QString());
    for (DocumentNode *doc : {inParagraph.get(), inCell.get()})
        EXPECT_EQ(Export(doc), QString()) << doc->GetTitle().toStdString();
}

TEST_F(PdfExportLimits, HundredNestedBlocksAndALongWordExportWhole)
{
    const QString word = LongWord(200000);
    auto doc = NestedDocument(100, word);
    ASSERT_EQ(Export(doc.get(), QStringLiteral("deep.pdf")), QString());
    const QString path = m_dir.filePath(QStringLiteral("deep.pdf"));
    if (!HasTool(QStringLiteral("qpdf")) || !HasTool(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "qpdf or poppler-utils are not installed";
    bool clean = false;
    RunTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path}, &clean);
    EXPECT_TRUE(clean) << "qpdf --check reports problems in " << path.toStdString();
    QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // pdftotext puts line and page breaks into the word. The word has only letters, so removing
    // all white space takes away nothing of its own.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    // The word is broken over lines and pages, nothing of it cut off at the page edge.
    EXPECT_EQ(text.size(), word.size());
    // EXPECT_TRUE keeps a failure from printing two strings of 200000 characters; the size check
    // above gives the numbers.
    EXPECT_TRUE(text == word);
}

TEST_F(PdfExportLimits, NestingPastTheLimitIsRefused)
{
    // With the two levels for the text, 254 blocks give 256 levels, the last depth allowed, and
    // 255 give 257, the first one refused.
    const struct
    {
        int depth; // blocks around the paragraph; its text lies two levels deeper
        bool refused;
    } cases[] = {{25, false}, {254, false}, {255, true}, {10000, true}};
    for (const auto &c : cases) {
        auto doc = NestedDocument(c.depth, QStringLiteral("deep"));
        // CPU time of this thread: a busy machine does not add to it.
        const qint64 inizio = korvel::MicrosecondiCpu();
        const QString error = Export(doc.get());
        if (c.refused) {
            EXPECT_EQ(error,
                      QStringLiteral(
                          "The report is nested more than 256 levels deep and cannot be exported."))
                << c.depth;
            // 1000000 microseconds are one second, a bound that the depth of 10000 must keep too.
            EXPECT_LT(korvel::MicrosecondiCpu() - inizio, 1000000)
                << c.depth << ": refused before the layout";
        } else {
            EXPECT_EQ(error, QString()) << c.depth;
        }
    }
}

// Nesting within the limit costs in proportion to its depth: ten times the
// depth gives about ten times the CPU time (quadratic would be a hundred).
TEST_F(PdfExportLimits, ExportTimeGrowsLinearlyWithNesting)
{
    const auto export_ = [this](int depth) {
        auto doc = NestedDocument(depth, QStringLiteral("deep"));
        EXPECT_EQ(Export(doc.get()), QString()) << depth;
    };
    const double ratio =
        korvel::RapportoCosti([&] { export_(25); }, [&] { export_(250); });
    // Kept in the test's results as a whole number: a ratio of 9.5 is recorded as 950.
    RecordProperty("ratio_x100", int(ratio * 100));
    EXPECT_LT(ratio, korvel::LimiteLineare);
}

TEST_F(PdfExportLimits, TextAfterANulIsKept)
{
    // Built from a QChar, the string has length 1 and holds the zero character; from a C string
    // literal it would end before it.
    const QString nul(QChar(0));
    auto doc =
        std::make_unique<DocumentNode>(QStringLiteral("Title") + nul + QStringLiteral("end"));
    doc->AddToHeader(new TextNode(QStringLiteral("Header") + nul + QStringLiteral("tail")));
    auto *heading = new Heading1Node;
    doc->AddChild(heading);
    heading->AddText(QStringLiteral("Heading") + nul + QStringLiteral("tail"));
    doc->AddParagraph(QStringLiteral("Paragraph") + nul + QStringLiteral("tail"), QString());
    TableNode *table = doc->AddTable(QString());
    table->AddColumnNode();
    table->AddRow()->AddCell(QStringLiteral("Cell") + nul + QStringLiteral("tail"), QString());
    ASSERT_EQ(Export(doc.get(), QStringLiteral("nul.pdf")), QString());
    const QString path = m_dir.filePath(QStringLiteral("nul.pdf"));
    if (!HasTool(QStringLiteral("pdftotext")) || !HasTool(QStringLiteral("pdfinfo")))
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString text = RunTool(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    for (const char *part : {"Header", "Heading", "Paragraph", "Cell"}) {
        // White space may stand where the zero character was, or nothing at all; what counts is
        // that the tail follows its own first part.
        const QRegularExpression kept(QString::fromLatin1(part) + QStringLiteral("\\s*tail"));
        EXPECT_TRUE(text.contains(kept)) << part << "\n" << text.toStdString();
    }
    const QString info = RunTool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Title\\s*end"))))
        << info.toStdString();
}
