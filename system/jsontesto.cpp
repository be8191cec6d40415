#include "system/jsontesto.h"

#include <QByteArray>
#include <QJsonValue>
#include <QLocale>

#include <cmath>

namespace {

void Scrivi(const QJsonValue &valore, QString &testo);

QChar Esadecimale(uint cifra)
{
    return QLatin1Char(static_cast<char>(cifra < 10 ? '0' + cifra : 'a' + cifra - 10));
}

void ScriviEscape(ushort u, QString &testo)
{
    testo += QLatin1String("\\u");
    testo += Esadecimale((u >> 12) & 0xf);
    testo += Esadecimale((u >> 8) & 0xf);
    testo += Esadecimale((u >> 4) & 0xf);
    testo += Esadecimale(u & 0xf);
}

// Qt's escapes: the quote, the backslash and control characters; the other
// characters pass as they are, except a surrogate without its pair, which
// does not encode in UTF-8 and becomes \uXXXX.
void ScriviStringa(const QString &stringa, QString &testo)
{
    testo += QLatin1Char('"');
    const QChar *inizio = stringa.constData();
    const QChar *const fine = inizio + stringa.size();
    const QChar *libero = inizio;
    for (const QChar *c = inizio; c != fine; ++c) {
        const ushort u = c->unicode();
        if (u >= 0x20 && u != 0x22 && u != 0x5c && (u < 0xd800 || u > 0xdfff))
            continue;
        if (u >= 0xd800 && u <= 0xdbff && c + 1 != fine && c[1].unicode() >= 0xdc00 && c[1].unicode() <= 0xdfff) {
            ++c;
            continue;
        }
        testo.append(libero, static_cast<int>(c - libero));
        libero = c + 1;
        switch (u) {
        case 0x22:
            testo += QLatin1String("\\\"");
            break;
        case 0x5c:
            testo += QLatin1String("\\\\");
            break;
        case 0x8:
            testo += QLatin1String("\\b");
            break;
        case 0xc:
            testo += QLatin1String("\\f");
            break;
        case 0xa:
            testo += QLatin1String("\\n");
            break;
        case 0xd:
            testo += QLatin1String("\\r");
            break;
        case 0x9:
            testo += QLatin1String("\\t");
            break;
        default:
            // Other control characters and the lone surrogate.
            ScriviEscape(u, testo);
        }
    }
    testo.append(libero, static_cast<int>(fine - libero));
    testo += QLatin1Char('"');
}

void ScriviOggetto(const QJsonObject &oggetto,
                   QString &testo,
                   const QString *chiaveScritta = nullptr,
                   const QString *testoScritto = nullptr)
{
    testo += QLatin1Char('{');
    bool primo = true;
    for (auto it = oggetto.constBegin(); it != oggetto.constEnd(); ++it) {
        if (!primo)
            testo += QLatin1Char(',');
        primo = false;
        const QString chiave = it.key();
        ScriviStringa(chiave, testo);
        testo += QLatin1Char(':');
        if (chiaveScritta && chiave == *chiaveScritta)
            testo += *testoScritto;
        else
            Scrivi(it.value(), testo);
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

QString Compatto(const QJsonObject &oggetto, const QString &chiave, const QString &testoValore)
{
    QString testo;
    testo.reserve(testoValore.size() + 256);
    ScriviOggetto(oggetto, testo, &chiave, &testoValore);
    return testo;
}

QString Oggetto(const QString &chiave, const QString &testoValore)
{
    QString testo;
    testo.reserve(chiave.size() + testoValore.size() + 5);
    testo += QLatin1Char('{');
    ScriviStringa(chiave, testo);
    testo += QLatin1Char(':');
    testo += testoValore;
    testo += QLatin1Char('}');
    return testo;
}

} // namespace JsonTesto
