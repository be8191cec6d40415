/*
 * Checks the text that NodeTestVisitor writes while it walks a node tree: a line holds the joined
 * names of the open test sections, then a node or value name, then the text or value.
 */
#include "report/nodetestvisitor.h"

#include "report/documentnode.h"
#include "report/linebreaknode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/textnode.h"
#include "report/virtualnode.h"

#include <gtest/gtest.h>

using namespace Report;

TEST(NodeTestVisitor, JoinsSectionsAndWritesNodeText)
{
    SectionNode section;
    section.SetTestSection(QStringLiteral("s1"));
    ParagraphNode *paragraph = section.AddParagraph(QStringLiteral("12.5"), QString());
    paragraph->SetTestSection(QStringLiteral("s2"));
    paragraph->SetTestNode(QStringLiteral("total"));
    NodeTestVisitor visitor;
    section.Accept(&visitor);
    // The paragraph's section s2 is nested in s1, so the names are joined by an underscore.
    EXPECT_EQ(visitor.GetResult(), QStringLiteral("s1_s2 total 12.5\n"));
}

TEST(NodeTestVisitor, ValuesInNameOrderAndSectionsEndOnLeave)
{
    DocumentNode document;
    // Marked with a test node name, yet absent from the result: the page header is left out.
    document.AddToHeader(new TextNode(QStringLiteral("ignored")));
    document.GetHeader()->GetChildren()[0]->SetTestNode(QStringLiteral("header"));
    SectionNode *first = document.AddSection();
    first->SetTestSection(QStringLiteral("a"));
    // Set before amount but written after it.
    first->SetTestValue(QStringLiteral("date"), QStringLiteral("2026-12-15"));
    first->SetTestValue(QStringLiteral("amount"), QStringLiteral("10"));
    // A null value leaves the name alone on its line.
    first->SetTestValue(QStringLiteral("empty"), QString());
    SectionNode *second = document.AddSection();
    second->SetTestSection(QStringLiteral("b"));
    LineBreakNode *lineBreak = second->AddLineBreak();
    lineBreak->SetTestNode(QStringLiteral("br"));
    // Has no test section, so its line starts with the separating space; neither a nor b is still
    // open.
    SectionNode *unnamed = document.AddSection();
    unnamed->SetTestNode(QStringLiteral("n"));
    NodeTestVisitor visitor;
    document.Accept(&visitor);
    EXPECT_EQ(visitor.GetResult(),
              QStringLiteral("a amount 10\n"
                             "a date 2026-12-15\n"
                             "a empty\n"
                             "b br\n"
                             " n\n"));
}
