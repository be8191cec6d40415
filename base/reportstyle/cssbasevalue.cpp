/*
 * Keeps the validity and inherit flags that derived value classes build on.
 */
#include "base/reportstyle/cssbasevalue.h"

#include <QString>

namespace Report {

CssBaseValue::CssBaseValue(const QString *text)
{
    CssBaseValue::Parse(text);
}

void CssBaseValue::Parse(const QString *text)
{
    // Virtual: when a derived Parse falls back to this one, its own Clear runs and resets its
    // fields too.
    Clear();
    if (!text)
        return;
    m_inherit = *text == QLatin1String("inherit");
    m_valid = true;
}

void CssBaseValue::Clear()
{
    m_valid = false;
    m_inherit = false;
}

} // namespace Report
