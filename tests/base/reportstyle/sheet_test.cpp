/*
 * Runs a style sheet against small node trees and checks which value each attribute ends up with.
 * A value comes from the strongest matching rule, the later one on a tie; the node's inline style
 * beats them all, and "inherit" takes the parent's computed value, so asking for one node computes
 * its ancestors too. Computed styles are remembered and shared between alike nodes, which is why
 * many tests ask once, change a node, an inline style or a rule, and ask again to catch a stale
 * answer. FindAttribute, which leaves out inline styles and inheritance, is the yardstick for rule
 * selection in a randomised comparison.
 */
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportstyle/icssvisitor.h"
#include "tests/base/reportstyle/testnode.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {

// Turns both kinds of null into visible text, so a failed comparison tells a missing style from an
// attribute that no rule set, and no test has to dereference a null pointer to find out.
QString Text(const CssStyle *style, int id)
{
    if (!style)
        return QStringLiteral("<no style>");
    const QString *text = style->GetAttribute(id);
    return text ? *text : QStringLiteral("<unset>");
}

// body > div.section > p.x > span, the usual shape of a report document.
class SheetTest : public ::testing::Test
{
protected:
    SheetTest()
        : body(QStringLiteral("body"))
    {
        div = body.Add(QStringLiteral("div"), QStringLiteral("section"));
        p = div->Add(QStringLiteral("p"), QStringLiteral("x"));
        span = p->Add(QStringLiteral("span"));
    }

    // Asks the sheet afresh on each call and returns a copy of the text, so a test can change the
    // sheet or the node between two calls and compare the results.
    QString Computed(FakeNode *node, int id) { return Text(sheet.GetComputedStyle(node), id); }

    CssStyleSheet sheet;
    FakeNode body;
    FakeNode *div = nullptr;
    FakeNode *p = nullptr;
    FakeNode *span = nullptr;
};

TEST_F(SheetTest, DefaultRulesGiveTextItsInheritedLook)
{
    EXPECT_EQ(sheet.DefaultRules().size(), 17u);
    EXPECT_TRUE(sheet.AddedRules().empty());
    const CssStyle *style = sheet.GetComputedStyle(span);
    EXPECT_EQ(Text(style, CssAttrFontSize), QStringLiteral("10"));
    EXPECT_EQ(Text(style, CssAttrFontFamily), QStringLiteral("arial,helvetica"));
    EXPECT_EQ(Text(style, CssAttrColor), QStringLiteral("black"));
    EXPECT_EQ(Text(style, CssAttrDisplay), QStringLiteral("inline"));
    EXPECT_TRUE(style->GetDisplay().IsInline());
    EXPECT_EQ(Text(style, CssAttrPageBreakInside), QStringLiteral("auto"));
    // Not inherited: from "*", not from the body.
    EXPECT_EQ(Text(style, CssAttrWidth), QStringLiteral("auto"));
    EXPECT_EQ(Text(style, CssAttrPosition), QStringLiteral("static"));
    EXPECT_EQ(Text(style, CssAttrBorderTopWidth), QStringLiteral("medium"));
    // "medium" stays a keyword in the attribute text; the typed getter turns it into the number
    // 0.5.
    EXPECT_EQ(style->GetBorderTopWidth().Value(), 0.5);
    EXPECT_EQ(Text(style, CssAttrPageBreakBefore), QStringLiteral("<unset>"));
    EXPECT_EQ(Computed(&body, CssAttrWidth), QStringLiteral("100%"));
    EXPECT_EQ(Computed(&body, CssAttrPosition), QStringLiteral("absolute"));
    EXPECT_EQ(sheet.GetComputedStyle(nullptr), nullptr);
}

TEST_F(SheetTest, DefaultRulesForCellsBreaksAndHeadings)
{
    FakeNode *td = div->Add(QStringLiteral("td"));
    FakeNode *br = div->Add(QStringLiteral("br"));
    FakeNode *pageBreak = body.Add(QStringLiteral("div"), QStringLiteral("pagebreakbefore"));
    EXPECT_EQ(Computed(td, CssAttrPaddingTop), QStringLiteral("0.25em"));
    EXPECT_EQ(Computed(td, CssAttrPaddingRight), QStringLiteral("0.2em"));
    EXPECT_EQ(Computed(td, CssAttrPaddingBottom), QStringLiteral("0.05em"));
    EXPECT_EQ(Computed(td, CssAttrPaddingLeft), QStringLiteral("0.2em"));
    EXPECT_EQ(Computed(br, CssAttrLineBreakBefore), QStringLiteral("always"));
    EXPECT_EQ(Computed(pageBreak, CssAttrPageBreakBefore), QStringLiteral("always"));

    FakeNode *h1 = body.Add(QStringLiteral("h1"));
    FakeNode *h6 = body.Add(QStringLiteral("h6"));
    FakeNode *h1Text = h1->Add(QStringLiteral("span"));
    EXPECT_EQ(Computed(h1, CssAttrFontSize), QStringLiteral("16"));
    EXPECT_EQ(Computed(h1, CssAttrFontWeight), QStringLiteral("bold"));
    EXPECT_EQ(Computed(h1, CssAttrPaddingTop), QStringLiteral("17px"));
    EXPECT_EQ(Computed(h6, CssAttrFontSize), QStringLiteral("8"));
    EXPECT_EQ(Computed(h1Text, CssAttrFontSize), QStringLiteral("16"));
    EXPECT_EQ(Computed(h1Text, CssAttrFontWeight), QStringLiteral("bold"));
    // Size and weight pass from h1 to its text, but padding does not: the span gets the 0 of the
    // "*" rule rather than the 17px of its parent.
    EXPECT_EQ(Computed(h1Text, CssAttrPaddingTop), QStringLiteral("0"));
}

