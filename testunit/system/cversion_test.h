#pragma once

#include <QObject>

// Self-test of the consistency of the program's version constants.
class TestCProgrVersion : public QObject
{
    Q_OBJECT

private slots:
    void testCheckNumbers();
};

// Self-test of CProgrVersionNum: parsing a dotted text, comparing and
// printing versions.
class TestCProgrVersionNum : public QObject
{
    Q_OBJECT

private slots:
    void testCProgrVersionNum();
    void testCompare();
    void testGetVersionString();
};
