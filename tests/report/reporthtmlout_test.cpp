/*
 * Checks the HTML and Excel writers by comparing their text with literal markup, character for
 * character. The tests build a document tree, pass it with an optional style sheet to a new writer
 * and read the result back as a string, or take it through a device or a file. The two golden
 * tests share one head and one body template, while the small cases cut the head off and compare
 * the rest. Indentation and line breaks are part of the expectation, so a change in the layout of
 * the markup fails here too.
 */
#include "report/reporthtmlout.h"

#include "report/reportexcelout.h"
#include "sampledocument.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Report;

namespace {

// The text starts right after the opening parenthesis, as the doctype has to be the first thing in
// the result. The td.amount rule stands for the sample sheet; the three rules above it appear with
// an empty sheet as well.
const char *const kHead =
    R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Strict//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd">
<html>
<head>
<title>Sample &amp; &lt;Co&gt;</title>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<meta http-equiv="Content-Language" content="en" />
<style type="text/css">
table{border-collapse:collapse;}
td{vertical-align: top;}
caption{text-align: left;}
   td.amount {
      text-align:right;
   }

</style></head>
)";

// The sample body; %1 is the content of the "zero" cell, which the Excel variant leaves out.
const char *const kBody = R"(
<body>
   <h1>
      <span>Balance</span>
   </h1>
   <p class="note" style="font-weight:bold;">
      <span>Cash &lt;&amp;&gt; bank</span>
      <br />
      <span>&nbsp;</span>
      <field class="pg"></field>
   </p>
   <div class="x" __urllink="https://example.com/a?b=1&amp;c=2"><a href="https://example.com/a?b=1&amp;c=2">
      <span>Link</span>
      <img></img>
   </a></div>
   <ul>
      <li>
         <span>one</span>
      </li>
   </ul>
   <ol>
      <li>
         <span>first</span>
      </li>
   </ol>
   <table class="grid">
      <caption>
         <span>Accounts</span>
      </caption>
      <col />
      <col class="amount" />
      <thead>
         <tr>
            <th>
               <span>Account</span>
            </th>
            <th>
               <span>Amount</span>
            </th>
         </tr>
      </thead>
      <tbody>
         <tr>
            <td>
               <span>Cash</span>
            </td>
            <td class="amount zero">%1</td>
         </tr>
         <tr class="total">
            <td colspan="2">
               <span>Total 100%</span>
            </td>
         </tr>
      </tbody>
   </table>
</body></html>
)";

// The line breaks and the indentation belong to the cell: with content, the closing td stands on
// its own line, while the empty string used for Excel leaves the opening and closing td side by
// side.
const char *const kZeroCellContent = R"(
               <span>0.00</span>
            )";

QString Body(const char *zeroCell)
{
    QString body = QString::fromUtf8(kBody);
    // A plain replacement touches just the "%1" marker. The "100%" in the total row is followed by
    // "<", so it does not match and stays as it is.
    return body.replace(QLatin1String("%1"), QString::fromUtf8(zeroCell));
}

QString WriteHtml(ReportHtmlOut &out, DocumentNode *doc, CssStyleSheet *sheet)
{
    // A fatal ASSERT_ needs a function returning void, so a failed write is only recorded here and
    // the result still goes back to the caller for comparison.
    EXPECT_TRUE(out.Write(doc, sheet, nullptr));
    return out.GetResult();
}

// The part of the result between "</head>\n" and the end.
QString BodyOf(const QString &html)
{
    const int at = html.indexOf(QLatin1String("</head>\n"));
    // The marker is 8 characters long, 7 for the tag and 1 for the line break. If it is not found
    // the function returns an empty string, which matches none of the expected bodies, so the
    // comparison fails visibly.
    return at < 0 ? QString() : html.mid(at + 8);
}

} // namespace

TEST(ReportHtmlOut, SampleDocumentGoldenText)
{
    auto doc = MakeSampleDocument();
    auto sheet = MakeSampleSheet();
    ReportHtmlOut out;
    const QString html = WriteHtml(out, doc.get(), sheet.get());
    EXPECT_EQ(html, QString::fromUtf8(kHead) + Body(kZeroCellContent));
    EXPECT_FALSE(out.HasError());
    EXPECT_TRUE(out.GetErrorString().isEmpty());
    EXPECT_TRUE(out.GetNotes().isEmpty());
}

