/*
 * Renders documents to plain text through TxtVisitor and compares the whole result, line ends
 * included. The helper lets the visitor walk the tree and write into a string. One test uses the
 * shared sample document, the other builds a small table by hand.
 */
#include "report/txtvisitor.h"

#include "sampledocument.h"

#include <QTextStream>

#include <gtest/gtest.h>

using namespace Report;

namespace {
QString PlainText(DocumentNode &doc)
{
    QString text;
    QTextStream stream(&text);
    TxtVisitor visitor(&stream);
    doc.Accept(&visitor);
    stream.flush();
    return text;
}
} // namespace

TEST(TxtVisitor, SampleDocumentGoldenText)
{
    auto doc = MakeSampleDocument();
    // Page header and footer are left out; "th" cells end lines like other elements.
    const QString expected = QStringLiteral("Balance\r\n\r\n"
                                            "Cash <&> bank\r\n   \r\n\r\n\r\n"
                                            "Link\r\n\r\n\r\n"
                                            "one\r\n\r\n\r\n"
                                            "first\r\n\r\n\r\n"
                                            "Accounts\r\n\r\n"
                                            "Account\r\n\r\nAmount\r\n\r\n\r\n\r\n"
                                            "Cash\t0.00\t\r\n"
                                            "Total 100%\t\r\n"
                                            "\r\n\r\n\r\n");
    // The comparison is exact, so one line end more or less fails it; markup characters in the
    // text are expected unescaped.
    EXPECT_EQ(PlainText(*doc), expected);
}

TEST(TxtVisitor, TableCellsAreTabSeparated)
{
    DocumentNode doc;
    TableNode *table = doc.AddTable();
    TableRowNode *first = table->AddRow();
    first->AddCell(QStringLiteral("a"), QString());
    first->AddCell(QStringLiteral("b"), QString());
    TableRowNode *second = table->AddRow();
    second->AddCell(QStringLiteral("c"), QString());
    TableCellNode *cell = second->AddCell(QStringLiteral("d"), QString());
    // A second text in the same cell is joined to the first by a space, before the tab that closes
    // the cell.
    cell->AddText(QStringLiteral("e"));
    // tbody, table and body each end a line.
    EXPECT_EQ(PlainText(doc), QStringLiteral("a\tb\t\r\nc\td e\t\r\n\r\n\r\n\r\n"));
}
