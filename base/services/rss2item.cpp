/*
 * Reads an item's fields from its DOM element at each call. Single texts and dates come from the
 * first child of a given name, while categories and enclosures gather all direct children of
 * theirs.
 */
#include "base/services/rss2item.h"

#include "base/services/rss2date.h"

// A missing child is a null element, whose text is empty, so absent and empty fields look alike.
QString Rss2Item::Testo(const char *tag) const
{
    return m_elemento.firstChildElement(QLatin1String(tag)).text();
}

QString Rss2Item::title() const
{
    return Testo("title");
}

QString Rss2Item::description() const
{
    return Testo("description");
}

QString Rss2Item::link() const
{
    return Testo("link");
}

QString Rss2Item::guid() const
{
    return Testo("guid");
}

QDate Rss2Item::expires() const
{
    return m_elemento.isNull() ? QDate() : Rss2Date(Testo("expires")).date();
}

QDate Rss2Item::pubDate() const
{
    return m_elemento.isNull() ? QDate() : Rss2Date(Testo("pubDate")).date();
}

int Rss2Item::pubTime() const
{
    return m_elemento.isNull() ? -1 : Rss2Date(Testo("pubDate")).time();
}

QStringList Rss2Item::categories() const
{
    QStringList risultato;
    const QString tag = QStringLiteral("category");
    for (QDomElement e = m_elemento.firstChildElement(tag); !e.isNull();
         e = e.nextSiblingElement(tag))
        risultato.append(e.text());
    return risultato;
}

bool Rss2Item::hasCategory(const QString &categoria) const
{
    // Matches a whole category text, not a part of it, and rebuilds the list at each call.
    return categories().contains(categoria, Qt::CaseSensitive);
}

QList<Rss2Enclosure> Rss2Item::enclosures() const
{
    QList<Rss2Enclosure> risultato;
    const QString tag = QStringLiteral("enclosure");
    // Each view shares the DOM node, so no element is copied.
    for (QDomElement e = m_elemento.firstChildElement(tag); !e.isNull();
         e = e.nextSiblingElement(tag))
        risultato.append(Rss2Enclosure(e));
    return risultato;
}
