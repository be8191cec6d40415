#include "testunit/system/base32_test.h"

#include "system/base32.h"

#include <QtTest/QTest>

void TestBase32::testConstructorByteArray()
{
    // Five bytes give exactly eight letters; four bytes seven, the last one
    // carrying the two bits left over.
    const char dati[] = {'\xC9', '\x76', '\x96', '\x03', '\xAD'};
    const QString csData1 = Base32(dati, 5).toString();
    QCOMPARE(csData1, QString("JW5MZBUV"));
    const QString csData2 = Base32(dati, 4).toString();
    QCOMPARE(csData2, QString("JW5MZBA"));
}
