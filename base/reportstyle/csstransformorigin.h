#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QPointF>
#include <QString>

namespace Report {

// The point a transformation turns about ("transform-origin"): two lengths, x then y, in
// points. Percentages need the size of the view; until `Resolve` gives it they count as 0.
class CssTransformOrigin : public CssBaseValue
{
public:
    CssTransformOrigin() = default;
    explicit CssTransformOrigin(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    // Reference size in points: x percentages of the width, y percentages of the height.
    void ParseWithSize(const QString *text, double width, double height);

    // Warns when percentages are still unresolved.
    QPointF Value() const;
    bool IsNull() const;
    // True when no percentage waits for a reference size.
    bool Absolute() const { return m_resolved; }
    QString Text() const { return m_text; }
    // Re-reads the text against the given size once, when valid and not yet resolved.
    void Resolve(double width, double height);

private:
    double m_x = 0.0;
    double m_y = 0.0;
    QString m_text;
    bool m_resolved = true;
};

} // namespace Report
