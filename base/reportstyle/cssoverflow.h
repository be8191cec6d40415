#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// The "overflow" keyword; unknown texts fall back to the base with value 0.
class CssOverflow : public CssBaseValue
{
public:
    enum OverflowValue : int {
        OverflowDefault = 0,
        OverflowHidden = 1,
        OverflowShrink = 2,
        OverflowVisible = 3
    };

    CssOverflow() = default;
    explicit CssOverflow(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }
    bool IsHidden() const { return m_valid && m_value == OverflowHidden; }
    bool IsShrink() const { return m_valid && m_value == OverflowShrink; }

private:
    int m_value = OverflowDefault;
};

} // namespace Report
