/*
 * Resolves three width keywords to points and leaves other text to CssLength.
 */
#include "base/reportstyle/cssborderwidth.h"

#include <QString>

namespace Report {

CssBorderWidth::CssBorderWidth(const QString *text)
{
    CssBorderWidth::Parse(text);
}

void CssBorderWidth::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    // Negative means that no keyword matched; the keyword widths are all positive, so the sign is
    // enough to tell them apart.
    double points = -1.0;
    if (*text == QLatin1String("thin"))
        points = 0.25;
    else if (*text == QLatin1String("medium"))
        points = 0.5;
    else if (*text == QLatin1String("thick"))
        points = 1.0;
    if (points < 0.0) {
        CssLength::Parse(text);
        return;
    }
    m_value = points;
    m_valid = true;
}

} // namespace Report