TEST_F(SheetTest, ScaleAppliesOnceAtTheFirstAbsoluteSize)
{
    FakeNode *h1 = body.Add(QStringLiteral("h1"));
    sheet.SetScale(1.5);
    // The body turns its 10 into 10 * 1.5 = 15 and h1 its 16 into 24. The span inherits the
    // finished 15; applying the factor again would give 22.5.
    EXPECT_EQ(Computed(&body, CssAttrFontSize), QStringLiteral("15"));
    EXPECT_EQ(Computed(h1, CssAttrFontSize), QStringLiteral("24"));
    EXPECT_EQ(Computed(span, CssAttrFontSize), QStringLiteral("15"));

    sheet.AddStyle(QStringLiteral("p"))->SetAttribute(CssAttrFontSize, QStringLiteral("9pt"));
    sheet.AddStyle(QStringLiteral("span"))->SetAttribute(CssAttrFontSize, QStringLiteral("1.5em"));
    // The absolute 9pt is scaled to 13.5. The span's em then refers to that computed size, 1.5 *
    // 13.5 = 20.25, and takes no factor of its own.
    EXPECT_EQ(Computed(p, CssAttrFontSize), QStringLiteral("13.5"));
    EXPECT_EQ(Computed(span, CssAttrFontSize), QStringLiteral("20.25"));
}

TEST(SheetScale, OnlyFactorsStrictlyBetweenATenthAndTenApply)
{
    CssStyleSheet sheet;
    // A factor outside the range is ignored and the previous one stays, here the initial 1.0. Both
    // limits are themselves outside.
    sheet.SetScale(10);
    EXPECT_EQ(sheet.GetScale(), 1.0);
    sheet.SetScale(0.1);
    EXPECT_EQ(sheet.GetScale(), 1.0);
    sheet.SetScale(0.5);
    EXPECT_EQ(sheet.GetScale(), 0.5);
    // Reset empties the added rules and the computed styles but keeps the scale.
    sheet.Reset();
    EXPECT_EQ(sheet.GetScale(), 0.5);
}

TEST_F(SheetTest, RelativeFontSizes)
{
    // A relative size on a root scales the factor; under a parent without size it is 0.
    FakeNode root(QStringLiteral("root"));
    FakeNode *child = root.Add(QStringLiteral("leaf"));
    sheet.AddStyle(QStringLiteral("root"))->SetAttribute(CssAttrFontSize, QStringLiteral("200%"));
    sheet.AddStyle(QStringLiteral("leaf"))->SetAttribute(CssAttrFontSize, QStringLiteral("50%"));
    // Without a parent size, 200% is taken of the scale factor 1 and gives 2; the child's 50% of
    // that is 1.
    EXPECT_EQ(Computed(&root, CssAttrFontSize), QStringLiteral("2"));
    EXPECT_EQ(Computed(child, CssAttrFontSize), QStringLiteral("1"));

    FakeNode bare(QStringLiteral("bare"));
    FakeNode *leaf = bare.Add(QStringLiteral("leaf"));
    // "*" gives the root the size "inherit", which without a parent reads as 0.
    EXPECT_EQ(Computed(&bare, CssAttrFontSize), QStringLiteral("0"));
    EXPECT_EQ(Computed(leaf, CssAttrFontSize), QStringLiteral("0"));
}

