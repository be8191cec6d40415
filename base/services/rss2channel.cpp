/*
 * Reads the channel's fields from its DOM element at each call: texts through one child lookup,
 * the date through Rss2Date, and items as views built on the child elements.
 */
#include "base/services/rss2channel.h"

#include "base/services/rss2date.h"

// Takes the first direct child of that name; a missing one gives an empty text.
QString Rss2Channel::Testo(const char *tag) const
{
    return m_elemento.firstChildElement(QLatin1String(tag)).text();
}

QString Rss2Channel::title() const
{
    return Testo("title");
}

QString Rss2Channel::link() const
{
    return Testo("link");
}

QString Rss2Channel::description() const
{
    return Testo("description");
}

QString Rss2Channel::language() const
{
    return Testo("language");
}

QDate Rss2Channel::pubDate() const
{
    return m_elemento.isNull() ? QDate() : Rss2Date(Testo("pubDate")).date();
}

int Rss2Channel::pubTime() const
{
    return m_elemento.isNull() ? -1 : Rss2Date(Testo("pubDate")).time();
}

QList<Rss2Item> Rss2Channel::items() const
{
    QList<Rss2Item> risultato;
    const QString tag = QStringLiteral("item");
    // Passing the tag at both steps skips other elements in between.
    for (QDomElement e = m_elemento.firstChildElement(tag); !e.isNull();
         e = e.nextSiblingElement(tag))
        risultato.append(Rss2Item(e));
    return risultato;
}
