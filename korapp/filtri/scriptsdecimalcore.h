#pragma once

#include <QString>

// The arithmetic of Korvel.SDecimal on amount texts, shared by both engines'
// objects. Operands are texts in the internal number form (the empty text is
// zero, anything unreadable not-a-number); every result is a text, empty for
// not-a-number, an infinity or a division by zero.
class ScriptSDecimalCore
{
public:
    static constexpr int kHalfUp = 0;
    static constexpr int kHalfEven = 1;

    // The rounding a script's context asks for; without "decimals" and
    // "mode" the results come back unrounded.
    struct Contesto
    {
        bool presente = false;
        int decimali = 2;
        int modo = kHalfUp;
    };
    // Builds a context from the keys the script's object has: a present
    // "decimals" gives the absolute value of its integer, a "mode" of 1 half even.
    static Contesto Leggi(bool conDecimali, int decimali, bool conModo, int modo);

    static QString Abs(const QString &v1, const Contesto &contesto);
    static QString Add(const QString &v1, const QString &v2, const Contesto &contesto);
    static QString Subtract(const QString &v1, const QString &v2, const Contesto &contesto);
    static QString Multiply(const QString &v1, const QString &v2, const Contesto &contesto);
    static QString Divide(const QString &v1, const QString &v2, const Contesto &contesto);
    static QString Remainder(const QString &v1, const QString &v2, const Contesto &contesto);
    static QString Invert(const QString &v1, const Contesto &contesto);
    // v1 when v2 < v1, else v2 (equal values give v2).
    static QString Max(const QString &v1, const QString &v2, const Contesto &contesto);
    // v1 when v1 < v2, else v2 (equal values give v2).
    static QString Min(const QString &v1, const QString &v2, const Contesto &contesto);
    static QString Round(const QString &v1, const Contesto &contesto);
    static QString
    RoundNearest(const QString &v1, const QString &nearest, const Contesto &contesto);
    // 1, 0 or -1 numerically; -1 when either is not a number.
    static int Compare(const QString &v1, const QString &v2);
    static bool IsZero(const QString &v1);
    // 0, -1 or 1 (not-a-number included).
    static int Sign(const QString &v1);
};
