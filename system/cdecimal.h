#pragma once

#include "system/carrotonda.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

// A decimal floating-point value of 34 significant digits: one decimal128 as
// the decNumber library encodes it, computed in a 34-digit, half-even context
// that never traps. Invalid input and impossible operations give NaN or an
// infinity, whose text is empty. The exponent is kept, so "2.330000" prints as
// it was read while it compares equal to 2.33.
class CDecimal
{
public:
    CDecimal();
    CDecimal(int value);
    explicit CDecimal(double value);
    // Empty text gives zero; text that is not a number gives NaN and a warning.
    explicit CDecimal(const QString &text);

    void SetFromQString(const QString &text);
    // Latin-1 bytes; unlike SetFromQString an empty text is a syntax error.
    void SetFromString(const char *text);
    void SetFromString(const QByteArray &text);
    // 0.0 and the integers -7..7, +-10, +-100, +-1000 are taken exactly; any
    // other double goes through its fixed-point text with 6 decimals.
    void SetFromDouble(double value);
    void SetOne();
    void SetZero();

    CDecimal &operator+=(const CDecimal &other);
    CDecimal &operator-=(const CDecimal &other);
    CDecimal &operator*=(const CDecimal &other);
    CDecimal &operator/=(const CDecimal &other);
    // Remainder with the sign of the dividend.
    CDecimal &operator%=(const CDecimal &other);
    // Zero is returned unchanged (never a negative zero); the exponent stays.
    CDecimal operator-() const;
    CDecimal Abs() const;

    // Add or subtract a number text in the internal form; empty text does nothing.
    void ImportoAddiziona(const QString &text);
    void ImportoSottrai(const QString &text);

    // units x 10^-decimals with exactly that exponent; decimals 0..17,
    // |units| below 10^17.
    static CDecimal DaUnita(qint64 units, int decimals);
    // The inverse of DaUnita: false for NaN, infinities, a negative zero, a
    // positive exponent, more than 17 decimals or more than 17 digits.
    bool LeggiUnita(qint64 &units, int &decimals) const;

    // NaN compares equal to nothing, and is neither smaller nor greater.
    friend bool operator==(const CDecimal &a, const CDecimal &b);
    friend bool operator<(const CDecimal &a, const CDecimal &b);

    bool IsZero() const;
    bool IsNaN() const;
    bool IsInfinite() const;
    // 0 for zero, -1 for a negative value, 1 otherwise (NaN included).
    int GetSign() const;

    static bool IsStringNumberValid(const QString &text);

    // Quantized to the rule's decimals, trailing zeros kept.
    CDecimal Arrotonda(const CArrotonda &rule) const;
    // Rounded to a multiple of |step| by the rule's mode; a zero step changes nothing.
    CDecimal ArrotondaNearest(const CDecimal &step, const CArrotonda &rule) const;

    // Scientific text of the value as stored; empty for NaN, infinities and,
    // unless zeroAsText, zero (which then prints "0").
    QString GetAsQString(bool zeroAsText = false) const;
    // Text rounded by the rule, with exactly its decimals; a zero value with
    // zeroAsText prints "0" or "0.00…" with the rule's decimals.
    QString GetAsQString(const CArrotonda &rule, bool zeroAsText = false) const;
    QString GetAsIntegerString() const;
    double GetAsDouble() const;
    // The rounded integer, or 0 outside the 32-bit range.
    int GetAsLong() const;

    static QString GetLibraryVersion();

private:
    friend class CDecimalAccess;
    alignas(16) unsigned char m_quad[16];
};

static_assert(sizeof(CDecimal) == 16, "CDecimal is one decimal128");

inline CDecimal operator+(CDecimal a, const CDecimal &b)
{
    return a += b;
}
inline CDecimal operator-(CDecimal a, const CDecimal &b)
{
    return a -= b;
}
inline CDecimal operator*(CDecimal a, const CDecimal &b)
{
    return a *= b;
}
inline CDecimal operator/(CDecimal a, const CDecimal &b)
{
    return a /= b;
}
inline CDecimal operator%(CDecimal a, const CDecimal &b)
{
    return a %= b;
}

inline bool operator!=(const CDecimal &a, const CDecimal &b)
{
    return !(a == b);
}
inline bool operator>(const CDecimal &a, const CDecimal &b)
{
    return b < a;
}
inline bool operator<=(const CDecimal &a, const CDecimal &b)
{
    return a < b || a == b;
}
inline bool operator>=(const CDecimal &a, const CDecimal &b)
{
    return b < a || a == b;
}

Q_DECLARE_TYPEINFO(CDecimal, Q_MOVABLE_TYPE);
Q_DECLARE_METATYPE(CDecimal)
