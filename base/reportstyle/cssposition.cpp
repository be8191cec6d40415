/*
 * Maps a position text to static or absolute, starting from static so that only "absolute" changes
 * the value.
 */
#include "base/reportstyle/cssposition.h"

#include <QString>

namespace Report {

CssPosition::CssPosition(const QString *text)
{
    CssPosition::Parse(text);
}

void CssPosition::Clear()
{
    CssBaseValue::Clear();
    m_value = PositionStatic;
}

void CssPosition::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (*text == QLatin1String("static")) {
        m_value = PositionStatic;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("absolute")) {
        m_value = PositionAbsolute;
        m_valid = true;
        return;
    }
    // From here on the text counts as valid, even an empty one; "inherit" also keeps the static
    // value.
    m_valid = true;
    if (*text == QLatin1String("inherit")) {
        m_inherit = true;
        return;
    }
}

} // namespace Report
