#pragma once

#include "base/services/rss2item.h"

#include <QDate>
#include <QDomElement>
#include <QList>
#include <QString>

// View on an RSS "channel" element.
class Rss2Channel
{
public:
    Rss2Channel() = default;
    explicit Rss2Channel(const QDomElement &elemento)
        : m_elemento(elemento)
    {}
    virtual ~Rss2Channel() = default;

    QString title() const;
    QString link() const;
    QString description() const;
    QString language() const;
    QDate pubDate() const;
    // Milliseconds since midnight UTC, -1 when there is no valid time.
    int pubTime() const;
    // The direct "item" children in document order.
    QList<Rss2Item> items() const;

private:
    QString Testo(const char *tag) const;

    QDomElement m_elemento;
};
