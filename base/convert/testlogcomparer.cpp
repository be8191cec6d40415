/*
 * Turns two logs into lists of kept lines, replaces each line by a number, aligns the two number
 * lists and counts and lists what differs. The alignment yields a sequence of steps in forward
 * order, which Compare walks once to fill the counters and the difference lines. The writing
 * methods only read that result, so Compare has to run before them. Each run of changes between
 * identical lines is counted as one block.
 */
#include "base/convert/testlogcomparer.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextStream>

#include <vector>

namespace {

// Splitting on runs of line ends makes logs with CR, LF or CRLF compare alike and drops blank
// lines. The "%" test comes before the removal, so a line that starts with \excltest{...} is kept
// whatever follows, and one that holds nothing else stays as an empty line that still counts.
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

// One step of the alignment, in forward order: a line of both texts, an
// added line of the new one or a removed line of the expected one.
enum class Passo : char { Uguale, Aggiunta, Tolta };

// The lines a[a0, a1) and b[b0, b1) compared through the whole table, walked
// back from the end as the classic comparison does (ties prefer the added
// line). Appends the steps in forward order.
void ConTabella(const std::vector<int> &a,
                int a0,
                int a1,
                const std::vector<int> &b,
                int b0,
                int b1,
                std::vector<Passo> &passi)
{
    const size_t m = size_t(a1 - a0);
    const size_t n = size_t(b1 - b0);
    // C(i, j) is the length of the longest common subsequence of the first i lines of a and the
    // first j of b. Row 0 and column 0 stay zero for the empty prefixes, which is why the line
    // indexes are shifted by one in uguali.
    std::vector<int> c((m + 1) * (n + 1), 0);
    const auto C = [&c, n](size_t i, size_t j) -> int & {
        return c[i * (n + 1) + j];
    };
    const auto uguali = [&](size_t i, size_t j) {
        return a[size_t(a0) + i - 1] == b[size_t(b0) + j - 1];
    };
    for (size_t i = 1; i <= m; ++i)
        for (size_t j = 1; j <= n; ++j)
            C(i, j) = uguali(i, j) ? C(i - 1, j - 1) + 1 : qMax(C(i, j - 1), C(i - 1, j));
    std::vector<Passo> indietro;
    size_t i = m;
    size_t j = n;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0 && uguali(i, j)) {
            indietro.push_back(Passo::Uguale);
            --i;
            --j;
        } else if (j > 0 && (i == 0 || C(i, j - 1) >= C(i - 1, j))) {
            indietro.push_back(Passo::Aggiunta);
            --j;
        } else {
            indietro.push_back(Passo::Tolta);
            --i;
        }
    }
    passi.insert(passi.end(), indietro.rbegin(), indietro.rend());
}

// The linear-space shortest edit script: the middle snake of the two ranges
// splits them, and the halves are queued on an explicit stack, so neither the
// memory nor the call depth grows with the product of the lengths.
class Allineamento
{
public:
    // Both lists are held by reference and must outlive the object.
    Allineamento(const std::vector<int> &a, const std::vector<int> &b, qint64 limiteTabella)
        : m_a(a)
        , m_b(b)
        , m_limite(limiteTabella)
    {}

