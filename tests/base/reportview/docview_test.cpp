/*
 * Lays out small documents with DocView and checks how they split into pages, how pages are
 * numbered and what is drawn on them. Most tests fill the fixture's document and sheet, call
 * MakeView, run Layout and then look at pages counted from 1. MakeView plugs in two simple views,
 * FlowBody for the body and AreaView for the other areas, so page breaks follow from plain numbers
 * in the "h" attribute; the later tests use the ordinary views instead. Layout goes through the
 * first page once as a trial before the real run, which shows in the logged page numbers and in
 * the progress steps.
 */
#include "base/reportview/docview.h"

#include "base/reportstyle/csspagesize.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/reportview/docrootview.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/pagebodyview.h"
#include "base/reportview/pageheaderview.h"
#include "report/documentdocview.h"
#include "report/documentnode.h"
#include "report/fieldnode.h"
#include "report/nodecounter.h"
#include "report/sectionnode.h"
#include "report/virtualnode.h"
#include "testview.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Report;

namespace {

double NodeHeight(INode *node)
{
    const QString *height = node->GetAttribute(QStringLiteral("h"));
    return height ? height->toDouble() : 0.0;
}

// A header, footer or watermark: as wide as offered, as tall as the node's "h" attribute; logs
// the "page-nr" it sees. A node with the attribute "wrap" answers a continuation.
class AreaView : public TestView
{
public:
    AreaView(INode *node, CssStyleSheet *sheet, IView *parent, QStringList *log)
        : TestView(node, sheet, parent)
        , m_log(log)
    {}
    // The height offered is ignored, so an area can be taller than its space. The variable is read
    // during layout, so the log holds the value as it stood in that pass. A null result means the
    // area is complete.
    IView *Layout(IBaseDevice *, LayoutContext *, const QSizeF &available, int *, int) override
    {
        SetSize(QSizeF(available.width(), NodeHeight(m_node)));
        if (m_log)
            m_log->append(GetVariable(QStringLiteral("page-nr")));
        if (m_node->GetAttribute(QStringLiteral("wrap")))
            return new TestView(m_node, GetStyleSheet(), nullptr);
        return nullptr;
    }

private:
    QStringList *m_log;
};

// A minimal block flow for the page body: stacks the document's children (heights from "h"),
// starts a continuation at a forced page break or at a child that does not fit below others,
// and places a child too tall for any page alone, where it records its note.
class FlowBody : public TestView
{
public:
    // start is the index of the first child this body shows: 0 for the first page, and for a
    // continuation the child that did not fit before.
    FlowBody(INode *node, CssStyleSheet *sheet, IView *parent, int start)
        : TestView(node, sheet, parent)
        , m_start(start)
    {}
    // Returns null when the children are used up or the run is cancelled, otherwise a new body for
    // the next page. Five blocks of 40 on a height of 100 give bodies starting at 0, 2 and 4.
    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override
    {
        // The same body can be laid out more than once, as in the trial pass and the real one, and
        // a continuation already holds one view from its creation. Without this clearing, those
        // children would be there twice.
        for (IView *old : GetChildViews()) {
            RemoveChildView(old);
            delete old;
        }
        const NodeList *nodes = GetContentNodes();
        double y = 0.0;
        for (int i = m_start; nodes && i < nodes->size(); ++i) {
            // Checked before the fit test, so a cancelled run makes no continuation: the body
            // keeps what it has placed, returns null, and no further page follows.
            if (context && context->IsCancelled())
                break;
            INode *node = nodes->at(i);
            // The view is needed before it is known whether the block belongs here, since the
            // forced break is read from its style. It is deleted again if the block moves on.
            auto *child = new TestView(node, GetStyleSheet(), this);
            const double height = NodeHeight(node);
            const bool first = i == m_start;
            // LayoutFirstPagePass switches forced breaks off for that pass; blocks that do not fit
            // still break.
            const bool forced =
                child->GetPageBreakBefore().IsAlways() && !(flags & LayoutFirstPagePass);
            // The first child is exempt from both reasons to break. Otherwise a block of 250 on a
            // page of 100 would be passed on to one continuation after another without end. A
            // block that fills the height exactly still fits: 40 + 40 on 80 stays on one page.
            if (!first && (forced || y + height > available.height())) {
                delete child;
                SetSize(QSizeF(available.width(), y));
                auto *rest = new FlowBody(m_node, GetStyleSheet(), GetParentView(), i);
                rest->AddPseudoClass(QStringLiteral("following-view"));
                // Like a block's continuation, it starts with the view that did not fit.
                rest->AddChildView(new TestView(node, GetStyleSheet(), rest));
                return rest;
            }
            // The full height is announced first, because the layout call gets it cut to the page:
            // for 250 on 100 the child is offered 100 and can tell from the needed height that it
            // is too tall.
            child->SetNeededHeight(height);
            child->Layout(device,
                          context,
                          QSizeF(available.width(), qMin(height, available.height())),
                          state,
                          flags);
            child->SetPosition(QPointF(0.0, y));
            AddChildView(child);
            // Moves on by the height the child took, not by the one asked for, so a cut block of
            // 250 does not push y past the page.
            y += child->GetScaledSize().height();
            // Counts placed blocks only; one passed on to the continuation is counted there.
            if (context)
                context->IncrLayoutStep();
        }
        SetSize(QSizeF(available.width(), y));
        return nullptr;
    }

private:
    int m_start;
};

// Holds what a view refers to while a test runs: sheet, document, context, device and log. Views
// are locals of the test bodies, so they are destroyed before these members.
class DocViewFixture : public ::testing::Test
{
protected:
    // Rules that a test parses later are added to these, so brk and the zero border still hold
    // after a second Parse.
    void SetUp() override
    {
        // Default borders are "medium": the pages get none, so the content is the page.
        sheet.Parse(QStringLiteral("@page { border-width: 0 }"
                                   ".brk { page-break-before: always }"
                                   ".reset { counter-reset: page }"));
    }

