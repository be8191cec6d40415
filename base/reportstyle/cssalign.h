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
    bool IsLeft() const { return m_valid && m_value == 1; }
    bool IsRight() const { return m_valid && m_value == 2; }
    bool IsCenter() const { return m_valid && m_value == 3; }

private:
    int m_value = 0;
};

} // namespace Report
