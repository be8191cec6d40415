/*
 * Converts angle text to radians through CssLength::ReadNumber, keeping the written unit beside
 * the result. Text without a readable number leaves the cleared state: zero radians, not valid.
 */
#include "base/reportstyle/cssangle.h"

#include "base/reportstyle/csslength.h"

#include <QString>

#include <cmath>

namespace Report {

CssAngle::CssAngle(const QString *text)
{
    // The qualified name pins the call to this class, since construction does not dispatch to a
    // further derived override.
    CssAngle::Parse(text);
}

void CssAngle::Clear()
{
    CssBaseValue::Clear();
    m_value = 0.0;
    m_unit = UnitRadians;
}

void CssAngle::Parse(const QString *text)
{
    Clear();
    if (!text || text->isEmpty())
        return;
    double number = 0.0;
    QChar unit;
    if (!CssLength::ReadNumber(*text, &number, &unit))
        return;
    // Each unit is scaled by its share of a turn: 90 degrees gives 90 * 2π / 360 = π/2, as do 100
    // grads and 0.25 turns.
    const double fullTurn = 2.0 * M_PI;
    switch (unit.unicode()) {
    case 'd':
        m_value = number * fullTurn / 360.0;
        m_unit = UnitDegrees;
        break;
    case 'g':
        m_value = number * fullTurn / 400.0;
        m_unit = UnitGrads;
        break;
    case 't':
        m_value = number * fullTurn;
        m_unit = UnitTurns;
        break;
    default: // "rad", or no unit
        m_value = number;
        m_unit = UnitRadians;
        break;
    }
    m_valid = true;
}

} // namespace Report
