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
    m_value = 0;
}

void CssAlign::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (*text == QLatin1String("left")) {
        m_value = 1;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("right")) {
        m_value = 2;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("center")) {
        m_value = 3;
        m_valid = true;
        return;
    }
}

} // namespace Report
