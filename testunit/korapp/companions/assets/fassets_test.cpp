/*
 * QSKIP leaves each slot at once and records it as skipped, so neither shows up as a pass.
 */
#include "testunit/korapp/companions/assets/fassets_test.h"

#include <QtTest/QTest>

void TestFAssets::testCambio_TrovaRiga()
{
    QSKIP("no checks here: the exchange-rate row lookup is checked by TestStoricoCambi");
}

void TestFAssets::testCambio_Storico_TrovaRiga()
{
    QSKIP("no checks here: the historical exchange-rate lookup is checked by TestStoricoCambi");
}
