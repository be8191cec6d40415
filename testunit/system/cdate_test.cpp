/*
 * Pins the calendar arithmetic of CDate on fixed dates, written as text of year, month and day
 * without separators. The slots share no state and can run in any order. Within a slot the first
 * QCOMPARE that fails returns, so the checks after it do not run; in the chained series each step
 * also starts from the result of the one before. Two ideas of a period are kept apart: StartPeriod
 * and EndPeriod count from the given date, while GetPrimaDataPeriodo and GetUltimaDataPeriodo use
 * fixed blocks of the calendar.
 */
#include "testunit/system/cdate_test.h"

#include "system/cdate.h"

#include <QDate>
#include <QtTest/QTest>

// Each check adds to the same start, so an error in one row does not carry into the next.
void TestCDate::aggiungiGiorni()
{
    const QString inizio = CDate::ComponiData(1999, 11, 20);
    QCOMPARE(inizio, QString("19991120"));
    // Across a month end, the year end, the leap day of 2000 and a leap year.
    QCOMPARE(CDate::AggiungiGiorni(inizio, 10), QString("19991130"));
    QCOMPARE(CDate::AggiungiGiorni(inizio, 11), QString("19991201"));
    // 10 days reach 30 November, 1 more 1 December and 31 more 1 January: 42.
    QCOMPARE(CDate::AggiungiGiorni(inizio, 42), QString("20000101"));
    // 42 days to 1 January and 59 from there to 29 February make 101. The next row, two days on,
    // shows that March follows the 29th.
    QCOMPARE(CDate::AggiungiGiorni(inizio, 101), QString("20000229"));
    QCOMPARE(CDate::AggiungiGiorni(inizio, 103), QString("20000302"));
    // The span holds 29 February 2000, so a full year takes 366 days and 365 stop one day short.
    QCOMPARE(CDate::AggiungiGiorni(inizio, 365), QString("20001119"));
    // 366 days for the first year and 365 for the second make 731, the same day two years later.
    QCOMPARE(CDate::AggiungiGiorni(inizio, 731), QString("20011120"));
}

// Covers clamping at the end of the month, the leap day and a negative count.
void TestCDate::aggiungiMesi()
{
    // Each row counts from the start; a shorter month clamps to its last day.
    QString inizio = CDate::ComponiData(1999, 1, 31);
    QCOMPARE(CDate::AggiungiMesi(inizio, 1), QString("19990228"));
    QCOMPARE(CDate::AggiungiMesi(inizio, 2), QString("19990331"));
    QCOMPARE(CDate::AggiungiMesi(inizio, 3), QString("19990430"));
    // Three whole years lead to a January again, so nothing is clamped.
    QCOMPARE(CDate::AggiungiMesi(inizio, 36), QString("20020131"));

    inizio = CDate::ComponiData(2008, 2, 29);
    // Makes sure that the leap day is accepted as a date before the rows below build on it.
    QVERIFY(CDate::TestaData(inizio));
    // 2009 has no 29 February, so the leap day clamps to the 28th.
    QCOMPARE(CDate::AggiungiMesi(inizio, 12), QString("20090228"));
    // The day number is kept, not the place at the month's end: the last day of February gives 29
    // March, not the 31st.
    QCOMPARE(CDate::AggiungiMesi(inizio, 1), QString("20080329"));
    QCOMPARE(CDate::AggiungiMesi(inizio, 24), QString("20100228"));
    // A negative count goes back, and the 29th is kept there too.
    QCOMPARE(CDate::AggiungiMesi(inizio, -1), QString("20080129"));
}

