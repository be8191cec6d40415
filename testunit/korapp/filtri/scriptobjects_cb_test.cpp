/*
 * Opens an accounting document and runs the test script named in the constructor on it, with the
 * filter handed to runScript.
 */
#include "testunit/korapp/filtri/scriptobjects_cb_test.h"

#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "testunit/korapp/filtri/scriptprova.h"
#include "testunit/scopedcartella.h"

#include <QtTest/QTest>

TestScriptObjectsContaBase::TestScriptObjectsContaBase()
    : TestScriptProva(QStringLiteral("korvel.test.script.objectscb.js"), true)
{
}

void TestScriptObjectsContaBase::runScript(ScriptFilter &filtro)
{
    // Declared before the context, so it is destroyed after it and the document outlasts the run.
    ScopedCartella scopedCartella;
    KorCartella *korCartella = scopedCartella.Open(
        scriptprova::File(QStringLiteral("korvel.test.script.objectscb.ac2")), QString(), false);
    QVERIFY(korCartella);
    FilterContext filterContext(korCartella, QString(), -1, QString());
    scriptprova::Esegui(filtro, filterContext);
}
