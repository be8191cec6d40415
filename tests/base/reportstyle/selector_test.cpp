/*
 * Checks how selector texts are split, weighed, built by hand, printed and matched against a small
 * node tree. The weights that order rules come first: 65536 for !important, 256 for an id, 16 for
 * a class, 1 for a tag or pseudo-class. Parsing and building then pin down the storage order:
 * compounds are kept right to left, with the subject at index 0, while ToString prints them left
 * to right. Matching wants the subject to fit the node itself and the remaining compounds to fit
 * at that node or above it.
 */
#include "base/reportstyle/cssselector.h"
#include "base/reportstyle/cssstyle.h"
#include "tests/base/reportstyle/testnode.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

using Report::CssSelector;
using Report::CssStyle;

namespace {

struct SpecificityCase
{
    const char *selector;
    int specificity;
};

class SelectorSpecificity : public ::testing::TestWithParam<SpecificityCase>
{};

TEST_P(SelectorSpecificity, CountsIdsClassesPseudoClassesTagsAndImportant)
{
    const SpecificityCase &c = GetParam();
    EXPECT_EQ(CssSelector(QString::fromUtf8(c.selector)).GetSpecificity(), c.specificity)
        << c.selector;
}

// Weights add up over all compounds: td#total.amount is 1 + 256 + 16 = 273, and "ul.red li" is 1 +
// 16 + 1 = 18. The space between compounds adds nothing, so p.red and "p .red" both weigh 17.
constexpr SpecificityCase kSpecificities[] = {
    {"", 0},
    {"*", 0},
    {"p", 1},
    {"p:first-line", 2},
    {"ul li", 2},
    {".red", 16},
    {"p.red", 17},
    {"p .red", 17},
    {"ul.red li", 18},
    {"ul.red.bold", 33},
    {"#total", 256},
    {"td#total.amount", 273},
    {"!important", 65536},
    {"p !important", 65537},
};
INSTANTIATE_TEST_SUITE_P(Selectors, SelectorSpecificity, ::testing::ValuesIn(kSpecificities),
                         korvel::NomiCasi(&SpecificityCase::selector));

TEST(StyleCmp, OrdersBySpecificityWithNullFirst)
{
    const CssStyle a(QStringLiteral("p"));
    const CssStyle b(QStringLiteral(".red"));
    const CssStyle firstLine(QStringLiteral("p:first-line"));
    const CssStyle ulLi(QStringLiteral("ul li"));

    EXPECT_TRUE(Report::styleCmp(&a, &b));
    EXPECT_FALSE(Report::styleCmp(&b, &a));
    // Both weigh 2, one through its pseudo-class and the other through its second tag, so the
    // comparison is false both ways. Sorting needs that strictness for equal elements, null
    // against null included.
    EXPECT_FALSE(Report::styleCmp(&firstLine, &ulLi));
    EXPECT_FALSE(Report::styleCmp(&ulLi, &firstLine));
    EXPECT_TRUE(Report::styleCmp(nullptr, &a));
    EXPECT_FALSE(Report::styleCmp(&a, nullptr));
    EXPECT_FALSE(Report::styleCmp(nullptr, nullptr));
}

TEST(SelectorParse, ImportantAnywhereAndCompoundsSubjectFirst)
{
    const CssSelector selector(QStringLiteral("td.amount  !important"));
    ASSERT_EQ(selector.Parts().size(), 1);
    EXPECT_EQ(selector.Parts().at(0).Tag(), QStringLiteral("td"));
    EXPECT_EQ(selector.Parts().at(0).Classes(), QStringList{QStringLiteral("amount")});
    EXPECT_TRUE(selector.IsImportant());
    // !important is a flag of the whole selector, not a compound: it adds no part and is printed
    // last wherever it stood. Each printed piece is followed by a space, the last one too.
    EXPECT_EQ(selector.ToString(), QStringLiteral("td.amount !important "));

    const CssSelector front(QStringLiteral("!important div p#x.a.b:first-child"));
    ASSERT_EQ(front.Parts().size(), 2);
    EXPECT_TRUE(front.IsImportant());
    const Report::CssSimpleSelector &subject = front.Parts().at(0);
    EXPECT_EQ(subject.Tag(), QStringLiteral("p"));
    EXPECT_EQ(subject.Id(), QStringLiteral("x"));
    EXPECT_EQ(subject.Classes(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(subject.PseudoClasses(), QStringList{QStringLiteral("first-child")});
    EXPECT_EQ(front.Parts().at(1).Tag(), QStringLiteral("div"));
    EXPECT_EQ(front.ToString(), QStringLiteral("div p#x.a.b:first-child !important "));
}

TEST(SelectorParse, ReparseResetsAndOddCharactersStayInNames)
{
    // Parse on a used selector has to drop the old compounds and the !important flag, or the new
    // text would keep the old weight.
    CssSelector selector(QStringLiteral("div p !important"));
    selector.Parse(QStringLiteral("p:first-line"));
    EXPECT_FALSE(selector.IsImportant());
    ASSERT_EQ(selector.Parts().size(), 1);
    EXPECT_EQ(selector.Parts().at(0).Tag(), QStringLiteral("p"));
    EXPECT_EQ(selector.Parts().at(0).PseudoClasses(), QStringList{QStringLiteral("first-line")});

    // No grouping or child combinator: "h1," is a tag, ">" a compound of its own.
    selector.Parse(QStringLiteral("h1, div > p"));
    // The pieces "h1,", "div", ">" and "p" are stored in reverse, which puts p at 0 and "h1," at
    // 3.
    ASSERT_EQ(selector.Parts().size(), 4);
    EXPECT_EQ(selector.Parts().at(3).Tag(), QStringLiteral("h1,"));
    EXPECT_EQ(selector.Parts().at(1).Tag(), QStringLiteral(">"));

    selector.Parse(QStringLiteral("p."));
    EXPECT_EQ(selector.Parts().at(0).Classes(), QStringList{QString()});
    // The empty class after the dot still counts: 1 for the tag plus 16.
    EXPECT_EQ(selector.GetSpecificity(), 17);
    EXPECT_TRUE(CssSelector(QString()).IsEmpty());
}

TEST(SelectorBuild, AddTagPutsTheNewCompoundInFront)
{
    CssSelector selector;
    selector.AddTag(QStringLiteral("tr"));
    // AddClass works on the newest compound, so the class lands on tr. Called after the second
    // AddTag it would land on td.
    selector.AddClass(QStringLiteral("group"));
    selector.AddTag(QStringLiteral("td"));
    EXPECT_EQ(selector.ToString(), QStringLiteral("tr.group td "));
    EXPECT_EQ(selector.GetSpecificity(), 18);

    CssSelector byClass;
    byClass.AddClass(QStringLiteral("pagebreakbefore"));
    byClass.SetId(QStringLiteral("x"));
    EXPECT_EQ(byClass.ToString(), QStringLiteral("#x.pagebreakbefore "));
    // The new compound is empty and adds no weight, yet its separating space is printed, hence the
    // two spaces before !important.
    byClass.AddCompound();
    byClass.SetImportant();
    EXPECT_EQ(byClass.ToString(), QStringLiteral("#x.pagebreakbefore  !important "));
    EXPECT_EQ(byClass.GetSpecificity(), 65536 + 256 + 16);
    byClass.Clear();
    EXPECT_TRUE(byClass.IsEmpty());
    EXPECT_FALSE(byClass.IsImportant());
    EXPECT_EQ(byClass.GetSpecificity(), 0);
    EXPECT_EQ(byClass.ToString(), QString());
}

// body > div.box#main > p.note.red > span; plus a lone p.
class SelectorMatch : public ::testing::Test
{
protected:
    SelectorMatch()
        : body(QStringLiteral("body"))
        , lone(QStringLiteral("p"))
    {
        div = body.Add(QStringLiteral("div"), QStringLiteral("box"));
        div->SetId(QStringLiteral("main"));
        // The classes are stored as red, then note, the reverse of the .note.red tested below, so
        // a match cannot depend on their order.
        p = div->Add(QStringLiteral("p"), QStringLiteral("red note"));
        span = p->Add(QStringLiteral("span"));
        span->GetPseudoClasses().append(QStringLiteral("first-child"));
    }

    bool Matches(const char *selector, Report::ICssNode *node) const
    {
        return CssSelector(QString::fromUtf8(selector)).Matches(node);
    }

    FakeNode body;
    FakeNode lone;
    FakeNode *div = nullptr;
    FakeNode *p = nullptr;
    FakeNode *span = nullptr;
};

TEST_F(SelectorMatch, DescendantsReachAnyAncestor)
{
    EXPECT_TRUE(Matches("div span", span)); // grandparent
    EXPECT_TRUE(Matches("body div p span", span));
    EXPECT_TRUE(Matches("body span", span));
    EXPECT_FALSE(Matches("div span", div));
    EXPECT_FALSE(Matches("span div", span)); // order matters
    EXPECT_FALSE(Matches("table span", span));
    EXPECT_TRUE(Matches("p p", &lone)); // a compound may reuse the node before it
    EXPECT_TRUE(Matches("", &lone));
    EXPECT_FALSE(Matches("p", nullptr));
}

TEST_F(SelectorMatch, ClassesIdsAndPseudoClasses)
{
    EXPECT_TRUE(Matches(".note.red", p)); // order free
    EXPECT_TRUE(Matches("p.red", p));
    EXPECT_FALSE(Matches("p.red.blue", p));
    EXPECT_FALSE(Matches(".Red", p)); // case-sensitive
    EXPECT_FALSE(Matches("P", p));
    EXPECT_TRUE(Matches("*", p));
    EXPECT_TRUE(Matches("#main p", p));
    EXPECT_TRUE(Matches("div#main.box", div));
    EXPECT_FALSE(Matches("#main", p));
    EXPECT_FALSE(Matches("#other", div));
    EXPECT_FALSE(Matches("p.", p)); // an empty class never matches
    EXPECT_TRUE(Matches("span:first-child", span));
    EXPECT_TRUE(Matches(":first-child", span));
    EXPECT_FALSE(Matches("p:first-child", p));
    // Every pseudo-class of a compound must be present on the node, and the span has just
    // first-child.
    EXPECT_FALSE(Matches("span:first-child:first-view", span));
}

TEST_F(SelectorMatch, IdIsComparedWhenTheNodeHasNone)
{
    // Tried before any id is set and again after a null one is set: a selector with an id must
    // fail in both states, while a plain tag still matches.
    EXPECT_FALSE(Matches("#main", &lone));
    lone.SetId(QString());
    EXPECT_TRUE(Matches("p", &lone));
    EXPECT_FALSE(Matches("#main", &lone));
}

} // namespace
