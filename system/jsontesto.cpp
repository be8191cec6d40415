/*
 * Writes Qt JSON values as compact text and can splice in members whose values are already
 * written. Scrivi dispatches on the value type and recurses through ScriviOggetto and ScriviArray,
 * all appending to one output string. String escaping goes through ScriviCaratteri, which is given
 * a small output object with Copia for plain runs and Escape for escapes, so the same rules serve
 * QString, raw buffers and UTF-8. OggettoDiTesti goes the other way, building UTF-8 text and
 * parsing it into an object.
 */
#include "system/jsontesto.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

void Scrivi(const QJsonValue &valore, QString &testo);

void ScriviStringa(const QString &stringa, QString &testo)
{
    testo += QLatin1Char('"');
    JsonTesto::AggiungiCaratteri(testo, stringa);
    testo += QLatin1Char('"');
}

// The object with the members given already written (sorted by key) in place
// of its own; with aggiungi those it lacks too, where their keys sort.
void ScriviOggetto(const QJsonObject &oggetto,
                   QString &testo,
                   const JsonTesto::MembroScritto *scritti = nullptr,
                   int numeroScritti = 0,
                   bool aggiungi = false)
{
    testo += QLatin1Char('{');
    bool primo = true;
    // Called only when a member is really written, so leaving out the first member does not
    // produce a stray comma.
    const auto membro = [&](const QString &chiave) {
        if (!primo)
            testo += QLatin1Char(',');
        primo = false;
        ScriviStringa(chiave, testo);
        testo += QLatin1Char(':');
    };
    int s = 0;
    for (auto it = oggetto.constBegin(); it != oggetto.constEnd(); ++it) {
        const QString chiave = it.key();
        // With aggiungi this merges two lists sorted by key, so scritti must be sorted and its
        // keys distinct; a second equal key would be written again. For an object with a and c,
        // and scritti holding b and a removed c, the output has a, then b, and no c.
        for (; aggiungi && s < numeroScritti && scritti[s].chiave < chiave; ++s) {
            if (!scritti[s].togli) {
                membro(scritti[s].chiave);
                testo += scritti[s].testo;
            }
        }
        int trovato = s;
        // Without aggiungi the search starts from the first entry for each key, so scritti needs
        // no order, and entries the object lacks are ignored.
        while (!aggiungi && trovato < numeroScritti && scritti[trovato].chiave != chiave)
            ++trovato;
        if (trovato < numeroScritti && scritti[trovato].chiave == chiave) {
            if (aggiungi)
                s = trovato + 1;
            if (!scritti[trovato].togli) {
                membro(chiave);
                testo += scritti[trovato].testo;
            }
            continue;
        }
        membro(chiave);
        Scrivi(it.value(), testo);
    }
    for (; aggiungi && s < numeroScritti; ++s) {
        if (!scritti[s].togli) {
            membro(scritti[s].chiave);
            testo += scritti[s].testo;
        }
    }
    testo += QLatin1Char('}');
}

void ScriviArray(const QJsonArray &array, QString &testo)
{
    testo += QLatin1Char('[');
    bool primo = true;
    for (const QJsonValue &v : array) {
        if (!primo)
            testo += QLatin1Char(',');
        primo = false;
        Scrivi(v, testo);
    }
    testo += QLatin1Char(']');
}

void Scrivi(const QJsonValue &valore, QString &testo)
{
    switch (valore.type()) {
    case QJsonValue::Bool:
        testo += valore.toBool() ? QLatin1String("true") : QLatin1String("false");
        break;
    case QJsonValue::Double: {
        const double d = valore.toDouble();
        // JSON has no infinity or NaN, so these become null. Finite numbers get the shortest
        // digits that read back as the same double.
        if (std::isfinite(d))
            testo += QString::fromLatin1(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
        else
            testo += QLatin1String("null");
        break;
    }
    case QJsonValue::String:
        ScriviStringa(valore.toString(), testo);
        break;
    case QJsonValue::Array:
        ScriviArray(valore.toArray(), testo);
        break;
    case QJsonValue::Object:
        ScriviOggetto(valore.toObject(), testo);
        break;
    default:
        testo += QLatin1String("null");
    }
}

} // namespace

