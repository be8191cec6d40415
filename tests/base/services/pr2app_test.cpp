#include "base/services/pr2app.h"

#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(Pr2App, ExamplesFolderIsAbsoluteAndEndsWithExamples)
{
    const QString esempi = Pr2App::GetPath(Pr2App::PATH_ESEMPI);
    EXPECT_TRUE(QDir::isAbsolutePath(esempi)) << esempi.toStdString();
    EXPECT_TRUE(esempi.endsWith(QStringLiteral("/Examples/"))) << esempi.toStdString();
    EXPECT_EQ(esempi, Pr2App::GetCartellaRisorse() + QStringLiteral("/Examples/"));
}

TEST(Pr2App, ProgramFolderWithAndWithoutFinalSlash)
{
    const QString conBarra = Pr2App::GetPath(Pr2App::PATH_PROGRAMMA);
    const QString senza = Pr2App::GetPath(Pr2App::PATH_PROGRAMMA_DIR);
    EXPECT_FALSE(senza.endsWith(QLatin1Char('/')));
    EXPECT_EQ(conBarra, senza + QLatin1Char('/'));
}

TEST(Pr2App, UnknownKindsGiveSlash)
{
    for (int tipo : {-1, 14, 22, 25})
        EXPECT_EQ(Pr2App::GetPath(tipo), QStringLiteral("/")) << tipo;
}

TEST(Pr2App, UserDataFolderIsMadeButLogFolderIsNot)
{
    const QString dati = Pr2App::GetPath(Pr2App::PATH_DATI_UTENTE);
    EXPECT_TRUE(dati.endsWith(QStringLiteral("/8.0/"))) << dati.toStdString();
    EXPECT_TRUE(QFileInfo(dati).isDir());
    EXPECT_EQ(Pr2App::GetPath(Pr2App::PATH_CONFIG_UTENTE), dati);
    const QString log = Pr2App::GetPath(Pr2App::PATH_LOG);
    EXPECT_EQ(log, dati + QStringLiteral("Log/"));
    EXPECT_FALSE(QFileInfo::exists(log));
}

TEST(Pr2App, CommonDataFolderNamesOrganisationAndApplicationOnce)
{
    // The system-wide INI file lies in <settings>/KorvelTests, named after the
    // organisation, which is also the application name here.
    EXPECT_EQ(Pr2App::GetPath(Pr2App::PATH_DATI_COMUNI),
              TestEnvironment::SettingsFolder() + QStringLiteral("/KorvelTests/8.0/"));
    EXPECT_EQ(Pr2App::GetPath(Pr2App::PATH_FILTRI_COMUNI),
              TestEnvironment::SettingsFolder() + QStringLiteral("/KorvelTests/8.0/Filters/"));
}

TEST(Pr2App, UnknownIconIsEmpty)
{
    EXPECT_TRUE(Pr2App::GetIcon(QStringLiteral("no_such_icon")).isNull());
    EXPECT_TRUE(Pr2App::GetPixmapRisorsa(QStringLiteral("no_such_icon")).isNull());
}

TEST(Pr2App, IconHoldsExactlyTheSizesFoundInTheResources)
{
    const QIcon icona = Pr2App::GetIcon(QStringLiteral("twosizes"));
    EXPECT_FALSE(icona.isNull());
    EXPECT_EQ(icona.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
}
