/*
 * Checks how table column widths are solved from constraints: fixed and percentage lengths,
 * content minima and maxima, limits, shared symbols and spans. Constraints go in by column number,
 * which creates columns as needed, and widths are read back as sums over neighbouring columns.
 * Solving stops at the content maxima where no span asks for more, while FitToTotal stretches
 * columns beyond them to fill a total. Further tests cover the changed flag, copying, the JSON
 * description and the solver a layout context keeps per key.
 */
#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/layoutcontext.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Report;

namespace {

// Two measured columns: minimum content 50 and 100, maximum content 60 and 120.
ColumnWidthSolver TwoMeasuredColumns(double total)
{
    ColumnWidthSolver solver(total);
    solver.SetMinContentLength(0, 50);
    solver.SetMinContentLength(1, 100);
    solver.SetMaxContentLength(0, 60);
    solver.SetMaxContentLength(1, 120);
    return solver;
}

TEST(ColumnWidthSolverTest, EmptySolverIsAllFixedAndDescribesNothing)
{
    ColumnWidthSolver solver;
    solver.Solve();
    EXPECT_TRUE(solver.AllFixed());
    EXPECT_EQ(solver.TotalLength(5), 0);
    EXPECT_EQ(solver.SumLength(0, 3), 0);
    const QJsonObject json = solver.ToJson();
    EXPECT_EQ(json.value(QStringLiteral("segments")).toArray().size(), 0);
    EXPECT_EQ(json.value(QStringLiteral("spans")).toArray().size(), 0);
}

TEST(ColumnWidthSolverTest, ContentCapsHoldInSolveAndFitToTotalIgnoresThem)
{
    ColumnWidthSolver solver = TwoMeasuredColumns(300);
    // The widths can be read without calling Solve first. Only 60 + 120 = 180 of the 300 is used,
    // as each column stops at its maximum content.
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 60);
    EXPECT_DOUBLE_EQ(solver.SumLength(1, 1), 120);
    solver.FitToTotal(300, true);
    // 60 and 120 are scaled by 300 / 180, which takes both columns past their maxima.
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 100);
    EXPECT_DOUBLE_EQ(solver.SumLength(1, 1), 200);
    EXPECT_DOUBLE_EQ(solver.TotalLength(0), 300);
    // The argument is extra room per column: 300 + 2 × 2 = 304.
    EXPECT_DOUBLE_EQ(solver.TotalLength(2), 304);
}

TEST(ColumnWidthSolverTest, FixedColumnGrowsTowardItsContentWhenThereIsRoom)
{
    ColumnWidthSolver solver(200);
    solver.SetFixLength(0, 50);
    solver.SetMaxContentLength(0, 80);
    solver.SetMinContentLength(1, 100);
    solver.SetMaxContentLength(1, 100);
    solver.Solve();
    // Column 1 needs 100 of the 200, which leaves 100 for column 0; it passes its fixed 50 but
    // stops at its content maximum of 80.
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 80);
    EXPECT_DOUBLE_EQ(solver.SumLength(1, 1), 100);
}

TEST(ColumnWidthSolverTest, AllFixedColumnsKeepTheirValuesWhateverTheTotal)
{
    ColumnWidthSolver solver(400);
    solver.SetFixLength(0, 30);
    solver.SetFixPercLength(1, 0.25);
    solver.SetMinContentLength(1, 500);
    solver.Solve();
    EXPECT_TRUE(solver.AllFixed());
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 30);
    // A quarter of the total of 400. The minimum content of 500 does not widen a fixed column, and
    // the remaining 270 stay unused.
    EXPECT_DOUBLE_EQ(solver.SumLength(1, 1), 100);
    EXPECT_DOUBLE_EQ(solver.TotalLength(0), 130);
}

TEST(ColumnWidthSolverTest, FlexibleColumnTakesTheRestOnceContentIsMet)
{
    ColumnWidthSolver solver = TwoMeasuredColumns(100);
    solver.SetFlexible(1, true);
    solver.SetTotalLength(400);
    solver.Solve();
    // Solve does not stretch the flexible column: 60 + 120 = 180. FitToTotal then gives it the
    // whole rest, 400 - 60 = 340, and column 0 keeps its 60.
    EXPECT_DOUBLE_EQ(solver.TotalLength(0), 180);
    solver.FitToTotal(400, true);
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 60);
    EXPECT_DOUBLE_EQ(solver.SumLength(1, 1), 340);
}

