#pragma once

#include <QObject>
#include <QString>

// Self-test of the read-only tar reader on plain and gzip-compressed
// archives under unittest/tarfiles/, with Latin-1 accented names.
class TestQtTarArchive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void testOpen();
    void testEntryCount();
    void testGetEntryList();
    void testReadEntry();

private:
    QString m_cartella;
};
