#include "base/reportstyle/cssalign.h"

#include <QString>

namespace Report {

CssAlign::CssAlign(const QString *text)
{
    CssAlign::Parse(text);
}

void CssAlign::Clear()
{
    CssBaseValue::Clear();
    m_value = AlignDefault;
}

void CssAlign::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (IsKeyword(*text, QLatin1String("left"))) {
        m_value = AlignLeft;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("right"))) {
        m_value = AlignRight;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("center"))) {
        m_value = AlignCenter;
        m_valid = true;
        return;
    }
}

} // namespace Report
