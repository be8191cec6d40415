/*
 * Runs the test script on an open document with a table, row and column selected, then checks that
 * no document stays open.
 */
#include "testunit/korapp/filtri/scriptobjects_test.h"

#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/filtri/filtercontext.h"
#include "korapp/filtri/scriptfilter.h"
#include "testunit/korapp/filtri/scriptprova.h"
#include "testunit/scopedcartella.h"

#include <QtTest/QTest>

TestScriptObjects::TestScriptObjects()
    : TestScriptProva(QStringLiteral("korvel.test.script.objects.js"), true)
{
}

// Asks for index 0, 1, 2 and so on until null comes back, which relies on open documents having
// consecutive indexes.
int TestScriptObjects::getOpenCartelleCount() const
{
    int n = 0;
    while (ToolMgr::GetCartMgr()->GetCartella(n))
        ++n;
    return n;
}

void TestScriptObjects::runScript(ScriptFilter &filtro)
{
    // Taken before the block; the second count must follow the block's end, when scopedCartella
    // has gone.
    const int openCartelleCounter = getOpenCartelleCount();
    {
        ScopedCartella scopedCartella;
        KorCartella *korCartella = scopedCartella.Open(
            scriptprova::File(QStringLiteral("korvel.test.script.objects.ac2")), QString(), false);
        QVERIFY(korCartella);
        FilterContext filterContext(
            korCartella, QStringLiteral("Accounts"), 7, QStringLiteral("Balance"));
        filterContext.selectionTop = 2;
        filterContext.selectionBottom = 7;
        scriptprova::Esegui(filtro, filterContext);
        // A failure inside Esegui returns from that helper only, so it is asked for here.
        if (QTest::currentTestFailed())
            return;
    }
    // The document of the test and the one the script opened are closed.
    QCOMPARE(openCartelleCounter, getOpenCartelleCount());
}
