/*
 * Exercises a CSS style object: how it stores attributes, how text becomes attributes, and how it
 * is matched and visited. Attributes go in by id, by name, as one declaration, as a declaration
 * list or as a whole rule, and come back as raw text, as a typed value or as the ordered list of
 * ids held. Some state spans objects: in-use tracking looks at all live styles, so a test must let
 * its styles go before it expects an attribute to be free. The last test covers the pool that lets
 * equal string lists share storage.
 */
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/icssvisitor.h"
#include "base/reportstyle/stringlistpool.h"
#include "tests/base/reportstyle/testnode.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

using namespace Report;

namespace {

// GetAttribute returns a null pointer for an attribute that is not held. Turning that into a
// marker text lets tests compare plain strings, and lets a table row expect absence without a
// separate flag.
QString Text(const CssStyle &style, int id)
{
    const QString *text = style.GetAttribute(id);
    return text ? *text : QStringLiteral("<unset>");
}

// Both directions must tolerate a bad id: the writes are dropped without trace, as the empty id
// list shows, and the reads give null.
TEST(CssStyleAttribute, OutOfRangeIdsAreIgnoredAndReadAsNull)
{
    CssStyle style;
    style.SetAttribute(0, QStringLiteral("x"));
    style.SetAttribute(78, QStringLiteral("x"));
    style.SetAttribute(-1, QStringLiteral("x"));
    EXPECT_EQ(style.GetAttribute(0), nullptr);
    EXPECT_EQ(style.GetAttribute(78), nullptr);
    EXPECT_EQ(style.GetAttribute(-1), nullptr);
    EXPECT_TRUE(style.GetAttributeIds().isEmpty());
}

// The shorthand itself is never readable, because only the expanded sides are kept. With two
// values the first goes to top and bottom and the second to right and left.
TEST(CssStyleAttribute, ShorthandStoresOnlyComponents)
{
    CssStyle style;
    style.SetAttribute(CssAttrMargin, QStringLiteral("1mm 2mm"));
    EXPECT_EQ(style.GetAttribute(CssAttrMargin), nullptr);
    EXPECT_EQ(Text(style, CssAttrMarginTop), QStringLiteral("1mm"));
    EXPECT_EQ(Text(style, CssAttrMarginRight), QStringLiteral("2mm"));
    EXPECT_EQ(Text(style, CssAttrMarginBottom), QStringLiteral("1mm"));
    EXPECT_EQ(Text(style, CssAttrMarginLeft), QStringLiteral("2mm"));
    // The list follows ascending id order, here top, bottom, left, right, not the clockwise order
    // in which CSS writes the sides.
    EXPECT_EQ(
        style.GetAttributeIds(),
        (QList<int>{CssAttrMarginTop, CssAttrMarginBottom, CssAttrMarginLeft, CssAttrMarginRight}));
    // Typed lengths are in points: 2mm is 2 * 72 / 25.4, about 5.67.
    EXPECT_NEAR(style.GetMarginLeft().Value(), 2 * 72 / 25.4, 1e-12);

    // One border text fans out to colour and width on the separate sides. The width keyword thick
    // reads as 1.0, and again the shorthand id stays empty.
    style.SetAttributeByName(QStringLiteral("border"), QStringLiteral("thick solid red"));
    EXPECT_EQ(Text(style, CssAttrBorderTopColor), QStringLiteral("red"));
    EXPECT_EQ(style.GetBorderBottomWidth().Value(), 1.0);
    EXPECT_EQ(style.GetAttribute(CssAttrBorder), nullptr);
}

// Raw text and typed value are two views of one attribute. Text that does not parse is still kept,
// so callers who need a usable value must ask Valid() and not just test the pointer for null.
TEST(CssStyleAttribute, TypedValuesFollowTheirText)
{
    CssStyle style;
    style.SetAttribute(CssAttrDisplay, QStringLiteral("inline"));
    style.SetAttribute(CssAttrFontSize, QStringLiteral("12pt"));
    style.SetAttribute(CssAttrWidth, QStringLiteral("50%"));
    style.SetAttribute(CssAttrPosition, QStringLiteral("absolute"));
    style.SetAttribute(CssAttrPaddingTop, QStringLiteral("nonsense"));
    EXPECT_TRUE(style.GetDisplay().IsInline());
    EXPECT_EQ(style.GetFontSize().Value(), 12.0);
    EXPECT_TRUE(style.GetWidth().Percentage());
    EXPECT_EQ(style.GetPosition().Value(), CssPosition::PositionAbsolute);
    // Stored although its value class rejects it.
    EXPECT_EQ(Text(style, CssAttrPaddingTop), QStringLiteral("nonsense"));
    EXPECT_FALSE(style.GetPaddingTop().Valid());

    // Writing a null string removes the attribute. The typed value has to be reset with it,
    // otherwise GetWidth would go on reporting the earlier 50%.
    style.SetAttribute(CssAttrWidth, QString());
    EXPECT_EQ(style.GetAttribute(CssAttrWidth), nullptr);
    EXPECT_FALSE(style.GetWidth().Valid());
}

TEST(CssStyleAttribute, AnAttributeIsInUseWhileALiveStyleHoldsIt)
{
    for (int id : {int(CssAttrClearContent), int(CssAttrPageClasses)}) {
        SCOPED_TRACE(id);
        // Usage is shared by the whole process, so this start condition holds only if no other
        // live style has the attribute. On the second pass it also relies on the first pass having
        // released both ids.
        ASSERT_FALSE(CssStyle::AttributeInUse(id));
        {
            CssStyle first;
            CssStyle second;
            first.SetAttribute(id, QStringLiteral("a"));
            second.SetAttribute(id, QStringLiteral("b"));
            // Overwriting must not count the same holder twice. If it did, the two removals below
            // would leave a use behind and the check for false would fail.
            first.SetAttribute(id, QStringLiteral("c"));
            EXPECT_TRUE(CssStyle::AttributeInUse(id));
            // One of two holders lets go, so the attribute is still in use through the second
            // style.
            first.SetAttribute(id, QString());
            EXPECT_TRUE(CssStyle::AttributeInUse(id));
            second.SetAttribute(id, QString());
            EXPECT_FALSE(CssStyle::AttributeInUse(id));
            // This sets both tested attributes through the text route, so the end of the scope
            // checks that destroying a style releases what it still holds.
            second.SetAttributes(QStringLiteral("clear-content: x; page-classes: y"));
            EXPECT_TRUE(CssStyle::AttributeInUse(id));
        }
        EXPECT_FALSE(CssStyle::AttributeInUse(id));
    }
    // Attributes not counted are always taken as in use.
    EXPECT_TRUE(CssStyle::AttributeInUse(CssAttrColor));
}

// Two fresh styles already differ, and a write moves a serial to a value that neither its own past
// nor the other style has. Equal serials therefore cannot come from these different states.
TEST(CssStyleAttribute, SerialChangesWithEveryAttributeWrite)
{
    CssStyle a;
    CssStyle b;
    EXPECT_NE(a.GetSerial(), b.GetSerial());
    const quint64 before = a.GetSerial();
    a.SetAttribute(CssAttrColor, QStringLiteral("red"));
    EXPECT_NE(a.GetSerial(), before);
    EXPECT_NE(a.GetSerial(), b.GetSerial());
}

struct DeclarationCase
{
    const char *declaration;
    // The attribute to read back after the declaration, which need not be the one that the text
    // names.
    int id;
    const char *expected; // "<unset>" for none
};

class CssStyleDeclaration : public ::testing::TestWithParam<DeclarationCase>
{};

TEST_P(CssStyleDeclaration, ReadsNameAndValue)
{
    const DeclarationCase &c = GetParam();
    CssStyle style;
    // Colour starts as black so that three outcomes can be told apart: a new value, a removed
    // attribute, and a declaration that was ignored and left black alone.
    style.SetAttribute(CssAttrColor, QStringLiteral("black"));
    style.SetDeclaration(QString::fromUtf8(c.declaration));
    EXPECT_EQ(Text(style, c.id), QString::fromUtf8(c.expected)) << c.declaration;
}

// The name ends at the first colon, so the content row keeps its later colons in the value. Blanks
// around name and value are trimmed. A known name without a value, with or without the colon,
// removes the attribute. Blank text, a missing name and the wrongly capitalised Color change
// nothing, since names are case-sensitive.
constexpr DeclarationCase kDeclarations[] = {
    {"color: red", CssAttrColor, "red"},
    {"  color :\tnavy  ", CssAttrColor, "navy"},
    {"content: 'a:b': c", CssAttrContent, "'a:b': c"},
    {"color", CssAttrColor, "<unset>"},
    {"color:", CssAttrColor, "<unset>"},
    {" \t ", CssAttrColor, "black"},
    {": red", CssAttrColor, "black"},
    {"Color: red", CssAttrColor, "black"},
};
INSTANTIATE_TEST_SUITE_P(Declarations, CssStyleDeclaration, ::testing::ValuesIn(kDeclarations),
                         korvel::NomiCasi(&DeclarationCase::declaration));

TEST(CssStyleDeclaration, UnknownNamesAreSkippedWithAWarning)
{
    StyleWarnings warnings;
    CssStyle style;
    // Five pieces with content or without: colour and bogus warn, the empty one between the two
    // semicolons does not, and the valid ones around them still apply. That makes exactly two
    // warnings.
    style.SetAttributes(QStringLiteral("colour: red; color: blue;; bogus; font-weight: bold"));
    EXPECT_EQ(style.GetAttributeIds(), (QList<int>{CssAttrFontWeight, CssAttrColor}));
    EXPECT_EQ(Text(style, CssAttrColor), QStringLiteral("blue"));
    ASSERT_EQ(warnings.Messages().size(), 2);
    EXPECT_TRUE(warnings.Messages().at(0).startsWith(QStringLiteral("Report style:")));
    EXPECT_TRUE(warnings.Messages().at(0).contains(QStringLiteral("colour")));
    EXPECT_TRUE(warnings.Messages().at(1).contains(QStringLiteral("bogus")));

    // An empty name is skipped silently.
    style.SetAttributeByName(QString(), QStringLiteral("red"));
    style.SetDeclaration(QStringLiteral(":red"));
    EXPECT_EQ(warnings.Messages().size(), 2);
}

TEST(CssStyleRule, ParseRuleReadsSelectorAndDeclarations)
{
    CssStyle style;
    // Runs of white space in the selector, the line break included, shrink to one blank, and the
    // normalised text ends in a blank. What follows the closing brace is ignored.
    style.ParseRule(QStringLiteral(" td.amount\n  p { color: red;; text-align: right } tail"));
    EXPECT_EQ(style.GetSelectorText(), QStringLiteral("td.amount p "));
    EXPECT_EQ(style.GetSpecificity(), 18);
    EXPECT_EQ(style.GetAttributeIds(), (QList<int>{CssAttrTextAlign, CssAttrColor}));

    // A missing closing brace is tolerated: the text up to its end counts as the body, so the last
    // declaration is kept.
    CssStyle open;
    open.ParseRule(QStringLiteral("p { color: red; width: 5"));
    EXPECT_EQ(Text(open, CssAttrWidth), QStringLiteral("5"));

    // Without an opening brace there is no rule to read, so the earlier selector stays and the
    // text is not taken as declarations.
    CssStyle none(QStringLiteral("div"));
    none.ParseRule(QStringLiteral("color: red"));
    EXPECT_EQ(none.GetSelectorText(), QStringLiteral("div "));
    EXPECT_TRUE(none.GetAttributeIds().isEmpty());
}

TEST(CssStyleRule, SetSelectorIgnoresNullText)
{
    CssStyle style(QStringLiteral("p"));
    style.SetSelector(QString());
    EXPECT_EQ(style.GetSelectorText(), QStringLiteral("p "));
    style.SetSelector(QStringLiteral(""));
    EXPECT_EQ(style.GetSelectorText(), QString());

    // A style built from a selector must not depend on it afterwards, so clearing the source
    // leaves the style's selector text intact.
    CssSelector selector(QStringLiteral("ul li"));
    const CssStyle copy(selector);
    selector.Clear();
    EXPECT_EQ(copy.GetSelectorText(), QStringLiteral("ul li "));
}

// The match is for the last element of the selector with div as an ancestor, so the div itself
// fails. A style without a selector matches the div too.
TEST(CssStyleRule, MatchesThroughItsSelector)
{
    FakeNode div(QStringLiteral("div"));
    FakeNode *p = div.Add(QStringLiteral("p"));
    EXPECT_TRUE(CssStyle(QStringLiteral("div p")).Matches(p));
    EXPECT_FALSE(CssStyle(QStringLiteral("div p")).Matches(&div));
    EXPECT_TRUE(CssStyle().Matches(&div));
}

// Writes each callback into one log, so a single list comparison checks names, texts and call
// order together.
class RecordingVisitor : public ICssVisitor
{
public:
    void VisitAttribute(const QString &name, const QString &text) override
    {
        log << name + QLatin1Char('=') + text;
    }
    void VisitStyleBegin(const ICssStyle *style) override
    {
        log << QStringLiteral("begin ") + style->GetSelectorText();
    }
    void VisitSheetBegin(const ICssStyleSheet *) override { log << QStringLiteral("sheet"); }
    int VisitStyleEnd(const ICssStyle *) override
    {
        log << QStringLiteral("end");
        // An arbitrary value that the test recognises: Accept must hand back what VisitStyleEnd
        // returns.
        return 7;
    }
    int VisitSheetEnd(const ICssStyleSheet *) override { return 9; }
    int SheetMode() const override { return 3; }

