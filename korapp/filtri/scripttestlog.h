#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QVector>

class QTextStream;

// The writer behind both engines' test loggers: the header, the lines of each
// logger operation and the trailer of a test log, on a stream it does not
// own. Without a stream every operation does nothing; the trailer detaches
// the stream, so it is written at most once.
class ScriptTestLog
{
public:
    explicit ScriptTestLog(QTextStream *stream = nullptr);

    QTextStream *GetStream() const { return m_stream; }
    void SetStream(QTextStream *stream) { m_stream = stream; }

    void beginDocument(const QString &testFilePath);
    void endDocument();

    void addTestBegin(const QString &key, const QString &comment);
    void addTestEnd();
    void addSection(const QString &key);
    void addSubSection(const QString &key);
    void addSubSubSection(const QString &key);
    void addComment(const QString &comment);
    void addInfo(const QString &key,
                 const QString &value1,
                 const QString &value2 = QString(),
                 const QString &value3 = QString());
    void addFatalError(const QString &error);
    void addKeyValue(const QString &key, const QString &value, const QString &comment);
    // The report document already written as LaTeX; null for an invalid report.
    void addReport(const QString &key, const QString *reportLatex, const QString &comment);
    // The table's LaTeX text; null for an invalid table.
    void addTable(const QString &key, const QString *tableLatex, const QString &comment);

    // "hh:mm:ss.zzz" of a number of milliseconds.
    static QString formatElapsed(qint64 ms);

private:
    void Riga(const QString &riga);
    void Commento(const QString &comment);

    QTextStream *m_stream;
    QElapsedTimer m_documento;
    QVector<QElapsedTimer> m_test;
};
