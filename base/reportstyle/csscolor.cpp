#include "base/reportstyle/csscolor.h"

#include <QHash>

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
    // A report asks for the same few colours for every cell it draws; Qt's parser compares
    // names case-insensitively against its whole table each time.
    static thread_local QHash<QString, QColor> known;
    QColor parsed;
    const auto found = known.constFind(*text);
    if (found != known.constEnd()) {
        parsed = *found;
    } else {
        parsed.setNamedColor(*text);
        if (known.size() >= 256)
            known.clear();
        known.insert(*text, parsed);
    }
    if (!parsed.isValid())
        return;
    m_color = parsed;
    m_valid = true;
}

} // namespace Report
