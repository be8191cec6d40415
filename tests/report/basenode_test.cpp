/*
 * Tests the report node tree through its public interface: serial numbers, style classes, text,
 * inherited values, attributes, ownership of children, inline styles and selector matching. Nodes
 * are built on the stack as roots and get their children from AddChild or from the builder
 * methods, which return a pointer to a node the parent owns. Attribute and style getters return
 * null when nothing is set, so the tests check the pointer before relying on its value. The
 * parameterized tests take their inputs and expected results from tables.
 */
#include "report/basenode.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "report/imagenode.h"
#include "report/linebreaknode.h"
#include "report/nodeattributes.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "report/textnode.h"
#include "trackednode.h"

#include <QUrl>

#include <initializer_list>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

using namespace Report;

namespace {

// Taken before main: no node exists yet, so this is where every run starts.
const qint32 kSerialAtStart = BaseNode::NextSerialNumber();

} // namespace

// NextSerialNumber only shows the number the next node will get and does not use it up: the first
// node built after the call has exactly that number. GetHexId gives it as lower-case hex without a
// prefix.
TEST(BaseNode, SerialNumbersStartAtA00000AndCountUp)
{
    EXPECT_EQ(kSerialAtStart, 0xa00000);
    // Read again here, because other tests in the same process may have created nodes since the
    // start.
    const qint32 next = BaseNode::NextSerialNumber();
    TextNode first;
    // The declaration order matters, as numbers are handed out on construction. Node classes share
    // one counter, so a section follows directly on a text node.
    SectionNode second;
    EXPECT_EQ(first.GetHexId(), QString::number(next, 16));
    EXPECT_EQ(second.GetHexId(), QString::number(next + 1, 16));
    if (next == kSerialAtStart) { // This test runs alone (as under ctest).
        EXPECT_EQ(first.GetHexId(), QStringLiteral("a00000"));
        EXPECT_EQ(second.GetHexId(), QStringLiteral("a00001"));
    }
}

struct ClassesCase
{
    const char *text;
    // Only the classes added by the call; the test puts the "first" from the constructor in front.
    QStringList expected;
};

class BaseNodeAddClasses : public ::testing::TestWithParam<ClassesCase>
{};

