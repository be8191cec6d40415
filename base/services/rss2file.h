#pragma once

#include "base/services/rss2channel.h"

#include <QDomElement>
#include <QString>

// View on the document element of an RSS 2.0 file. Nothing is copied out of
// the DOM: the views share its nodes and read them at each call.
class Rss2File
{
public:
    Rss2File() = default;
    explicit Rss2File(const QDomElement &elemento)
        : m_elemento(elemento)
    {}
    virtual ~Rss2File() = default;

    void setElement(const QDomElement &elemento) { m_elemento = elemento; }
    // A non-null element named exactly "rss"; the version is not checked.
    virtual bool isValid() const;
    QString version() const;
    // The element's xml:base attribute.
    QString base() const;
    Rss2Channel channel() const;

private:
    QDomElement m_elemento;
};
