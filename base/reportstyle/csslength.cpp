/*
 * Turns a length text into a number and a kind, with physical units converted to points at once.
 * ReadNumber finds the number and the first character after it, and Parse picks the conversion
 * from that character alone. ToAbsolute resolves percentages and font factors later, once the
 * reference length is known.
 */
#include "base/reportstyle/csslength.h"

#include "base/reportstyle/reportunits.h"

#include <QString>

namespace Report {

CssLength::CssLength(const QString *text)
{
    CssLength::Parse(text);
}

void CssLength::Clear()
{
    CssBaseValue::Clear();
    m_value = 0.0;
    m_kind = KindAbsolute;
}

// On "-1.5em" this gives -1.5 and the unit "e". The texts ".5", "+5" and "- 5" fail, and then
// neither output is written.
bool CssLength::ReadNumber(const QString &text, double *value, QChar *unit)
{
    const int size = text.size();
    int pos = 0;
    const auto skipBlanks = [&] {
        while (pos < size && text.at(pos) == QLatin1Char(' '))
            ++pos;
    };
    const auto isDigit = [&] {
        return pos < size && text.at(pos) >= QLatin1Char('0') && text.at(pos) <= QLatin1Char('9');
    };

    skipBlanks();
    bool negative = false;
    if (pos < size && text.at(pos) == QLatin1Char('-')) {
        negative = true;
        ++pos;
    }
    if (!isDigit())
        return false;
    double number = 0.0;
    while (isDigit())
        number = number * 10.0 + (text.at(pos++).unicode() - '0');
    if (pos < size && text.at(pos) == QLatin1Char('.')) {
        ++pos;
        // Each digit weighs a tenth of the one before: "12.25" goes 12, 12.2, 12.25.
        double weight = 0.1;
        while (isDigit()) {
            number += weight * (text.at(pos++).unicode() - '0');
            weight /= 10.0;
        }
    }
    skipBlanks();
    *value = negative ? -number : number;
    *unit = pos < size ? text.at(pos) : QChar();
    return true;
}

void CssLength::Parse(const QString *text)
{
    Clear();
    if (!text || text->isEmpty())
        return;
    // The kind stays absolute with value 0, so Absolute() is true here as well and a caller must
    // also test Inherit(), as CssPageSize::Parse does.
    if (*text == QLatin1String("inherit")) {
        m_inherit = true;
        m_valid = true;
        return;
    }
    if (*text == QLatin1String("auto")) {
        m_kind = KindAuto;
        m_valid = true;
        return;
    }
    double number = 0.0;
    QChar unit;
    if (!ReadNumber(*text, &number, &unit))
        return;
    switch (unit.unicode()) {
    case '%':
        m_kind = KindPercentage;
        m_value = number / 100.0;
        break;
    case 'c':
        m_value = number * (72.0 / 2.54);
        break;
    case 'm':
        m_value = number * MM_TO_POINTS;
        break;
    case 'i':
        m_value = number * 72.0;
        break;
    case 'e': // em and ex alike
        m_kind = KindRelativeToFont;
        m_value = number;
        break;
    default: // pt, px or no unit
        m_value = number;
        break;
    }
    m_valid = true;
}

void CssLength::ToAbsolute(double reference)
{
    if (!m_valid || m_kind == KindAuto)
        return;
    if (m_kind != KindPercentage && !RelativeToFont())
        return;
    // With the kind now absolute a second call changes nothing: 50% against 200 becomes 100 and
    // stays 100.
    m_kind = KindAbsolute;
    m_value *= reference;
}

} // namespace Report
