#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QString>

namespace xmltest {

// The text of an element as a document stores it. A record's ScriviXml returns
// the element of a document that has already gone, so the element is imported
// into a document of its own first.
inline QString Testo(const QDomElement &elemento)
{
    QDomDocument doc;
    doc.appendChild(doc.importNode(elemento, true));
    return doc.toString();
}

} // namespace xmltest
