/*
 * Builds two fixed inputs for comparing writer output: a document tree and a small style sheet.
 * The tree grows from the root down: a node comes from new or from an Add call on its parent, and
 * its raw pointer is kept just long enough to fill it. Nothing here deletes a node; the caller
 * gets the root in a unique_ptr. Texts and their order end up in the expected output, so a change
 * here changes the golden texts too.
 */
#pragma once

#include "base/reportstyle/cssstylesheet.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/headingnode.h"
#include "report/imagenode.h"
#include "report/linebreaknode.h"
#include "report/orderedlistnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablecolumnnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "report/unorderedlistnode.h"

#include <memory>

// One small document holding every node kind, for the writers' golden texts.
inline std::unique_ptr<Report::DocumentNode> MakeSampleDocument()
{
    using namespace Report;
    // Ampersand and angle brackets are markup characters in HTML and XML, so a writer that copies
    // the title unescaped gives a different text.
    auto doc = std::make_unique<DocumentNode>(QStringLiteral("Sample & <Co>"));
    doc->AddToHeader(new TextNode(QStringLiteral("Head")));
    doc->AddToFooter(new FieldNode(QStringLiteral("page-nr")));

    auto *heading = new Heading1Node;
    doc->AddChild(heading);
    heading->AddText(QStringLiteral("Balance"));

    ParagraphNode *para =
        doc->AddParagraph(QStringLiteral("Cash <&> bank"), QStringLiteral("note"));
    para->SetStyleAttributes(QStringLiteral("font-weight: bold"));
    para->AddLineBreak();
    para->AddText(QStringLiteral("   "));
    para->AddChild(new FieldNode(QStringLiteral("page-nr"), QStringLiteral("pg")));

    SectionNode *section = doc->AddSection(QStringLiteral("x"));
    // The & between the query parameters tests escaping inside an attribute value, not just in
    // running text.
    section->SetUrlLink(QStringLiteral("https://example.com/a?b=1&c=2"));
    section->AddText(QStringLiteral("Link"));
    section->AddChild(new ImageNode(QStringLiteral("logo.png")));

    auto *bullets = new UnorderedListNode;
    doc->AddChild(bullets);
    bullets->AddItem(QStringLiteral("one"));
    auto *numbers = new OrderedListNode;
    doc->AddChild(numbers);
    numbers->AddItem(QStringLiteral("first"));

    TableNode *table = doc->AddTable(QStringLiteral("grid"));
    table->SetCaption(new TextNode(QStringLiteral("Accounts")));
    table->AddColumnNode();
    table->AddColumnNode(QStringLiteral("amount"));
    TableRowNode *header = table->AddHeaderRow();
    header->AddChild(new TableHeaderCellNode(QStringLiteral("Account"), 1));
    header->AddChild(new TableHeaderCellNode(QStringLiteral("Amount"), 1));
    TableRowNode *row = table->AddRow();
    row->AddCell(QStringLiteral("Cash"), QString());
    row->AddCell(QStringLiteral("0.00"), QStringLiteral("amount zero"));
    TableRowNode *total = table->AddRow(QStringLiteral("total"));
    // The last argument, 2, lets this single cell take the place of the two cells the other rows
    // have.
    total->AddCell(QStringLiteral("Total 100%"), QString(), 2);
    return doc;
}

// Added rules only; the default rules are never written.
inline std::unique_ptr<Report::CssStyleSheet> MakeSampleSheet()
{
    auto sheet = std::make_unique<Report::CssStyleSheet>();
    sheet->Parse(QStringLiteral("td.amount { text-align: right; }"));
    return sheet;
}
