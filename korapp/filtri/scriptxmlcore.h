#pragma once

#include <QDomNode>
#include <QList>
#include <QString>

// Reading of XML texts for Korvel.Xml, shared by both engines' objects. The
// document is parsed without namespace processing and only read.
class ScriptXmlCore
{
public:
    // Deeper nesting is refused: a deep file would take the parser's memory.
    static constexpr int kProfonditaMassima = 256;

    // The document node of a well-formed text; a null node for a text that is
    // not well-formed, one that declares entities (nothing is expanded) or one
    // nested deeper than kProfonditaMassima.
    static QDomNode Parse(const QString &xml);

    // The texts of all text and CDATA nodes below an element, joined; empty
    // for the document node.
    static QString Testo(const QDomNode &nodo);
    static QString Attributo(const QDomNode &nodo, const QString &nome, const QString &predefinito);
    static QString AttributoNS(const QDomNode &nodo,
                               const QString &ns,
                               const QString &nome,
                               const QString &predefinito);
    static bool HaAttributo(const QDomNode &nodo, const QString &nome);
    static bool HaAttributoNS(const QDomNode &nodo, const QString &ns, const QString &nome);
    // The descendants (the node excluded) with the tag, in document order.
    static QList<QDomNode> ElementiPerTag(const QDomNode &nodo, const QString &tag);

    // Element neighbours, null when none fits; an empty name takes any element.
    static QDomNode Genitore(const QDomNode &nodo);
    static QDomNode PrimoFiglio(const QDomNode &nodo, const QString &nome);
    static QDomNode UltimoFiglio(const QDomNode &nodo, const QString &nome);
    static QDomNode Successivo(const QDomNode &nodo, const QString &nome);
    static QDomNode Precedente(const QDomNode &nodo, const QString &nome);
};
