#pragma once

#include "base/reportstyle/icssvalue.h"

namespace Report {

// Common flags of all value classes. The base Parse is the fallback for texts a class does not
// recognise: any non-null text is valid, and "inherit" sets the inherit flag.
class CssBaseValue : public ICssValue
{
public:
    CssBaseValue() = default;
    explicit CssBaseValue(const QString *text);

    bool Valid() const override { return m_valid; }
    bool Inherit() const override { return m_inherit; }
    void Parse(const QString *text) override;
    void Clear() override;

protected:
    bool m_valid = false;
    bool m_inherit = false;
};

} // namespace Report
