#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QChar>

namespace Report {

// A length in points, a percentage, a factor of the font size, or "auto".
class CssLength : public CssBaseValue
{
public:
    enum LengthKind : int {
        KindAbsolute = 0,       // value in points
        KindPercentage = 1,     // value is the fraction: 50% is 0.5
        KindRelativeToFont = 2, // value is the factor: 1.5em is 1.5
        KindAuto = 3            // value 0
    };

    CssLength() = default;
    explicit CssLength(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    bool Absolute() const { return m_valid && m_kind == KindAbsolute; }
    bool Auto() const { return m_valid && m_kind == KindAuto; }
    bool Percentage() const { return m_valid && m_kind == KindPercentage; }
    virtual bool RelativeToFont() const { return m_valid && m_kind == KindRelativeToFont; }
    // Resolves a percentage against the containing length, a font-relative value against the
    // font size; anything else stays as it is.
    void ToAbsolute(double reference);
    double Value() const { return m_value; }
    int Kind() const { return m_kind; }

    // Number grammar of lengths and angles: blanks, optional "-", digits with at least one before
    // an optional ".", blanks. Returns false without a leading digit; *unit is the next character
    // (null at the end of the text).
    static bool ReadNumber(const QString &text, double *value, QChar *unit);

protected:
    double m_value = 0.0;
    int m_kind = KindAbsolute;
};

} // namespace Report
