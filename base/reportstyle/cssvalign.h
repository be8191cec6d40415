#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// Vertical alignment; anything else is not valid.
class CssVAlign : public CssBaseValue
{
public:
    enum VAlignValue : int {
        VAlignDefault = 0,
        VAlignTop = 1,
        VAlignBottom = 2,
        VAlignMiddle = 3,
        VAlignBaseline = 4,
        VAlignBaselineLower = 5
    };

    CssVAlign() = default;
    explicit CssVAlign(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }
    bool IsTop() const { return m_value == VAlignTop; }
    bool IsBottom() const { return m_value == VAlignBottom; }
    bool IsMiddle() const { return m_value == VAlignMiddle; }
    bool IsBaseline() const { return m_value == VAlignBaseline; }
    bool IsBaselineLower() const { return m_value == VAlignBaselineLower; }

private:
    int m_value = VAlignDefault;
};

} // namespace Report
