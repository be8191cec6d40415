#pragma once

#include "system/cdecimal.h"

#include <QString>

// Evaluates an arithmetic formula typed into a number cell: numbers in the
// local form of the shared international settings, "+", "-", "*", "/",
// parentheses and unary signs, with "*" and "/" binding before "+" and "-".
// A leading "=" is allowed. Computed in CDecimal, so "1/5" is exactly 0.2.
class EspressioneNumerica
{
public:
    EspressioneNumerica() = delete;

    // False for a malformed formula, a division by zero or a result that is
    // not finite; the result is then left untouched.
    static bool Calcola(const QString &testo, CDecimal &risultato);

    // True when the whole text (blanks around it aside) is one local number:
    // exactly what CStringNumero::ConvLocalToSNum reads without cutting.
    static bool IsNumeroLocale(const QString &testo);

    // The value in the internal number form (no exponent, "." as point);
    // empty for zero and for a value that is not finite.
    static QString TestoInterno(const CDecimal &valore);
};
