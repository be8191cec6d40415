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
    m_value = 0;
}

void CssVAlign::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (*text == QLatin1String("top")) {
        m_value = 1;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("bottom")) {
        m_value = 2;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("middle")) {
        m_value = 3;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("baseline")) {
        m_value = 4;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("baseline-lower")) {
        m_value = 5;
        m_valid = true;
        return;
    }
}

} // namespace Report
