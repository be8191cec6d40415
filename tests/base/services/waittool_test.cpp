/*
 * Drives a WaitTool through nested operations with a clock that the tests move by hand, and
 * records what it emits. Each test gets a new fixture that registers its tool as the shared
 * instance, so helpers created without a tool argument, such as the pause object, act on that same
 * tool. Inizia opens a level and Fine closes the innermost one. Progress in thousandths, elapsed
 * time, wait cursor, event filtering and deferred work are then checked against the levels still
 * open.
 */
#include "base/services/waittool.h"

#include "base/services/waittoolguard.h"
#include "system/apptext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPair>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {
class WaitToolTest : public ::testing::Test
{
protected:
    // The body runs after all members are initialised, so the lambdas may use counters declared
    // below tool.
    WaitToolTest()
    {
        // Time stands still unless a test changes adesso, which makes refresh intervals and
        // estimates exact.
        tool.SetOrologio([this] { return adesso; });
        tool.SetFunzioneBeep([this] { ++beeps; });
        QObject::connect(&tool, &WaitTool::stateChanged, [this](const QString &s, int p) {
            stati.append({s, p});
        });
        QObject::connect(&tool, &WaitTool::started, [this] { ++avvii; });
        QObject::connect(&tool, &WaitTool::finished, [this](const QString &op) { fini << op; });
        WaitTool::SetInstance(&tool);
    }
    // Members are destroyed after this body, so the shared pointer is cleared while tool still
    // exists.
    ~WaitToolTest() override { WaitTool::SetInstance(nullptr); }

    qint64 adesso = 1000;
    WaitTool tool;
    int beeps = 0;
    int avvii = 0;
    QList<QPair<QString, int>> stati;
    QStringList fini;
};
} // namespace

TEST_F(WaitToolTest, ProgressOfNestedLevels)
{
    tool.Inizia(QStringLiteral("outer"), 200);
    tool.SetActualCount(50);
    EXPECT_EQ(tool.GetProgress(), 250);
    tool.SetMaxCount(4);
    tool.SetActualCount(1);
    tool.Inizia(QStringLiteral("inner"), 10);
    tool.SetActualCount(5);
    // The outer level at 1 of 4 gives 250. Its current unit is worth another 250, and 5 of 10
    // inside it adds 125.
    EXPECT_EQ(tool.GetProgress(), 375);
    // Below a thousandth of the whole, deeper levels no longer move the figure.
    tool.Inizia(100);
    // One unit here is worth 250 / 10 / 100 = 0.25 thousandths, so three add 0.75. The next level
    // adds 9 times 0.025, and the sum of 375.975 is still cut to 375.
    tool.SetActualCount(3);
    EXPECT_EQ(tool.GetProgress(), 375);
    tool.Inizia(10);
    tool.SetActualCount(9);
    EXPECT_EQ(tool.GetProgress(), 375);
    tool.Fine();
    tool.Fine();
    tool.Fine();
    // Only the outer level is left, with its maximum of 4. Counts beyond either end are held
    // within the range: 1000 of 4 gives 999 and -5 gives 0.
    tool.SetActualCount(1000);
    EXPECT_EQ(tool.GetProgress(), 999);
    tool.SetActualCount(-5);
    EXPECT_EQ(tool.GetProgress(), 0);
}

TEST_F(WaitToolTest, MaximumBelowOneCountsAsOne)
{
    tool.Inizia(0);
    tool.SetActualCount(1);
    EXPECT_EQ(tool.GetProgress(), 999);
    // The maximum counts as 1 again, so the inner level spans the whole range and its 1 of 2 gives
    // 500.
    tool.SetMaxCount(-3);
    tool.SetActualCount(0);
    tool.Inizia(QString(), 2);
    tool.SetActualCount(1);
    EXPECT_EQ(tool.GetProgress(), 500);
}

TEST_F(WaitToolTest, OperationStartsAndEndsWithOutermostLevel)
{
    EXPECT_FALSE(tool.IsActive());
    tool.Inizia(QStringLiteral("Saving"), 10);
    EXPECT_TRUE(tool.IsActive());
    EXPECT_EQ(avvii, 1);
    ASSERT_EQ(stati.size(), 1);
    EXPECT_EQ(stati.first(), qMakePair(QStringLiteral("Saving"), 0));
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    tool.Inizia(QStringLiteral("Rows"), 3); // within the interval: no refresh
    EXPECT_EQ(avvii, 1);
    EXPECT_EQ(stati.size(), 1);
    tool.Fine();
    EXPECT_TRUE(fini.isEmpty());
    tool.Fine();
    EXPECT_EQ(fini, QStringList{QStringLiteral("Saving")});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    tool.Fine(); // unbalanced: harmless
    EXPECT_EQ(fini.size(), 1);
}

