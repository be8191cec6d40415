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

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// The format writers of the program, in the binaries that link the exports.
void RegistraConvertitoriProgramma() __attribute__((weak));
void RegistraConvertitorePdf() __attribute__((weak));
// The display of the binaries that need a real one (the web engine's), set up
// before the application starts.
void PreparaDisplayProva(int argc, char **argv) __attribute__((weak));
// Where the binaries that load the program's modules find them: the folder of
// the build's program.
namespace korvel {
void SetCartellaModuli(const QString &cartella) __attribute__((weak));
}

namespace TestEnvironment {
extern QString g_settingsFolder;
extern QString g_tempFolder;
} // namespace TestEnvironment

namespace {

// Text order depends on the collation locale: "a" sorts before "A" only under a real locale,
// not under C. The environment is pinned from the first initialiser of the executable, ahead of
// the program's own static objects; the shared libraries read the locale only when first asked.
// No second start of the process is needed.
// KORVEL_TEST_LOCALE pins another one, for a test that runs itself under a foreign locale.
__attribute__((constructor(101))) void PinLocale()
{
    const char *chiesto = ::getenv("KORVEL_TEST_LOCALE");
    const std::string pinned = chiesto && *chiesto ? chiesto : "en_US.UTF-8";
    const char *current = ::getenv("LC_ALL");
    if (current && pinned == current)
        return;
    ::setenv("LC_ALL", pinned.c_str(), 1);
    ::setenv("LANG", pinned.c_str(), 1);
    ::setenv("LANGUAGE", pinned.substr(0, pinned.find('.')).c_str(), 1);
}

// The offscreen platform's font database releases the current fontconfig setup when the
// application ends, and loads it first when no test asked for a font: a parse of every
// configuration file, most of a short case's time. Once the tests have run, an empty setup
// takes its place; a setup in use is released here instead. Not with the web engine, whose
// threads may still be reading the setup.
void LasciaFontconfigVuoto()
{
    if (void *motore = ::dlopen("libQt5WebEngineCore.so.5", RTLD_LAZY | RTLD_NOLOAD)) {
        ::dlclose(motore);
        return;
    }
    void *fontconfig = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!fontconfig)
        return;
    using Crea = void *(*)();
    using Imposta = int (*)(void *);
    using Distruggi = void (*)(void *);
    const auto crea = reinterpret_cast<Crea>(::dlsym(fontconfig, "FcConfigCreate"));
    const auto imposta = reinterpret_cast<Imposta>(::dlsym(fontconfig, "FcConfigSetCurrent"));
    const auto distruggi = reinterpret_cast<Distruggi>(::dlsym(fontconfig, "FcConfigDestroy"));
    if (crea && imposta && distruggi) {
        if (void *vuota = crea()) {
            imposta(vuota);
            distruggi(vuota); // the current setup keeps its own reference
        }
    }
    ::dlclose(fontconfig);
}

} // namespace

int main(int argc, char **argv)
{
    if (PreparaDisplayProva)
        PreparaDisplayProva(argc, argv);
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
    // The book lookup has a public service as its default address: in the
    // tests' store it is off, so that no test reaches a host off loopback.
    QSettings().setValue(QStringLiteral("Google/BooksUrl"), QString());

    if (korvel::SetCartellaModuli)
        korvel::SetCartellaModuli(QStringLiteral(KORVEL_CARTELLA_MODULI));
    if (RegistraConvertitoriProgramma)
        RegistraConvertitoriProgramma();
    if (RegistraConvertitorePdf)
        RegistraConvertitorePdf();

    ::testing::InitGoogleTest(&argc, argv);
    const int esito = RUN_ALL_TESTS();
    LasciaFontconfigVuoto();
    // CTest runs each discovered case by its name. A filter that finds no case
    // would pass without running anything: a name that is not the same in every
    // process (an address in a parameter's name) is such a case.
    const std::string filtro = GTEST_FLAG_GET(filter);
    if (esito == 0 && !GTEST_FLAG_GET(list_tests) && filtro != "*"
        && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fprintf(stderr, "No test matches the filter \"%s\".\n", filtro.c_str());
        return 1;
    }
    return esito;
}
