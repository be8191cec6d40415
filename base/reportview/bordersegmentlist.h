#pragma once

#include "base/reportstyle/cssborder.h"

#include <QPointF>
#include <QVector>

namespace Report {

class IBaseDevice;

// Collapsed border lines of a table, kept in ascending weight so stronger sides are drawn over
// weaker ones; sides of equal weight keep the order they were added in.
class BorderSegmentList
{
public:
    struct Segment
    {
        CssBorder border;
        QPointF from;
        QPointF to;
    };

    void Add(const CssBorder &border, const QPointF &from, const QPointF &to);
    void Clear() { m_segments.clear(); }
    bool IsEmpty() const { return m_segments.isEmpty(); }
    const QVector<Segment> &GetSegments() const { return m_segments; }
    // Each line centred on its segment, in list order.
    void Draw(IBaseDevice *device) const;

private:
    QVector<Segment> m_segments;
};

} // namespace Report
