#include "system/xmltojson.h"

#include "system/jsonsicuro.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>

#include <iterator>

namespace {

const QString kAttributesKey = QStringLiteral("#attributes");
const QString kTextKey = QStringLiteral("#text");

QString WithoutHashes(const QString &key)
{
    QString name = key;
    name.remove(QLatin1Char('#'));
    return name;
}

bool InIntervalli(ushort c, const ushort (*intervalli)[2], int n)
{
    for (int i = 0; i < n; ++i) {
        if (c >= intervalli[i][0] && c <= intervalli[i][1])
            return true;
    }
    return false;
}

// Name characters that both the XML 1.0 (fifth edition) name rules and Qt's
// parser, which goes by character category, accept; surrogates never are.
bool IsInizioNome(QChar c)
{
    static const ushort kInizio[][2] = {{'A', 'Z'},
                                        {'a', 'z'},
                                        {0xC0, 0xD6},
                                        {0xD8, 0xF6},
                                        {0xF8, 0x2FF},
                                        {0x370, 0x37D},
                                        {0x37F, 0x1FFF},
                                        {0x200C, 0x200D},
                                        {0x2070, 0x218F},
                                        {0x2C00, 0x2FEF},
                                        {0x3001, 0xD7FF},
                                        {0xF900, 0xFDCF},
                                        {0xFDF0, 0xFFFD}};
    if (c == QLatin1Char('_'))
        return true;
    switch (c.category()) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
        return InIntervalli(c.unicode(), kInizio, int(std::size(kInizio)));
    default:
        return false;
    }
}

bool IsCarattereNome(QChar c)
{
    static const ushort kSeguito[][2] = {{'0', '9'},
                                         {0xB7, 0xB7},
                                         {0x300, 0x36F},
                                         {0x37F, 0x1FFF},
                                         {0x203F, 0x2040},
                                         {0xF8, 0x2FF},
                                         {0x3001, 0xD7FF},
                                         {0xF900, 0xFDCF},
                                         {0xFDF0, 0xFFFD}};
    if (IsInizioNome(c) || c == QLatin1Char('-') || c == QLatin1Char('.'))
        return true;
    switch (c.category()) {
    case QChar::Number_DecimalDigit:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Letter_Modifier:
        return InIntervalli(c.unicode(), kSeguito, int(std::size(kSeguito)));
    default:
        return false;
    }
}

bool IsNomeSenzaPrefisso(const QStringRef &nome)
{
    if (nome.isEmpty() || !IsInizioNome(nome.at(0)))
        return false;
    for (int i = 1; i < nome.size(); ++i) {
        if (!IsCarattereNome(nome.at(i)))
            return false;
    }
    return true;
}

// A name, or prefix and name joined by one colon, as namespace processing reads it.
bool IsNomeQualificato(const QString &nome)
{
    const int duePunti = nome.indexOf(QLatin1Char(':'));
    if (duePunti < 0)
        return IsNomeSenzaPrefisso(QStringRef(&nome));
    return IsNomeSenzaPrefisso(nome.leftRef(duePunti))
           && IsNomeSenzaPrefisso(nome.midRef(duePunti + 1));
}

const QString kNomeVuoto = QStringLiteral("_x_");

bool IsEscapeNome(const QString &nome, int i)
{
    if (i + 6 >= nome.size() || nome.at(i) != QLatin1Char('_') || nome.at(i + 1) != QLatin1Char('x')
        || nome.at(i + 6) != QLatin1Char('_'))
        return false;
    for (int k = i + 2; k < i + 6; ++k) {
        const ushort h = nome.at(k).unicode();
        if (!((h >= '0' && h <= '9') || (h >= 'a' && h <= 'f') || (h >= 'A' && h <= 'F')))
            return false;
    }
    return true;
}

