#pragma once

#include "base/reportview/blockview.h"

namespace Report {

// A table row: holds its cell views, which the table lays out and places. The table draws the
// row's background and borders, so the row has no margins, borders, padding or background.
class RowView : public BlockView
{
public:
    RowView(INode *node, CssStyleSheet *sheet, IView *parent);

    // Takes the row to another container without searching the old one's child list: the
    // caller has already taken the row out of it.
    void MoveToParent(IView *parent);
};

} // namespace Report
