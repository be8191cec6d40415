/*
 * Implements CDecimal, a decimal number stored in the 16-byte decimal128 form, on top of the
 * decNumber library. A calculation unpacks the operands into decNumber values, computes with 34
 * digits and packs the result again; Apply shows the pattern. Parsing and arithmetic use the
 * context of the calling thread, while rounding and the constant tables use short-lived contexts
 * whose status is dropped. Errors raise neither exception nor signal: unreadable text becomes NaN,
 * which spreads through later arithmetic, equals nothing and comes out as the empty text or 0.
 */
#include "system/cdecimal.h"

#include "system/decnumberdecl.h"
#include "system/stradeprecedenti.h"

#include <QDebug>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

// The one place where m_quad is seen as a KorDecimal128; the free functions below reach the bytes
// through it.
class CDecimalAccess
{
public:
    static KorDecimal128 *Raw(CDecimal &d) { return reinterpret_cast<KorDecimal128 *>(d.m_quad); }
    static const KorDecimal128 *Raw(const CDecimal &d)
    {
        return reinterpret_cast<const KorDecimal128 *>(d.m_quad);
    }
};

namespace {

// The settings every thread computes with: the decQuad defaults, no traps, 34 digits.
const decContext &SharedSettings()
{
    // Initialised once even when several threads arrive together, and only copied afterwards,
    // because operations write their status into the context they are given.
    static const decContext settings = [] {
        decContext ctx;
        decContextDefault(&ctx, DEC_INIT_DECIMAL128);
        // With a trap set the library would raise SIGFPE; without one an error leaves a status bit
        // and a special value.
        ctx.traps = 0;
        ctx.digits = 34;
        return ctx;
    }();
    return settings;
}

// Set up front so that no decimal is ever computed before the settings exist.
const bool s_settingsReady = (SharedSettings(), true);

// The shared context of the calling thread: the same settings for every
// thread, but a status word of its own, so that the validity of a parse is
// never read from another thread's operation. Zero digits marks a thread whose
// copy is not made yet.
decContext &Context()
{
    thread_local decContext t_context{};
    if (Q_UNLIKELY(t_context.digits == 0))
        t_context = SharedSettings();
    return t_context;
}

// A context with the shared settings and a fresh status; its status is discarded.
decContext LocalContext(enum rounding round)
{
    decContext ctx = SharedSettings();
    ctx.status = 0;
    ctx.round = round;
    return ctx;
}

KorDecimal128 *Raw(CDecimal &d)
{
    return CDecimalAccess::Raw(d);
}
const KorDecimal128 *Raw(const CDecimal &d)
{
    return CDecimalAccess::Raw(d);
}

void ToNumber(const CDecimal &d, decNumber &n)
{
    decimal128ToNumber(Raw(d), &n);
}

void FromNumber(CDecimal &d, const decNumber &n, decContext &ctx)
{
    decimal128FromNumber(Raw(d), &n, &ctx);
}

using BinaryOp = decNumber *(*)(decNumber *, const decNumber *, const decNumber *, decContext *);

inline void Apply(CDecimal &a, const CDecimal &b, BinaryOp op)
{
    // Both operands are unpacked before `a` is written, so `a` and `b` may be the same object.
    decNumber x;
    decNumber y;
    decNumber r;
    ToNumber(a, x);
    ToNumber(b, y);
    decContext &ctx = Context();
    op(&r, &x, &y, &ctx);
    FromNumber(a, r, ctx);
}

const decNumber &ZeroNumber()
{
    static const decNumber zero = [] {
        decNumber n;
        decNumberZero(&n);
        return n;
    }();
    return zero;
}

const KorDecimal128 &ZeroQuad()
{
    // Packed once and then copied with memcpy, so that a default-constructed decimal costs no
    // conversion.
    static const KorDecimal128 zero = [] {
        KorDecimal128 q;
        decContext ctx = LocalContext(DEC_ROUND_HALF_EVEN);
        decimal128FromNumber(&q, &ZeroNumber(), &ctx);
        return q;
    }();
    return zero;
}

// 10^0, 10^-1 … 10^-33, the quanta of rounding; each entry is the previous one
// divided by ten.
constexpr int kPowerCount = 34;
const decNumber &PowerOfTen(int negativeExponent)
{
    struct Table
    {
        decNumber entries[kPowerCount];
    };
    static const Table table = [] {
        Table t;
        decContext ctx = LocalContext(DEC_ROUND_HALF_EVEN);
        decNumber ten;
        decNumberFromInt32(&ten, 10);
        decNumberFromInt32(&t.entries[0], 1);
        // 1 / 10 is 0.1 with exponent -1, and so on. Quantizing takes only the exponent from these
        // entries. The index is not checked, so callers keep it within 0 to 33.
        for (int i = 1; i < kPowerCount; ++i)
            decNumberDivide(&t.entries[i], &t.entries[i - 1], &ten, &ctx);
        return t;
    }();
    return table.entries[negativeExponent];
}

// Decimals the rounding works with: 1..33 as given, anything else whole units.
int EffectiveDecimals(const CArrotonda &rule)
{
    const int decimals = rule.GetDecimals();
    // 2 stays 2; 0, -1 and 34 give 0.
    return decimals >= 1 && decimals < kPowerCount ? decimals : 0;
}

void RoundNumber(const decNumber &value, const CArrotonda &rule, decNumber &result)
{
    const int decimals = EffectiveDecimals(rule);
    const int mode = rule.GetMode();
    const bool halfUp =
        mode == CArrotonda::ARROT_HALF_UP || mode == CArrotonda::ARROT_HALF_UP_COMPATIBILITYV4;
    decContext ctx = LocalContext(halfUp ? DEC_ROUND_HALF_UP : DEC_ROUND_HALF_EVEN);
    // The two-step rounding needs the quantum of decimals + 2 from the table;
    // at 32 and 33 decimals there is none, and the mode rounds in one step.
    if (rule.IsCompatibilityV4() && decimals + 2 < kPowerCount) {
        // First to two extra decimals half-even, then to the target in the rule's mode. With 2
        // decimals and half-up, 2.344996 becomes 2.3450 and then 2.35, where a single step gives
        // 2.34.
        decContext even = LocalContext(DEC_ROUND_HALF_EVEN);
        decNumber near;
        decNumberQuantize(&near, &value, &PowerOfTen(decimals + 2), &even);
        decNumberQuantize(&result, &near, &PowerOfTen(decimals), &ctx);
    } else {
        // Quantizing gives NaN when the result would need more than 34 digits, for example 33
        // digits before the point with 2 decimals.
        decNumberQuantize(&result, &value, &PowerOfTen(decimals), &ctx);
    }
}

// Latin-1 bytes of the text into buffer (zero-terminated); characters outside
// Latin-1 and embedded zeros become '?', which no number contains.
bool ToLatin1(const QString &text, char *buffer, int size)
{
    const int length = text.size();
    // One place is kept for the terminator. A text that does not fit is refused, not cut, and
    // ParseQString then takes its heap buffer.
    if (length >= size)
        return false;
    const QChar *chars = text.constData();
    for (int i = 0; i < length; ++i) {
        const ushort u = chars[i].unicode();
        buffer[i] = (u == 0 || u > 0xff) ? '?' : char(u);
    }
    buffer[length] = '\0';
    return true;
}

// Parses in the calling thread's context; true when the text was a number.
bool ParseLatin1(CDecimal &d, const char *text)
{
    decContext &ctx = Context();
    // Status bits stay set until cleared; without this an earlier failed parse would make a good
    // text look bad.
    decContextClearStatus(&ctx, DEC_Conversion_syntax);
    // On failure `d` holds NaN. The parser also takes "NaN", "Infinity" and exponents such as
    // "1E5" as numbers.
    decimal128FromString(Raw(d), text, &ctx);
    return !decContextTestStatus(&ctx, DEC_Conversion_syntax);
}

bool ParseQString(CDecimal &d, const QString &text)
{
    char buffer[128];
    if (ToLatin1(text, buffer, int(sizeof(buffer))))
        return ParseLatin1(d, buffer);
    QByteArray bytes(text.size(), Qt::Uninitialized);
    const QChar *chars = text.constData();
    for (int i = 0; i < text.size(); ++i) {
        const ushort u = chars[i].unicode();
        bytes[i] = (u == 0 || u > 0xff) ? '?' : char(u);
    }
    return ParseLatin1(d, bytes.constData());
}

void WarnInvalid(const QString &text)
{
    qWarning().noquote() << "CDecimal invalid syntax:" << text;
}

// To-scientific-string of a number; empty for specials and, unless zeroAsText, for zero.
QString NumberText(const decNumber &n, bool zeroAsText)
{
    if (decNumberIsSpecial(&n))
        return QString();
    if (decNumberIsZero(&n))
        return zeroAsText ? QStringLiteral("0") : QString();
    // The library asks for room for the digits plus 14 characters. Trailing zeros are kept, so
    // 1.50 stays "1.50", and large exponents show as in "1E+40".
    char buffer[kDecimal128StringLength + 16];
    decNumberToString(&n, buffer);
    return QString::fromLatin1(buffer);
}

void SetInt(CDecimal &d, int value)
{
    decNumber n;
    decNumberFromInt32(&n, value);
    // An int has at most ten digits, so packing never rounds it.
    FromNumber(d, n, Context());
}

// Compares a and b; false when they are unordered (a NaN is involved).
bool Compare(const CDecimal &a, const CDecimal &b, int &order)
{
    decNumber x;
    decNumber y;
    decNumber r;
    ToNumber(a, x);
    ToNumber(b, y);
    // Compares values, not forms: 1.0 and 1.00 give 0. With a NaN, `order` is left untouched.
    decNumberCompare(&r, &x, &y, &Context());
    if (decNumberIsNaN(&r))
        return false;
    order = decNumberIsZero(&r) ? 0 : (decNumberIsNegative(&r) ? -1 : 1);
    return true;
}

} // namespace