// Any member name as an XML name: a unit the name rules refuse is written as
// "_x" and four hex digits and "_", as is the "_" of a "_x" already there; the
// empty name is "_x_". NomeDaXml undoes it.
QString NomeXml(const QString &nome)
{
    if (nome.isEmpty())
        return kNomeVuoto;
    const bool qualificato = IsNomeQualificato(nome);
    if (qualificato && !nome.contains(QLatin1String("_x")))
        return nome;
    QString risultato;
    risultato.reserve(nome.size() + 16);
    for (int i = 0; i < nome.size(); ++i) {
        const QChar c = nome.at(i);
        const bool valido = qualificato || (i == 0 ? IsInizioNome(c) : IsCarattereNome(c));
        const bool trattino =
            c == QLatin1Char('_') && i + 1 < nome.size() && nome.at(i + 1) == QLatin1Char('x');
        if (valido && !trattino)
            risultato += c;
        else
            risultato += QStringLiteral("_x%1_").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return risultato;
}

// "#" never comes out of NomeXml, so "_x0023_" is left alone: it must not turn
// an element into the "#text" or "#attributes" member.
QString NomeDaXml(const QString &nome)
{
    if (nome == kNomeVuoto)
        return QString();
    if (!nome.contains(QLatin1String("_x")))
        return nome;
    QString risultato;
    risultato.reserve(nome.size());
    for (int i = 0; i < nome.size(); ++i) {
        if (IsEscapeNome(nome, i)) {
            const ushort c = nome.midRef(i + 2, 4).toUShort(nullptr, 16);
            if (c != '#') {
                risultato += QChar(c);
                i += 6;
                continue;
            }
        }
        risultato += nome.at(i);
    }
    return risultato;
}

// Text for the DOM with every unit XML 1.0 cannot hold (controls other than
// tab and line ends, U+FFFE, U+FFFF, unpaired surrogates) as U+FFFD.
QString TestoXml(const QString &testo)
{
    QString risultato = testo;
    const int n = risultato.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = risultato.at(i);
        const ushort u = c.unicode();
        bool valido = u >= 0x20 || u == 0x9 || u == 0xA || u == 0xD;
        if (u == 0xFFFE || u == 0xFFFF)
            valido = false;
        if (c.isHighSurrogate()) {
            valido = i + 1 < n && risultato.at(i + 1).isLowSurrogate();
            if (valido) {
                ++i;
                continue;
            }
        } else if (c.isLowSurrogate()) {
            valido = false;
        }
        if (!valido)
            risultato[i] = QChar(QChar::ReplacementCharacter);
    }
    return risultato;
}

QString TestoLivelli()
{
    return QStringLiteral("elements nested deeper than %1 levels").arg(XmlToJson::kMaxLivelli);
}

// Position just after the first occurrence of marca from da, or the end.
int DopoMarca(const QString &xml, int da, QLatin1String marca)
{
    const int k = xml.indexOf(marca, da);
    return k < 0 ? xml.size() : k + marca.size();
}

// Position after a markup declaration that starts at da (after "<!"): its
// internal subset in brackets may hold quotes, comments and instructions.
int DopoDichiarazione(const QString &xml, int da)
{
    const int n = xml.size();
    int parentesi = 0;
    int k = da;
    while (k < n) {
        const QChar c = xml.at(k);
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int q = xml.indexOf(c, k + 1);
            k = q < 0 ? n : q + 1;
        } else if (parentesi > 0 && xml.midRef(k, 4) == QLatin1String("<!--")) {
            k = DopoMarca(xml, k + 4, QLatin1String("-->"));
        } else if (parentesi > 0 && xml.midRef(k, 2) == QLatin1String("<?")) {
            k = DopoMarca(xml, k + 2, QLatin1String("?>"));
        } else {
            if (c == QLatin1Char('['))
                ++parentesi;
            else if (c == QLatin1Char(']') && parentesi > 0)
                --parentesi;
            else if (c == QLatin1Char('>') && parentesi == 0)
                return k + 1;
            ++k;
        }
    }
    return n;
}

} // namespace

