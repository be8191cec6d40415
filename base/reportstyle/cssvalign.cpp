#include "base/reportstyle/cssvalign.h"

#include <QString>

namespace Report {

CssVAlign::CssVAlign(const QString *text)
{
    CssVAlign::Parse(text);
}

void CssVAlign::Clear()
{
    CssBaseValue::Clear();
    m_value = VAlignDefault;
}

void CssVAlign::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (IsKeyword(*text, QLatin1String("top"))) {
        m_value = VAlignTop;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("bottom"))) {
        m_value = VAlignBottom;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("middle"))) {
        m_value = VAlignMiddle;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("baseline"))) {
        m_value = VAlignBaseline;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("baseline-lower"))) {
        m_value = VAlignBaselineLower;
        m_valid = true;
        return;
    }
}

} // namespace Report
