#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QString>

namespace Report {

// A text kept as written; "inherit" leaves it empty.
class CssStringValue : public CssBaseValue
{
public:
    CssStringValue() = default;
    explicit CssStringValue(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    bool IsEmpty() const { return !m_valid || m_text.isEmpty(); }
    QString GetText() const { return m_text; }

private:
    QString m_text;
};

} // namespace Report
