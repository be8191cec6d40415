#pragma once

#include <QString>

// The case-sensitive order of CStringTesto::compareStringAlphaNumeric (digit
// runs by value, other runs locale-aware), with the same sign for every pair
// of texts; runs that are identical code unit for code unit skip the
// locale-aware comparison, which makes sorting texts with common words fast.
int ConfrontaAlfanumerico(const QString &a, const QString &b);