// Covers the repeat codes, an optional count and a unit letter, first in single steps and then in
// chained series with the first date as third argument.
void TestCDate::aggiungiRipetizione()
{
    QString inizio = CDate::ComponiData(1999, 1, 31);
    // A letter without a count means one unit.
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "D"), QString("19990201"));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "W"), QString("19990207"));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "M"), QString("19990228"));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "2M"), QString("19990331"));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "Y"), QString("20000131"));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "15D"), QString("19990215"));
    // 4 weeks are 28 days, and 28 days after 31 January is 28 February. It equals the "M" result
    // above only because this February is short.
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "4W"), QString("19990228"));
    // 13 months lead to February 2000, a leap year, so the 31st clamps to the 29th; the 25 months
    // below reach February 2001 and clamp to the 28th.
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "13M"), QString("20000229"));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "25M"), QString("20010228"));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "10Y"), QString("20090131"));
    // Unknown or missing units give no date at all.
    QCOMPARE(CDate::AggiungiRipetizione(inizio, ""), QString(""));
    // Q, S and B are units for EndPeriod and StartPeriod, but a repeat does not know them.
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "10Q"), QString(""));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "10S"), QString(""));
    QCOMPARE(CDate::AggiungiRipetizione(inizio, "10B"), QString(""));

    // Chained series given their first date: after a short month the day of
    // the first date comes back.
    QString data;
    // Starts on the 31st, so each shorter month clamps. From 19990228 alone a step could not tell
    // that the series began on a 31st; the third argument carries that day.
    inizio = CDate::ComponiData(1999, 1, 31);
    data = CDate::AggiungiRipetizione(inizio, "M", inizio);
    QCOMPARE(data, QString("19990228"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    // Back to the 31st: the day comes from the first date, not from the 28th of the step before.
    QCOMPARE(data, QString("19990331"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990430"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990531"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990630"));

    // From the 30th only February is too short; the later months all give the 30th, also those
    // with 31 days.
    inizio = CDate::ComponiData(1999, 1, 30);
    data = CDate::AggiungiRipetizione(inizio, "M", inizio);
    QCOMPARE(data, QString("19990228"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990330"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990430"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990530"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990630"));

    // From the 29th February 1999 is one day short, and the 29th returns in March.
    inizio = CDate::ComponiData(1999, 1, 29);
    data = CDate::AggiungiRipetizione(inizio, "M", inizio);
    QCOMPARE(data, QString("19990228"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990329"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990429"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990529"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990629"));

    // The 28th fits each month. February's last day is reached here, yet March gives the 28th and
    // not the 31st: without "E" a month end does not stick.
    inizio = CDate::ComponiData(1999, 1, 28);
    data = CDate::AggiungiRipetizione(inizio, "M", inizio);
    QCOMPARE(data, QString("19990228"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990328"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990428"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990528"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990628"));

    // The plain case: no month clamps and the 27th stays throughout.
    inizio = CDate::ComponiData(1999, 1, 27);
    data = CDate::AggiungiRipetizione(inizio, "M", inizio);
    QCOMPARE(data, QString("19990227"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990327"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990427"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990527"));
    data = CDate::AggiungiRipetizione(data, "M", inizio);
    QCOMPARE(data, QString("19990627"));

    // A yearly series from a leap day gives 28 February in common years.
    inizio = CDate::ComponiData(2012, 2, 29);
    data = CDate::AggiungiRipetizione(inizio, "Y", inizio);
    QCOMPARE(data, QString("20130228"));
    data = CDate::AggiungiRipetizione(data, "Y", inizio);
    QCOMPARE(data, QString("20140228"));
    data = CDate::AggiungiRipetizione(data, "Y", inizio);
    QCOMPARE(data, QString("20150228"));
    data = CDate::AggiungiRipetizione(data, "Y", inizio);
    // 2016 is a leap year, so the 29th of the first date returns after three years on the 28th,
    // and the next step clamps again.
    QCOMPARE(data, QString("20160229"));
    data = CDate::AggiungiRipetizione(data, "Y", inizio);
    QCOMPARE(data, QString("20170228"));

    // "E" keeps the series on the last day of each month.
    inizio = CDate::ComponiData(1999, 1, 28);
    // The first date is not a month end, but with "E" its day does not matter: the series goes 28,
    // 31, 30, 31, 30, where plain "M" from the same start stays on the 28th.
    data = CDate::AggiungiRipetizione(inizio, "ME", inizio);
    QCOMPARE(data, QString("19990228"));
    data = CDate::AggiungiRipetizione(data, "ME", inizio);
    QCOMPARE(data, QString("19990331"));
    data = CDate::AggiungiRipetizione(data, "ME", inizio);
    QCOMPARE(data, QString("19990430"));
    data = CDate::AggiungiRipetizione(data, "ME", inizio);
    QCOMPARE(data, QString("19990531"));
    data = CDate::AggiungiRipetizione(data, "ME", inizio);
    QCOMPARE(data, QString("19990630"));

    // The same for years: from 28 February 2011 the series reaches the 29th in 2012 and 2016 and
    // the 28th in the years between.
    inizio = CDate::ComponiData(2011, 2, 28);
    data = CDate::AggiungiRipetizione(inizio, "YE", inizio);
    QCOMPARE(data, QString("20120229"));
    data = CDate::AggiungiRipetizione(data, "YE", inizio);
    QCOMPARE(data, QString("20130228"));
    data = CDate::AggiungiRipetizione(data, "YE", inizio);
    QCOMPARE(data, QString("20140228"));
    data = CDate::AggiungiRipetizione(data, "YE", inizio);
    QCOMPARE(data, QString("20150228"));
    data = CDate::AggiungiRipetizione(data, "YE", inizio);
    QCOMPARE(data, QString("20160229"));
    data = CDate::AggiungiRipetizione(data, "YE", inizio);
    QCOMPARE(data, QString("20170228"));
}

// Counts the months from first to last date with both ends included.
void TestCDate::contaMesi()
{
    // One and the same day lies in one month, so the count is 1 and not 0.
    QCOMPARE(CDate::ContaMesi("20140101", "20140101"), 1);
    QCOMPARE(CDate::ContaMesi("20140101", "20141231"), 12);
    // An end before the start gives 0, not a negative count.
    QCOMPARE(CDate::ContaMesi("20140101", "20130131"), 0);
    QCOMPARE(CDate::ContaMesi("", "20130131"), 0);
    QCOMPARE(CDate::ContaMesi("20140101", ""), 0);
}

// Gives the last day of a period of the given length that starts at the date, with that day
// included. The letters stand for 1 day, 7 days and 1, 2, 3, 6 and 12 months.
void TestCDate::endPeriod()
{
    QCOMPARE(CDate::EndPeriod("20140101", "D"), QString("20140101"));
    // The start is the first of the seven days, so the week ends 6 days later.
    QCOMPARE(CDate::EndPeriod("20140101", "W"), QString("20140107"));
    QCOMPARE(CDate::EndPeriod("20140101", "M"), QString("20140131"));
    QCOMPARE(CDate::EndPeriod("20140101", "B"), QString("20140228"));
    QCOMPARE(CDate::EndPeriod("20140101", "Q"), QString("20140331"));
    QCOMPARE(CDate::EndPeriod("20140101", "S"), QString("20140630"));
    QCOMPARE(CDate::EndPeriod("20140101", "Y"), QString("20141231"));
    QCOMPARE(CDate::EndPeriod("20140101", "1D"), QString("20140101"));
    QCOMPARE(CDate::EndPeriod("20140101", "1W"), QString("20140107"));
    QCOMPARE(CDate::EndPeriod("20140101", "1M"), QString("20140131"));
    QCOMPARE(CDate::EndPeriod("20140101", "2M"), QString("20140228"));
    // A start inside a month ends at a month end.
    QCOMPARE(CDate::EndPeriod("20140110", "3M"), QString("20140331"));
    // The month of the start counts as the first, however late the day: February, March, April and
    // May make four.
    QCOMPARE(CDate::EndPeriod("20140228", "4M"), QString("20140531"));
    QCOMPARE(CDate::EndPeriod("20140101", "12M"), QString("20141231"));
    QCOMPARE(CDate::EndPeriod("20140101", "24M"), QString("20151231"));
    QCOMPARE(CDate::EndPeriod("20140101", "1B"), QString("20140228"));
    // 2 times 2 months from January: January to April, although the start is the 10th.
    QCOMPARE(CDate::EndPeriod("20140110", "2B"), QString("20140430"));
    // 3 times 2 months from May end in October.
    QCOMPARE(CDate::EndPeriod("20140510", "3B"), QString("20141031"));
    QCOMPARE(CDate::EndPeriod("20140101", "6B"), QString("20141231"));
    // The count may follow the letter.
    QCOMPARE(CDate::EndPeriod("20140101", "B12"), QString("20151231"));
    QCOMPARE(CDate::EndPeriod("20140101", "1Q"), QString("20140331"));
    QCOMPARE(CDate::EndPeriod("20140101", "2Q"), QString("20140630"));
    QCOMPARE(CDate::EndPeriod("20140110", "3Q"), QString("20140930"));
    // Quarters count from the start's month, not from the calendar's quarters: 12 months from May
    // 2014 end in April 2015.
    QCOMPARE(CDate::EndPeriod("20140501", "4Q"), QString("20150430"));
    // 8 times 3 months are 24, from July 2014 to June 2016.
    QCOMPARE(CDate::EndPeriod("20140710", "8Q"), QString("20160630"));
    QCOMPARE(CDate::EndPeriod("20140101", "1S"), QString("20140630"));
    QCOMPARE(CDate::EndPeriod("20140101", "2S"), QString("20141231"));
    QCOMPARE(CDate::EndPeriod("20140101", "4S"), QString("20151231"));
    QCOMPARE(CDate::EndPeriod("20140101", "Y1"), QString("20141231"));
    // A year is 12 months from the start's month, so it ends in April and not in December.
    QCOMPARE(CDate::EndPeriod("20140510", "Y1"), QString("20150430"));
    QCOMPARE(CDate::EndPeriod("20140101", "Y2"), QString("20151231"));
    QCOMPARE(CDate::EndPeriod("20140101", "Y3"), QString("20161231"));
    // Weeks are counted in days and are not stretched to a month end as the month units are.
    QCOMPARE(CDate::EndPeriod("20140101", "W1"), QString("20140107"));
    QCOMPARE(CDate::EndPeriod("20140101", "W2"), QString("20140114"));
    QCOMPARE(CDate::EndPeriod("20140101", "W3"), QString("20140121"));
    QCOMPARE(CDate::EndPeriod("20140101", "W4"), QString("20140128"));
    // 35 days from 1 January, the start included, end on 4 February.
    QCOMPARE(CDate::EndPeriod("20140101", "W5"), QString("20140204"));
    QCOMPARE(CDate::EndPeriod("20140101", "W6"), QString("20140211"));

    QCOMPARE(CDate::StartPeriod("20140101", "1D"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2D"), QString("20140102"));
}

// Gives the first day of the calendar block that holds the date; the number is the block's length
// in months.
void TestCDate::GetPrimaDataPeriodo()
{
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 1), QString("20150301"));
    // Blocks of two months start in January, March, May and so on, so March begins its own block.
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 2), QString("20150301"));
    // March is the last month of the first quarter, so the block goes back to January.
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 3), QString("20150101"));
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 6), QString("20150101"));
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 12), QString("20150101"));
    // Blocks of years start in a year divisible by their number of years.
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 24), QString("20140101"));
    // 60 months are 5 years, and 2015 divides by 5, so the block starts in that very year; 2013
    // below falls back to 2010.
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 60), QString("20150101"));
    QCOMPARE(CDate::GetPrimaDataPeriodo("20130301", 60), QString("20100101"));
    // 120 months are 10 years: 2015 and 2013 both lie in the block from 2010.
    QCOMPARE(CDate::GetPrimaDataPeriodo("20150301", 120), QString("20100101"));
    QCOMPARE(CDate::GetPrimaDataPeriodo("20130301", 120), QString("20100101"));
}

