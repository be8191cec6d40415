/*
 * Converts dates, times and numbers between internal, ISO and local texts, turns JSON into XML and
 * back, and reads MT940 statements into transactions. The functions keep no state between calls.
 * Most of the value conversions hand the work to the system classes and add the rules for empty,
 * zero and unusable input, which mostly gives an empty text. jsonToXml screens its input with
 * ScansioneJson before Qt parses it, then Riempi and RiempiDaOggetto build the tree by calling
 * each other. OggettoDaElemento does the reverse for xmlToJson.
 */
#include "korapp/filtri/dataconvertioncore.h"

#include "base/table/listacontcampo.h"
#include "korapp/doppiaba/import/cd_importamovimenti.h"
#include "system/carrotonda.h"
#include "system/cdate.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/ctime.h"

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QVector>

namespace DataConvertionCore {

namespace {

// True for an empty text too, as the loop finds nothing to object to. "0000" counts as no time,
// "0010" does not.
bool OraVuota(const QString &ora)
{
    for (const QChar c : ora)
        if (c != QLatin1Char('0'))
            return false;
    return true;
}

// Scans the JSON text as far as it is well formed and answers whether some
// object repeats a member name (escapes decoded before comparing).
class ScansioneJson
{
public:
    explicit ScansioneJson(const QString &testo)
        : m_t(testo)
    {}

    // The result of Valore is ignored on purpose of the answer: malformed text gives false unless
    // a repeat came before the fault. In {"a":1,"a" the second name is found although the object
    // is never closed.
    bool Doppi()
    {
        Valore(0);
        return m_doppi;
    }

private:
    void Spazi()
    {
        while (m_i < m_t.size() && m_t.at(m_i).isSpace())
            ++m_i;
    }

    // Passes the mark when it comes next.
    bool Segno(QChar segno)
    {
        if (m_i >= m_t.size() || m_t.at(m_i) != segno)
            return false;
        ++m_i;
        return true;
    }

    // What follows a member or an element: a comma and another, the closing
    // mark, or anything else.
    enum Seguito { Altro, Chiuso, Rotto };
    // A comma before a closing mark is not caught here: Altro sends the caller on, and reading the
    // next name or value fails.
    Seguito Dopo(QChar chiusura)
    {
        Spazi();
        if (Segno(QLatin1Char(',')))
            return Altro;
        return Segno(chiusura) ? Chiuso : Rotto;
    }

    // Reads from the opening quote to the closing one and appends the content to uscita. False
    // when no quote comes next or the text ends first.
    bool Stringa(QString &uscita)
    {
        if (!Segno(QLatin1Char('"')))
            return false;
        while (m_i < m_t.size()) {
            const QChar c = m_t.at(m_i++);
            if (c == QLatin1Char('"'))
                return true;
            if (c != QLatin1Char('\\')) {
                uscita.append(c);
                continue;
            }
            if (m_i >= m_t.size())
                return false;
            const QChar e = m_t.at(m_i++);
            if (e == QLatin1Char('u')) {
                bool ok = false;
                const ushort codice = m_t.mid(m_i, 4).toUShort(&ok, 16);
                if (!ok)
                    return false;
                m_i += 4;
                uscita.append(QChar(codice));
            } else {
                // Taking the character after the backslash together with it keeps an escaped quote
                // from ending the string.
                uscita.append(QLatin1Char('\\'));
                uscita.append(e);
            }
        }
        return false;
    }

    // Passes one value, nested ones included, and answers whether it was complete. Once m_doppi is
    // set the false result travels up through each level and ends the scan.
    bool Valore(int profondita)
    {
        // Deeper than Qt's parser goes: the text is refused there anyway.
        if (profondita > 1024 || m_doppi)
            return false;
        Spazi();
        if (m_i >= m_t.size())
            return false;
        const QChar c = m_t.at(m_i);
        if (Segno(QLatin1Char('{'))) {
            // One set for each object, so the same name at another level is no repeat:
            // {"a":{"a":1}} passes.
            QSet<QString> nomi;
            Spazi();
            if (Segno(QLatin1Char('}')))
                return true;
            while (true) {
                Spazi();
                QString nome;
                if (!Stringa(nome))
                    return false;
                if (nomi.contains(nome)) {
                    m_doppi = true;
                    return false;
                }
                nomi.insert(nome);
                Spazi();
                if (!Segno(QLatin1Char(':')) || !Valore(profondita + 1))
                    return false;
                const Seguito dopo = Dopo(QLatin1Char('}'));
                if (dopo != Altro)
                    return dopo == Chiuso;
            }
        }
        if (Segno(QLatin1Char('['))) {
            Spazi();
            if (Segno(QLatin1Char(']')))
                return true;
            while (true) {
                if (!Valore(profondita + 1))
                    return false;
                const Seguito dopo = Dopo(QLatin1Char(']'));
                if (dopo != Altro)
                    return dopo == Chiuso;
            }
        }
        if (c == QLatin1Char('"')) {
            // String values are read just to get past them; names alone are compared.
            QString ignorata;
            return Stringa(ignorata);
        }
        // Numbers and literals: up to the next delimiter.
        const int inizio = m_i;
        while (m_i < m_t.size()) {
            const QChar d = m_t.at(m_i);
            if (d == QLatin1Char(',') || d == QLatin1Char('}') || d == QLatin1Char(']')
                || d.isSpace())
                break;
            ++m_i;
        }
        // Nothing consumed means there was no value: in "[1,]" the bracket after the comma stops
        // the loop at once, and the array is refused. What the characters say is left to Qt's
        // parser.
        return m_i > inizio;
    }

