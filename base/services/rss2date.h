#pragma once

#include <QDate>
#include <QString>

// A date and time of an RSS feed in the RFC 822 form
// ("Wed, 05 Apr 2017 14:30:00 +0200"), with the time moved to UTC.
class Rss2Date
{
public:
    Rss2Date() = default;
    explicit Rss2Date(const QString &testo) { parse(testo); }
    virtual ~Rss2Date() = default;

    // Reads what it can: missing words count as empty texts and zero numbers,
    // so the date may come out invalid. Always returns true.
    bool parse(const QString &testo);

    QDate date() const { return m_date; }
    // Milliseconds since midnight UTC; -1 when unset or not a time of day.
    int time() const { return m_time; }

private:
    QDate m_date;
    int m_time = -1;
};
