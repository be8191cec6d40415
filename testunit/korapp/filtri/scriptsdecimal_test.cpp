/*
 * Runs the decimal script against a document opened afresh for each engine's run, under de_CH
 * settings.
 */
#include "testunit/korapp/filtri/scriptsdecimal_test.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "testunit/korapp/filtri/scriptprova.h"
#include "testunit/scopedcartella.h"

#include <QtTest/QTest>

TestScriptSDecimal::TestScriptSDecimal()
    : TestScriptProva(QStringLiteral("korvel.test.script.sdecimal.js"), true)
{
}

void TestScriptSDecimal::runScript(ScriptFilter &filtro)
{
    // Declared before the context that uses its document, so it is destroyed after it.
    ScopedCartella scopedCartella;
    scopedCartella.Open(
        scriptprova::File(QStringLiteral("korvel.test.script.sdecimal.halfup2.ac2")),
        QString(),
        false);
    QVERIFY(scopedCartella.IsOpen());
    FilterContext filterContext(scopedCartella.Cartella(), QString(), -1, QString());
    scriptprova::Esegui(filtro, filterContext);
}
