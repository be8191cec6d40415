#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextStream;

// Line comparison of an expected test log with a new one by longest common
// subsequence. Lines beginning with "%" are left out, and every
// "\excltest{...}" is removed from the lines kept. The common head and tail
// are matched first; a small middle is compared through the full table, a
// large one by the linear-space O((m+n)·D) walk, so a big log needs neither
// deep recursion nor an (m+1)×(n+1) table.
class TestLogComparer
{
public:
    using FormatoRiga = std::function<QString(const QString &)>;

    // The apps manager writes the difference lines of its summary bare; the
    // self-tests and the example checker indent them with three tabs.
    enum class Forma { Semplice, Estesa };

    explicit TestLogComparer(Forma forma = Forma::Semplice)
        : m_forma(forma)
    {}

    void Compare(const QString &expected, const QString &nuovo);
    bool HasDifferences() const { return Differences > 0 || Added > 0 || Deleted > 0; }
    // Each difference line after three tabs, through the formatter when given.
    void WriteDifferences(QTextStream *stream, const FormatoRiga &formato = {}) const;
    void WriteSummary(QTextStream *stream) const;
    QStringList GetDifferenceLines() const { return m_righe; }

    // Middles with more cells than this go the linear-space way.
    void SetLimiteTabella(qint64 celle) { m_limiteTabella = celle; }

    int Differences = 0;
    int Total = 0;
    int Added = 0;
    int Deleted = 0;
    int Identical = 0;

private:
    void ChiudiBlocco();

    Forma m_forma;
    qint64 m_limiteTabella = 4'000'000;
    QStringList m_righe;
    int m_aggiunte = 0;
    int m_tolte = 0;
};