    void Esegui(int a0, int a1, int b0, int b1, std::vector<Passo> &passi)
    {
        struct Pezzo
        {
            int a0, a1, b0, b1;
        };
        // Pieces are taken from the back: push the right half first.
        std::vector<Pezzo> pila{{a0, a1, b0, b1}};
        while (!pila.empty()) {
            Pezzo p = pila.back();
            pila.pop_back();
            while (p.a0 < p.a1 && p.b0 < p.b1 && m_a[size_t(p.a0)] == m_b[size_t(p.b0)]) {
                passi.push_back(Passo::Uguale);
                ++p.a0;
                ++p.b0;
            }
            // The tail is only measured here, because its steps must follow those of the middle.
            // Pushed as a piece of its own, it is later consumed whole by the head loop above.
            // Lists 1 2 3 9 and 1 4 3 9 leave just 2 against 4 as the middle.
            int codaA = p.a1;
            int codaB = p.b1;
            while (codaA > p.a0 && codaB > p.b0
                   && m_a[size_t(codaA - 1)] == m_b[size_t(codaB - 1)]) {
                --codaA;
                --codaB;
            }
            // The common tail: matched after this piece.
            if (p.a1 > codaA)
                pila.push_back({codaA, p.a1, codaB, p.b1});
            p.a1 = codaA;
            p.b1 = codaB;
            if (p.a0 == p.a1) {
                passi.insert(passi.end(), size_t(p.b1 - p.b0), Passo::Aggiunta);
                continue;
            }
            if (p.b0 == p.b1) {
                passi.insert(passi.end(), size_t(p.a1 - p.a0), Passo::Tolta);
                continue;
            }
            // The product is taken in 64 bits: 100,000 by 100,000 lines would overflow an int.
            if (qint64(p.a1 - p.a0) * qint64(p.b1 - p.b0) <= m_limite) {
                ConTabella(m_a, p.a0, p.a1, m_b, p.b0, p.b1, passi);
                continue;
            }
            int x = 0;
            int y = 0;
            // Without a meeting point the piece becomes a full replacement, removed lines first.
            if (!SerpenteCentrale(p.a0, p.a1, p.b0, p.b1, x, y)) {
                passi.insert(passi.end(), size_t(p.a1 - p.a0), Passo::Tolta);
                passi.insert(passi.end(), size_t(p.b1 - p.b0), Passo::Aggiunta);
                continue;
            }
            pila.push_back({x, p.a1, y, p.b1});
            pila.push_back({p.a0, x, p.b0, y});
        }
    }

private:
    // The end of the forward snake of an optimal path's middle edit, as
    // (x, y) relative to the whole lists; false when none was found.
    bool SerpenteCentrale(int a0, int a1, int b0, int b1, int &x, int &y)
    {
        const int n = a1 - a0;
        const int m = b1 - b0;
        const int delta = n - m;
        const bool dispari = (delta & 1) != 0;
        // Two searches run towards each other, each making about half of the edits, so half the
        // summed lengths, rounded up, bounds the rounds.
        const int massimo = (n + m + 1) / 2;
        const int scarto = massimo;
        // Diagonal k sits at index scarto + k. As d ends at massimo - 1, the neighbours read at k
        // - 1 and k + 1 stay between 0 and 2 * massimo.
        const int lunghezza = 2 * massimo + 2;
        // Furthest x reached on each diagonal, from the start and from the end.
        m_avanti.assign(size_t(lunghezza), -1);
        m_indietro.assign(size_t(lunghezza), -1);
        // Seeds round 0: with d = 0 the only diagonal is 0, which takes its x from diagonal 1 and
        // so starts at x = 0.
        m_avanti[size_t(scarto + 1)] = 0;
        m_indietro[size_t(scarto + 1)] = 0;
        int k1inizio = 0, k1fine = 0, k2inizio = 0, k2fine = 0;
        const auto A = [&](int i) {
            return m_a[size_t(a0 + i)];
        };
        const auto B = [&](int j) {
            return m_b[size_t(b0 + j)];
        };
        for (int d = 0; d < massimo; ++d) {
            for (int k1 = -d + k1inizio; k1 <= d - k1fine; k1 += 2) {
                const int o1 = scarto + k1;
                // Coming from diagonal k1 + 1 keeps x and advances y, an added line; coming from
                // k1 - 1 advances x, a removed line. The neighbour that got further wins, and the
                // loop below then follows equal lines at no cost.
                int x1 =
                    (k1 == -d || (k1 != d && m_avanti[size_t(o1 - 1)] < m_avanti[size_t(o1 + 1)]))
                        ? m_avanti[size_t(o1 + 1)]
                        : m_avanti[size_t(o1 - 1)] + 1;
                int y1 = x1 - k1;
                while (x1 < n && y1 < m && A(x1) == B(y1)) {
                    ++x1;
                    ++y1;
                }
                m_avanti[size_t(o1)] = x1;
                // A path beyond the end of either range cannot be extended usefully, so later
                // rounds skip the outer diagonals on that side.
                if (x1 > n) {
                    k1fine += 2;
                } else if (y1 > m) {
                    k1inizio += 2;
                } else if (dispari) {
                    // The backward search counts from the ends, so forward diagonal k1 is its
                    // diagonal delta - k1. The paths meet once x1 reaches n - x2. With an odd
                    // delta the number of edits is odd and the meeting shows up in this pass,
                    // otherwise in the backward one.
                    const int o2 = scarto + delta - k1;
                    if (o2 >= 0 && o2 < lunghezza && m_indietro[size_t(o2)] != -1
                        && x1 >= n - m_indietro[size_t(o2)]) {
                        x = a0 + x1;
                        y = b0 + y1;
                        return true;
                    }
                }
            }
            for (int k2 = -d + k2inizio; k2 <= d - k2fine; k2 += 2) {
                const int o2 = scarto + k2;
                int x2 = (k2 == -d
                          || (k2 != d && m_indietro[size_t(o2 - 1)] < m_indietro[size_t(o2 + 1)]))
                             ? m_indietro[size_t(o2 + 1)]
                             : m_indietro[size_t(o2 - 1)] + 1;
                int y2 = x2 - k2;
                while (x2 < n && y2 < m && A(n - x2 - 1) == B(m - y2 - 1)) {
                    ++x2;
                    ++y2;
                }
                m_indietro[size_t(o2)] = x2;
                if (x2 > n) {
                    k2fine += 2;
                } else if (y2 > m) {
                    k2inizio += 2;
                } else if (!dispari) {
                    const int o1 = scarto + delta - k2;
                    if (o1 >= 0 && o1 < lunghezza && m_avanti[size_t(o1)] != -1) {
                        const int x1 = m_avanti[size_t(o1)];
                        // Same as x1 - k1, since o1 is scarto + k1. The split is reported from the
                        // forward path in both passes, so the caller gets the same kind of point.
                        const int y1 = scarto + x1 - o1;
                        if (x1 >= n - x2) {
                            x = a0 + x1;
                            y = b0 + y1;
                            return true;
                        }
                    }
                }
            }
        }
        // Ranges with no line in common end here: they need n + m edits, one round more than the
        // loop makes.
        return false;
    }

