#pragma once

#include <QObject>

// Declared with the fixed-assets application; its two functions have no
// checks of their own and say so by skipping.
class TestFAssets : public QObject
{
    Q_OBJECT

private slots:
    void testCambio_TrovaRiga();
    void testCambio_Storico_TrovaRiga();
};
