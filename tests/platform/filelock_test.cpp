/*
 * Checks a lock on a document file, first between lock objects in one process and then between two
 * processes. Each fixture case gets a fresh folder with a small doc.ac2 in it. For the second
 * process the binary starts itself again with only the child test, passes the path and the
 * expected state in environment variables, and takes the child's exit code as the answer.
 */
#include "platform/filelock.h"

#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Set only for the child. Without the path variable the child test skips itself, so a normal run
// is not affected by it.
const char *const kChildPath = "KORVEL_LOCK_CHILD_PATH";
const char *const kChildExpect = "KORVEL_LOCK_CHILD_EXPECT";

class FileLockTest : public ::testing::Test
{
protected:
    FileLockTest()
        : m_dir(TestEnvironment::TempFolder() + QStringLiteral("/filelock-XXXXXX"))
    {
        m_path = m_dir.filePath(QStringLiteral("doc.ac2"));
        // The file must exist beforehand, because Acquire refuses a missing one. It is closed when
        // the constructor ends, before any case takes the lock.
        QFile f(m_path);
        f.open(QIODevice::WriteOnly);
        f.write("document bytes");
    }

    QByteArray Contenuto() const
    {
        QFile f(m_path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // Runs this binary again with only the child test; it checks whether it
    // can lock the file from a process of its own.
    static int RunChild(const QString &path, bool expectLocked)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildPath), path);
        env.insert(QString::fromLatin1(kChildExpect),
                   expectLocked ? QStringLiteral("locked") : QStringLiteral("free"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=FileLockChild.*")});
        // A child that has not finished after 30 seconds gives -1, which fails the caller's
        // comparison with 0.
        if (!child.waitForFinished(30000))
            return -1;
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            ADD_FAILURE() << child.readAll().constData();
        return child.exitCode();
    }

    QTemporaryDir m_dir;
    QString m_path;
};

TEST_F(FileLockTest, second_description_in_process_is_refused_until_release)
{
    FileLock first;
    FileLock second;
    ASSERT_TRUE(first.Acquire(m_path)) << first.ErrorString().toStdString();
    EXPECT_TRUE(first.IsHeld());

    EXPECT_FALSE(second.Acquire(m_path));
    EXPECT_FALSE(second.IsHeld());
    EXPECT_FALSE(second.ErrorString().isEmpty());
    // The question counts a holder in the same process too, not just one in another process.
    EXPECT_TRUE(FileLock::IsLockedByOther(m_path));

    first.Release();
    EXPECT_FALSE(FileLock::IsLockedByOther(m_path));
    EXPECT_TRUE(second.Acquire(m_path));
}

TEST_F(FileLockTest, readers_are_not_blocked_and_their_close_keeps_the_lock)
{
    FileLock lock;
    ASSERT_TRUE(lock.Acquire(m_path));
    {
        // The inner block closes the reader before the second lock is tried, as it is the close
        // that is being tested.
        QFile reader(m_path);
        ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
        EXPECT_EQ(reader.readAll(), QByteArray("document bytes"));
    }
    // A process-wide record lock would have been dropped by that close.
    FileLock other;
    EXPECT_FALSE(other.Acquire(m_path));
    EXPECT_TRUE(FileLock::IsLockedByOther(m_path));
}

TEST_F(FileLockTest, locking_neither_creates_nor_changes_the_file)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.ac2"));
    FileLock lock;
    // A refused Acquire leaves the object usable: the same lock fails on a missing file and on an
    // empty path, then takes the real one.
    EXPECT_FALSE(lock.Acquire(missing));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(FileLock::IsLockedByOther(missing));
    EXPECT_FALSE(lock.Acquire(QString()));

    ASSERT_TRUE(lock.Acquire(m_path));
    lock.Release();
    EXPECT_EQ(Contenuto(), QByteArray("document bytes"));
}

TEST_F(FileLockTest, another_process_is_refused_while_held)
{
    FileLock lock;
    ASSERT_TRUE(lock.Acquire(m_path));
    // Both runs expect 0, since the child compares the state with what it was told to expect:
    // locked first, free after the release.
    EXPECT_EQ(RunChild(m_path, true), 0);
    lock.Release();
    EXPECT_EQ(RunChild(m_path, false), 0);
}

// The child side of another_process_is_refused_while_held; skipped in a normal run.
TEST(FileLockChild, lock_state_seen_from_another_process)
{
    if (qEnvironmentVariableIsEmpty(kChildPath))
        GTEST_SKIP() << "runs only as the child of another_process_is_refused_while_held";
    const QString path = qEnvironmentVariable(kChildPath);
    const bool expectLocked = qEnvironmentVariable(kChildExpect) == QLatin1String("locked");
    EXPECT_EQ(FileLock::IsLockedByOther(path), expectLocked);
    // In the free case this also shows that asking IsLockedByOther leaves no lock behind, or this
    // Acquire would be refused.
    FileLock lock;
    EXPECT_EQ(lock.Acquire(path), !expectLocked);
}

} // namespace
