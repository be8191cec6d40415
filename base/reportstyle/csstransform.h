#pragma once

#include "base/reportstyle/cssbasevalue.h"

#include <QString>
#include <QTransform>

namespace Report {

// A 2D affine transformation ("transform"): a list of functions such as "translate(2mm, 0)
// rotate(30deg)", applied right to left to a point. Percentages of translations need the size
// of the view; until `Resolve` gives it they count as 0 and the value is not resolved.
class CssTransform : public CssBaseValue
{
public:
    CssTransform() = default;
    explicit CssTransform(const QString *text);

    void Parse(const QString *text) override;
    void Clear() override;

    // Reference size in points, for percentages (x of the width, y of the height).
    void ParseWithSize(const QString *text, double width, double height);
    // One function text; composes it with the matrix built so far. Leaves the value valid on
    // success, not valid (after a "CSS Transform:" warning) otherwise.
    void ParseFunction(const QString &function, double width, double height);

    // Warns when percentages are still unresolved.
    QTransform Matrix() const;
    bool IsIdentity() const { return m_matrix.isIdentity(); }
    bool IsResolved() const { return m_resolved; }
    QString Text() const { return m_text; }
    // Re-reads the text against the given size once, when valid and not yet resolved.
    void Resolve(double width, double height);

private:
    QTransform m_matrix;
    QString m_text;
    bool m_resolved = true;
};

} // namespace Report
