#pragma once

class QString;

namespace Report {

class CssStyleSheet;
class INode;
class IView;

// The view class for the node's tag: "span" text, "field", "img", "br", "p", "ol", "ul", "table",
// "tr" and the cells "td" and "th"; every other tag (page areas included) a plain block. A
// registered creator for the tag comes first.
IView *CreateViewForTag(INode *node, CssStyleSheet *sheet, IView *parent);

using ViewCreator = IView *(*)(INode *node, CssStyleSheet *sheet, IView *parent);
// Adds the view class of a tag whose views are built elsewhere (page areas); a later
// registration replaces an earlier one, a null creator removes it. GUI thread only.
void RegisterViewCreator(const QString &tag, ViewCreator creator);

} // namespace Report