// A linear walk over the markup, without parsing it, that refuses what the DOM
// parser would spend quadratic time or deep recursion on. Text that is not
// well-formed is left to the parser to report.
bool XmlToJson::VerificaLimiti(const QString &xml)
{
    const int n = xml.size();
    auto rifiuta = [&](int pos, const QString &testo) {
        m_errorMessage = testo;
        const int aCapo = pos > 0 ? xml.lastIndexOf(QLatin1Char('\n'), pos - 1) : -1;
        m_errorLine = 1 + xml.leftRef(pos).count(QLatin1Char('\n'));
        m_errorColumn = pos - aCapo;
        return false;
    };
    int livello = 0;
    int i = xml.indexOf(QLatin1Char('<'));
    while (i >= 0 && i < n) {
        const QStringRef inizio = xml.midRef(i, 9);
        int dopo = 0;
        if (inizio.startsWith(QLatin1String("<!--"))) {
            dopo = DopoMarca(xml, i + 4, QLatin1String("-->"));
        } else if (inizio == QLatin1String("<![CDATA[")) {
            dopo = DopoMarca(xml, i + 9, QLatin1String("]]>"));
        } else if (inizio.startsWith(QLatin1String("<?"))) {
            dopo = DopoMarca(xml, i + 2, QLatin1String("?>"));
        } else if (inizio.startsWith(QLatin1String("<!"))) {
            dopo = DopoDichiarazione(xml, i + 2);
        } else if (inizio.startsWith(QLatin1String("</"))) {
            livello = qMax(0, livello - 1);
            dopo = DopoMarca(xml, i + 2, QLatin1String(">"));
        } else {
            // A start tag: one "=" outside quotes per attribute.
            int attributi = 0;
            int k = i + 1;
            while (k < n) {
                const QChar c = xml.at(k);
                if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    const int q = xml.indexOf(c, k + 1);
                    k = q < 0 ? n : q + 1;
                    continue;
                }
                if (c == QLatin1Char('>') || c == QLatin1Char('<'))
                    break;
                if (c == QLatin1Char('='))
                    ++attributi;
                ++k;
            }
            if (k >= n || xml.at(k) != QLatin1Char('>'))
                return true;
            if (attributi > kMaxAttributi) {
                return rifiuta(
                    i,
                    QStringLiteral("an element with more than %1 attributes").arg(kMaxAttributi));
            }
            if (xml.at(k - 1) != QLatin1Char('/') && ++livello > kMaxLivelli)
                return rifiuta(i, TestoLivelli());
            dopo = k + 1;
        }
        i = dopo < n ? xml.indexOf(QLatin1Char('<'), dopo) : -1;
    }
    return true;
}

QString XmlToJson::xmlToJson(const QString &xml, QJsonDocument::JsonFormat format)
{
    m_errorMessage.clear();
    m_errorLine = 0;
    m_errorColumn = 0;
    QDomDocument document;
    // The parser may leave a partial tree behind; it is not used.
    const bool parsed =
        VerificaLimiti(xml)
        && document.setContent(xml, true, &m_errorMessage, &m_errorLine, &m_errorColumn);

    QDomElement root = parsed ? document.documentElement() : QDomElement();
    QJsonObject content;
    if (!XmlNodeToJson(root, content)) {
        m_errorMessage = TestoLivelli();
        m_errorLine = root.lineNumber();
        m_errorColumn = root.columnNumber();
        root = QDomElement();
        content = QJsonObject();
    }
    QJsonObject result;
    result.insert(NomeDaXml(root.nodeName()), content);
    return QString::fromUtf8(QJsonDocument(result).toJson(format));
}

bool XmlToJson::XmlNodeToJson(const QDomElement &element, QJsonObject &object)
{
    return XmlNodeToJson(element, object, 1);
}

bool XmlToJson::XmlNodeToJson(const QDomElement &element, QJsonObject &object, int livello)
{
    if (element.isNull())
        return true;
    if (livello > kMaxLivelli)
        return false;
    XmlAttributesToJson(element, object);
    QMap<QString, QJsonArray> children;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText()) {
            object.insert(kTextKey, child.nodeValue());
            continue;
        }
        QJsonObject childObject;
        if (!XmlNodeToJson(child.toElement(), childObject, livello + 1))
            return false;
        children[NomeDaXml(child.nodeName())].append(childObject);
    }
    for (auto it = children.cbegin(); it != children.cend(); ++it)
        object.insert(it.key(), it.value());
    return true;
}