TEST_F(WaitToolTest, StepRefreshesAtMostEveryInterval)
{
    tool.Inizia(QStringLiteral("Rows"), 1000);
    // Opening the level already emitted one state, which must not enter the count below.
    stati.clear();
    for (int i = 0; i < 100; ++i) {
        adesso += 10;
        EXPECT_TRUE(tool.Step());
    }
    // 1000 ms in steps of 10 ms: one refresh per 80 ms.
    EXPECT_EQ(stati.size(), 1000 / 80);
    // The twelfth refresh falls at 960 ms, after 96 of the 1000 units, hence 96 thousandths.
    EXPECT_EQ(stati.last().second, 96);
    adesso += 100;
    // The second argument is the number of units to advance: 100 + 4 = 104. By now 140 ms have
    // passed since the last refresh, so this step emits.
    tool.Step(QStringLiteral("Last rows"), 4);
    EXPECT_EQ(stati.last(), qMakePair(QStringLiteral("Last rows"), 104));
}

TEST_F(WaitToolTest, DetailsJoinNonEmptyTexts)
{
    QList<bool> dettagli;
    QObject::connect(&tool, &WaitTool::detailsEnabled, [&](bool b) { dettagli << b; });
    tool.Inizia(QStringLiteral("File"), 2);
    // A level without text is left out of the joined status, so no empty part appears between File
    // and Table.
    tool.Inizia(3);
    tool.Inizia(QStringLiteral("Table"), 3);
    EXPECT_EQ(tool.GetStato(), QStringLiteral("File"));
    tool.SetShowStatusDetails(true);
    EXPECT_EQ(tool.GetStato(), QStringLiteral("File; Table"));
    // The text replaced is that of the innermost level: Table becomes Rows and File stays.
    tool.SetText(QStringLiteral("Rows"));
    EXPECT_EQ(tool.GetStato(), QStringLiteral("File; Rows"));
    EXPECT_EQ(dettagli, QList<bool>{true});
}

TEST_F(WaitToolTest, CancelStopsStepsAndStates)
{
    int cancellati = 0;
    QObject::connect(&tool, &WaitTool::canceled, [&] { ++cancellati; });
    tool.Inizia(QStringLiteral("Export"), 10);
    adesso += 5000;
    tool.SetActualCount(3);
    stati.clear();
    tool.Cancel();
    EXPECT_EQ(cancellati, 1);
    EXPECT_TRUE(tool.IsCanceled());
    adesso += 100;
    EXPECT_FALSE(tool.Step());
    EXPECT_FALSE(tool.Step(QStringLiteral("x")));
    EXPECT_TRUE(stati.isEmpty());
    EXPECT_EQ(tool.GetProgress(), 999);
    // Cancelling puts progress at 999, which leaves one thousandth to go. With 5100 ms elapsed,
    // integer division gives 5100 / 999 = 5, so the estimate is 5 ms.
    EXPECT_EQ(tool.TimeToCompletion(), (tool.TimeElapsed() / 999) * 1);
    tool.Fine();
    EXPECT_TRUE(tool.IsCanceled()); // until the next operation
    tool.Inizia(1);
    EXPECT_FALSE(tool.IsCanceled());
    EXPECT_TRUE(tool.Step());
}

TEST_F(WaitToolTest, ElapsedTimeAndEstimate)
{
    EXPECT_EQ(tool.TimeToCompletion(), 0);
    tool.Inizia(1000);
    EXPECT_EQ(tool.TimeToCompletion(), 0);
    adesso += 2000;
    EXPECT_EQ(tool.TimeToCompletion(), 2000); // no progress yet
    adesso += 3000;
    tool.SetActualCount(300);
    EXPECT_EQ(tool.TimeElapsed(), 5000);
    // 5000 / 300 is cut to 16 before it is multiplied by the remaining 700 thousandths, giving
    // 11200. Multiplying first would give 11666 and fail here.
    EXPECT_EQ(tool.TimeToCompletion(), 11200);
    adesso += 40; // after the last refresh, still counted
    tool.Fine();
    adesso += 10000;
    EXPECT_EQ(tool.TimeElapsed(), 5040);
    EXPECT_EQ(tool.TimeToCompletion(), 0);
}

