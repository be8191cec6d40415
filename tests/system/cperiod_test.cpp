#include "system/cperiod.h"

#include "system/langmodule.h"

#include <gtest/gtest.h>
#include "tests/support/casename.h"

namespace {

QString T(const char *text)
{
    return QString::fromUtf8(text);
}

TEST(CPeriod, PeriodicityTexts)
{
    struct Case
    {
        int periodicity;
        const char *expected;
    };
    const Case cases[] = {
        {0, "None"},
        {-1, "Daily"},
        {-7, "Weekly"},
        {1, "1 Month"},
        {2, "2 Months"},
        {3, "3 Months (Quarter)"},
        {4, "4 Months"},
        {6, "6 Months (Semester)"},
        {12, "Yearly"},
        {24, "2 Years"},
        {60, "5 Years"},
        {120, "10 Years"},
        {5, ""},
        {-2, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CPeriod::GetPeriodicityText(c.periodicity), T(c.expected)) << c.periodicity;

    EXPECT_EQ(CPeriod::GetYearsText(3), T("3 Years"));
    EXPECT_EQ(CPeriod::GetDaysText(10), T("10 Days"));
    LangModule english;
    EXPECT_EQ(CPeriod::GetMonthsText(18, &english), T("18 Months"));
}

struct DescriptionCase
{
    const char *start;
    const char *end;
    const char *longNames;
    const char *shortNames;
};

class CPeriodDescription : public ::testing::TestWithParam<DescriptionCase>
{};

TEST_P(CPeriodDescription, HeaderText)
{
    const DescriptionCase &c = GetParam();
    EXPECT_EQ(CPeriod::GetDescription(T(c.start), T(c.end), false), T(c.longNames))
        << c.start << " " << c.end;
    EXPECT_EQ(CPeriod::GetDescription(T(c.start), T(c.end), true), T(c.shortNames))
        << c.start << " " << c.end;
}

const DescriptionCase kDescriptions[] = {
    {"20140101", "20141231", "2014", "2014"},
    {"20140101", "20140630", "1. Semester '14", "1.Sem '14"},
    {"20140401", "20140630", "2. Quarter '14", "2.Quart '14"},
    {"20140301", "20140331", "March '14", "Mar '14"},
    {"20140101", "20140228", "January / February '14", "Jan / Feb '14"},
    {"20140101", "20140315", "1 January / 15 March '14", "1 Jan / 15 Mar '14"},
    {"20131101", "20140228", "November '13 / February '14", "Nov '13 / Feb '14"},
    {"20131215", "20140105", "15 December '13 / 5 January '14", "15 Dec '13 / 5 Jan '14"},
    {"2014010", "20141231", "", ""},
    {"", "", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Casi, CPeriodDescription, ::testing::ValuesIn(kDescriptions),
                         korvel::NomiCasi(&DescriptionCase::start));

TEST(CPeriod, DescriptionOfValue)
{
    const CPeriod p(T("20140301"), T("20140331"));
    EXPECT_EQ(p.GetDescription(), T("March '14"));
}

struct ShiftCase
{
    const char *start;
    const char *end;
    const char *newStart;
    const char *newEnd;
};

TEST(CPeriod, PeriodoPrecedente)
{
    const ShiftCase cases[] = {
        {"20140101", "20141231", "20130101", "20131231"},
        {"20140301", "20140331", "20140201", "20140228"},
        {"20140101", "20140131", "20131201", "20131231"},
        {"20140401", "20140630", "20140101", "20140331"},
        {"20140701", "20141231", "20140101", "20140630"},
        {"20140301", "20140430", "20140101", "20140228"},
        {"20140110", "20140119", "20131231", "20140109"},
        {"20160301", "20160310", "20160220", "20160229"},
        {"2014", "20141231", "", ""},
    };
    for (const ShiftCase &c : cases) {
        const CPeriod p = CPeriod::GetPeriodoPrecedente(T(c.start), T(c.end));
        EXPECT_EQ(p, CPeriod(T(c.newStart), T(c.newEnd)))
            << c.start << " " << c.end << " got " << p.Inizio().toStdString() << " "
            << p.Fine().toStdString();
    }
}

TEST(CPeriod, PeriodoAnniPrecedenti)
{
    struct Case
    {
        const char *start;
        const char *end;
        int years;
        const char *newStart;
        const char *newEnd;
    };
    const Case cases[] = {
        {"20140101", "20141231", 1, "20130101", "20131231"},
        {"20120201", "20120229", 1, "20110201", "20110228"},
        {"20130201", "20130228", 1, "20120201", "20120229"},
        {"20130101", "20130331", 2, "20110101", "20110331"},
        {"20120210", "20120229", 1, "20110210", "20110228"},
        {"20130210", "20130228", 1, "20120210", "20120228"},
        {"20140101", "20141231", 0, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CPeriod::GetPeriodoAnniPrecedenti(T(c.start), T(c.end), c.years),
                  CPeriod(T(c.newStart), T(c.newEnd)))
            << c.start << " " << c.end << " " << c.years;
    }
}

TEST(CPeriod, PeriodoDaCodice)
{
    struct Case
    {
        const char *code;
        const char *start;
        const char *end;
    };
    const Case cases[] = {
        {"2014M03", "20140301", "20140331"},
        {"2016M02", "20160201", "20160229"},
        {"2014Q02", "20140401", "20140630"},
        {"2014Q04", "20141001", "20141231"},
        {"2014S01", "20140101", "20140630"},
        {"2014S02", "20140701", "20141231"},
        {"2014S07", "20140701", "20141231"},
        {"2014M13", "20140101", "20141231"},
        {"2014Q05", "20140101", "20141231"},
        {"2014Y01", "20140101", "20141231"},
        {"2014M3", "", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CPeriod::GetPeriodoDaCodice(T(c.code)), CPeriod(T(c.start), T(c.end))) << c.code;
}

} // namespace