TEST_F(SheetTest, SpecificityImportantAndInlineDecide)
{
    sheet.AddStyle(QStringLiteral(".x"))->SetAttribute(CssAttrColor, QStringLiteral("red"));
    sheet.AddStyle(QStringLiteral("p"))->SetAttribute(CssAttrColor, QStringLiteral("blue"));
    // The class rule weighs 16 and the tag rule 1, so red wins although blue was added later.
    // Order of adding matters just between equal weights.
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("red"));
    EXPECT_EQ(Computed(span, CssAttrColor), QStringLiteral("red")); // inherited

    sheet.AddStyle(QStringLiteral("p !important"))
        ->SetAttribute(CssAttrColor, QStringLiteral("green"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("green"));

    // The inline style beats even the !important rule of weight 65537, and the span inherits the
    // result like any other computed value.
    p->InlineStyle().SetAttribute(CssAttrColor, QStringLiteral("navy"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("navy"));
    EXPECT_EQ(Computed(span, CssAttrColor), QStringLiteral("navy"));
}

TEST_F(SheetTest, LaterRuleWinsAmongEqualSpecificities)
{
    sheet.AddStyle(QStringLiteral("p"))->SetAttribute(CssAttrColor, QStringLiteral("red"));
    sheet.AddStyle(QStringLiteral("p"))->SetAttribute(CssAttrColor, QStringLiteral("blue"));
    sheet.AddStyle(QStringLiteral("div p"))->SetAttribute(CssAttrColor, QStringLiteral("lime"));
    sheet.AddStyle(QStringLiteral("body p"))->SetAttribute(CssAttrColor, QStringLiteral("teal"));
    // Added last but with weight 0, this rule loses to all the others, including the two of weight
    // 1.
    sheet.AddStyle(QStringLiteral("*"))->SetAttribute(CssAttrColor, QStringLiteral("gray"));
    // "div p" and "body p" both weigh 2 and both match, so the one added later decides.
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("teal"));

    QStringList order;
    for (const auto &rule : sheet.AddedRules())
        order << rule->GetSelectorText() + *rule->GetAttribute(CssAttrColor);
    // The list is kept in ascending weight, and rules of equal weight keep the order in which they
    // were added. Picking the last match therefore gives the winner, which makes the stable order
    // part of the contract.
    EXPECT_EQ(order,
              (QStringList{QStringLiteral("* gray"),
                           QStringLiteral("p red"),
                           QStringLiteral("p blue"),
                           QStringLiteral("div p lime"),
                           QStringLiteral("body p teal")}));
}

TEST_F(SheetTest, RuleEditedAfterAddingIsResortedOnTheNextAdd)
{
    CssStyle *rule = sheet.AddStyle(QStringLiteral("p"));
    sheet.AddStyle(QStringLiteral(".x"));
    // The rule's weight goes from 1 to 256 behind the back of the list, past the 16 of ".x". The
    // following AddStyle has to sort the whole list again; merely inserting the new rule at its
    // place would leave this one in front. The pointer stays valid throughout, because sorting
    // moves the owners and not the styles.
    rule->SetSelector(QStringLiteral("#id"));
    sheet.AddStyle(QStringLiteral("span"));
    ASSERT_EQ(sheet.AddedRules().size(), 3u);
    EXPECT_EQ(sheet.AddedRules().back().get(), rule);
}

TEST_F(SheetTest, InheritFallsThroughWhenTheParentHasNoValue)
{
    // No default rule sets "overflow-shrink-max", so the paragraph computes none.
    sheet.AddStyle(QStringLiteral("span"))
        ->SetAttribute(CssAttrOverflowShrinkMax, QStringLiteral("5mm"));
    // An inline "inherit" asks the parent first. The paragraph has no value yet, so the next
    // weaker source, the span's own rule with 5mm, answers instead.
    span->InlineStyle().SetAttribute(CssAttrOverflowShrinkMax, QStringLiteral("inherit"));
    EXPECT_EQ(Computed(span, CssAttrOverflowShrinkMax), QStringLiteral("5mm"));

    sheet.AddStyle(QStringLiteral("p"))
        ->SetAttribute(CssAttrOverflowShrinkMax, QStringLiteral("2mm"));
    // Now that the parent has a value, "inherit" takes its 2mm, although the span's own rule still
    // says 5mm.
    EXPECT_EQ(Computed(span, CssAttrOverflowShrinkMax), QStringLiteral("2mm"));

    FakeNode *bold = p->Add(QStringLiteral("b"));
    bold->InlineStyle().SetAttribute(CssAttrMaxWidth, QStringLiteral("inherit"));
    // Neither the parent nor a weaker rule supplies a value here, so the attribute ends up unset
    // rather than holding the word "inherit".
    EXPECT_EQ(Computed(bold, CssAttrMaxWidth), QStringLiteral("<unset>"));

    // Without a parent "inherit" stays as text.
    body.InlineStyle().SetAttribute(CssAttrMaxWidth, QStringLiteral("inherit"));
    EXPECT_EQ(Computed(&body, CssAttrMaxWidth), QStringLiteral("inherit"));
}

