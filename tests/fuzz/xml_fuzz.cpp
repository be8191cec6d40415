// Feeds arbitrary bytes to the XML serialiser and the XML/JSON converter: as an
// XML document whose values are read with every typed reader, as a text value
// that must come back unchanged through the serialiser, as XML to convert to
// JSON and as JSON to convert to XML, which must then be well-formed.
#include "system/cdecimal.h"
#include "system/impostazioniinternazionali.h"
#include "system/xmlserialiser.h"
#include "system/xmltojson.h"
#include "tests/fuzz/membridoppi.h"

#include <QByteArray>
#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace {

void LeggiValori(const QString &testo)
{
    QDomDocument doc;
    if (!doc.setContent(testo))
        return;
    const QDomElement radice = doc.documentElement();
    for (QDomElement e = radice.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString nome = e.tagName();
        bool b = false;
        CDecimal decimale;
        double d = 0;
        QString s;
        long l = 0;
        int i = 0;
        XmlSerialiser::XmlToBool(radice, nome, b);
        XmlSerialiser::XmlToDecimal(radice, nome, decimale);
        XmlSerialiser::XmlTod(radice, nome, d);
        XmlSerialiser::XmlToString(radice, nome, s);
        XmlSerialiser::XmlToli(radice, nome, l);
        XmlSerialiser::XmlToi(radice, nome, i);
    }
    // Not checked to read again: the parser lets through declarations it then
    // refuses in the text it writes itself.
    XmlSerialiser::WriteDocToString(doc);
    XmlSerialiser::WriteDoc(doc);
}

// Every text a user can type comes back as it was.
void AndataERitorno(const QString &valore)
{
    QDomDocument doc;
    QDomElement r = doc.createElement(QStringLiteral("r"));
    doc.appendChild(r);
    XmlSerialiser::StringToXml(QStringLiteral("v"), valore, r);
    for (const QString &xml :
         {XmlSerialiser::WriteDocToString(doc), QString::fromUtf8(XmlSerialiser::WriteDoc(doc))}) {
        QDomDocument riletto;
        if (!riletto.setContent(xml))
            __builtin_trap();
        QString letto;
        XmlSerialiser::XmlToString(riletto.documentElement(), QStringLiteral("v"), letto);
        if (letto != valore)
            __builtin_trap();
    }
}

void Converti(const QString &testo)
{
    XmlToJson converter;
    const QString json = converter.xmlToJson(testo);
    if (QJsonDocument::fromJson(json.toUtf8()).isNull())
        __builtin_trap();
    converter.xmlToJson(testo, QJsonDocument::Compact);

    // JSON with one top-level member gives one root element: it must be
    // well-formed with namespace processing, as xmlToJson reads it.
    for (const QString &sorgente : {testo, json}) {
        if (fuzz::HaMembriDoppi(sorgente))
            continue;
        const QString xml = XmlToJson::jsonToXml(sorgente);
        const QJsonDocument documento = QJsonDocument::fromJson(sorgente.toUtf8());
        if (!documento.isObject() || documento.object().size() != 1)
            continue;
        QDomDocument dom;
        QString errore;
        if (!dom.setContent(xml, true, &errore))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    InitSystemGlobals();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray dati =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QString testo = QString::fromUtf8(dati);
    LeggiValori(testo);
    Converti(testo);
    // The bytes taken as UTF-16 units reach lone surrogates and U+FFFE too.
    std::vector<ushort> unita(size / 2);
    if (!unita.empty())
        std::memcpy(unita.data(), data, unita.size() * 2);
    AndataERitorno(QString::fromUtf16(unita.data(), int(unita.size())));
    AndataERitorno(testo);
    return 0;
}
