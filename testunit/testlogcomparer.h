#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// Line comparison of an expected text with a new one by longest common
// subsequence. Lines beginning with "%" are left out, and so is every
// "\excltest{...}".
class TestLogComparer
{
public:
    using FormatoRiga = std::function<QString(const QString &)>;

    void Compare(const QString &expected, const QString &nuovo);
    bool HasDifferences() const { return Differences > 0 || Added > 0 || Deleted > 0; }
    // Each difference line after three tabs, through the formatter when given.
    void WriteDifferences(QTextStream *stream, const FormatoRiga &formato = {}) const;
    void WriteSummary(QTextStream *stream) const;
    QStringList GetDifferenceLines() const { return m_righe; }

    int Differences = 0;
    int Total = 0;
    int Added = 0;
    int Deleted = 0;
    int Identical = 0;

private:
    void ChiudiBlocco();

    QStringList m_righe;
    int m_aggiunte = 0;
    int m_tolte = 0;
};
