/*
 * Sizes and paints one picture that the device looks up by the node's text. Layout fixes an
 * unscaled outer size and a separate scale; Draw and the two baselines read the stored result, so
 * a layout has to come first. No pointer to the image is kept: Draw asks the device for it again
 * and paints only the box when there is none.
 */
#include "base/reportview/imageview.h"

#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/csslength.h"
#include "base/reportstyle/cssoverflow.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/ibaseimage.h"
#include "base/reportstyle/inode.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/viewfactory.h"

#include <QTransform>

namespace Report {

IView *ImageView::CreateView(INode *node, IView *parent)
{
    return CreateViewForTag(node, GetStyleSheet(), parent);
}

IView *ImageView::CreateSiblingView(const QList<IView *> &views)
{
    DestroyViews(views);
    return nullptr;
}

void ImageView::DestroyViews(const QList<IView *> &views)
{
    qDeleteAll(views);
}

IView *
ImageView::Layout(IBaseDevice *device, LayoutContext *context, const QSizeF &available, int *, int)
{
    // Cleared first, so that a missing device, image or style leaves a view of size 0 and not the
    // result of an earlier layout.
    m_size = QSizeF(0, 0);
    m_scale = 1.0;
    IBaseImage *image = device ? device->GetImage(m_node->GetText()) : nullptr;
    CssStyle *style = GetComputedStyle();
    if (!image || !style)
        return nullptr;
    const QSizeF natural = image->GetSize();
    const CssLength width = ResolveHorizontalLength(style->GetWidth());
    const CssLength height = ResolveVerticalLength(style->GetHeight());
    // Only absolute lengths size the picture; anything unresolved keeps the natural size.
    const bool hasWidth = width.Absolute();
    const bool hasHeight = height.Absolute();
    QSizeF size = natural;
    // A natural 200 x 100 with only a width of 50 gets the height 100 * (50 / 200) = 25. With both
    // lengths set the proportions are not kept. The tests for a natural side above 0 avoid a
    // division by zero.
    if (hasWidth)
        size.setWidth(width.Value());
    else if (hasHeight && natural.height() > 0)
        size.setWidth(natural.width() * (height.Value() / natural.height()));
    if (hasHeight)
        size.setHeight(height.Value());
    else if (hasWidth && natural.width() > 0)
        size.setHeight(natural.height() * (width.Value() / natural.width()));
    m_size = GetOuterSize(size);

    if (CssOverflow(ComputedAttribute(CssAttrOverflow)).IsShrink()) {
        if (m_size.width() > 0 && m_size.width() * m_scale > available.width())
            m_scale = available.width() / m_size.width();
        // Tests the height with the scale the width left, so the smaller ratio wins: 200 x 200
        // into 100 x 50 gives 0.5 first, then 200 * 0.5 = 100 exceeds 50 and the scale becomes
        // 0.25.
        if (m_size.height() > 0 && m_size.height() * m_scale > available.height())
            m_scale = available.height() / m_size.height();
    }
    if (context)
        context->IncrLayoutStep(1);
    return nullptr;
}

void ImageView::Draw(IBaseDevice *device)
{
    device->SaveState();
    ApplyTransform(device);
    QTransform placement;
    placement.translate(m_position.x(), m_position.y());
    placement.scale(m_scale, m_scale);
    device->SetTransform(placement);
    EmitLinks(device);
    DrawBox(device);
    if (IBaseImage *image = device->GetImage(m_node->GetText()))
        device->DrawImage(image, GetContentRect(), false, false);
    device->RestoreState();
}

double ImageView::GetFirstBaseline(IBaseDevice *)
{
    return GetContentRect().top() * m_scale;
}

double ImageView::GetLastBaseline(IBaseDevice *)
{
    return (GetContentRect().top() + m_size.height()) * m_scale;
}

} // namespace Report