CDecimal::CDecimal()
{
    std::memcpy(m_quad, &ZeroQuad(), sizeof(m_quad));
}

CDecimal::CDecimal(int value)
{
    if (value == 0)
        std::memcpy(m_quad, &ZeroQuad(), sizeof(m_quad));
    else
        SetInt(*this, value);
}

CDecimal::CDecimal(double value)
{
    SetFromDouble(value);
}

CDecimal::CDecimal(const QString &text)
{
    SetFromQString(text);
}

void CDecimal::SetFromQString(const QString &text)
{
    // Empty text means zero here, while unreadable text leaves NaN and a warning.
    if (text.isEmpty()) {
        SetZero();
        return;
    }
    if (!ParseQString(*this, text))
        WarnInvalid(text);
}

void CDecimal::SetFromString(const char *text)
{
    // Null is read as the empty text. Unlike in SetFromQString that is not zero but no number: the
    // value becomes NaN and the warning is logged.
    if (!ParseLatin1(*this, text ? text : ""))
        WarnInvalid(QString::fromLatin1(text ? text : ""));
}

void CDecimal::SetFromString(const QByteArray &text)
{
    SetFromString(text.constData());
}

void CDecimal::SetFromDouble(double value)
{
    // Also true for -0.0, which thus becomes the plain zero.
    if (value == 0.0) {
        SetZero();
        return;
    }
    const double magnitude = std::fabs(value);
    // These values are stored without decimals, the others with six: 7.0 gives "7", but 8.0 gives
    // "8.000000". The numbers are equal either way, yet changing this set changes the texts
    // GetAsQString returns.
    if ((magnitude <= 7.0 && value == std::trunc(value)) || magnitude == 10.0 || magnitude == 100.0
        || magnitude == 1000.0) {
        SetInt(*this, int(value));
        return;
    }
    // Fixed notation of the largest double: 309 digits, the point and 6 decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + 32];
    // Six decimals drop binary noise, so 0.1 + 0.2 becomes 0.300000, and magnitudes below
    // 0.0000005 become zero. The last byte of the buffer is held back for the terminator.
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof(buffer) - 1, value, std::chars_format::fixed, 6);
    *r.ptr = '\0';
    ParseLatin1(*this, buffer);
}