TEST_P(BaseNodeAddClasses, SplitsAtBlanksDroppingEmptyParts)
{
    SectionNode node(QStringLiteral("first"));
    node.AddClasses(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(node.GetClasses(), QStringList{QStringLiteral("first")} + GetParam().expected)
        << GetParam().text;
}

// Runs of blanks, also at the ends, yield no empty class. Duplicates are kept: "first first"
// leaves the node with three entries of that name.
const ClassesCase kClassesCases[] = {
    {"", {}},
    {"   ", {}},
    {"amount", {QStringLiteral("amount")}},
    {"  amount   total  ", {QStringLiteral("amount"), QStringLiteral("total")}},
    {"first first", {QStringLiteral("first"), QStringLiteral("first")}},
};
INSTANTIATE_TEST_SUITE_P(Texts, BaseNodeAddClasses, ::testing::ValuesIn(kClassesCases),
                         korvel::NomiCasi(&ClassesCase::text));

// AddClass, unlike AddClasses, takes each entry as it is, so "a b" remains one class with a blank
// in it.
TEST(BaseNode, AddClassKeepsEntriesUnsplit)
{
    BaseNode node;
    node.AddClass({QStringLiteral("a b")});
    EXPECT_EQ(node.GetClasses(), QStringList{QStringLiteral("a b")});
    EXPECT_TRUE(node.GetPseudoClasses().isEmpty());
}

// The text is gathered depth first through nested nodes: "12" from the paragraph's own child, then
// "34" from inside the section.
TEST(BaseNode, GetTextConcatenatesChildren)
{
    ParagraphNode paragraph;
    paragraph.AddText(QStringLiteral("12"));
    paragraph.AddSection()->AddText(QStringLiteral("34"));
    EXPECT_EQ(paragraph.GetText(), QStringLiteral("1234"));
    EXPECT_EQ(LineBreakNode().GetText(), QString());
}

// With text alone the paragraph gets a child even when the text is empty. With a class argument as
// well, empty text adds no child. Code that counts children has to allow for both.
TEST(BaseNode, ParagraphConstructorsDifferOnEmptyText)
{
    EXPECT_EQ(ParagraphNode(QString()).GetChildren().size(), 1);
    EXPECT_TRUE(ParagraphNode(QString(), QStringLiteral("note")).GetChildren().isEmpty());
    ParagraphNode withText(QStringLiteral("x"), QStringLiteral("note"));
    ASSERT_EQ(withText.GetChildren().size(), 1);
    // The text is held in a child node of its own, whose tag is "span".
    EXPECT_EQ(withText.GetChildren()[0]->TagName(), QStringLiteral("span"));
    EXPECT_EQ(withText.GetClasses(), QStringList{QStringLiteral("note")});
}

// A node's own value wins, then that of the closest ancestor that has one; -1 means that none is
// set up to the root. Values are looked up at the time of the call, so setting one on the root
// later still reaches existing leaves.
TEST(BaseNode, InheritedValueComesFromNearestAncestor)
{
    SectionNode root;
    SectionNode *middle = root.AddSection();
    TextNode *leaf = middle->AddText(QStringLiteral("x"));
    EXPECT_EQ(leaf->GetInheritedValue(), -1);
    root.SetInheritedValue(7);
    EXPECT_EQ(leaf->GetInheritedValue(), 7);
    EXPECT_EQ(middle->GetInheritedValue(), 7);
    middle->SetInheritedValue(3);
    EXPECT_EQ(leaf->GetInheritedValue(), 3);
    // Setting a value on a child does not change its parent.
    EXPECT_EQ(root.GetInheritedValue(), 7);
}

// Views skip the bookmark and link lookups of a node without attributes: any attribute set,
// whatever else the node carries, must be seen, and its removal too.
TEST(BaseNode, HasAttributesFollowsEveryWayOfSettingThem)
{
    BaseNode node;
    EXPECT_FALSE(node.HasAttributes());
    node.AddClasses(QStringLiteral("amount"));
    node.SetOutlineLevel(2);
    // Classes and the outline level are kept apart from the attributes and do not count as such.
    EXPECT_FALSE(node.HasAttributes());

    node.SetUrlLink(QStringLiteral("https://example.org"));
    EXPECT_TRUE(node.HasAttributes());
    node.RemoveAttribute(NodeAttributes::UrlLink());
    EXPECT_FALSE(node.HasAttributes());

    // Each setter runs on a fresh node, so it has to make HasAttributes true by itself. The last
    // one stores a null string, which still counts as an attribute.
    for (const auto &set : std::initializer_list<void (*)(BaseNode &)>{
             [](BaseNode &n) { n.SetBookmark(QStringLiteral("b")); },
             [](BaseNode &n) { n.SetLink(QStringLiteral("b")); },
             [](BaseNode &n) { n.ExcludeFromTest(true); },
             [](BaseNode &n) { n.SetAttribute(QStringLiteral("x"), QString()); }}) {
        BaseNode other;
        set(other);
        EXPECT_TRUE(other.HasAttributes());
    }
}

TEST(BaseNode, NamedAttributesAndTestMarkers)
{
    BaseNode node;
    EXPECT_EQ(node.GetId(), nullptr);
    EXPECT_EQ(node.GetBookmark(), nullptr);
    EXPECT_EQ(node.GetLink(), nullptr);
    EXPECT_EQ(node.GetUrlLink(), nullptr);

    node.SetId(QStringLiteral("total"));
    node.SetBookmark(QStringLiteral("b1"));
    node.SetLink(QStringLiteral("b2"));
    // The name given here becomes the end of the attribute name: "amount" is stored as
    // "data-test-value-amount".
    node.SetTestValue(QStringLiteral("amount"), QStringLiteral("10"));
    ASSERT_NE(node.GetId(), nullptr);
    EXPECT_EQ(*node.GetId(), QStringLiteral("total"));
    EXPECT_EQ(*node.GetBookmark(), QStringLiteral("b1"));
    EXPECT_EQ(*node.GetLink(), QStringLiteral("b2"));
    ASSERT_NE(node.GetAttribute(QStringLiteral("data-test-value-amount")), nullptr);
    EXPECT_EQ(*node.GetAttribute(QStringLiteral("data-test-value-amount")), QStringLiteral("10"));

    // Passing false removes the marker if there is one, and must not create an attribute with the
    // value "false" on a node that never had it.
    const QStringList before = node.GetAttributeNames();
    node.ExcludeFromTest(false);
    EXPECT_EQ(node.GetAttributeNames(), before);
    node.ExcludeFromTest(true);
    EXPECT_EQ(*node.GetAttribute(QStringLiteral("data-test-exclude")), QStringLiteral("true"));
    node.ExcludeFromTest(false);
    EXPECT_EQ(node.GetAttribute(QStringLiteral("data-test-exclude")), nullptr);

    // Names are case-sensitive, so "b" and "B" are two attributes, and setting "b" again replaces
    // its value.
    node.SetAttribute(QStringLiteral("b"), QStringLiteral("1"));
    node.SetAttribute(QStringLiteral("B"), QStringLiteral("2"));
    node.SetAttribute(QStringLiteral("b"), QStringLiteral("3"));
    EXPECT_EQ(*node.GetAttribute(QStringLiteral("b")), QStringLiteral("3"));
    // The names come back sorted by character code: upper-case letters, then the underscore, then
    // lower-case letters. Id, bookmark and link are ordinary attributes with reserved names.
    EXPECT_EQ(node.GetAttributeNames(),
              (QStringList{QStringLiteral("B"),
                           QStringLiteral("__bookmark"),
                           QStringLiteral("__id"),
                           QStringLiteral("__link"),
                           QStringLiteral("b"),
                           QStringLiteral("data-test-value-amount")}));
    // Removing a name that is not there has no effect.
    node.RemoveAttribute(QStringLiteral("absent"));
    node.RemoveAttribute(QStringLiteral("b"));
    EXPECT_EQ(node.GetAttribute(QStringLiteral("b")), nullptr);
}

struct UrlCase
{
    const char *text;
    const char *stored;
};

// Pairs the text passed to SetUrlLink with the string that must be stored.
class BaseNodeSetUrlLink : public ::testing::TestWithParam<UrlCase>
{};

TEST_P(BaseNodeSetUrlLink, LocalPathsBecomeFileUrls)
{
    BaseNode node;
    node.SetUrlLink(QString::fromUtf8(GetParam().text));
    ASSERT_NE(node.GetUrlLink(), nullptr);
    EXPECT_EQ(*node.GetUrlLink(), QString::fromUtf8(GetParam().stored)) << GetParam().text;
}

// Only a text starting with a slash is taken as a local path and encoded; one with a scheme, a
// relative path and an empty text are stored unchanged. In a path, '#' becomes %23, as it would
// otherwise start a fragment, and '%' becomes %25. The literal with the umlaut is split because
// the "be" after \xbc would be read as more hex digits.
const UrlCase kUrlCases[] = {
    {"/tmp/report.pdf", "file:///tmp/report.pdf"},
    {"/tmp/my reports/q1.pdf", "file:///tmp/my%20reports/q1.pdf"},
    {"/tmp/Bilanz \xc3\xbc"
     "ber 2026.pdf",
     "file:///tmp/Bilanz%20%C3%BCber%202026.pdf"},
    {"/tmp/a#b%c.pdf", "file:///tmp/a%23b%25c.pdf"},
    {"https://example.org/a b", "https://example.org/a b"},
    {"file:///already/a url", "file:///already/a url"},
    {"relative/path.pdf", "relative/path.pdf"},
    {"", ""},
};
INSTANTIATE_TEST_SUITE_P(Texts, BaseNodeSetUrlLink, ::testing::ValuesIn(kUrlCases),
                         korvel::NomiCasi(&UrlCase::text));

// The blank, the accents and the '#' in this path have to survive encoding and decoding. Left as
// it is, the '#' would cut the path short when QUrl parses the link.
TEST(BaseNode, UrlLinkOfLocalPathLeadsBackToThePath)
{
    const QString path = QString::fromUtf8("/tmp/my reports/\xc3\xa9t\xc3\xa9 #1.pdf");
    BaseNode node;
    node.SetUrlLink(path);
    EXPECT_EQ(QUrl(*node.GetUrlLink()).toLocalFile(), path);
}

TEST(BaseNode, ChildrenAreDestroyedWithTheirParent)
{
    // Declared outside the inner block so that it outlives the nodes that hold its address.
    int destroyed = 0;
    {
        SectionNode root;
        auto *child = new TrackedNode(&destroyed);
        root.AddChild(child);
        child->AddChild(new TrackedNode(&destroyed));
        // A null child is ignored and takes no place in the list.
        root.AddChild(nullptr);
        EXPECT_EQ(root.GetChildren().size(), 1);
        EXPECT_EQ(child->GetParent(), &root);
    }
    // Both the child and the grandchild are gone, so destruction runs down the whole tree.
    EXPECT_EQ(destroyed, 2);
}

TEST(BaseNode, DeleteChildrenEmptiesTheList)
{
    int destroyed = 0;
    SectionNode root;
    root.AddChild(new TrackedNode(&destroyed));
    root.AddChild(new TrackedNode(&destroyed));
    root.DeleteChildren();
    // Checked while the root is still alive: the children are destroyed by the call itself, not
    // only with their parent.
    EXPECT_EQ(destroyed, 2);
    EXPECT_TRUE(root.GetChildren().isEmpty());
}

// A node is owned by one parent at a time. If the first section kept it in its list, both
// destructors would delete it.
TEST(BaseNode, AddChildMovesNodeBetweenParents)
{
    SectionNode first;
    SectionNode second;
    TextNode *text = first.AddText(QStringLiteral("x"));
    second.AddChild(text);
    EXPECT_TRUE(first.GetChildren().isEmpty());
    EXPECT_EQ(second.GetChildren(), QList<INode *>{text});
    EXPECT_EQ(text->GetParent(), &second);
}

TEST(BaseNode, RemoveChildGivesUpWithoutDestroying)
{
    int destroyed = 0;
    SectionNode root;
    // RemoveChild hands ownership back to the caller, and the unique_ptr then takes care of
    // deletion. Were the node still in the list, DeleteChildren would delete it first and the
    // unique_ptr a second time.
    auto child = std::make_unique<TrackedNode>(&destroyed);
    root.AddChild(child.get());
    root.RemoveChild(child.get());
    root.RemoveChild(nullptr);
    EXPECT_TRUE(root.GetChildren().isEmpty());
    // The parent pointer is not reset by RemoveChild, so a removed node still names its former
    // parent until SetParent is called, as at the end of this test.
    EXPECT_EQ(child->GetParent(), &root);
    root.DeleteChildren();
    EXPECT_EQ(destroyed, 0);
    child->SetParent(nullptr);
}

// Builders append in call order, and their class argument is split at blanks. A page break is a
// plain "div" section whose own class comes before the ones passed in.
TEST(BaseNode, BuildersAppendTheNodesTheyCreate)
{
    SectionNode root;
    ParagraphNode *paragraph = root.AddParagraph(QStringLiteral("p"), QStringLiteral("c1 c2"));
    LineBreakNode *lineBreak = root.AddLineBreak(QStringLiteral("br1"));
    SectionNode *pageBreak = root.AddPageBreak(QStringLiteral("x y"));
    TableNode *table = root.AddTable(QStringLiteral("grid"));
    ASSERT_EQ(root.GetChildren().size(), 4);
    EXPECT_EQ(root.GetChildren()[0], paragraph);
    EXPECT_EQ(root.GetChildren()[1], lineBreak);
    EXPECT_EQ(root.GetChildren()[3], table);
    EXPECT_EQ(paragraph->GetClasses(), (QStringList{QStringLiteral("c1"), QStringLiteral("c2")}));
    EXPECT_EQ(
        pageBreak->GetClasses(),
        (QStringList{QStringLiteral("pagebreakbefore"), QStringLiteral("x"), QStringLiteral("y")}));
    EXPECT_EQ(pageBreak->TagName(), QStringLiteral("div"));
    // Called without text, AddParagraph creates no text child, unlike the ParagraphNode
    // constructor that takes a text alone.
    EXPECT_TRUE(root.AddParagraph()->GetChildren().isEmpty());
}

// The style object is created by the first write. Later writes through any of the three setters
// add to the same object, so a pointer from GetStyle stays valid across them and earlier values
// are kept.
TEST(BaseNode, InlineStyleAppearsOnFirstWrite)
{
    SectionNode node;
    EXPECT_EQ(node.GetStyle(), nullptr);
    node.SetStyleAttributes(QStringLiteral("margin-top: 2mm; color: red"));
    ASSERT_NE(node.GetStyle(), nullptr);
    CssStyle *style = node.GetStyle();
    node.SetStyleAttribute(CssAttrWidth, QStringLiteral("3cm"));
    node.SetStyleAttributeByName(QStringLiteral("height"), QStringLiteral("1cm"));
    EXPECT_EQ(node.GetStyle(), style);
    ASSERT_NE(style->GetAttribute(CssAttrMarginTop), nullptr);
    EXPECT_EQ(*style->GetAttribute(CssAttrMarginTop), QStringLiteral("2mm"));
    EXPECT_EQ(*style->GetAttribute(CssAttrWidth), QStringLiteral("3cm"));
    EXPECT_EQ(*style->GetAttribute(CssAttrHeight), QStringLiteral("1cm"));
}

// Width and height are not attributes of the node but entries in its inline style. An image built
// without them has no style at all, and its text is the path.
TEST(BaseNode, ImageSizeGoesIntoInlineStyle)
{
    EXPECT_EQ(ImageNode(QStringLiteral("/a.png")).GetStyle(), nullptr);
    ImageNode image(QStringLiteral("/a.png"),
                    QStringLiteral("4cm"),
                    QStringLiteral("2cm"),
                    QStringLiteral("logo"));
    ASSERT_NE(image.GetStyle(), nullptr);
    EXPECT_EQ(*image.GetStyle()->GetAttribute(CssAttrWidth), QStringLiteral("4cm"));
    EXPECT_EQ(*image.GetStyle()->GetAttribute(CssAttrHeight), QStringLiteral("2cm"));
    EXPECT_EQ(image.GetText(), QStringLiteral("/a.png"));
    EXPECT_EQ(image.GetClasses(), QStringList{QStringLiteral("logo")});
}

// Matching starts from the cell and walks up its ancestors, so the tree needs a row and a table
// around it. The class text "group level1" is split into two classes, which lets "tr.group.level1"
// match.
TEST(BaseNode, SelectorsSeeTagsClassesIdsAndAncestors)
{
    TableNode table(QStringLiteral("balance"));
    TableRowNode *row = table.AddRow(QStringLiteral("group level1"));
    TableCellNode *cell = row->AddCell(QStringLiteral("12"), QStringLiteral("amount"));
    cell->SetId(QStringLiteral("total"));
    // The negative cases each fail on one part: the wrong tag, a pseudo-class and a missing
    // ancestor. "td:first-child" is expected not to match even though the cell is the first in its
    // row, and "div td" fails because the tree holds no "div".
    const struct
    {
        const char *selector;
        bool matches;
    } cases[] = {
        {"td.amount", true},
        {"tr.group.level1 td", true},
        {"table.balance tbody td#total", true},
        {"th.amount", false},
        {"td:first-child", false},
        {"div td", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CssStyle(QString::fromUtf8(c.selector)).Matches(cell), c.matches) << c.selector;
}
