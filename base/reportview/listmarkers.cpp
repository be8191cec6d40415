/*
 * Draws a list's box, then its children moved right by a marker column, with the markers in the
 * space this leaves. The column is as wide as the font size, which also sets the size of the
 * markers. Markers and children are placed from the same origin, the corner of the content
 * rectangle.
 */
#include "base/reportview/listmarkers.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/csscolor.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/inode.h"
#include "base/reportview/blockview.h"
#include "base/reportview/cssviewfont.h"

#include <QTransform>

namespace Report {

namespace {

// Looks at the child's direct content nodes only. Of three children whose second holds an "li",
// the first and third are numbered 1 and 2 and the second gets no marker.
bool HoldsListItem(IView *child)
{
    const NodeList *nodes = child->GetContentNodes();
    if (!nodes)
        return false;
    for (const INode *node : *nodes) {
        if (node->TagName() == QLatin1String("li"))
            return true;
    }
    return false;
}

} // namespace

double ListMarkerColumnWidth(BlockView *list)
{
    // Without an absolute font size the column is 0 wide: the children are not shifted and the
    // marker rectangles are empty.
    const CssStyle *style = list->GetComputedStyle();
    if (!style || !style->GetFontSize().Absolute())
        return 0.0;
    return style->GetFontSize().Value();
}

void DrawListWithMarkers(BlockView *list, IBaseDevice *device, ListMarkerKind kind)
{
    const double column = ListMarkerColumnWidth(list);
    device->SaveState();
    list->ApplyTransform(device);
    QTransform placement;
    placement.translate(list->GetPosition().x(), list->GetPosition().y());
    placement.scale(list->GetScale(), list->GetScale());
    device->SetTransform(placement);
    list->EmitLinks(device);
    const CssViewFont font(device, list);
    const CssStyle *style = list->GetComputedStyle();
    const QColor colour = CssColor(style ? style->GetAttribute(CssAttrColor) : nullptr).GetColor();
    list->DrawBox(device);
    const QRectF content = list->GetContentRect();
    // Child positions count from the content rectangle, so the origin moves there only after the
    // box, which needs the list's own origin, is drawn.
    device->SetTransform(QTransform::fromTranslate(content.left(), content.top()));

    int counter = 1;
    const QList<IView *> children = list->GetChildViews();
    for (IView *child : children) {
        if (!HoldsListItem(child)) {
            const QPointF at = child->GetPosition();
            if (kind == ListMarkerOrdered) {
                device->DrawText(QString::number(counter) + QLatin1Char('.'),
                                 QRectF(at.x(), at.y(), column, column),
                                 font.GetDeviceFont(),
                                 colour,
                                 false);
                ++counter;
            } else {
                // A font size of 12 gives a dot 4 wide, 3 below the child's top.
                device->DrawEllipse(colour, QRectF(at.x(), at.y() + 3, column / 3, column / 3));
            }
        }
        // Saved and restored around each child, so the shift does not carry over to the next
        // marker and child.
        device->SaveState();
        device->SetTransform(QTransform::fromTranslate(column, 0));
        child->Draw(device);
        device->RestoreState();
    }
    device->RestoreState();
}

} // namespace Report
