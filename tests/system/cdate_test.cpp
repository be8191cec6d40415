/*
 * Exercises date arithmetic on eight-digit YYYYMMDD texts, mostly with tables of input and
 * expected output. Bad input is reported through the return value, usually an empty text or 0, so
 * the tables mix good and bad rows. Period codes, a count with a unit letter, drive both the
 * repetition and the period functions, though each treats the count in its own way. Functions that
 * depend on today read a clock, which the tests fix first.
 */
#include "system/cdate.h"

#include "system/clock.h"
#include "system/langmodule.h"
#include "tests/system/fixedclock.h"

#include <QDate>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

// An expected T("") matches a null QString as well as an empty one, since Qt compares them as
// equal.
QString T(const char *text)
{
    return QString::fromUtf8(text);
}

struct MoveCase
{
    const char *date;
    int count;
    const char *expected;
};

TEST(CDate, AggiungiGiorniAcrossMonthAndYearEnds)
{
    // Results outside the years 1 to 9999 come back empty, as do impossible or short dates.
    // 19991120 plus 101 days uses up 10 days of November, 31 of December and 31 of January and
    // ends on 29 February, as 2000 is a leap year; 1900 is not.
    const MoveCase cases[] = {
        {"19991120", 101, "20000229"},
        {"19991231", 1, "20000101"},
        {"20000101", -1, "19991231"},
        {"20000228", 1, "20000229"},
        {"19000228", 1, "19000301"},
        {"20140131", 0, "20140131"},
        {"99991231", 1, ""},
        {"00010101", -1, ""},
        {"20140230", 1, ""},
        {"2014013", 1, ""},
        {"", 1, ""},
    };
    for (const MoveCase &c : cases)
        EXPECT_EQ(CDate::AggiungiGiorni(T(c.date), c.count), T(c.expected))
            << c.date << " " << c.count;
}

TEST(CDate, AggiungiMesiClipsToMonthEnd)
{
    // The day is cut to the length of the target month and does not spill into the next one: 31
    // January 1999 plus 1 month is 28 February. A month's end is not kept as such: 29 February
    // 2008 plus 1 month is 29 March, not the 31st.
    const MoveCase cases[] = {
        {"20080229", 12, "20090228"},
        {"20080229", 1, "20080329"},
        {"20080229", -1, "20080129"},
        {"19990131", 1, "19990228"},
        {"19990131", 36, "20020131"},
        {"20000131", 1, "20000229"},
        {"20141130", 2, "20150130"},
        {"20150131", -2, "20141130"},
        {"20141332", 1, ""},
    };
    for (const MoveCase &c : cases)
        EXPECT_EQ(CDate::AggiungiMesi(T(c.date), c.count), T(c.expected))
            << c.date << " " << c.count;
}

TEST(CDate, AggiungiAnniMovesLeapDayToFebruaryEnd)
{
    // Clipping works only downwards: 28 February 2100 minus 100 years stays on the 28th, although
    // February 2000 has a 29th.
    const MoveCase cases[] = {
        {"20120229", 1, "20130228"},
        {"20120229", 4, "20160229"},
        {"20120229", -100, "19120229"},
        {"21000228", -100, "20000228"},
    };
    for (const MoveCase &c : cases)
        EXPECT_EQ(CDate::AggiungiAnni(T(c.date), c.count), T(c.expected))
            << c.date << " " << c.count;
}

// The code is an optional count, a unit letter and an optional E for the month's end. The
// reference is the start of the series and supplies the day to return to; when it is empty, the
// date itself does.
struct RepetitionCase
{
    const char *date;
    const char *code;
    const char *reference;
    const char *expected;
};

class CDateRipetizione : public ::testing::TestWithParam<RepetitionCase>
{};

TEST_P(CDateRipetizione, NextDate)
{
    const RepetitionCase &c = GetParam();
    EXPECT_EQ(CDate::AggiungiRipetizione(T(c.date), T(c.code), T(c.reference)), T(c.expected))
        << c.date << " " << c.code << " " << c.reference;
}