    INode *AddBlock(double height, const QString &classes = QString())
    {
        SectionNode *node = document.AddSection(classes);
        node->SetAttribute(QStringLiteral("h"), QString::number(height));
        return node;
    }
    // Adding the node to the document is not enough for MakeView, which reads headerNode and
    // footerNode; the caller has to store the returned node there.
    INode *SetArea(bool header, double height)
    {
        auto *node = new VirtualNode(header ? QStringLiteral("phead") : QStringLiteral("pfoot"));
        node->SetAttribute(QStringLiteral("h"), QString::number(height));
        if (header)
            document.AddToHeader(node);
        else
            document.AddToFooter(node);
        return node;
    }
    // Header, footer and watermark are read at the moment of the call, so they must be set before
    // it. Blocks are found through the document.
    std::unique_ptr<DocView> MakeView()
    {
        PageAreaNodes areas;
        areas.header = headerNode;
        areas.footer = footerNode;
        areas.watermark = document.GetWatermark();
        QStringList *log = &areaLog;
        // The factory is asked by tag: "pbody" gets a FlowBody from child 0, any other tag an
        // AreaView. It captures the log's address, so the log has to outlive the view.
        auto view = std::make_unique<DocView>(
            &document,
            &sheet,
            areas,
            [log](const QString &tag, INode *node, CssStyleSheet *sheet, IView *parent) -> IView * {
                if (tag == QLatin1String("pbody"))
                    return new FlowBody(node, sheet, parent, 0);
                return new AreaView(node, sheet, parent, log);
            });
        return view;
    }
    QStringList PageNumbers(DocView &view)
    {
        QStringList numbers;
        for (int n = 1; n <= view.GetPageCount(); ++n)
            numbers.append(view.GetPage(n)->GetVariable(QStringLiteral("page-nr")));
        return numbers;
    }