    // A reference, so the text must outlive the scanner.
    const QString &m_t;
    int m_i = 0;
    bool m_doppi = false;
};

// Removes each "#" in the name, and with them the marks OggettoDaElemento puts before attribute
// names that clash.
QString SenzaCancelletto(QString nome)
{
    return nome.remove(QLatin1Char('#'));
}

QString TestoNumero(double valore)
{
    // The shortest text that reads back as the same number.
    return QString::number(valore, 'g', QLocale::FloatingPointShortest);
}

// Declared ahead because it and RiempiDaOggetto call each other.
void Riempi(QDomDocument &doc, QDomElement &elemento, const QJsonValue &valore);

// Turns the members into content of the element. {"#attributes":{"id":"7"},"x":["1","2"]} on an
// element r gives <r id="7"><x>1</x><x>2</x></r>: an array becomes repeated siblings, without an
// element around them.
void RiempiDaOggetto(QDomDocument &doc, QDomElement &elemento, const QJsonObject &oggetto)
{
    // QJsonObject keeps its keys sorted.
    for (auto it = oggetto.constBegin(); it != oggetto.constEnd(); ++it) {
        const QString chiave = it.key();
        const QJsonValue figlio = it.value();
        // "#" sorts before letters, so the text comes ahead of child elements whose names start
        // with a letter. A value that is not a string gives an empty text here and in the
        // attributes.
        if (chiave == QLatin1String("#text")) {
            elemento.appendChild(
                doc.createTextNode(figlio.isString() ? figlio.toString() : QString()));
        } else if (chiave == QLatin1String("#attributes")) {
            const QJsonObject attributi = figlio.toObject();
            for (auto a = attributi.constBegin(); a != attributi.constEnd(); ++a)
                elemento.setAttribute(SenzaCancelletto(a.key()),
                                      a.value().isString() ? a.value().toString() : QString());
        } else if (figlio.isArray()) {
            const QString nome = SenzaCancelletto(chiave);
            for (const QJsonValue voce : figlio.toArray()) {
                QDomElement e = doc.createElement(nome);
                // QDomElement is a handle to a shared node, so filling it after it was appended
                // changes the node in the tree.
                elemento.appendChild(e);
                Riempi(doc, e, voce);
            }
        } else {
            QDomElement e = doc.createElement(SenzaCancelletto(chiave));
            elemento.appendChild(e);
            Riempi(doc, e, figlio);
        }
    }
}

// Fills the element from a value of whatever type. Null falls to the default case and leaves the
// element empty.
void Riempi(QDomDocument &doc, QDomElement &elemento, const QJsonValue &valore)
{
    switch (valore.type()) {
    case QJsonValue::Object:
        RiempiDaOggetto(doc, elemento, valore.toObject());
        break;
    // Reached for an array that is a top-level member or the item of another array, as
    // RiempiDaOggetto expands its own. The items reuse the element's name: {"r":[1,2]} gives
    // <r><r>1</r><r>2</r></r>. An array inside it puts its items in "array" elements: {"r":[[1]]}
    // gives <r><r><array>1</array></r></r>.
    case QJsonValue::Array:
        for (const QJsonValue voce : valore.toArray()) {
            QDomElement e = doc.createElement(elemento.tagName());
            elemento.appendChild(e);
            if (voce.isArray()) {
                for (const QJsonValue interna : voce.toArray()) {
                    QDomElement a = doc.createElement(QStringLiteral("array"));
                    e.appendChild(a);
                    Riempi(doc, a, interna);
                }
            } else {
                Riempi(doc, e, voce);
            }
        }
        break;
    case QJsonValue::String:
        elemento.appendChild(doc.createTextNode(valore.toString()));
        break;
    case QJsonValue::Bool:
        elemento.appendChild(
            doc.createTextNode(valore.toBool() ? QStringLiteral("1") : QStringLiteral("0")));
        break;
    case QJsonValue::Double:
        elemento.appendChild(doc.createTextNode(TestoNumero(valore.toDouble())));
        break;
    default:
        break;
    }
}

// Puts children in arrays by name even when there is one: <r><x>1</x></r> has the content
// {"x":[{"#text":"1"}]}. Readers can thus treat single and repeated elements alike, and
// RiempiDaOggetto turns the arrays back into siblings.
QJsonObject OggettoDaElemento(const QDomElement &elemento)
{
    QJsonObject oggetto;
    const QDomNamedNodeMap attributi = elemento.attributes();
    if (attributi.count() > 0) {
        QJsonObject a;
        for (int i = 0; i < attributi.count(); ++i) {
            const QDomAttr attr = attributi.item(i).toAttr();
            QString nome = attr.name();
            // Keeps attributes whose names coincide: a second "id" becomes "#id", a third "##id".
            while (a.contains(nome))
                nome.prepend(QLatin1Char('#'));
            a.insert(nome, attr.value());
        }
        oggetto.insert(QStringLiteral("#attributes"), a);
    }
    QMap<QString, QJsonArray> figli;
    QStringList ordine;
    for (QDomNode n = elemento.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isText() && !n.isCDATASection()) {
            oggetto.insert(QStringLiteral("#text"), n.nodeValue());
            continue;
        }
        const QString nome = n.nodeName();
        if (!figli.contains(nome))
            ordine.append(nome);
        // A child that is no element, such as a comment, is recorded under its node name with an
        // empty object. Order is kept among children of one name, but not between names, because
        // QJsonObject sorts its keys.
        figli[nome].append(n.isElement() ? OggettoDaElemento(n.toElement()) : QJsonObject());
    }
    for (const QString &nome : ordine)
        oggetto.insert(nome, figli.value(nome));
    return oggetto;
}

} // namespace

