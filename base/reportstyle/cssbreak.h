#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// A page, column or line break; unknown texts warn and read as "auto".
class CssBreak : public CssBaseValue
{
public:
    enum BreakValue : int { BreakAuto = 0, BreakAlways = 1, BreakAvoid = 2 };

    CssBreak() = default;
    explicit CssBreak(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }
    bool IsAuto() const { return !m_valid || m_value == BreakAuto; }
    bool IsAlways() const { return m_valid && m_value == BreakAlways; }
    bool IsAvoid() const { return m_valid && m_value == BreakAvoid; }

private:
    int m_value = BreakAuto;
};

} // namespace Report
