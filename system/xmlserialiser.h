#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>

class CDecimal;
class QByteArray;

// Typed values as child elements of a DOM node: one element per value, named
// after its key, the value as its text. Writers put nothing into the element
// for an empty text, a false bool and a zero decimal. Readers take the first
// direct child of that name and leave the variable alone when there is none.
// A text that XML would lose (only white space, or characters XML 1.0 cannot
// hold) is written escaped under the attribute esc="1" and read back unchanged.
class XmlSerialiser
{
public:
    XmlSerialiser() = delete;

    static QDomElement
    CreateTextElement(const QString &nome, const QString &testo, const QDomNode &parent);
    static QDomElement BoolToXml(const QString &nome, bool valore, const QDomNode &parent);
    static QDomElement
    DecimalToXml(const QString &nome, const CDecimal &valore, const QDomNode &parent);
    static QDomElement
    StringToXml(const QString &nome, const QString &valore, const QDomNode &parent);
    static QDomElement liToXml(const QString &nome, long valore, const QDomNode &parent);

    // Any non-empty text reads as true, "0" included.
    static void XmlToBool(const QDomNode &parent, const QString &nome, bool &valore);
    static void XmlToDecimal(const QDomNode &parent, const QString &nome, CDecimal &valore);
    static void XmlTod(const QDomNode &parent, const QString &nome, double &valore);
    static void XmlToString(const QDomNode &parent, const QString &nome, QString &valore);
    // Base 10, 32-bit; an empty text or one that is not an integer gives 0.
    static void XmlToli(const QDomNode &parent, const QString &nome, long &valore);
    static void XmlToi(const QDomNode &parent, const QString &nome, int &valore);

    // The document text with exactly one XML declaration in front, indent 1.
    static QString WriteDocToString(const QDomDocument &doc);
    static QByteArray WriteDoc(const QDomDocument &doc);
};
