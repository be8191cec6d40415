#pragma once

#include "base/reportstyle/icssvalue.h"

#include <QLatin1String>
#include <QString>

namespace Report {

// Whether the text is the keyword, compared in place: the parsers test each value of every view
// against a few keywords, most of them of another length.
inline bool IsKeyword(const QString &text, QLatin1String keyword)
{
    const int size = keyword.size();
    if (text.size() != size)
        return false;
    const QChar *chars = text.constData();
    const char *latin = keyword.data();
    for (int i = 0; i < size; ++i) {
        if (chars[i].unicode() != uchar(latin[i]))
            return false;
    }
    return true;
}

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
