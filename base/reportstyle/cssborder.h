#pragma once

#include <QColor>
#include <QPointF>
#include <QVector>

class QString;

namespace Report {

class IBaseDevice;
class ICssStyle;

// One border side taken from a computed style: its room, its weight against a neighbouring
// side (collapsed table borders keep the heavier) and its lines. Keeps a pointer to the style
// text, so the style must outlive the border.
class CssBorder
{
public:
    enum Side : int { SideLeft = 0, SideTop = 1, SideRight = 2, SideBottom = 3 };
    enum DrawMode : int {
        DrawBeside = 1, // the border lies on the normal's side of the line
        DrawCentred = 2 // the border is centred on the line
    };

    // Device line styles.
    enum LineStyle : int { LineSolid = 0, LineDashed = 1, LineDotted = 2 };

    // One stroke for the device's line operation.
    struct Line
    {
        QColor color;
        double width;
        int style;
        QPointF from;
        QPointF to;
    };

    static constexpr int HiddenWeight = 1000000;

    CssBorder() = default;
    // A null style or a side outside 0..3 gives the empty side.
    CssBorder(const ICssStyle *style, int side);

    // Points.
    double GetEffectiveWidth() const;
    bool IsVisible() const;
    // 0 without a style or for "none", HiddenWeight for "hidden", else the style's strength
    // (dotted 1 ... double-strong 5) plus the width in thousandths of a point, truncated.
    int GetWeight() const;
    // 1, 0 or -1 as this side weighs more, the same or less than the other.
    int Compare(const CssBorder &other) const;
    // Takes the other side over when it weighs strictly more.
    void TakeStronger(const CssBorder &other);

    const QString *GetStyle() const { return m_style; }
    double GetWidth() const { return m_width; }
    QColor GetColor() const { return m_color; }

    // The strokes of this side along from..to (device coordinates, y down), in drawing order;
    // none for an invisible side.
    QVector<Line> GetLines(const QPointF &from, const QPointF &to, int mode) const;

    // Strokes the lines of GetLines with the device's DrawLine; a null device draws nothing.
    void Draw(IBaseDevice *device, const QPointF &from, const QPointF &to, int mode) const;

private:
    enum Kind : int {
        KindNone,
        KindHidden,
        KindDotted,
        KindDashed,
        KindSolid,
        KindDouble,
        KindDoubleStrong,
        KindOther
    };
    static Kind KindOf(const QString *style);

    const QString *m_style = nullptr; // text in the style built from; null when not set
    double m_width = 0.0;
    QColor m_color = QColor(0, 0, 0, 0);
    Kind m_kind = KindNone; // m_style read once
};

} // namespace Report
