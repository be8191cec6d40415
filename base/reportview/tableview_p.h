#pragma once

#include "base/reportview/blockview.h"
#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/tableview.h"

#include <QList>

#include <memory>

namespace Report {

// What the pieces of one table share; the pieces hold it together, so it goes with the last.
struct TableView::Shared
{
    ~Shared() { qDeleteAll(columns); }

    QList<IView *> columns; // owned, one per column index; a view may be null
    std::unique_ptr<BlockView> pendingRows;
    std::unique_ptr<ColumnWidthSolver> ownSolver; // for a layout without a context
};

} // namespace Report