TEST(ColumnWidthSolverTest, UnmeasuredColumnsShareTheRestEvenly)
{
    ColumnWidthSolver solver(90);
    // Setting the flag on column 2 creates columns 0 to 2; clearing it leaves three plain columns
    // without contents, which take 90 / 3 = 30 each.
    solver.SetFlexible(2, true);
    solver.SetFlexible(2, false);
    solver.Solve();
    ASSERT_EQ(solver.SegmentCount(), 3);
    for (quint16 i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(solver.SumLength(i, 1), 30) << i;
}

TEST(ColumnWidthSolverTest, NegativeLengthsAreIgnoredAndLimitsOnlyTighten)
{
    ColumnWidthSolver solver(0);
    solver.SetMinContentLength(0, -5);
    solver.SetFixLength(0, -1);
    solver.SetMaxLength(0, -2);
    EXPECT_EQ(solver.SegmentCount(), 0);
    solver.SetMinContentLength(0, 40);
    solver.SetMaxLength(0, 30);
    // The looser 35 leaves the limit at 30, and that limit wins over the minimum content of 40.
    solver.SetMaxLength(0, 35);
    EXPECT_DOUBLE_EQ(solver.GetSegment(0).maxLength, 30);
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 30);
    EXPECT_FALSE(solver.IsFixed(0));
    EXPECT_FALSE(solver.IsFixed(7));
}

TEST(ColumnWidthSolverTest, SpanWidensItsColumnsAndTheNewestMinimumReplacesTheOld)
{
    ColumnWidthSolver solver(0);
    solver.SetMinContentLength(0, 20);
    solver.SetMinContentLength(1, 20);
    solver.SetSpanMinContentLength(0, 2, 100);
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 2), 100);
    // The span lacks 100 - 40 = 60, which the two equal columns share as 30 each, so 20 becomes
    // 50.
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 50);
    solver.SetSpanMinContentLength(0, 2, 60);
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 2), 60);
    // Not above the columns' own minimum contents: no record changes.
    solver.SetSpanMinContentLength(0, 2, 40);
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 2), 60);
    const QJsonArray spans = solver.ToJson().value(QStringLiteral("spans")).toArray();
    // The same start and span reuse one record, which still holds 60 after the ignored 40.
    ASSERT_EQ(spans.size(), 1);
    EXPECT_EQ(spans.at(0).toObject().value(QStringLiteral("minContentLength")).toDouble(), 60);
}

TEST(ColumnWidthSolverTest, FitToTheTotalKeepsASpansWidening)
{
    ColumnWidthSolver solver(500);
    for (quint16 i = 0; i < 2; ++i) {
        solver.SetMinContentLength(i, 6);
        solver.SetMaxContentLength(i, 6);
    }
    solver.SetSpanMinContentLength(0, 2, 60);
    // The span needs 60, so each column gets 30 although its own maximum content is 6. The rest of
    // the total of 500 is not handed out.
    EXPECT_DOUBLE_EQ(solver.SumLength(0, 1), 30);
    EXPECT_DOUBLE_EQ(solver.SumLength(1, 1), 30);
}

TEST(ColumnWidthSolverTest, SpanOverFixedColumnsScalesOnTheWholeTableBase)
{
    ColumnWidthSolver solver(0);
    solver.SetFixLength(0, 10);
    solver.SetFixLength(1, 10);
    solver.SetMinContentLength(2, 20);
    solver.SetSpanMinContentLength(0, 2, 40);
    // Columns 0 and 1 grow by 20 × 40 / 40 each pass: the base is all three columns.
    EXPECT_GT(solver.SumLength(0, 2), 20);
    // The growth need not reach 40 in full, so only a range is checked; 1e-9 leaves room for
    // floating-point rounding.
    EXPECT_LE(solver.SumLength(0, 2), 40.0 + 1e-9);
    EXPECT_DOUBLE_EQ(solver.SumLength(2, 1), 20);
}

