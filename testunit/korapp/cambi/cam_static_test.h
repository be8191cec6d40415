#pragma once

#include <QObject>

class TipoRiga;

// Self-test of the exchange-rate lookups of the accounting: for every
// foreign-currency transaction the row found carries the rate and multiplier
// the transaction records.
class TestStoricoCambi : public QObject
{
    Q_OBJECT

private:
    bool comparaCambioConMov(const TipoRiga &rigaCambio, const TipoRiga &rigaMov) const;

private slots:
    void testCambio_TrovaRiga();
    void testCambio_Storico_TrovaRiga();
};
