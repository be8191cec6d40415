/*
 * Draws a numbered list through the shared marker routine and lays its items out in the available
 * width less the marker column, with the height unchanged.
 */
#include "base/reportview/orderedlistview.h"

#include "base/reportview/listmarkers.h"

namespace Report {

void OrderedListView::Draw(IBaseDevice *device)
{
    DrawListWithMarkers(this, device, ListMarkerOrdered);
}

IView *OrderedListView::Layout(
    IBaseDevice *device, LayoutContext *context, const QSizeF &available, int *state, int flags)
{
    const double column = ListMarkerColumnWidth(this);
    return BlockView::Layout(
        device, context, QSizeF(available.width() - column, available.height()), state, flags);
}

} // namespace Report
