/*
 * Takes up no room: Layout counts one progress step and answers null, so nothing is left to
 * continue on a later page.
 */
#include "base/reportview/linebreakview.h"

#include "base/reportview/layoutcontext.h"

namespace Report {

IView *LineBreakView::Layout(IBaseDevice *, LayoutContext *context, const QSizeF &, int *, int)
{
    m_size = QSizeF(0, 0);
    if (context)
        context->IncrLayoutStep(1);
    return nullptr;
}

IView *LineBreakView::CreateSiblingView(const QList<IView *> &views)
{
    qDeleteAll(views);
    return nullptr;
}

} // namespace Report
