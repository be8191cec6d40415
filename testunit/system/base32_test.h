#pragma once

#include <QObject>

// Self-test of the Base32 encoder on fixed bytes.
class TestBase32 : public QObject
{
    Q_OBJECT

private slots:
    void testConstructorByteArray();
};