TEST(ReportExcelOut, ZeroElementsKeepTheirTagsButLoseTheirContent)
{
    auto doc = MakeSampleDocument();
    auto sheet = MakeSampleSheet();
    ReportExcelOut out;
    // The head is the same as for HTML. Only the cell of class "amount zero" differs: it keeps its
    // td and its class attribute but has nothing between the tags.
    EXPECT_EQ(WriteHtml(out, doc.get(), sheet.get()), QString::fromUtf8(kHead) + Body(""));
}

TEST(ReportHtmlOut, OneSectionShape)
{
    DocumentNode doc(QStringLiteral("t"));
    doc.AddSection(QStringLiteral("x"))->AddText(QStringLiteral("hello"));
    ReportHtmlOut out;
    // The expected text begins with a line break because the marker cut off by BodyOf ends with
    // one, and an empty line follows it before the body tag.
    EXPECT_EQ(BodyOf(WriteHtml(out, &doc, nullptr)),
              QStringLiteral("\n<body>\n   <div class=\"x\">\n      <span>hello</span>\n   </div>\n"
                             "</body></html>\n"));
}

TEST(ReportHtmlOut, TextsAndAttributes)
{
    struct Case
    {
        const char *name;
        std::function<void(DocumentNode &)> build;
        const char *expectedBody;
    };
    // The builders change an empty document in place, and the body is then compared as a whole.
    // Three blanks come out as a non-breaking space, while a null string leaves no span at all, so
    // the body opens and closes on one line.
    const Case cases[] = {
        {"blank text is a non-breaking space",
         [](DocumentNode &d) { d.AddText(QStringLiteral("   ")); },
         "\n<body>\n   <span>&nbsp;</span>\n</body></html>\n"},
        {"empty text writes nothing",
         [](DocumentNode &d) { d.AddText(QString()); },
         "\n<body></body></html>\n"},
        {"quote in class and attribute",
         [](DocumentNode &d) {
             SectionNode *s = d.AddSection();
             // A raw quote would end the attribute early: a"b has to come out as a&quot;b, and in
             // the next attribute "<" is escaped as well.
             s->AddClass({QStringLiteral("a\"b")});
             s->SetAttribute(QStringLiteral("data-x"), QStringLiteral("1\"2<"));
         },
         "\n<body>\n   <div class=\"a&quot;b\" data-x=\"1&quot;2&lt;\"></div>\n</body></html>\n"},
        {"span 1 has no colspan, span 3 has",
         [](DocumentNode &d) {
             TableRowNode *row = d.AddTable()->AddRow();
             row->AddCell();
             // The cell is built by hand to give it a span of 3. The cell above has the default
             // span, and its td is expected without a colspan attribute.
             row->AddChild(new TableCellNode(3));
         },
         "\n<body>\n   <table>\n      <tbody>\n         <tr>\n            <td></td>\n"
         "            <td colspan=\"3\"></td>\n         </tr>\n      </tbody>\n   </table>\n"
         "</body></html>\n"},
        {"file link wraps the content",
         [](DocumentNode &d) {
             TextNode *t = d.AddText(QStringLiteral("doc"));
             // The link is expected twice, as an attribute of the span and as the href of an
             // anchor inside it, with the text between the anchor's tags.
             t->SetUrlLink(QStringLiteral("file:///tmp/a.pdf"));
         },
         "\n<body>\n   <span __urllink=\"file:///tmp/a.pdf\"><a href=\"file:///tmp/a.pdf\">doc</a>"
         "</span>\n</body></html>\n"},
        {"quoted font family stays inside the style attribute",
         [](DocumentNode &d) {
             // The quotes are part of the CSS value, so they must be escaped once the value stands
             // inside the quoted style attribute.
             d.AddSection()->SetStyleAttributeByName(QStringLiteral("font-family"),
                                                     QStringLiteral("\"Times New\""));
         },
         "\n<body>\n   <div style=\"font-family:&quot;Times New&quot;;\"></div>\n</body></html>\n"},
    };
    for (const Case &c : cases) {
        // Document and writer are new for each case, so neither nodes nor output can carry over
        // from the case before.
        DocumentNode doc;
        c.build(doc);
        ReportHtmlOut out;
        EXPECT_EQ(BodyOf(WriteHtml(out, &doc, nullptr)), QString::fromUtf8(c.expectedBody))
            << c.name;
    }
}