TEST_F(WaitToolTest, PauseIsNotWorkingTime)
{
    tool.Inizia(QStringLiteral("Import"), 10);
    adesso += 300;
    {
        // Creating the object pauses the tool and takes the wait cursor away; leaving the block
        // resumes it. Of the 60500 ms that pass while the operation is open, only 500 count.
        WaitToolPausa pausa;
        EXPECT_TRUE(tool.IsInPausa());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        adesso += 60000;
        EXPECT_EQ(tool.TimeElapsed(), 300);
        tool.Refresh();
    }
    EXPECT_FALSE(tool.IsInPausa());
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(tool.TimeElapsed(), 300);
    adesso += 200;
    EXPECT_EQ(tool.TimeElapsed(), 500);
    tool.Fine();
    EXPECT_EQ(tool.TimeElapsed(), 500);
    // Idle: nothing to pause or resume.
    WaitToolPausa idle;
    EXPECT_FALSE(tool.IsActive());
}

TEST_F(WaitToolTest, SvuotaDropsEverything)
{
    tool.Inizia(3);
    tool.Inizia(3);
    tool.Cancel();
    tool.Svuota();
    EXPECT_FALSE(tool.IsActive());
    EXPECT_FALSE(tool.IsCanceled());
    // Two levels are dropped, yet finished is emitted once, for the operation as a whole.
    EXPECT_EQ(fini, QStringList{QString()});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WaitToolTest, EventsSwallowedWhileActive)
{
    QObject target;
    target.installEventFilter(&tool);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent lettera(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QMouseEvent click(
        QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The filter is called directly, and a result of true means that the event stops there. With
    // no level open, Escape passes through and cancels nothing.
    EXPECT_FALSE(tool.eventFilter(&target, &escape));
    EXPECT_FALSE(tool.IsCanceled());
    EXPECT_EQ(beeps, 0);
    tool.Inizia(5);
    EXPECT_TRUE(tool.eventFilter(&target, &lettera));
    EXPECT_TRUE(tool.eventFilter(&target, &click));
    EXPECT_FALSE(tool.IsCanceled());
    EXPECT_TRUE(tool.eventFilter(&target, &escape));
    EXPECT_TRUE(tool.IsCanceled());
    // The letter, the click and Escape beep once each, so the key that cancels is no exception.
    EXPECT_EQ(beeps, 3);
    QEvent altro(QEvent::FocusIn);
    EXPECT_FALSE(tool.eventFilter(&target, &altro));
}

// Document work asked during an operation waits for its end: it runs, in the
// order asked, once the last level is closed and the event loop runs again; a
// level opened before then defers it once more; a gone context drops it.
TEST_F(WaitToolTest, WorkAskedDuringALevelRunsAfterTheLastOne)
{
    QStringList fatti;
    QObject contesto;
    WaitTool::EseguiFuoriAttesa(&contesto, [&] { fatti << "now"; });
    EXPECT_EQ(fatti, QStringList{"now"});

    auto perso = std::make_unique<QObject>();
    tool.Inizia(5);
    tool.Inizia(2);
    WaitTool::EseguiFuoriAttesa(&contesto, [&] { fatti << "a"; });
    WaitTool::EseguiFuoriAttesa(perso.get(), [&] { fatti << "lost"; });
    WaitTool::EseguiFuoriAttesa(&contesto, [&] { fatti << "b"; });
    tool.Fine();
    QCoreApplication::processEvents();
    EXPECT_EQ(fatti, QStringList{"now"});
    tool.Fine();
    // Closing the last level hands the waiting work to the event loop, so the queue is empty
    // although nothing has run yet.
    EXPECT_EQ(tool.GetNumeroRinviati(), 0);
    perso.reset();
    // This level opens before the loop turns, so the work goes back to the queue. The count is
    // then 2, for a and b, because the third entry lost its context.
    tool.Inizia(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fatti, QStringList{"now"});
    EXPECT_EQ(tool.GetNumeroRinviati(), 2);
    tool.Fine();
    QCoreApplication::processEvents();
    EXPECT_EQ(fatti, (QStringList{"now", "a", "b"}));
}

// While a level is open, presses pass only on the cancel button (and its
// children), in the active modal dialog, and during a pause.
TEST_F(WaitToolTest, PressesPassOnlyTheCancelButtonAndPauses)
{
    QWidget finestra;
    QPushButton annulla(&finestra);
    // A sibling of the button in the same window shows that the exemption follows the button and
    // not its window.
    QWidget altro(&finestra);
    tool.SetPulsanteAnnulla(&annulla);
    QMouseEvent click(
        QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    tool.Inizia(5);
    EXPECT_FALSE(tool.eventFilter(&annulla, &click));
    EXPECT_TRUE(tool.eventFilter(&altro, &click));
    tool.Pausa();
    EXPECT_FALSE(tool.eventFilter(&altro, &click));
    tool.Riprendi();
    EXPECT_TRUE(tool.eventFilter(&altro, &click));
    tool.Fine();
    EXPECT_FALSE(tool.eventFilter(&altro, &click));
}

TEST_F(WaitToolTest, SignalBlockerRunsSilently)
{
    tool.Inizia(QStringLiteral("Recalc"), 10);
    stati.clear();
    {
        WaitToolBloccaSegnali blocco;
        tool.Inizia(QStringLiteral("Silent"), 10);
        // This passes the refresh interval, so Step would emit a state here if signals were not
        // blocked.
        adesso += 100;
        tool.Step();
        tool.Fine();
        EXPECT_TRUE(stati.isEmpty());
    }
    EXPECT_FALSE(tool.signalsBlocked());
    // Lifting the block emits one state for the level still open, so listeners are brought up to
    // date.
    ASSERT_EQ(stati.size(), 1);
    EXPECT_EQ(stati.first().first, QStringLiteral("Recalc"));
}

namespace {
// Reports how many levels are open at the point of exit: 1 when esci is true, since only the first
// guard exists, otherwise 2. On return the guards are destroyed in reverse order, so the inner
// level closes first.
bool OperazioneConUscitaAnticipata(bool esci, int &livelliDentro)
{
    WaitToolGuard guard(QStringLiteral("Work"), 10);
    livelliDentro = WaitTool::Instance()->GetLivelli();
    if (esci)
        return false;
    WaitToolGuard inner(AppText(AppText::WAIT_ELIMINARIGHE), 5);
    livelliDentro = WaitTool::Instance()->GetLivelli();
    return true;
}
} // namespace

TEST_F(WaitToolTest, GuardClosesItsLevelOnEveryWayOut)
{
    int dentro = 0;
    EXPECT_FALSE(OperazioneConUscitaAnticipata(true, dentro));
    EXPECT_EQ(dentro, 1);
    EXPECT_FALSE(tool.IsActive());
    EXPECT_TRUE(OperazioneConUscitaAnticipata(false, dentro));
    EXPECT_EQ(dentro, 2);
    EXPECT_FALSE(tool.IsActive());
    EXPECT_EQ(fini, (QStringList{QStringLiteral("Work"), QStringLiteral("Work")}));

    try {
        WaitToolGuard guard(3);
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(tool.IsActive());
}

TEST_F(WaitToolTest, GuardClosesOnceAfterRilascia)
{
    WaitToolGuard outer(QStringLiteral("Outer"), 2);
    {
        WaitToolGuard inner(QStringLiteral("Inner"), 2);
        EXPECT_EQ(tool.GetLivelli(), 2);
        inner.Rilascia();
        EXPECT_EQ(tool.GetLivelli(), 1);
        // A second release, and later the destructor, must find nothing to close; otherwise the
        // outer level would go too.
        inner.Rilascia();
        EXPECT_EQ(tool.GetLivelli(), 1);
    }
    EXPECT_EQ(tool.GetLivelli(), 1);
    {
        // A guard whose level was dropped leaves the others alone.
        WaitToolGuard inner(2);
        // The levels of both guards are dropped and Other becomes the only one open. The
        // destructor of inner must recognise that this level is not its own.
        tool.Svuota();
        tool.Inizia(QStringLiteral("Other"), 1);
    }
    EXPECT_EQ(tool.GetLivelli(), 1);
    tool.Svuota();
}

TEST_F(WaitToolTest, GuardWithoutToolDoesNothing)
{
    WaitTool::SetInstance(nullptr);
    WaitToolGuard guard(QStringLiteral("x"), 1);
    EXPECT_EQ(guard.GetWaitTool(), nullptr);
    EXPECT_FALSE(tool.IsActive());
}

TEST_F(WaitToolTest, GuardSurvivesToolDeletion)
{
    auto other = std::make_unique<WaitTool>();
    WaitToolGuard guard(other.get(), QStringLiteral("x"), 1);
    EXPECT_TRUE(other->IsActive());
    // The tool goes while its level is open. The guard's pointer turns null, so its destructor has
    // no tool to act on.
    other.reset();
    EXPECT_EQ(guard.GetWaitTool(), nullptr);
}
