/*
 * Chooses a page area's view class from the tag passed in, not from the node, because the body is
 * made from the document node under the tag "pbody"; other tags go on to the ordinary factory.
 */
#include "base/reportview/pageareafactory.h"

#include "base/reportview/pagebodyview.h"
#include "base/reportview/pagefooterview.h"
#include "base/reportview/pageheaderview.h"
#include "base/reportview/viewfactory.h"

namespace Report {

IView *CreatePageAreaView(const QString &tag, INode *node, CssStyleSheet *sheet, IView *parent)
{
    if (tag == QLatin1String("pbody"))
        return new PageBodyView(node, sheet, parent);
    if (tag == QLatin1String("phead"))
        return new PageHeaderView(node, sheet, parent);
    if (tag == QLatin1String("pfoot"))
        return new PageFooterView(node, sheet, parent);
    return CreateViewForTag(node, sheet, parent);
}

} // namespace Report
