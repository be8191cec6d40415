#pragma once

#include "base/reportview/blockview.h"
#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/tableview.h"

#include <QList>

#include <memory>
#include <vector>

namespace Report {

// What the pieces of one table share; the pieces hold it together, so it goes with the last.
struct TableView::Shared
{
    ~Shared() { qDeleteAll(columns); }

    QList<IView *> columns; // owned, one per column index; a view may be null
    // The body rows not placed yet: those with a view, then those from nodes.at(nextRow) on,
    // whose views are made when a piece reaches them.
    std::unique_ptr<BlockView> pendingRows;
    const QList<INode *> *nodes = nullptr;
    int nextRow = 0;
    // The widths the column measuring gave the cells of each body row, so a row whose view
    // is made later lays its cells out exactly as then: row i's are from rowWidths[i].
    std::vector<double> widths;
    std::vector<int> rowWidths;
    std::unique_ptr<ColumnWidthSolver> ownSolver; // for a layout without a context
};

} // namespace Report
