#pragma once

#include <QObject>

// Self-test of the path texts of TipoFile: joining, moving, splitting and
// shortening. Back-slashed input is read as '/' on every platform.
class TestCFile : public QObject
{
    Q_OBJECT

private slots:
    void testAggiungiPath();
    void testCambiaPath();
    void testEstraiPath();
    void testRimuoviPath();
};
