/*
 * Checks the conversions between date and time texts as people write them and the internal digit
 * form: eight digits yyyymmdd for a date, nine digits hhmmsszzz for a time. Tables hold an input,
 * usually a pattern, and the text expected back. Tests that depend on the shared date format use
 * one fixture, which pins both the settings and today's date before the body runs. The plain tests
 * need neither, or open their own clock scope where today matters.
 */
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/langmodule.h"
#include "tests/system/fixedclock.h"
#include "tests/system/fixedinternationalsettings.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

QString T(const char *text)
{
    return QString::fromUtf8(text);
}

// Dates read with today fixed to 9 March 2014.
class CStringNumeroDateTest : public FixedInternationalSettings
{
protected:
    // Built after the settings base and before the test body, and released before that base goes.
    // A test body may open a further scope on top of it.
    FixedClockScope m_clock{QDate(2014, 3, 9)};
};

// One parse. A default replaces a part that the text leaves out, gives as zero or names
// unreadably; a default of 0 means today's part, so "5" under yyyy/mm/dd becomes 20140305.
struct DateParseCase
{
    const char *text;
    const char *pattern;
    int year, month, day; // defaults
    const char *expected;
};

// Joins the pinned clock and settings to the parameter, so each row runs as its own test on a
// fresh fixture.
class CStringNumeroDateParse : public CStringNumeroDateTest,
                               public ::testing::WithParamInterface<DateParseCase>
{};

TEST_P(CStringNumeroDateParse, LocalToInternal)
{
    const DateParseCase &c = GetParam();
    EXPECT_EQ(CStringNumero::ConvIntDateToSNum(T(c.text), T(c.pattern), c.year, c.month, c.day),
              T(c.expected))
        << c.text << " / " << c.pattern;
}

// The pattern sets the order of the parts, while the separators in the text may differ from it. A
// short text is matched by its groups: "2.1" under yyyy/mm/dd is month 2, day 1, yet a lone "2015"
// is a year. The calendar is not consulted: "0.333333.2.001" takes the default day 11, cuts the
// month to 33 and reads year 2 as 2002, giving 20023311.
const DateParseCase kDateParses[] = {
    {"01032004", "ddmmyyyy", 0, 0, 0, "20040301"},
    {"040301", "yymmdd", 0, 0, 0, "20040301"},
    {"1.3.2004", "dd-mm-yy", 0, 0, 0, "20040301"},
    {"14.3.2001", "dd-mm-yy", 0, 0, 0, "20010314"},
    {"10.3.001", "dd.mm.yyyy", 0, 0, 0, "00010310"},
    {"10.3.001", "yyyy/mm/dd", 0, 0, 0, "20100301"},
    {"0.333333.2.001", "dd-mm-yy", 0, 0, 11, "20023311"},
    // Unknown month names take the default month, here today's.
    {"14.AA.2001", "dd-mm-yy", 0, 0, 0, "20010314"},
    {"14.AA.2001", "dd-mm-yy", 0, 7, 0, "20010714"},
    {"1.3", "dd.mm.yy", 0, 0, 0, "20140301"},
    {"1.3", "dd.mm.yy", 2010, 0, 0, "20100301"},
    {"2015", "yyyy/mm/dd", 0, 6, 20, "20150620"},
    {"2.1", "yyyy/mm/dd", 0, 0, 0, "20140201"},
    {"5", "yyyy/mm/dd", 0, 0, 0, "20140305"},
    {"1.1.29", "dd.mm.yy", 0, 0, 0, "20290101"},
    {"1.1.30", "dd.mm.yy", 0, 0, 0, "19300101"},
    {"1.1.5", "dd.mm.yy", 0, 0, 0, "20050101"},
    // A year of zero is no year: the default (here the current) one.
    {"1.1.00", "dd.mm.yy", 0, 0, 0, "20140101"},
    {"1.1.12345", "dd.mm.yyyy", 0, 0, 0, "12340101"},
    // Runs of separators count once; text after the third group is ignored.
    {"1..3...2004 x", "dd.mm.yyyy", 0, 0, 0, "20040301"},
    {"2004-03-01T10:00", "yyyy-mm-dd", 0, 0, 0, "20040301"},
    {"3/1/2004", "mm/dd/yyyy", 0, 0, 0, "20040301"},
    {"03012004", "mmddyyyy", 0, 0, 0, "20040301"},
    {"1-Mar-2004", "dd-mmm-yy", 0, 0, 0, "20040301"},
    {"1 march 2004", "dd mmmm yyyy", 0, 0, 0, "20040301"},
    {"1.3a.2004", "dd.mm.yyyy", 0, 0, 0, "20040301"},
    {"", "dd.mm.yy", 0, 0, 0, ""},
    {"  ", "dd.mm.yy", 0, 0, 0, ""},
};
// GoogleTest wants unique names, and texts such as "1.3" and "14.AA.2001" occur twice, so the bare
// text could not serve as the name.
INSTANTIATE_TEST_SUITE_P(Casi, CStringNumeroDateParse, ::testing::ValuesIn(kDateParses),
                         korvel::NomiCasi(&DateParseCase::text));