    QStringList log;
};

TEST(CssStyleAccept, VisitsAttributesInAscendingIdOrder)
{
    CssStyle style(QStringLiteral("p.x"));
    // Colour is written first but visited last, which shows that the visit follows ids and not the
    // order of writing.
    style.SetAttributes(QStringLiteral("color: red; font-size: 12pt; margin-top: 1mm"));
    RecordingVisitor visitor;
    EXPECT_EQ(style.Accept(&visitor), 7);
    EXPECT_EQ(visitor.log,
              (QStringList{QStringLiteral("begin p.x "),
                           QStringLiteral("font-size=12pt"),
                           QStringLiteral("margin-top=1mm"),
                           QStringLiteral("color=red"),
                           QStringLiteral("end")}));
}

} // namespace

namespace {

// Appending through the pool gives the list that appending and then sharing gives, the pool's
// own copy once it holds that list, and leaves other holders of a shared list alone.
TEST(StringListPool, AppendIsAppendThenShare)
{
    const QStringList words = {QStringLiteral("first-child"), QStringLiteral("first-view"),
                               QStringLiteral("following-view"), QStringLiteral("odd")};
    // Each count starts from empty lists and compares three ways of growing: pool append alone,
    // plain append followed by sharing, and pool append while a copy is held. With four words in
    // rotation, repeats begin at the fifth.
    for (int count = 1; count <= 10; ++count) {
        SCOPED_TRACE(count);
        QStringList appended;
        QStringList shared;
        QStringList again;
        for (int i = 0; i < count; ++i) {
            const QString &word = words.at(i % words.size());
            StringListPool::Append(appended, word);
            shared.append(word);
            StringListPool::Share(shared);
            // The extra holder makes the list shared at the moment of the append. It must still
            // have its i words afterwards, so Append may not write into storage that others use.
            const QStringList before = again;
            StringListPool::Append(again, word);
            EXPECT_EQ(before.size(), i) << "a shared list changed with its copy";
        }
        EXPECT_EQ(appended, shared);
        EXPECT_EQ(again, shared);
        // Up to the pool's word limit every holder ends on one list.
        if (count <= 8) {
            // Equal addresses prove one common buffer, not just equal contents. constFirst is
            // needed because the non-const first() would detach a shared list and change the
            // address. With 9 or 10 words only equal contents are required.
            EXPECT_TRUE(&appended.constFirst() == &shared.constFirst());
            EXPECT_TRUE(&again.constFirst() == &shared.constFirst());
        }
    }
}

} // namespace
