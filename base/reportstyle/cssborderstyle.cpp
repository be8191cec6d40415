/*
 * Compares the text with a fixed keyword list and records a match only in the valid flag.
 * Comparison is exact, so "Solid" or "inherit" is not valid.
 */
#include "base/reportstyle/cssborderstyle.h"

#include <QString>

namespace Report {

CssBorderStyle::CssBorderStyle(const QString *text)
{
    CssBorderStyle::Parse(text);
}

void CssBorderStyle::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    static const char *const kStyles[] = {"solid", "dashed", "dotted", "double", "double-strong"};
    for (const char *style : kStyles) {
        if (*text == QLatin1String(style)) {
            m_valid = true;
            return;
        }
    }
}

} // namespace Report
