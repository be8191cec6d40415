/*
 * Checks the parts of a view that need no finished page: ownership of child views, matching and
 * caching of styles, variables, named content, breaks, offsets, transforms, links and layout
 * notes. The tests build small node trees, wrap the nodes in TestView objects and join those with
 * AddChildView. Selectors walk the views rather than the nodes, so the order of building matters:
 * a style read before a view has its parent misses the descendant rules. One node can back several
 * views, and the nodes are declared ahead of the views that point to them.
 */
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssstylesheet.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "testview.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Report;

namespace {

// The top margin serves as the probe that tells which rule won. With a sheet and no matching rule
// the tests read "0"; a missing style or attribute gives a null string, which can be told from a
// zero margin.
QString MarginTopText(IView *view)
{
    const CssStyle *style = view->GetComputedStyle();
    const QString *text = style ? style->GetAttribute(CssAttrMarginTop) : nullptr;
    return text ? *text : QString();
}

// A section with two paragraphs, its view and the views of both paragraphs.
struct ViewTree
{
    // No parent is passed to the views; AddChildView sets the link. The child views are made in
    // the body, once rootView exists to take them.
    explicit ViewTree(CssStyleSheet *sheet)
        : first(root.AddParagraph(QStringLiteral("one"), QString()))
        , second(root.AddParagraph(QStringLiteral("two"), QStringLiteral("note")))
        , rootView(new TestView(&root, sheet))
    {
        firstView = new TestView(first, sheet);
        secondView = new TestView(second, sheet);
        rootView->AddChildView(firstView);
        rootView->AddChildView(secondView);
    }