void CDecimal::SetOne()
{
    SetInt(*this, 1);
}

void CDecimal::SetZero()
{
    std::memcpy(m_quad, &ZeroQuad(), sizeof(m_quad));
}

CDecimal &CDecimal::operator+=(const CDecimal &other)
{
    Apply(*this, other, &decNumberAdd);
    return *this;
}

CDecimal &CDecimal::operator-=(const CDecimal &other)
{
    Apply(*this, other, &decNumberSubtract);
    return *this;
}

CDecimal &CDecimal::operator*=(const CDecimal &other)
{
    Apply(*this, other, &decNumberMultiply);
    return *this;
}

CDecimal &CDecimal::operator/=(const CDecimal &other)
{
    // Dividing by zero gives infinity, and zero by zero gives NaN.
    Apply(*this, other, &decNumberDivide);
    return *this;
}

CDecimal &CDecimal::operator%=(const CDecimal &other)
{
    // The remainder takes the sign of the dividend: -7 and 3 give -1.
    Apply(*this, other, &decNumberRemainder);
    return *this;
}

CDecimal CDecimal::operator-() const
{
    decNumber x;
    ToNumber(*this, x);
    // Zero times -1 would be a negative zero, which LeggiUnita refuses.
    if (decNumberIsZero(&x))
        return *this;
    decNumber minusOne;
    decNumberFromInt32(&minusOne, -1);
    decContext &ctx = Context();
    decNumber r;
    decNumberMultiply(&r, &x, &minusOne, &ctx);
    CDecimal result;
    FromNumber(result, r, ctx);
    return result;
}

