/*
 * Splits a text at blanks into words for later lookup.
 */
#include "base/reportstyle/cssstringlistvalue.h"

namespace Report {

CssStringListValue::CssStringListValue(const QString *text)
{
    CssStringListValue::Parse(text);
}

void CssStringListValue::Clear()
{
    CssBaseValue::Clear();
    m_list.clear();
}

void CssStringListValue::Parse(const QString *text)
{
    Clear();
    if (!text)
        return;
    // A text of blanks is valid with an empty list. "inherit" counts only as the whole text, so
    // "inherit a" is two plain words.
    m_valid = true;
    if (*text == QLatin1String("inherit"))
        m_inherit = true;
    else
        m_list = text->split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool CssStringListValue::Contains(const QString &word) const
{
    return m_valid && !word.isNull() && m_list.contains(word, Qt::CaseSensitive);
}

} // namespace Report
