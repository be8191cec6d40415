#include "system/cstringtesto.h"

#include "system/impostazioniinternazionali.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <QStringView>

#include <algorithm>
#include <memory>

namespace {

bool IsLetterOrDigit(QChar c)
{
    return c.isLetter() || c.isDigit();
}

// Digit runs compare by value: without leading zeros the longer run is the
// larger number, runs of equal length compare digit by digit. Exact for any
// length, so no run overflows.
int CompareDigitRuns(const QString &a, int aStart, int aEnd, const QString &b, int bStart, int bEnd)
{
    while (aStart < aEnd - 1 && a.at(aStart).digitValue() == 0)
        ++aStart;
    while (bStart < bEnd - 1 && b.at(bStart).digitValue() == 0)
        ++bStart;
    const int aLength = aEnd - aStart;
    const int bLength = bEnd - bStart;
    if (aLength != bLength)
        return aLength < bLength ? -1 : 1;
    for (int i = 0; i < aLength; ++i) {
        const int da = a.at(aStart + i).digitValue();
        const int db = b.at(bStart + i).digitValue();
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

int RunEnd(const QString &text, int start, bool (*belongs)(QChar))
{
    int end = start;
    while (end < text.size() && belongs(text.at(end)))
        ++end;
    return end;
}

bool IsDigitChar(QChar c)
{
    return c.isDigit();
}
bool IsLetterChar(QChar c)
{
    return c.isLetter();
}

QChar FoldFirst(QChar c, bool caseSensitive)
{
    return caseSensitive ? c : c.toLower();
}

int HexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

namespace {

// QString::localeAwareCompare keeps, per thread, the collator of the default
// locale it first met: a locale set later (the settings' language, a fixed
// test locale) would not change the order. This one follows the default locale.
int ConfrontaNelLocale(const QString &a, const QString &b)
{
    struct Collatore
    {
        QLocale locale;
        QCollator collator;
    };
    thread_local std::unique_ptr<Collatore> collatore;
    const QLocale attuale;
    if (!collatore || collatore->locale != attuale)
        collatore.reset(new Collatore{attuale, QCollator(attuale)});
    return collatore->collator.compare(a, b);
}

} // namespace

int CStringTesto::compareString(const QString &a, const QString &b, bool caseSensitive)
{
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    if (caseSensitive)
        return ConfrontaNelLocale(a, b);
    return ConfrontaNelLocale(a.toUpper(), b.toUpper());
}

int CStringTesto::compareStringAlphaNumeric(const QString &a, const QString &b, bool caseSensitive)
{
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;

    // Runs before the first differing code unit are the same in both texts and
    // compare equal, so the walk starts at the run that holds that unit.
    const int common = std::min(a.size(), b.size());
    int start = 0;
    while (start < common && a.at(start) == b.at(start))
        ++start;
    if (start == a.size() && start == b.size())
        return 0;
    if (start > 0) {
        const QChar previous = a.at(start - 1);
        if (previous.isDigit()) {
            while (start > 0 && a.at(start - 1).isDigit())
                --start;
        } else if (previous.isLetter()) {
            while (start > 0 && a.at(start - 1).isLetter())
                --start;
        }
    }

    int ia = start;
    int ib = start;
    while (ia < a.size() && ib < b.size()) {
        if (a.at(ia).isDigit() && b.at(ib).isDigit()) {
            const int ea = RunEnd(a, ia, IsDigitChar);
            const int eb = RunEnd(b, ib, IsDigitChar);
            const int order = CompareDigitRuns(a, ia, ea, b, ib, eb);
            if (order != 0)
                return order;
            ia = ea;
            ib = eb;
            continue;
        }
        const int ea = a.at(ia).isLetter() ? RunEnd(a, ia, IsLetterChar) : ia + 1;
        const int eb = b.at(ib).isLetter() ? RunEnd(b, ib, IsLetterChar) : ib + 1;
        // Identical runs are equal in either case mode; only differing runs
        // need the locale-aware comparison.
        if (QStringView(a).mid(ia, ea - ia) != QStringView(b).mid(ib, eb - ib)) {
            const int order =
                compareString(a.mid(ia, ea - ia), b.mid(ib, eb - ib), caseSensitive);
            if (order != 0)
                return order;
        }
        ia = ea;
        ib = eb;
    }
    const bool aEnded = ia >= a.size();
    const bool bEnded = ib >= b.size();
    if (aEnded && bEnded)
        return 0;
    return aEnded ? -1 : 1;
}

bool CStringTesto::FindText(const QString &text,
                            const QString &search,
                            bool caseSensitive,
                            bool wholeWord)
{
    if (text.isEmpty() || search.isEmpty())
        return false;
    const int pos =
        text.indexOf(search, 0, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    if (pos < 0)
        return false;
    if (!wholeWord)
        return true;
    const int after = pos + search.size();
    const QChar before = pos > 0 ? text.at(pos - 1) : QLatin1Char(' ');
    const QChar next = after < text.size() ? text.at(after) : QLatin1Char(' ');
    return !IsLetterOrDigit(before) && !IsLetterOrDigit(next);
}

QString CStringTesto::ReplaceText(const QString &text,
                                  const QString &search,
                                  const QString &replacement,
                                  bool caseSensitive,
                                  bool wholeWord)
{
    if (text.isEmpty() || search.isEmpty() || text.size() < search.size())
        return text;

    const QChar first = FoldFirst(search.at(0), caseSensitive);
    QString result = text;
    int pos = 0;
    while (pos + search.size() <= result.size()) {
        if (FoldFirst(result.at(pos), caseSensitive) != first) {
            ++pos;
            continue;
        }
        if (wholeWord) {
            const int after = pos + search.size();
            const bool precededByWord = pos > 0 && IsLetterOrDigit(result.at(pos - 1));
            const bool followedByEnd =
                after == result.size() || result.at(after) == QLatin1Char(' ');
            if (precededByWord || !followedByEnd) {
                ++pos;
                continue;
            }
        }
        if (compareString(result.mid(pos, search.size()), search, caseSensitive) != 0) {
            ++pos;
            continue;
        }
        result.replace(pos, search.size(), replacement);
        pos += replacement.size();
    }
    return result;
}

QString
CStringTesto::ReplaceFirst(const QString &text, const QString &search, const QString &replacement)
{
    if (text.isEmpty() || search.isEmpty())
        return text;
    const int pos = text.indexOf(search);
    if (pos < 0)
        return text;
    QString result = text;
    result.replace(pos, search.size(), replacement);
    return result;
}

QString CStringTesto::GetToken(const QString &text, int index, QChar separator)
{
    if (text.isEmpty() || index < 0)
        return QString();
    const QStringList parts = text.split(separator, Qt::KeepEmptyParts);
    return index < parts.size() ? parts.at(index) : QString();
}

QString CStringTesto::QuoteText(const QString &text, QChar quote, bool force)
{
    if (text.isEmpty() && !force)
        return text;
    return quote + text + quote;
}

QString CStringTesto::KeepChars(const QString &text, const QString &chars)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (chars.contains(c))
            result.append(c);
    }
    return result;
}

QString CStringTesto::RemoveControlChars(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 1 || c.unicode() > 31)
            result.append(c);
    }
    return result;
}