CDecimal CDecimal::Abs() const
{
    decNumber x;
    ToNumber(*this, x);
    decContext &ctx = Context();
    decNumber r;
    decNumberAbs(&r, &x, &ctx);
    CDecimal result;
    FromNumber(result, r, ctx);
    return result;
}

namespace {

// A plain "-?digits[.digits]" text of at most 34 digits, read straight into
// a decNumber: exactly what parsing it into the 16-byte form and reading that
// back gives, without the two conversions. False for any other text.
bool LeggiNumeroSemplice(const QString &text, decNumber &number)
{
    constexpr int kMaxCifre = 34;
    // Room for 34 digits, sign, point and terminator.
    char buffer[kMaxCifre + 3];
    const int length = text.size();
    if (length == 0 || length >= int(sizeof(buffer)))
        return false;
    const QChar *chars = text.constData();
    const int primaCifra = chars[0] == QLatin1Char('-') ? 1 : 0;
    if (primaCifra == length)
        return false;
    // Without a sign the loop starts at 0 and overwrites this character.
    buffer[0] = '-';
    bool punto = false;
    bool cifraDopoPunto = false;
    quint32 coefficiente = 0;
    int decimali = 0;
    for (int i = primaCifra; i < length; ++i) {
        const ushort u = chars[i].unicode();
        if (u >= '0' && u <= '9') {
            cifraDopoPunto |= punto;
            decimali += punto ? 1 : 0;
            // Wraps around beyond nine digits, which does no harm: the value is used only when
            // cifre <= 9.
            coefficiente = coefficiente * 10 + (u - '0');
        } else if (u == '.' && !punto && i > primaCifra) {
            punto = true;
        } else {
            return false;
        }
        buffer[i] = char(u);
    }
    const int cifre = length - primaCifra - (punto ? 1 : 0);
    // "5." is refused here and ".5" in the loop; both are left to the full parser.
    if ((punto && !cifraDopoPunto) || cifre > kMaxCifre)
        return false;
    // Up to 9 digits the coefficient fits a 32-bit integer: the number the
    // parser reads is that integer, the decimals as exponent and the sign.
    if (cifre <= 9) {
        // "-12.50" gives coefficient 1250, exponent -2 and the sign bit, so the trailing zero
        // survives as it does in the parser.
        decNumberFromUInt32(&number, coefficiente);
        number.exponent = -decimali;
        if (primaCifra == 1)
            number.bits |= DECNEG;
        return true;
    }
    buffer[length] = '\0';
    decContext ctx = LocalContext(DEC_ROUND_HALF_EVEN);
    decNumberFromString(&number, buffer, &ctx);
    return ctx.status == 0;
}

// a op text, the text read as a plain number where it is one.
void ApplicaTesto(CDecimal &a, const QString &text, BinaryOp op)
{
    decNumber y;
    // With StradePrecedenti::attive set, all texts take the full parse. So do texts that are not
    // plain, such as "1E5"; an unreadable one is logged there and turns the result into NaN.
    if (StradePrecedenti::attive || !LeggiNumeroSemplice(text, y)) {
        Apply(a, CDecimal(text), op);
        return;
    }
    decNumber x;
    decNumber r;
    ToNumber(a, x);
    decContext &ctx = Context();
    op(&r, &x, &y, &ctx);
    FromNumber(a, r, ctx);
}

} // namespace

