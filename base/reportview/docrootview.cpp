/*
 * Starts the view tree: the base view gets a null parent.
 */
#include "base/reportview/docrootview.h"

namespace Report {

DocRootView::DocRootView(INode *document, CssStyleSheet *sheet)
    : AbstractView(document, sheet, nullptr)
{}

} // namespace Report
