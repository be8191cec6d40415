#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QStringList>

namespace Report {

// Blank-separated words; "inherit" leaves the list empty.
class CssStringListValue : public CssBaseValue
{
public:
    CssStringListValue() = default;
    explicit CssStringListValue(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    // Case-sensitive; false for a null word.
    bool Contains(const QString &word) const;
    QStringList GetList() const { return m_list; }

private:
    QStringList m_list;
};

} // namespace Report