// The other end of the same blocks, on the same dates and lengths as the test above. A change to
// the block rule must keep the two in step.
void TestCDate::GetUltimaDataPeriodo()
{
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 1), QString("20150331"));
    // The block is March and April.
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 2), QString("20150430"));
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 3), QString("20150331"));
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 6), QString("20150630"));
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 12), QString("20151231"));
    // The block of two years is 2014 to 2015, so the date lies in its second year.
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 24), QString("20151231"));
    // The five years run from 2015 to 2019, while 2013 below belongs to 2010 to 2014.
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 60), QString("20191231"));
    QCOMPARE(CDate::GetUltimaDataPeriodo("20130301", 60), QString("20141231"));
    QCOMPARE(CDate::GetUltimaDataPeriodo("20150301", 120), QString("20191231"));
    QCOMPARE(CDate::GetUltimaDataPeriodo("20130301", 120), QString("20191231"));
}

// The twelve months of a leap year, then February in other years.
void TestCDate::getUltimoGiornoMese()
{
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 1), 31);
    // 2000 divides by 100 but also by 400, so it is a leap year.
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 2), 29);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 3), 31);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 4), 30);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 5), 31);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 6), 30);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 7), 31);
    // July and August both have 31 days, where the change of long and short months breaks.
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 8), 31);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 9), 30);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 10), 31);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 11), 30);
    QCOMPARE(CDate::GetUltimoGiornoMese(2000, 12), 31);
    // 2001 and 2002 are common years; 2004 divides by 4 and has the 29th again.
    QCOMPARE(CDate::GetUltimoGiornoMese(2001, 2), 28);
    QCOMPARE(CDate::GetUltimoGiornoMese(2002, 2), 28);
    QCOMPARE(CDate::GetUltimoGiornoMese(2004, 2), 29);
}

