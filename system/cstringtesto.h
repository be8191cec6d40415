#pragma once

#include <QChar>
#include <QString>

#include <cstring>

// Static text operations: table-order comparison, word search and replace,
// tokens, identifiers made from captions, and a keyed hexadecimal encoding.
class CStringTesto
{
public:
    CStringTesto() = delete;

    // Locale-aware order of the default locale; an empty text sorts first.
    static int compareString(const QString &a, const QString &b, bool caseSensitive = true);
    // As compareString, but runs of digits compare by their value ("2chf" < "20chf").
    static int
    compareStringAlphaNumeric(const QString &a, const QString &b, bool caseSensitive = true);

    // Only the first occurrence is tested for being a whole word.
    static bool FindText(const QString &text,
                         const QString &search,
                         bool caseSensitive = true,
                         bool wholeWord = false);
    static QString ReplaceText(const QString &text,
                               const QString &search,
                               const QString &replacement,
                               bool caseSensitive = true,
                               bool wholeWord = false);
    static QString
    ReplaceFirst(const QString &text, const QString &search, const QString &replacement);

    static QString GetToken(const QString &text, int index, QChar separator);
    static QString QuoteText(const QString &text, QChar quote, bool force = false);
    static QString KeepChars(const QString &text, const QString &chars);
    static QString RemoveControlChars(const QString &text);
    static QString SetLength(const QString &text, int length, QChar fill);

    static QString GetCamelCasedString(const QString &text, bool lowerRest = false);
    static QString GetValidIdName(const QString &text);

    static bool NotEmpty(const QString &text) { return !text.isEmpty(); }
    // copia = testo, unless copia already holds that very text: the rows'
    // repeated texts share their characters, and each copy writes the
    // text's count twice.
    static void Copia(QString &copia, const QString &testo)
    {
        if (copia.isSharedWith(testo))
            return;
        // In line, as the copy and the destructor are: the assignment is a
        // call into the library.
        QString nuova(testo);
        copia.swap(nuova);
    }
    // The very characters of b (a copy of the same text), told without
    // reading them; equal texts stored apart are not.
    static bool StessiCaratteri(const QString &a, const QString &b)
    {
        return a.constData() == b.constData() && a.size() == b.size();
    }
    // As a == b, told in line for another length, the very characters or a
    // short text such as a currency code.
    static bool Uguali(const QString &a, const QString &b)
    {
        const int n = a.size();
        if (n != b.size())
            return false;
        const QChar *x = a.constData();
        const QChar *y = b.constData();
        if (x == y)
            return true;
        if (n > kCorto)
            return a == b;
        for (int i = 0; i < n; ++i) {
            if (x[i] != y[i])
                return false;
        }
        return true;
    }
    // As a < b, in line: unit by unit, then the shorter first.
    static bool Minore(const QString &a, const QString &b)
    {
        const int na = a.size();
        const int nb = b.size();
        const QChar *x = a.constData();
        const QChar *y = b.constData();
        if (x != y) {
            const int n = na < nb ? na : nb;
            int i = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
            // Four units at a time, as dates and codes share long starts: the
            // lowest differing bits belong to the first unit that differs.
            for (; i + 4 <= n; i += 4) {
                quint64 p;
                quint64 q;
                std::memcpy(&p, x + i, sizeof p);
                std::memcpy(&q, y + i, sizeof q);
                if (p != q) {
                    const int k = i + __builtin_ctzll(p ^ q) / 16;
                    return x[k].unicode() < y[k].unicode();
                }
            }
#endif
            for (; i < n; ++i) {
                if (x[i] != y[i])
                    return x[i].unicode() < y[i].unicode();
            }
        }
        return na < nb;
    }
    static bool IsDigitsOnly(const QString &text);
    // Every character from a blank to a tilde (U+0020 to U+007E); true for an empty text.
    static bool IsPrintableAscii(const QString &text);

    // Each character plus the key character at the same place, as four
    // upper-case hex digits; an empty key leaves the text as it is.
    static QString CodificaTesto(const QString &text, const QString &key);
    // Reads groups of four hex digits; a malformed group ends the text.
    static QString DecodificaTesto(const QString &text, const QString &key);

private:
    // Texts compared unit by unit in line by Uguali.
    static constexpr int kCorto = 8;
};
