#pragma once

#include "testunit/testmemlogger.h"

#include <QList>
#include <QSet>
#include <QString>

class QTextStream;

// Lists each first-level key once, after the prefix.
class TestLoggerTestNamesWriterVisitor : public ITestLoggerVisitor
{
public:
    TestLoggerTestNamesWriterVisitor(QTextStream *stream, const QString &prefix);
    virtual ~TestLoggerTestNamesWriterVisitor() = default;

    void Visit(const TestLogEntry &entry,
               const QString &key1,
               const QString &key2,
               const QString &key3) override;
    void Finish() override;
    void Reset() { m_written.clear(); }

private:
    QTextStream *m_stream = nullptr;
    QString m_prefix;
    QSet<QString> m_written;
};

// Writes the difference file: a line per group (first-level key), below it
// the differing keys indented by a tab with the compare and base values.
class TestLoggerDifferencesWriterVisitor : public ITestLoggerVisitor
{
public:
    TestLoggerDifferencesWriterVisitor(QTextStream *stream, const QString &prefix);
    virtual ~TestLoggerDifferencesWriterVisitor() = default;

    void Visit(const TestLogEntry &entry,
               const QString &key1,
               const QString &key2,
               const QString &key3) override;
    void Finish() override;
    void WriteLines(const QString &text, const QString &linePrefix);

private:
    struct Record
    {
        TestLogEntry entry;
        QString key1;
        QString key2;
        QString key3;
        bool sentinel = true;
    };

    void Elabora();
    void Scrivi(const Record &precedente, const Record &corrente, const Record &seguente);

    QTextStream *m_stream = nullptr;
    QString m_prefix;
    QList<Record> m_pending;
};
