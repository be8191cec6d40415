#pragma once

// A case that needs a process of its own (state that a process sets once and
// keeps, such as memory reserved until its end): run whole, the binary runs
// the case again alone in a child and takes its result.
//
//   TEST(Suite, name)
//   {
//       if (!korvel::NelProcessoProprio())
//           return;
//       ...
//   }

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

namespace korvel {

// True in the child that runs the case alone; in the binary run whole, runs
// that child, checks that it passed and gives false.
inline bool NelProcessoProprio()
{
    static const char *const kCaso = "KORVEL_TEST_PROCESSO_PROPRIO";
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString nome =
        QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
    if (qEnvironmentVariable(kCaso) == nome)
        return true;
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QString::fromLatin1(kCaso), nome);
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=") + nome});
    EXPECT_TRUE(figlio.waitForFinished(120000)) << qPrintable(nome);
    const QByteArray uscita = figlio.readAll();
    EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit) << uscita.constData();
    EXPECT_EQ(figlio.exitCode(), 0) << uscita.constData();
    if (uscita.contains("[  SKIPPED ] 1 test")) {
        [&uscita] { GTEST_SKIP() << uscita.constData(); }();
        return false;
    }
    // A filter that finds nothing would pass without running the case.
    EXPECT_TRUE(uscita.contains("[  PASSED  ] 1 test")) << uscita.constData();
    return false;
}

} // namespace korvel