QString DataInterna(const QString &testo)
{
    return CDate::FromIsoDate(testo);
}

QString DataDaDateTime(const QDateTime &data)
{
    // The date is taken after the change to local time: 23:30 UTC in a zone one hour ahead belongs
    // to the next day.
    return CStringNumero::ConvQDateToSNum(data.toLocalTime().date());
}

QString IsoDaDataInterna(const QString &dataInterna)
{
    return CDate::ToIsoDate(dataInterna);
}

QString NumeroLocaleDaDouble(double valore, int decimali, bool convZeroValues)
{
    CDecimal numero;
    numero.SetFromDouble(valore);
    return toLocaleNumberFormat(numero, decimali, convZeroValues);
}

QString NumeroLocaleDaTesto(const QString &testo, int decimali, bool convZeroValues)
{
    return toLocaleNumberFormat(CDecimal(testo), decimali, convZeroValues);
}

// With no separator given the local rules apply. Otherwise its first character alone is the
// decimal mark.
QString NumeroDaTesto(const QString &testo, const QString &separatoreDecimale)
{
    if (separatoreDecimale.isEmpty())
        return CStringNumero::ConvLocalToSNum(testo);
    const QChar separatore = separatoreDecimale.at(0);
    const QString ansi = CStringNumero::LocalNumberToAnsiNumber(testo);
    QString pulito;
    // Drops grouping marks and other signs: with "," as the separator, 1'234,50 is reduced to
    // 1234,50.
    for (const QChar c : ansi)
        if (c == QLatin1Char('-') || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == separatore)
            pulito.append(c);
    return CStringNumero::ConvToSNum(pulito, separatore);
}

QString NumeroDaTestoScript(const QString &testoNumero)
{
    const CDecimal valore(testoNumero);
    // Zero gives an empty text, the same as a text that is no usable number.
    if (valore.IsNaN() || valore.IsInfinite() || valore.IsZero())
        return QString();
    return valore.GetAsQString();
}

// Goes from the local text to the internal form and from there to ISO, so the result is an ISO
// date, whereas toLocaleDateFormat expects the internal form.
QString toInternalDateFormat(const QString &testo, const QString &formato)
{
    if (testo.isEmpty())
        return QString();
    return CDate::ToIsoDate(CStringNumero::ConvLocalDateToSNum(testo, formato));
}

QString toLocaleDateFormat(const QString &dataInterna, const QString &formato)
{
    if (dataInterna.isEmpty())
        return QString();
    return formato.isEmpty() ? CStringNumero::ConvSNumToDateLongYear(dataInterna)
                             : CStringNumero::ConvSNumToDate(dataInterna, formato);
}

