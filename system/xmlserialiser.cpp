#include "system/xmlserialiser.h"

#include "system/cdecimal.h"

#include <QByteArray>
#include <QDomProcessingInstruction>
#include <QDomText>

namespace {
const char kDichiarazione[] = "<?xml version=\"1.0\" ?>";

// The text of the first direct child element of that name; false when there is none.
bool TestoElemento(const QDomNode &parent, const QString &nome, QString &testo)
{
    if (parent.isNull())
        return false;
    const QDomElement elemento = parent.firstChildElement(nome);
    if (elemento.isNull())
        return false;
    testo = elemento.text();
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
    if (!testo.isEmpty())
        elemento.appendChild(doc.createTextNode(testo));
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
