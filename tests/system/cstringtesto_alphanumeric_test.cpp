/*
 * Compares compareStringAlphaNumeric with a simple second implementation for each ordered pair of
 * sample texts, with and without case. The reference walks both texts in parallel, judging digit
 * runs by value and letter runs by compareString, so a mismatch points at a shortcut in the real
 * comparison.
 */
#include "system/cstringtesto.h"

#include <gtest/gtest.h>

namespace {

// Only the sign is compared; the sizes of the two results may differ.
int Segno(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool IsDigit(QChar c)
{
    return c.isDigit();
}
bool IsLetter(QChar c)
{
    return c.isLetter();
}

// Returns the index just past the run, or i itself if nothing there belongs to it.
int Fine(const QString &t, int i, bool (*appartiene)(QChar))
{
    while (i < t.size() && appartiene(t.at(i)))
        ++i;
    return i;
}

// The plain walk over both texts from their first character, without the
// shortcuts the real comparison takes over common prefixes and equal runs.
int Riferimento(const QString &a, const QString &b, bool maiuscole)
{
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    int ia = 0;
    int ib = 0;
    while (ia < a.size() && ib < b.size()) {
        if (a.at(ia).isDigit() && b.at(ib).isDigit()) {
            const int fa = Fine(a, ia, IsDigit);
            const int fb = Fine(b, ib, IsDigit);
            int sa = ia;
            int sb = ib;
            // Stops before the last digit so that "0" and "00" both keep one digit and compare
            // equal.
            while (sa < fa - 1 && a.at(sa).digitValue() == 0)
                ++sa;
            while (sb < fb - 1 && b.at(sb).digitValue() == 0)
                ++sb;
            // Without leading zeros the longer run is the larger number, so no run can overflow an
            // integer.
            if (fa - sa != fb - sb)
                return fa - sa < fb - sb ? -1 : 1;
            for (; sa < fa; ++sa, ++sb) {
                if (a.at(sa).digitValue() != b.at(sb).digitValue())
                    return a.at(sa).digitValue() < b.at(sb).digitValue() ? -1 : 1;
            }
            ia = fa;
            ib = fb;
            continue;
        }
        // Marks, blanks and a digit facing a non-digit are compared one character at a time.
        const int fa = a.at(ia).isLetter() ? Fine(a, ia, IsLetter) : ia + 1;
        const int fb = b.at(ib).isLetter() ? Fine(b, ib, IsLetter) : ib + 1;
        const int r = CStringTesto::compareString(a.mid(ia, fa - ia), b.mid(ib, fb - ib), maiuscole);
        if (r != 0)
            return r;
        ia = fa;
        ib = fb;
    }
    const bool fineA = ia >= a.size();
    const bool fineB = ib >= b.size();
    if (fineA && fineB)
        return 0;
    // With all else equal the text that ends first comes first.
    return fineA ? -1 : 1;
}

TEST(CStringTestoAlphaNumeric, ShortcutsKeepTheOrderOfThePlainWalk)
{
    // Includes equal values in other spellings: "007" and "7", and an Arabic-Indic 3 beside "3".
    const char *testi[] = {
        "",    "a",    "A",      "b",          "B",          "ab",          "a b",          "a-b",
        "a10", "a2",   "a02",    "a2b",        "a2a",        "2chf",        "20chf",        "007",
        "7",   "10.5", "10.50",  "Invoice 12", "invoice 12", "Invoice 120", "Invoice 12 x", "Ä",
        "é",   "e",    "Straße", "Strasse",    " ",          "  a",         "x\u0663y",     "x3y",
        "Ω1",  "ω1",   "a!",     "a?"};
    for (const bool maiuscole : {true, false}) {
        for (const char *x : testi) {
            for (const char *y : testi) {
                const QString a = QString::fromUtf8(x);
                const QString b = QString::fromUtf8(y);
                EXPECT_EQ(Segno(CStringTesto::compareStringAlphaNumeric(a, b, maiuscole)),
                          Segno(Riferimento(a, b, maiuscole)))
                    << x << " | " << y << " case " << maiuscole;
            }
        }
    }
}

} // namespace
