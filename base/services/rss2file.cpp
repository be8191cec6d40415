#include "base/services/rss2file.h"

bool Rss2File::isValid() const
{
    return !m_elemento.isNull() && m_elemento.tagName() == QLatin1String("rss");
}

QString Rss2File::version() const
{
    return m_elemento.attribute(QStringLiteral("version"));
}

QString Rss2File::base() const
{
    // Parsed with namespace processing the attribute is in the XML namespace,
    // without it its name keeps the prefix.
    const QString ns = QStringLiteral("http://www.w3.org/XML/1998/namespace");
    if (m_elemento.hasAttributeNS(ns, QStringLiteral("base")))
        return m_elemento.attributeNS(ns, QStringLiteral("base"));
    return m_elemento.attribute(QStringLiteral("xml:base"));
}

Rss2Channel Rss2File::channel() const
{
    return Rss2Channel(m_elemento.firstChildElement(QStringLiteral("channel")));
}