TEST_F(SheetTest, ParseAddsOneRulePerClosingBrace)
{
    // Collects the warnings raised while it is in scope, so it has to exist before Parse runs.
    StyleWarnings warnings;
    const int count =
        sheet.Parse(QStringLiteral("p.x { color: red; bogus: 1; width 5; ; margin: 1mm }\n"
                                   "div p { font-weight: bold }\n"
                                   "@page { size: landscape }\n"
                                   "span { color: blue"));
    // Three closing braces make three rules. The last section has no brace and adds nothing, which
    // is why the span further down shows the inherited red and not blue.
    EXPECT_EQ(count, 3);
    ASSERT_EQ(sheet.AddedRules().size(), 3u);
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("red"));
    // The margin shorthand is spread over the sides, so a single value reaches the left margin as
    // well.
    EXPECT_EQ(Computed(p, CssAttrMarginLeft), QStringLiteral("1mm"));
    EXPECT_EQ(Computed(span, CssAttrColor), QStringLiteral("red")); // trailing rule ignored
    EXPECT_EQ(Computed(p, CssAttrFontWeight), QStringLiteral("bold"));
    FakeNode page(QStringLiteral("@page"));
    EXPECT_EQ(Computed(&page, CssAttrSize), QStringLiteral("landscape"));
    // "bogus" and "width 5" are dropped, each after the catalogue's warning.
    ASSERT_EQ(warnings.Messages().size(), 2);
    for (const QString &message : warnings.Messages())
        EXPECT_TRUE(message.startsWith(QStringLiteral("Report style:"))) << message.toStdString();

    // An empty text adds no rule and leaves the existing ones alone; Parse extends the sheet
    // rather than replacing its content.
    EXPECT_EQ(sheet.Parse(QString()), 0);
    EXPECT_EQ(sheet.AddedRules().size(), 3u);

    // A section without "{" is a rule with an empty selector and nothing in it.
    EXPECT_EQ(sheet.Parse(QStringLiteral("stray } p { }")), 2);
    ASSERT_EQ(sheet.AddedRules().size(), 5u);
    // With weight 0 the empty selector sorts to the front, although three rules were there before
    // it.
    EXPECT_EQ(sheet.AddedRules().front()->GetSelectorText(), QString());
    EXPECT_TRUE(sheet.AddedRules().front()->GetAttributeIds().isEmpty());
}

TEST_F(SheetTest, AddingTheSameStyleTwiceWarnsOnce)
{
    StyleWarnings warnings;
    auto *style = new CssStyle(QStringLiteral("p"));
    // The sheet takes ownership of the style, hence no delete in this test. Accepting it a second
    // time would give one object two owners, so the repeat is refused with a warning, while null
    // is skipped silently. The cast picks the pointer overload of AddStyle.
    sheet.AddStyle(style);
    sheet.AddStyle(style);
    sheet.AddStyle(static_cast<CssStyle *>(nullptr));
    EXPECT_EQ(sheet.AddedRules().size(), 1u);
    EXPECT_EQ(warnings.Messages(),
              QStringList{QStringLiteral("Report style: style already added")});
}

TEST_F(SheetTest, LookAlikeNodesShareAComputedStyle)
{
    FakeNode *twin = div->Add(QStringLiteral("p"), QStringLiteral("x"));
    FakeNode *other = div->Add(QStringLiteral("p"), QStringLiteral("y"));
    // Compares pointers, not values: two nodes with the same tag, classes and parent must get the
    // very same object.
    EXPECT_EQ(sheet.GetComputedStyle(p), sheet.GetComputedStyle(twin));
    EXPECT_NE(sheet.GetComputedStyle(p), sheet.GetComputedStyle(other));

    twin->InlineStyle().SetAttribute(CssAttrColor, QStringLiteral("red"));
    // An inline style takes the node out of the sharing, but its own result is still remembered:
    // asking twice returns one object.
    const CssStyle *own = sheet.GetComputedStyle(twin);
    EXPECT_NE(own, sheet.GetComputedStyle(p));
    EXPECT_EQ(own, sheet.GetComputedStyle(twin));
    EXPECT_EQ(Text(own, CssAttrColor), QStringLiteral("red"));

    // A node without tag or classes keeps a key of its own.
    FakeNode *anonymous = body.Add(QString());
    EXPECT_NE(sheet.GetComputedStyle(anonymous), sheet.GetComputedStyle(&body));
    EXPECT_EQ(Computed(anonymous, CssAttrWidth), QStringLiteral("auto"));
}

