#pragma once

#include <QObject>

// Self-test of the date arithmetic of CDate on the internal yyyymmdd text:
// days, months and repetitions, periods and period blocks, month lengths and
// the QDate and ISO conversions.
class TestCDate : public QObject
{
    Q_OBJECT

private slots:
    void aggiungiGiorni();
    void aggiungiMesi();
    void aggiungiRipetizione();
    void contaMesi();
    void endPeriod();
    void GetPrimaDataPeriodo();
    void GetUltimaDataPeriodo();
    void getUltimoGiornoMese();
    void IsIsoDate();
    void startPeriod();
    void toAndFromQDate();
    void toIsoDate();
    void fromIsoDate();
};
