#pragma once

#include <QObject>

// Self-test of an MD5 digest taken byte by byte over a test document read
// through TipoFile.
class TestMd5 : public QObject
{
    Q_OBJECT

private slots:
    void testFile();
};

// Registered for the text encryption; no checks yet.
class TestCryptString : public QObject
{
    Q_OBJECT

private slots:
    void testSimpleCrypt();
};