// Children of parents whose styles are known are answered from what was computed for alike
// children before: far more kinds of children than the sheet remembers at once, asked for in
// turn and again, each get the style of their own class, tag, id and parent.
TEST_F(SheetTest, ManyKindsOfChildrenOfKnownParentsKeepTheirOwnStyles)
{
    constexpr int kClasses = 1500;
    for (int i = 0; i < kClasses; ++i) {
        // The colour carries the class number in six decimal digits, "#000015" for .c15, so a
        // style handed to the wrong class shows up at once.
        sheet.AddStyle(QStringLiteral(".c%1").arg(i))
            ->SetAttribute(CssAttrColor, QStringLiteral("#%1").arg(i, 6, 10, QLatin1Char('0')));
    }
    sheet.AddStyle(QStringLiteral("th"))->SetAttribute(CssAttrFontWeight, QStringLiteral("bold"));
    sheet.AddStyle(QStringLiteral("#marked"))
        ->SetAttribute(CssAttrTextAlign, QStringLiteral("right"));
    sheet.AddStyle(QStringLiteral(".odd td"))
        ->SetAttribute(CssAttrTextAlign, QStringLiteral("center"));
    FakeNode *even = div->Add(QStringLiteral("tr"));
    FakeNode *odd = div->Add(QStringLiteral("tr"), QStringLiteral("odd"));
    // The rows get their computed styles only now, after the last rule has been added. A style
    // handed out earlier does not follow later sheet changes, so rows marked as known before that
    // would pass outdated values to their cells.
    even->SetKnown(sheet.GetComputedStyle(even));
    odd->SetKnown(sheet.GetComputedStyle(odd));
    struct Child
    {
        FakeNode *node;
        int colour;
        bool header;
        bool marked;
        bool oddRow;
    };
    std::vector<Child> children;
    // Cells of one colour and row differ in tag or id.
    for (int i = 0; i < 2 * kClasses; ++i) {
        // The divisors 997, 3, 5 and 2 share no factor, so tag, id and row vary independently of
        // the colour. For example, i = 5 gives a td with class c5 and the id in the odd row, while
        // i = 6 gives a th with class c6 and no id in the even row.
        const int colour = i % 997;
        const bool header = i % 3 == 0;
        const bool marked = i % 5 == 0;
        const bool oddRow = i % 2 == 1;
        FakeNode *row = oddRow ? odd : even;
        FakeNode *cell = row->Add(header ? QStringLiteral("th") : QStringLiteral("td"),
                                  QStringLiteral("c%1").arg(colour));
        if (marked)
            cell->SetId(QStringLiteral("marked"));
        children.push_back({cell, colour, header, marked, oddRow});
    }
    // The first pass fills what the sheet remembers, the second asks again after thousands of
    // other children have gone through it. Both have to give the same values.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Child &child : children) {
            const CssStyle *style = sheet.GetComputedStyle(child.node);
            EXPECT_EQ(Text(style, CssAttrColor),
                      QStringLiteral("#%1").arg(child.colour, 6, 10, QLatin1Char('0')));
            EXPECT_EQ(Text(style, CssAttrFontWeight),
                      child.header ? QStringLiteral("bold") : QStringLiteral("normal"));
            // Follows the weights of the three sources. The id rule with 256 beats ".odd td" with
            // 17, that rule does not reach a th, and any other cell inherits left.
            const QString align = child.marked                  ? QStringLiteral("right")
                                  : child.oddRow && !child.header ? QStringLiteral("center")
                                                                  : QStringLiteral("left");
            EXPECT_EQ(Text(style, CssAttrTextAlign), align);
        }
    }
}