// 19990430 with M and reference 19990131 gives 31 May, where the date alone would lead to the
// 30th. With E the months are added first and then the month's end is taken: 19990215 with ME
// gives 19990331. Blanks and lower case are accepted and a count of 0 acts as 1, so " 0m " equals
// M.
const RepetitionCase kRepetitions[] = {
    {"19990131", "D", "", "19990201"},
    {"19990131", "W", "", "19990207"},
    {"19990131", "M", "", "19990228"},
    {"19990131", "2M", "", "19990331"},
    {"19990131", "Y", "", "20000131"},
    {"19990131", "15D", "", "19990215"},
    {"19990131", "4W", "", "19990228"},
    {"19990131", "13M", "", "20000229"},
    {"19990131", "25M", "", "20010228"},
    {"19990131", "10Y", "", "20090131"},
    // A series started on the 31st returns to the month's end ...
    {"19990228", "M", "19990131", "19990331"},
    {"19990331", "M", "19990131", "19990430"},
    {"19990430", "M", "19990131", "19990531"},
    // ... one started on the 30th to the 30th.
    {"19990228", "M", "19990130", "19990330"},
    {"19990215", "ME", "", "19990331"},
    {"20000229", "YE", "", "20010228"},
    {"20010228", "YE", "", "20020228"},
    {"19990131", " 0m ", "", "19990228"},
    {"19990131", "10Q", "", ""},
    {"19990131", "E", "", ""},
    {"19990131", "", "", ""},
    {"1999013", "M", "", ""},
};
// GoogleTest needs a unique name for each row, and many rows share a date, so the date by itself
// cannot serve as the name.
INSTANTIATE_TEST_SUITE_P(Casi, CDateRipetizione, ::testing::ValuesIn(kRepetitions),
                         korvel::NomiCasi(&RepetitionCase::date));

struct PeriodCase
{
    const char *date;
    const char *code;
    const char *expected;
};

TEST(CDate, EndPeriod)
{
    // Units of months count from the first of the date's month: 20140510 with 3B covers six months
    // from 1 May and ends on 31 October. Days and weeks count from the day itself: W6 is 42 days,
    // the last being 11 February. The count may stand before or after the letter, 0 acts as 1, and
    // a negative count or an empty code gives the date back.
    const PeriodCase cases[] = {
        {"20140101", "D", "20140101"},
        {"20140101", "W", "20140107"},
        {"20140101", "M", "20140131"},
        {"20140101", "B", "20140228"},
        {"20140101", "Q", "20140331"},
        {"20140101", "S", "20140630"},
        {"20140101", "Y", "20141231"},
        {"20140101", "24M", "20151231"},
        {"20140101", "B12", "20151231"},
        {"20140101", "W6", "20140211"},
        {"20140510", "Y1", "20150430"},
        {"20140510", "3B", "20141031"},
        {"20140228", "4M", "20140531"},
        {"20140101", "0M", "20140131"},
        {"20140101", "-2M", "20140101"},
        {"20140101", "X", ""},
        {"20140101", "", "20140101"},
        {"", "M", ""},
    };
    for (const PeriodCase &c : cases)
        EXPECT_EQ(CDate::EndPeriod(T(c.date), T(c.code)), T(c.expected)) << c.date << " " << c.code;
}

TEST(CDate, StartPeriod)
{
    // Gives the start of the n-th period, so n - 1 periods are added: 5Q adds four quarters to
    // 20140101. Together with EndPeriod one code bounds the n-th period alone: 24M gives 20151201
    // here and 20151231 there. With a count of 1 a mid-month day such as 20140110 stays as it is.
    const PeriodCase cases[] = {
        {"20140101", "3M", "20140301"},
        {"20140101", "24M", "20151201"},
        {"20140101", "2B", "20140301"},
        {"20140101", "12B", "20151101"},
        {"20140101", "5Q", "20150101"},
        {"20140101", "3S", "20150101"},
        {"20140101", "6Y", "20190101"},
        {"20140101", "2W", "20140108"},
        {"20140101", "2D", "20140102"},
        {"20140110", "1M", "20140110"},
        {"20140110", "M", "20140110"},
        {"20140110", "3X", ""},
        {"", "3M", ""},
    };
    for (const PeriodCase &c : cases)
        EXPECT_EQ(CDate::StartPeriod(T(c.date), T(c.code)), T(c.expected))
            << c.date << " " << c.code;
}

struct BlockCase
{
    const char *date;
    int months;
    const char *first;
    const char *last;
};

