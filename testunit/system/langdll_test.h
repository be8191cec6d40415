#pragma once

#include <QObject>

// Self-test of the language modules: which module a locale finds, with and
// without the English fallback, untranslated texts, and Qt's own texts
// through each module's Qt catalogue.
class TestLangDll : public QObject
{
    Q_OBJECT

private slots:
    void testGetLanguage();
    void testGetLanguageStrict();
    void testGetLanguageDescr();
    void testMissingTranslation();
    void testSourceTranlator();
};
