#pragma once

#include "base/reportstyle/csslength.h"

namespace Report {

// A font size; a percentage counts as relative to the font. Sizes of 0 or less are not valid.
class CssFontSize : public CssLength
{
public:
    CssFontSize() = default;
    explicit CssFontSize(const QString *text);

    void Parse(const QString *text) override;
    bool RelativeToFont() const override
    {
        return m_kind == KindPercentage || m_kind == KindRelativeToFont;
    }
};

} // namespace Report
