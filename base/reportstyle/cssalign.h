#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// Horizontal alignment; anything else is not valid.
class CssAlign : public CssBaseValue
{
public:
    enum AlignValue : int { AlignDefault = 0, AlignLeft = 1, AlignRight = 2, AlignCenter = 3 };

    CssAlign() = default;
    explicit CssAlign(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }
    bool IsLeft() const { return m_valid && m_value == AlignLeft; }
    bool IsRight() const { return m_valid && m_value == AlignRight; }
    bool IsCenter() const { return m_valid && m_value == AlignCenter; }

private:
    int m_value = AlignDefault;
};

} // namespace Report
