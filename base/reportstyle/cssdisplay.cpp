/*
 * Matches display keywords exactly and hands other text to the base class.
 */
#include "base/reportstyle/cssdisplay.h"

#include <QString>

namespace Report {

CssDisplay::CssDisplay(const QString *text)
{
    CssDisplay::Parse(text);
}

void CssDisplay::Clear()
{
    CssBaseValue::Clear();
    m_value = DisplayBlock;
}

void CssDisplay::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (*text == QLatin1String("none")) {
        m_value = DisplayNone;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("block")) {
        m_value = DisplayBlock;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("inline")) {
        m_value = DisplayInline;
        m_valid = true;
        return;
    }
    // The base calls the virtual Clear again, so the value is DisplayBlock afterwards; the text
    // counts as valid, and "inherit" also sets its flag.
    CssBaseValue::Parse(text);
}

} // namespace Report