TEST(ColumnWidthSolverTest, SpanPastTheEndGrowsTheColumns)
{
    ColumnWidthSolver solver(0);
    solver.SetSpanMinContentLength(2, 2, 30);
    EXPECT_EQ(solver.SegmentCount(), 4);
    // The minimum over columns 2 and 3 created both, giving 4. A maximum starting at column 6
    // creates columns only up to that one, giving 7 rather than 8.
    solver.SetSpanMaxContentLength(6, 2, 30);
    EXPECT_EQ(solver.SegmentCount(), 7);
    solver.SetSpanMinContentLength(0, 0, 30);
    EXPECT_EQ(solver.ToJson().value(QStringLiteral("spans")).toArray().size(), 2);
}

TEST(ColumnWidthSolverTest, SharedSymbolCombinesConstraintsFromTheNextSolve)
{
    ColumnWidthSolver solver(0);
    solver.SetSymId(0, QStringLiteral("amount"));
    solver.SetSymId(2, QStringLiteral("amount"));
    solver.SetMinContentLength(2, 30);
    solver.SetMinContentLength(0, 70);
    // The 70 set on column 0 shows on column 2 at once, as the larger of 30 and 70, but the width
    // of column 2 stays at 30 until the next Solve.
    EXPECT_DOUBLE_EQ(solver.GetSegment(2).minContentLength, 70);
    EXPECT_DOUBLE_EQ(solver.SumLength(2, 1), 30);
    solver.Solve();
    EXPECT_DOUBLE_EQ(solver.SumLength(2, 1), 70);
    EXPECT_DOUBLE_EQ(solver.SumLength(1, 1), 0);
}

TEST(ColumnWidthSolverTest, ChangedFlagFollowsConstraintChanges)
{
    ColumnWidthSolver solver(100);
    EXPECT_TRUE(solver.IsChanged());
    solver.ClearChanged();
    solver.SetTotalLength(100);
    solver.SetFlexible(0, true);
    EXPECT_FALSE(solver.IsChanged());
    solver.SetFixLength(0, 10);
    EXPECT_TRUE(solver.IsChanged());
    solver.ClearChanged();
    // Like an equal total or the flexible mark above, a span's maximum content leaves the flag
    // down; a fixed length raises it.
    solver.SetSpanMaxContentLength(0, 2, 50);
    EXPECT_FALSE(solver.IsChanged());
}

TEST(ColumnWidthSolverTest, CopySolvesWithoutTouchingTheOriginal)
{
    ColumnWidthSolver shared = TwoMeasuredColumns(300);
    ColumnWidthSolver copy(shared);
    copy.SetTotalLength(600);
    copy.FitToTotal(600, true);
    EXPECT_DOUBLE_EQ(copy.TotalLength(0), 600);
    EXPECT_DOUBLE_EQ(shared.TotalLength(0), 180);
    EXPECT_DOUBLE_EQ(shared.GetTotalLength(), 300);
}

