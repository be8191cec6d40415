#include "testunit/system/ccampo_test.h"

#include "system/hashcalcola.h"

#include <QtTest/QTest>

void TestHashCalcola::crc()
{
    // The usual CRC-32 without its final inversion (that one is 257A9F65).
    QCOMPARE(HashCalcola::Crc32(QString("1234567890abcdefghilmno"), 0), quint32(3666174106UL));
}

void TestHashCalcola::hashString()
{
    // Over the UTF-16 code units; method 8 is Keccak-256 as Qt 5.8 computed it.
    const QString cs1("1234567890abcdefghilmno");
    QString cs2 = HashCalcola::HashString(cs1, 1);
    QCOMPARE(cs2, QString("df06bf284bbecd0f50b027c2db47a7fe"));
    cs2 = HashCalcola::HashString(cs1, 2);
    QCOMPARE(cs2, QString("8cc6f63eb42c5092defff0c9e7824701ffc29358"));
    cs2 = HashCalcola::HashString(cs1, 4);
    QCOMPARE(cs2, QString("hZTSX8m0Ua5Hy0cikHJdeSYCEKPEFCCHZYfx4+UUWY4"));
    cs2 = HashCalcola::HashString(cs1, 8);
    QCOMPARE(cs2, QString("v7rqRafO9sJe6ukCYEixW416wkwTXVK8dlGwG+214Ic"));
}

void TestContCampo::test1() {}
