#pragma once

#include <QObject>

// Endurance self-test of the table's cell editor: thousands of dates typed
// quickly into the transactions, each closed by Tab and followed by Tab or
// Return to the next row.
class TestKorLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void testInsertDateAndTab();
};
