/*
 * Checks how many nodes a NodeCounter finds when a document passes it around through Accept.
 */
#include "report/nodecounter.h"

#include "report/documentnode.h"
#include "report/linebreaknode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"

#include <gtest/gtest.h>

using namespace Report;

TEST(NodeCounter, CountsPageAreasAndTextTwice)
{
    DocumentNode document;
    document.AddParagraph(QStringLiteral("x"), QString());
    NodeCounter counter;
    document.Accept(&counter);
    // Body, page header, page footer and paragraph count once each and the text node twice: 4 + 2
    // = 6.
    EXPECT_EQ(counter.GetCount(), 6);
}

TEST(NodeCounter, CountsLeavesOnceAndSkipsEmptyText)
{
    DocumentNode document;
    document.AddToHeader(new LineBreakNode);
    // Adds nothing to the nine nodes listed below.
    document.AddText(QString());
    TableNode *table = document.AddTable();
    table->AddColumnNode();
    table->AddRow()->AddCell();
    NodeCounter counter;
    document.Accept(&counter);
    // body, phead, br, pfoot, table, col, tbody, tr, td.
    EXPECT_EQ(counter.GetCount(), 9);
}
