#pragma once

namespace Report {

class CssStyleSheet;
class INode;
class IView;

// The view class for the node's tag: "span" text, "field", "img", "br", "p", "ol", "ul"; every
// other tag (tables and page areas included, until they have views of their own) a plain block.
IView *CreateViewForTag(INode *node, CssStyleSheet *sheet, IView *parent);

} // namespace Report
