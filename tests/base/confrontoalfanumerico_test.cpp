/*
 * Compares ConfrontaAlfanumerico with CStringTesto::compareStringAlphaNumeric over every ordered
 * pair from one list of texts, so each text also meets itself and each pair is tried in both
 * directions.
 */
#include "base/confrontoalfanumerico.h"

#include "system/cstringtesto.h"

#include <gtest/gtest.h>

namespace {

// Reduces a result to -1, 0 or 1, because the two functions need to agree on the sign only, not on
// the size.
int Segno(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

TEST(ConfrontoAlfanumerico, SameSignAsTheTextOrderForEveryPair)
{
    const char *testi[] = {
        "",    "a",    "A",      "b",          "B",          "ab",          "a b",          "a-b",
        "a10", "a2",   "a02",    "a2b",        "a2a",        "2chf",        "20chf",        "007",
        "7",   "10.5", "10.50",  "Invoice 12", "invoice 12", "Invoice 120", "Invoice 12 x", "Ä",
        "é",   "e",    "Straße", "Strasse",    " ",          "  a",         "x\u0663y",     "x3y",
        "Ω1",  "ω1",   "a!",     "a?"};
    for (const char *x : testi) {
        for (const char *y : testi) {
            const QString a = QString::fromUtf8(x);
            const QString b = QString::fromUtf8(y);
            EXPECT_EQ(Segno(ConfrontaAlfanumerico(a, b)),
                      Segno(CStringTesto::compareStringAlphaNumeric(a, b, true)))
                << x << " | " << y;
        }
    }
}

} // namespace
