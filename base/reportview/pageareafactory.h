#pragma once

#include <QString>

namespace Report {

class CssStyleSheet;
class INode;
class IView;

// The page areas' views: "pbody", "phead" and "pfoot" get their area views, any other tag
// the view of the ordinary view factory.
IView *CreatePageAreaView(const QString &tag, INode *node, CssStyleSheet *sheet, IView *parent);

} // namespace Report