QString toLocaleNumberFormat(const CDecimal &valore, int decimali, bool convZeroValues)
{
    if (valore.IsNaN() || valore.IsInfinite())
        return QString();
    // The number of decimals is forced into 0 to 17: -1 becomes 0 and 20 becomes 17.
    const CArrotonda regola(qBound(0, decimali, 17), CArrotonda::ARROT_HALF_UP);
    if (valore.IsZero())
        return convZeroValues ? CStringNumero::ConvSNumToLocal(valore.GetAsQString(regola, true))
                              : QString();
    const CDecimal arrotondato = valore.Arrotonda(regola);
    // Tested again after rounding: 0.004 with 2 decimals is not zero before but is now, and gives
    // "0" or an empty text. Without this test convZeroValues would miss such values.
    if (arrotondato.IsZero())
        return convZeroValues ? QStringLiteral("0") : QString();
    return CStringNumero::ConvSNumToLocal(arrotondato.GetAsQString(regola));
}

QString toInternalTimeFormat(const QString &testo)
{
    const QString ora = CStringNumero::ConvTimeToSNum(testo);
    // Midnight has just zeros and therefore gives an empty text, here and in toLocaleTimeFormat.
    if (ora.isEmpty() || OraVuota(ora))
        return QString();
    return CTime::ToIsoTime(ora);
}

QString toLocaleTimeFormat(const QString &testo, const QString &formato)
{
    const QString ora = CTime::FromIsoTime(testo);
    if (ora.isEmpty() || OraVuota(ora))
        return QString();
    return CStringNumero::ConvSNumToTime(ora,
                                         formato.isEmpty() ? QStringLiteral("hh:mm") : formato);
}

// False does not mean that the JSON is valid, just that no repeat was met as far as the text could
// be scanned.
bool JsonNomiDoppi(const QString &json)
{
    return ScansioneJson(json).Doppi();
}

QString jsonToXml(const QString &json)
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    // Refused before Qt's parser sees them (it mishandles repeated names).
    if (!JsonNomiDoppi(json)) {
        QJsonParseError errore;
        const QJsonDocument letto = QJsonDocument::fromJson(json.toUtf8(), &errore);
        // Repeated names, a parse error or a root that is not an object leave the document with
        // the XML declaration alone; the caller gets no other sign of failure.
        if (errore.error == QJsonParseError::NoError && letto.isObject()) {
            const QJsonObject radice = letto.object();
            for (auto it = radice.constBegin(); it != radice.constEnd(); ++it) {
                QDomElement e = doc.createElement(it.key());
                doc.appendChild(e);
                Riempi(doc, e, it.value());
            }
        }
    }
    return doc.toString(1);
}

QString xmlToJson(const QString &xml, int formato)
{
    QDomDocument doc;
    QJsonObject radice;
    // The second argument turns on namespace processing. Text that cannot be parsed still gives
    // valid JSON, an object with a single unnamed, empty member.
    if (doc.setContent(xml, true)) {
        const QDomElement elemento = doc.documentElement();
        radice.insert(elemento.tagName().isEmpty() ? elemento.nodeName() : elemento.nodeName(),
                      OggettoDaElemento(elemento));
    } else {
        radice.insert(QString(), QJsonObject());
    }
    return QString::fromUtf8(QJsonDocument(radice).toJson(formato == 1 ? QJsonDocument::Indented
                                                                       : QJsonDocument::Compact));
}

int naturalCompare(const QString &a, const QString &b, bool caseSensitive)
{
    return CStringTesto::compareStringAlphaNumeric(a, b, caseSensitive);
}

QList<TransazioneMt940> mt940(const QString &testo)
{
    QList<TransazioneMt940> risultato;
    CD_ImportaMovimenti lettore(nullptr, QString(), false);
    ListaContCampo record;
    // Text that cannot be read as MT940 gives an empty list, just as a statement without
    // transactions does.
    if (!lettore.LeggiMT940Record(testo, true, record))
        return risultato;
    // Row 0 is the header.
    for (int i = 1; i < record.Count(); ++i) {
        const ContCampo &campi = record.At(i);
        // The values are placed by position, so the column order 1, 2, 5, 3, 4 must follow the
        // order of the fields in TransazioneMt940.
        risultato.append({CDate::ToIsoDate(campi.GetValore(1)),
                          campi.GetValore(2),
                          campi.GetValore(5),
                          campi.GetValore(3),
                          campi.GetValore(4)});
    }
    return risultato;
}

} // namespace DataConvertionCore
