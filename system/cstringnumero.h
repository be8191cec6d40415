#pragma once

#include "system/carrotonda.h"
#include "system/cdecimal.h"

#include <QChar>
#include <QString>

// Static conversions between the internal text forms of values (numbers:
// optional "-", digits, optional "." and decimals, no grouping) and the texts
// users type and see, CDecimal and the built-in types. The shared
// international settings give the local separators. Nothing here reports an
// error: text that does not fit is cut, invalid amounts print as empty text.
class CStringNumero
{
public:
    CStringNumero() = delete;

    // Numbers: to and from the built-in types and CDecimal.
    static QString ConvFromli(long value, bool zeroAsText = false);
    static QString ConvFromBool(bool value);
    static QString ConvFromd(double value, const CArrotonda &rule, bool zeroAsText = false);
    static QString
    ConvFromDecimal(const CDecimal &value, const CArrotonda &rule, bool zeroAsText = false);
    // Rounded to a multiple of step, then printed with the rule's decimals.
    static QString ConvFromDecimalNearest(const CDecimal &value,
                                          const CArrotonda &rule,
                                          const QString &step,
                                          bool zeroAsText = false);
    static QString
    ArrotondaSNum(const QString &text, const CArrotonda &rule, bool zeroAsText = false);
    static CDecimal ConvToDecimal(const QString &text);
    // The leading number in C notation; 0.0 when there is none.
    static double ConvTod(const QString &text);
    // The leading base-10 integer with optional sign, clamped to the type's range.
    static long ConvToli(const QString &text);
    static int ConvToi(const QString &text);

    // Numbers: local text to internal text.
    static QString ConvLocalToSNum(const QString &text);
    static QString ConvToSNumSep(const QString &text, QChar decimalSeparator, QChar groupSeparator);
    static QString ConvToSNum(const QString &text, QChar decimalSeparator);
    static QString ConvLocalDecimalToSNum(const QString &text);
    static QString ConvToSNumDigits(const QString &text, QChar decimalSeparator);
    static QString CleanSNum(const QString &text);
    // Digits of any script become "0".."9", the full-width minus "-"; with a
    // decimal separator given, the local full stops become that separator.
    static QString LocalNumberToAnsiNumber(const QString &text, QChar decimalSeparator = QChar());

    // Numbers: internal text to local text.
    static QString AnsiNumberToLocalNumber(const QString &text);
    static QString ConvSNumToLocal(const QString &text);
    // The format holds "#." or "0." followed by one "0" per decimal.
    static QString
    ConvSNumToLocalFormat(const QString &text, const QString &format, const CArrotonda &rule);
    static QString ConvSNumToLocalFormatNoGroup(const QString &text,
                                                const QString &format,
                                                const CArrotonda &rule);

    // Amounts held as internal number text. Operation 0 takes the number,
    // 1 adds it, 2 subtracts it, 3 clears; any other keeps the amount.
    static QString ImportoSetNumber(const QString &amount,
                                    const QString &number,
                                    const CArrotonda &rule,
                                    int operation);
    static QString
    ImportoAddiziona(const QString &amount, const QString &number, const CArrotonda &rule);
    static QString
    ImportoSottrae(const QString &amount, const QString &number, const CArrotonda &rule);
    static int ImportoGetSign(const QString &text);
    static QString ImportoInvertiSegno(const QString &text);
    static QString ImportoSetSegnoNegativo(const QString &text);
    static QString ImportoSetSegnoPositivo(const QString &text);
    static QString ImportoTogliDecimaliZero(const QString &text, int minDecimals);

private:
    static QString
    FormatDecimals(const QString &text, const QString &format, const CArrotonda &rule, bool group);
};
