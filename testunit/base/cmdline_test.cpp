#include "testunit/base/cmdline_test.h"

#include "base/program/ccmdexecute.h"
#include "testunit/testsuite.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest/QTest>

namespace {

// The longest a child may take before it is killed and the function fails.
constexpr int kAttesaMassimaMs = 30000;

} // namespace

void TestCmdLine::testCmdLineApriFile()
{
    // "test_apri_file_con_éàè_accenti.ac2"
    const QString percorso =
        TestSuite::UnitTest()->GetTestDir()
        + QString::fromLatin1("unittest/test_apri_file_con_\xE9\xE0\xE8_accenti.ac2");
    QVERIFY2(QFile::exists(percorso), qUtf8Printable(percorso));

    // One argument each, so that no character of the path (a blank, a quote)
    // splits or joins them.
    QProcess figlio;
    figlio.setProgram(QCoreApplication::applicationFilePath());
    figlio.setArguments({QStringLiteral("-cmd=file_open"),
                         QStringLiteral("-cmd_file=") + percorso,
                         QStringLiteral("-cmd_exit=1")});
    figlio.start();
    QVERIFY2(figlio.waitForStarted(kAttesaMassimaMs), qUtf8Printable(figlio.errorString()));
    if (!figlio.waitForFinished(kAttesaMassimaMs)) {
        figlio.kill();
        figlio.waitForFinished(5000);
        QFAIL(qUtf8Printable(
            QStringLiteral("The program did not end within %1 s").arg(kAttesaMassimaMs / 1000)));
    }
    QVERIFY2(figlio.exitStatus() == QProcess::NormalExit,
             qUtf8Printable(QString::fromUtf8(figlio.readAllStandardError())));
    const int codice = figlio.exitCode();
    if (codice != CCmdExecute::ERR_NONE)
        qWarning("%s", figlio.readAllStandardError().constData());
    QCOMPARE(codice, int(CCmdExecute::ERR_NONE));
}
