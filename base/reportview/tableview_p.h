#pragma once

#include "base/reportview/blockview.h"
#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/tableview.h"

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <cstring>

#include <memory>
#include <unordered_map>
#include <vector>

namespace Report {

class CssStyle;

// How many of the count columns from first are visible, those from columnCount on left out.
template<typename IsVisible>
int CountVisibleColumns(int first, int count, int columnCount, const IsVisible &isVisible)
{
    int visible = 0;
    for (int j = first; j < first + count && j < columnCount; ++j) {
        if (isVisible(j))
            ++visible;
    }
    return visible;
}

// What the measuring of a body cell holding at most one plain text reads: its style (which
// also settles its text's), the text and the width it is measured in. The text is held (a
// shared copy): a node may change or go while the measurings are kept.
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

// A length folded into a hash: its bits, both zeros alike (they compare equal), mixed so that
// every bit reaches the low ones the buckets are chosen by.
inline std::size_t MixLength(std::size_t seed, double length)
{
    quint64 bits = 0;
    if (length != 0.0)
        std::memcpy(&bits, &length, sizeof bits);
    const quint64 mixed = (quint64(seed) ^ bits) * Q_UINT64_C(0x9E3779B97F4A7C15);
    return std::size_t(mixed ^ (mixed >> 32));
}

struct MeasuredCellKeyHash
{
    std::size_t operator()(const MeasuredCellKey &key) const
    {
        return MixLength(std::hash<const void *>()(key.style) ^ (qHash(key.text) * 31u)
                             ^ std::size_t(key.flags) * 7u,
                         key.width);
    }
};

// What the measuring of such a cell reads of its text when the text is printable ASCII: the
// sizes the device gives the pieces its layouts measure (the longest word, then the whole text
// when the cell can grow). Two texts measured alike are laid out alike.
struct SizedCellKey
{
    const CssStyle *style = nullptr;
    double width = 0.0;
    int flags = 0;
    bool grows = false;
    QSizeF minimum;
    QSizeF maximum;

    bool operator==(const SizedCellKey &other) const
    {
        return style == other.style && width == other.width && flags == other.flags
               && grows == other.grows && minimum == other.minimum && maximum == other.maximum;
    }
};

struct SizedCellKeyHash
{
    std::size_t operator()(const SizedCellKey &key) const
    {
        std::size_t h = std::hash<const void *>()(key.style) ^ std::size_t(key.flags) * 11u
                        ^ std::size_t(key.grows);
        h = MixLength(h, key.width);
        h = MixLength(h, key.minimum.width());
        h = MixLength(h, key.maximum.width());
        return MixLength(h, key.minimum.height());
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
    // The same by the sizes of the cell's text, for the columns whose texts rarely repeat but
    // measure alike (numbers, numbered descriptions); and the style of a plain cell's text view
    // by the cell's style, as the first layout of such a cell found it.
    std::unordered_map<SizedCellKey, MeasuredCell, SizedCellKeyHash> sized;
    std::vector<ColumnLookups> sizedLookups;
    std::unordered_map<const CssStyle *, const CssStyle *> textStyles;

    void ForgetMeasured()
    {
        measured = {};
        columnLookups = {};
        sized = {};
        sizedLookups = {};
        textStyles = {};
    }
};

} // namespace Report