TEST(ReportHtmlOut, StyleElementOnlyWithASheet)
{
    DocumentNode doc(QStringLiteral("t"));
    ReportHtmlOut withoutSheet;
    const QString bare = WriteHtml(withoutSheet, &doc, nullptr);
    EXPECT_FALSE(bare.contains(QLatin1String("<style")));
    EXPECT_FALSE(bare.contains(QLatin1String("border-collapse")));

    CssStyleSheet sheet;
    ReportHtmlOut withSheet;
    // An empty sheet is enough for the style element and its three fixed rules. The empty line
    // before the closing tag follows the place where parsed rules would stand.
    EXPECT_TRUE(WriteHtml(withSheet, &doc, &sheet)
                    .contains(QLatin1String("<style type=\"text/css\">\n"
                                            "table{border-collapse:collapse;}\n"
                                            "td{vertical-align: top;}\n"
                                            "caption{text-align: left;}\n"
                                            "\n</style></head>\n")));
}

TEST(ReportHtmlOut, ContentAttributeIsWrittenAsPending)
{
    CssStyleSheet sheet;
    sheet.Parse(QStringLiteral("p.c { content: page; }"));
    DocumentNode doc;
    ReportHtmlOut out;
    // The value is wrapped, so "page" becomes "pending(page)"; the rule keeps its indentation and
    // is followed by an empty line.
    EXPECT_TRUE(WriteHtml(out, &doc, &sheet)
                    .contains(QLatin1String("   p.c {\n      content: pending(page);\n   }\n\n")));
}

TEST(ReportHtmlOut, WriteToDeviceAndFile)
{
    ReportHtmlOut unwritten;
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    // A writer that has not written a document succeeds and adds no bytes. That matters below,
    // where the same open buffer is used again and must then hold the second writer's output
    // alone.
    EXPECT_TRUE(unwritten.WriteTo(&buffer));
    EXPECT_TRUE(buffer.data().isEmpty());

    DocumentNode doc(QStringLiteral("t"));
    // The umlaut takes two bytes in UTF-8, so a device or file written in another encoding would
    // not decode to the same string.
    doc.AddText(QString::fromUtf8("Zürich"));
    ReportHtmlOut out;
    ASSERT_TRUE(out.Write(&doc, nullptr, nullptr));
    EXPECT_TRUE(out.WriteTo(&buffer));
    EXPECT_EQ(QString::fromUtf8(buffer.data()), out.GetResult());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.html"));
    EXPECT_TRUE(out.SaveAs(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), out.GetResult());
    // The folder "missing" is never created, so the file cannot be opened and the failure has to
    // come back as false.
    EXPECT_FALSE(out.SaveAs(dir.filePath(QStringLiteral("missing/out.html"))));
}

TEST(ReportHtmlOut, CancelOutsideAWriteHasNoEffect)
{
    ReportHtmlOut out;
    int canceled = 0;
    QObject::connect(&out, &ReportHtmlOut::TaskCanceled, [&canceled] { ++canceled; });
    out.CancelTask();
    // The signal is sent once although no write is running. The request must not linger either:
    // the write below still succeeds and reports no error.
    EXPECT_EQ(canceled, 1);
    EXPECT_FALSE(out.HasError());
    DocumentNode doc;
    doc.AddText(QStringLiteral("a"));
    EXPECT_TRUE(out.Write(&doc, nullptr, nullptr));
    EXPECT_FALSE(out.HasError());
}

TEST(ReportHtmlOut, ProgressRisesToOneThousand)
{
    auto doc = MakeSampleDocument();
    ReportHtmlOut out;
    QList<int> values;
    QObject::connect(&out, &IReportOut::LayoutProgressChanged, [&values](int v) { values << v; });
    ASSERT_TRUE(out.Write(doc.get(), nullptr, nullptr));
    // Calling last() on an empty list is undefined, so this check is fatal. The sorted check
    // allows equal neighbours, which means that a repeated value is accepted but a falling one is
    // not.
    ASSERT_FALSE(values.isEmpty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.last(), 1000);
}
