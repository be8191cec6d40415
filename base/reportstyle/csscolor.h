#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QColor>
#include <QString>

namespace Report {

// A colour in the forms Qt's named-colour parser reads ("#rgb", "#rrggbb", SVG names, ...).
// The empty or unparsable value is transparent black.
class CssColor : public CssBaseValue
{
public:
    CssColor() = default;
    explicit CssColor(const QString *text);
    explicit CssColor(const QColor &color);

    void Parse(const QString *text) override;
    void Clear() override;

    QColor GetColor() const { return m_color; }
    // "#rrggbb", lower case, alpha dropped.
    QString ToString() const { return m_color.name(QColor::HexRgb); }

private:
    QColor m_color = QColor(0, 0, 0, 0);
};

} // namespace Report
