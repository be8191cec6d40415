#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows QString values as quoted text instead of raw code units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
