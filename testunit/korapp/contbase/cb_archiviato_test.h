#pragma once

#include <QObject>

class KorCartella;

// Self-test of the export parameters of an accounting file: each export kind's
// parameters written as XML read back to the same XML.
class TestCB_ArchiviaTo_parametri : public QObject
{
    Q_OBJECT

private:
    KorCartella *korCartella = nullptr;

private slots:
    void initTestCase();
    void archiviaExcel();
    void cleanupTestCase();
};
