/*
 * Converts numbers between the text users type, the internal number text, CDecimal and the
 * built-in types. Local text loses its group separators, then has its digits and decimal separator
 * unified, and is finally cut at the first character that does not fit; the way back inserts
 * groups and the local decimal point. Rounding and sums go through CDecimal, while sign changes
 * work on the characters alone. The sign functions share a per-thread store of the last two
 * inversions, filled by ImportoInvertiSegno and also read by ImportoSetSegnoPositivo;
 * StradePrecedenti::attive turns those lookups off.
 */
#include "system/cstringnumero.h"

#include "system/cstringtesto.h"
#include "system/impostazioniinternazionali.h"
#include "system/stradeprecedenti.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

const QChar kPoint = QLatin1Char('.');
const QChar kMinus = QLatin1Char('-');

// Narrower than QChar::isDigit, which also accepts the digits of other scripts; subtracting '0'
// from those would not give 0 to 9.
bool IsAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Leading integer as strtol reads it: blanks, an optional sign, digits.
// Saturates instead of overflowing.
qint64 LeadingInteger(const QString &text, qint64 minimum, qint64 maximum)
{
    int pos = 0;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == kMinus || text.at(pos) == QLatin1Char('+'))) {
        negative = text.at(pos) == kMinus;
        ++pos;
    }
    // Built up in the direction of the sign, so the minimum can be reached although its magnitude
    // does not fit as a positive value.
    qint64 value = 0;
    for (; pos < text.size() && IsAsciiDigit(text.at(pos)); ++pos) {
        const int digit = text.at(pos).unicode() - '0';
        if (negative) {
            value = value < (minimum + digit) / 10 ? minimum : value * 10 - digit;
        } else {
            // The bound is tested before multiplying. With a maximum of 2147483647 and value
            // 214748364, a digit 7 still fits, but for 8 the limit is 214748363 and the result
            // becomes the maximum, where further digits leave it.
            value = value > (maximum - digit) / 10 ? maximum : value * 10 + digit;
        }
    }
    return value;
}

QString InsertGroups(const QString &integerPart, QChar separator)
{
    const int start = integerPart.startsWith(kMinus) ? 1 : 0;
    QString result = integerPart;
    // Works from the right, so an insertion does not shift the positions still to come. Stopping
    // at start keeps a separator from following the minus: "-123456" gets one at 4 and none at 1.
    for (int pos = result.size() - 3; pos > start; pos -= 3)
        result.insert(pos, separator);
    return result;
}

} // namespace

QString CStringNumero::ConvFromli(long value, bool zeroAsText)
{
    // Zero prints as empty text unless the caller asks for "0"; ConvFromBool treats false the same
    // way.
    if (value == 0)
        return zeroAsText ? QStringLiteral("0") : QString();
    return QString::number(value);
}

QString CStringNumero::ConvFromBool(bool value)
{
    return value ? QStringLiteral("1") : QString();
}

QString CStringNumero::ConvFromd(double value, const CArrotonda &rule, bool zeroAsText)
{
    return CDecimal(value).GetAsQString(rule, zeroAsText);
}

QString
CStringNumero::ConvFromDecimal(const CDecimal &value, const CArrotonda &rule, bool zeroAsText)
{
    return value.GetAsQString(rule, zeroAsText);
}

QString CStringNumero::ConvFromDecimalNearest(const CDecimal &value,
                                              const CArrotonda &rule,
                                              const QString &step,
                                              bool zeroAsText)
{
    // Rounds twice: first to the step, then to the decimals of the rule. A step finer than those
    // decimals, such as 0.05 with one decimal, does not survive the printing.
    return value.ArrotondaNearest(CDecimal(step), rule).GetAsQString(rule, zeroAsText);
}

QString CStringNumero::ArrotondaSNum(const QString &text, const CArrotonda &rule, bool zeroAsText)
{
    return CDecimal(text).GetAsQString(rule, zeroAsText);
}

CDecimal CStringNumero::ConvToDecimal(const QString &text)
{
    return CDecimal(text);
}

