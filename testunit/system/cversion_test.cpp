#include "testunit/system/cversion_test.h"

#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"

#include <QtTest/QTest>

void TestCProgrVersion::testCheckNumbers()
{
    QVERIFY(CProgrVersion::CheckNumbers());
}

void TestCProgrVersionNum::testCProgrVersionNum()
{
    const CProgrVersionNum prgVersion{QString()};
    const CProgrVersionNum prgVersion2(QString("4.90.07.122"));
    const CProgrVersionNum prgVersion3(QString("7.0.02"));

    QCOMPARE(prgVersion.Major(), 0);
    QCOMPARE(prgVersion.Sub(), 0);
    QCOMPARE(prgVersion.Minor(), 0);
    QCOMPARE(prgVersion.Build(), 0);
    QVERIFY(!prgVersion.IsValid());
    // Leading zeros vanish.
    QCOMPARE(prgVersion2.Major(), 4);
    QCOMPARE(prgVersion2.Sub(), 90);
    QCOMPARE(prgVersion2.Minor(), 7);
    QCOMPARE(prgVersion2.Build(), 122);
    QCOMPARE(prgVersion2.IsValid(), true);
    QCOMPARE(prgVersion3.Major(), 7);
    QCOMPARE(prgVersion3.Sub(), 0);
    QCOMPARE(prgVersion3.Minor(), 2);
    QCOMPARE(prgVersion3.Build(), 0);
    QCOMPARE(prgVersion3.IsValid(), true);
}

void TestCProgrVersionNum::testCompare()
{
    const CProgrVersionNum prgVersion{QString()};
    const CProgrVersionNum prgVersion2(QString("4.90.07.122"));
    const CProgrVersionNum prgVersion3(QString("7.0.02"));

    QCOMPARE(prgVersion > prgVersion2, false);
    QCOMPARE(prgVersion2 > prgVersion3, false);
    QCOMPARE(prgVersion2 > prgVersion, true);
    QCOMPARE(prgVersion3 > prgVersion2, true);
    QCOMPARE(prgVersion3 > prgVersion, true);
    QCOMPARE(prgVersion < prgVersion2, true);
    QCOMPARE(prgVersion2 < prgVersion3, true);
    QCOMPARE(prgVersion2 < prgVersion, false);
    QCOMPARE(prgVersion3 < prgVersion2, false);
    QCOMPARE(prgVersion3 < prgVersion, false);
    QCOMPARE(prgVersion == prgVersion2, false);
    QCOMPARE(prgVersion == prgVersion2, false);
    QCOMPARE(prgVersion == prgVersion, true);
    QCOMPARE(prgVersion2 == prgVersion2, true);
    QCOMPARE(prgVersion3 == prgVersion3, true);
}

void TestCProgrVersionNum::testGetVersionString()
{
    QCOMPARE(CProgrVersionNum(QString()).GetVersionString(), QString());
    QCOMPARE(CProgrVersionNum(QString("4.90.07.122")).GetVersionString(), QString("4.90.7.122"));
    QCOMPARE(CProgrVersionNum(QString("7.0.02")).GetVersionString(), QString("7.0.2"));
}
