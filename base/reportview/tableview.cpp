/*
 * Lays out a table that can break over several pieces. The first Layout builds columns, header and
 * footer, finds the border spacing, measures the rows and solves the column widths, keeping the
 * results in a state shared with the continuations. Body rows wait in a pending block there; each
 * piece takes from its front the rows that fit, and the rest stay for the next. Only a window of
 * leading rows keeps its views after the measuring. Later rows are made again when needed and laid
 * out at the widths recorded for them.
 */
#include "base/reportview/tableview.h"

#include "base/reportstyle/cssalign.h"
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssborder.h"
#include "base/reportstyle/cssbreak.h"
#include "base/reportstyle/csslength.h"
#include "base/reportstyle/cssoverflow.h"
#include "base/reportstyle/cssstringvalue.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/cssvalign.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportstyle/inode.h"
#include "base/reportstyle/keptattribute.h"
#include "base/reportstyle/layoutnote.h"
#include "base/reportview/columnwidthsolver.h"
#include "base/reportview/itablenode.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/layoutflags.h"
#include "base/reportview/rowview.h"
#include "base/reportview/tableview_p.h"
#include "base/reportview/textview.h"
#include "base/reportview/virtualnodeview.h"
#include "platform/paginegrandi.h"
#include "system/cstringtesto.h"

#include <QDebug>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <limits>
#include <typeinfo>

