/*
 * Renders report documents to LaTeX and checks the text. Latex runs the visitor over a document,
 * BodyOf cuts away the preamble, and BraceBalance and UnescapedSpecials scan the result for
 * structural slips without knowing its exact wording. One test compares a complete output
 * literally, one checks the escaping of special characters wherever text can appear, and one
 * covers columns and excluded texts.
 */
#include "report/latexplainvisitor.h"

#include "report/nodeattributes.h"
#include "sampledocument.h"

#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace Report;

namespace {

// Begin and End frame the walk: the title has to be passed before Accept, and End comes after the
// last node.
QString Latex(DocumentNode &doc)
{
    QString text;
    {
        // Visitor and stream write to text through pointers, so the block ends both before text is
        // returned.
        QTextStream stream(&text);
        LatexPlainVisitor visitor(&stream);
        visitor.Begin(doc.GetTitle());
        doc.Accept(&visitor);
        visitor.End();
    }
    return text;
}

// The body between the preamble and "\end{document}".
QString BodyOf(const QString &latex)
{
    // This is the last line of the preamble and serves as the cut mark. If the visitor wrote
    // something after it in the preamble, that would count as body.
    const QString start = QStringLiteral("\\newcommand{\\excltest}[1]{#1}\n");
    const int from = latex.indexOf(start);
    const int to = latex.lastIndexOf(QLatin1String("\\end{document}"));
    // A missing mark gives an empty string, so the comparison in the test fails instead of working
    // on a wrong slice.
    return from < 0 || to < 0 ? QString()
                              : latex.mid(from + start.size(), to - from - start.size());
}

// Depth of the braces that are not escaped; -1 when one closes before it opens.
int BraceBalance(const QString &latex)
{
    // In \excltest{\{x\}} the two inner braces are skipped with their backslashes, and the outer
    // pair takes the depth to 1 and back to 0. A result above 0 is the number of braces left open.
    int depth = 0;
    for (int i = 0; i < latex.size(); ++i) {
        const QChar c = latex.at(i);
        if (c == QLatin1Char('\\')) {
            ++i; // the escaped character or the first letter of a command
            continue;
        }
        if (c == QLatin1Char('{'))
            ++depth;
        else if (c == QLatin1Char('}') && --depth < 0)
            return -1;
    }
    return depth;
}

// Special characters that are not preceded by a backslash, in order.
QString UnescapedSpecials(const QString &latex)
{
    QString found;
    for (int i = 0; i < latex.size(); ++i) {
        const QChar c = latex.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        // Braces are missing from this set because BraceBalance deals with them.
        if (QStringLiteral("&%$#_~^").contains(c))
            found += c;
    }
    return found;
}

} // namespace

TEST(LatexPlainVisitor, SampleDocumentGoldenText)
{
    auto doc = MakeSampleDocument();
    // Blanks and line ends are part of the comparison, trailing ones included. Note that & and %
    // get a backslash while < and > pass through unchanged.
    const QString expected = QStringLiteral("\\documentclass{report}\n"
                                            "\\title{Sample \\& <Co>}\n"
                                            "\\begin{document}\n"
                                            "\\newcommand{\\excltest}[1]{#1}\n"
                                            "Head Balance Cash <\\&> bank     \\\\\n"
                                            "Link \\\\\n"
                                            "one first \\begin{tabular}{ l  l }\n"
                                            "Accounts Account Amount \\\\\n"
                                            "Cash  & 0.00 \\\\\n"
                                            "\\multicolumn{2}{l}{Total 100\\% }\\\\\n"
                                            "\\end{tabular}\n"
                                            "\n"
                                            "\\end{document}\n");
    EXPECT_EQ(Latex(*doc), expected);
}

TEST(LatexPlainVisitor, EverySpecialCharacterIsEscapedAndTheDocumentIsInShape)
{
    // The backslash is in the list because its replacement contains a backslash and braces, which
    // must not be escaped a second time.
    const QString specials = QStringLiteral("& % $ # _ { } ~ ^ \\");
    DocumentNode doc(specials);
    doc.AddToHeader(new TextNode(specials));
    doc.AddParagraph(specials, QString());
    TextNode *excluded = doc.AddText(QStringLiteral("{x}"));
    excluded->ExcludeFromTest(true);
    TableNode *table = doc.AddTable();
    TableRowNode *row = table->AddRow();
    row->AddCell(specials, QString());
    // Opens with a stray closing brace, holds a tab and spans two columns: the brace must be
    // escaped, the tab becomes a blank and the cell is wrapped in \multicolumn.
    row->AddCell(QStringLiteral("} tab\there"), QString(), 2);

    const QString latex = Latex(doc);
    const QString escaped =
        QStringLiteral("\\& \\% \\$ \\# \\_ \\{ \\} \\~{} \\^{} \\textbackslash{}");
    EXPECT_TRUE(latex.contains(QStringLiteral("\\title{") + escaped + QLatin1Char('}')))
        << latex.toStdString();
    EXPECT_EQ(latex.count(escaped), 4) << latex.toStdString(); // title, header, paragraph, cell
    EXPECT_TRUE(latex.contains(QLatin1String("\\excltest{\\{x\\}} "))) << latex.toStdString();
    EXPECT_TRUE(latex.contains(QLatin1String(" & \\multicolumn{2}{l}{\\} tab here }\\\\\n")))
        << latex.toStdString();

    EXPECT_EQ(BraceBalance(latex), 0) << latex.toStdString();
    // Holds for the document environment and for tabular together, so one left open by either is
    // caught.
    EXPECT_EQ(latex.count(QLatin1String("\\begin{")), latex.count(QLatin1String("\\end{")));
    // Outside the preamble's macro parameter, the one bare special is the cell separator.
    EXPECT_EQ(UnescapedSpecials(BodyOf(latex)), QStringLiteral("&")) << latex.toStdString();
}

TEST(LatexPlainVisitor, TablesAndExcludedTexts)
{
    DocumentNode doc;
    TableNode *table = doc.AddTable();
    // Three columns against a row of two cells: the l l l specification follows the declared
    // columns, and the short row is not padded with separators.
    for (int i = 0; i < 3; ++i)
        table->AddColumnNode();
    TableRowNode *row = table->AddRow();
    row->AddCell(QStringLiteral("a"), QString());
    row->AddCell(QStringLiteral("b"), QString());
    TextNode *x = doc.AddText(QStringLiteral("x"));
    // Only this text is wrapped in \excltest; the next one follows on the same line in plain form
    // with its & escaped.
    x->ExcludeFromTest(true);
    doc.AddText(QStringLiteral("a & b"));
    EXPECT_EQ(BodyOf(Latex(doc)),
              QStringLiteral("\\begin{tabular}{ l  l  l }\n"
                             "a  & b \\\\\n"
                             "\\end{tabular}\n"
                             "\\excltest{x} a \\& b \n"));
}
