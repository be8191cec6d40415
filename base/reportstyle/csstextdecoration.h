#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// The "text-decoration" keyword; unknown texts fall back to the base with value 0.
class CssTextDecoration : public CssBaseValue
{
public:
    enum DecorationValue : int { DecorationNone = 0, DecorationUnderline = 1, DecorationDoubleUnderline = 2, DecorationDoubleStrongUnderline = 3 };

    CssTextDecoration() = default;
    explicit CssTextDecoration(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }
    bool IsUnderline() const { return m_valid && m_value == 1; }
    bool IsDoubleUnderline() const { return m_valid && m_value == 2; }
    bool IsDoubleStrongUnderline() const { return m_valid && m_value == 3; }

private:
    int m_value = 0;
};

} // namespace Report
