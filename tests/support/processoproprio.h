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
#include <QStringList>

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

// Whether the system has the locale (the C locales always).
inline bool LocaleGenerata(const QString &locale)
{
    const QString nome = locale.section(QLatin1Char('.'), 0, 0);
    if (nome == QLatin1String("C") || nome == QLatin1String("POSIX"))
        return true;
    QProcess elenco;
    elenco.start(QStringLiteral("locale"), {QStringLiteral("-a")});
    elenco.waitForFinished(10000);
    const QString locali = QString::fromLocal8Bit(elenco.readAllStandardOutput()).toLower();
    return locali.contains(nome.toLower() + QLatin1String(".utf8"))
           || locali.contains(nome.toLower() + QLatin1String(".utf-8"));
}

// Runs the one test named by the filter again in a child process under the
// locale (the test main pins it), with KORVEL_TEST_CHILD set: empty when it
// passed, else the locale and the child's output.
inline QString EseguiSottoLocale(const QString &locale, const char *filtro)
{
    QProcess figlio;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("KORVEL_TEST_LOCALE"), locale);
    ambiente.insert(QStringLiteral("KORVEL_TEST_CHILD"), QStringLiteral("1"));
    ambiente.remove(QStringLiteral("KORVEL_TEST_LOCALE_PINNED"));
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QStringLiteral("/proc/self/exe"),
                 {QStringLiteral("--gtest_filter=") + QString::fromLatin1(filtro)});
    if (!figlio.waitForFinished(120000))
        return QStringLiteral("did not end under ") + locale;
    const QString uscita = QString::fromLocal8Bit(figlio.readAll());
    if (figlio.exitStatus() != QProcess::NormalExit || figlio.exitCode() != 0
        || !uscita.contains(QLatin1String("[  PASSED  ] 1 test")))
        return locale + QLatin1Char('\n') + uscita;
    return QString();
}

// The locales the program may start under: C and its names, those of Europe,
// Japan (a currency without decimals) and Egypt (Arabic-Indic digits).
inline QStringList LocaliDiAvvio()
{
    return {QStringLiteral("C"),           QStringLiteral("C.UTF-8"),     QStringLiteral("POSIX"),
            QStringLiteral("en_US.UTF-8"), QStringLiteral("de_DE.UTF-8"), QStringLiteral("fr_CH.UTF-8"),
            QStringLiteral("it_IT.UTF-8"), QStringLiteral("ja_JP.UTF-8"), QStringLiteral("ar_EG.UTF-8")};
}

// Runs the one test named by the filter under each of the locales, expecting
// it to pass; a locale the system lacks is named in a skip after the others
// ran.
inline void EseguiSottoOgniLocale(const char *filtro, const QStringList &locali = LocaliDiAvvio())
{
    QStringList mancanti;
    for (const QString &locale : locali) {
        if (!LocaleGenerata(locale)) {
            mancanti << locale;
            continue;
        }
        const QString esito = EseguiSottoLocale(locale, filtro);
        EXPECT_TRUE(esito.isEmpty()) << esito.toStdString();
    }
    if (!mancanti.isEmpty())
        GTEST_SKIP() << "not generated (tools/install-deps.sh makes them): "
                     << mancanti.join(QLatin1Char(' ')).toStdString();
}

} // namespace korvel
