#pragma once

#include <QString>

// Times of day as internal text: nine digits hhmmsszzz, the empty text
// meaning no time (midnight has no internal form of its own).
class CTime
{
public:
    static QString FromIsoTime(const QString &testo);
    static bool IsIsoTime(const QString &testo);
    static QString ToIsoTime(const QString &ora);
    static QString CurrentTime();
    // Whole seconds, rounding half a second up.
    static int toSeconds(const QString &ora);
};
