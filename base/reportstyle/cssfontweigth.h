#pragma once

#include "base/reportstyle/cssbasevalue.h"

namespace Report {

// "normal" or "bold"; anything else is not valid.
class CssFontWeigth : public CssBaseValue
{
public:
    CssFontWeigth() = default;
    explicit CssFontWeigth(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    bool Value() const { return m_value; }

private:
    bool m_value = false;
};

} // namespace Report
