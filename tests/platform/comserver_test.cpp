/*
 * Checks which command-line words count as COM switches, when a command line is refused because of
 * one, and how dropped file names become file-open events. The event cases install a recorder as
 * an event filter on the receiver, post the files, and then deliver the queue by hand with
 * sendPostedEvents. That split lets them tell a posted event from one sent at once.
 */
#include "platform/comserver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileOpenEvent>
#include <QStringList>

#include <gtest/gtest.h>

namespace {
// Records the file-open events it receives, in order.
class FileOpenRecorder : public QObject
{
public:
    QStringList files;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type is tested before the cast, since only a FileOpen event carries a file name. The
        // base filter then returns false, so the watched object still gets the event.
        if (event->type() == QEvent::FileOpen)
            files.append(static_cast<QFileOpenEvent *>(event)->file());
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

TEST(ComServer, RecognisesComSwitches)
{
    struct Case
    {
        const char *argument;
        bool isSwitch;
    };
    // A switch is one dash or slash plus the whole word in any letter case. "-regserve" is one
    // letter short and "-embedding=1" has a tail, so neither counts.
    const Case cases[] = {
        {"-activex", true},
        {"-embedding", true},
        {"-regserver", true},
        {"-unregserver", true},
        {"-dumpidl", true},
        {"/activex", true},
        {"/Embedding", true},
        {"-RegServer", true},
        {"/UNREGSERVER", true},
        {"-DumpIdl", true},
        {"embedding", false},
        {"--embedding", false},
        {"-embedding=1", false},
        {"-regserve", false},
        {"-mdump", false},
        {"-", false},
        {"/", false},
        {"", false},
        {"/home/user/accounts.ac2", false},
        {"-cmd=file_open", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComServer::isComSwitch(c.argument), c.isSwitch) << c.argument;
    EXPECT_FALSE(ComServer::isComSwitch(nullptr));
}

TEST(ComServer, RefusesOnlyWhenASwitchFollowsTheProgramPath)
{
    char program[] = "-regserver"; // the program path is never a switch
    char file[] = "accounts.ac2";
    char embedding[] = "/EMBEDDING";
    // The switch text sits at index 0 here, so a scan that did not start at index 1 would refuse
    // this line.
    char *withoutSwitch[] = {program, file, nullptr};
    EXPECT_FALSE(ComServer::refuseComSwitches(2, withoutSwitch));
    char *withSwitch[] = {program, file, embedding, nullptr};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ComServer::refuseComSwitches(3, withSwitch));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "COM automation is not available on this system\n");
}

TEST(ComServer, DroppedFilesArePostedInOrderSkippingEmptyNames)
{
    QObject receiver;
    FileOpenRecorder recorder;
    receiver.installEventFilter(&recorder);
    // Three names go in and two events come out, because the empty one in the middle is skipped.
    ComServer::postDroppedFiles(
        {QStringLiteral("/data/a.ac2"), QString(), QStringLiteral("/data/b c.ac2")}, &receiver);
    EXPECT_TRUE(recorder.files.isEmpty()) << "posted, not sent";
    QCoreApplication::sendPostedEvents(&receiver, QEvent::FileOpen);
    EXPECT_EQ(recorder.files,
              QStringList({QStringLiteral("/data/a.ac2"), QStringLiteral("/data/b c.ac2")}));
}

TEST(ComServer, DroppedFilesGoToTheApplicationByDefault)
{
    FileOpenRecorder recorder;
    QCoreApplication::instance()->installEventFilter(&recorder);
    ComServer::postDroppedFiles({QStringLiteral("x.ac2")});
    QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::FileOpen);
    // The application object outlives this test, so the filter is taken off before the recorder
    // goes.
    QCoreApplication::instance()->removeEventFilter(&recorder);
    EXPECT_EQ(recorder.files, QStringList({QStringLiteral("x.ac2")}));
}
