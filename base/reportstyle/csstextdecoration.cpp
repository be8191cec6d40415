#include "base/reportstyle/csstextdecoration.h"

#include <QString>

namespace Report {

CssTextDecoration::CssTextDecoration(const QString *text)
{
    CssTextDecoration::Parse(text);
}

void CssTextDecoration::Clear()
{
    CssBaseValue::Clear();
    m_value = DecorationNone;
}

void CssTextDecoration::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (*text == QLatin1String("none")) {
        m_value = DecorationNone;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("underline")) {
        m_value = DecorationUnderline;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("double-underline")) {
        m_value = DecorationDoubleUnderline;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("double-strong-underline")) {
        m_value = DecorationDoubleStrongUnderline;
        m_valid = true;
        return;
    }
    CssBaseValue::Parse(text);
}

} // namespace Report
