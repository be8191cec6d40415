/*
 * Checks how translation modules are loaded, chosen and installed. The fixture's tests write small
 * .ts files, compile them with lrelease and hand the .qm files to the LanguageDll singleton, which
 * lists modules in load order with the built-in English one last. Special entries inside a file
 * tell the module its locale and names, and choosing a program module puts its translators into
 * QCoreApplication. Singleton and translators outlive a single test, so Rilascia has to run after
 * each one that loads something. The last test works on the files made by the build.
 */
#include "base/services/languagedll.h"

#include "system/apptext.h"
#include "system/langmodule.h"
#include "system/systemtext.h"
#include "tests/support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {
// One message of a .ts file. A null comment writes no comment element. Where there is a comment it
// belongs to the lookup key, so a query without it does not find the entry.
struct Voce
{
    const char *context;
    const char *source;
    const char *comment;
    QString translation;
};

// Part of the key under which a module finds its locale, so it must stay equal, character for
// character, to the comment used in that lookup.
const char *const kLocaleComment =
    "Locale in form of language_COUNTRY, where language is a lowercase, two-letter ISO 639 "
    "language code, and country is an uppercase, two-letter ISO 3166 country code";

// Makes a text fit for XML element content: "<b>" becomes "&lt;b&gt;", and a bare "&" would make
// the .ts file malformed.
QString Escape(const QString &text)
{
    return text.toHtmlEscaped();
}

// Compiles a translation file with lrelease; empty when that fails.
QString CompilaQm(const QString &folder, const QString &baseName, const QList<Voce> &voci)
{
    const QString ts = QDir(folder).filePath(baseName + QStringLiteral(".ts"));
    const QString qm = QDir(folder).filePath(baseName + QStringLiteral(".qm"));
    QFile file(ts);
    // Truncate matters when a file of the same name is still there: the rest of a longer old text
    // would follow the new one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n";
    for (const Voce &v : voci) {
        // Each message gets a context element of its own, so a context name may repeat, as it does
        // for the three entries of Info.
        out << "<context><name>" << Escape(QString::fromUtf8(v.context)) << "</name><message>"
            << "<source>" << Escape(QString::fromUtf8(v.source)) << "</source>";
        if (v.comment != nullptr)
            out << "<comment>" << Escape(QString::fromUtf8(v.comment)) << "</comment>";
        out << "<translation>" << Escape(v.translation) << "</translation></message></context>\n";
    }
    out << "</TS>\n";
    // lrelease is another process and reads the file from disk. Closing the device makes the
    // stream flush its buffer first, so this has to come before the start.
    file.close();
    const QString lrelease = QStandardPaths::findExecutable(QStringLiteral("lrelease"));
    if (lrelease.isEmpty())
        return QString();
    QProcess process;
    process.start(lrelease, {QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm});
    // waitForFinished is also false when the program could not start, so a failed start, a run
    // over 30 seconds and an error exit all end in the empty path.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return qm;
}

// The entries a module reads about itself: the source is a fixed English key and the translation
// carries the value. The three-letter code is simply cut from the locale, so "it_CH" gives "it_".
// With an empty qtFile the module has no Qt translator.
QList<Voce> Info(const QString &localeName, const QString &qtFile)
{
    return {
        {"LangModuleInfo", "en_US", kLocaleComment, localeName},
        {"LangModuleInfo", "enu", "Language three characters abbreviation", localeName.left(3)},
        {"LangModuleInfo", "qt_en.qm", "Qt Translation file", qtFile},
    };
}

class LanguageDllTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("lang"));
        // Clears what an interrupted run may have left, so that old files cannot be loaded in
        // place of new ones.
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
    }
    void TearDown() override
    {
        // Modules go before the files they were loaded from. The next Instance() then starts again
        // with the English module alone.
        LanguageDll::Rilascia();
        QDir(m_folder).removeRecursively();
    }

    // A program translation for the locale that translates "Hello" to `hello`.
    QString Modulo(const QString &localeName, const QString &hello, const QString &qtFile = {})
    {
        QList<Voce> voci = Info(localeName, qtFile);
        voci.append({"Test", "Hello", nullptr, hello});
        const QString qm = CompilaQm(m_folder, QStringLiteral("kor8000") + localeName, voci);
        // FAIL would need a function returning void, so the failure is recorded without stopping
        // and the empty path goes back to the caller.
        if (qm.isEmpty())
            ADD_FAILURE() << "lrelease failed for " << localeName.toStdString();
        return qm;
    }

    // Compiles and loads in one go. Null means that the module was not loaded, and callers that
    // use the pointer have to check it first.
    LangModule *Carica(const QString &localeName, const QString &hello = QStringLiteral("Hallo"))
    {
        LanguageDll *dll = LanguageDll::Instance();
        if (!dll->CaricaLangModule(Modulo(localeName, hello)))
            return nullptr;
        // A new module is put just before the English one, which stays last. After the first load
        // the list has 2 entries and the new one is at 0; after the second it has 3 and the new
        // one is at 1.
        return dll->GetListaLangModule().at(dll->GetListaLangModule().size() - 2);
    }

    QString m_folder;
};
} // namespace