TEST(CDate, AlignedBlocks)
{
    // Blocks are aligned to the calendar, not to the date. Within a year they count from January:
    // March with 2 months gives (3 - 1) / 2 * 2 + 1 = 3, so March to April. Whole years align to
    // year numbers divisible by the block's years: 60 months for 2013 gives 2010 to 2014. 0 months
    // acts as 1.
    const BlockCase cases[] = {
        {"20150301", 2, "20150301", "20150430"},
        {"20150301", 3, "20150101", "20150331"},
        {"20150301", 6, "20150101", "20150630"},
        {"20150301", 24, "20140101", "20151231"},
        {"20150301", 60, "20150101", "20191231"},
        {"20130301", 60, "20100101", "20141231"},
        {"20130301", 120, "20100101", "20191231"},
        {"20150301", 1, "20150301", "20150331"},
        {"20150301", 0, "20150301", "20150331"},
        {"20150301", 12, "20150101", "20151231"},
        {"20160215", 1, "20160201", "20160229"},
        // Five-month blocks: the last one of the year ends in December.
        {"20151115", 5, "20151101", "20151231"},
        {"2015030", 3, "", ""},
        {"20151301", 3, "", ""},
    };
    for (const BlockCase &c : cases) {
        EXPECT_EQ(CDate::GetPrimaDataPeriodo(T(c.date), c.months), T(c.first))
            << c.date << " " << c.months;
        EXPECT_EQ(CDate::GetUltimaDataPeriodo(T(c.date), c.months), T(c.last))
            << c.date << " " << c.months;
    }
}

