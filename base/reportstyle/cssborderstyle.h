#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// Accepts the border style keywords only; the style itself is read as text by the border side.
class CssBorderStyle : public CssBaseValue
{
public:
    CssBorderStyle() = default;
    explicit CssBorderStyle(const QString *text);

    void Parse(const QString *text) override;
};

} // namespace Report
