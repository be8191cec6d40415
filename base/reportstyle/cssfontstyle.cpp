/*
 * Turns a font style text into a flag; both "normal" and an unknown text give false, so validity
 * tells them apart.
 */
#include "base/reportstyle/cssfontstyle.h"

#include <QString>

namespace Report {

CssFontStyle::CssFontStyle(const QString *text)
{
    CssFontStyle::Parse(text);
}

void CssFontStyle::Clear()
{
    CssBaseValue::Clear();
    m_value = false;
}

void CssFontStyle::Parse(const QString *text)
{
    // Drops the earlier result, since null and unknown texts return without setting anything.
    Clear();
    if (!text)
        return;
    if (*text == QLatin1String("normal")) {
        m_value = false;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("italic")) {
        m_value = true;
        m_valid = true;
        return;
    }
}

} // namespace Report
