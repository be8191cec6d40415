#include "testunit/system/ctime_test.h"

#include "system/ctime.h"
#include "system/ctimecounter.h"

#include <QtTest/QTest>

void TestCTime::IsIsoTime()
{
    QCOMPARE(CTime::IsIsoTime(""), false);
    QCOMPARE(CTime::IsIsoTime("01:22:30"), true);
    QCOMPARE(CTime::IsIsoTime("01:22:30.055"), true);
    QCOMPARE(CTime::IsIsoTime("01:22:30.05"), false);
    QCOMPARE(CTime::IsIsoTime("0a:22:30.05"), false);
    QCOMPARE(CTime::IsIsoTime("1:22:30.05"), false);
}

void TestCTime::toIsoTime()
{
    QCOMPARE(CTime::ToIsoTime(""), QString(""));
    QCOMPARE(CTime::ToIsoTime("1520"), QString(""));
    QCOMPARE(CTime::ToIsoTime("152000"), QString(""));
    QCOMPARE(CTime::ToIsoTime("152000000"), QString("15:20:00"));
    QCOMPARE(CTime::ToIsoTime("152036000"), QString("15:20:36"));
    QCOMPARE(CTime::ToIsoTime("152036001"), QString("15:20:36.001"));
    // The internal midnight still converts; the end of the day is 24:00.
    QCOMPARE(CTime::ToIsoTime("000000000"), QString("00:00:00"));
    QCOMPARE(CTime::ToIsoTime("000001000"), QString("00:00:01"));
    QCOMPARE(CTime::ToIsoTime("000000001"), QString("00:00:00.001"));
    QCOMPARE(CTime::ToIsoTime("240000000"), QString("24:00:00"));
}

void TestCTime::fromIsoTime()
{
    QCOMPARE(CTime::FromIsoTime(""), QString(""));
    for (const char *testo :
         {"1520", "15:20", "152000", "15:20:00", "152000000", "152000.000", "15:20:00.000"})
        QCOMPARE(CTime::FromIsoTime(testo), QString("152000000"));
    for (const char *testo : {"152036000", "152036.000", "15:20:36.000"})
        QCOMPARE(CTime::FromIsoTime(testo), QString("152036000"));
    for (const char *testo : {"152036001", "152036.001", "15:20:36.001"})
        QCOMPARE(CTime::FromIsoTime(testo), QString("152036001"));
    // Midnight is the empty time in every form.
    for (const char *testo :
         {"0000", "00:00", "000000", "00:00:00", "000000000", "000000.000", "00:00:00.000"})
        QCOMPARE(CTime::FromIsoTime(testo), QString(""));
    for (const char *testo : {"000001000", "000001.000", "00:00:01.000"})
        QCOMPARE(CTime::FromIsoTime(testo), QString("000001000"));
    for (const char *testo : {"000000001", "000000.001", "00:00:00.001"})
        QCOMPARE(CTime::FromIsoTime(testo), QString("000000001"));
    for (const char *testo : {"2400", "24:00", "240000000", "240000.000", "24:00:00.000"})
        QCOMPARE(CTime::FromIsoTime(testo), QString("240000000"));
}

void TestCTime::toSeconds()
{
    QCOMPARE(CTime::toSeconds(""), 0);
    QCOMPARE(CTime::toSeconds("0100"), 3600);
    QCOMPARE(CTime::toSeconds("000100000"), 60);
    QCOMPARE(CTime::toSeconds("000001000"), 1);
    QCOMPARE(CTime::toSeconds("000000001"), 0);
    QCOMPARE(CTime::toSeconds("000000499"), 0);
    QCOMPARE(CTime::toSeconds("000000500"), 1);
}

void TestCTimeCounter::fromSeconds()
{
    QCOMPARE(CTimeCounter::fromSeconds(0), QString("0:00"));
    QCOMPARE(CTimeCounter::fromSeconds(3600), QString("1:00"));
    QCOMPARE(CTimeCounter::fromSeconds(60), QString("0:01"));
    QCOMPARE(CTimeCounter::fromSeconds(1), QString("0:00:01"));
    // The sign stays when the hours are 0.
    QCOMPARE(CTimeCounter::fromSeconds(-3600), QString("-1:00"));
    QCOMPARE(CTimeCounter::fromSeconds(-60), QString("-0:01"));
    QCOMPARE(CTimeCounter::fromSeconds(-1), QString("-0:00:01"));
}

void TestCTimeCounter::toSeconds()
{
    QCOMPARE(CTimeCounter::toSeconds(""), Q_INT64_C(0));
    QCOMPARE(CTimeCounter::toSeconds("01:00"), Q_INT64_C(3600));
    QCOMPARE(CTimeCounter::toSeconds("00:01:00.000"), Q_INT64_C(60));
    QCOMPARE(CTimeCounter::toSeconds("00:00:01.000"), Q_INT64_C(1));
    QCOMPARE(CTimeCounter::toSeconds("00:00:00.001"), Q_INT64_C(0));
    QCOMPARE(CTimeCounter::toSeconds("00:00:00.499"), Q_INT64_C(0));
    QCOMPARE(CTimeCounter::toSeconds("00:00:00.500"), Q_INT64_C(1));
    // Half a second rounds the magnitude before the sign is applied.
    QCOMPARE(CTimeCounter::toSeconds("-01:00"), Q_INT64_C(-3600));
    QCOMPARE(CTimeCounter::toSeconds("-00:01:00.000"), Q_INT64_C(-60));
    QCOMPARE(CTimeCounter::toSeconds("-00:00:01.000"), Q_INT64_C(-1));
    QCOMPARE(CTimeCounter::toSeconds("-00:00:00.001"), Q_INT64_C(0));
    QCOMPARE(CTimeCounter::toSeconds("-00:00:00.499"), Q_INT64_C(0));
    QCOMPARE(CTimeCounter::toSeconds("-00:00:00.500"), Q_INT64_C(-1));
}