namespace JsonTesto {

// stringa must not be testo itself: its characters are read through a pointer while testo grows
// and may move.
void AggiungiCaratteri(QString &testo, const QString &stringa)
{
    struct Uscita
    {
        QString &testo;
        void Copia(const QChar *dati, int n) { testo.append(dati, n); }
        void Escape(const char *escape, int n) { testo.append(QLatin1String(escape, n)); }
    } uscita{testo};
    ScriviCaratteri(stringa.constData(), stringa.size(), uscita);
}

// The caller provides the room, up to six characters for each one of input. The returned pointer
// is the end of the output; no terminator is written.
QChar *ScriviCaratteri(QChar *p, const QChar *dati, int n)
{
    struct Uscita
    {
        QChar *p;
        void Copia(const QChar *da, int quanti) { p = std::copy(da, da + quanti, p); }
        void Escape(const char *escape, int quanti)
        {
            for (int i = 0; i < quanti; ++i)
                *p++ = QLatin1Char(escape[i]);
        }
    } uscita{p};
    ScriviCaratteri(dati, n, uscita);
    return uscita.p;
}

void AggiungiStringaUtf8(std::string &json, const QString &stringa)
{
    // Written through a pointer into room for the longest text (six bytes an
    // escape, three a character in UTF-8, four a pair of surrogates), then
    // cut to what was written. The runs that pass hold only whole pairs.
    struct Uscita
    {
        char *p;
        void Copia(const QChar *dati, int n)
        {
            for (int i = 0; i < n; ++i) {
                const ushort u = dati[i].unicode();
                // The code unit's size selects the UTF-8 length. U+00E8 lies below 0x800 and
                // becomes C3 A8.
                if (u < 0x80) {
                    *p++ = char(u);
                } else if (u < 0x800) {
                    *p++ = char(0xc0 | (u >> 6));
                    *p++ = char(0x80 | (u & 0x3f));
                } else if (QChar::isHighSurrogate(u)) {
                    // The increment consumes the low half as well, so a pair gives one four-byte
                    // sequence: D83D DE00 is U+1F600, written F0 9F 98 80.
                    const uint codice = QChar::surrogateToUcs4(u, dati[++i].unicode());
                    *p++ = char(0xf0 | (codice >> 18));
                    *p++ = char(0x80 | ((codice >> 12) & 0x3f));
                    *p++ = char(0x80 | ((codice >> 6) & 0x3f));
                    *p++ = char(0x80 | (codice & 0x3f));
                } else {
                    *p++ = char(0xe0 | (u >> 12));
                    *p++ = char(0x80 | ((u >> 6) & 0x3f));
                    *p++ = char(0x80 | (u & 0x3f));
                }
            }
        }
        void Escape(const char *escape, int n) { p = std::copy(escape, escape + n, p); }
    };
    const size_t inizio = json.size();
    // Resizing may move the buffer, so the write pointer is taken afterwards. One character
    // reserves 8 bytes; "è" with its quotes uses 4, and the final resize drops the rest.
    json.resize(inizio + 6 * size_t(stringa.size()) + 2);
    Uscita uscita{&json[inizio]};
    *uscita.p++ = '"';
    ScriviCaratteri(stringa.constData(), stringa.size(), uscita);
    *uscita.p++ = '"';
    json.resize(size_t(uscita.p - json.data()));
}

QString Compatto(const QJsonObject &oggetto)
{
    QString testo;
    ScriviOggetto(oggetto, testo);
    return testo;
}

QString Compatto(const QJsonArray &array)
{
    QString testo;
    ScriviArray(array, testo);
    return testo;
}

QString Valore(const QJsonValue &valore)
{
    QString testo;
    Scrivi(valore, testo);
    return testo;
}

void AggiungiValore(QString &testo, const QJsonValue &valore)
{
    Scrivi(valore, testo);
}

QString Compatto(const QJsonObject &oggetto, const QString &chiave, const QString &testoValore)
{
    QString testo;
    testo.reserve(testoValore.size() + 256);
    // testoValore goes in verbatim and must be a complete JSON value. The object must already
    // contain chiave, because without aggiungi a missing key is not added.
    const MembroScritto scritto{chiave, testoValore};
    ScriviOggetto(oggetto, testo, &scritto, 1);
    return testo;
}

void AggiungiCompatto(QString &testo, const QJsonObject &oggetto, const std::vector<MembroScritto> &membri)
{
    // Here missing members are added too, so membri must be sorted by key without duplicates.
    ScriviOggetto(oggetto, testo, membri.data(), int(membri.size()), true);
}

QString Stringa(const QString &stringa)
{
    QString testo;
    testo.reserve(stringa.size() + 2);
    ScriviStringa(stringa, testo);
    return testo;
}

QString Oggetto(const QString &chiave, const QString &testoValore)
{
    return Oggetto(chiave, testoValore.constData(), testoValore.size());
}

QString Oggetto(const QString &chiave, const QChar *testoValore, int n)
{
    QString testo;
    // The 5 covers two braces, two quotes and the colon. Escapes in chiave can make the text
    // longer, and then it simply grows.
    testo.reserve(chiave.size() + n + 5);
    testo += QLatin1Char('{');
    ScriviStringa(chiave, testo);
    testo += QLatin1Char(':');
    testo.append(testoValore, n);
    testo += QLatin1Char('}');
    return testo;
}

QJsonObject OggettoDiTesti(const std::vector<MembroTesto> &membri,
                           const QString &chiaveInterno,
                           const std::vector<MembroTesto> &interni)
{
    // With an empty chiaveInterno the list interni is ignored; with a key but an empty list the
    // member is written as {}.
    const bool conInterno = !chiaveInterno.isEmpty();
    std::string json;
    json.reserve(512);
    const auto scrivi = [&json](const std::vector<MembroTesto> &lista) {
        for (const MembroTesto &m : lista) {
            // A last character of '{' means that no member has been written at this level yet.
            // This needs the opening brace in json before the first call, and works again for the
            // inner object after ":{".
            if (json.back() != '{')
                json += ',';
            AggiungiStringaUtf8(json, m.chiave);
            json += ':';
            AggiungiStringaUtf8(json, m.testo);
        }
    };
    json += '{';
    scrivi(membri);
    if (conInterno) {
        if (json.back() != '{')
            json += ',';
        AggiungiStringaUtf8(json, chiaveInterno);
        json += ":{";
        scrivi(interni);
        json += '}';
    }
    json += '}';
    // fromRawData does not copy, so json must stay alive and unchanged until parsing is done, as
    // it does within this statement. The names go straight to Qt's parser without the check for
    // repeats, so callers must keep them distinct within each object.
    return QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), int(json.size()))).object();
}

} // namespace JsonTesto