double CStringNumero::ConvTod(const QString &text)
{
    // The longest prefix of the form [blanks][sign]digits[.digits][e[sign]digits].
    int pos = 0;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    const int start = pos;
    if (pos < text.size() && (text.at(pos) == kMinus || text.at(pos) == QLatin1Char('+')))
        ++pos;
    // Counts digits on both sides of the point, so ".5" and "5." are numbers while "." and "-"
    // give 0.0.
    int digits = 0;
    for (; pos < text.size() && IsAsciiDigit(text.at(pos)); ++pos)
        ++digits;
    if (pos < text.size() && text.at(pos) == kPoint) {
        ++pos;
        for (; pos < text.size() && IsAsciiDigit(text.at(pos)); ++pos)
            ++digits;
    }
    if (digits == 0)
        return 0.0;
    if (pos < text.size()
        && (text.at(pos) == QLatin1Char('e') || text.at(pos) == QLatin1Char('E'))) {
        int exponent = pos + 1;
        if (exponent < text.size()
            && (text.at(exponent) == kMinus || text.at(exponent) == QLatin1Char('+')))
            ++exponent;
        if (exponent < text.size() && IsAsciiDigit(text.at(exponent))) {
            pos = exponent;
            while (pos < text.size() && IsAsciiDigit(text.at(pos)))
                ++pos;
        }
    }
    // QString::toDouble reads the C notation whatever the locale.
    bool ok = false;
    const double value = text.mid(start, pos - start).toDouble(&ok);
    // A value too large for a double also clears ok and comes back as 0.0, not as infinity.
    return ok ? value : 0.0;
}

long CStringNumero::ConvToli(const QString &text)
{
    // The range is that of the platform's long, which has 32 bits on Windows and 64 on most other
    // 64-bit systems.
    return long(
        LeadingInteger(text, std::numeric_limits<long>::min(), std::numeric_limits<long>::max()));
}

