#pragma once

#include "system/cdecimal.h"

#include <QtTest/QTest>

// How Qt Test prints a decimal in a failed comparison: its plain text, empty
// for zero.
namespace QTest {
template<>
inline char *toString(const CDecimal &valore)
{
    return qstrdup(valore.GetAsQString(false).toUtf8().constData());
}
} // namespace QTest
