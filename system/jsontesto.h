#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <string>
#include <vector>

// Writing JSON text without the round trip through UTF-8 bytes.
namespace JsonTesto {

// The characters of a JSON string as Qt's JSON writer escapes them, without
// the quotes: the quote, the backslash and control characters, and a
// surrogate without its pair (which does not encode in UTF-8) as \uXXXX; the
// other characters pass as they are. The output takes the runs that pass,
// Copia(const QChar *, int), and each escape, Escape(const char *, int);
// an escape is at most six characters.
template<typename Uscita>
void ScriviCaratteri(const QChar *dati, int n, Uscita &uscita)
{
    static const char esadecimali[] = "0123456789abcdef";
    int libero = 0;
    for (int i = 0; i < n; ++i) {
        const ushort u = dati[i].unicode();
        if (u >= 0x20 && u != '"' && u != '\\' && (u < 0xd800 || u > 0xdfff))
            continue;
        if (u <= 0xdbff && u >= 0xd800 && i + 1 < n && dati[i + 1].unicode() >= 0xdc00
            && dati[i + 1].unicode() <= 0xdfff) {
            ++i;
            continue;
        }
        uscita.Copia(dati + libero, i - libero);
        libero = i + 1;
        char escape[6] = {'\\', 0, 0, 0, 0, 0};
        int lunghezza = 2;
        switch (u) {
        case '"':
            escape[1] = '"';
            break;
        case '\\':
            escape[1] = '\\';
            break;
        case '\b':
            escape[1] = 'b';
            break;
        case '\f':
            escape[1] = 'f';
            break;
        case '\n':
            escape[1] = 'n';
            break;
        case '\r':
            escape[1] = 'r';
            break;
        case '\t':
            escape[1] = 't';
            break;
        default:
            escape[1] = 'u';
            escape[2] = esadecimali[(u >> 12) & 0xf];
            escape[3] = esadecimali[(u >> 8) & 0xf];
            escape[4] = esadecimali[(u >> 4) & 0xf];
            escape[5] = esadecimali[u & 0xf];
            lunghezza = 6;
        }
        uscita.Escape(escape, lunghezza);
    }
    uscita.Copia(dati + libero, n - libero);
}

// The escaped characters appended to a text.
void AggiungiCaratteri(QString &testo, const QString &stringa);
// The escaped characters written at p, which has room for six characters per
// character of the text; returns the end.
QChar *ScriviCaratteri(QChar *p, const QChar *dati, int n);
// The string, quotes included, appended in UTF-8.
void AggiungiStringaUtf8(std::string &json, const QString &stringa);

// The text of QJsonDocument(oggetto).toJson(QJsonDocument::Compact) read
// back with QString::fromUtf8, character for character, written directly.
QString Compatto(const QJsonObject &oggetto);
QString Compatto(const QJsonArray &array);
// The text of one value as it stands within an object or an array.
QString Valore(const QJsonValue &valore);
// The same appended to a text.
void AggiungiValore(QString &testo, const QJsonValue &valore);
// The same with the value of the member chiave given as its text already
// written (so that a large member written once can be reused).
QString Compatto(const QJsonObject &oggetto, const QString &chiave, const QString &testoValore);
// A member whose value is given as its text already written, or, with togli,
// a member left out.
struct MembroScritto
{
    QString chiave;
    QString testo;
    bool togli = false;
};
// The text of the object with those members (keys distinct, in the order of
// QString's comparison) in place of its own, those it lacks added where their
// keys sort, appended to a text.
void AggiungiCompatto(QString &testo, const QJsonObject &oggetto, const std::vector<MembroScritto> &membri);
// The text of a JSON string, quotes included.
QString Stringa(const QString &stringa);
// The text of the object of the one member chiave whose value has that text.
QString Oggetto(const QString &chiave, const QString &testoValore);
QString Oggetto(const QString &chiave, const QChar *testoValore, int n);

// A member of an object of texts.
struct MembroTesto
{
    QString chiave;
    QString testo;
};

// The object of the text members (keys distinct), with the object of the
// inner members under chiaveInterno when that is not empty. Its text, written
// once, is read by Qt's parser, which fills a new object in one go where
// inserting member by member reallocates it each time; a lone surrogate,
// escaped, reads back as it was.
QJsonObject OggettoDiTesti(const std::vector<MembroTesto> &membri,
                           const QString &chiaveInterno = QString(),
                           const std::vector<MembroTesto> &interni = {});

} // namespace JsonTesto
