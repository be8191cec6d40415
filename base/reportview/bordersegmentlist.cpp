/*
 * Sorting happens on insertion, so drawing is one plain pass over the list.
 */
#include "base/reportview/bordersegmentlist.h"

#include <algorithm>

namespace Report {

void BorderSegmentList::Add(const CssBorder &border, const QPointF &from, const QPointF &to)
{
    // After every segment that is not stronger: a stable insertion.
    const auto position = std::upper_bound(m_segments.begin(),
                                           m_segments.end(),
                                           border,
                                           [](const CssBorder &value, const Segment &segment) {
                                               // The search needs a list already ordered by this
                                               // comparison, which holds because segments enter
                                               // only here. With weights 1, 3, 3 a new 2 goes to
                                               // index 1 and a new 3 to the end.
                                               return value.Compare(segment.border) < 0;
                                           });
    m_segments.insert(position, Segment{border, from, to});
}

void BorderSegmentList::Draw(IBaseDevice *device) const
{
    if (!device)
        return;
    for (const Segment &segment : m_segments)
        segment.border.Draw(device, segment.from, segment.to, CssBorder::DrawCentred);
}

} // namespace Report
