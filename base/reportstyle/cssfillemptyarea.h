#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QColor>

namespace Report {

// How the empty rest of an area is filled: a line of a colour, a device line style and a width.
// Readers take the three fields as they stand; the flags play no part.
class CssFillEmptyArea : public CssBaseValue
{
public:
    // Device line styles.
    enum LineStyle : int { LineSolid = 0, LineDashed = 1, LineDotted = 2 };

    CssFillEmptyArea() = default;
    explicit CssFillEmptyArea(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    QColor GetColor() const { return m_color; }
    int GetLineStyle() const { return m_lineStyle; }
    double GetWidth() const { return m_width; } // points

private:
    QColor m_color = Qt::black;
    int m_lineStyle = LineDashed;
    double m_width = 0.5;
};

} // namespace Report
