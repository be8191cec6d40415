#pragma once

#include "base/reportview/blockview.h"
#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/tableview.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Report {

class CssStyle;

// What the measuring of a body cell holding at most one plain text reads: its style (which
// also settles its text's), the text and the width it is measured in.
struct MeasuredCellKey
{
    const CssStyle *style = nullptr;
    double width = 0.0;
    int flags = 0;
    bool hasText = false;
    QString text;

    bool operator==(const MeasuredCellKey &other) const
    {
        return style == other.style && width == other.width && flags == other.flags
               && hasText == other.hasText && text == other.text;
    }
};

struct MeasuredCellKeyHash
{
    std::size_t operator()(const MeasuredCellKey &key) const
    {
        return std::hash<const void *>()(key.style) ^ (qHash(key.text) * 31u)
               ^ std::hash<double>()(key.width) ^ std::size_t(key.flags) * 7u;
    }
};

// Its outcome: the widths given to the solver (negative for none) and the layout steps.
struct MeasuredCell
{
    double minWidth = -1.0;
    double maxWidth = -1.0;
    int steps = 0;
    std::uint8_t minSteps = 0; // as TableView::Shared::minSteps
};

// What the pieces of one table share; the pieces hold it together, so it goes with the last.
struct TableView::Shared
{
    ~Shared() { qDeleteAll(columns); }

    QList<IView *> columns; // owned, one per column index; a view may be null
    // The body rows not placed yet: those with a view, then those from nodes.at(nextRow) on,
    // whose views are made when a piece reaches them.
    std::unique_ptr<BlockView> pendingRows;
    const NodeList *nodes = nullptr;
    int nextRow = 0;
    // The widths the column measuring gave the cells of each body row, so a row whose view
    // is made later lays its cells out exactly as then: row i's are from rowWidths[i].
    std::vector<double> widths;
    // Beside each width: when not 0, the cell is plain, its minimum-width layout was followed
    // by a maximum-width one that replaces all it left, and it took this many layout steps. A
    // row made again lays such a cell out at its maximum width only, counting the steps.
    std::vector<std::uint8_t> minSteps;
    std::vector<int> rowWidths;
    std::unique_ptr<ColumnWidthSolver> ownSolver; // for a layout without a context
    // While set, the cells measured belong to a row whose views are dropped right after: a
    // cell measured like an earlier one takes that one's outcome instead of a layout.
    bool measuringDroppedRow = false;
    std::unordered_map<MeasuredCellKey, MeasuredCell, MeasuredCellKeyHash> measured;
    static constexpr std::size_t kMaxMeasured = 1 << 16;
    // How often each column's cells were found among the measured ones. A column whose texts
    // are nearly all different (numbers, descriptions) stops being looked up and kept: its
    // lookups cost more than the layouts they save, and its entries would crowd out those of
    // the columns that repeat.
    struct ColumnLookups
    {
        int hits = 0;
        int misses = 0;

        bool Worth() const { return misses < kTriedLookups || hits * kHitRatio >= misses; }
    };
    static constexpr int kTriedLookups = 512;
    static constexpr int kHitRatio = 16;
    std::vector<ColumnLookups> columnLookups;
};

} // namespace Report