// Asks for the form with hyphens and for a month and day in range.
void TestCDate::IsIsoDate()
{
    QCOMPARE(CDate::IsIsoDate(""), false);
    QCOMPARE(CDate::IsIsoDate("2015-03-01"), true);
    // A real calendar date that is still refused: the accepted years start later than 1700.
    QCOMPARE(CDate::IsIsoDate("1700-03-01"), false);
    QCOMPARE(CDate::IsIsoDate("1900-13-01"), false);
    QCOMPARE(CDate::IsIsoDate("1900-03-32"), false);
    // The compact form is not taken here, though FromIsoDate accepts it.
    QCOMPARE(CDate::IsIsoDate("20150301"), false);
}

// The count is the number of the period, beginning at 1, so the result lies count minus 1 periods
// after the start. EndPeriod with the same count gives the last day of that period when the start
// is the first of a month.
void TestCDate::startPeriod()
{
    // Count 1 or no count: the start itself, whatever its day.
    for (const char *codice : {"D", "W", "M", "B", "Q", "S", "Y"})
        QCOMPARE(CDate::StartPeriod("20140101", codice), QString("20140101"));
    for (const char *codice : {"1D", "1W", "1M", "1B", "1Q", "1S", "1Y"})
        QCOMPARE(CDate::StartPeriod("20140101", codice), QString("20140101"));
    // A start inside a month is not moved to the first, unlike the end, which EndPeriod moves to
    // the end of the month.
    for (const char *codice : {"1D", "1W", "1M", "1B", "1Q", "1S", "1Y"})
        QCOMPARE(CDate::StartPeriod("20140110", codice), QString("20140110"));

    QCOMPARE(CDate::StartPeriod("20140101", "1M"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2M"), QString("20140201"));
    QCOMPARE(CDate::StartPeriod("20140101", "3M"), QString("20140301"));
    QCOMPARE(CDate::StartPeriod("20140101", "7M"), QString("20140701"));
    // The twelfth month begins 11 months after January.
    QCOMPARE(CDate::StartPeriod("20140101", "12M"), QString("20141201"));
    QCOMPARE(CDate::StartPeriod("20140101", "24M"), QString("20151201"));
    QCOMPARE(CDate::StartPeriod("20140101", "1B"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2B"), QString("20140301"));
    QCOMPARE(CDate::StartPeriod("20140101", "3B"), QString("20140501"));
    // 5 times 2 months after January is November.
    QCOMPARE(CDate::StartPeriod("20140101", "6B"), QString("20141101"));
    QCOMPARE(CDate::StartPeriod("20140101", "12B"), QString("20151101"));
    QCOMPARE(CDate::StartPeriod("20140101", "1Q"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2Q"), QString("20140401"));
    QCOMPARE(CDate::StartPeriod("20140101", "3Q"), QString("20140701"));
    QCOMPARE(CDate::StartPeriod("20140101", "5Q"), QString("20150101"));
    // 7 times 3 months are 21: October of the next year.
    QCOMPARE(CDate::StartPeriod("20140101", "8Q"), QString("20151001"));
    QCOMPARE(CDate::StartPeriod("20140101", "1S"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2S"), QString("20140701"));
    QCOMPARE(CDate::StartPeriod("20140101", "3S"), QString("20150101"));
    // 4 half years are 24 months, so the fifth begins two years later.
    QCOMPARE(CDate::StartPeriod("20140101", "5S"), QString("20160101"));
    QCOMPARE(CDate::StartPeriod("20140101", "1Y"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2Y"), QString("20150101"));
    // The sixth year begins 5 years after the first.
    QCOMPARE(CDate::StartPeriod("20140101", "6Y"), QString("20190101"));
    QCOMPARE(CDate::StartPeriod("20140101", "1W"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2W"), QString("20140108"));
    QCOMPARE(CDate::StartPeriod("20140101", "3W"), QString("20140115"));
    QCOMPARE(CDate::StartPeriod("20140101", "4W"), QString("20140122"));
    QCOMPARE(CDate::StartPeriod("20140101", "5W"), QString("20140129"));
    // 5 times 7 days after 1 January is 5 February, the day after EndPeriod closes week 5 on the
    // 4th.
    QCOMPARE(CDate::StartPeriod("20140101", "6W"), QString("20140205"));
    QCOMPARE(CDate::StartPeriod("20140101", "1D"), QString("20140101"));
    QCOMPARE(CDate::StartPeriod("20140101", "2D"), QString("20140102"));
}

// Converts the same three dates in both directions, so each one is checked as a round trip.
void TestCDate::toAndFromQDate()
{
    // A year below 1000 keeps its leading zero.
    QCOMPARE(CDate::ToQDate("07980615"), QDate(798, 6, 15));
    QCOMPARE(CDate::ToQDate("20100523"), QDate(2010, 5, 23));
    QCOMPARE(CDate::ToQDate("20241204"), QDate(2024, 12, 4));
    QCOMPARE(CDate::FromQDate(QDate(798, 6, 15)), QString("07980615"));
    QCOMPARE(CDate::FromQDate(QDate(2010, 5, 23)), QString("20100523"));
    // A day of one digit gets its zero too: 4 becomes "04".
    QCOMPARE(CDate::FromQDate(QDate(2024, 12, 4)), QString("20241204"));
}

// Puts the hyphens into the compact form.
void TestCDate::toIsoDate()
{
    QCOMPARE(CDate::ToIsoDate(""), QString(""));
    QCOMPARE(CDate::ToIsoDate("2015"), QString(""));
    // Year 798 is converted with its zero kept; the lower limit on years that IsIsoDate shows does
    // not hold here.
    QCOMPARE(CDate::ToIsoDate("07980615"), QString("0798-06-15"));
    QCOMPARE(CDate::ToIsoDate("20100523"), QString("2010-05-23"));
    QCOMPARE(CDate::ToIsoDate("20241204"), QString("2024-12-04"));
}

// Takes both forms and gives the compact one.
void TestCDate::fromIsoDate()
{
    QCOMPARE(CDate::FromIsoDate(""), QString(""));
    QCOMPARE(CDate::FromIsoDate("2015"), QString(""));
    // A date that is already compact comes back unchanged, so a caller need not know which form it
    // holds.
    QCOMPARE(CDate::FromIsoDate("07980615"), QString("07980615"));
    QCOMPARE(CDate::FromIsoDate("0798-06-15"), QString("07980615"));
    QCOMPARE(CDate::FromIsoDate("20100523"), QString("20100523"));
    QCOMPARE(CDate::FromIsoDate("2010-05-23"), QString("20100523"));
    QCOMPARE(CDate::FromIsoDate("2024-12-04"), QString("20241204"));
}
