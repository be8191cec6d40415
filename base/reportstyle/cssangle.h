#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// An angle, held in radians whatever unit was written.
class CssAngle : public CssBaseValue
{
public:
    enum AngleUnit : int { UnitDegrees = 0, UnitGrads = 1, UnitRadians = 2, UnitTurns = 3 };

    CssAngle() = default;
    explicit CssAngle(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    double Value() const { return m_value; }
    int Unit() const { return m_unit; }

private:
    double m_value = 0.0;
    int m_unit = UnitRadians;
};

} // namespace Report
