/*
 * Checks the bridge between a report output and the program-wide WaitTool. Progress signalled by
 * the output has to reach the tool, and a cancel on the tool has to stop the output. The fixture
 * registers its own tool and records the states it emits; the last test runs with none registered.
 */
#include "report/waittoolreportout.h"

#include "report/reporthtmlout.h"
#include "sampledocument.h"
#include "system/apptext.h"

#include <QTextStream>

#include <gtest/gtest.h>

using namespace Report;

namespace {
// A program-wide tool whose clock moves past the refresh interval at every reading, so each
// count it is given shows up in its state.
class WaitToolReportOutTest : public ::testing::Test
{
protected:
    WaitToolReportOutTest()
    {
        tool.SetOrologio([this] { return adesso += 100; });
        QObject::connect(&tool, &WaitTool::stateChanged, [this](const QString &text, int p) {
            testi << text;
            progressi << p;
        });
        WaitTool::SetInstance(&tool);
    }
    // Clears the global pointer before the tool member dies; the test without a tool also asserts
    // that none is left registered.
    ~WaitToolReportOutTest() override { WaitTool::SetInstance(nullptr); }

    qint64 adesso = 0;
    WaitTool tool;
    QStringList testi;
    QList<int> progressi;
};
} // namespace

TEST_F(WaitToolReportOutTest, ProgressNeverMovesBack)
{
    ReportHtmlOut out;
    {
        WaitToolReportOut bridge(&out);
        EXPECT_EQ(tool.GetLivelli(), 1);
        // Drops whatever was recorded while the bridge was being set up, so the list below holds
        // just the values sent here.
        progressi.clear();
        // The 5 falls below the 10 already shown and must be dropped, leaving 10 and 20.
        for (int value : {10, 5, 20})
            emit out.LayoutProgressChanged(value);
        EXPECT_EQ(progressi, (QList<int>{10, 20}));
        EXPECT_EQ(tool.GetProgress(), 20);
        EXPECT_EQ(testi.last(), AppText(AppText::WAIT_LAYOUT_IN_PROGRESS).GetText());
    }
    EXPECT_EQ(tool.GetLivelli(), 0);
}

TEST_F(WaitToolReportOutTest, CancelStopsTheOutputWhichReportsIt)
{
    auto doc = MakeSampleDocument();
    ReportHtmlOut out;
    WaitToolReportOut bridge(&out);
    int taskCanceled = 0;
    QObject::connect(&out, &ReportHtmlOut::TaskCanceled, [&taskCanceled] { ++taskCanceled; });
    int progressAfterCancel = 0;
    // Cancels from inside the running Write at the first value of 300 or more; a progress signal
    // arriving after that is counted, and the test expects none.
    QObject::connect(&out, &IReportOut::LayoutProgressChanged, [&](int value) {
        if (tool.IsCanceled())
            ++progressAfterCancel;
        else if (value >= 300)
            tool.Cancel(); // as the user's Escape during the walk
    });

    EXPECT_FALSE(out.Write(doc.get(), nullptr, nullptr));
    EXPECT_EQ(taskCanceled, 1);
    EXPECT_EQ(progressAfterCancel, 0);
    EXPECT_TRUE(out.HasError());
    EXPECT_FALSE(out.GetErrorString().isEmpty());
    EXPECT_TRUE(out.GetResult().isEmpty());
    QString written;
    QTextStream stream(&written);
    EXPECT_FALSE(out.WriteTo(stream));
    EXPECT_TRUE(written.isEmpty());
}

TEST(WaitToolReportOut, WithoutAToolNothingHappens)
{
    ASSERT_EQ(WaitTool::Instance(), nullptr);
    ReportHtmlOut out;
    WaitToolReportOut bridge(&out);
    emit out.LayoutProgressChanged(500);
    DocumentNode doc;
    EXPECT_TRUE(out.Write(&doc, nullptr, nullptr));
}
