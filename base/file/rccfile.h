#pragma once

#include <QString>

// True when the file begins as a compiled resource file: "qres", three zero
// bytes and a non-zero byte.
bool IsRccFile(const QString &fileName);
