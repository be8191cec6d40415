#pragma once

#include <QObject>

// Self-test of the VAT calculation of a transaction row, without a document
// (amounts rounded to whole units).
class TestTipoCalcIva : public QObject
{
    Q_OBJECT

private slots:
    void testCalcolo();
    void testCalcolaPercIvaPerCalcolo();
    void testCompletaValoriLetti();
};
