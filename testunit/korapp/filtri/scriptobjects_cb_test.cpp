#include "testunit/korapp/filtri/scriptobjects_cb_test.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/korapp/filtri/scriptprova.h"
#include "testunit/scopedcartella.h"

#include <QLocale>
#include <QtTest/QTest>

void TestScriptObjectsContaBase::runScript(ScriptFilter &filtro)
{
    ScopedCartella scopedCartella;
    KorCartella *korCartella = scopedCartella.Open(
        scriptprova::File(QStringLiteral("korvel.test.script.objectscb.ac2")), QString(), false);
    QVERIFY(korCartella);
    FilterContext filterContext(korCartella, QString(), -1, QString());
    scriptprova::Esegui(filtro, filterContext);
}

void TestScriptObjectsContaBase::testScriptFilter()
{
    auto filtro = scriptprova::Filtro(
        false, scriptprova::File(QStringLiteral("korvel.test.script.objectscb.js")));
    if (filtro)
        runScript(*filtro);
}

void TestScriptObjectsContaBase::testJsScriptFilter()
{
    auto filtro = scriptprova::Filtro(
        true, scriptprova::File(QStringLiteral("korvel.test.script.objectscb.js")));
    if (filtro)
        runScript(*filtro);
}

void TestScriptObjectsContaBase::initTestCase()
{
    ImpostazioniInternazionali::Shared()->SetFromLocale(QLocale(QStringLiteral("de_CH")));
}

void TestScriptObjectsContaBase::cleanupTestCase()
{
    ImpostazioniInternazionali::Shared()->SetFromSystem();
}
