/*
 * Maps three overflow keywords to enum values and hands any other text to the base class parser.
 */
#include "base/reportstyle/cssoverflow.h"

#include <QString>

namespace Report {

CssOverflow::CssOverflow(const QString *text)
{
    CssOverflow::Parse(text);
}

void CssOverflow::Clear()
{
    CssBaseValue::Clear();
    m_value = OverflowDefault;
}

void CssOverflow::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (IsKeyword(*text, QLatin1String("hidden"))) {
        m_value = OverflowHidden;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("shrink"))) {
        m_value = OverflowShrink;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("visible"))) {
        m_value = OverflowVisible;
        m_valid = true;
        return;
    }
    // Reached with the value still at OverflowDefault, so nothing the base accepts reads as hidden
    // or shrink.
    CssBaseValue::Parse(text);
}

} // namespace Report
