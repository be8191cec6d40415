/*
 * Maps break keywords to a value, starting from a cleared object so that nothing of an earlier
 * text remains.
 */
#include "base/reportstyle/cssbreak.h"

#include <QString>
#include <QtDebug>

namespace Report {

CssBreak::CssBreak(const QString *text)
{
    CssBreak::Parse(text);
}

void CssBreak::Clear()
{
    CssBaseValue::Clear();
    m_value = BreakAuto;
}

void CssBreak::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    if (IsKeyword(*text, QLatin1String("auto"))) {
        m_value = BreakAuto;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("always"))) {
        m_value = BreakAlways;
        m_valid = true;
        return;
    }
    if (IsKeyword(*text, QLatin1String("avoid"))) {
        m_value = BreakAvoid;
        m_valid = true;
        return;
    }
    // Reached by "inherit" and by unknown text alike. Both count as valid and keep the BreakAuto
    // set by Clear, so IsAlways and IsAvoid are false for them; only unknown text is logged.
    m_valid = true;
    if (IsKeyword(*text, QLatin1String("inherit"))) {
        m_inherit = true;
        return;
    }
    qWarning().nospace() << "Report style: unknow page break value: " << *text;
}

} // namespace Report