TEST_F(LanguageDllTest, WithoutFilesOnlyTheEnglishModule)
{
    LanguageDll *dll = LanguageDll::Instance();
    ASSERT_EQ(dll->GetListaLangModule().size(), 1);
    EXPECT_EQ(dll->GetListaLangModule().first(), dll->GetLangModuleDefault());
    EXPECT_EQ(dll->GetLangModuleProgramma(), dll->GetLangModuleDefault());
    const QLocale deCH(QStringLiteral("de_CH"));
    // The two lookups differ when nothing fits: TrovaLangModule gives null, GetLangModule falls
    // back to the default.
    EXPECT_EQ(dll->TrovaLangModule(deCH), nullptr);
    EXPECT_EQ(dll->GetLangModule(deCH), dll->GetLangModuleDefault());
    // The language is enough for a match: en_GB finds the English module although the country
    // differs.
    EXPECT_EQ(dll->TrovaLangModule(QLocale(QStringLiteral("en_GB"))), dll->GetLangModuleDefault());
}

TEST_F(LanguageDllTest, LoadedModuleDescribesItself)
{
    LangModule *module = Carica(QStringLiteral("it_CH"), QStringLiteral("Ciao"));
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->LocaleName(), QStringLiteral("it_CH"));
    EXPECT_EQ(module->Locale(), QLocale(QStringLiteral("it_CH")));
    // Three characters of the locale, as Info cuts them, not a real language code.
    EXPECT_EQ(module->LanguageCode3(), QStringLiteral("it_"));
    EXPECT_TRUE(module->LanguageName().isEmpty()); // entry missing from the file
    EXPECT_EQ(module->Translate("Test", "Hello"), QStringLiteral("Ciao"));
    // A text the file does not have comes back as its source.
    EXPECT_EQ(module->Translate("Test", "Unknown"), QStringLiteral("Unknown"));
    EXPECT_EQ(module->QtTranslator(), nullptr);
}

