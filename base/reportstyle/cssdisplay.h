#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// The "display" keyword; unknown texts fall back to the base and read as block.
class CssDisplay : public CssBaseValue
{
public:
    enum DisplayValue : int { DisplayNone = 0, DisplayBlock = 1, DisplayInline = 2 };

    CssDisplay() = default;
    explicit CssDisplay(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }
    bool IsNone() const { return m_value == DisplayNone; }
    bool IsBlock() const { return m_value == DisplayBlock; }
    bool IsInline() const { return m_value == DisplayInline; }

private:
    int m_value = DisplayBlock;
};

} // namespace Report
