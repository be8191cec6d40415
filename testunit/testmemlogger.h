#pragma once

#include "testunit/itestlogger.h"

#include <QMap>
#include <QString>

#include <memory>

class QTextStream;

// One key's values in two runs, base and compare; null while a side has none.
struct TestLogEntry
{
    QString baseValue;
    QString compareValue;
    bool duplicate = false;
};

// True for a text beginning with "!ERROR" or "!FAILED", in any letter case.
bool IsTestErrorMarker(const QString &text);

class IFiltroTestResults
{
public:
    virtual ~IFiltroTestResults();
    virtual bool Accept(const TestLogEntry &entry,
                        const QString &key1,
                        const QString &key2,
                        const QString &key3) const = 0;
};

// Every entry whose second-level key is no information key.
class Tutti : public IFiltroTestResults
{
public:
    bool Accept(const TestLogEntry &entry,
                const QString &key1,
                const QString &key2,
                const QString &key3) const override;
};

class ITestLoggerVisitor
{
public:
    virtual void Visit(const TestLogEntry &entry,
                       const QString &key1,
                       const QString &key2,
                       const QString &key3) = 0;
    virtual void Finish() = 0;

protected:
    ~ITestLoggerVisitor() = default;
};

// Result lines in memory, the base and the compare run side by side, under
// three levels of keys.
class TestMemLogger : public ITestLogger
{
    Q_OBJECT
public:
    using Livello3 = QMap<QString, TestLogEntry>;
    using Livello2 = QMap<QString, Livello3>;
    using Voci = QMap<QString, Livello2>;

    explicit TestMemLogger(QObject *parent = nullptr);

    void AddKeyValue(const QString &value, const QString &key1, const QString &key2) override;
    void SetBaseValue(const QString &value, const QString &key1, const QString &key2);
    // A whole result file; a value of several lines stands between the
    // markers, and a line is split at its first two tabs only.
    bool ReadBase(QTextStream &stream);
    bool ReadCompare(QTextStream &stream);
    void SetValue(const TestLogEntry &entry, const QString &key1, const QString &key2, const QString &key3);
    TestLogEntry GetValue(const QString &key1, const QString &key2) const;
    bool Contains(const QString &key1, const QString &key2) const;
    void Clear() { m_voci.clear(); }
    void Accept(ITestLoggerVisitor &visitor) const;
    int Count(const IFiltroTestResults *filter = nullptr) const;
    std::unique_ptr<TestMemLogger> Filter(const IFiltroTestResults &filter) const;
    void CopyDifferences(const QString &name, const TestMemLogger &source);
    void CopyDoubleKeys(const QString &name, const TestMemLogger &source);
    void CopyErrors(const QString &name, const TestMemLogger &source);

    const Voci &GetEntries() const { return m_voci; }

    ITestLogger *CreateFileLogger(const QString &, QObject * = nullptr) override { return nullptr; }
    ITestLogger *CreateFolderLogger(const QString &, QObject * = nullptr) override { return nullptr; }

signals:
    void DoubleKeyError(const QString &key1, const QString &key2);

private:
    void Memorizza(const QString &value, const QString &key1, const QString &key2, bool base);
    void Leggi(QTextStream &stream, bool base);
    template<typename Condizione>
    void Copia(const QString &name, const TestMemLogger &source, Condizione condizione);

    Voci m_voci;
};
