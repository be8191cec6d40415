#include "testunit/system/langdll_test.h"

#include "base/services/languagedll.h"
#include "system/langmodule.h"

#include <QLocale>
#include <QtTest/QTest>

void TestLangDll::testGetLanguage()
{
    // A locale finds its language whatever the country; a language without a
    // module gets the English default.
    const struct
    {
        QLocale locale;
        const char *lingua;
    } righe[] = {{QLocale("it_CH"), "it"},
                 {QLocale("it_IT"), "it"},
                 {QLocale("it"), "it"},
                 {QLocale("de_CH"), "de"},
                 {QLocale("de_DE"), "de"},
                 {QLocale("de"), "de"},
                 {QLocale(QLocale::Oromo, QLocale::Anguilla), "en"}};
    for (const auto &riga : righe) {
        const LangModule *langModule = LanguageDll::Instance()->GetLangModule(riga.locale);
        QVERIFY(langModule);
        QCOMPARE(langModule->LocaleName().mid(0, 2), QString(riga.lingua));
    }

    const QLocale italiano("it_IT");
    QBENCHMARK
    {
        LanguageDll::Instance()->GetLangModule(italiano);
    }
}

void TestLangDll::testGetLanguageStrict()
{
    for (const char *nome : {"it_CH", "it_IT", "it", "de_CH", "de_DE", "de"}) {
        const LangModule *langModule = LanguageDll::Instance()->TrovaLangModule(QLocale(nome));
        QVERIFY(langModule);
    }
    // The strict search never falls back to another language.
    const LangModule *langModule =
        LanguageDll::Instance()->TrovaLangModule(QLocale(QLocale::Oromo, QLocale::Anguilla));
    QVERIFY(!langModule);
    langModule =
        LanguageDll::Instance()->TrovaLangModule(QLocale(QLocale::Oromo, QLocale::Switzerland));
    QVERIFY(!langModule);
}

void TestLangDll::testGetLanguageDescr()
{
    const QString langName =
        QLocale::languageToString(QLocale(QLocale::Oromo, QLocale::Anguilla).language());
    QCOMPARE(langName, QString("Oromo"));
}

void TestLangDll::testMissingTranslation()
{
    const LangModule *currentLang = LanguageDll::Instance()->GetLangModuleProgramma();
    QVERIFY(currentLang);
    QCOMPARE(currentLang->Translate("dummycontext", "dummytext"), QString("dummytext"));
    QCOMPARE(currentLang->Translate("dummycontext2", "dummytext2", "dummydisambiguation2"),
             QString("dummytext2"));
}

void TestLangDll::testSourceTranlator()
{
    const struct
    {
        const char *locale;
        const char *atteso; // UTF-8
    } righe[] = {{"it", "Annulla"},
                 {"de_CH", "Abbrechen"},
                 {"de_DE", "Abbrechen"},
                 {"de", "Abbrechen"},
                 {"fr", "Annuler"},
                 {"es", "Cancelar"},
                 {"pt", "Cancelar"},
                 {"zh", "\xE5\x8F\x96\xE6\xB6\x88"},
                 {"en", "Cancel"}};
    for (const auto &riga : righe) {
        const LangModule *langModule = LanguageDll::Instance()->GetLangModule(QLocale(riga.locale));
        QVERIFY(langModule);
        QCOMPARE(langModule->TranslateQt("QPlatformTheme", "Cancel", nullptr, -1),
                 QString::fromUtf8(riga.atteso));
    }

    // The program language does not change the default module.
    const QString salvata = LanguageDll::Instance()->GetLangModuleProgramma()->LocaleName();
    LanguageDll::Instance()->SetLinguaProgramma(QStringLiteral("it"));
    const LangModule *langModule = LanguageDll::Instance()->GetLangModuleDefault();
    QVERIFY(langModule);
    QCOMPARE(langModule->TranslateQt("QPlatformTheme", "Cancel", nullptr, -1), QString("Cancel"));
    LanguageDll::Instance()->SetLinguaProgramma(salvata);
}