namespace Report {

namespace {

// A cell that lost its continuation while the table measured or placed it.
constexpr qint32 kCellWrappedNote = 3;

// Attributes through which a view's content comes from elsewhere or goes elsewhere.
bool MovesContent(const CssStyle *style)
{
    for (int id : {CssAttrContent, CssAttrMoveTo, CssAttrCopyTo, CssAttrClearContent}) {
        const QString *text = style->GetAttribute(id);
        if (text && !text->isEmpty())
            return true;
    }
    return false;
}

// The key of a cell whose node holds nothing or one text node without classes, id or style of
// its own; false for any other cell.
bool PlainCellKey(IView *cell, double width, int flags, MeasuredCellKey *key)
{
    const CssStyle *style = cell->GetComputedStyle();
    if (!style || MovesContent(style))
        return false;
    const NodeList &children = cell->GetNode()->GetChildren();
    if (children.size() > 1)
        return false;
    // Width and flags belong to the key because the same text can measure differently under other
    // ones.
    key->style = style;
    key->width = width;
    key->flags = flags;
    key->hasText = !children.isEmpty();
    key->text = QString();
    if (key->hasText) {
        INode *text = children.constFirst();
        const QString *id = text->GetId();
        if (!text->GetChildren().isEmpty() || text->GetStyle() || !text->GetClasses().isEmpty()
            || (id && !id->isEmpty()) || text->TagName() != QLatin1String("span"))
            return false;
        // A span that keeps no text of its own (its text is made) is not a plain cell.
        const QString *stored = text->GetStoredText();
        if (!stored)
            return false;
        key->text = *stored;
    }
    return true;
}

bool IsAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// After a cell's measuring: whether its views are the plain ones its key stands for.
bool IsPlainCellLayout(IView *cell, bool hasText)
{
    const QList<IView *> children = cell->GetChildViews();
    if (!hasText)
        return children.isEmpty();
    // The exact type is compared, so a view of a class derived from TextView does not pass as a
    // plain one.
    if (children.size() != 1 || typeid(*children.constFirst()) != typeid(TextView))
        return false;
    const CssStyle *style = children.constFirst()->GetComputedStyle();
    return style && !MovesContent(style);
}

quint16 SpanOf(IView *cell)
{
    // A span of zero counts as one, so that walking a row's cells moves on by at least one column
    // per cell.
    const quint16 span = cell->GetColumnSpan();
    return span == 0 ? 1 : span;
}

bool IsCancelled(const LayoutContext *context)
{
    return context && context->IsCancelled();
}

void Step(LayoutContext *context)
{
    if (context)
        context->IncrLayoutStep(1);
}

void SetIncrementMaxWithPos(LayoutContext *context, bool on)
{
    if (context)
        context->SetIncrementMaxWithPos(on);
}

void AddWrappedNote(LayoutContext *context, IView *view)
{
    if (!context)
        return;
    LayoutNote note;
    note.kind = kCellWrappedNote;
    note.value = view->GetNode()->GetInheritedValue();
    note.view = view;
    context->AddNote(note);
}

// Drops a continuation the table has no room for.
void DropContinuation(IView *continuation, IView *cell, LayoutContext *context, bool warn)
{
    if (!continuation)
        return;
    if (warn)
        qWarning("Report layout: cell wrapped onto multiple view");
    // The note is added whether or not the warning is printed.
    AddWrappedNote(context, cell);
    delete continuation;
}

bool IsSetLength(const CssLength &length)
{
    return length.Valid() && !length.Auto();
}

// The view and its descendants are about to be destroyed: their notes no longer name them.
void ForgetViews(LayoutContext *context, IView *view)
{
    if (context)
        context->ForgetViewTree(view);
}

} // namespace

TableView::TableView(INode *node, CssStyleSheet *sheet, IView *parent)
    : BlockView(node, sheet, parent)
{
    // The table's own borders are not counted as box edges: they take part in m_borderSpacing,
    // which leaves the room for the lines.
    SetBoxFlags(NoBorders | NoPadding);
    // Only the section blocks are made here; their rows come with the layout. A section the table
    // node does not have stays null.
    if (ITableNode *table = TableNode()) {
        if (INode *header = table->GetHeaderNode())
            m_header = std::make_unique<BlockView>(header, sheet, this);
        if (INode *body = table->GetBodyNode())
            m_body = std::make_unique<BlockView>(body, sheet, this);
        if (INode *footer = table->GetFooterNode())
            m_footer = std::make_unique<BlockView>(footer, sheet, this);
    }
}

TableView::~TableView() = default;

ITableNode *TableView::TableNode() const
{
    // Null for a node that is no table node; such a table gets no sections, columns or caption.
    return dynamic_cast<ITableNode *>(m_node);
}

IView *TableView::Column(int index) const
{
    // Before the first Layout there is no shared state, hence no column. An entry in range can be
    // null as well, when no view came of the column's node.
    if (!m_shared || index < 0 || index >= m_shared->columns.size())
        return nullptr;
    return m_shared->columns.at(index);
}

bool TableView::IsColumnVisible(int index) const
{
    IView *column = Column(index);
    return column && column->IsVisible();
}

QList<IView *> TableView::GetColumnViews() const
{
    return m_shared ? m_shared->columns : QList<IView *>();
}

int TableView::GetPendingRowCount() const
{
    return RemainingRowCount();
}

int TableView::RemainingRowCount() const
{
    if (!m_shared || !m_shared->pendingRows)
        return 0;
    // Rows with views plus nodes not yet reached: with 500 nodes, nextRow at 40 and 35 views still
    // pending, 35 + 460 = 495. A node that will give no view is counted until PendingRow has
    // passed it.
    const int unmade = m_shared->nodes ? m_shared->nodes->size() - m_shared->nextRow : 0;
    return m_shared->pendingRows->ChildViews().size() + unmade;
}

IView *TableView::PendingRow(int i, IBaseDevice *device, LayoutContext *context)
{
    // Makes row views, in node order, until the one asked for exists. The answer is null when the
    // nodes run out first, which can happen below RemainingRowCount if some nodes give no view.
    QList<IView *> &pending = m_shared->pendingRows->ChildViews();
    const NodeList *nodes = m_shared->nodes;
    while (i >= pending.size() && nodes && m_shared->nextRow < nodes->size()) {
        // Advanced before the view is made, so a node without a view is passed once and not tried
        // again.
        const int index = m_shared->nextRow++;
        IView *row = MakeRowView(nodes->at(index), m_shared->pendingRows.get());
        if (!row)
            continue;
        // Cell layouts that only repeat the measuring leave no notes behind.
        const int notes = context ? context->GetNoteCount() : 0;
        // rowWidths tells where this row's entries begin in the recorded widths. It has an entry
        // for each node whenever nodes is set, because a cancelled measuring sets nodes to null.
        size_t replay = size_t(m_shared->rowWidths.at(size_t(index)));
        MeasureRowCells(device, context, row, &replay);
        if (context)
            context->TruncateNotes(notes);
        pending.append(row);
    }
    return i < pending.size() ? pending.at(i) : nullptr;
}

void TableView::ReleaseBodyRows(LayoutContext *context)
{
    if (!m_body)
        return;
    QList<IView *> &rows = m_body->ChildViews();
    for (IView *row : qAsConst(rows)) {
        // Notes point at views, so they must let go of the row before it is deleted.
        ForgetViews(context, row);
        delete row;
    }
    rows.clear();
}

void TableView::ReleaseDrawnSections(LayoutContext *context)
{
    // The section blocks stay and only their rows go. A later Layout finds the sections empty and
    // builds the rows again.
    for (BlockView *section : {m_header.get(), m_footer.get()}) {
        if (!section)
            continue;
        QList<IView *> &rows = section->ChildViews();
        for (IView *row : qAsConst(rows)) {
            ForgetViews(context, row);
            delete row;
        }
        rows.clear();
    }
    if (m_caption) {
        ForgetViews(context, m_caption.get());
        m_caption.reset();
    }
    // Clear would keep the room.
    m_borderSegments = BorderSegmentList();
}

double TableView::ColumnLineX(int column)
{
    const double s = m_borderSpacing;
    // Each line lies in the middle of the spacing between two columns, and a hidden column adds
    // nothing. With spacing 2 and widths 50, hidden, 30 the lines are at 1, 53, 53 and 85.
    double x = s / 2.0;
    for (int j = 0; j < column && j < m_columnCount; ++j) {
        if (IsColumnVisible(j))
            x += Column(j)->GetScaledSize().width() + s;
    }
    return x;
}

TableView::ColumnGeometry TableView::ReadColumnGeometry() const
{
    // Takes the same positions as ColumnLineX in one walk over the columns, so that placing a
    // row's cells does not walk the column views again for each cell.
    ColumnGeometry geometry;
    const double s = m_borderSpacing;
    geometry.spacing = s;
    geometry.lineX.resize(m_columnCount + 1);
    geometry.width.resize(m_columnCount);
    double x = s / 2.0;
    for (int j = 0; j < m_columnCount; ++j) {
        geometry.lineX[j] = x;
        if (IsColumnVisible(j)) {
            const double width = Column(j)->GetScaledSize().width();
            geometry.width[j] = width;
            x += width + s;
        } else {
            // A negative width marks a hidden column; zero would be taken for a visible column
            // without width.
            geometry.width[j] = -1.0;
        }
    }
    geometry.lineX[m_columnCount] = x;
    return geometry;
}

double TableView::ColumnGeometry::CellX(int column) const
{
    const int last = int(width.size());
    // A row can hold more cells than the table has columns. Clamping sends those to the last line,
    // the entry lineX has beyond the columns.
    return lineX[std::clamp(column, 0, last)] + spacing / 2.0;
}

double TableView::ColumnGeometry::Spanned(int first, int count) const
{
    const int last = int(width.size());
    if (first >= last)
        return 0.0;
    double sum = 0.0;
    int visible = 0;
    for (int j = first; j < first + count && j < last; ++j) {
        if (width[j] < 0.0)
            continue;
        sum += width[j];
        ++visible;
    }
    // The spacing between spanned columns belongs to the cell: widths 50, hidden, 30 with spacing
    // 2 give 80 + 2 = 82.
    if (visible > 1)
        sum += (visible - 1) * spacing;
    return sum;
}

int TableView::ColumnGeometry::Visible(int first, int count) const
{
    const int last = int(width.size());
    int visible = 0;
    for (int j = first; j < first + count && j < last; ++j) {
        if (width[j] >= 0.0)
            ++visible;
    }
    return visible;
}

double TableView::ColumnCellX(int column)
{
    // A cell starts half a spacing past its line: with spacing 2 the first one starts at 1 + 1 =
    // 2.
    return ColumnLineX(column) + m_borderSpacing / 2.0;
}

double TableView::SpannedWidth(int first, int count)
{
    // Gives the same sum as ColumnGeometry::Spanned, but from the column views as they are now.
    if (first >= m_columnCount)
        return 0.0;
    double width = 0.0;
    int visible = 0;
    for (int j = first; j < first + count && j < m_columnCount; ++j) {
        if (!IsColumnVisible(j))
            continue;
        width += Column(j)->GetScaledSize().width();
        ++visible;
    }
    if (visible > 1)
        width += (visible - 1) * m_borderSpacing;
    return width;
}

int TableView::VisibleColumnCount(int first, int count)
{
    return CountVisibleColumns(
        first, count, m_columnCount, [this](int j) { return IsColumnVisible(j); });
}

double TableView::ContentWidth()
{
    // Counts one spacing per visible column and leaves out the closing one: 50 and 30 with spacing
    // 2 give 84, and GetTableOuterSize adds the last 2.
    double width = 0.0;
    for (int j = 0; j < m_columnCount; ++j) {
        if (IsColumnVisible(j))
            width += m_borderSpacing + Column(j)->GetScaledSize().width();
    }
    return width;
}

double TableView::ContentHeight()
{
    // Takes the rows this piece holds, not the pending ones, so it is right only after
    // LayoutBody's rows have been moved in.
    double height = m_caption ? m_caption->GetScaledSize().height() : 0.0;
    for (BlockView *section : {m_header.get(), m_body.get(), m_footer.get()}) {
        if (!section || !section->IsVisible())
            continue;
        for (IView *row : qAsConst(section->ChildViews())) {
            if (row->IsVisible())
                height += m_borderSpacing + row->GetScaledSize().height();
        }
    }
    return height;
}

QSizeF TableView::GetContentSize()
{
    return QSizeF(ContentWidth(), ContentHeight());
}

QSizeF TableView::GetTableOuterSize()
{
    return GetOuterSize(
        QSizeF(ContentWidth() + m_borderSpacing, ContentHeight() + m_borderSpacing));
}

IView *TableView::MakeRowView(INode *node, IView *parent)
{
    // A section whose style is known lets each row find its own from it.
    if (parent)
        parent->GetComputedStyle();
    IView *row = CreateView(node, parent);
    if (!row)
        return nullptr;
    if (const NodeList *cells = row->GetContentNodes()) {
        // A row view of the table's own kind takes the new views of its cells as they come,
        // without the search AddChildView makes for a view already added.
        const bool ownRow = typeid(*row) == typeid(RowView);
        auto *block = ownRow ? static_cast<BlockView *>(row) : dynamic_cast<BlockView *>(row);
        // One block for all the cells' views, not one per growth.
        if (block)
            block->ChildViews().reserve(cells->size());
        for (INode *cell : *cells) {
            IView *view = CreateView(cell, row);
            if (!view)
                continue;
            if (ownRow) {
                // Appending straight to the list passes by AddChildView, so the parent is set by
                // hand.
                view->SetParentView(row);
                block->ChildViews().append(view);
            } else {
                row->AddChildView(view);
            }
        }
    }
    // The row knows its parent but is not in the parent's list yet. The caller owns it and has to
    // add or delete it.
    return row;
}

void TableView::BuildSectionRows(BlockView *section)
{
    const NodeList *rows = section->GetContentNodes();
    if (!rows)
        return;
    for (INode *node : *rows) {
        if (IView *row = MakeRowView(node, section))
            section->AddChildView(row);
    }
}

void TableView::BuildViews(LayoutContext *context)
{
    // Runs once for the whole table; the continuations use the same columns and pending rows
    // through m_shared.
    ITableNode *table = TableNode();
    m_columnCount = table ? table->GetColumnCount() : 0;
    for (int i = 0; i < m_columnCount; ++i) {
        INode *node = table->GetColumnNode(quint16(i));
        IView *column =
            node ? CreateView(node, this)
                 : new VirtualNodeView(table->CreateVirtualColumnNode(), GetStyleSheet(), this);
        // A null view is appended too, which keeps the position in the list equal to the column
        // number.
        m_shared->columns.append(column);
        if (column)
            column->GetComputedStyle();
    }
    for (BlockView *section : {m_header.get(), m_footer.get()}) {
        if (section)
            BuildSectionRows(section);
    }

    // The pending block is made even for a table without a body section, with the table's own node
    // standing in for the body's.
    INode *bodyNode = table && table->GetBodyNode() ? table->GetBodyNode() : m_node;
    m_shared->pendingRows = std::make_unique<BlockView>(bodyNode, GetStyleSheet(), this);
    if (!m_body)
        return;
    // The rows' views are made by the measuring, with the pending rows as their parent.
    m_shared->nodes = IsCancelled(context) ? nullptr : m_body->GetContentNodes();
}

void TableView::ComputeBorderSpacing(LayoutContext *context)
{
    // One width serves the whole grid, the widest border found: a table border of 1 and a header
    // cell border of 3 give 3 around all cells. Hidden columns, sections, rows and cells are left
    // out, and so are body rows, which have no views at this point.
    double spacing = 0.0;
    const auto consider = [&spacing](IView *view) {
        const CssStyle *style = view->GetComputedStyle();
        if (!style)
            return;
        // Relies on the side constants following one another from left to bottom.
        for (int side = CssBorder::SideLeft; side <= CssBorder::SideBottom; ++side)
            spacing = std::max(spacing, CssBorder(style, side).GetEffectiveWidth());
    };
    consider(this);
    for (IView *column : qAsConst(m_shared->columns)) {
        if (column && column->IsVisible())
            consider(column);
    }
    for (BlockView *section : {m_header.get(), m_footer.get()}) {
        if (!section || !section->IsVisible())
            continue;
        consider(section);
        for (IView *row : qAsConst(section->ChildViews())) {
            if (!row->IsVisible())
                continue;
            consider(row);
            const QList<IView *> cells = row->GetChildViews();
            for (IView *cell : cells) {
                if (IsCancelled(context)) {
                    m_borderSpacing = 0.0;
                    return;
                }
                if (cell->IsVisible())
                    consider(cell);
            }
        }
    }
    m_borderSpacing = spacing;
}

void TableView::MeasureCell(
    IBaseDevice *device, LayoutContext *context, IView *cell, int column, int span, size_t *replay)
{
    // Finds the narrowest and widest width a cell wants and tells the solver. When recording, each
    // call adds exactly one entry to widths and minSteps, also for a cell that is not laid out.
    // When replaying, it reads one entry and leaves the solver alone, so the only effect is the
    // layout of the cell. If the two modes stopped agreeing on the entries, the following cells of
    // the row would be laid out at their neighbours' widths.
    const CssOverflow overflow =
        KeptAttribute<CssOverflow>(cell->GetComputedStyle(), CssAttrOverflow);
    const int base =
        LayoutNoHeightLimit | LayoutShrink | (overflow.IsHidden() ? LayoutOverflowHidden : 0);
    const quint16 col = quint16(column);
    // The width the measuring lays the cell out in, recorded or replayed.
    const auto measuringWidth = [&](double solved) {
        if (replay)
            return m_shared->widths.at((*replay)++);
        m_shared->widths.push_back(solved);
        // Zero means that a replay has to run the minimum-width layout; the code below overwrites
        // it where that layout can be left out.
        m_shared->minSteps.push_back(0);
        return solved;
    };
    if (replay) {
        const std::uint8_t minSteps = m_shared->minSteps.at(*replay);
        const double width = measuringWidth(0.0);
        // NaN stands for a cell of a fixed column. It was not laid out when measured and is left
        // for LayoutRow now.
        if (std::isnan(width))
            return;
        // The heights are those the measuring passes: -1 for a spanning cell and 0 for a cell of
        // one column.
        const QSizeF size(width, span != 1 ? -1.0 : 0.0);
        int state = 0;
        // A count here says the minimum-width layout can be skipped: its steps are added to the
        // progress and the maximum-width layout runs alone.
        if (minSteps) {
            if (context)
                context->IncrLayoutStep(minSteps);
            delete cell->Layout(device, context, size, &state, base | LayoutMaxWidth);
            return;
        }
        delete cell->Layout(device, context, size, &state, base | LayoutMinWidth);
        if (state & LayoutStateCanGrow) {
            state = 0;
            delete cell->Layout(device, context, size, &state, base | LayoutMaxWidth);
        }
        return;
    }
    if (span != 1) {
        // A spanning cell is laid out at the width its columns add up to so far, which depends on
        // the rows measured before it.
        const QSizeF size(measuringWidth(m_solver->SumLength(col, quint16(span))), -1.0);
        int state = 0;
        DropContinuation(cell->Layout(device, context, size, &state, base | LayoutMinWidth),
                         cell,
                         context,
                         false);
        m_solver->SetSpanMinContentLength(col, quint16(span), cell->GetScaledSize().width());
        // Without growth no second layout runs, and the width given as the maximum below is the
        // minimum once more.
        if (state & LayoutStateCanGrow) {
            state = 0;
            DropContinuation(cell->Layout(device, context, size, &state, base | LayoutMaxWidth),
                             cell,
                             context,
                             true);
        }
        m_solver->SetSpanMaxContentLength(col, quint16(span), cell->GetScaledSize().width());
        return;
    }

    bool fixed = false;
    const double solved = m_solver->ColumnLength(col, &fixed);
    // A fixed width needs nothing from the content. The NaN still fills the cell's place in the
    // list, so later cells keep theirs.
    if (fixed) {
        measuringWidth(std::numeric_limits<double>::quiet_NaN());
        return;
    }
    const QSizeF size(measuringWidth(solved), 0.0);
    MeasuredCellKey key;
    // The column's record of one way of finding measured cells, when that way is still worth it.
    const auto worthLookups = [&](std::vector<Shared::ColumnLookups> &all) {
        // Known results are used only for rows whose views are thrown away. A row that keeps its
        // views needs its cells really laid out, because LayoutRow goes on from their sizes.
        if (!m_shared->measuringDroppedRow || !context)
            return static_cast<Shared::ColumnLookups *>(nullptr);
        if (all.size() <= size_t(col))
            all.resize(size_t(col) + 1);
        Shared::ColumnLookups *lookups = &all[col];
        return lookups->Worth() ? lookups : nullptr;
    };
    Shared::ColumnLookups *lookups = worthLookups(m_shared->columnLookups);
    // A cell measured like an earlier one gives the solver, the progress and the replay what
    // that one's layouts did.
    const auto takeKnown = [&](const MeasuredCell &outcome) {
        // Negative widths, none given, are ignored.
        m_solver->SetContentLengths(col, outcome.minWidth, outcome.maxWidth);
        if (outcome.steps)
            context->IncrLayoutStep(outcome.steps);
        // The last entry is the one measuringWidth has just added for this cell.
        m_shared->minSteps.back() = outcome.minSteps;
    };
    const bool keyed = lookups && PlainCellKey(cell, size.width(), base, &key);
    if (keyed) {
        const auto known = m_shared->measured.find(key);
        ++(known != m_shared->measured.end() ? lookups->hits : lookups->misses);
        if (known != m_shared->measured.end()) {
            takeKnown(known->second);
            return;
        }
    }
    // Else by the sizes of its text, measured as its layouts would measure them.
    SizedCellKey sizedKey;
    Shared::ColumnLookups *sizedLookups = worthLookups(m_shared->sizedLookups);
    bool sized = false;
    // Different texts can share this key when the device gives them equal sizes, for example two
    // numbers set in digits of equal width.
    if (sizedLookups) {
        MeasuredCellKey plain;
        // keyed is false when the first way has been given up for this column, so the plain key is
        // then made here.
        if (keyed || PlainCellKey(cell, size.width(), base, &plain))
            sized = MeasurePlainText(device, keyed ? key : plain, &sizedKey);
    }
    if (sized) {
        const auto known = m_shared->sized.find(sizedKey);
        ++(known != m_shared->sized.end() ? sizedLookups->hits : sizedLookups->misses);
        if (known != m_shared->sized.end()) {
            takeKnown(known->second);
            return;
        }
    }
    // Taken before the layouts, so that the notes and steps they cause can be told apart from
    // earlier ones.
    const int notes = context ? context->GetNoteCount() : 0;
    const int steps = context ? context->GetLayoutStepPos() : 0;
    MeasuredCell outcome;
    int state = 0;
    DropContinuation(
        cell->Layout(device, context, size, &state, base | LayoutMinWidth), cell, context, true);
    double width = cell->GetScaledSize().width();
    // A negative width means the layout set no size; the solver is not told of it.
    if (width >= 0.0)
        m_solver->SetMinContentLength(col, width);
    outcome.minWidth = width;
    const bool grows = state & LayoutStateCanGrow;
    // Read between the two layouts, so it holds the steps of the minimum-width one alone.
    const int minSteps = context ? context->GetLayoutStepPos() - steps : 0;
    if (grows) {
        // The second layout replaces the first, so what was noted about the first no longer holds.
        if (context)
            context->RemoveNotes(cell);
        state = 0;
        DropContinuation(cell->Layout(device, context, size, &state, base | LayoutMaxWidth),
                         cell,
                         context,
                         true);
    }
    width = cell->GetScaledSize().width();
    if (width >= 0.0)
        m_solver->SetMaxContentLength(col, width);
    outcome.maxWidth = width;
    // Only for a row made again; the text is ASCII, so that its longest word and the whole
    // text take the same device font and the device sees the same font changes without the
    // minimum-width layout. A cell that shrinks its content keeps the scale a layout found.
    if (grows && m_shared->measuringDroppedRow && context && minSteps > 0 && minSteps <= 255
        && !overflow.IsShrink() && cell->GetScale() == 1.0 && context->GetNoteCount() == notes
        && !context->IsCancelled()) {
        MeasuredCellKey plain;
        // The reference may name plain before it is filled; PlainCellKey in the condition below
        // fills it before known is read.
        const MeasuredCellKey &known = keyed ? key : plain;
        if ((keyed || PlainCellKey(cell, size.width(), base, &plain)) && known.hasText
            && IsAscii(known.text) && IsPlainCellLayout(cell, true)) {
            // The count is kept in one byte, hence the limit of 255 above. A cell with more steps
            // keeps 0 and replays both layouts.
            outcome.minSteps = std::uint8_t(minSteps);
            m_shared->minSteps.back() = outcome.minSteps;
        }
    }
    // Kept only when the layouts left nothing behind but their widths and steps.
    const bool clean = context && context->GetNoteCount() == notes && !context->IsCancelled();
    if (clean)
        outcome.steps = context->GetLayoutStepPos() - steps;
    // The limit bounds the memory. Once it is reached, known outcomes are still found but new ones
    // are not kept.
    if (sized && clean && m_shared->sized.size() < Shared::kMaxMeasured
        && IsPlainCellLayout(cell, true))
        m_shared->sized.emplace(sizedKey, outcome);
    // The key is moved into the map, so this has to stay behind its last use.
    if (keyed && clean && m_shared->measured.size() < Shared::kMaxMeasured
        && IsPlainCellLayout(cell, key.hasText))
        m_shared->measured.emplace(std::move(key), outcome);
    // The style its text view took, for the cells of the same style measured after it.
    if (m_shared->measuringDroppedRow && clean && IsPlainCellLayout(cell, true)) {
        if (const CssStyle *style = cell->GetComputedStyle()) {
            // The first style learned for a cell style stays. Until one is learned,
            // MeasurePlainText fails and the cell is laid out in full.
            m_shared->textStyles.emplace(style,
                                         cell->GetChildViews().constFirst()->GetComputedStyle());
        }
    }
}

bool TableView::MeasurePlainText(IBaseDevice *device,
                                 const MeasuredCellKey &plain,
                                 SizedCellKey *key)
{
    // Stands in for a cell's layouts by asking the device for text sizes alone. False means only
    // that this short way is not open, and the caller then lays the cell out.
    if (!device || !plain.hasText || plain.text.isEmpty()
        || !CStringTesto::IsPrintableAscii(plain.text))
        return false;
    const auto learned = m_shared->textStyles.find(plain.style);
    if (learned == m_shared->textStyles.end() || !learned->second)
        return false;
    const CssStyle *textStyle = learned->second;
    // The font the text view's layout finds for its style.
    IBaseFont *font = textStyle->GetKeptDeviceFont(device->GetDeviceSerial());
    if (!font)
        return false;
    // What the text view's layouts measure of a text from its start: at the minimum width, and
    // the whole text when the cell grows.
    const QString &text = plain.text;
    const bool word =
        TextView::MeasuredPart(textStyle, LayoutMinWidth) == TextView::Measured::LongestWord;
    const int length = word ? TextView::LongestWord(text) : int(text.size());
    key->style = plain.style;
    key->width = plain.width;
    key->flags = plain.flags;
    // If the measured part is the whole text, minimum and maximum are the same and the second
    // measurement is saved.
    key->grows = length < text.size();
    key->minimum = device->GetTextSize(font, text.left(length));
    key->maximum = key->grows ? device->GetTextSize(font, text) : key->minimum;
    return true;
}

void TableView::MeasureColumns(IBaseDevice *device, LayoutContext *context, const QSizeF &available)
{
    const CssStyle *style = GetComputedStyle();
    // The solver works on the width without spacing. With 500 available, a width of 400, a maximum
    // of 300, three columns and spacing 2, it is 300 - 6 = 294.
    double total = available.width();
    const CssLength width = ResolveHorizontalLength(style->GetWidth());
    if (IsSetLength(width))
        total = width.Value();
    const CssLength maxWidth = ResolveHorizontalAttribute(style, CssAttrMaxWidth);
    if (IsSetLength(maxWidth))
        total = std::min(total, maxWidth.Value());
    total -= m_columnCount * m_borderSpacing;

    const CssStringValue layoutSym(style->GetAttribute(CssAttrLayoutSym));
    // With a context, tables naming the same text ask for the same solver state; a table that
    // names none uses its node's id and stays apart.
    const QString key = layoutSym.IsEmpty() ? m_node->GetHexId() : layoutSym.GetText();
    if (context) {
        m_solver = context->GetSolverState(key, total);
    } else {
        // Without a context the shared state owns the solver, so the pointer copied into the
        // continuations stays valid as long as a piece holds that state.
        m_shared->ownSolver = std::make_unique<ColumnWidthSolver>(total);
        m_solver = m_shared->ownSolver.get();
    }
    // Set here as well because the context may answer a solver that existed already.
    m_solver->SetTotalLength(total);

    for (int i = 0; i < m_columnCount; ++i) {
        IView *column = Column(i);
        if (!column)
            continue;
        const quint16 index = quint16(i);
        if (!column->IsVisible()) {
            // Fixed at zero, a hidden column takes no share of the total, and its cells count as
            // fixed in MeasureCell.
            m_solver->SetFixLength(index, 0.0);
            continue;
        }
        const CssStyle *columnStyle = column->GetComputedStyle();
        if (!columnStyle)
            continue;
        const CssLength &columnWidth = columnStyle->GetWidth();
        // A column without a width is left to its content and may be made flexible. One with a
        // width is fixed, as a percentage or as a length.
        if (!IsSetLength(columnWidth)) {
            const QString *flexible = columnStyle->GetAttribute(CssAttrFlexibleWidth);
            if (flexible && flexible->trimmed() == QLatin1String("always"))
                m_solver->SetFlexible(index, true);
        } else if (columnWidth.Percentage()) {
            m_solver->SetFixPercLength(index, columnWidth.Value());
        } else {
            // As parsed: a width in "em" is not resolved against the font.
            m_solver->SetFixLength(index, columnWidth.Value());
        }
        // The limits are given in all three cases, also for a column with a fixed width.
        const CssLength minWidth = ResolveHorizontalAttribute(columnStyle, CssAttrMinWidth);
        if (IsSetLength(minWidth))
            m_solver->SetMinContentLength(index, minWidth.Value());
        const CssLength columnMax = ResolveHorizontalAttribute(columnStyle, CssAttrMaxWidth);
        if (IsSetLength(columnMax))
            m_solver->SetMaxLength(index, columnMax.Value());
        const CssStringValue symId(columnStyle->GetAttribute(CssAttrWidthSym));
        if (symId.Valid() && !symId.IsEmpty())
            m_solver->SetSymId(index, symId.GetText());
    }

    BlockView *pending = m_body ? m_shared->pendingRows.get() : nullptr;
    // Footer widths are recorded after those of the body, which is what MeasureBodyRows reserves
    // room for.
    for (BlockView *section : {m_header.get(), pending, m_footer.get()}) {
        if (!section)
            continue;
        if (section == pending) {
            // False means cancelled: the widths stay unsolved, and Layout leaves at its own test
            // for it.
            if (!MeasureBodyRows(device, context))
                return;
            Step(context);
            continue;
        }
        for (IView *row : qAsConst(section->ChildViews())) {
            if (IsCancelled(context))
                return;
            if (!row->IsVisible()) {
                row->SetSize(QSizeF(0.0, 0.0));
                Step(context);
                continue;
            }
            MeasureRowCells(device, context, row, nullptr);
            if (IsCancelled(context))
                return;
            m_solver->ClearChanged();
            Step(context);
        }
        Step(context);
    }

    // Solved once all rows have reported. The column views then carry the widths, and the geometry
    // methods read them from there.
    m_solver->Solve();
    for (int i = 0; i < m_columnCount; ++i) {
        if (IsColumnVisible(i))
            Column(i)->SetSize(QSizeF(m_solver->SumLength(quint16(i), 1), 0.0));
    }
}

void TableView::MeasureRowCells(IBaseDevice *device,
                                LayoutContext *context,
                                IView *row,
                                size_t *replay)
{
    // A hidden row records nothing and replays nothing, so both modes stay in step.
    if (!row->IsVisible()) {
        row->SetSize(QSizeF(0.0, 0.0));
        return;
    }
    int col = 0;
    const QList<IView *> cells = row->GetChildViews();
    for (IView *cell : cells) {
        // A replay runs to the row's end and counts no steps here, since the measuring has counted
        // them already.
        if (!replay && IsCancelled(context))
            return;
        const int span = SpanOf(cell);
        // This test decides whether a cell has an entry in the recorded widths, so it has to come
        // out the same when the row is made again.
        if (VisibleColumnCount(col, span) > 0 && cell->GetComputedStyle())
            MeasureCell(device, context, cell, col, span, replay);
        // Moves on for skipped cells too, otherwise the cells after them would be taken for the
        // wrong columns.
        col += span;
        if (!replay)
            Step(context);
    }
}

bool TableView::MeasureBodyRows(IBaseDevice *device, LayoutContext *context)
{
    const NodeList *nodes = m_shared->nodes;
    // No nodes means nothing to measure, which is a success; false is kept for a cancel.
    if (!nodes)
        return true;
    QList<IView *> &pending = m_shared->pendingRows->ChildViews();
    m_shared->rowWidths.reserve(size_t(nodes->size()));
    // The body rows record at most one width per column (unless a row holds more cells than
    // the columns: the list then grows as usual), the footer rows measured after them one per
    // cell. Reserved, the list never holds two copies while it grows.
    size_t footerCells = 0;
    if (m_footer) {
        for (IView *row : qAsConst(m_footer->ChildViews()))
            footerCells += size_t(row->GetChildViews().size());
    }
    // With 1000 rows, 4 columns and a footer row of 4 cells, this makes room for 4004 widths
    // beyond those the header recorded.
    m_shared->widths.reserve(m_shared->widths.size() + footerCells
                             + size_t(nodes->size()) * size_t(std::max(int(m_columnCount), 1)));
    // minSteps grows entry by entry with widths, so it gets the same room.
    m_shared->minSteps.reserve(m_shared->widths.capacity());
    // What the measuring of many rows keeps (widths, measured cells) is fresh heap: given its
    // pages in one call.
    constexpr int kRigheMolte = 256;
    constexpr size_t kBytePerCella = 96;
    // 300 rows of 4 columns ask for 300 * 4 * 96 = 115200 bytes; below 256 rows nothing is asked
    // for.
    if (nodes->size() >= kRigheMolte)
        korvel::PreparaHeapConPagine(size_t(nodes->size())
                                     * size_t(std::max(int(m_columnCount), 1)) * kBytePerCella);
    for (int index = 0; index < nodes->size(); ++index) {
        // Pushed before the view is made, so a node that gives none has its entry too and the
        // index stays the node's number.
        m_shared->rowWidths.push_back(int(m_shared->widths.size()));
        if (IsCancelled(context)) {
            // The list of row starts is incomplete now. Without nodes PendingRow cannot reach past
            // it.
            m_shared->nodes = nullptr;
            m_shared->ForgetMeasured();
            return false;
        }
        IView *row = MakeRowView(nodes->at(index), m_shared->pendingRows.get());
        if (row) {
            const bool visible = row->IsVisible();
            // The first rows keep their views; the others are made again when placed.
            m_shared->measuringDroppedRow =
                !(index == m_shared->nextRow && pending.size() < kRowWindow);
            MeasureRowCells(device, context, row, nullptr);
            m_shared->measuringDroppedRow = false;
            if (IsCancelled(context)) {
                delete row;
                m_shared->nodes = nullptr;
                m_shared->ForgetMeasured();
                return false;
            }
            if (visible)
                m_solver->ClearChanged();
        }
        Step(context);
        // The first rows keep their views; the others are made again when placed.
        if (row && index == m_shared->nextRow && pending.size() < kRowWindow) {
            // The kept rows are an unbroken run from the first. If the window were 3, rows 0 to 2
            // would be kept and nextRow would stop at 3; row 4 no longer equals nextRow, so it and
            // those after it are dropped.
            pending.append(row);
            m_shared->nextRow = index + 1;
        } else if (row) {
            ForgetViews(context, row);
            delete row;
        } else if (index == m_shared->nextRow) {
            // A node without a view must not end the run, so nextRow passes over it.
            m_shared->nextRow = index + 1;
        }
    }
    // The known cells serve the measuring only; a row made again needs just its recorded widths
    // and steps.
    m_shared->ForgetMeasured();
    return true;
}

void TableView::ApplyColumnWidths(const QSizeF &available, bool *changed)
{
    if (!m_solver)
        return;
    // Works on a copy, so the measured solver stays as it was and can be solved again for another
    // available width.
    ColumnWidthSolver widths(*m_solver);
    widths.SetTotalLength(available.width());
    widths.Solve();

    double scale = 1.0;
    const CssStyle *style = GetComputedStyle();
    const CssLength width = ResolveHorizontalLength(style->GetWidth());
    const CssLength minWidth = ResolveHorizontalAttribute(style, CssAttrMinWidth);
    const CssLength maxWidth = ResolveHorizontalAttribute(style, CssAttrMaxWidth);
    const auto outerWidth = [&]() {
        return GetOuterSize(QSizeF(widths.TotalLength(m_borderSpacing), 0.0)).width();
    };
    double outer = outerWidth();
    // A table narrower than its width is widened by its columns. The minimum width is looked at
    // when the width does not ask for more.
    if (IsSetLength(width) && width.Value() > outer)
        widths.FitToTotal(width.Value(), true);
    else if (IsSetLength(minWidth) && minWidth.Value() > outer)
        widths.FitToTotal(minWidth.Value(), true);

    // Read again, since the columns may just have been widened. A table still too wide is scaled
    // down as a whole: 500 against a width of 400 gives 0.8.
    outer = outerWidth();
    if (IsSetLength(width) && outer > width.Value())
        scale = width.Value() / outer;
    else if (IsSetLength(maxWidth) && outer > maxWidth.Value())
        scale = maxWidth.Value() / outer;
    SetScale(scale);

    for (int i = 0; i < m_columnCount; ++i) {
        if (!IsColumnVisible(i))
            continue;
        IView *column = Column(i);
        const double columnWidth = widths.SumLength(quint16(i), 1);
        // The flag is only ever raised here; equal widths leave it as the caller set it.
        if (columnWidth != column->GetScaledSize().width() && changed)
            *changed = true;
        column->SetSize(QSizeF(columnWidth, 0.0));
    }
    m_size.setWidth(ContentWidth());
}

void TableView::LayoutRow(IView *row, IBaseDevice *device, LayoutContext *context)
{
    // Works in two passes, as a cell's place depends on the height and baseline of the finished
    // row. The first pass lays out the cells that need it and collects heights and baselines, and
    // the second sets the positions.
    const CssStyle *rowStyle = row->GetComputedStyle();
    if (!rowStyle)
        return;
    const double s = m_borderSpacing;
    const double pt = ResolveVerticalLength(rowStyle->GetPaddingTop()).Value();
    const double pb = ResolveVerticalLength(rowStyle->GetPaddingBottom()).Value();
    const CssLength heightLength = ResolveVerticalLength(rowStyle->GetHeight());
    const bool autoHeight = !IsSetLength(heightLength);
    const double rh = autoHeight ? -1.0 : heightLength.Value();
    // With a set height the content gets what the padding leaves: 60 with 5 above and 5 below
    // gives 50. Without one it starts at 0 and grows with the cells.
    double contentMin = autoHeight ? 0.0 : rh - pt - pb;

    // Per cell, its baselines and its vertical alignment, read for the height and kept for
    // the placing.
    struct Baselines
    {
        double first = 0.0;
        double last = 0.0;
        CssVAlign align;
    };
    const QList<IView *> cells = row->GetChildViews();
    QVarLengthArray<Baselines, 16> baselines(cells.size());
    const ColumnGeometry columns = ReadColumnGeometry();
    double a1 = 0.0, a2 = 0.0, d1 = 0.0, d2 = 0.0, g = 0.0;
    int col = 0;
    for (int c = 0; c < cells.size(); ++c) {
        if (IsCancelled(context))
            return;
        IView *cell = cells.at(c);
        const int span = SpanOf(cell);
        if (columns.Visible(col, span) == 0) {
            // A cell over hidden columns only is not laid out, but its content rules are still
            // applied.
            cell->ApplyContentRules(true);
            col += span;
            continue;
        }
        const QSizeF target(columns.Spanned(col, span), autoHeight ? rh : contentMin);
        const int flags = autoHeight ? LayoutNoHeightLimit : 0;
        // A cell keeps its measured layout where that still serves. One 40 wide that wants no more
        // than 40 stays as it is in a room of 60, but is laid out again for a room of 30.
        const QSizeF current = cell->GetScaledSize();
        // A cell never laid out has no size yet (negative).
        if (current.width() <= 0.0 || current.width() > target.width()
            || cell->GetMaxContentWidth() > current.width()
            || (rh != -1.0 && current.height() > rh)) {
            int state = 0;
            if (IView *rest = cell->Layout(device, context, target, &state, flags)) {
                // With a set height the part that does not fit is dropped without a warning.
                if (autoHeight)
                    qWarning("Report layout: cell wrapped onto multiple view");
                delete rest;
            }
        }
        const double cellHeight = cell->GetScaledSize().height();
        if (autoHeight)
            contentMin = std::max(contentMin, cellHeight);
        Baselines &b = baselines[c];
        b.align = KeptAttribute<CssVAlign>(cell->GetComputedStyle(), CssAttrVerticalAlign);
        const CssVAlign &align = b.align;
        if (align.IsBaseline() || align.IsBaselineLower()) {
            cell->GetBaselines(device, &b.first, &b.last);
            // a1 and d1 are the greatest extents above and below the first baseline, for cells
            // aligned by it; a2 and d2 are the same for the last baseline. g is the greatest
            // distance between the two within one cell.
            if (align.IsBaseline()) {
                a1 = std::max(a1, b.first);
                d1 = std::max(d1, cellHeight - b.first);
            } else {
                a2 = std::max(a2, b.last);
                d2 = std::max(d2, cellHeight - b.last);
            }
            g = std::max(g, b.last - b.first);
        }
        Step(context);
        col += span;
    }

    // Take a cell 20 high with its baseline at 10, and a lower-aligned one 40 high with baselines
    // at 10 and 30. Then a1 is 10, d1 10, a2 30, d2 10 and g 20, so baseline is 10 and the height
    // 20 + 10 + 10 = 40. First baselines meet at 10, last ones at 30.
    const double baseline = std::max(a2 - g, a1);
    const double contentHeight = std::max(g + baseline + std::max(d1 - g, d2), contentMin);
    row->SetSize(QSizeF(0.0, autoHeight ? pt + contentHeight + pb : contentHeight));

    col = 0;
    for (int c = 0; c < cells.size(); ++c) {
        if (IsCancelled(context))
            return;
        IView *cell = cells.at(c);
        const int span = SpanOf(cell);
        if (columns.Visible(col, span) == 0) {
            col += span;
            continue;
        }
        const double spanned = columns.Spanned(col, span);
        const QSizeF size = cell->GetScaledSize();
        const auto textAlign = KeptAttribute<CssAlign>(cell->GetComputedStyle(), CssAttrTextAlign);
        // For a cell 60 wide in a room of 100 with spacing 2, dx is 1 at the left, 39 at the right
        // and 19.5 centred.
        double dx = s / 2.0;
        if (textAlign.IsRight())
            dx = (spanned - size.width()) - s / 2.0;
        else if (textAlign.IsCenter())
            dx = ((spanned - size.width()) - s / 2.0) / 2.0;
        const CssVAlign &align = baselines[c].align;
        double dy;
        if (align.IsTop())
            dy = s / 2.0 + pt;
        else if (align.IsMiddle())
            dy = (contentHeight - size.height()) / 2.0 + pt;
        else if (align.IsBottom())
            dy = pt + contentHeight - size.height();
        else if (align.IsBaselineLower())
            dy = pt + baseline + g - baselines[c].last;
        else
            dy = pt + baseline - baselines[c].first;
        cell->SetPosition(QPointF(columns.CellX(col) + dx, (s / 2.0 + pt) + dy));
        col += span;
    }
}

void TableView::LayoutSection(BlockView *section,
                              IBaseDevice *device,
                              LayoutContext *context,
                              double *y)
{
    // Marks a repeated header or footer on a continuation. The test keeps the class from being
    // added again when the piece is laid out more than once.
    if (!m_firstPiece && !section->GetPseudoClasses().contains(QStringLiteral("following-view")))
        section->AddPseudoClass(QStringLiteral("following-view"));
    for (IView *row : qAsConst(section->ChildViews())) {
        if (!row->IsVisible())
            continue;
        LayoutRow(row, device, context);
        *y += row->GetScaledSize().height() + m_borderSpacing;
    }
}

void TableView::MoveRows(BlockView *from, int count, BlockView *to, bool toFront)
{
    QList<IView *> &source = from->ChildViews();
    // The count may exceed the rows there are, and zero or less moves nothing.
    count = std::min(count, source.size());
    if (count <= 0)
        return;
    const QList<IView *> moved = source.mid(0, count);
    source.erase(source.begin(), source.begin() + count);
    for (IView *row : moved) {
        // The rows have left the old list already, which MoveToParent requires.
        if (auto *rowView = dynamic_cast<RowView *>(row))
            rowView->MoveToParent(to);
        else
            row->SetParentView(to);
    }
    QList<IView *> &target = to->ChildViews();
    // Rows put in front keep their order: 1 and 2 before a pending 3 and 4 give 1, 2, 3, 4.
    if (toFront)
        target = moved + target;
    else
        target.append(moved);
}

int TableView::LayoutBody(
    IBaseDevice *device, LayoutContext *context, double availableHeight, double y, int flags)
{
    // Answers how many rows from the front of the pending ones belong to this piece; the caller
    // moves them. y comes in as the height already used, footer included.
    const QList<IView *> &pending = m_shared->pendingRows->ChildViews();
    const bool trial = flags & LayoutFirstPagePass;
    // Inside a cell measured or laid out without a height limit every row fits: a piece cut
    // there would be dropped with the cell's continuation.
    const bool noHeightLimit = flags & LayoutNoHeightLimit;
    const bool avoidInside = CssBreak(ComputedAttribute(CssAttrPageBreakInside)).IsAvoid();
    const QString *orphansText = ComputedAttribute(CssAttrOrphans);
    // A missing or unreadable number gives 0, which forces no rows.
    const int orphans = orphansText ? orphansText->trimmed().toInt() : 0;
    const double scale = GetScale();
    int placed = 0;
    int splitPoint = -1;
    bool previousAvoid = false;
    const int count = RemainingRowCount();
    for (int i = 0; i < count; ++i) {
        if (IsCancelled(context))
            return i;
        // The trial places every row; past the rows with views it need not make more.
        if (trial && i >= pending.size() && i >= kRowWindow)
            return count;
        IView *row = PendingRow(i, device, context);
        if (!row)
            return i;
        // Not applied to the piece's first row: the break has just been made before it, and
        // stopping there would place no row at all.
        if (i > 0 && !trial && row->GetPageBreakBefore().IsAlways())
            return i;
        LayoutRow(row, device, context);
        if (!m_widthsApplied)
            Step(context);
        if (!row->IsVisible()) {
            // A hidden row takes no height and ends a chain of rows to be kept together.
            splitPoint = -1;
            Step(context);
            continue;
        }
        const double h = row->GetScaledSize().height() + m_borderSpacing;
        // Heights are compared as drawn. With 700 available, 690 used and a row of 20, the row is
        // too high at scale 1 (710) but fits at 0.9 (639).
        const bool fits = placed < orphans || avoidInside || noHeightLimit
                          || availableHeight >= (y + h) * scale;
        // The first row is placed even when too high, so each piece takes at least one row and the
        // splitting comes to an end.
        if (!fits && i > 0 && !trial) {
            // Fewer than four rows before the chain: split at the row that does not fit.
            if (splitPoint < 4)
                return i;
            // Splitting earlier hands back rows laid out here already, so the named content
            // gathered so far is cleared.
            ClearNamedContent();
            return splitPoint;
        }
        ++placed;
        y += h;
        // The row with the break still belongs to this piece, hence one more than its index.
        if (!trial && !noHeightLimit && row->GetPageBreakAfter().IsAlways())
            return i + 1;
        if (!trial) {
            const bool avoidBefore = row->GetPageBreakBefore().IsAvoid();
            const bool avoidAfter = row->GetPageBreakAfter().IsAvoid();
            // Looks one row ahead, because a following row that avoids a break before it ties this
            // row to itself.
            IView *nextRow = i + 1 < count ? PendingRow(i + 1, device, context) : nullptr;
            const bool nextAvoidBefore = nextRow && nextRow->GetPageBreakBefore().IsAvoid();
            if (previousAvoid || avoidBefore) {
                // splitPoint holds the first row of the present chain. If rows 6 and 7 avoid a
                // break after them and row 8 does not fit, it is 6 and all three move on. A chain
                // starting at row 2 is below the limit of 4, so the split falls at the row that
                // does not fit.
                if (splitPoint < 0)
                    splitPoint = i;
            } else if (avoidAfter || nextAvoidBefore) {
                splitPoint = i;
            } else {
                splitPoint = -1;
            }
            previousAvoid = avoidAfter;
        }
        Step(context);
    }
    return count;
}

IView *TableView::Layout(
    IBaseDevice *device, LayoutContext *context, const QSizeF &available, int *state, int flags)
{
    if (!GetComputedStyle())
        return nullptr;
    SetSize(available);

    bool firstLayout = false;
    // True from the start for a continuation, so building and measuring happen once per table. The
    // steps depend on one another: measuring needs the columns and the spacing, and the widths
    // need the measured solver.
    if (!m_laidOut) {
        firstLayout = true;
        m_laidOut = true;
        m_firstPiece = true;
        m_widthsApplied = false;
        m_shared = std::make_shared<Shared>();
        SetIncrementMaxWithPos(context, true);
        BuildViews(context);
        if (IsCancelled(context)) {
            // Each way out has to switch this off again, or it would stay on for the layouts that
            // follow.
            SetIncrementMaxWithPos(context, false);
            return nullptr;
        }
        ComputeBorderSpacing(context);
        if (IsCancelled(context)) {
            SetIncrementMaxWithPos(context, false);
            return nullptr;
        }
        MeasureColumns(device, context, available);
        if (IsCancelled(context)) {
            SetIncrementMaxWithPos(context, false);
            return nullptr;
        }
        ApplyColumnWidths(available, &m_widthsApplied);
        m_widthsApplied = true;
        SetIncrementMaxWithPos(context, false);
    } else if (m_firstPiece) {
        // The first piece may be laid out again with another width, so its columns are fitted
        // anew. Continuations keep the widths and scale of the first piece.
        ApplyColumnWidths(available, nullptr);
    }

    const double availableHeight = GetContentRect(available).height();
    double y = m_borderSpacing;

    if (ITableNode *table = TableNode()) {
        // Made again by each layout; the caption of the layout before is destroyed by the reset.
        m_caption.reset(CreateView(table->GetCaptionNode(), this));
        for (BlockView *section : {m_header.get(), m_footer.get()}) {
            // Empty in a new continuation, and after ReleaseDrawnSections.
            if (section && section->ChildViews().isEmpty())
                BuildSectionRows(section);
        }
    }

    // Cleared before the sections and rows are laid out, so that NeedsRelayout below speaks of
    // this layout only.
    ClearRelayout();
    SetIncrementMaxWithPos(context, true);
    if (m_caption && m_caption->IsVisible()) {
        if (!m_firstPiece)
            m_caption->AddPseudoClass(QStringLiteral("following-view"));
        if (IView *rest = m_caption->Layout(device, context, available, state, flags)) {
            AddWrappedNote(context, m_caption.get());
            delete rest;
        }
        y += m_caption->GetScaledSize().height();
    }
    if (m_header && m_header->IsVisible()) {
        LayoutSection(m_header.get(), device, context, &y);
        y += m_borderSpacing;
    }
    // The footer goes before the body so that y already holds its height when rows are fitted.
    // With spacing 2 and one row of 20 each in header and footer, y goes from 2 to 24, 26 and 48.
    if (m_footer && m_footer->IsVisible())
        LayoutSection(m_footer.get(), device, context, &y);
    SetIncrementMaxWithPos(context, false);

    BlockView *pending = m_shared ? m_shared->pendingRows.get() : nullptr;
    if (m_body && pending) {
        // Rows placed by an earlier layout return to the front of the pending ones, so this layout
        // starts from the same row as that one did.
        MoveRows(m_body.get(), m_body->ChildViews().size(), pending, true);
        const int stop = LayoutBody(device, context, availableHeight, y, flags);
        // The footer was laid out before the body rows; if they asked for a new layout, its rows
        // are done once more.
        if (NeedsRelayout() && m_footer) {
            for (IView *row : qAsConst(m_footer->ChildViews()))
                LayoutRow(row, device, context);
        }
        MoveRows(pending, stop, m_body.get(), false);
    }

    // Left out only in the layout that built the shared state; a continuation computes its grid
    // the first time it is laid out.
    if (!firstLayout)
        ComputeBorderGrid(context);
    // Replaces the available size set at the start by the size the placed rows come to.
    SetSize(GetTableOuterSize());
    PushNamedContentToParent();

    // The trial placed every row, also those it made no views for.
    const bool rowsLeft = m_body && pending && !(flags & LayoutFirstPagePass)
                          && PendingRow(0, device, context);
    // PendingRow(0) above makes the next row's view if there is none, so trailing nodes that give
    // no view do not lead to an empty piece.
    if ((rowsLeft || (m_body && pending && !pending->ChildViews().isEmpty()))
        && !IsCancelled(context))
        return CreateSiblingView(QList<IView *>());
    Step(context);
    return nullptr;
}

CssBreak
TableView::BreakOf(const CssBreak &own, CssBreak (IView::*rowBreak)(), bool lastRow) const
{
    // A break set on the table wins. Otherwise the outermost body row decides, the last for a
    // break after and the first for a break before. A table holding no rows, as before its layout,
    // answers a default break.
    if (own.Valid() && !own.IsAuto())
        return own;
    if (!m_body || m_body->ChildViews().isEmpty())
        return CssBreak();
    IView *row = lastRow ? m_body->ChildViews().last() : m_body->ChildViews().first();
    return (row->*rowBreak)();
}

CssBreak TableView::GetColumnBreakAfter()
{
    // The base method is named outright to read the table's own value; a plain call would come
    // back here without end.
    return BreakOf(AbstractView::GetColumnBreakAfter(), &IView::GetColumnBreakAfter, true);
}

CssBreak TableView::GetPageBreakAfter()
{
    return BreakOf(AbstractView::GetPageBreakAfter(), &IView::GetPageBreakAfter, true);
}

CssBreak TableView::GetColumnBreakBefore()
{
    return BreakOf(AbstractView::GetColumnBreakBefore(), &IView::GetColumnBreakBefore, false);
}

CssBreak TableView::GetPageBreakBefore()
{
    return BreakOf(AbstractView::GetPageBreakBefore(), &IView::GetPageBreakBefore, false);
}

IView *TableView::CreateSiblingView(const QList<IView *> &views)
{
    // A table's own child list stays empty, so no views come here to be taken over.
    qDeleteAll(views);
    auto *piece = new TableView(m_node, GetStyleSheet(), this);
    // These flags make the piece's Layout skip building, measuring and width fitting, so all it
    // would have got from them is copied here.
    piece->m_laidOut = true;
    piece->m_firstPiece = false;
    piece->m_columnCount = m_columnCount;
    // Columns and pending rows belong to this shared state and live as long as some piece holds
    // it.
    piece->m_shared = m_shared;
    piece->m_borderSpacing = m_borderSpacing;
    // A continuation does not run ApplyColumnWidths, which is where the scale is otherwise set.
    piece->SetScale(GetScale());
    piece->m_solver = m_solver;
    piece->AddPseudoClass(QStringLiteral("following-view"));
    return piece;
}

} // namespace Report
