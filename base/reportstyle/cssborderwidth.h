#pragma once

#include "base/reportstyle/csslength.h"

namespace Report {

// A border width: a length or "thin" (0.25pt), "medium" (0.5pt), "thick" (1pt).
class CssBorderWidth : public CssLength
{
public:
    CssBorderWidth() = default;
    explicit CssBorderWidth(const QString *text);

    void Parse(const QString *text) override;
};

} // namespace Report
