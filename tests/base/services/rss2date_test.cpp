/*
 * Checks how Rss2Date turns RSS date texts into a calendar date and milliseconds since midnight
 * UTC. The two parts are independent: a bad month spoils the date but not the time. The table goes
 * through parse(), and the last test covers a default object and the constructor that takes a
 * text.
 */
#include "base/services/rss2date.h"

#include "tests/support/casename.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

struct DataCase
{
    const char *nome;
    const char *testo;
    int anno; // 0: the date is invalid
    int mese;
    int giorno;
    int ms; // milliseconds since midnight UTC
};

class Rss2DateParse : public ::testing::TestWithParam<DataCase>
{};

constexpr int kOra = 3600 * 1000;

// UTC is the written time minus the offset: 14:30:15 -0130 becomes 16:00:15. An unknown zone
// counts as no shift, and a time without seconds reads as 0. The weekday is not checked against
// the date: 5 January 2017 was a Thursday.
const DataCase kDate[] = {
    {"gmt", "Mon, 05 Jan 2017 10:00:00 GMT", 2017, 1, 5, 10 * kOra},
    {"est_without_weekday", "05 Jan 2017 10:00:00 EST", 2017, 1, 5, 15 * kOra},
    {"pdt", "Tue, 04 Jul 2017 10:00:00 PDT", 2017, 7, 4, 17 * kOra},
    {"plus_0200", "Wed, 05 Apr 2017 14:30:00 +0200", 2017, 4, 5, 12 * kOra + 30 * 60000},
    {"minus_0130", "Wed, 05 Apr 2017 14:30:15 -0130", 2017, 4, 5, 16 * kOra + 15000},
    {"time_without_seconds", "5 Jan 2017 10:00 GMT", 2017, 1, 5, 0},
    {"month_foo", "Mon, 05 Foo 2017 10:00:00 GMT", 0, 0, 0, 10 * kOra},
    {"month_is_case_sensitive", "05 JAN 2017 10:00:00 GMT", 0, 0, 0, 10 * kOra},
    {"unknown_zone", "05 Jan 2017 10:00:00 CET", 2017, 1, 5, 10 * kOra},
    // Shifted past midnight: the date stays as written, the time wraps.
    {"shift_before_midnight", "05 Jan 2017 01:00:00 +0200", 2017, 1, 5, 23 * kOra},
    {"empty", "", 0, 0, 0, 0},
};

TEST_P(Rss2DateParse, DateAndUtcTime)
{
    const DataCase &c = GetParam();
    Rss2Date data;
    // parse() returns true even for the empty text and the bad months, so callers must test the
    // date itself.
    EXPECT_TRUE(data.parse(QString::fromUtf8(c.testo)));
    if (c.anno == 0)
        EXPECT_FALSE(data.date().isValid()) << c.testo;
    else
        EXPECT_EQ(data.date(), QDate(c.anno, c.mese, c.giorno)) << c.testo;
    EXPECT_EQ(data.time(), c.ms) << c.testo;
}

INSTANTIATE_TEST_SUITE_P(Testi,
                         Rss2DateParse,
                         ::testing::ValuesIn(kDate),
                         korvel::NomiCasi(&DataCase::nome));

TEST(Rss2Date, UnsetAndOutOfRangeTimesReadMinusOne)
{
    const Rss2Date vuota;
    EXPECT_FALSE(vuota.date().isValid());
    // Here -1 means no usable time, whereas parsing an empty text gives 0, the same as midnight.
    EXPECT_EQ(vuota.time(), -1);
    EXPECT_EQ(Rss2Date(QStringLiteral("05 Jan 2017 25:61:00 GMT")).time(), -1);
}

} // namespace
