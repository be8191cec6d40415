#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// "static" or "absolute"; unknown texts are valid and read as static.
class CssPosition : public CssBaseValue
{
public:
    enum PositionValue : int { PositionStatic = 0, PositionAbsolute = 1 };

    CssPosition() = default;
    explicit CssPosition(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    int Value() const { return m_value; }

private:
    int m_value = PositionStatic;
};

} // namespace Report