    CssStyleSheet sheet;
    DocumentNode document;
    INode *headerNode = nullptr;
    INode *footerNode = nullptr;
    LayoutContext context;
    LinkRecordingDevice device;
    QStringList areaLog;
    const QSizeF page{200.0, 100.0};
};

TEST_F(DocViewFixture, ContentTallerThanAPageRunsOverSeveralPages)
{
    for (int i = 0; i < 5; ++i)
        AddBlock(40);
    auto view = MakeView();
    view->Layout(&device, &context, page, 0);

    ASSERT_EQ(view->GetPageCount(), 3); // two blocks of 40 fit in 100
    EXPECT_TRUE(view->IsLayoutComplete());
    EXPECT_EQ(PageNumbers(*view), QStringList({"1", "2", "3"}));
    // The total is known only after the last page, yet page 1 must answer with it once Layout has
    // returned.
    EXPECT_EQ(view->GetPage(1)->GetVariable(QStringLiteral("total-pages")), QStringLiteral("3"));
    EXPECT_EQ(view->GetPage(1)->GetChildViews().size(), 2);
    EXPECT_EQ(view->GetPage(3)->GetChildViews().size(), 1);
    EXPECT_EQ(view->GetPageSize(2), page);
    // Numbers outside 1 to 3 give an empty size instead of failing.
    EXPECT_EQ(view->GetPageSize(0), QSizeF(0, 0));
    EXPECT_EQ(view->GetPageSize(4), QSizeF(0, 0));
    EXPECT_EQ(view->GetLayoutSize(), page);
    EXPECT_TRUE(view->GetPage(1)->GetPseudoClasses().contains(QStringLiteral("first-view")));
    for (int n = 2; n <= 3; ++n) {
        EXPECT_TRUE(
            view->GetPage(n)->GetPseudoClasses().contains(QStringLiteral("following-view")));
        EXPECT_FALSE(view->GetPage(n)->GetPseudoClasses().contains(QStringLiteral("first-view")));
    }
    EXPECT_EQ(view->GetPage(1)->TagName(), QStringLiteral("@page"));
}

TEST_F(DocViewFixture, NumberingFollowsStartNumberPrefixAndCounterReset)
{
    struct Case
    {
        int start;
        QString prefix;
        bool resetThird;
        QStringList numbers;
        QString total;
    };
    // Blocks of 90 give one page each. The total is the last page's number without the prefix: 5 +
    // 3 = 8 for a start at 5. A reset on the third block starts again at 1, so the last page is 2
    // and so is the total.
    const QList<Case> cases = {
        {1, QString(), false, {"1", "2", "3", "4"}, "4"},
        {5, QString(), false, {"5", "6", "7", "8"}, "8"},
        {5, QStringLiteral("A-"), false, {"A-5", "A-6", "A-7", "A-8"}, "8"},
        {1, QString(), true, {"1", "2", "1", "2"}, "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.numbers.join(QLatin1Char(',')).toStdString());
        // The document is shared by the cases, so the blocks of the previous one have to go first.
        document.DeleteChildren();
        AddBlock(90);
        AddBlock(90);
        AddBlock(90, c.resetThird ? QStringLiteral("reset") : QString());
        AddBlock(90);
        auto view = MakeView();
        view->SetStartNumber(c.start);
        view->SetNumberingPrefix(c.prefix);
        view->Layout(&device, &context, page, 0);
        EXPECT_EQ(PageNumbers(*view), c.numbers);
        EXPECT_EQ(view->GetRootView()->GetVariable(QStringLiteral("total-pages")), c.total);
    }
}

TEST_F(DocViewFixture, ForcedPageBreaksStartNewPagesButNotAnEmptyFirstOne)
{
    // As first child this block cannot break, so it shares page 1 with the next one; the two later
    // breaks open pages 2 and 3.
    AddBlock(10, QStringLiteral("brk"));
    AddBlock(10);
    AddBlock(10, QStringLiteral("brk"));
    AddBlock(10, QStringLiteral("brk"));
    auto view = MakeView();
    view->Layout(&device, &context, page, 0);

    ASSERT_EQ(view->GetPageCount(), 3);
    EXPECT_EQ(view->GetPage(1)->GetChildViews().size(), 2);
    EXPECT_EQ(view->GetPage(2)->GetChildViews().size(), 1);
    EXPECT_EQ(view->GetPage(3)->GetChildViews().size(), 1);
}

TEST_F(DocViewFixture, HeaderAndFooterAreLaidOutOnEveryPageWithItsNumber)
{
    headerNode = SetArea(true, 20);
    footerNode = SetArea(false, 10);
    for (int i = 0; i < 3; ++i)
        AddBlock(60); // 70 left for the body: one block a page
    auto view = MakeView();
    view->Layout(&device, &context, page, 0);

    ASSERT_EQ(view->GetPageCount(), 3);
    // The trial layout of the first page runs before any number is set.
    EXPECT_EQ(areaLog, QStringList({"{page-nr}", "{page-nr}", "1", "1", "2", "2", "3", "3"}));
    for (int n = 1; n <= 3; ++n) {
        PageView *p = view->GetPage(n);
        ASSERT_TRUE(p->GetHeaderView() && p->GetFooterView() && p->GetBodyView());
        EXPECT_EQ(p->GetHeaderView()->GetScaledSize(), QSizeF(200, 20));
        EXPECT_EQ(p->GetFooterView()->GetScaledSize(), QSizeF(200, 10));
    }

    // Drawn at the top of the content, the body below the header, the footer at the bottom.
    device.transforms.clear();
    view->DrawPage(&device, 2);
    // The offsets add up: the body moves down 20 past the header, then the footer 70 from there,
    // which puts it at 90, its own height of 10 above the page end.
    ASSERT_EQ(device.transforms.size(), 4);
    EXPECT_EQ(device.transforms.at(2), QTransform::fromTranslate(0, 20));
    EXPECT_EQ(device.transforms.at(3), QTransform::fromTranslate(0, 100 - 20 - 10));

    device.transforms.clear();
    view->DrawPage(&device, 0);
    view->DrawPage(&device, 4);
    EXPECT_TRUE(device.transforms.isEmpty());
    EXPECT_FALSE(view->HasPage(0));
    EXPECT_TRUE(view->HasPage(3));
    EXPECT_FALSE(view->HasPage(4));
}

TEST_F(DocViewFixture, EmptyDocumentGivesOnePageWithItsAreas)
{
    headerNode = SetArea(true, 20);
    footerNode = SetArea(false, 10);
    auto view = MakeView();
    // FlowBody has no children to place and returns null at height 0, but the page that carries it
    // stays.
    view->Layout(&device, &context, page, 0);
    ASSERT_EQ(view->GetPageCount(), 1);
    EXPECT_TRUE(view->GetPage(1)->GetHeaderView());
    EXPECT_TRUE(view->GetPage(1)->GetFooterView());
    EXPECT_EQ(view->GetRootView()->GetVariable(QStringLiteral("total-pages")), QStringLiteral("1"));
}

TEST_F(DocViewFixture, WrappingHeaderIsCutToItsFirstPart)
{
    headerNode = SetArea(true, 20);
    headerNode->SetAttribute(QStringLiteral("wrap"), QStringLiteral("1"));
    AddBlock(10);
    auto view = MakeView();
    // AreaView answers with a continuation here because of "wrap"; it must not lead to a second
    // page.
    view->Layout(&device, &context, page, 0);
    EXPECT_EQ(view->GetPageCount(), 1);
}

TEST_F(DocViewFixture, PageSizeAndMarginsComeFromThePageRule)
{
    sheet.Parse(QStringLiteral("@page { size: A5; margin: 20pt 10pt }"));
    AddBlock(40);
    AddBlock(40);
    auto view = MakeView();
    const QSizeF a5 =
        CssPageSize(CssPageSize::FormatA5, CssPageSize::OrientationPortrait).GetSize();
    EXPECT_EQ(view->GetStyledPageSize(page), a5);

    const QSizeF small(200, 120); // 80 for the body between the margins
    // Layout uses the size it is given, not the A5 of the rule. Of 200 by 120 the margins leave
    // 180 by 80, and two blocks of 40 fill that exactly.
    view->Layout(&device, &context, small, 0);
    ASSERT_EQ(view->GetPageCount(), 1);
    EXPECT_EQ(view->GetPage(1)->GetBodyView()->GetScaledSize(), QSizeF(180, 80));

    CssStyleSheet plain;
    DocView unstyled(&document, &plain, PageAreaNodes());
    // Without a size in the sheet, the size passed in comes back.
    EXPECT_EQ(unstyled.GetStyledPageSize(page), page);
}

TEST_F(DocViewFixture, FirstAndFollowingPagesTakeTheirOwnRules)
{
    // Continuation pages carry following-view and not first-view, so this margin is gone from page
    // 2 on.
    sheet.Parse(QStringLiteral("@page:first-view { margin-top: 50pt }"));
    for (int i = 0; i < 3; ++i)
        AddBlock(40);
    auto view = MakeView();
    view->Layout(&device, &context, page, 0);
    // 50 left on the first page: one block; 100 on the next: two.
    ASSERT_EQ(view->GetPageCount(), 2);
    EXPECT_EQ(view->GetPage(1)->GetChildViews().size(), 1);
    EXPECT_EQ(view->GetPage(2)->GetChildViews().size(), 2);
}

TEST_F(DocViewFixture, ProgressReachesTheContext)
{
    for (int i = 0; i < 4; ++i)
        AddBlock(60);
    QList<int> progress;
    QObject::connect(&context, &LayoutContext::LayoutProgressChanged, [&progress](int pos) {
        progress.append(pos);
    });
    auto view = MakeView();
    int counted = 0;
    // Sets the number of steps that make up the whole, so each step is worth 1000 / 4 = 250. It is
    // called once per layout, not per page, and must be set before Layout.
    view->SetNodeCounter([&counted](INode *) {
        ++counted;
        return 4;
    });
    view->Layout(&device, &context, page, 0);
    EXPECT_EQ(counted, 1);
    // A running layout starts at 1; the trial pass steps through the first block once more, so
    // the last page's step finds the progress already complete.
    EXPECT_EQ(progress, QList<int>({1, 250, 500, 750, 1000}));
    EXPECT_EQ(context.GetProgress(), 1000);
}

TEST_F(DocViewFixture, CancelStopsAfterTheCurrentPageAndIsReported)
{
    for (int i = 0; i < 6; ++i)
        AddBlock(60);
    auto view = MakeView();
    int steps = 0;
    // Step 4 comes while block 2 is being counted on page 2. FlowBody then stops before block 3,
    // so page 2 is complete and the total covers the two pages made.
    QObject::connect(&context, &LayoutContext::LayoutProgressChanged, [&](int) {
        if (++steps == 4) // the maximum set, the trial pass, page 1, page 2
            context.CancelLayouting();
    });
    view->Layout(&device, &context, page, 0);

    EXPECT_FALSE(view->IsLayoutComplete());
    ASSERT_EQ(view->GetPageCount(), 2);
    EXPECT_EQ(view->GetRootView()->GetVariable(QStringLiteral("total-pages")), QStringLiteral("2"));

    // A context cancelled before the run keeps only the first page, unlaid.
    LayoutContext cancelled;
    cancelled.CancelLayouting();
    // The same view is laid out again, and its two earlier pages give way to the single new one.
    view->Layout(&device, &cancelled, page, 0);
    EXPECT_FALSE(view->IsLayoutComplete());
    EXPECT_EQ(view->GetPageCount(), 1);
}

TEST_F(DocViewFixture, ContentThatCannotBePlacedLeavesANote)
{
    AddBlock(30);
    INode *tall = AddBlock(250);
    // The note carries this value, which leads from the note back to the node that caused it.
    tall->SetInheritedValue(42);
    AddBlock(30);
    auto view = MakeView();
    view->Layout(&device, &context, page, 0);

    // 30 + 250 does not fit, so the tall block opens page 2 and fills it; the last block then
    // needs page 3.
    EXPECT_EQ(view->GetPageCount(), 3);
    const LayoutNotes notes = context.GetNotes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.first().kind, LayoutNote::NotPlaced);
    EXPECT_EQ(notes.first().value, 42);
}

TEST_F(DocViewFixture, WatermarkRisesAlongTheDiagonal)
{
    auto *mark = new VirtualNode(QStringLiteral("div"));
    mark->SetAttribute(QStringLiteral("h"), QStringLiteral("30"));
    document.SetWatermark(mark);
    AddBlock(10);
    auto view = MakeView();
    view->Layout(&device, &context, QSizeF(595, 842), 0);
    ASSERT_TRUE(view->GetPage(1)->GetWatermarkView());

    device.transforms.clear();
    view->DrawPage(&device, 1);
    ASSERT_FALSE(device.transforms.isEmpty());
    // The watermark's transform comes first, so it is drawn beneath the rest. Its angle is that of
    // the page diagonal, atan(842 / 595) = 54.75 degrees, and negative because y grows downwards:
    // the text rises to the right.
    const QTransform &t = device.transforms.first();
    const double degrees = std::atan2(t.m12(), t.m11()) * 180.0 / M_PI;
    EXPECT_NEAR(degrees, -54.75, 0.05);
}

TEST_F(DocViewFixture, FillEmptyAreaRulesLinesBelowTheBody)
{
    sheet.Parse(QStringLiteral("@page { fill-empty-area: solid 1pt red }"));
    AddBlock(50);
    auto view = MakeView();
    view->Layout(&device, &context, page, 0);
    // Drops the calls recorded during layout so that only those of DrawPage are counted.
    device.ClearCalls();
    view->DrawPage(&device, 1);
    int lines = 0;
    for (const QVariantMap &call : device.GetCalls())
        if (call.value(QStringLiteral("function")) == QLatin1String("DrawLine"))
            ++lines;
    EXPECT_EQ(lines, 3); // from 10 below the body's 50 to 90 exclusive: 60, 70, 80
}

// The block views of the ordinary factory paginate the same way.
TEST_F(DocViewFixture, BlockBodiesRunOverPagesWithTheirAreas)
{
    sheet.Parse(QStringLiteral(".b { height: 40pt } .small { height: 10pt }"));
    auto *head = new SectionNode(QStringLiteral("small"));
    document.AddToHeader(head);
    for (int i = 0; i < 5; ++i)
        document.AddSection(QStringLiteral("b"));
    // Without brk this block would fit on page 3, since 10 + 40 + 40 is 90 of 100.
    document.AddSection(QStringLiteral("b brk"));
    PageAreaNodes areas;
    areas.header = document.GetHeader();
    DocView view(&document, &sheet, areas);
    view.Layout(&device, &context, page, 0);

    // Two blocks of 40 a page below a header of 10, and the forced break keeps the last one
    // off the third page.
    ASSERT_EQ(view.GetPageCount(), 4);
    EXPECT_TRUE(view.IsLayoutComplete());
    for (int n = 1; n <= view.GetPageCount(); ++n) {
        PageView *p = view.GetPage(n);
        // The cast gives null for another view type, so this checks that the default factory made
        // the area views.
        EXPECT_TRUE(dynamic_cast<PageHeaderView *>(p->GetHeaderView()));
        EXPECT_TRUE(dynamic_cast<PageBodyView *>(p->GetBodyView()));
    }
    EXPECT_EQ(view.GetPage(1)->GetChildViews().size(), 2);
    EXPECT_EQ(view.GetPage(3)->GetChildViews().size(), 1);
    EXPECT_EQ(view.GetPage(4)->GetChildViews().size(), 1);
    EXPECT_TRUE(view.GetPage(2)->GetBodyView()->GetPseudoClasses().contains(
        QStringLiteral("following-view")));
}

TEST_F(DocViewFixture, PageClassesOfTheContentSelectPageRules)
{
    // The class on the first block reaches the page and brings the margin with it: 50 is left,
    // room for one block. Without it both blocks, 80 together, would share one page.
    sheet.Parse(QStringLiteral(".b { height: 40pt } .wide { page-classes: tall }"
                               "@page.tall { margin-top: 50pt }"));
    document.AddSection(QStringLiteral("b wide"));
    document.AddSection(QStringLiteral("b"));
    DocView view(&document, &sheet, PageAreaNodes());
    view.Layout(&device, &context, page, 0);
    ASSERT_EQ(view.GetPageCount(), 2);
    EXPECT_TRUE(view.GetPage(1)->GetClasses().contains(QStringLiteral("tall")));
    EXPECT_FALSE(view.GetPage(2)->GetClasses().contains(QStringLiteral("tall")));
}

TEST_F(DocViewFixture, PageClassesComeFromInlineStylesAndRulesOfTheNodesClassesOrIds)
{
    struct Caso
    {
        const char *name;
        const char *rules;
        const char *classes;
        const char *id;
        const char *inlineStyle;
        bool tall;
    };
    const Caso casi[] = {
        {"inline_style", "", "b", "", "page-classes: tall", true},
        {"rule_by_class", ".wide { page-classes: tall }", "b wide", "", "", true},
        {"rule_by_second_class", "div.x.wide { page-classes: tall }", "b x wide", "", "", true},
        {"rule_by_id", "#w { page-classes: tall }", "b", "w", "", true},
        {"rule_by_tag", "div { page-classes: tall }", "b", "", "", true},
        {"rule_for_a_class_no_node_has", ".wide { page-classes: tall }", "b", "", "", false},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.name);
        // A sheet and document for each case keep the rules of one from matching in the next; the
        // border is set to 0 again because the fixture's sheet is not used here.
        CssStyleSheet rules;
        rules.Parse(QStringLiteral("@page { border-width: 0 } .b { height: 40pt }")
                    + QLatin1String(caso.rules));
        DocumentNode doc;
        doc.AddSection(QStringLiteral("b"));
        doc.AddSection(QStringLiteral("b"));
        SectionNode *later = doc.AddSection(QLatin1String(caso.classes));
        // The id and the inline style are set only for the cases that give one, so the other nodes
        // go without the attribute.
        if (*caso.id)
            later->SetId(QLatin1String(caso.id));
        if (*caso.inlineStyle)
            later->SetStyleAttributes(QLatin1String(caso.inlineStyle));
        DocView view(&doc, &rules, PageAreaNodes());
        view.Layout(&device, &context, page, 0);
        // The third block is in the rest of the document when the first page is laid out.
        ASSERT_EQ(view.GetPageCount(), 2);
        // Page 1 takes the class although the third block stands on page 2. No rule for the class
        // tall exists here, so the margins and the count of two pages stay the same.
        EXPECT_EQ(view.GetPage(1)->GetClasses().contains(QStringLiteral("tall")), caso.tall);
    }
}

