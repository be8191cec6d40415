/*
 * Compares two texts line by line and counts changed, added, deleted and identical lines. Compare
 * filters both texts, fills a table of common subsequence lengths, walks it back from the end and
 * replays the steps forwards; ChiudiBlocco turns each run of neighbouring changes into counts.
 * Compare starts from zero, and the write methods print the result of its last call.
 */
#include "testunit/testlogcomparer.h"

#include <QRegularExpression>
#include <QTextStream>

#include <vector>

namespace {

// Blank lines and the kind of line end do not count. The "%" test sees the line before the
// exclusions are cut, and a line left empty by the cut stays in the list.
QStringList RigheConfrontate(const QString &testo)
{
    static const QRegularExpression kFineRiga(QStringLiteral("[\r\n]+"));
    static const QRegularExpression kEscluso(QStringLiteral("\\\\excltest\\{[^\\}]*\\}"));
    QStringList righe;
    for (QString riga : testo.split(kFineRiga, Qt::SkipEmptyParts)) {
        if (riga.startsWith(QLatin1Char('%')))
            continue;
        riga.remove(kEscluso);
        righe.append(riga);
    }
    return righe;
}

} // namespace

// Pairs removed lines with added ones: 3 added and 1 removed give Differences 1, Added 2, Deleted
// 0, Total 3. With both counters at zero it changes nothing, so it can be called at every
// identical line.
void TestLogComparer::ChiudiBlocco()
{
    Differences += qMin(m_aggiunte, m_tolte);
    Added += qMax(0, m_aggiunte - m_tolte);
    Deleted += qMax(0, m_tolte - m_aggiunte);
    Total += qMax(m_aggiunte, m_tolte);
    m_aggiunte = 0;
    m_tolte = 0;
}

void TestLogComparer::Compare(const QString &expected, const QString &nuovo)
{
    Differences = Total = Added = Deleted = Identical = 0;
    m_righe.clear();
    m_aggiunte = m_tolte = 0;

    const QStringList a = RigheConfrontate(expected);
    const QStringList b = RigheConfrontate(nuovo);
    const size_t m = size_t(a.size());
    const size_t n = size_t(b.size());
    // C(i, j) is the common length of the first i expected and the first j new lines; row and
    // column 0 stay zero.
    std::vector<int> c((m + 1) * (n + 1), 0);
    const auto C = [&c, n](size_t i, size_t j) -> int & { return c[i * (n + 1) + j]; };
    for (size_t i = 1; i <= m; ++i)
        for (size_t j = 1; j <= n; ++j)
            C(i, j) = a[int(i - 1)] == b[int(j - 1)] ? C(i - 1, j - 1) + 1
                                                     : qMax(C(i, j - 1), C(i - 1, j));

    // The walk back from the end, collected in reverse and replayed forwards.
    enum Passo { Uguale, Aggiunta, Tolta };
    std::vector<std::pair<Passo, size_t>> passi;
    size_t i = m;
    size_t j = n;
    // On a tie the added line is taken first, so after the reversal removed lines precede added
    // ones: A B C against A X C gives "2  - B", then " 2 + X".
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0 && a[int(i - 1)] == b[int(j - 1)]) {
            passi.emplace_back(Uguale, i);
            --i;
            --j;
        } else if (j > 0 && (i == 0 || C(i, j - 1) >= C(i - 1, j))) {
            passi.emplace_back(Aggiunta, j);
            --j;
        } else {
            passi.emplace_back(Tolta, i);
            --i;
        }
    }
    for (auto passo = passi.rbegin(); passo != passi.rend(); ++passo) {
        const int k = int(passo->second);
        switch (passo->first) {
        case Uguale:
            ChiudiBlocco();
            ++Identical;
            ++Total;
            break;
        case Aggiunta:
            // The line text goes in with the last arg, so a "%1" inside it is left alone. The
            // number counts from 1 over the filtered lines, not those of the raw text.
            m_righe.append(QStringLiteral(" %1 + %2").arg(k).arg(b[k - 1]));
            ++m_aggiunte;
            break;
        case Tolta:
            m_righe.append(QStringLiteral("%1  - %2").arg(k).arg(a[k - 1]));
            ++m_tolte;
            break;
        }
    }
    ChiudiBlocco();
}

void TestLogComparer::WriteDifferences(QTextStream *stream, const FormatoRiga &formato) const
{
    if (!stream)
        return;
    for (const QString &riga : m_righe)
        *stream << "\t\t\t" << (formato ? formato(riga) : riga) << '\n';
}

void TestLogComparer::WriteSummary(QTextStream *stream) const
{
    if (!stream)
        return;
    QTextStream &out = *stream;
    out << "Test summary\n------------\n\n";
    out << (HasDifferences() ? "Test failed" : "Test succesfully completed") << "\n\n";
    out << "Differences:  " << Differences << '\n';
    out << "Added:        " << Added << '\n';
    out << "Deleted:      " << Deleted << '\n';
    out << "Identical:    " << Identical << '\n';
    out << "Total:        " << Total << '\n';
    out << "\n\n";
    if (HasDifferences()) {
        out << "Test differences\n----------------\n\n";
        WriteDifferences(stream);
    }
}
