/*
 * Orders two texts by walking them in step, run by run: digit runs compare by numeric value,
 * letter runs and single other characters by locale. ConfrontaAlfanumerico skips the common
 * prefix, steps back to the start of the run it ended in, then goes on until a pair of runs
 * differs or a text ends. Digit runs are never turned into integers, so their length cannot cause
 * an overflow.
 */
#include "base/confrontoalfanumerico.h"

#include "system/cstringtesto.h"

#include <QStringView>

#include <algorithm>

namespace {
int Cifra(QChar c)
{
    const ushort u = c.unicode();
    // isDigit also accepts decimal digits outside ASCII, so those get their value from digitValue.
    return u >= '0' && u <= '9' ? u - '0' : c.digitValue();
}

// Without leading zeros the longer run is the larger number; runs of equal
// length compare digit by digit.
int ConfrontaCifre(const QString &a, int ia, int fa, const QString &b, int ib, int fb)
{
    // The last digit is never skipped, so "000" still compares as "0". For "007" and "10" this
    // leaves "7" against "10", and the shorter run is the smaller number.
    while (ia < fa - 1 && Cifra(a.at(ia)) == 0)
        ++ia;
    while (ib < fb - 1 && Cifra(b.at(ib)) == 0)
        ++ib;
    if (fa - ia != fb - ib)
        return fa - ia < fb - ib ? -1 : 1;
    for (; ia < fa; ++ia, ++ib) {
        const int da = Cifra(a.at(ia));
        const int db = Cifra(b.at(ib));
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

int FineCifre(const QString &testo, int i)
{
    while (i < testo.size() && testo.at(i).isDigit())
        ++i;
    return i;
}

// A letter run, or else one character.
int FineSegmento(const QString &testo, int i)
{
    if (!testo.at(i).isLetter())
        return i + 1;
    while (i < testo.size() && testo.at(i).isLetter())
        ++i;
    return i;
}
} // namespace

int ConfrontaAlfanumerico(const QString &a, const QString &b)
{
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    // Runs before the first differing character are the same in both texts
    // and compare equal, so the scan starts at the run holding that character.
    const int comuni = std::min(a.size(), b.size());
    int inizio = 0;
    while (inizio < comuni && a.at(inizio) == b.at(inizio))
        ++inizio;
    if (inizio == a.size() && inizio == b.size())
        return 0;
    if (inizio > 0) {
        // A difference inside a number must be judged on the whole number. "a10" and "a1b" first
        // differ at index 2; stepping back to 1 compares 10 with 1 instead of "0" with "b".
        if (a.at(inizio - 1).isDigit()) {
            while (inizio > 0 && a.at(inizio - 1).isDigit())
                --inizio;
        } else if (a.at(inizio - 1).isLetter()) {
            while (inizio > 0 && a.at(inizio - 1).isLetter())
                --inizio;
        }
    }
    int ia = inizio;
    int ib = inizio;
    while (ia < a.size() && ib < b.size()) {
        if (a.at(ia).isDigit() && b.at(ib).isDigit()) {
            const int fa = FineCifre(a, ia);
            const int fb = FineCifre(b, ib);
            const int r = ConfrontaCifre(a, ia, fa, b, ib, fb);
            if (r != 0)
                return r;
            ia = fa;
            ib = fb;
            continue;
        }
        // Reached when at least one side is not a digit; a digit on the other side then counts as
        // a segment of one character.
        const int fa = FineSegmento(a, ia);
        const int fb = FineSegmento(b, ib);
        const QStringView sa = QStringView(a).mid(ia, fa - ia);
        const QStringView sb = QStringView(b).mid(ib, fb - ib);
        if (sa != sb) {
            // Different runs may still rank as equal; the scan then moves past both, each by its
            // own length.
            const int r = CStringTesto::compareString(sa.toString(), sb.toString(), true);
            if (r != 0)
                return r;
        }
        ia = fa;
        ib = fb;
    }
    // The text that ends first sorts first. Zero does not mean identical texts: "a01" and "a1" end
    // together with no difference found.
    const bool fineA = ia >= a.size();
    const bool fineB = ib >= b.size();
    if (fineA && fineB)
        return 0;
    return fineA ? -1 : 1;
}