TEST_F(DocViewFixture, DocumentDocViewTakesTheDocumentsAreasCountAndNumbering)
{
    document.AddToHeader(new SectionNode(QStringLiteral("b")));
    document.AddSection(QStringLiteral("b"));
    document.SetWatermark(new VirtualNode(QStringLiteral("div")));
    document.SetStartNumbering(3);
    std::unique_ptr<DocView> view = CreateDocumentDocView(&document, &sheet);
    view->Layout(&device, &context, page, 0);

    ASSERT_EQ(view->GetPageCount(), 1);
    EXPECT_TRUE(view->GetPage(1)->GetHeaderView());
    EXPECT_TRUE(view->GetPage(1)->GetWatermarkView());
    EXPECT_EQ(view->GetPage(1)->GetVariable(QStringLiteral("page-nr")), QStringLiteral("3"));
    NodeCounter counter;
    document.Accept(&counter);
    // Finds the number of steps the layout had set as its whole: the node count gives exactly 1000
    // and one less stays below, so both numbers agree.
    context.SetLayoutStepPos(counter.GetCount());
    EXPECT_EQ(context.GetProgress(), 1000);
    context.SetLayoutStepPos(counter.GetCount() - 1);
    EXPECT_LT(context.GetProgress(), 1000);
}

TEST_F(DocViewFixture, FooterFieldsDrawThePageNumberAndTotal)
{
    sheet.Parse(QStringLiteral(".b { height: 60pt }"));
    document.AddToFooter(new FieldNode(QStringLiteral("page-nr")));
    document.AddToFooter(new FieldNode(QStringLiteral("total-pages")));
    document.AddSection(QStringLiteral("b"));
    document.AddSection(QStringLiteral("b"));
    std::unique_ptr<DocView> view = CreateDocumentDocView(&document, &sheet);
    // The second run repeats the layout on the same view: numbers and total must come out as
    // before, not carry on from the first run.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        view->Layout(&device, &context, page, 0);
        ASSERT_EQ(view->GetPageCount(), 2);
        device.ClearCalls();
        view->DrawPage(&device, 2);
        QStringList texts;
        for (const QVariantMap &call : device.GetCalls())
            if (call.value(QStringLiteral("function")) == QLatin1String("DrawText"))
                texts.append(call.value(QStringLiteral("text")).toString());
        // Blocks of 60 take a page each, so the footer of page 2 draws number 2 and then total 2,
        // in the order the fields were added.
        EXPECT_EQ(texts.join(QLatin1Char('|')), QStringLiteral("2|2"));
    }
}

} // namespace
