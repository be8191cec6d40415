#include "base/reportstyle/csscolor.h"

namespace Report {

CssColor::CssColor(const QString *text)
{
    CssColor::Parse(text);
}

CssColor::CssColor(const QColor &color)
    : m_color(color.isValid() ? color : QColor(0, 0, 0, 0))
{
    m_valid = color.isValid();
}

void CssColor::Clear()
{
    CssBaseValue::Clear();
    m_color = QColor(0, 0, 0, 0);
}

void CssColor::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    QColor parsed;
    parsed.setNamedColor(*text);
    if (!parsed.isValid())
        return;
    m_color = parsed;
    m_valid = true;
}

} // namespace Report
