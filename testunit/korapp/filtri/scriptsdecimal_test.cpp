#include "testunit/korapp/filtri/scriptsdecimal_test.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/korapp/filtri/scriptprova.h"
#include "testunit/scopedcartella.h"

#include <QLocale>
#include <QtTest/QTest>

void TestScriptSDecimal::runScript(ScriptFilter &filtro)
{
    ScopedCartella scopedCartella;
    scopedCartella.Open(
        scriptprova::File(QStringLiteral("korvel.test.script.sdecimal.halfup2.ac2")),
        QString(),
        false);
    QVERIFY(scopedCartella.IsOpen());
    FilterContext filterContext(scopedCartella.Cartella(), QString(), -1, QString());
    scriptprova::Esegui(filtro, filterContext);
}

void TestScriptSDecimal::testScriptFilter()
{
    auto filtro = scriptprova::Filtro(
        false, scriptprova::File(QStringLiteral("korvel.test.script.sdecimal.js")));
    if (filtro)
        runScript(*filtro);
}

void TestScriptSDecimal::testJsScriptFilter()
{
    auto filtro = scriptprova::Filtro(
        true, scriptprova::File(QStringLiteral("korvel.test.script.sdecimal.js")));
    if (filtro)
        runScript(*filtro);
}

void TestScriptSDecimal::initTestCase()
{
    ImpostazioniInternazionali::Shared()->SetFromLocale(QLocale(QStringLiteral("de_CH")));
}

void TestScriptSDecimal::cleanupTestCase()
{
    ImpostazioniInternazionali::Shared()->SetFromSystem();
}