QString CStringTesto::SetLength(const QString &text, int length, QChar fill)
{
    if (length < 0 || length == text.size())
        return text;
    if (length < text.size())
        return text.left(length);
    return text + QString(length - text.size(), fill);
}

QString CStringTesto::GetCamelCasedString(const QString &text, bool lowerRest)
{
    // Per character, so that the length stays (no "ß" -> "SS", no "İ" -> "i̇").
    QString result = text;
    bool startsWord = true;
    for (QChar &c : result) {
        const QChar given = c;
        c = startsWord ? given.toUpper() : (lowerRest ? given.toLower() : given);
        startsWord = !(given.isLetter() || given == QLatin1Char('_'));
    }
    return result;
}

QString CStringTesto::GetValidIdName(const QString &text)
{
    static const QString replaced = QString::fromUtf8(".,;:/\\#!?*+{}[]()'\"^~-<>&$%|@¬¦§°Â");
    const QChar filler = ImpostazioniInternazionali::GetCarattereRiempimento();

    QString id = GetCamelCasedString(text, false);
    id.remove(QLatin1Char(' '));
    for (QChar &c : id) {
        if (replaced.contains(c))
            c = filler;
    }
    while (id.endsWith(filler))
        id.chop(1);
    id.replace(QString(2, filler), QString(filler));
    int start = 0;
    while (start < id.size() && !IsLetterOrDigit(id.at(start)) && id.at(start) != filler)
        ++start;
    return id.mid(start);
}

bool CStringTesto::IsDigitsOnly(const QString &text)
{
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d*")));
    return digits.match(text).hasMatch();
}

bool CStringTesto::IsPrintableAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() >= 0x7f)
            return false;
    }
    return true;
}

QString CStringTesto::CodificaTesto(const QString &text, const QString &key)
{
    if (key.isEmpty())
        return text;
    QString result;
    result.reserve(text.size() * 4);
    for (int i = 0; i < text.size(); ++i) {
        const uint code = (uint(text.at(i).unicode()) + key.at(i % key.size()).unicode()) % 65535u;
        result += QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
    }
    return result;
}

QString CStringTesto::DecodificaTesto(const QString &text, const QString &key)
{
    if (key.isEmpty())
        return text;
    QString result;
    result.reserve(text.size() / 4);
    for (int pos = 0, i = 0; pos + 4 <= text.size(); pos += 4, ++i) {
        uint code = 0;
        bool ok = true;
        for (int k = pos; k < pos + 4 && ok; ++k) {
            const int digit = HexValue(text.at(k));
            ok = digit >= 0;
            code = code * 16 + uint(digit);
        }
        if (!ok)
            break;
        const uint keyCode = key.at(i % key.size()).unicode();
        result.append(QChar(ushort((code + 65535u - keyCode) % 65535u)));
    }
    return result;
}