TEST_F(SheetTest, ChangedNodesGetFreshComputedStyles)
{
    // This first question matters: it makes the sheet remember a style for the unchanged node, so
    // that an outdated answer would show after the class is added.
    EXPECT_EQ(Computed(p, CssAttrPageBreakBefore), QStringLiteral("<unset>"));
    p->GetClasses().append(QStringLiteral("pagebreakbefore"));
    EXPECT_EQ(Computed(p, CssAttrPageBreakBefore), QStringLiteral("always"));

    sheet.AddStyle(QStringLiteral("#total"))->SetAttribute(CssAttrColor, QStringLiteral("red"));
    p->SetId(QStringLiteral("total"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("red"));
    // Class, id and tag are changed one at a time on the same node, and each change alone must
    // lead to a different remembered style.
    p->SetTag(QStringLiteral("h1"));
    EXPECT_EQ(Computed(p, CssAttrFontSize), QStringLiteral("16"));

    // Inline style edits, also on an ancestor, reach the computed styles.
    div->InlineStyle().SetAttribute(CssAttrTextAlign, QStringLiteral("right"));
    EXPECT_EQ(Computed(span, CssAttrTextAlign), QStringLiteral("right"));
    // The second edit changes a value in an inline style that already exists. The span's own node
    // data stays the same, so the change has to be noticed through its ancestors.
    div->InlineStyle().SetAttribute(CssAttrTextAlign, QStringLiteral("center"));
    EXPECT_EQ(Computed(span, CssAttrTextAlign), QStringLiteral("center"));

    // A new inline style, even at the address of a destroyed one, is never taken for the old.
    for (const char *color : {"olive", "maroon", "purple"}) {
        // Dropping the style first makes each round start with a new object instead of editing the
        // previous one.
        span->DropInlineStyle();
        span->InlineStyle().SetAttribute(CssAttrColor, QString::fromLatin1(color));
        EXPECT_EQ(Computed(span, CssAttrColor), QString::fromLatin1(color));
    }
}

TEST_F(SheetTest, SheetChangesReachLaterComputationsOnly)
{
    // Kept across the change below to check that the sheet computes a new style instead of
    // rewriting the one it gave out.
    const CssStyle *before = sheet.GetComputedStyle(p);
    EXPECT_EQ(Text(before, CssAttrColor), QStringLiteral("black"));

    CssStyle *rule = sheet.AddStyle(QStringLiteral("p"));
    rule->SetAttribute(CssAttrColor, QStringLiteral("red"));
    const CssStyle *after = sheet.GetComputedStyle(p);
    EXPECT_NE(after, before);
    EXPECT_EQ(Text(after, CssAttrColor), QStringLiteral("red"));
    // The style handed out earlier is still alive and unchanged.
    EXPECT_EQ(Text(before, CssAttrColor), QStringLiteral("black"));

    sheet.RemoveStyle(rule);
    // RemoveStyle gives ownership back to the caller. Without this owner the rule would leak, and
    // it has to stay alive anyway, since it is used again further down.
    std::unique_ptr<CssStyle> removed(rule);
    EXPECT_TRUE(sheet.AddedRules().empty());
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("black"));
    // Removing an unknown rule or null does nothing; in particular it does not delete the rule
    // that the test now owns.
    sheet.RemoveStyle(rule); // no longer in the sheet
    sheet.RemoveStyle(nullptr);

    sheet.SetScale(2);
    // A new scale also invalidates what was remembered: the default 10 becomes 20.
    EXPECT_EQ(Computed(p, CssAttrFontSize), QStringLiteral("20"));

    sheet.Parse(QStringLiteral("p { color: lime }"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("lime"));

    // Editing a rule in place counts as a change of the sheet; editing a removed one does not.
    CssStyle *lime = sheet.AddedRules().back().get();
    lime->SetAttribute(CssAttrColor, QStringLiteral("aqua"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("aqua"));
    // The selector is now p.y, which the paragraph with class x no longer matches, so the default
    // colour returns. The edit goes through the selector object itself and still has to reach the
    // sheet.
    lime->Selector().AddClass(QStringLiteral("y"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("black"));
    lime->SetSelector(QStringLiteral("div"));
    EXPECT_EQ(Computed(div, CssAttrColor), QStringLiteral("aqua"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("aqua")); // inherited now
    removed->SetAttribute(CssAttrColor, QStringLiteral("red"));
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("aqua"));
    sheet.Reset();
    // Checked before the next question, because any call to GetComputedStyle fills the store
    // again.
    EXPECT_EQ(sheet.ComputedStyleCount(), 0);
    EXPECT_TRUE(sheet.AddedRules().empty());
    EXPECT_EQ(sheet.DefaultRules().size(), 17u);
    EXPECT_EQ(Computed(p, CssAttrColor), QStringLiteral("black"));
}

// A laid-out page: @page > phead, pbody > body content, pfoot.
TEST_F(SheetTest, PageAreasAreSelectedByTheirTags)
{
    FakeNode page(QStringLiteral("@page"), QStringLiteral("landscape"));
    page.GetPseudoClasses().append(QStringLiteral("first-view"));
    FakeNode *head = page.Add(QStringLiteral("phead"));
    FakeNode *pageBody = page.Add(QStringLiteral("pbody"));
    FakeNode *foot = page.Add(QStringLiteral("pfoot"));
    FakeNode *text = foot->Add(QStringLiteral("span"));

    EXPECT_EQ(Computed(&page, CssAttrWidth), QStringLiteral("100%"));
    EXPECT_EQ(Computed(&page, CssAttrPosition), QStringLiteral("absolute"));
    EXPECT_EQ(Computed(pageBody, CssAttrWidth), QStringLiteral("100%"));

    sheet.Parse(QStringLiteral("@page { margin: 20mm 20mm 20mm 20mm ; size: A4 }"
                               "@page.landscape { size: landscape }"
                               "@page:first-view phead { display: none }"
                               "phead { margin-bottom: 10mm }"
                               "@page pfoot span { color: gray }"));
    // "@page.landscape" weighs 17 against 1 for "@page", so its size wins; the margins of the
    // weaker rule still apply, since rules compete for each attribute separately.
    EXPECT_EQ(Computed(&page, CssAttrSize), QStringLiteral("landscape"));
    EXPECT_EQ(Computed(&page, CssAttrMarginLeft), QStringLiteral("20mm"));
    // The rule for the head depends on a pseudo-class of its parent page and weighs 3, enough to
    // beat the default display of the page head.
    EXPECT_TRUE(sheet.GetComputedStyle(head)->GetDisplay().IsNone());
    EXPECT_EQ(Computed(head, CssAttrMarginBottom), QStringLiteral("10mm"));
    EXPECT_EQ(Computed(text, CssAttrColor), QStringLiteral("gray"));
    EXPECT_EQ(Computed(pageBody, CssAttrDisplay), QStringLiteral("block"));

    page.GetPseudoClasses().clear();
    page.GetPseudoClasses().append(QStringLiteral("following-view"));
    page.GetClasses().clear();
    // The head itself was not touched, only the page above it. Its remembered style must not be
    // used again, because the hiding rule has stopped matching.
    EXPECT_EQ(Computed(head, CssAttrDisplay), QStringLiteral("block"));
    EXPECT_EQ(Computed(&page, CssAttrSize), QStringLiteral("A4"));

    FakeNode lonePage(QStringLiteral("@page"));
    EXPECT_EQ(*sheet.FindAttribute(&lonePage, CssAttrSize), QStringLiteral("A4"));
}

TEST_F(SheetTest, FindAttributeTakesTheStrongestMatchingRule)
{
    sheet.AddStyle(QStringLiteral("p"))->SetAttribute(CssAttrColor, QStringLiteral("red"));
    sheet.AddStyle(QStringLiteral("div p"))->SetAttribute(CssAttrColor, QStringLiteral("blue"));
    sheet.AddStyle(QStringLiteral("table p"))->SetAttribute(CssAttrColor, QStringLiteral("lime"));
    sheet.AddStyle(QStringLiteral("div p.x"))->SetAttribute(CssAttrWidth, QStringLiteral("5"));
    p->InlineStyle().SetAttribute(CssAttrColor, QStringLiteral("navy"));
    // Navy is missing because inline styles are not consulted, and lime because "table p" does not
    // match, though it was added later with the same weight as "div p".
    EXPECT_EQ(*sheet.FindAttribute(p, CssAttrColor), QStringLiteral("blue"));
    EXPECT_EQ(*sheet.FindAttribute(p, CssAttrWidth), QStringLiteral("5"));
    EXPECT_EQ(*sheet.FindAttribute(span, CssAttrDisplay), QStringLiteral("inline"));
    // The raw text of the "*" rule comes back; looking up the parent's colour is left to
    // GetComputedStyle. Null means that no matching rule sets the attribute.
    EXPECT_EQ(*sheet.FindAttribute(span, CssAttrColor), QStringLiteral("inherit"));
    EXPECT_EQ(sheet.FindAttribute(span, CssAttrSize), nullptr);
}

// The rule index must pick exactly the rules that plain matching over every rule would pick:
// each attribute of the computed style comes from the strongest rule that sets it, which is
// what FindAttribute answers by testing every rule in turn.
TEST(SheetRuleSelection, AgreesWithMatchingEveryRule)
{
    const int attributes[] = {CssAttrOverflowShrinkMax,
                              CssAttrFloat,
                              CssAttrFlexibleWidth,
                              CssAttrWidthSym,
                              CssAttrLayoutSym,
                              CssAttrContent,
                              CssAttrMoveTo,
                              CssAttrCopyTo,
                              CssAttrClearContent,
                              CssAttrCounterReset};
    const char *tags[] = {"div", "p", "span", "td", "tr"};
    const char *names[] = {"a", "b", "c"};
    quint32 seed = 12345;
    // A fixed seed makes every run build the same rules and nodes, so a failure can be repeated.
    // The product wraps at 32 bits by design, and the upper half is used because the low bits of
    // such a generator repeat quickly. The first step turns 12345 into 3554416254, whose upper
    // half is 54236, so next(3) returns 2. n must not be 0.
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    // Builds one compound: a tag in two of three cases, an id in one of four, up to two classes
    // and sometimes a pseudo-class. If nothing was drawn, "*" stands in, as an empty text would
    // vanish when compounds are joined with spaces.
    const auto compound = [&]() {
        QString text;
        if (next(3))
            text += QString::fromLatin1(tags[next(5)]);
        if (!next(4))
            text += QStringLiteral("#i%1").arg(next(3));
        for (int c = next(3); c > 0; --c)
            text += QLatin1Char('.') + QString::fromLatin1(names[next(3)]);
        if (!next(5))
            text += QStringLiteral(":first-child");
        return text.isEmpty() ? QStringLiteral("*") : text;
    };

    CssStyleSheet sheet;
    for (int r = 0; r < 300; ++r) {
        QString selector = compound();
        // Puts up to two ancestor compounds in front, so the first one drawn stays the subject.
        // Rules keyed by tag, id, class or nothing at all are thus mixed with rules that also
        // depend on the parents.
        for (int d = next(3); d > 0; --d)
            selector = compound() + QLatin1Char(' ') + selector;
        if (!next(20))
            selector += QStringLiteral(" !important");
        CssStyle *rule = sheet.AddStyle(selector);
        // Each rule sets about a third of the attributes, so the winner differs from one attribute
        // to the next. The value names the rule, "r17" for rule 17, and is never "inherit", which
        // lets the computed text be compared with the raw one.
        for (const int id : attributes) {
            if (!next(3))
                rule->SetAttribute(id, QStringLiteral("r%1").arg(r));
        }
    }

    FakeNode root(QStringLiteral("body"));
    std::vector<FakeNode *> nodes{&root};
    for (int n = 0; n < 400; ++n) {
        // The parent is drawn from all nodes made so far, which gives a tree of uneven depth. The
        // list starts with the root, so the range passed to next is at least 1.
        FakeNode *parent = nodes[size_t(next(int(nodes.size())))];
        QString classes;
        for (int c = next(4); c > 0; --c)
            classes += QString::fromLatin1(names[next(3)]) + QLatin1Char(' ');
        FakeNode *node = parent->Add(QString::fromLatin1(tags[next(5)]), classes);
        if (!next(3))
            node->SetId(QStringLiteral("i%1").arg(next(3)));
        if (!next(4))
            node->GetPseudoClasses().append(QStringLiteral("first-child"));
        nodes.push_back(node);
    }

    int supplied = 0;
    for (FakeNode *node : nodes) {
        const CssStyle *style = sheet.GetComputedStyle(node);
        for (const int id : attributes) {
            const QString *expected = sheet.FindAttribute(node, id);
            const QString *actual = style->GetAttribute(id);
            // Both sides must agree on whether there is a value at all before the texts are
            // compared. The assertion ends the test here, since the line below dereferences both
            // pointers.
            ASSERT_EQ(expected == nullptr, actual == nullptr) << node->TagName().toStdString();
            if (expected) {
                EXPECT_EQ(*actual, *expected);
                ++supplied;
            }
        }
    }
    // Guards against an empty success: if hardly any rule matched, the loop would compare null
    // with null. At least 401 of the 4010 pairs of node and attribute must carry a value.
    EXPECT_GT(supplied, 400);
}

// Records what Accept shows it. SheetMode tells the sheet which lists to walk, and the two end
// methods return different numbers, so the test can see that Accept passes on the result of
// VisitSheetEnd.
class ModeVisitor : public ICssVisitor
{
public:
    explicit ModeVisitor(int mode)
        : m_mode(mode)
    {}
    void VisitAttribute(const QString &, const QString &) override {}
    void VisitStyleBegin(const ICssStyle *style) override
    {
        // Selector texts end in a space after their last compound; trimming lets them be compared
        // with plain text.
        selectors << style->GetSelectorText().trimmed();
    }
    void VisitSheetBegin(const ICssStyleSheet *) override { ++sheets; }
    int VisitStyleEnd(const ICssStyle *) override { return 0; }
    int VisitSheetEnd(const ICssStyleSheet *) override { return 42; }
    int SheetMode() const override { return m_mode; }

    QStringList selectors;
    int sheets = 0;

private:
    int m_mode;
};

TEST_F(SheetTest, AcceptWalksTheListsTheVisitorAsksFor)
{
    sheet.AddStyle(QStringLiteral("div p"));
    // Puts four computed styles into the sheet, because inheritance needs every ancestor up to the
    // body.
    sheet.GetComputedStyle(span); // span, p, div and body

    struct Expect
    {
        int mode;
        int styles;
    };
    // Mode 0 walks the 17 default rules, 1 the added rule, 2 the four computed styles, and 4 all
    // of them, 17 + 1 + 4 = 22. Mode 3 walks no list, yet the sheet's begin and end are still
    // reported.
    for (const Expect &e :
         {Expect{0, 17}, Expect{1, 1}, Expect{2, 4}, Expect{4, 22}, Expect{3, 0}}) {
        ModeVisitor visitor(e.mode);
        EXPECT_EQ(sheet.Accept(&visitor), 42);
        EXPECT_EQ(visitor.sheets, 1);
        EXPECT_EQ(visitor.selectors.size(), e.styles) << e.mode;
    }
    ModeVisitor all(4);
    sheet.Accept(&all);
    EXPECT_EQ(all.selectors.first(), QStringLiteral("*"));
    EXPECT_EQ(all.selectors.at(9), QStringLiteral(".pagebreakbefore"));
    EXPECT_EQ(all.selectors.at(17), QStringLiteral("div p"));
    // In the full walk the default rules take places 0 to 16, the added rule 17, and the computed
    // styles follow. Those have no selector, hence the empty text.
    EXPECT_EQ(all.selectors.at(18), QString());
}

} // namespace
