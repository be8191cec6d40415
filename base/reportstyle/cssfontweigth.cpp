/*
 * Turns a font weight text into a flag, where false means "normal" only while the object is valid.
 */
#include "base/reportstyle/cssfontweigth.h"

#include <QString>

namespace Report {

CssFontWeigth::CssFontWeigth(const QString *text)
{
    CssFontWeigth::Parse(text);
}

void CssFontWeigth::Clear()
{
    CssBaseValue::Clear();
    m_value = false;
}

void CssFontWeigth::Parse(const QString *text)
{
    // An object can be parsed again, so a null or unknown text must not keep the old flag.
    Clear();
    if (!text)
        return;
    if (*text == QLatin1String("normal")) {
        m_value = false;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("bold")) {
        m_value = true;
        m_valid = true;
        return;
    }
}

} // namespace Report