void XmlToJson::XmlAttributesToJson(const QDomElement &element, QJsonObject &object)
{
    const QDomNamedNodeMap attributes = element.attributes();
    if (attributes.isEmpty())
        return;
    // Sorted first and inserted in key order, so each insert appends.
    QMap<QString, QString> sorted;
    const int count = attributes.count();
    for (int i = 0; i < count; ++i) {
        const QDomNode attribute = attributes.item(i);
        QString name = NomeDaXml(attribute.nodeName());
        while (sorted.contains(name))
            name.prepend(QLatin1Char('#'));
        sorted.insert(name, attribute.nodeValue());
    }
    QJsonObject values;
    for (auto it = sorted.cbegin(); it != sorted.cend(); ++it)
        values.insert(it.key(), it.value());
    object.insert(kAttributesKey, values);
}

QString XmlToJson::jsonToXml(const QString &json)
{
    // Repeated member names are refused like text that is no JSON.
    const QJsonDocument source = JsonSicuro::DaTesto(json.toUtf8());
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"utf-8\"")));
    if (source.isObject()) {
        const QJsonObject object = source.object();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            QDomElement element = document.createElement(NomeXml(it.key()));
            document.appendChild(element);
            if (it->isObject())
                JsonObjectToXml(it->toObject(), element);
            else if (it->isArray())
                JsonArrayToXml(it.key(), it->toArray(), element);
            else
                JsonValueToXml(it.value(), element);
        }
    }
    return document.toString(1);
}

void XmlToJson::JsonObjectToXml(const QJsonObject &object, QDomElement &element)
{
    QDomDocument document = element.ownerDocument();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.key() == kTextKey) {
            element.appendChild(document.createTextNode(TestoXml(JsonValueToString(it.value()))));
        } else if (it.key() == kAttributesKey) {
            const QJsonObject attributes = it->toObject();
            for (auto a = attributes.constBegin(); a != attributes.constEnd(); ++a)
                element.setAttribute(NomeXml(WithoutHashes(a.key())),
                                     TestoXml(JsonValueToString(a.value())));
        } else {
            const QString name = WithoutHashes(it.key());
            if (it->isArray()) {
                JsonArrayToXml(name, it->toArray(), element);
                continue;
            }
            QDomElement child = document.createElement(NomeXml(name));
            element.appendChild(child);
            if (it->isObject())
                JsonObjectToXml(it->toObject(), child);
            else
                JsonValueToXml(it.value(), child);
        }
    }
}

void XmlToJson::JsonArrayToXml(const QString &name, const QJsonArray &array, QDomElement &parent)
{
    QDomDocument document = parent.ownerDocument();
    const QString xmlName = NomeXml(name);
    for (const QJsonValue &item : array) {
        QDomElement child = document.createElement(xmlName);
        parent.appendChild(child);
        if (item.isArray())
            JsonArrayToXml(QStringLiteral("array"), item.toArray(), child);
        else if (item.isObject())
            JsonObjectToXml(item.toObject(), child);
        else
            JsonValueToXml(item, child);
    }
}

void XmlToJson::JsonValueToXml(const QJsonValue &value, QDomElement &element)
{
    QDomDocument document = element.ownerDocument();
    switch (value.type()) {
    case QJsonValue::Array:
        JsonArrayToXml(QStringLiteral("value"), value.toArray(), element);
        break;
    case QJsonValue::Object:
        JsonObjectToXml(value.toObject(), element);
        break;
    case QJsonValue::String:
        element.appendChild(document.createTextNode(TestoXml(value.toString())));
        break;
    case QJsonValue::Bool:
        element.appendChild(
            document.createTextNode(value.toBool() ? QStringLiteral("1") : QStringLiteral("0")));
        break;
    case QJsonValue::Double:
        element.appendChild(document.createTextNode(JsonValueToString(value)));
        break;
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
}

QString XmlToJson::JsonValueToString(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        return QString::number(value.toDouble(), 'g', 6);
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Indented));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented));
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Undefined:
        return QStringLiteral("undefined");
    }
    return QStringLiteral("unknow_type");
}
