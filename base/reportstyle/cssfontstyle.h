#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// "normal" or "italic"; anything else is not valid.
class CssFontStyle : public CssBaseValue
{
public:
    CssFontStyle() = default;
    explicit CssFontStyle(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    bool Value() const { return m_value; }

private:
    bool m_value = false;
};

} // namespace Report
