/*
 * Checks how OutlineBuilder turns the nodes that carry an outline level into a tree of entries.
 * The level tests build a document from a list of numbers, run the builder over it and compare the
 * tree as one string, so a whole nesting fits in a table row.
 */
#include "report/outlinebuilder.h"

#include "report/documentnode.h"
#include "report/headingnode.h"
#include "report/linebreaknode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/textnode.h"
#include "report/virtualnode.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

using namespace Report;

namespace {

// "title(child, child)" for an entry's subtree.
QString Shape(const DocOutline &entry)
{
    QStringList children;
    for (const DocOutline *child : entry.GetChildren())
        children << Shape(*child);
    QString text = entry.GetTitle();
    if (!children.isEmpty())
        text += QLatin1Char('(') + children.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text;
}

// Titles are the paragraphs' positions, counted from 1, and a paragraph of level 0 uses up its
// number as well: {1, 0, 2, 0} has the entries 1 and 3.
QString OutlineOfLevels(const QList<int> &levels)
{
    DocumentNode document;
    // Has a level but is in none of the expected shapes: the page header gives no entries.
    document.GetHeader()->AddParagraph(QStringLiteral("header"), QString())->SetOutlineLevel(1);
    int n = 0;
    for (int level : levels)
        document.AddParagraph(QString::number(++n), QString())->SetOutlineLevel(level);
    OutlineBuilder builder;
    document.Accept(&builder);
    return Shape(builder.GetOutline());
}

struct LevelsCase
{
    QList<int> levels;
    const char *shape;
};

class OutlineBuilderLevels : public ::testing::TestWithParam<LevelsCase>
{};

} // namespace

TEST_P(OutlineBuilderLevels, EntryGoesUnderNearestSmallerLevel)
{
    EXPECT_EQ(OutlineOfLevels(GetParam().levels), QString::fromUtf8(GetParam().shape));
}

// The root has no title, so a shape starts with its bracket. In {1, 3, 2} the third entry is less
// deep than the second and goes back under the first, which gives (1(2, 3)).
const LevelsCase kLevelsCases[] = {
    {{1, 2, 2, 1, 3}, "(1(2, 3), 4(5))"},
    {{1, 0, 2, 0}, "(1(3))"},
    {{2, 1}, "(1, 2)"},
    {{1, 3, 2}, "(1(2, 3))"},
    {{1, 2, 3, 2, 1}, "(1(2(3), 4), 5)"},
    {{0, 0}, ""},
};
INSTANTIATE_TEST_SUITE_P(Levels, OutlineBuilderLevels, ::testing::ValuesIn(kLevelsCases),
                         korvel::NomiCasi(&LevelsCase::shape));

TEST(OutlineBuilder, EntriesCarryWholeTextAndHexId)
{
    SectionNode root;
    Heading1Node *heading = new Heading1Node;
    heading->AddText(QStringLiteral("Assets "));
    heading->AddText(QStringLiteral("2026"));
    heading->SetOutlineLevel(1);
    root.AddChild(heading);
    // A node without text still gets an entry, with an empty title.
    LineBreakNode *lineBreak = root.AddLineBreak();
    lineBreak->SetOutlineLevel(2);
    OutlineBuilder builder;
    root.Accept(&builder);
    const DocOutline &outline = builder.GetOutline();
    // The outline itself is the root at level 0.
    EXPECT_EQ(outline.GetLevel(), 0);
    ASSERT_EQ(outline.GetChildren().size(), 1);
    const DocOutline *entry = outline.GetChildren()[0];
    EXPECT_EQ(entry->GetTitle(), QStringLiteral("Assets 2026"));
    EXPECT_EQ(entry->GetId(), heading->GetHexId());
    EXPECT_EQ(entry->GetLevel(), 1);
    ASSERT_EQ(entry->GetChildren().size(), 1);
    EXPECT_EQ(entry->GetChildren()[0]->GetTitle(), QString());
    EXPECT_EQ(entry->GetChildren()[0]->GetId(), lineBreak->GetHexId());
}