TEST_F(CStringNumeroDateTest, EmptyPatternUsesSharedFormat)
{
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(T("1.3.04")), T("20040301"));
    // The stored format uses Qt's MM for months. Only its order matters to the parse: the dots in
    // the text below still work with a format written with dashes.
    Settings().SetDateFormat(T("yyyy-MM-dd"));
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(T("2004.3.1")), T("20040301"));
    // Month first now, so "3/1/04" is 1 March and not 3 January.
    Settings().SetDateFormat(T("MM/dd/yy"));
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(T("3/1/04")), T("20040301"));
}

// The fixture's format is day first, so a correct result here shows that the XML forms do not
// follow it.
TEST_F(CStringNumeroDateTest, XmlDate)
{
    EXPECT_EQ(CStringNumero::ConvXmlDateToSNum(T("2004-03-01")), T("20040301"));
    EXPECT_EQ(CStringNumero::ConvSNumToDateXml(T("20040301")), T("2004-03-01"));
}

TEST_F(CStringNumeroDateTest, PivotMovesWithTheCurrentCentury)
{
    // Covers the fixture's clock until the end of this body. Under 2014 the year 30 became 1930;
    // with today in 2031 it becomes 2030, and 99 becomes 2099.
    FixedClockScope later(QDate(2031, 1, 1));
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(T("1.1.30"), T("dd.mm.yy")), T("20300101"));
    EXPECT_EQ(CStringNumero::ConvLocalDateToSNum(T("1.1.99"), T("dd.mm.yy")), T("20990101"));
}

TEST_F(CStringNumeroDateTest, TestaDataLocale)
{
    // Starts non-empty so that the accepted empty date can be seen to overwrite it.
    QString out = T("x");
    EXPECT_TRUE(CDate::TestaDataLocale(T(""), out));
    EXPECT_EQ(out, T(""));
    EXPECT_TRUE(CDate::TestaDataLocale(T("29.2.16"), out));
    EXPECT_EQ(out, T("20160229"));
    // 2015 has no 29 February. A refused date must leave the output alone, so the value from the
    // call before is still there.
    EXPECT_FALSE(CDate::TestaDataLocale(T("29.2.15"), out));
    EXPECT_EQ(out, T("20160229"));
}

// These keep digits only and need a full count, eight or nine: surplus digits are cut, and a
// shorter text gives an empty result instead of being padded.
TEST(CStringNumeroDigits, DateAndTimeDigits)
{
    EXPECT_EQ(CStringNumero::ConvToSNumDate(T("2004-03-01")), T("20040301"));
    EXPECT_EQ(CStringNumero::ConvToSNumDate(T("2004-03-011")), T("20040301"));
    EXPECT_EQ(CStringNumero::ConvToSNumDate(T("2004-03-")), T(""));
    EXPECT_EQ(CStringNumero::ConvToSNumTime(T("23:01:13.005")), T("230113005"));
    EXPECT_EQ(CStringNumero::ConvToSNumTime(T("23:01:13")), T(""));
}

TEST(CStringNumeroTime, LocalToInternal)
{
    struct Case
    {
        const char *text;
        const char *expected;
    };
    // Each group is filled with zeros on the left, so ".5" means 005 milliseconds, not 500. An
    // overlong group spills into the next: "243:ab:05xx..." splits into 24, 03, ab and 05x.
    // Letters pass through, and a time of all zeros becomes empty, unlike "24:00".
    const Case cases[] = {
        {"24:1:13.5", "240113005"},
        {"19:3:30.15", "190330015"},
        {"3:21:4.555", "032104555"},
        {"24:00", "240000000"},
        {"24:ab", "24ab00000"},
        {"243:ab:05xx623874987", "2403ab05x"},
        {"1234", "123400000"},
        {"0:00", ""},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CStringNumero::ConvTimeToSNum(T(c.text)), T(c.expected)) << c.text;
}

TEST(CStringNumeroQt, QDateAndQTime)
{
    EXPECT_EQ(CStringNumero::ConvQDateToSNum(QDate(2004, 3, 1)), T("20040301"));
    // An invalid date becomes eight zeros here, not an empty text.
    EXPECT_EQ(CStringNumero::ConvQDateToSNum(QDate()), T("00000000"));
    EXPECT_EQ(CStringNumero::ConvQTimeToSNum(QTime(3, 21, 4, 5)), T("032104005"));

    // Needed because an empty or non-numeric date text falls back on today.
    FixedClockScope clock(QDate(2014, 3, 9));
    EXPECT_EQ(CStringNumero::ConvSNumToQDate(T("20140228")), QDate(2014, 2, 28));
    EXPECT_EQ(CStringNumero::ConvSNumToQDate(T("2014a")), QDate(2014, 3, 9));
    EXPECT_EQ(CStringNumero::ConvSNumToQDate(T("")), QDate(2014, 3, 9));
    // Eight digits with an impossible month do not fall back on today; the caller gets an invalid
    // QDate and must test for it.
    EXPECT_FALSE(CStringNumero::ConvSNumToQDate(T("20141301")).isValid());

    EXPECT_EQ(CStringNumero::ConvSNumToQTime(T("2301")), QTime(23, 1));
    EXPECT_EQ(CStringNumero::ConvSNumToQTime(T("032104555")), QTime(3, 21, 4, 555));
    EXPECT_TRUE(CStringNumero::ConvSNumToQTime(T("")).isNull());
}

