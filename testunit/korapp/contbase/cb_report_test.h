#pragma once

#include <QObject>

// Self-test of the flag texts of report parameters: reads, writes and list
// values on literal texts.
class TestVariabileFlags : public QObject
{
    Q_OBJECT

private slots:
    void testCancellaFlag();
    void testGetBooleanFlag();
    void testGetListFlag();
    void testGetStringFlag();
    void testGetIntFlag();
    void testListFlagAdd();
    void testListFlagRemove();
    void testSetBooleanFlag();
    void testSetIntegerFlag();
    void testSetStringFlag();
};
