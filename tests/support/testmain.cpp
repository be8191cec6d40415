// Test main shared by every test binary: a pinned locale and collation, the
// offscreen platform, and the settings store in a temporary folder.
#include "tests/support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace TestEnvironment {
extern QString g_settingsFolder;
extern QString g_tempFolder;
} // namespace TestEnvironment

int main(int argc, char **argv)
{
    // Text order depends on the collation locale: "a" sorts before "A" only
    // under a real locale, not under C.
    // Libraries may read the system locale before main, so a process started
    // under another locale runs itself again with the pinned one.
    // KORVEL_TEST_LOCALE pins another one, for a test that runs itself under a foreign locale.
    const QByteArray pinned = qEnvironmentVariableIsEmpty("KORVEL_TEST_LOCALE")
                                  ? QByteArray("en_US.UTF-8")
                                  : qgetenv("KORVEL_TEST_LOCALE");
    if (qgetenv("LC_ALL") != pinned) {
        qputenv("LC_ALL", pinned);
        qputenv("LANG", pinned);
        qputenv("LANGUAGE", pinned.left(pinned.indexOf('.')));
        if (!qEnvironmentVariableIsSet("KORVEL_TEST_LOCALE_PINNED")) {
            qputenv("KORVEL_TEST_LOCALE_PINNED", "1");
            execv("/proc/self/exe", argv);
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/korvel-tests-XXXXXX"));
    if (!scratch.isValid())
        return 2;
    const QString settings = scratch.filePath(QStringLiteral("settings"));
    const QString temp = scratch.filePath(QStringLiteral("tmp"));
    QDir().mkpath(settings);
    QDir().mkpath(temp);
    TestEnvironment::g_settingsFolder = settings;
    TestEnvironment::g_tempFolder = temp;
    // The program takes files in the temporary folder for copies to open untitled. A build
    // folder that itself lies in /tmp must not count as one, so each run has its own.
    qputenv("TMPDIR", temp.toUtf8());
    // Like /tmp: tests that drop their privileges still reach and use it.
    ::chmod(QFile::encodeName(scratch.path()).constData(), 0755);
    ::chmod(QFile::encodeName(temp).constData(), 01777);
    qputenv("XDG_CONFIG_HOME", settings.toUtf8());
    qputenv("XDG_DATA_HOME", scratch.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", scratch.filePath(QStringLiteral("cache")).toUtf8());
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settings);
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settings);

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("KorvelTests"));
    QCoreApplication::setApplicationName(QStringLiteral("KorvelTests"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