TEST(CDate, ContaMesi)
{
    struct Case
    {
        const char *start;
        const char *end;
        int expected;
    };
    // Both end months count: January 2014 to January 2015 is 12 + 1 = 13. A reversed range gives
    // 0, not a negative number.
    const Case cases[] = {
        {"20140101", "20140101", 1},
        {"20140101", "20141231", 12},
        {"20140101", "20150101", 13},
        {"20141231", "20140101", 0},
        {"", "20140101", 0},
        {"20140101", "", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CDate::ContaMesi(T(c.start), T(c.end)), c.expected) << c.start << " " << c.end;
}

TEST(CDate, MonthEnds)
{
    EXPECT_EQ(CDate::GetUltimoGiornoMese(2000, 2), 29);
    EXPECT_EQ(CDate::GetUltimoGiornoMese(2001, 2), 28);
    EXPECT_EQ(CDate::GetUltimoGiornoMese(2004, 2), 29);
    EXPECT_EQ(CDate::GetUltimoGiornoMese(1900, 2), 28);
    EXPECT_EQ(CDate::GetUltimoGiornoMese(2014, 4), 30);
    // Month 13 and the years 0 and 10000 give 0, so the result needs a check before it is used as
    // a day.
    EXPECT_EQ(CDate::GetUltimoGiornoMese(2014, 13), 0);
    EXPECT_EQ(CDate::GetUltimoGiornoMese(0, 1), 0);
    EXPECT_EQ(CDate::GetUltimoGiornoMese(10000, 1), 0);

    EXPECT_EQ(CDate::GetFineMese(T("20160210")), T("20160229"));
    EXPECT_EQ(CDate::GetFineMese(T("20141215")), T("20141231"));
    EXPECT_EQ(CDate::GetFineMese(T("")), T(""));
    EXPECT_EQ(CDate::GetPrimoGiornoMeseSuccessivo(T("20141215")), T("20150101"));
    EXPECT_EQ(CDate::GetPrimoGiornoMeseSuccessivo(T("20160131")), T("20160201"));
}

TEST(CDate, TestaData)
{
    struct Case
    {
        const char *text;
        bool valid;
        const char *after;
    };
    // TestaData also normalises the text through its reference argument. Zeros alone count as no
    // date and become empty; a longer text is cut to eight characters, so 2014013112 becomes
    // 20140131; six digits are padded on the left with blanks. A rejected text must stay
    // untouched.
    const Case cases[] = {
        {"", true, ""},
        {"0", true, ""},
        {"00000000", true, ""},
        {"20160229", true, "20160229"},
        {"20150229", false, "20150229"},
        {"20141301", false, "20141301"},
        {"2014013112", true, "20140131"},
        {"00000101", false, "00000101"},
        {"2014-01-01", false, "2014-01-01"},
        {"abc", false, "abc"},
        {"140301", true, "  140301"},
    };
    for (const Case &c : cases) {
        QString text = T(c.text);
        EXPECT_EQ(CDate::TestaData(text), c.valid) << c.text;
        EXPECT_EQ(text, T(c.after)) << c.text;
    }
}

TEST(CDate, ComposeAndSplit)
{
    EXPECT_EQ(CDate::ComponiData(2014, 3, 1), T("20140301"));
    // Year 14 is taken literally and padded to 0014; choosing a century is left to CompletaAnno.
    EXPECT_EQ(CDate::ComponiData(14, 3, 1), T("00140301"));
    EXPECT_EQ(CDate::ComponiData(2014, 2, 29), T(""));
    EXPECT_EQ(CDate::ComponiData(0, 0, 0), T(""));
    EXPECT_EQ(CDate::ComponiData(10000, 1, 1), T(""));
    EXPECT_EQ(CDate::GetAnno(T("20140301")), 2014);
    EXPECT_EQ(CDate::GetMese(T("20140301")), 3);
    EXPECT_EQ(CDate::GetGiorno(T("20140301")), 1);
    EXPECT_EQ(CDate::GetAnno(T("2014030")), 0);
    // The whole date is checked before a part is returned, so this gives 0 and not 13.
    EXPECT_EQ(CDate::GetMese(T("20141301")), 0);
    EXPECT_EQ(CDate::GetGiorno(T("20140132")), 0);
}

TEST(CDate, CompleteRanges)
{
    struct Case
    {
        const char *start;
        const char *end;
        int year, semester, quarter, month;
    };
    // Each function answers only for an exact match with its own unit, otherwise 0: a full year is
    // no semester, and two full years are no complete year. The end must be the real month end, so
    // 20160228 fails in a leap year while 20150228 passes.
    const Case cases[] = {
        {"20140101", "20141231", 2014, 0, 0, 0},
        {"20140101", "20140630", 0, 1, 0, 0},
        {"20140701", "20141231", 0, 2, 0, 0},
        {"20140401", "20140630", 0, 0, 2, 0},
        {"20141001", "20141231", 0, 0, 4, 0},
        {"20160201", "20160229", 0, 0, 0, 2},
        {"20150201", "20150228", 0, 0, 0, 2},
        {"20160201", "20160228", 0, 0, 0, 0},
        {"20140201", "20140430", 0, 0, 0, 0},
        {"20140101", "20151231", 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        const QString s = T(c.start);
        const QString e = T(c.end);
        EXPECT_EQ(CDate::GetAnnoCompleto(s, e), c.year) << c.start << " " << c.end;
        EXPECT_EQ(CDate::GetSemestreCompleto(s, e), c.semester) << c.start << " " << c.end;
        EXPECT_EQ(CDate::GetTrimestreCompleto(s, e), c.quarter) << c.start << " " << c.end;
        EXPECT_EQ(CDate::GetMeseCompleto(s, e), c.month) << c.start << " " << c.end;
    }
    EXPECT_EQ(CDate::GetQuadrimestre(T("20140430")), 1);
    EXPECT_EQ(CDate::GetQuadrimestre(T("20140501")), 2);
    EXPECT_EQ(CDate::GetQuadrimestre(T("20141231")), 3);
    EXPECT_EQ(CDate::GetQuadrimestre(T("")), 0);
}

TEST(CDate, WeekdayAndPeriodCode)
{
    // Monday is 1 and Sunday 7, which leaves 0 free for an impossible date.
    EXPECT_EQ(CDate::GetGiornoSettimana(2009, 7, 6), 1);
    EXPECT_EQ(CDate::GetGiornoSettimana(2009, 7, 12), 7);
    EXPECT_EQ(CDate::GetGiornoSettimana(2009, 2, 29), 0);
    // A negative argument means days, a positive one months. 24 months turn into 2Y, but 12 stay
    // 12M.
    EXPECT_EQ(CDate::GetCodicePeriodo(-7), T("7D"));
    EXPECT_EQ(CDate::GetCodicePeriodo(24), T("2Y"));
    EXPECT_EQ(CDate::GetCodicePeriodo(12), T("12M"));
    EXPECT_EQ(CDate::GetCodicePeriodo(18), T("18M"));
    EXPECT_EQ(CDate::GetCodicePeriodo(3), T("3M"));
}

TEST(CDate, IsoAndQDate)
{
    EXPECT_EQ(CDate::ToIsoDate(T("20150301")), T("2015-03-01"));
    EXPECT_EQ(CDate::ToIsoDate(T("2015030")), T(""));
    EXPECT_EQ(CDate::FromIsoDate(T("2015-03-01")), T("20150301"));
    EXPECT_EQ(CDate::FromIsoDate(T("2015-03-01T10:20:30")), T("20150301"));
    EXPECT_EQ(CDate::FromIsoDate(T("20150301")), T("20150301"));
    EXPECT_EQ(CDate::FromIsoDate(T("0798-06-15")), T("07980615"));
    EXPECT_EQ(CDate::FromIsoDate(T("2015-3-1")), T(""));
    EXPECT_EQ(CDate::FromIsoDate(T("201531")), T(""));

    // IsIsoDate differs from FromIsoDate: it refuses the compact form and early years such as
    // 1700. It checks the day only against a general limit, so 2015-02-31 passes below.
    for (const char *rejected :
         {"1700-03-01", "1900-13-01", "1900-03-32", "20150301", "1900-00-10"})
        EXPECT_FALSE(CDate::IsIsoDate(T(rejected))) << rejected;
    EXPECT_TRUE(CDate::IsIsoDate(T("1800-01-01")));
    EXPECT_TRUE(CDate::IsIsoDate(T("2015-02-31")));

    EXPECT_EQ(CDate::ToQDate(T("20160229")), QDate(2016, 2, 29));
    EXPECT_TRUE(CDate::ToQDate(T("2016022")).isNull());
    // The year must be padded to four digits, or the text would not have eight characters.
    EXPECT_EQ(CDate::FromQDate(QDate(16, 2, 9)), T("00160209"));
    EXPECT_EQ(CDate::FromQDate(QDate()), T(""));
}

TEST(CDate, TodayComesFromTheClock)
{
    FixedClockScope clock(QDate(2014, 3, 9));
    EXPECT_EQ(CDate::Oggi(), T("20140309"));
    EXPECT_EQ(CDate::AnnoCorrente(), 2014);
    EXPECT_EQ(CDate::MeseCorrente(), 3);
    EXPECT_EQ(CDate::GiornoCorrente(), 9);
}

TEST(CDate, CompletaAnnoWindow)
{
    struct Case
    {
        int today;
        int year;
        int expected;
    };
    // A two-digit year takes today's century if the result lies at most ten years ahead, otherwise
    // the century before: in 2014, 24 gives 2024 and 25 gives 1925. The next century is not
    // considered, so in 2095 the year 5 gives 2005, not 2105.
    const Case cases[] = {
        {2014, 24, 2024},
        {2014, 25, 1925},
        {2014, 99, 1999},
        {2014, 0, 2000},
        {2014, 1999, 1999},
        {2095, 5, 2005},
        {2005, 15, 2015},
        {2005, 16, 1916},
    };
    for (const Case &c : cases) {
        FixedClockScope clock(QDate(c.today, 6, 1));
        EXPECT_EQ(CDate::CompletaAnno(c.year), c.expected) << c.today << " " << c.year;
    }
}

TEST(CDate, NamesByIndex)
{
    EXPECT_EQ(CDate::GetYearText(), T("Year"));
    EXPECT_EQ(CDate::GetWeekText(), T("Week"));
    // For days, months and semesters index 0 gives the generic word in the long form; the short
    // day name is empty there, like a name beyond the last index.
    EXPECT_EQ(CDate::GetDayName(0), T("Day"));
    EXPECT_EQ(CDate::GetDayName(7), T("Sunday"));
    EXPECT_EQ(CDate::GetDayName(8), T(""));
    EXPECT_EQ(CDate::GetDayShortName(1), T("Mon"));
    EXPECT_EQ(CDate::GetDayShortName(0), T(""));
    EXPECT_EQ(CDate::GetMonthName(0), T("Month"));
    EXPECT_EQ(CDate::GetMonthName(12), T("December"));
    EXPECT_EQ(CDate::GetMonthName(-1), T(""));
    EXPECT_EQ(CDate::GetMonthShortName(9), T("Sep"));
    EXPECT_EQ(CDate::GetMonthShortName(13), T(""));
    EXPECT_EQ(CDate::GetQuarterName(4), T("4. Quarter"));
    EXPECT_EQ(CDate::GetQuarterShortName(2), T("2.Quart"));
    EXPECT_EQ(CDate::GetQuarterShortName(5), T(""));
    EXPECT_EQ(CDate::GetSemesterName(0), T("Semester"));
    EXPECT_EQ(CDate::GetSemesterShortName(2), T("2.Sem"));
    EXPECT_EQ(CDate::GetSemesterShortName(3), T(""));

    LangModule english;
    EXPECT_EQ(CDate::GetMonthName(3, &english), T("March"));
}

} // namespace