int CStringNumero::ConvToi(const QString &text)
{
    return int(
        LeadingInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString CStringNumero::ConvLocalToSNum(const QString &text)
{
    return ConvToSNumSep(text,
                         ImpostazioniInternazionali::GetDecimalPoint(),
                         ImpostazioniInternazionali::GetGroupSeparator());
}

QString
CStringNumero::ConvToSNumSep(const QString &text, QChar decimalSeparator, QChar groupSeparator)
{
    // With both separators equal, removing the groups would remove the decimal separator too.
    if (groupSeparator == decimalSeparator)
        return ConvToSNum(text, decimalSeparator);
    QString stripped = text;
    // Groups must go first, since ConvToSNum takes a "." as the decimal point. With "." for groups
    // and "," for decimals, "1.234,56" becomes "1234,56" and then "1234.56"; unstripped it would
    // be cut to "1.234".
    stripped.remove(groupSeparator);
    return ConvToSNum(stripped, decimalSeparator);
}

QString CStringNumero::ConvToSNum(const QString &text, QChar decimalSeparator)
{
    if (text.isEmpty())
        return text;
    QString number = LocalNumberToAnsiNumber(text, decimalSeparator);
    // A "." already in the text stays, so "1.5" is read as 1.5 even when the decimal separator is
    // ",".
    if (decimalSeparator != kPoint)
        number.replace(decimalSeparator, kPoint);

    // A single other punctuation mark is taken as the decimal point when a
    // digit stands before it ("12,5"); "/3" is no number.
    int otherPos = -1;
    int otherCount = 0;
    for (int i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (c == kPoint || c == QLatin1Char(' ') || c == kMinus || !c.isPunct())
            continue;
        ++otherCount;
        otherPos = i;
    }
    // Two or more such marks are left alone, and CleanSNum then cuts at the first: with "." as
    // separator, "1,234,5" gives "1".
    if (otherCount == 1 && otherPos > 0 && IsAsciiDigit(number.at(otherPos - 1)))
        number[otherPos] = kPoint;
    const QString cleaned = CleanSNum(number);
    // A number needs a digit: ".", "," or "-" alone is none.
    for (const QChar c : cleaned) {
        if (IsAsciiDigit(c))
            return cleaned;
    }
    return QString();
}

QString CStringNumero::ConvLocalDecimalToSNum(const QString &text)
{
    return ConvToSNum(text, ImpostazioniInternazionali::GetDecimalPoint());
}

QString CStringNumero::ConvToSNumDigits(const QString &text, QChar decimalSeparator)
{
    // Digits are unified before the filter, which keeps ASCII digits only.
    const QString ansi = LocalNumberToAnsiNumber(text, decimalSeparator);
    QString kept;
    kept.reserve(ansi.size());
    for (const QChar c : ansi) {
        // Everything else is dropped instead of ending the number, as it would in CleanSNum. With
        // "," as separator, "EUR 1.234,50" leaves "1234,50" and gives "1234.50"; the "." counts as
        // grouping here, unlike in ConvToSNum.
        if (IsAsciiDigit(c) || c == kMinus || c == decimalSeparator)
            kept.append(c);
    }
    return ConvToSNum(kept, decimalSeparator);
}

// Keeps the longest start that fits the internal form: "12.5.3" gives "12.5" and "12-" gives "12".
// The result may be empty or hold no digit, as with "-", so ConvToSNum looks for a digit
// afterwards.
QString CStringNumero::CleanSNum(const QString &text)
{
    const QString trimmed = text.trimmed();
    bool pointSeen = false;
    int end = 0;
    for (; end < trimmed.size(); ++end) {
        const QChar c = trimmed.at(end);
        if (IsAsciiDigit(c))
            continue;
        if (c == kPoint && !pointSeen) {
            pointSeen = true;
            continue;
        }
        if (c == kMinus && end == 0)
            continue;
        break;
    }
    return trimmed.left(end);
}

QString CStringNumero::LocalNumberToAnsiNumber(const QString &text, QChar decimalSeparator)
{
    QString result = text;
    // Each character is replaced by exactly one other, so the length and all positions stay the
    // same.
    for (QChar &c : result) {
        if (c.isDigit()) {
            const int value = c.digitValue();
            if (value >= 0 && value <= 9)
                c = QLatin1Char(char('0' + value));
        } else if (c.unicode() == 0xFF0D) {
            c = kMinus;
        } else if (!decimalSeparator.isNull()
                   && (c.unicode() == 0x3002 || c.unicode() == 0xFF0E || c.unicode() == 0x066B)) {
            c = decimalSeparator;
        }
    }
    return result;
}

QString CStringNumero::AnsiNumberToLocalNumber(const QString &text)
{
    QString result = text;
    result.replace(kPoint, ImpostazioniInternazionali::GetDecimalPoint());
    return result;
}

QString CStringNumero::ConvSNumToLocal(const QString &text)
{
    // Splits at the point so that only the integer part is grouped. With "," for groups and "."
    // for decimals, "-1234567.891" becomes "-1,234,567" followed by ".891".
    const int point = text.indexOf(kPoint);
    const QString integerPart = point < 0 ? text : text.left(point);
    const QString rest = point < 0 ? QString() : AnsiNumberToLocalNumber(text.mid(point));
    return InsertGroups(integerPart, ImpostazioniInternazionali::GetGroupSeparator()) + rest;
}

QString CStringNumero::ConvSNumToLocalFormat(const QString &text,
                                             const QString &format,
                                             const CArrotonda &rule)
{
    return FormatDecimals(text, format, rule, true);
}

QString CStringNumero::ConvSNumToLocalFormatNoGroup(const QString &text,
                                                    const QString &format,
                                                    const CArrotonda &rule)
{
    return FormatDecimals(text, format, rule, false);
}

QString CStringNumero::FormatDecimals(const QString &text,
                                      const QString &format,
                                      const CArrotonda &rule,
                                      bool group)
{
    // Without a format the decimals stay as they are and nothing is rounded.
    if (format.isEmpty())
        return group ? ConvSNumToLocal(text) : AnsiNumberToLocalNumber(text);
    int pos = format.indexOf(QLatin1String("#."));
    if (pos < 0)
        pos = format.indexOf(QLatin1String("0."));
    // Without a marker the text is returned in its internal form, neither rounded nor localized.
    if (pos < 0)
        return text;
    int decimals = 0;
    // Only the zeros right after the point count: "#,##0.00" matches "0." at 4 and gives 2
    // decimals. The rest of the format has no effect, and the rule contributes only its mode.
    for (int i = pos + 2; i < format.size() && format.at(i) == QLatin1Char('0'); ++i)
        ++decimals;
    const QString rounded = ArrotondaSNum(text, CArrotonda(decimals, rule.GetMode()));
    return group ? ConvSNumToLocal(rounded) : AnsiNumberToLocalNumber(rounded);
}

QString CStringNumero::ImportoSetNumber(const QString &amount,
                                        const QString &number,
                                        const CArrotonda &rule,
                                        int operation)
{
    // Only the sum and the difference pass through CDecimal and the rule; a taken or kept amount
    // is returned as its own text, unrounded.
    switch (operation) {
    case 0:
        return number;
    case 1:
        return (CDecimal(amount) + CDecimal(number)).GetAsQString(rule);
    case 2:
        return (CDecimal(amount) - CDecimal(number)).GetAsQString(rule);
    case 3:
        return QString();
    default:
        return amount;
    }
}

QString CStringNumero::ImportoAddiziona(const QString &amount,
                                        const QString &number,
                                        const CArrotonda &rule)
{
    return ImportoSetNumber(amount, number, rule, 1);
}

QString
CStringNumero::ImportoSottrae(const QString &amount, const QString &number, const CArrotonda &rule)
{
    return ImportoSetNumber(amount, number, rule, 2);
}

int CStringNumero::ImportoGetSign(const QString &text)
{
    // A plain "-?digits[.digits]" text is read without parsing it as a number;
    // any other form (and its warning) goes through the decimal parser.
    if (StradePrecedenti::attive)
        return CDecimal(text).GetSign();
    // One test per unit: digits are those whose distance from '0' is at most
    // 9, and the units' distances ORed together are 0 for a zero.
    const ushort *c = reinterpret_cast<const ushort *>(text.constData());
    const int n = text.size();
    const bool meno = n > 0 && c[0] == '-';
    int i = meno ? 1 : 0;
    const int primaCifra = i;
    unsigned cifre = 0;
    // A character below '0' wraps to a large unsigned value, so one comparison rejects both sides
    // of the digit range.
    for (; i < n && unsigned(c[i] - '0') <= 9; ++i)
        cifre |= unsigned(c[i] - '0');
    // At least one digit must come before the point, so ".5" is left to the decimal parser, as is
    // empty text.
    bool semplice = i > primaCifra;
    if (semplice && i < n) {
        // A point followed by at least one digit, to the end.
        semplice = c[i] == '.';
        const int primoDecimale = ++i;
        for (; i < n && unsigned(c[i] - '0') <= 9; ++i)
            cifre |= unsigned(c[i] - '0');
        // Reaching the end with a decimal read rules out "12." and "1.2.3".
        semplice = semplice && i == n && i > primoDecimale;
    }
    // Zero is tested before the minus, so "-0.00" gives 0, while "-0.50" has a digit 5 in cifre
    // and gives -1.
    if (semplice)
        return cifre == 0 ? 0 : (meno ? -1 : 1);
    return CDecimal(text).GetSign();
}

namespace {

// The last inversions of a thread, by the text's data: a transaction's
// credit amounts are inverted for each of their uses. The texts are held,
// so data met again are the same text.
struct UltimeInversioni
{
    // testo[i] and invertito[i] form a pair and must be written together, because a match on one
    // returns the other. prossima is the slot to be overwritten next.
    QString testo[2];
    QString invertito[2];
    int prossima = 0;
};

UltimeInversioni &InversioniDelThread()
{
    // One store per thread needs no lock; its texts stay held until they are replaced or the
    // thread ends.
    thread_local UltimeInversioni ultime;
    return ultime;
}

} // namespace

QString CStringNumero::ImportoInvertiSegno(const QString &text)
{
    // Leaving here also keeps empty text from being compared with slots that have not been filled
    // yet.
    if (text.isEmpty())
        return text;
    UltimeInversioni &ultime = InversioniDelThread();
    if (!StradePrecedenti::attive)
        for (int i = 0; i < 2; ++i)
            if (CStringTesto::StessiCaratteri(ultime.testo[i], text))
                return ultime.invertito[i];
    // Chosen by the first character only. Both functions strip every leading minus, so "--5"
    // becomes "5".
    QString invertito =
        text.startsWith(kMinus) ? ImportoSetSegnoPositivo(text) : ImportoSetSegnoNegativo(text);
    // Stored even when the lookup above was skipped.
    CStringTesto::Copia(ultime.testo[ultime.prossima], text);
    CStringTesto::Copia(ultime.invertito[ultime.prossima], invertito);
    // Switches between 0 and 1, so a third inversion replaces the first.
    ultime.prossima ^= 1;
    return invertito;
}

QString CStringNumero::ImportoInvertiSegnoCome(const QString &text, const QString &like)
{
    if (text.isEmpty())
        return text;
    // Reads n characters from both sides, so the callers compare the sizes first; that order in
    // their conditions must stay.
    const auto stessi = [](const QChar *a, const QChar *b, int n) {
        return std::memcmp(a, b, size_t(n) * sizeof(QChar)) == 0;
    };
    const QChar *caratteri = text.constData();
    const int n = text.size();
    if (caratteri[0] == kMinus) {
        int start = 1;
        while (start < n && caratteri[start] == kMinus)
            ++start;
        // For "-12.50" a like of "12.50" is already the result and is returned itself. Without a
        // match the rest is copied, bypassing the store of inversions.
        if (like.size() == n - start && stessi(caratteri + start, like.constData(), n - start))
            return like;
        return text.mid(start);
    }
    // The opposite case: for "12.50" a like of "-12.50" is one character longer and starts with
    // the minus. The size test comes first, so at(0) exists.
    if (like.size() == n + 1 && like.at(0) == kMinus && stessi(caratteri, like.constData() + 1, n))
        return like;
    return ImportoInvertiSegno(text);
}

QString CStringNumero::ImportoSetSegnoNegativo(const QString &text)
{
    int start = 0;
    while (start < text.size() && text.at(start) == kMinus)
        ++start;
    // Empty text, or nothing but minus signs, gives empty text rather than a lone "-".
    if (start == text.size())
        return text.mid(start);
    // One allocation: the sign and the digits.
    QString negative(1 + text.size() - start, Qt::Uninitialized);
    // The buffer starts uninitialized and must be filled completely: one minus, then the size() -
    // start characters that follow the old signs.
    QChar *p = negative.data();
    *p = kMinus;
    std::copy_n(text.constData() + start, text.size() - start, p + 1);
    return negative;
}

QString CStringNumero::ImportoSetSegnoPositivo(const QString &text)
{
    int start = 0;
    while (start < text.size() && text.at(start) == kMinus)
        ++start;
    // A credit amount just inverted is the minus and the text it came from:
    // that text, instead of a copy of its characters.
    if (start == 1 && !StradePrecedenti::attive) {
        const UltimeInversioni &ultime = InversioniDelThread();
        // Searches the inverted texts, where ImportoInvertiSegno searches the originals. After
        // "12" was inverted to "-12", inverting "-12" finds no original, comes here and returns
        // the stored "12".
        for (int i = 0; i < 2; ++i)
            if (CStringTesto::StessiCaratteri(ultime.invertito[i], text)
                && !ultime.testo[i].startsWith(kMinus))
                return ultime.testo[i];
    }
    return text.mid(start);
}

QString CStringNumero::ImportoTogliDecimaliZero(const QString &text, int minDecimals)
{
    const int point = text.indexOf(kPoint);
    // Leaving when there is no point protects the zeros of whole numbers such as "100".
    if (point < 0 || minDecimals < 0)
        return text;
    const int keep = minDecimals;
    int end = text.size();
    // Counts the decimals left before each cut. "12.500" with a minimum of 1 goes from 3 decimals
    // to 1 and gives "12.5"; missing decimals are not added, so "12.5" with 2 stays.
    while (end - point - 1 > keep && text.at(end - 1) == QLatin1Char('0'))
        --end;
    // Drops a point left without decimals: "12.00" with 0 gives "12".
    if (end == point + 1 && keep == 0)
        end = point;
    return text.left(end);
}
