#pragma once

#include <QObject>

// Self-test of the balance sheet's profit checks over documents that hold a
// profit mismatch, no groups, or nothing wrong; over the whole period and
// over February 2013.
class TestReportBilancio : public QObject
{
    Q_OBJECT

private slots:
    void testVerificaUtileBilancio();
};
