#pragma once

#include <QString>

#include <ostream>

// Texts in the messages of failed checks.
inline std::ostream &operator<<(std::ostream &os, const QString &testo)
{
    return os << testo.toStdString();
}
