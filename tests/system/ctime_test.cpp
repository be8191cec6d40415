/*
 * Checks the conversions between time texts and numbers. CTime works on a nine-digit form, hhmmss
 * plus three digits of milliseconds, and CTimeCounter on signed durations in whole seconds. Most
 * tests run a table of inputs through one static function and print the input on failure, so a new
 * case is a new row. Only the current-time test touches shared state, the fixed clock, and it
 * resets that itself.
 */
#include "system/ctime.h"

#include "system/clock.h"
#include "system/ctimecounter.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

QString T(const char *text)
{
    return QString::fromUtf8(text);
}

struct TextCase
{
    const char *input;
    const char *expected;
};

TEST(CTime, FromIsoTimeByLength)
{
    // Midnight gives an empty text in every spelling listed, the same answer as unreadable input,
    // so callers can't tell the two apart. Length alone doesn't decide: "1520" is read, "15:2" is
    // not.
    const TextCase cases[] = {
        {"15:20:36.001", "152036001"},
        {"15:20:36", "152036000"},
        {"15:20", "152000000"},
        {"152036.001", "152036001"},
        {"152036001", "152036001"},
        {"152036", "152036000"},
        {"1520", "152000000"},
        {"00:00:00", ""},
        {"00:00", ""},
        {"0000", ""},
        {"15:2", ""},
        {"1520360", ""},
        {"", ""},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(CTime::FromIsoTime(T(c.input)), T(c.expected)) << c.input;
}

TEST(CTime, ToIsoTime)
{
    // Here midnight does have a text: nine zeros give "00:00:00". Milliseconds appear only when
    // they aren't zero.
    const TextCase cases[] = {
        {"152036001", "15:20:36.001"},
        {"240000000", "24:00:00"},
        {"000000000", "00:00:00"},
        {"15203600", ""},
        {"", ""},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(CTime::ToIsoTime(T(c.input)), T(c.expected)) << c.input;
}

TEST(CTime, IsIsoTime)
{
    // The check is looser than a clock: hour 24, minute 60 and second 99 pass, while hour 25 and
    // minute 61 fail.
    for (const char *valid : {"15:20:36", "24:00:00", "23:60:99", "15:20:36.001"})
        EXPECT_TRUE(CTime::IsIsoTime(T(valid))) << valid;
    for (const char *invalid :
         {"25:00:00", "10:61:00", "15:20", "15-20-36", "15:20:36,001", "1a:20:36"})
        EXPECT_FALSE(CTime::IsIsoTime(T(invalid))) << invalid;
}

TEST(CTime, ToSecondsRoundsHalfUp)
{
    EXPECT_EQ(CTime::toSeconds(T("")), 0);
    EXPECT_EQ(CTime::toSeconds(T("010203000")), 3723);
    EXPECT_EQ(CTime::toSeconds(T("000000499")), 0);
    EXPECT_EQ(CTime::toSeconds(T("000000500")), 1);
}

TEST(CTime, CurrentTimeComesFromTheClock)
{
    CClock::SetFixed(QDateTime(QDate(2014, 1, 1), QTime(9, 5, 7, 42)));
    EXPECT_EQ(CTime::CurrentTime(), T("090507042"));
    CClock::Reset();
    EXPECT_EQ(CTime::CurrentTime().length(), 9);
}

TEST(CTimeCounter, FromSeconds)
{
    struct Case
    {
        qint64 seconds;
        const char *expected;
    };
    // Seconds are written only when they aren't zero, and hours run on past 24: 360000 / 3600
    // gives "100:00".
    const Case cases[] = {
        {0, "0:00"},
        {3600, "1:00"},
        {60, "0:01"},
        {1, "0:00:01"},
        {3661, "1:01:01"},
        {-3600, "-1:00"},
        {-60, "-0:01"},
        {-1, "-0:00:01"},
        {360000, "100:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CTimeCounter::fromSeconds(c.seconds), T(c.expected)) << c.seconds;
}

TEST(CTimeCounter, ToSeconds)
{
    struct Case
    {
        const char *text;
        qint64 expected;
    };
    // Halves round away from zero: -0.500 becomes -1, while -0.499 becomes 0.
    const Case cases[] = {
        {"", 0},
        {"01:00", 3600},
        {"1:01:01", 3661},
        {"00:00:00.500", 1},
        {"-00:00:00.499", 0},
        {"-00:00:00.500", -1},
        {"-1:30", -5400},
        {"100:00", 360000},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CTimeCounter::toSeconds(T(c.text)), c.expected) << c.text;
}

TEST(CTimeCounter, RoundTrip)
{
    for (const qint64 s : {qint64(0), qint64(59), qint64(3599), qint64(-86399), qint64(1234567)})
        EXPECT_EQ(CTimeCounter::toSeconds(CTimeCounter::fromSeconds(s)), s) << s;
}

} // namespace
