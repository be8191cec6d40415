#pragma once

#include <QString>

// Signed durations in whole seconds as texts "h:mm" or "h:mm:ss".
class CTimeCounter
{
public:
    static QString fromSeconds(qint64 secondi);
    static qint64 toSeconds(const QString &testo);
};