    // Declaration order carries meaning: root is built before first and second, which come from
    // it, and destroyed after rootView, so the views go while their nodes still exist.
    SectionNode root;
    ParagraphNode *first;
    ParagraphNode *second;
    // Owns the top view, which in turn frees its children. A view detached from it has to be
    // deleted by the test.
    std::unique_ptr<TestView> rootView;
    TestView *firstView;
    TestView *secondView;
};

TEST(AbstractView, ParentOwnsChildViewsAndMovesThemOnReparenting)
{
    int destroyed = 0;
    SectionNode node;
    auto *child = new TestView(&node, nullptr, nullptr, &destroyed);
    auto *moved = new TestView(&node, nullptr, nullptr, &destroyed);
    // Declared outside the inner block so that it and the moved child outlive parent and stay out
    // of the count.
    TestView otherParent(&node, nullptr, nullptr, &destroyed);
    {
        TestView parent(&node, nullptr, nullptr, &destroyed);
        parent.AddChildView(child);
        parent.AddChildView(moved);
        EXPECT_EQ(child->GetParentView(), &parent);
        EXPECT_EQ(child->GetParent(), &parent);

        // Adding a view to a second parent takes it out of the first. If both lists kept it, both
        // destructors would free it.
        otherParent.AddChildView(moved);
        EXPECT_EQ(parent.GetChildViews(), QList<IView *>{child});
        EXPECT_EQ(moved->GetParentView(), &otherParent);
    }
    EXPECT_EQ(destroyed, 2); // the parent and the child it still held
    EXPECT_EQ(otherParent.GetChildViews(), QList<IView *>{moved});
}

TEST(AbstractView, SelectorsReadTheNodeAndTheViewsOwnPseudoClasses)
{
    CssStyleSheet sheet;
    ASSERT_GT(sheet.Parse(QStringLiteral("p:first-view { margin-top: 5pt }"
                                         "p:following-view { margin-top: 1pt }"
                                         "div p:first-child { margin-top: 7pt }"
                                         "div p.note { margin-top: 9pt }")),
              0);
    ViewTree tree(&sheet);
    EXPECT_EQ(tree.firstView->TagName(), QStringLiteral("p"));
    EXPECT_EQ(tree.secondView->GetClasses(), QStringList{QStringLiteral("note")});
    // The first paragraph has no class and no pseudo-class yet, so none of the four rules matches.
    // The second has the class note and a div above it, which gives 9pt.
    EXPECT_EQ(MarginTopText(tree.firstView), QStringLiteral("0"));
    EXPECT_EQ(MarginTopText(tree.secondView), QStringLiteral("9pt"));

    // The style was already computed as "0", so this also shows that a new pseudo-class discards
    // the cached result.
    tree.firstView->AddPseudoClass(QStringLiteral("first-view"));
    EXPECT_EQ(MarginTopText(tree.firstView), QStringLiteral("5pt"));

    // A continuation of the same node is styled apart from its first view.
    auto *continuation = new TestView(tree.first, &sheet);
    tree.rootView->AddChildView(continuation);
    // This view and firstView share one node. If the pseudo-class were kept on the node, both
    // rules would match both views.
    continuation->AddPseudoClass(QStringLiteral("following-view"));
    EXPECT_EQ(MarginTopText(continuation), QStringLiteral("1pt"));
    EXPECT_EQ(MarginTopText(tree.firstView), QStringLiteral("5pt"));

    // Only the view's own pseudo-classes count, and the descendant test walks parent views.
    auto *firstChild = new TestView(tree.second, &sheet);
    firstChild->AddPseudoClass(QStringLiteral("first-child"));
    // Still without a parent view, so no div is above it and both descendant rules miss, although
    // its node lies under a section. Adding it to rootView makes the style be computed again.
    EXPECT_EQ(MarginTopText(firstChild), QStringLiteral("0"));
    tree.rootView->AddChildView(firstChild);
    EXPECT_EQ(MarginTopText(firstChild), QStringLiteral("9pt")); // ".note" is more specific
    EXPECT_TRUE(tree.firstView->GetPseudoClasses().contains(QStringLiteral("first-view")));
    EXPECT_TRUE(tree.first->GetPseudoClasses().isEmpty());
}

TEST(AbstractView, StyleIsRecomputedOnlyWhenDirty)
{
    CssStyleSheet sheet;
    ViewTree tree(&sheet);
    TestView *view = tree.firstView;
    EXPECT_TRUE(view->IsStyleDirty());
    CssStyle *style = view->GetComputedStyle();
    ASSERT_NE(style, nullptr);
    EXPECT_FALSE(view->IsStyleDirty());

    // The cached style stays while nothing the selectors read changes, even a new rule.
    sheet.Parse(QStringLiteral("p { margin-top: 4pt }"));
    // Compares pointers: the same style object must come back. Parsing a rule into the sheet does
    // not mark the view dirty, so the margin stays "0" until something else does.
    EXPECT_EQ(view->GetComputedStyle(), style);
    EXPECT_EQ(MarginTopText(view), QStringLiteral("0"));

    // This is the parent it already has, so nothing the selectors see changes.
    view->SetParentView(tree.rootView.get());
    EXPECT_FALSE(view->IsStyleDirty());

    // No rule names first-view, yet the change alone marks the view dirty. The new computation
    // then also picks up the p rule parsed above, hence 4pt.
    view->AddPseudoClass(QStringLiteral("first-view"));
    EXPECT_TRUE(view->IsStyleDirty());
    EXPECT_EQ(MarginTopText(view), QStringLiteral("4pt"));

    // Computed first to clear the flag; otherwise the view would be dirty since its creation and
    // the check after detaching would prove nothing.
    tree.secondView->GetComputedStyle();
    tree.secondView->SetParentView(nullptr);
    EXPECT_TRUE(tree.secondView->IsStyleDirty());
    EXPECT_EQ(tree.rootView->GetChildViews().size(), 1);
    // Detached from rootView, the view has no owner left to free it.
    delete tree.secondView;
}

// A new view below a view whose style is known is keyed from that style. A change further up
// (a pseudo-class, a new parent) after that style was computed must still reach it.
TEST(AbstractView, ANewViewSeesAChangeAboveItsStyledParent)
{
    CssStyleSheet sheet;
    // Both rules hinge on a view above the direct parent. The chain is top, mid, parent, new view,
    // as div, div, p, p: following-view on mid completes the first rule, a div.wide above mid the
    // second. The parent itself matches neither, since each rule asks for two p levels.
    ASSERT_GT(sheet.Parse(QStringLiteral("div:following-view p p { margin-top: 4pt }"
                                         "div.wide div p p { margin-top: 6pt }")),
              0);
    SectionNode plain;
    SectionNode wide(QStringLiteral("wide"));
    SectionNode middle;
    // Shared by parent, before and after. The nesting exists just among the views, which is where
    // the selectors look.
    ParagraphNode paragraph(QStringLiteral("p"));

    enum class Cambio { PseudoClass, NewParent };
    struct Caso
    {
        Cambio cambio;
        const char *atteso;
    };
    for (const Caso &caso : {Caso{Cambio::PseudoClass, "4pt"}, Caso{Cambio::NewParent, "6pt"}}) {
        TestView top(&plain, &sheet);
        TestView other(&wide, &sheet);
        auto *mid = new TestView(&middle, &sheet);
        auto *parent = new TestView(&paragraph, &sheet);
        top.AddChildView(mid);
        mid->AddChildView(parent);
        // Reading the parent's style caches it, which sets up the situation under test: before and
        // after are created below a parent whose style is known.
        EXPECT_EQ(MarginTopText(parent), QStringLiteral("0"));
        auto *before = new TestView(&paragraph, &sheet);
        parent->AddChildView(before);
        EXPECT_EQ(MarginTopText(before), QStringLiteral("0"));
        EXPECT_FALSE(parent->IsStyleDirty());

        // Either change comes after the parent's style was computed. In the second case mid, with
        // everything below it, passes from top to other, which then frees it.
        if (caso.cambio == Cambio::PseudoClass)
            mid->AddPseudoClass(QStringLiteral("following-view"));
        else
            other.AddChildView(mid);
        // The parent keeps its style, but a view made now is styled as a full walk styles it.
        EXPECT_FALSE(parent->IsStyleDirty());
        auto *after = new TestView(&paragraph, &sheet);
        parent->AddChildView(after);
        EXPECT_EQ(MarginTopText(after), QLatin1String(caso.atteso)) << caso.atteso;
        EXPECT_EQ(MarginTopText(before), QStringLiteral("0")) << "a computed style stays";
    }
}

// Children of one styled parent, made in turns, each get the style of their own classes, id,
// inline style, pseudo-classes and tag, also after one of them changes its classes in place.
TEST(AbstractView, ChildrenOfOneParentInTurnsKeepTheirOwnStyles)
{
    CssStyleSheet sheet;
    // The margins are told apart by specificity: the id beats the class, and class with
    // pseudo-class beats the class alone. The inline style of withInline beats the class rule too.
    ASSERT_GT(sheet.Parse(QStringLiteral("p.a { margin-top: 1pt } p.b { margin-top: 2pt }"
                                         "p#x { margin-top: 3pt } p.a:following-view { margin-top: 5pt }")),
              0);
    SectionNode top;
    ParagraphNode a(QString(), QStringLiteral("a"));
    ParagraphNode b(QString(), QStringLiteral("b"));
    ParagraphNode withId(QString(), QStringLiteral("a"));
    withId.SetId(QStringLiteral("x"));
    ParagraphNode withInline(QString(), QStringLiteral("a"));
    withInline.SetStyleAttributes(QStringLiteral("margin-top: 7pt"));
    // Has the class a but the tag div, so no rule written for p may reach it.
    SectionNode division(QStringLiteral("a"));
    ParagraphNode changing(QString(), QStringLiteral("a"));

    struct Caso
    {
        INode *node;
        bool following;
        const char *atteso;
    };
    // Node a comes back between the others, so a style carried over from the child before would
    // show: withId after a would give 1pt in place of 3pt.
    const Caso casi[] = {{&a, false, "1pt"},        {&b, false, "2pt"},
                         {&a, false, "1pt"},        {&withId, false, "3pt"},
                         {&a, true, "5pt"},         {&withInline, false, "7pt"},
                         {&division, false, "0"},   {&a, false, "1pt"},
                         {&changing, false, "1pt"}, {&b, false, "2pt"}};
    TestView parent(&top, &sheet);
    // The parent's style has to exist before the first child is made, so that the children start
    // from a known parent style.
    ASSERT_NE(parent.GetComputedStyle(), nullptr);
    for (int round = 0; round < 2; ++round) {
        for (const Caso &caso : casi) {
            auto *child = new TestView(caso.node, &sheet);
            if (caso.following)
                child->AddPseudoClass(QStringLiteral("following-view"));
            parent.AddChildView(child);
            EXPECT_EQ(MarginTopText(child), QLatin1String(caso.atteso))
                << "round " << round << " expected " << caso.atteso;
        }
    }
    // The class is changed in the node's own list, without any view being told. A view made
    // afterwards must go by the present class and take 2pt, not the 1pt the earlier views of this
    // node got.
    changing.GetClasses()[0] = QStringLiteral("b");
    auto *changed = new TestView(&changing, &sheet);
    parent.AddChildView(changed);
    EXPECT_EQ(MarginTopText(changed), QStringLiteral("2pt"));
}

TEST(AbstractView, WithoutSheetAnEmptyStyleAndVisible)
{
    SectionNode node;
    node.SetStyleAttributes(QStringLiteral("display: none"));
    TestView view(&node, nullptr);
    // Without a sheet even the node's inline style is left out: the style object exists but holds
    // no attributes, so display: none has no effect. An empty sheet, as below, is enough for it to
    // count.
    ASSERT_NE(view.GetComputedStyle(), nullptr);
    EXPECT_TRUE(view.GetComputedStyle()->GetAttributeIds().isEmpty());
    EXPECT_TRUE(view.IsVisible());

    CssStyleSheet sheet;
    TestView styled(&node, &sheet);
    EXPECT_FALSE(styled.IsVisible());
    EXPECT_EQ(styled.GetStyle(), node.GetStyle());
}

TEST(AbstractView, VariablesLiveInTheRoot)
{
    CssStyleSheet sheet;
    ViewTree tree(&sheet);
    // An unknown variable is answered by its name in braces, not by an empty text.
    EXPECT_EQ(tree.secondView->GetVariable(QStringLiteral("page-nr")), QStringLiteral("{page-nr}"));

    // Set through a child, the value is stored in the root. So the relayout mark falls on the root
    // and not on the view that was called, and the sibling reads the new value too.
    tree.secondView->SetVariable(QStringLiteral("page-nr"), QStringLiteral("3"));
    EXPECT_TRUE(tree.rootView->NeedsRelayout());
    EXPECT_FALSE(tree.secondView->NeedsRelayout());
    for (IView *view : {static_cast<IView *>(tree.rootView.get()),
                        static_cast<IView *>(tree.firstView),
                        static_cast<IView *>(tree.secondView)})
        EXPECT_EQ(view->GetVariable(QStringLiteral("page-nr")), QStringLiteral("3"));

    // A local value hides the root's one for this view and leaves the root's value as it is.
    tree.firstView->SetLocalVariable(QStringLiteral("page-nr"), QStringLiteral("local"));
    EXPECT_EQ(tree.firstView->GetVariable(QStringLiteral("page-nr")), QStringLiteral("local"));
    EXPECT_EQ(tree.secondView->GetVariable(QStringLiteral("page-nr")), QStringLiteral("3"));
}

TEST(AbstractView, MovedContentReachesALaterSiblingThroughTheParent)
{
    CssStyleSheet sheet;
    // move-to takes a section's content away from its own place, copy-to leaves it there as well,
    // content shows what is stored under a name, and clear-content takes a list of names.
    sheet.Parse(QStringLiteral(".mover { move-to: slot }"
                               ".copier { copy-to: kept }"
                               ".taker { content: slot }"
                               ".cleaner { clear-content: kept other }"));
    SectionNode root;
    SectionNode *mover = root.AddSection(QStringLiteral("mover"));
    mover->AddParagraph(QStringLiteral("moved"), QString());
    SectionNode *copier = root.AddSection(QStringLiteral("copier"));
    copier->AddParagraph(QStringLiteral("copied"), QString());
    SectionNode *taker = root.AddSection(QStringLiteral("taker"));
    SectionNode *cleaner = root.AddSection(QStringLiteral("cleaner"));

    TestView rootView(&root, &sheet);
    auto *moverView = new TestView(mover, &sheet);
    auto *copierView = new TestView(copier, &sheet);
    auto *takerView = new TestView(taker, &sheet);
    auto *cleanerView = new TestView(cleaner, &sheet);
    for (IView *view : {static_cast<IView *>(moverView),
                        static_cast<IView *>(copierView),
                        static_cast<IView *>(takerView),
                        static_cast<IView *>(cleanerView)})
        rootView.AddChildView(view);

    EXPECT_EQ(moverView->GetContentNodes(), nullptr);
    EXPECT_EQ(copierView->GetContentNodes(), &copier->GetChildren());
    EXPECT_EQ(takerView->GetContentNodes(), nullptr); // nothing registered yet

    // Content travels in two steps: ApplyContentRules stores it in the view itself, and
    // PushNamedContentToParent passes it to the parent, where the siblings find it.
    moverView->ApplyContentRules(false);
    // Compares addresses: what is registered is the node's own child list and not a copy.
    EXPECT_EQ(moverView->GetNamedContent(QStringLiteral("slot")), &mover->GetChildren());
    EXPECT_EQ(takerView->GetContentNodes(), nullptr); // still only in the mover
    moverView->PushNamedContentToParent();
    EXPECT_EQ(takerView->GetContentNodes(), &mover->GetChildren());

    copierView->ApplyContentRules(false);
    copierView->PushNamedContentToParent();
    EXPECT_EQ(rootView.GetNamedContent(QStringLiteral("kept")), &copier->GetChildren());
    // Clearing needs no push: kept disappears from the parent straight away. The name other was
    // never stored, which does no harm, and slot is not listed and stays.
    cleanerView->ApplyContentRules(false);
    EXPECT_EQ(rootView.GetNamedContent(QStringLiteral("kept")), nullptr);
    EXPECT_EQ(rootView.GetNamedContent(QStringLiteral("slot")), &mover->GetChildren());
}

TEST(AbstractView, BreaksAndStringListsFromTheComputedStyle)
{
    CssStyleSheet sheet;
    // The two blanks between wide and landscape must not yield an empty entry in the collected
    // list.
    sheet.Parse(QStringLiteral("p { page-break-after: avoid; column-break-before: always;"
                               " page-classes: wide  landscape }"));
    SectionNode root;
    root.AddParagraph(QStringLiteral("x"), QStringLiteral("pagebreakbefore"));
    TestView view(root.GetChildren().first(), &sheet);
    EXPECT_TRUE(view.GetPageBreakAfter().IsAvoid());
    // No rule above sets page-break-before; the forced break comes from the class pagebreakbefore
    // on the paragraph.
    EXPECT_TRUE(view.GetPageBreakBefore().IsAlways());
    EXPECT_TRUE(view.GetColumnBreakBefore().IsAlways());
    // Unset breaks do not read alike: the column break is not valid, while the line break below
    // answers auto.
    EXPECT_FALSE(view.GetColumnBreakAfter().Valid());
    EXPECT_TRUE(view.GetLineBreakAfter().IsAuto());

    QStringList words{QStringLiteral("first")};
    view.CollectStringList(CssAttrPageClasses, words);
    EXPECT_EQ(words,
              (QStringList{
                  QStringLiteral("first"), QStringLiteral("wide"), QStringLiteral("landscape")}));
}

TEST(AbstractView, AbsoluteParentPlacesADescendantByItsOffsets)
{
    CssStyleSheet sheet;
    sheet.Parse(QStringLiteral(".frame { position: absolute }"
                               ".placed { left: 10pt; top: 5pt; right: 20pt; height: 30pt }"
                               ".half { left: 50%; bottom: 10pt }"));
    SectionNode root(QStringLiteral("frame"));
    SectionNode *middle = root.AddSection();
    SectionNode *placed = middle->AddSection(QStringLiteral("placed"));
    SectionNode *half = middle->AddSection(QStringLiteral("half"));

    TestView frame(&root, &sheet);
    frame.SetSize(QSizeF(200, 100));
    auto *middleView = new TestView(middle, &sheet);
    frame.AddChildView(middleView);
    // Positions and sizes are set by hand, as no layout runs here. middleView is not absolute
    // itself, so its answer is still measured against frame and then shifted into its own
    // coordinates; its size plays no part.
    middleView->SetPosition(QPointF(15, 25));
    middleView->SetSize(QSizeF(100, 50));
    auto *placedView = new TestView(placed, &sheet);
    auto *halfView = new TestView(half, &sheet);
    middleView->AddChildView(placedView);
    middleView->AddChildView(halfView);

    // Against the 200 by 100 frame the width is 200 - 10 - 20 = 170, while top and height are
    // given directly.
    EXPECT_EQ(frame.GetContainingRect(placedView), QRectF(10, 5, 170, 30));
    // Only the top-left corner moves into the middle view's coordinates.
    EXPECT_EQ(middleView->GetContainingRect(placedView), QRectF(-5, -20, 185, 55));
    // The percentage of the absolute frame is taken against its own parent: none, so unresolved.
    EXPECT_EQ(frame.GetContainingRect(halfView), QRectF(0, 0, 200, 90));

    // The shifted rectangle is divided by the scale as a whole, so at 0.5 its four numbers double.
    middleView->SetScale(0.5);
    EXPECT_EQ(middleView->GetContainingRect(placedView), QRectF(-10, -40, 370, 110));
}

TEST(AbstractView, TransformTurnsAboutTheOriginAndLinksAreEmitted)
{
    CssStyleSheet sheet;
    sheet.Parse(QStringLiteral(".turned { transform: rotate(90deg) }"
                               ".corner { transform: scale(2,2); transform-origin: 0 0 }"));
    SectionNode node(QStringLiteral("turned"));
    node.SetBookmark(QStringLiteral("mark"));
    node.SetLink(QStringLiteral("target"));
    node.SetUrlLink(QStringLiteral("https://example.org"));
    node.SetOutlineLevel(1);
    TestView view(&node, &sheet);
    // The default origin is the middle of the size, here (20, 10), so the size has to be set
    // before the transform is applied. The position shows up in the anchors below.
    view.SetSize(QSizeF(40, 20));
    view.SetPosition(QPointF(3, 4));

    LinkRecordingDevice device;
    view.ApplyTransform(&device);
    ASSERT_EQ(device.transforms.size(), 1);
    // The centre (20, 10) stays where it is.
    const QPointF centre = device.transforms.at(0).map(QPointF(20, 10));
    EXPECT_NEAR(centre.x(), 20, 1e-9);
    EXPECT_NEAR(centre.y(), 10, 1e-9);
    // Relative to the centre the corner is (-20, -10); a turn by 90 degrees makes it (10, -20),
    // which is (30, -10) once the centre is added back.
    const QPointF corner = device.transforms.at(0).map(QPointF(0, 0));
    EXPECT_NEAR(corner.x(), 30, 1e-9);
    EXPECT_NEAR(corner.y(), -10, 1e-9);

    view.EmitLinks(&device);
    // The order counts: bookmark anchor, URL, link, then the anchor named by the node's hex id.
    // Anchors carry the view's position, links its width of 40.
    EXPECT_EQ(device.links,
              (QStringList{QStringLiteral("anchor mark 3,4"),
                           QStringLiteral("url https://example.org 40"),
                           QStringLiteral("link target 40"),
                           QStringLiteral("anchor %1 3,4").arg(node.GetHexId())}));

    SectionNode plain;
    SectionNode scaled(QStringLiteral("corner"));
    TestView plainView(&plain, &sheet);
    TestView scaledView(&scaled, &sheet);
    scaledView.SetSize(QSizeF(40, 20));
    device.transforms.clear();
    plainView.ApplyTransform(&device);
    EXPECT_TRUE(device.transforms.isEmpty());
    scaledView.ApplyTransform(&device);
    ASSERT_EQ(device.transforms.size(), 1);
    // About the corner, doubling takes (10, 10) to (20, 20); about the default centre it would
    // give (0, 10).
    EXPECT_EQ(device.transforms.at(0).map(QPointF(10, 10)), QPointF(20, 20));
}

TEST(AbstractView, LayoutRecordsContentThatDoesNotFit)
{
    SectionNode root;
    // Set on the outer node while the view shows the inner one. The note below still carries 42,
    // so the value is found through the node's ancestors; the view has no parent to ask.
    root.SetInheritedValue(42);
    SectionNode *inner = root.AddSection();
    LayoutContext context;
    MockDevice device;
    TestView view(inner, nullptr);
    view.SetNeededHeight(50);
    // The needed 50 points fit into 80 and leave no note; the second layout offers 30, which is
    // too little.
    EXPECT_EQ(view.Layout(&device, &context, QSizeF(100, 80), nullptr, 0), nullptr);
    EXPECT_TRUE(context.GetNotes().isEmpty());
    view.Layout(&device, &context, QSizeF(100, 30), nullptr, 0);
    const LayoutNotes notes = context.GetNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.at(0).kind, LayoutNote::NotPlaced);
    EXPECT_EQ(notes.at(0).value, 42);
    EXPECT_EQ(notes.at(0).view, &view);
    EXPECT_TRUE(notes.at(0).text.isEmpty());
    context.RemoveNotes(&view);
    EXPECT_TRUE(context.GetNotes().isEmpty());
}

} // namespace
