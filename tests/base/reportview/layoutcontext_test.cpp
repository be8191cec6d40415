/*
 * Exercises the object that a layout run shares with its views: step counting with a progress
 * figure from 0 to 1000, cancelling, and a list of notes tied to views. Progress is derived from
 * position and maximum, and a signal carries it out when it changes. Notes are looked up by the
 * address of their view, so two of the cases concern what becomes of them when views go away.
 */
#include "base/reportview/layoutcontext.h"

#include "report/sectionnode.h"
#include "tests/base/reportview/testview.h"
#include "tests/support/casename.h"

#include <gtest/gtest.h>

#include <memory>

using Report::LayoutContext;
using Report::LayoutNote;

namespace {

struct ProgressCase
{
    int pos;
    int maxSteps;
    int expected;
};

class LayoutProgress : public ::testing::TestWithParam<ProgressCase>
{};

TEST_P(LayoutProgress, PermilleOfPositionAndMaximum)
{
    const ProgressCase &c = GetParam();
    LayoutContext context;
    context.SetLayoutMaxSteps(c.maxSteps);
    context.SetLayoutStepPos(c.pos);
    EXPECT_EQ(context.GetProgress(), c.expected) << c.pos << "/" << c.maxSteps;
}

// Progress is position times 1000 over maximum, cut down to a whole number: 2999 of 3000 gives
// 999. The edges differ: with a maximum but a result of 0 the figure is raised to 1, past the
// maximum it stays at 1000, and without a maximum it is 0 at position 0 and 1000 beyond it.
constexpr ProgressCase kProgressCases[] = {
    {0, 0, 0},
    {5, 0, 1000},
    {1, 3000, 1},
    {0, 3000, 1},
    {1500, 3000, 500},
    {4000, 3000, 1000},
    {2999, 3000, 999},
};
INSTANTIATE_TEST_SUITE_P(Cases, LayoutProgress, ::testing::ValuesIn(kProgressCases),
                         korvel::NomiCasi(&ProgressCase::pos));

TEST(LayoutContext, EmitsProgressOnlyWhenItChanges)
{
    LayoutContext context;
    QList<int> emitted;
    QObject::connect(&context, &LayoutContext::LayoutProgressChanged, [&emitted](int pos) {
        emitted.append(pos);
    });
    context.SetLayoutMaxSteps(3000); // position 0 of a running layout counts as 1
    // Position 1 still counts as 1, and so does position 3 after the increment (3 * 1000 / 3000).
    // 1500 gives 500, and 1501 is cut down to 500 again, so five calls produce two signals.
    context.SetLayoutStepPos(1);
    context.IncrLayoutStep(2);
    context.SetLayoutStepPos(1500);
    context.IncrLayoutStep(1);
    EXPECT_EQ(emitted, (QList<int>{1, 500}));
}

TEST(LayoutContext, ResetIgnoresItsArgumentAndEmitsZero)
{
    LayoutContext context;
    context.SetLayoutMaxSteps(10);
    context.SetLayoutStepPos(5);
    // Connected after the two setters, so the list holds what Reset emits and nothing from the
    // steps before it.
    QList<int> emitted;
    QObject::connect(&context, &LayoutContext::LayoutProgressChanged, [&emitted](int pos) {
        emitted.append(pos);
    });
    context.Reset(50);
    EXPECT_EQ(context.GetLayoutMaxSteps(), 0);
    EXPECT_EQ(context.GetLayoutStepPos(), 0);
    EXPECT_EQ(context.GetProgress(), 0);
    EXPECT_EQ(emitted, QList<int>{0});
}

TEST(LayoutContext, IncrementsRaiseTheMaximumWhenAsked)
{
    LayoutContext context;
    context.IncrLayoutMaxStep(10);
    context.IncrLayoutMaxStep();
    context.IncrLayoutStep(3);
    context.IncrLayoutStep();
    EXPECT_EQ(context.GetLayoutMaxSteps(), 11);
    EXPECT_EQ(context.GetLayoutStepPos(), 4);

    // From here a step raises the maximum along with the position: 5 steps take 11 to 16 and 4 to
    // 9. Before the switch, steps left the maximum alone.
    context.SetIncrementMaxWithPos(true);
    context.IncrLayoutStep(5);
    EXPECT_EQ(context.GetLayoutMaxSteps(), 16);
    EXPECT_EQ(context.GetLayoutStepPos(), 9);
    EXPECT_EQ(context.GetProgress(), 9 * 1000 / 16);
}

class CancelSource : public QObject
{
    Q_OBJECT

signals:
    void Cancel();
};

TEST(LayoutContext, CancelSignalStaysCancelled)
{
    LayoutContext context;
    CancelSource source;
    QObject::connect(&source, &CancelSource::Cancel, &context, &LayoutContext::CancelLayouting);
    EXPECT_FALSE(context.IsCancelled());
    emit source.Cancel();
    EXPECT_TRUE(context.IsCancelled());
    // Reset clears the counters but not the cancelled state, so a cancelled context cannot be made
    // usable again this way.
    context.Reset();
    EXPECT_TRUE(context.IsCancelled());
}

TEST(LayoutContext, NotesAreCopiedAndRemovedByView)
{
    // Made-up addresses serve as identities. They must not be dereferenced, so this holds only
    // while adding and removing notes does no more than compare the pointers.
    auto *viewA = reinterpret_cast<Report::IView *>(0x10);
    auto *viewB = reinterpret_cast<Report::IView *>(0x20);
    Report::LayoutNotes copy;
    {
        auto context = std::make_unique<LayoutContext>();
        context->AddNote({LayoutNote::NotPlaced, 7, viewA, QString()});
        context->AddNote({LayoutNote::NotPlaced, 8, nullptr, QString()});
        context->AddNote({LayoutNote::NotPlaced, 9, viewB, QString()});
        context->AddNote({LayoutNote::NotPlaced, 10, viewA, QString()});

        context->RemoveNotes(viewA);
        Report::LayoutNotes left = context->GetNotes();
        ASSERT_EQ(left.size(), 2);
        EXPECT_EQ(left.at(0).value, 8);
        EXPECT_EQ(left.at(1).value, 9);

        // A null view is a key like another: this removes note 8, which has no view, and leaves
        // note 9. The copy is read after the context is destroyed.
        context->RemoveNotes(nullptr);
        copy = context->GetNotes();
    }
    ASSERT_EQ(copy.size(), 1);
    EXPECT_EQ(copy.at(0).value, 9);
    EXPECT_EQ(copy.at(0).view, viewB);
}

// A tree about to be destroyed: the notes of its views, at any depth, no longer name them; the
// notes of views outside it keep theirs.
TEST(LayoutContext, ForgettingATreeClearsTheViewsOfItsNotesOnly)
{
    Report::SectionNode node;
    TestView outside(&node, nullptr);
    TestView root(&node, nullptr);
    auto *child = new TestView(&node, nullptr);
    auto *grandchild = new TestView(&node, nullptr);
    root.AddChildView(child);
    child->AddChildView(grandchild);

    LayoutContext context;
    context.ForgetViewTree(&root); // no notes: nothing to do
    EXPECT_EQ(context.GetNoteCount(), 0);

    context.AddNote({LayoutNote::NotPlaced, 1, grandchild, QString()});
    context.AddNote({LayoutNote::NotPlaced, 2, &outside, QString()});
    context.AddNote({LayoutNote::NotPlaced, 3, &root, QString()});
    // Unlike RemoveNotes this keeps the notes and their order and sets the view to null. The tree
    // must still be alive here, since the grandchild is found through its parents.
    context.ForgetViewTree(&root);
    const Report::LayoutNotes notes = context.GetNotes();
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes.at(0).view, nullptr);
    EXPECT_EQ(notes.at(1).view, &outside);
    EXPECT_EQ(notes.at(2).view, nullptr);
    EXPECT_EQ(notes.at(2).value, 3);
}

} // namespace

#include "layoutcontext_test.moc"