TEST(ColumnWidthSolverTest, JsonDescribesOnlyWhatIsSet)
{
    ColumnWidthSolver solver(100);
    solver.SetFixLength(0, 25);
    solver.SetMinContentLength(1, 10);
    solver.SetMaxContentLength(1, 15);
    solver.SetMaxLength(1, 40);
    solver.SetSymId(1, QStringLiteral("s"));
    solver.SetFlexible(1, true);
    solver.SetFixPercLength(2, 0.5);
    solver.SetSpanMinContentLength(0, 2, 90);
    solver.Solve();

    const QJsonObject json = solver.ToJson();
    const QJsonArray segments = json.value(QStringLiteral("segments")).toArray();
    ASSERT_EQ(segments.size(), 3);
    const QJsonObject first = segments.at(0).toObject();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Unset constraints
    // are absent rather than written as 0.
    EXPECT_EQ(first.keys(),
              (QStringList{
                  QStringLiteral("fixLength"), QStringLiteral("length"), QStringLiteral("segNr")}));
    EXPECT_EQ(first.value(QStringLiteral("fixLength")).toDouble(), 25);
    const QJsonObject second = segments.at(1).toObject();
    EXPECT_EQ(second.value(QStringLiteral("segNr")).toInt(), 1);
    EXPECT_EQ(second.value(QStringLiteral("maxLength")).toDouble(), 40);
    EXPECT_EQ(second.value(QStringLiteral("symId")).toString(), QStringLiteral("s"));
    EXPECT_TRUE(second.value(QStringLiteral("flexible")).toBool());
    EXPECT_FALSE(second.contains(QStringLiteral("fixLength")));
    EXPECT_FALSE(second.contains(QStringLiteral("span")));
    EXPECT_EQ(segments.at(2).toObject().value(QStringLiteral("fixPercLength")).toDouble(), 0.5);
    EXPECT_FALSE(segments.at(2).toObject().contains(QStringLiteral("maxLength")));

    const QJsonArray spans = json.value(QStringLiteral("spans")).toArray();
    ASSERT_EQ(spans.size(), 1);
    const QJsonObject span = spans.at(0).toObject();
    EXPECT_EQ(span.value(QStringLiteral("segNr")).toInt(), 0);
    EXPECT_EQ(span.value(QStringLiteral("span")).toInt(), 2);
    EXPECT_EQ(span.value(QStringLiteral("minContentLength")).toDouble(), 90);
    EXPECT_FALSE(span.contains(QStringLiteral("maxContentLength")));
}

TEST(ColumnWidthSolverTest, LayoutContextKeepsOneSolverPerKey)
{
    LayoutContext context;
    ColumnWidthSolver *solver = context.GetSolverState(QStringLiteral("sums"), 120);
    ASSERT_NE(solver, nullptr);
    // The total counts only when the key is first used: the 500 is ignored and the solver keeps
    // 120.
    EXPECT_EQ(context.GetSolverState(QStringLiteral("sums"), 500), solver);
    EXPECT_DOUBLE_EQ(solver->GetTotalLength(), 120);
    EXPECT_NE(context.GetSolverState(QStringLiteral("other"), 0), solver);
}

} // namespace

// The measuring of a table reads and sets a column through the combined calls; each must leave
// and answer exactly what its two single calls do, whatever the column's state.
TEST(ColumnWidthSolverTest, CombinedCallsMatchTheirSingleCalls)
{
    struct Case
    {
        const char *name;
        quint16 column;
        double minLength;
        double maxLength;
    };
    // -1 stands for not given, as negative lengths are ignored. The start has minima of 50 and
    // 100, maxima of 60 and 120, and column 2 fixed at 10% of 300 = 30. So 70 and 90 raise both
    // values of column 0, while 20 and 150 raise only the maximum of column 1.
    const Case cases[] = {
        {"both grow", 0, 70, 90},
        {"only the maximum grows", 1, 20, 150},
        {"neither grows", 1, 10, 20},
        {"none given", 0, -1, -1},
        {"minimum only", 1, 130, -1},
        {"maximum only", 0, -1, 75},
        {"minimum above the maximum", 0, 200, 80},
        {"fixed column", 2, 40, 60},
        {"column past the end", 5, 30, 45},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = [] {
            ColumnWidthSolver solver = TwoMeasuredColumns(300);
            solver.SetFixPercLength(2, 0.1);
            solver.Solve();
            // Cleared so that the comparison of flags shows only what the calls under test raise.
            solver.ClearChanged();
            return solver;
        };
        ColumnWidthSolver single = start();
        single.SetMinContentLength(c.column, c.minLength);
        single.SetMaxContentLength(c.column, c.maxLength);
        ColumnWidthSolver combined = start();
        combined.SetContentLengths(c.column, c.minLength, c.maxLength);
        EXPECT_EQ(combined.ToJson(), single.ToJson());
        EXPECT_EQ(combined.IsChanged(), single.IsChanged());
        // Runs to column 6, past the last one even in the case that adds column 5.
        for (quint16 column = 0; column < 7; ++column) {
            // Preset to the opposite of the expected answer, so a call that leaves it unwritten
            // fails.
            bool fixed = !single.IsFixed(column);
            EXPECT_EQ(combined.ColumnLength(column, &fixed), single.SumLength(column, 1))
                << column;
            EXPECT_EQ(fixed, single.IsFixed(column)) << column;
        }
    }
}