// Shared by the date and time output tests; in the latter the date field holds a time text.
struct FormatCase
{
    const char *date;
    const char *pattern;
    const char *expected;
};

TEST_F(CStringNumeroDateTest, DateOutput)
{
    // In these patterns "mm" is the month. Characters after the eighth are ignored, but a letter
    // within the first eight empties the result.
    const FormatCase cases[] = {
        {"20090706", "dddd dd-mm-yy", "Monday 06-07-09"},
        {"20090706", "ddd dd-mmm-yy", "Mon 06-Jul-09"},
        {"20090706", "dd mmmm yyyy", "06 July 2009"},
        {"20090706", "", "06.07.09"},
        {"2009070612", "dd.mm.yyyy", "06.07.2009"},
        {"2009a706", "dd.mm.yy", ""},
        {"", "dd.mm.yy", ""},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(CStringNumero::ConvSNumToDate(T(c.date), T(c.pattern)), T(c.expected))
            << c.date << " / " << c.pattern;

    LangModule english;
    EXPECT_EQ(CStringNumero::FormatDate(T("20090706"), T("dd mmm yy"), &english), T("06 Jul 09"));
}

TEST_F(CStringNumeroDateTest, NumericDateOutput)
{
    // The Ex form writes months as numbers, years in four digits and drops blanks from the
    // pattern, so "dd. mm. yy" gives 06.07.2009.
    const FormatCase cases[] = {
        {"20090706", "dd-mmm-yy", "06-07-2009"},
        {"20090706", "yy/mm/dd", "2009/07/06"},
        {"20090706", "dd. mm. yy", "06.07.2009"},
        {"20090706", "", "06.07.2009"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(CStringNumero::ConvSNumToDateEx(T(c.date), T(c.pattern)), T(c.expected))
            << c.date << " / " << c.pattern;
    EXPECT_EQ(CStringNumero::ConvSNumToDate(T("20090706"), T("dd-mmm-yy")), T("06-Jul-09"));
}

// Only a two-digit year is widened; a pattern that already has yyyy must not grow further.
TEST_F(CStringNumeroDateTest, LongYearOutput)
{
    EXPECT_EQ(CStringNumero::ConvSNumToDateLongYear(T("20090706")), T("06.07.2009"));
    EXPECT_EQ(CStringNumero::ConvSNumToDateLongYear(T("20090706"), T("yy/mm/dd")), T("2009/07/06"));
    EXPECT_EQ(CStringNumero::ConvSNumToDateLongYear(T("20090706"), T("dd.mm.yyyy")),
              T("06.07.2009"));
}

TEST(CStringNumeroTime, TimeOutput)
{
    // An empty pattern shows hours and minutes. Hour 24, which QTime cannot hold, is still written
    // for 240000000, while "2401" gives an empty text.
    const FormatCase cases[] = {
        {"032104555", "", "03:21"},
        {"032104555", "hh:mm:ss.zzz", "03:21:04.555"},
        {"240000000", "hh:mm:ss", "24:00:00"},
        {"240000000", "", "24:00"},
        {"2301", "", "23:01"},
        {"2401", "", ""},
        {"03a104555", "", ""},
        {"", "", ""},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(CStringNumero::ConvSNumToTime(T(c.date), T(c.pattern)), T(c.expected))
            << c.date << " / " << c.pattern;
    EXPECT_EQ(CStringNumero::ConvSNumToTimeXml(T("032104555")), T("03:21:04.555"));
}

TEST(CStringNumeroTime, IsoDateTimeToLocal)
{
    LangModule english;
    // Here the pattern follows Qt: MM is the month and mm the minutes.
    EXPECT_EQ(CStringNumero::ConvIsoDateTimeToLocal(
                  T("2009-07-06T03:21:04"), T("yyyy-MM-dd hh:mm"), &english),
              T("2009-07-06 03:21"));
    // Without a pattern only the presence of some text is required, so the default layout may
    // change freely.
    EXPECT_FALSE(
        CStringNumero::ConvIsoDateTimeToLocal(T("2009-07-06T03:21:04"), QString(), &english)
            .isEmpty());
    EXPECT_EQ(CStringNumero::ConvIsoDateTimeToLocal(T("not a date"), QString()), T(""));
}

} // namespace