void CDecimal::ImportoAddiziona(const QString &text)
{
    // Empty text leaves the value as it is, without a round of unpacking and packing.
    if (!text.isEmpty())
        ApplicaTesto(*this, text, &decNumberAdd);
}

void CDecimal::ImportoSottrai(const QString &text)
{
    if (!text.isEmpty())
        ApplicaTesto(*this, text, &decNumberSubtract);
}

CDecimal CDecimal::DaUnita(qint64 units, int decimals)
{
    const bool negative = units < 0;
    // The smallest qint64 has no positive counterpart; adding one before the negation and again
    // afterwards, in unsigned arithmetic, avoids the overflow.
    const quint64 magnitude = negative ? quint64(-(units + 1)) + 1 : quint64(units);
    decNumber n;
    decContext ctx = LocalContext(DEC_ROUND_HALF_EVEN);
    if (magnitude <= std::numeric_limits<quint32>::max()) {
        decNumberFromUInt32(&n, quint32(magnitude));
    } else {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof(buffer) - 1, magnitude).ptr;
        *end = '\0';
        decNumberFromString(&n, buffer, &ctx);
    }
    // The scale is set directly on the exponent: 12345 with 2 decimals is 123.45, with no
    // division.
    n.exponent = -decimals;
    if (negative)
        n.bits |= DECNEG;
    CDecimal d;
    FromNumber(d, n, ctx);
    return d;
}

bool CDecimal::LeggiUnita(qint64 &units, int &decimals) const
{
    constexpr int kMaxDigits = 17;
    decNumber n;
    ToNumber(*this, n);
    // Accepts what fits a qint64 with 0 to 17 decimals: at most 17 digits and no positive
    // exponent, so 1E+3 is refused. Negative zero is refused because an integer cannot carry its
    // sign.
    if (decNumberIsSpecial(&n) || (decNumberIsZero(&n) && decNumberIsNegative(&n)) || n.exponent > 0
        || n.exponent < -kMaxDigits || n.digits > kMaxDigits)
        return false;
    const bool negative = decNumberIsNegative(&n);
    // Reverses DaUnita: -123.45 gives -12345 and 2. With the exponent set to 0 the number prints
    // as bare digits, which from_chars reads whole. `decimals` is written before the last check,
    // so both outputs count only when the result is true.
    decimals = -n.exponent;
    n.exponent = 0;
    n.bits &= ~DECNEG;
    char buffer[kMaxDigits + 14];
    decNumberToString(&n, buffer);
    qint64 magnitude = 0;
    const auto letto = std::from_chars(buffer, buffer + std::strlen(buffer), magnitude);
    if (letto.ec != std::errc() || *letto.ptr != '\0')
        return false;
    units = negative ? -magnitude : magnitude;
    return true;
}

bool operator==(const CDecimal &a, const CDecimal &b)
{
    int order = 0;
    // False whenever a NaN is involved, even when a NaN is compared with itself.
    return Compare(a, b, order) && order == 0;
}