    const std::vector<int> &m_a;
    const std::vector<int> &m_b;
    qint64 m_limite;
    std::vector<int> m_avanti;
    std::vector<int> m_indietro;
};

} // namespace

// Pairs removed with added lines of the run as changed ones and counts the surplus on one side: 3
// removed and 5 added give 3 Differences, 2 Added and 5 in Total. Total thus stays the sum of the
// other four counters. An empty run adds nothing.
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
    // Lines are compared by number: equal texts share one.
    QHash<QString, int> numeri;
    const auto numera = [&numeri](const QStringList &righe) {
        std::vector<int> v;
        v.reserve(size_t(righe.size()));
        for (const QString &riga : righe) {
            auto it = numeri.find(riga);
            if (it == numeri.end())
                it = numeri.insert(riga, numeri.size());
            v.push_back(it.value());
        }
        return v;
    };
    const std::vector<int> na = numera(a);
    std::vector<int> nb;
    nb.reserve(size_t(b.size()));
    for (const QString &riga : b) {
        const auto it = numeri.constFind(riga);
        // A line unknown to the expected log gets a negative number of its own, such as -3 for the
        // third line, which cannot match since the expected numbers start at 0. Two equal unknown
        // lines may differ here, because new lines are never compared with each other.
        nb.push_back(it == numeri.constEnd() ? -1 - int(nb.size()) : it.value());
    }
    std::vector<Passo> passi;
    passi.reserve(size_t(qMax(a.size(), b.size())) + 16);
    Allineamento(na, nb, m_limiteTabella).Esegui(0, a.size(), 0, b.size(), passi);

    // Inside a run of changes the removed lines come before the added ones.
    int i = 0;
    // Both counters are raised before use, so the report shows numbers from 1. They count kept
    // lines, not the lines of the log as it was read.
    int j = 0;
    QStringList aggiunte;
    const auto chiudi = [&]() {
        m_righe.append(aggiunte);
        aggiunte.clear();
        ChiudiBlocco();
    };
    for (Passo passo : passi) {
        switch (passo) {
        case Passo::Uguale:
            chiudi();
            ++i;
            ++j;
            ++Identical;
            ++Total;
            break;
        case Passo::Aggiunta:
            ++j;
            // Added lines wait in a buffer while removed ones go straight to m_righe; chiudi
            // appends the buffer when the run ends.
            aggiunte.append(QStringLiteral(" %1 + %2").arg(j).arg(b[j - 1]));
            ++m_aggiunte;
            break;
        case Passo::Tolta:
            ++i;
            m_righe.append(QStringLiteral("%1  - %2").arg(i).arg(a[i - 1]));
            ++m_tolte;
            break;
        }
    }
    // A run that reaches the end of the logs has no identical line after it to close it.
    chiudi();
}

void TestLogComparer::WriteDifferences(QTextStream *stream, const FormatoRiga &formato) const
{
    if (!stream)
        return;
    // An empty formatter tests false, and the line is then written unchanged.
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
    // The list of differences follows only when there are some; the extended form passes no
    // formatter, so its lines differ from the simple form by the tabs alone.
    if (HasDifferences()) {
        out << "Test differences\n----------------\n\n";
        if (m_forma == Forma::Estesa)
            WriteDifferences(stream);
        else
            for (const QString &riga : m_righe)
                out << riga << '\n';
    }
}
