/*
 * Keeps a text unchanged unless it is the word "inherit", which sets a flag instead.
 */
#include "base/reportstyle/cssstringvalue.h"

namespace Report {

CssStringValue::CssStringValue(const QString *text)
{
    CssStringValue::Parse(text);
}

void CssStringValue::Clear()
{
    CssBaseValue::Clear();
    m_text.clear();
}

void CssStringValue::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    // An empty text is valid too; only null leaves the value unset.
    m_valid = true;
    if (*text == QLatin1String("inherit"))
        m_inherit = true;
    else
        m_text = *text;
}

} // namespace Report