TEST_F(LanguageDllTest, FilesThatDoNotLoadGiveNoModule)
{
    LanguageDll *dll = LanguageDll::Instance();
    const QString qm = Modulo(QStringLiteral("fr_FR"), QStringLiteral("Bonjour"));
    QString senzaSuffisso = qm;
    // Takes off ".qm". QTranslator::load by itself would try the name with that suffix added and
    // find the file, so the refusal comes from a check of the exact path.
    senzaSuffisso.chop(3);
    EXPECT_FALSE(dll->CaricaLangModule(senzaSuffisso)); // exact path: no ".qm" added
    EXPECT_FALSE(dll->CaricaLangModule(QDir(m_folder).filePath(QStringLiteral("missing.qm"))));
    QFile garbage(QDir(m_folder).filePath(QStringLiteral("garbage.qm")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a translation");
    garbage.close();
    EXPECT_FALSE(dll->CaricaLangModule(garbage.fileName()));
    // None of the failed loads may leave an entry behind; the English module is still alone.
    EXPECT_EQ(dll->GetListaLangModule().size(), 1);
}

TEST_F(LanguageDllTest, FileWithoutInfoHasCLocale)
{
    // Compiled directly because Modulo adds the Info entries, and here the file must lack them.
    const QString qm = CompilaQm(
        m_folder, QStringLiteral("kor8000xx"), {{"Test", "Hello", nullptr, QStringLiteral("Hi")}});
    ASSERT_FALSE(qm.isEmpty());
    LanguageDll *dll = LanguageDll::Instance();
    ASSERT_TRUE(dll->CaricaLangModule(qm));
    LangModule *module = dll->GetListaLangModule().first();
    EXPECT_TRUE(module->LocaleName().isEmpty());
    // With no locale name to go by, the module still loads and reports the C locale.
    EXPECT_EQ(module->Locale().language(), QLocale::C);
}

TEST_F(LanguageDllTest, BestFitFollowsLoadOrder)
{
    LangModule *deCH = Carica(QStringLiteral("de_CH"));
    LangModule *deDE = Carica(QStringLiteral("de_DE"));
    ASSERT_NE(deCH, nullptr);
    ASSERT_NE(deDE, nullptr);
    LanguageDll *dll = LanguageDll::Instance();
    // An exact locale wins over load order: de_CH was loaded first and has the same language, yet
    // de_DE is found.
    EXPECT_EQ(dll->TrovaLangModule(QLocale(QStringLiteral("de_DE"))), deDE);
    EXPECT_EQ(dll->TrovaLangModule(QLocale(QStringLiteral("de_CH"))), deCH);
    // No module has Austria, so the language decides, and of the two German ones the first loaded
    // is taken.
    EXPECT_EQ(dll->TrovaLangModule(QLocale(QStringLiteral("de_AT"))), deCH);
    EXPECT_EQ(dll->TrovaLangModule(QLocale(QStringLiteral("fr_FR"))), nullptr);
    EXPECT_EQ(dll->GetListaLangModule(),
              (QList<LangModule *>{deCH, deDE, dll->GetLangModuleDefault()}));
}

TEST_F(LanguageDllTest, CLocaleStandsForSystemLocale)
{
    LanguageDll *dll = LanguageDll::Instance();
    // The tests run under en_US: without a module for it the built-in one fits.
    EXPECT_EQ(dll->TrovaLangModule(QLocale::c()), dll->GetLangModuleDefault());
    LangModule *system = Carica(QLocale::system().name());
    ASSERT_NE(system, nullptr);
    // The system's own module stands before the English one in the list and now answers for the C
    // locale.
    EXPECT_EQ(dll->TrovaLangModule(QLocale::c()), system);
}

TEST_F(LanguageDllTest, ProgramLanguageInstallsTranslators)
{
    // Compiled before the module that names it, in the same folder: the module refers to it by
    // bare file name and must have its Qt translator right after loading.
    const QString qtQm =
        CompilaQm(m_folder,
                  QStringLiteral("qt_de"),
                  {{"QDialogButtonBox", "Cancel", nullptr, QStringLiteral("Abbrechen")}});
    ASSERT_FALSE(qtQm.isEmpty());
    LanguageDll *dll = LanguageDll::Instance();
    ASSERT_TRUE(dll->CaricaLangModule(
        Modulo(QStringLiteral("de_CH"), QStringLiteral("Gruezi"), QStringLiteral("qt_de.qm"))));
    LangModule *deCH = dll->GetListaLangModule().first();
    ASSERT_NE(deCH->QtTranslator(), nullptr);
    // Null stands for no disambiguation and -1 for no plural number, as in Qt's own translate.
    EXPECT_EQ(deCH->TranslateQt("QDialogButtonBox", "Cancel", nullptr, -1),
              QStringLiteral("Abbrechen"));
    // Not in the Qt file: the program translation answers.
    EXPECT_EQ(deCH->TranslateQt("Test", "Hello", nullptr, -1), QStringLiteral("Gruezi"));

    // Nothing is loaded for de_AT, so the choice falls on the German module by language.
    dll->SetLinguaProgramma(QStringLiteral("de_AT"));
    EXPECT_EQ(dll->GetLangModuleProgramma(), deCH);
    EXPECT_EQ(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Gruezi"));
    EXPECT_EQ(QCoreApplication::translate("QDialogButtonBox", "Cancel"),
              QStringLiteral("Abbrechen"));

    // Choosing the program module again keeps its translators installed.
    dll->ImpostaLangModuleProgramma(deCH);
    EXPECT_EQ(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Gruezi"));

    // Without a Japanese module the choice goes back to English, and the German translators must
    // leave the application: both texts appear in their source form again.
    dll->SetLinguaProgramma(QStringLiteral("ja_JP"));
    EXPECT_EQ(dll->GetLangModuleProgramma(), dll->GetLangModuleDefault());
    EXPECT_EQ(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Hello"));
    EXPECT_EQ(QCoreApplication::translate("QDialogButtonBox", "Cancel"), QStringLiteral("Cancel"));
}

TEST_F(LanguageDllTest, ChoosingByIndexAndFile)
{
    LangModule *deCH = Carica(QStringLiteral("de_CH"), QStringLiteral("Gruezi"));
    LangModule *frFR = Carica(QStringLiteral("fr_FR"), QStringLiteral("Bonjour"));
    ASSERT_NE(frFR, nullptr);
    LanguageDll *dll = LanguageDll::Instance();
    // The list is now de_CH at 0, fr_FR at 1 and English at 2.
    dll->SetLinguaProgrammaIndice(1);
    EXPECT_EQ(dll->GetLangModuleProgramma(), frFR);
    // Both indexes lie outside 0 to 2. They are ignored and the French module stays chosen.
    dll->SetLinguaProgrammaIndice(3);
    dll->SetLinguaProgrammaIndice(-1);
    EXPECT_EQ(dll->GetLangModuleProgramma(), frFR);
    dll->SetLinguaProgrammaFile(deCH->FileName());
    EXPECT_EQ(dll->GetLangModuleProgramma(), deCH);
    EXPECT_EQ(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Gruezi"));
    // An unknown file also leaves the choice alone, whereas an unknown locale given to
    // SetLinguaProgramma switches to English.
    dll->SetLinguaProgrammaFile(QStringLiteral("/nowhere/kor8000it.qm"));
    EXPECT_EQ(dll->GetLangModuleProgramma(), deCH);
    dll->SetLinguaProgrammaIndice(2);
    EXPECT_EQ(dll->GetLangModuleProgramma(), dll->GetLangModuleDefault());
    dll->ImpostaLangModuleProgramma(frFR);
    // Null is not ignored like a bad index: it chooses the default module.
    dll->ImpostaLangModuleProgramma(nullptr);
    EXPECT_EQ(dll->GetLangModuleProgramma(), dll->GetLangModuleDefault());
}

TEST_F(LanguageDllTest, ReleaseRemovesInstalledTranslators)
{
    Carica(QStringLiteral("de_CH"), QStringLiteral("Gruezi"));
    LanguageDll::Instance()->SetLinguaProgramma(QStringLiteral("de_CH"));
    EXPECT_EQ(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Gruezi"));
    // Release has to take the translators out of the application too, not just empty the list.
    // Instance() then makes a fresh start with one module.
    LanguageDll::Rilascia();
    EXPECT_EQ(QCoreApplication::translate("Test", "Hello"), QStringLiteral("Hello"));
    EXPECT_EQ(LanguageDll::Instance()->GetListaLangModule().size(), 1);
}

// The translation files the build puts into the Lang folder beside the program.
TEST(LanguageDllLangFolder, BuiltModulesLoadWithTheirQtFiles)
{
    const QDir lang(QStringLiteral(KORVEL_LANG_DIR));
    // Sorted by name, because the comparison below depends on the order. Any further kor8000*.qm
    // file in the folder makes it fail, so a new language has to be added here.
    const QStringList files =
        lang.entryList({QStringLiteral("kor8000*.qm")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files,
              QStringList({QStringLiteral("kor8000de.qm"),
                           QStringLiteral("kor8000es.qm"),
                           QStringLiteral("kor8000fr.qm"),
                           QStringLiteral("kor8000it.qm"),
                           QStringLiteral("kor8000pt.qm"),
                           QStringLiteral("kor8000zh.qm")}));
    LanguageDll *dll = LanguageDll::Instance();
    for (const QString &file : files)
        EXPECT_TRUE(dll->CaricaLangModule(lang.filePath(file))) << file.toStdString();
    for (const char *locale : {"de_DE", "es_ES", "fr_FR", "it_IT", "pt_PT", "zh_CN"}) {
        LangModule *module = dll->TrovaLangModule(QLocale(QString::fromLatin1(locale)));
        ASSERT_NE(module, nullptr) << locale;
        // Guards against a lookup that fits by language alone: the module found must carry this
        // very locale.
        EXPECT_EQ(module->LocaleName(), QString::fromLatin1(locale));
        EXPECT_NE(module->QtTranslator(), nullptr) << locale << ": no Qt translation";
    }

    // The build has one German module, de_DE, which is found for Switzerland through its language.
    LangModule *de = dll->TrovaLangModule(QLocale(QStringLiteral("de_CH")));
    ASSERT_NE(de, nullptr);
    EXPECT_EQ(de->LanguageName(), QStringLiteral("Deutsch"));
    EXPECT_EQ(de->LanguageNameEnglish(), QStringLiteral("German"));
    EXPECT_EQ(de->LanguageCode3(), QStringLiteral("deu"));
    EXPECT_EQ(de->QtTranslationFile(), QStringLiteral("qt_de.qm"));
    // qt_de.qm itself holds no text: this comes from the catalogue it loads.
    EXPECT_EQ(de->TranslateQt("QPlatformTheme", "Cancel", nullptr, -1),
              QStringLiteral("Abbrechen"));

    dll->SetLinguaProgramma(QStringLiteral("de_DE"));
    EXPECT_EQ(SystemText(SystemText::NAME_APP).GetTextProgramma(),
              QStringLiteral("Korvel Buchhaltung"));
    // Two texts are translated separately: the name of the action first, then the frame it is put
    // into with Arg.
    EXPECT_EQ(AppText(AppText::UNDO_COMPOSE)
                  .Arg(AppText(AppText::UNDO_RIGHESORT).GetTextProgramma())
                  .GetTextProgramma(),
              QString::fromUtf8("&Rückgängig: Zeilen sortieren"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Untranslated texts stay English.
    EXPECT_EQ(AppText(AppText::UNDO_MACRO).GetTextProgramma(), QStringLiteral("Macro"));
    // There is no fixture to clean up here, so the test itself has to release the modules and take
    // the translators out of the application.
    LanguageDll::Rilascia();
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
