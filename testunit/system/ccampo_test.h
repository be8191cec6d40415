#pragma once

#include <QObject>

// Self-test of the text CRC and the text hashes of HashCalcola.
class TestHashCalcola : public QObject
{
    Q_OBJECT

private slots:
    void crc();
    void hashString();
};

// Registered for the field containers; no checks yet.
class TestContCampo : public QObject
{
    Q_OBJECT

private slots:
    void test1();
};
