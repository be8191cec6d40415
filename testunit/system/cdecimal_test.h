#pragma once

#include <QObject>

// Self-test of CDecimal: rounding in the four modes and to a step,
// comparisons, amount additions, operators and conversions.
class TestCDecimal : public QObject
{
    Q_OBJECT

private slots:
    void arrotonda();
    void arrotondaNearest();
    void comparators();
    void importo();
    void mathOperators();
    void getSetToFromXXX();
    void getAsCStringArrotonda();
};
