#pragma once

#include "base/services/rss2enclosure.h"

#include <QDate>
#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// View on an RSS "item" element; fields are looked up in its direct children
// at the time of the call.
class Rss2Item
{
public:
    Rss2Item() = default;
    explicit Rss2Item(const QDomElement &elemento)
        : m_elemento(elemento)
    {}
    virtual ~Rss2Item() = default;

    QString title() const;
    QString description() const;
    QString link() const;
    QString guid() const;
    QDate expires() const;
    QDate pubDate() const;
    // Milliseconds since midnight UTC, -1 when there is no valid time.
    int pubTime() const;
    QStringList categories() const;
    // Exact, case-sensitive comparison.
    bool hasCategory(const QString &categoria) const;
    QList<Rss2Enclosure> enclosures() const;

private:
    QString Testo(const char *tag) const;

    QDomElement m_elemento;
};
