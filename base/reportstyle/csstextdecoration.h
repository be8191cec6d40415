#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// The "text-decoration" keyword; unknown texts fall back to the base with value 0.
class CssTextDecoration : public CssBaseValue
{
public:
    enum DecorationValue : int {
        DecorationNone = 0,
        DecorationUnderline = 1,
        DecorationDoubleUnderline = 2,
        DecorationDoubleStrongUnderline = 3
    };

    CssTextDecoration() = default;
    explicit CssTextDecoration(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }
    bool IsUnderline() const { return m_valid && m_value == DecorationUnderline; }
    bool IsDoubleUnderline() const { return m_valid && m_value == DecorationDoubleUnderline; }
    bool IsDoubleStrongUnderline() const
    {
        return m_valid && m_value == DecorationDoubleStrongUnderline;
    }

private:
    int m_value = DecorationNone;
};

} // namespace Report
