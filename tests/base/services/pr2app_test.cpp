/*
 * Checks the paths, icons, sizes, addresses and drawn symbols that Pr2App gives through static
 * calls, then the life of a Pr2App object. The static tests construct no instance; the portal test
 * lends ToolMgr a settings object and takes it back. The last two tests construct Pr2App and use
 * QLockFile and ToolMgr to see what it holds while alive and gives up when destroyed. Tests can
 * share one process, so changes to the application identity, the settings pointer and the language
 * folder are undone afterwards.
 */
#include "base/services/pr2app.h"

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>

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
    // An unrecognised kind yields a bare slash, not an empty string, so a caller cannot detect it
    // with isEmpty().
    for (int tipo : {-1, 14, 22, 25})
        EXPECT_EQ(Pr2App::GetPath(tipo), QStringLiteral("/")) << tipo;
}

TEST(Pr2App, UserDataFolderIsMadeButLogFolderIsNot)
{
    const QString dati = Pr2App::GetPath(Pr2App::PATH_DATI_UTENTE);
    EXPECT_TRUE(dati.endsWith(QStringLiteral("/8.0/"))) << dati.toStdString();
    // The folder must exist once its path has been asked for. The log path below is only a name at
    // this point: asking for it must not create anything.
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
    // QList compares element by element, so a missing size, an extra one or a different order
    // fails here.
    EXPECT_EQ(icona.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
}

namespace {

struct DpiCase
{
    const char *nome;
    qreal dpi;
    int lato;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DpiCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const DpiCase &c, std::ostream *os)
{
    *os << c.nome;
}

class Pr2AppDimensioneIcone : public ::testing::TestWithParam<DpiCase>
{};

TEST_P(Pr2AppDimensioneIcone, FirstIconAtLeastSevenAndAHalfMillimetres)
{
    const DpiCase &c = GetParam();
    EXPECT_EQ(Pr2App::GetDimensioneIcone(c.dpi), QSize(c.lato, c.lato));
}

// The width in millimetres is lato / dpi * 25.4. At 96 dpi, 7.5 mm is about 28.3 pixels, so 24 is
// too small and 32 (8.5 mm) is chosen; at 192 dpi the limit is about 56.7 and the result 64. At
// 400 dpi it is about 118 pixels, which no icon reaches, so the answer falls back to 32, as it
// does for a resolution of 0.
const DpiCase kDpi[] = {
    {"dpi72", 72, 24},
    {"dpi96", 96, 32},
    {"dpi192", 192, 64},
    {"dpi400_none_wide_enough", 400, 32},
    {"no_resolution", 0, 32},
};

INSTANTIATE_TEST_SUITE_P(Schermi,
                         Pr2AppDimensioneIcone,
                         ::testing::ValuesIn(kDpi),
                         [](const ::testing::TestParamInfo<DpiCase> &info) {
                             // The name becomes part of the test name, so each nome must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.nome);
                         });

TEST(Pr2App, PortalAddressesFollowTheSiteSetting)
{
    // Asked before the local settings are installed, so this is the built-in address.
    EXPECT_EQ(Pr2App::GetUrlPortale(0), QStringLiteral("https://www.korvel.org"));
    ImpostazioniBase impostazioni;
    impostazioni.PortalSite = QStringLiteral("http://127.0.0.1:8080/");
    ToolMgr::SetImpostazioniBase(&impostazioni);
    // The final slash of the setting is dropped, so the paths appended for kinds 1 and 2 do not
    // start with a double slash.
    EXPECT_EQ(Pr2App::GetUrlPortale(0), QStringLiteral("http://127.0.0.1:8080"));
    EXPECT_EQ(Pr2App::GetUrlPortale(1), QStringLiteral("http://127.0.0.1:8080/portal/"));
    EXPECT_EQ(Pr2App::GetUrlPortale(2),
              QStringLiteral("http://127.0.0.1:8080/redirect/korvel80.php"));
    EXPECT_TRUE(Pr2App::GetUrlPortale(3).isEmpty());
    EXPECT_TRUE(Pr2App::GetUrlPortale(-1).isEmpty());
    // ToolMgr holds a pointer to a local object, so it must be cleared before the test returns.
    // The checks above are EXPECT, which do not return early, so this line is reached even when
    // one fails.
    ToolMgr::SetImpostazioniBase(nullptr);
    EXPECT_EQ(Pr2App::GetIndirizzoSupporto(), QStringLiteral("support@korvel.org"));
}

TEST(Pr2App, SystemInformationFileOnlyWithLanguageFolder)
{
    const QString lingue = Pr2App::GetPath(Pr2App::PATH_LINGUE);
    // Stopping here if the folder already exists also protects it: the removal at the end then
    // deletes only what this test has made.
    ASSERT_FALSE(QFileInfo::exists(lingue));
    EXPECT_TRUE(Pr2App::GetFileSysInfo().isEmpty());
    ASSERT_TRUE(QDir().mkpath(lingue));
    EXPECT_EQ(Pr2App::GetFileSysInfo(), lingue + QStringLiteral("sysinfo.ac2"));
    QDir(lingue).removeRecursively();
}

TEST(Pr2App, SymbolsAreDrawnOnATransparentImage)
{
    const QColor rosso(Qt::red);
    const QImage quadrato = Pr2App::GetPixmapSimbolo(1, rosso, 10, 10).toImage();
    EXPECT_EQ(quadrato.size(), QSize(10, 10));
    // The corner pixel tells the shapes apart: the square covers it, while the circle leaves it
    // fully transparent and is tested at its centre. The triangle is empty near the top left and
    // filled near the bottom right.
    EXPECT_EQ(quadrato.pixelColor(0, 0), rosso);
    const QImage cerchio = Pr2App::GetPixmapSimbolo(0, rosso, 10, 10).toImage();
    EXPECT_EQ(cerchio.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(cerchio.pixelColor(5, 5), rosso);
    const QImage triangolo = Pr2App::GetPixmapSimbolo(2, rosso, 10, 10).toImage();
    EXPECT_EQ(triangolo.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(triangolo.pixelColor(8, 8), rosso);
}

// The application object changes the process identity; the previous one comes back.
class Pr2AppIstanza : public ::testing::Test
{
protected:
    // Restoring in the destructor also covers a test that an ASSERT ends early. The Pr2App objects
    // are locals of the test bodies, so they are already gone when this runs.
    ~Pr2AppIstanza() override
    {
        QCoreApplication::setOrganizationName(m_organizzazione);
        QCoreApplication::setApplicationName(m_applicazione);
        QCoreApplication::setApplicationVersion(m_versione);
    }
    // These initialisers run when the fixture is built, before the test body, and so capture the
    // identity that Pr2App is about to replace.
    const QString m_organizzazione = QCoreApplication::organizationName();
    const QString m_applicazione = QCoreApplication::applicationName();
    const QString m_versione = QCoreApplication::applicationVersion();
};

TEST_F(Pr2AppIstanza, HoldsTheRunningMarksAndTheProgramWideObjectsWhileItLives)
{
    // Taken before the object exists, to check below that the lock file name does not depend on
    // the application identity it sets.
    const QString fileMutex = Pr2App::GetFileMutex(false);
    {
        Pr2App app;
        EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("8.0"));
        EXPECT_EQ(ToolMgr::GetPr2App(), &app);
        EXPECT_NE(ToolMgr::GetImpostazioniBase(), nullptr);
        EXPECT_NE(ToolMgr::GetCartMgr(), nullptr);
        EXPECT_NE(ToolMgr::GetRigheCopiate(), nullptr);
        EXPECT_NE(ToolMgr::GetAppUsageStats(), nullptr);
        EXPECT_EQ(Pr2App::GetFileMutex(false), fileMutex);
        QLockFile altro(fileMutex);
        // A timeout of 0 makes tryLock answer at once instead of waiting. Failure means that app
        // holds the lock, even against a second QLockFile in the same process.
        EXPECT_FALSE(altro.tryLock(0));
        QLockFile globale(Pr2App::GetFileMutex(true));
        EXPECT_FALSE(globale.tryLock(0));
    }
    EXPECT_EQ(ToolMgr::GetPr2App(), nullptr);
    EXPECT_EQ(ToolMgr::GetImpostazioniBase(), nullptr);
    EXPECT_EQ(ToolMgr::GetCartMgr(), nullptr);
    EXPECT_EQ(ToolMgr::GetWaitTool(), nullptr);
    // The end of the block destroyed app, so the same file must now be free to lock.
    QLockFile dopo(fileMutex);
    EXPECT_TRUE(dopo.tryLock(0));
}

TEST_F(Pr2AppIstanza, AMarkHeldElsewhereIsNoError)
{
    QLockFile altro(Pr2App::GetFileMutex(false));
    // This lock is taken first and kept until the test ends, so app meets a mark it cannot get and
    // must still set up its objects.
    ASSERT_TRUE(altro.tryLock(0));
    {
        Pr2App app;
        EXPECT_NE(ToolMgr::GetMsgMgr(), nullptr);
    }
    // Still the other holder's.
    QLockFile terzo(Pr2App::GetFileMutex(false));
    EXPECT_FALSE(terzo.tryLock(0));
}

} // namespace
