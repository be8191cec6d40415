#pragma once

#include <QObject>

// Self-test of the period selection of reports: abbreviations, the previous
// year and period, the n-th period of a series.
class TestDatiSelezionaPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void testGetPrevious();
    void testGetAbbrevPeriodo();
    void testSetDateDaPeriodoNumero();
};
