#include "system/xmlserialiser.h"

#include "system/cdecimal.h"

#include <QByteArray>
#include <QDomProcessingInstruction>
#include <QDomText>

namespace {
const char kDichiarazione[] = "<?xml version=\"1.0\" ?>";

// A text that XML cannot carry as it is goes out with this attribute, each
// unit that needs it written as "\\u" and four hex digits. Files without the
// attribute read as they always did.
const QString kAttributoEscape = QStringLiteral("esc");
const QString kValoreEscape = QStringLiteral("1");

// A UTF-16 unit that XML 1.0 cannot hold: controls other than tab, line feed
// and carriage return, U+FFFE, U+FFFF and surrogates that are not a pair.
bool IsNonXml(const QString &testo, int i)
{
    const ushort c = testo.at(i).unicode();
    if (c < 0x20)
        return c != 0x9 && c != 0xA && c != 0xD;
    if (c == 0xFFFE || c == 0xFFFF)
        return true;
    if (QChar::isHighSurrogate(c))
        return i + 1 >= testo.size() || !testo.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i == 0 || !testo.at(i - 1).isHighSurrogate();
    return false;
}

// The parser drops text nodes that are only white space (as QChar::isSpace
// takes it, so U+00A0 and U+2028 too).
bool IsSoloSpazi(const QString &testo)
{
    for (const QChar c : testo) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

bool RichiedeEscape(const QString &testo)
{
    if (testo.isEmpty())
        return false;
    if (IsSoloSpazi(testo))
        return true;
    for (int i = 0; i < testo.size(); ++i) {
        if (IsNonXml(testo, i))
            return true;
    }
    return false;
}

QString Escape(const QString &testo)
{
    const bool tutti = IsSoloSpazi(testo);
    QString risultato;
    risultato.reserve(testo.size() + 16);
    for (int i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (tutti || c == QLatin1Char('\\') || IsNonXml(testo, i))
            risultato += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            risultato += c;
    }
    return risultato;
}

int ValoreHex(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A backslash not followed by "u" and four hex digits stays as it is.
QString Unescape(const QString &testo)
{
    QString risultato;
    risultato.reserve(testo.size());
    const int n = testo.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = testo.at(i);
        if (c == QLatin1Char('\\') && i + 5 < n && testo.at(i + 1) == QLatin1Char('u')) {
            int valore = 0;
            int k = 0;
            for (; k < 4; ++k) {
                const int h = ValoreHex(testo.at(i + 2 + k));
                if (h < 0)
                    break;
                valore = valore * 16 + h;
            }
            if (k == 4) {
                risultato += QChar(ushort(valore));
                i += 5;
                continue;
            }
        }
        risultato += c;
    }
    return risultato;
}

// The text of the first direct child element of that name; false when there is none.
bool TestoElemento(const QDomNode &parent, const QString &nome, QString &testo)
{
    if (parent.isNull())
        return false;
    const QDomElement elemento = parent.firstChildElement(nome);
    if (elemento.isNull())
        return false;
    testo = elemento.attribute(kAttributoEscape) == kValoreEscape ? Unescape(elemento.text())
                                                                  : elemento.text();
    return true;
}

int TestoToInt(const QString &testo)
{
    bool ok = false;
    const int valore = testo.toInt(&ok, 10);
    return ok ? valore : 0;
}

bool HaDichiarazione(const QDomDocument &doc)
{
    const QDomNode primo = doc.firstChild();
    return primo.isProcessingInstruction()
           && primo.toProcessingInstruction().target() == QLatin1String("xml");
}
} // namespace

QDomElement
XmlSerialiser::CreateTextElement(const QString &nome, const QString &testo, const QDomNode &parent)
{
    if (parent.isNull())
        return QDomElement();
    QDomNode genitore = parent;
    QDomDocument doc = genitore.isDocument() ? genitore.toDocument() : genitore.ownerDocument();
    QDomElement elemento = doc.createElement(nome);
    if (RichiedeEscape(testo)) {
        elemento.setAttribute(kAttributoEscape, kValoreEscape);
        elemento.appendChild(doc.createTextNode(Escape(testo)));
    } else if (!testo.isEmpty()) {
        elemento.appendChild(doc.createTextNode(testo));
    }
    genitore.appendChild(elemento);
    return elemento;
}

QDomElement XmlSerialiser::BoolToXml(const QString &nome, bool valore, const QDomNode &parent)
{
    return CreateTextElement(nome, valore ? QStringLiteral("1") : QString(), parent);
}

QDomElement
XmlSerialiser::DecimalToXml(const QString &nome, const CDecimal &valore, const QDomNode &parent)
{
    return CreateTextElement(nome, valore.GetAsQString(false), parent);
}

QDomElement
XmlSerialiser::StringToXml(const QString &nome, const QString &valore, const QDomNode &parent)
{
    return CreateTextElement(nome, valore, parent);
}

QDomElement XmlSerialiser::liToXml(const QString &nome, long valore, const QDomNode &parent)
{
    return CreateTextElement(nome, QString::number(valore, 10), parent);
}

void XmlSerialiser::XmlToBool(const QDomNode &parent, const QString &nome, bool &valore)
{
    QString testo;
    if (TestoElemento(parent, nome, testo))
        valore = !testo.isEmpty();
}

void XmlSerialiser::XmlToDecimal(const QDomNode &parent, const QString &nome, CDecimal &valore)
{
    QString testo;
    if (TestoElemento(parent, nome, testo))
        valore = CDecimal(testo);
}

void XmlSerialiser::XmlTod(const QDomNode &parent, const QString &nome, double &valore)
{
    QString testo;
    if (TestoElemento(parent, nome, testo))
        valore = CDecimal(testo).GetAsDouble();
}

void XmlSerialiser::XmlToString(const QDomNode &parent, const QString &nome, QString &valore)
{
    QString testo;
    if (TestoElemento(parent, nome, testo))
        valore = testo;
}

void XmlSerialiser::XmlToli(const QDomNode &parent, const QString &nome, long &valore)
{
    QString testo;
    if (TestoElemento(parent, nome, testo))
        valore = TestoToInt(testo);
}

void XmlSerialiser::XmlToi(const QDomNode &parent, const QString &nome, int &valore)
{
    QString testo;
    if (TestoElemento(parent, nome, testo))
        valore = TestoToInt(testo);
}

QString XmlSerialiser::WriteDocToString(const QDomDocument &doc)
{
    QString risultato;
    if (!HaDichiarazione(doc))
        risultato = QString::fromLatin1(kDichiarazione);
    risultato.append(doc.toString(1));
    return risultato;
}

QByteArray XmlSerialiser::WriteDoc(const QDomDocument &doc)
{
    QByteArray risultato;
    if (!HaDichiarazione(doc))
        risultato = QByteArray(kDichiarazione);
    risultato.append(doc.toByteArray(1));
    return risultato;
}
