#pragma once

#include <QDomElement>
#include <QString>

// View on an RSS "enclosure" element; every field is read from its attributes
// at the time of the call.
class Rss2Enclosure
{
public:
    Rss2Enclosure() = default;
    explicit Rss2Enclosure(const QDomElement &elemento)
        : m_elemento(elemento)
    {}
    virtual ~Rss2Enclosure() = default;

    QString url() const;
    QString type() const;
    // 0 when the attribute is missing or not a number.
    int length() const;

private:
    QDomElement m_elemento;
};
