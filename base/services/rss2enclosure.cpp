/*
 * Reads the enclosure's attributes on demand, with missing ones giving empty texts.
 */
#include "base/services/rss2enclosure.h"

QString Rss2Enclosure::url() const
{
    return m_elemento.attribute(QStringLiteral("url"));
}

QString Rss2Enclosure::type() const
{
    return m_elemento.attribute(QStringLiteral("type"));
}

int Rss2Enclosure::length() const
{
    bool ok = false;
    // A number beyond the int range also fails here and gives 0.
    const int valore = m_elemento.attribute(QStringLiteral("length")).trimmed().toInt(&ok);
    return ok ? valore : 0;
}
