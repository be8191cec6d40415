/*
 * Checks how DatiSelezionaPeriodo names a date range, steps an abbreviation back and finds the
 * n-th period of a series. Ranges and series run through tables of rows over one reused object,
 * while the steps back are static calls on texts such as "2010Q01". Dates are texts of the form
 * yyyymmdd, with an empty text for no date.
 */
#include "testunit/korapp/contbase/datiselezionaperiodo_test.h"

#include "korapp/contbase/selection/datiselezionaperiodo.h"

#include <QtTest/QTest>

void TestDatiSelezionaPeriodo::testGetPrevious()
{
    struct Riga
    {
        const char *inizio;
        const char *fine;
        const char *abbreviazione;
    };
    // A whole year is "Y01", not a semester, quarter or month.
    const Riga righe[] = {{"20100101", "20101231", "2010Y01"},
                          {"20100701", "20101231", "2010S02"},
                          {"20100701", "20100930", "2010Q03"},
                          {"20100901", "20100930", "2010M09"}};
    DatiSelezionaPeriodo periodo;
    for (const Riga &r : righe) {
        periodo.csPeriodo_DataInizio = QString::fromLatin1(r.inizio);
        periodo.csPeriodo_DataFine = QString::fromLatin1(r.fine);
        // Called once both date fields hold the row's values, since the flag and the abbreviation
        // read below have to describe the new range and not that of the row before.
        periodo.AggiornaSpecificato();
        QVERIFY(periodo.periodoSpecificato);
        QCOMPARE(periodo.AbbrevPeriodo_Get(), QString::fromLatin1(r.abbreviazione));
    }
}

void TestDatiSelezionaPeriodo::testGetAbbrevPeriodo()
{
    // The step by year changes only the year and keeps the kind and number of the period.
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousYear("2010Y01"), QString("2009Y01"));
    // The first semester, quarter or month wraps into the year before.
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010S01"), QString("2009S02"));
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010S02"), QString("2010S01"));
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010Q01"), QString("2009Q04"));
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010Q04"), QString("2010Q03"));
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010M01"), QString("2009M12"));
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010M06"), QString("2010M05"));
    QCOMPARE(DatiSelezionaPeriodo::AbbrevPeriodo_GetPreviousPeriod("2010M12"), QString("2010M11"));
}

void TestDatiSelezionaPeriodo::testSetDateDaPeriodoNumero()
{
    // Periods after the first follow the calendar. From 3 January 2008 with length 3, the first
    // ends on 31 March and the fourth is October to December. From June 2008 the second period of
    // 24, 60 or 120 months starts in 2010, so the first ends with 2009. With length -7 the tenth
    // starts 9 x 7 = 63 days after 3 January, on 6 March, and lasts seven days; length 0 means
    // single days.
    struct Riga
    {
        const char *data;
        int lunghezza;
        int numero;
        const char *inizio;
        const char *fine;
    };
    // Months above zero, days at zero or below; the first period starts on
    // the start date itself.
    const Riga righe[] = {
        {"20080103", 1, 2, "20080201", "20080229"},
        {"20080103", 3, 1, "20080103", "20080331"},
        {"20080103", 3, 4, "20081001", "20081231"},
        {"20080103", 6, 4, "20090701", "20091231"},
        {"20080103", 12, 1, "20080103", "20081231"},
        {"20080603", 12, 11, "20180101", "20181231"},
        {"20080603", 24, 2, "20100101", "20111231"},
        {"20080603", 60, 2, "20100101", "20141231"},
        {"20080603", 120, 2, "20100101", "20191231"},
        {"20080103", 0, 1, "20080103", "20080103"},
        // 2008 is a leap year: day 365 is 1 January 2009.
        {"20080103", 0, 365, "20090101", "20090101"},
        {"20080103", -7, 10, "20080306", "20080312"},
        // Past the last date of the calendar no period is left.
        {"20080103", 0, 2000000000, "", ""},
    };
    DatiSelezionaPeriodo datiPeriodo;
    for (const Riga &r : righe) {
        datiPeriodo.SetDateDaPeriodoNumero(QString::fromLatin1(r.data), r.lunghezza, r.numero);
        QCOMPARE(datiPeriodo.GetDataInizio(), QString::fromLatin1(r.inizio));
        QCOMPARE(datiPeriodo.GetDataFine(), QString::fromLatin1(r.fine));
    }
    // This relies on the order of the rows: the last one leaves both dates empty, and in that
    // state no period may count as specified.
    QVERIFY(!datiPeriodo.periodoSpecificato);
}