bool operator<(const CDecimal &a, const CDecimal &b)
{
    int order = 0;
    return Compare(a, b, order) && order < 0;
}

bool CDecimal::IsZero() const
{
    decNumber x;
    ToNumber(*this, x);
    return decNumberIsZero(&x);
}

bool CDecimal::IsNaN() const
{
    decNumber x;
    ToNumber(*this, x);
    return decNumberIsNaN(&x);
}

bool CDecimal::IsInfinite() const
{
    decNumber x;
    ToNumber(*this, x);
    return decNumberIsInfinite(&x);
}

int CDecimal::GetSign() const
{
    decNumber x;
    ToNumber(*this, x);
    // A negative zero counts as 0 too, and a NaN falls through to 1.
    if (decNumberIsZero(&x))
        return 0;
    if (decNumberIsNegative(&x) && !decNumberIsNaN(&x))
        return -1;
    return 1;
}

bool CDecimal::IsStringNumberValid(const QString &text)
{
    // Empty text is not valid here, although SetFromQString reads it as zero. The parse goes into
    // a scratch value and logs nothing.
    if (text.isEmpty())
        return false;
    CDecimal scratch;
    return ParseQString(scratch, text);
}

CDecimal CDecimal::Arrotonda(const CArrotonda &rule) const
{
    decNumber x;
    ToNumber(*this, x);
    decNumber r;
    RoundNumber(x, rule, r);
    CDecimal result;
    FromNumber(result, r, Context());
    return result;
}

CDecimal CDecimal::ArrotondaNearest(const CDecimal &step, const CArrotonda &rule) const
{
    const CDecimal size = step.Abs();
    // A zero step would mean a division by zero, so the value stays as it is.
    if (size.IsZero())
        return *this;
    CDecimal quotient = *this / size;
    // Rounds the number of steps, not the value, and takes only the mode from the rule: 1.13 with
    // step 0.05 gives 22.6, then 23, then 1.15.
    quotient = quotient.Arrotonda(CArrotonda(0, rule.GetMode()));
    return quotient * size;
}

QString CDecimal::GetAsQString(bool zeroAsText) const
{
    decNumber x;
    ToNumber(*this, x);
    return NumberText(x, zeroAsText);
}

QString CDecimal::GetAsQString(const CArrotonda &rule, bool zeroAsText) const
{
    decNumber x;
    ToNumber(*this, x);
    // Zero gets the decimals of the rule: "0.00" for 2 and "0" for none.
    if (decNumberIsZero(&x)) {
        if (!zeroAsText)
            return QString();
        const int decimals = EffectiveDecimals(rule);
        if (decimals == 0)
            return QStringLiteral("0");
        return QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
    }
    if (decNumberIsSpecial(&x))
        return QString();
    decNumber r;
    RoundNumber(x, rule, r);
    return NumberText(r, zeroAsText);
}

QString CDecimal::GetAsIntegerString() const
{
    // 2.5 gives "3". Zero, and whatever rounds to it, gives the empty text.
    return GetAsQString(CArrotonda(0, CArrotonda::ARROT_HALF_UP), false);
}

double CDecimal::GetAsDouble() const
{
    decNumber x;
    ToNumber(*this, x);
    if (decNumberIsSpecial(&x) || decNumberIsZero(&x))
        return 0.0;
    char buffer[kDecimal128StringLength + 16];
    decNumberToString(&x, buffer);
    double value = 0.0;
    // Independent of the locale. A number outside the range of double leaves `value` at 0.0.
    std::from_chars(buffer, buffer + std::strlen(buffer), value);
    return value;
}

int CDecimal::GetAsLong() const
{
    const QString text = GetAsIntegerString();
    bool ok = false;
    // The empty text for zero and a number beyond int both fail here and give 0. Half-up rounds
    // away from zero, so -2.5 gives -3.
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

QString CDecimal::GetLibraryVersion()
{
    return QString::fromLatin1(decNumberVersion());
}
