// The collapsed border grid of a table piece and its drawing.
#include "base/reportstyle/cssattributes.h"
#include "base/reportstyle/cssborder.h"
#include "base/reportstyle/csscolor.h"
#include "base/reportstyle/cssstyle.h"
#include "base/reportstyle/ibasedevice.h"
#include "base/reportview/boxview.h"
#include "base/reportview/layoutcontext.h"
#include "base/reportview/tableview.h"
#include "base/reportview/tableview_p.h"

#include <QHash>
#include <QTransform>

#include <vector>

namespace Report {

namespace {

// The sides of the styles met while one grid is computed, each style's read once: the cells of
// a column and the rows mostly share their styles, and a cell's four sides are asked in turn.
class SideReader
{
public:
    // A null view or one without a style answers a border read from no style. Otherwise side picks
    // straight from the stored array, so the list filled below must keep the order of CssBorder's
    // side constants: left, top, right, bottom.
    CssBorder operator()(IView *view, int side)
    {
        const CssStyle *style = view ? view->GetComputedStyle() : nullptr;
        if (!style)
            return CssBorder(nullptr, side);
        // Asking the same style again, as for the four sides of one cell, skips the hash.
        // m_lastStyle starts null and style is not null here, so the first call sets m_last before
        // it is read.
        if (style != m_lastStyle) {
            auto found = m_sides.find(style);
            if (found == m_sides.end()) {
                found = m_sides.insert(style,
                                       Sides{{CssBorder(style, CssBorder::SideLeft),
                                              CssBorder(style, CssBorder::SideTop),
                                              CssBorder(style, CssBorder::SideRight),
                                              CssBorder(style, CssBorder::SideBottom)}});
            }
            m_lastStyle = style;
            m_last = &*found;
        }
        return m_last->sides[side];
    }

private:
    struct Sides
    {
        CssBorder sides[4];
    };
    // m_last is set by every lookup that changes the style, so no insertion outlives it.
    QHash<const CssStyle *, Sides> m_sides;
    const CssStyle *m_lastStyle = nullptr;
    const Sides *m_last = nullptr;
};

// A span of 0 counts as 1, so each cell moves at least one column on. The grid and the fills both
// count columns through this, which keeps them agreeing on where a cell stands.
quint16 SpanOf(IView *cell)
{
    const quint16 span = cell->GetColumnSpan();
    return span == 0 ? 1 : span;
}

// The view's "background-color" when it names a colour other than the default one.
bool Background(IView *view, QColor *color)
{
    const CssStyle *style = view ? view->GetComputedStyle() : nullptr;
    // The paint flags are asked first, so the attribute is read only for a style that paints a
    // background. On a false answer *color is left as it was.
    if (!style || !(BoxView::PaintFlagsOf(style) & BoxView::PaintsBackground))
        return false;
    const CssColor background(style->GetAttribute(CssAttrBackgroundColor));
    if (!background.Valid() || background.GetColor() == CssColor().GetColor())
        return false;
    *color = background.GetColor();
    return true;
}

} // namespace

// The line in front of a cell merges the line the columns declare there, the right border of
// the cell before it and the cell's own left border; a cell's right border enters only the line
// after it, so a side that a cell leaves without a border stays without one.
void TableView::ComputeBorderGrid(LayoutContext *context)
{
    // The list is cleared before the first early return, so a table without a style ends with no
    // lines rather than those of an earlier layout.
    m_borderSegments.Clear();
    if (!GetComputedStyle())
        return;
    const double s = m_borderSpacing;
    // Lines run through the middle of the spacing, so the top one lies half a spacing down.
    double y = s / 2.0;
    SideReader side;
    const CssBorder tableLeft = side(this, CssBorder::SideLeft);
    const CssBorder tableTop = side(this, CssBorder::SideTop);
    const CssBorder tableRight = side(this, CssBorder::SideRight);
    const CssBorder tableBottom = side(this, CssBorder::SideBottom);

    const int columnCount = m_columnCount;
    // Read once: every row asks for the columns' visibility at every cell.
    std::vector<bool> columnVisible(static_cast<size_t>(columnCount));
    for (int i = 0; i < columnCount; ++i)
        columnVisible[size_t(i)] = IsColumnVisible(i);
    const auto isColumnVisible = [&columnVisible](int i) { return columnVisible[size_t(i)]; };
    const auto visibleColumns = [&](int first, int count) {
        return CountVisibleColumns(first, count, columnCount, isColumnVisible);
    };
    // horizontal holds, by column index, the line still to be drawn below what has been passed so
    // far. vertical holds what the columns declare, by visible grid line: with three columns and
    // the middle one hidden, horizontal has 3 entries and vertical has 2 + 1 = 3.
    std::vector<CssBorder> horizontal(static_cast<size_t>(columnCount));
    std::vector<CssBorder> vertical(size_t(visibleColumns(0, columnCount) + 1));
    std::vector<double> lineX(static_cast<size_t>(columnCount) + 1);
    for (int i = 0; i <= columnCount; ++i)
        lineX[size_t(i)] = ColumnLineX(i);

    // visibleBefore numbers the visible columns, so neighbours meet on one line even across a
    // hidden column. With columns 0 and 2 visible, the right side of column 0 and the left side of
    // column 2 both go into vertical[1].
    int visibleBefore = 0;
    for (int i = 0; i < columnCount; ++i) {
        if (!isColumnVisible(i))
            continue;
        IView *column = Column(i);
        horizontal[size_t(i)].TakeStronger(tableTop);
        horizontal[size_t(i)].TakeStronger(side(column, CssBorder::SideTop));
        vertical[size_t(visibleBefore)].TakeStronger(side(column, CssBorder::SideLeft));
        vertical[size_t(visibleBefore) + 1].TakeStronger(side(column, CssBorder::SideRight));
        ++visibleBefore;
    }

    BlockView *lastSection = nullptr;
    for (BlockView *section : {m_header.get(), m_body.get(), m_footer.get()}) {
        if (!section)
            continue;
        lastSection = section;
        const CssBorder sectionTop = side(section, CssBorder::SideTop);
        const CssBorder sectionLeft = side(section, CssBorder::SideLeft);
        const CssBorder sectionRight = side(section, CssBorder::SideRight);
        const CssBorder sectionBottom = side(section, CssBorder::SideBottom);
        // Between two sections this line already holds the bottom borders of the rows above and of
        // the section they belong to, so all of them compete with this section's top for a single
        // line.
        for (CssBorder &line : horizontal)
            line.TakeStronger(sectionTop);

        for (IView *row : qAsConst(section->ChildViews())) {
            // Cancelling leaves the list with the lines added so far and without the closing
            // bottom line.
            if (context && context->IsCancelled())
                return;
            // A hidden row does not move y and leaves the pending horizontal lines to the next
            // visible row.
            if (!row->IsVisible())
                continue;
            // The distance from grid line to grid line: with rows 20 high and a spacing of 2, the
            // first line is at y = 1 and the next at 1 + 22 = 23.
            const double rh = row->GetScaledSize().height() + s;
            double x = lineX[0];
            int col = 0;
            size_t k = 0;
            // front gathers the vertical line at x. Before the first cell, that is the left border
            // of the table, the first column, the section and the row; the cell adds its own
            // below.
            CssBorder front = tableLeft;
            front.TakeStronger(vertical[0]);
            front.TakeStronger(sectionLeft);
            front.TakeStronger(side(row, CssBorder::SideLeft));
            const CssBorder rowTop = side(row, CssBorder::SideTop);
            const CssBorder rowBottom = side(row, CssBorder::SideBottom);

            const QList<IView *> cells = row->GetChildViews();
            for (IView *cell : cells) {
                const int span = SpanOf(cell);
                bool atVisible = col >= columnCount || isColumnVisible(col);
                // A cell whose columns are all hidden counts as hidden, whatever its own style
                // says; one visible column is enough to keep it.
                const bool cellVisible = cell->IsVisible() && visibleColumns(col, span) > 0;
                if (atVisible && k < vertical.size())
                    front.TakeStronger(vertical[k]);
                if (cellVisible)
                    front.TakeStronger(side(cell, CssBorder::SideLeft));
                if (front.IsVisible())
                    m_borderSegments.Add(front, QPointF(x, y), QPointF(x, y + rh));

                // Walks the cell's columns one by one, since each has its own line above. A cell
                // at column 1 with span 2 takes horizontal[1] up to lineX[2], then horizontal[2]
                // up to lineX[3]. No vertical line is added in here, so none crosses a spanned
                // cell. k moves on for visible columns only and afterwards names the line behind
                // the cell.
                for (int n = 0; n < span && col < columnCount; ++n) {
                    if (isColumnVisible(col))
                        ++k;
                    ++col;
                    const double x2 = lineX[size_t(col)];
                    CssBorder &above = horizontal[size_t(col) - 1];
                    // atVisible speaks of the column being passed, as it is renewed at the end of
                    // each turn for the next one.
                    if (atVisible && cellVisible) {
                        above.TakeStronger(rowTop);
                        above.TakeStronger(side(cell, CssBorder::SideTop));
                        if (above.IsVisible())
                            m_borderSegments.Add(above, QPointF(x, y), QPointF(x2, y));
                        // Assigned, not merged: the line above has just been dealt with, and its
                        // border must not reappear below this row. The cell's and the row's bottom
                        // borders start the next line.
                        above = side(cell, CssBorder::SideBottom);
                        above.TakeStronger(rowBottom);
                    }
                    x = x2;
                    if (col < columnCount)
                        atVisible = isColumnVisible(col);
                }
                // Starts the next vertical line afresh from this cell's right border, dropping
                // what was merged into the line before the cell.
                if (cellVisible)
                    front = side(cell, CssBorder::SideRight);
            }
            // The closing line stands where the cells end, not at the table's edge: a row with two
            // plain cells in a table of four columns gets it at lineX[2].
            front.TakeStronger(tableRight);
            if (k < vertical.size())
                front.TakeStronger(vertical[k]);
            front.TakeStronger(sectionRight);
            front.TakeStronger(side(row, CssBorder::SideRight));
            if (front.IsVisible())
                m_borderSegments.Add(front, QPointF(x, y), QPointF(x, y + rh));
            y += rh;
        }
        for (CssBorder &line : horizontal)
            line.TakeStronger(sectionBottom);
    }

    // What is pending after the last row becomes the bottom line, with the table's and the
    // columns' bottom borders added. Without any section, lastSection is null, and the reader
    // answers that with a border of no style.
    for (int i = 0; i < columnCount; ++i) {
        if (!isColumnVisible(i))
            continue;
        horizontal[size_t(i)].TakeStronger(tableBottom);
        horizontal[size_t(i)].TakeStronger(side(lastSection, CssBorder::SideBottom));
        horizontal[size_t(i)].TakeStronger(side(Column(i), CssBorder::SideBottom));
    }
    for (int i = 0; i < columnCount; ++i) {
        if (horizontal[size_t(i)].IsVisible()) {
            m_borderSegments.Add(horizontal[size_t(i)],
                                 QPointF(lineX[size_t(i)], y),
                                 QPointF(lineX[size_t(i) + 1], y));
        }
    }
}

void TableView::DrawRows(IBaseDevice *device, const QSizeF &contentSize)
{
    const double s = m_borderSpacing;
    device->SaveState();
    // Each visible row is handled from y = 0 of its own, and the origin moves down by rh after it.
    // This relies on SetTransform adding to the transform in force, not replacing it.
    device->SetTransform(QTransform::fromTranslate(s / 2.0, s / 2.0));
    for (BlockView *section : {m_header.get(), m_body.get(), m_footer.get()}) {
        if (!section || !section->IsVisible())
            continue;
        QColor sectionColor;
        const bool sectionFilled = Background(section, &sectionColor);
        for (IView *row : qAsConst(section->ChildViews())) {
            if (!row->IsVisible())
                continue;
            const double rh = row->GetScaledSize().height() + s;
            QColor color;
            // A row's colour takes the place of its section's; they are not laid over each other.
            // Cell colours come on top, and the row's content is drawn after all fills so that
            // none covers it.
            if (Background(row, &color))
                device->DrawFill(color, QRectF(0.0, 0.0, contentSize.width(), rh));
            else if (sectionFilled)
                device->DrawFill(sectionColor, QRectF(0.0, 0.0, contentSize.width(), rh));
            int col = 0;
            const QList<IView *> cells = row->GetChildViews();
            for (IView *cell : cells) {
                const int span = SpanOf(cell);
                QColor cellColor;
                const bool cellFilled = cell->IsVisible() && Background(cell, &cellColor);
                // Fills column by column so that hidden columns inside a span are left out. col
                // moves on for hidden and unfilled cells too, otherwise the cells behind them
                // would be filled in the wrong columns.
                for (int n = 0; n < span; ++n, ++col) {
                    if (cellFilled && IsColumnVisible(col)) {
                        const double x = ColumnLineX(col);
                        device->DrawFill(cellColor, QRectF(x, 0.0, SpannedWidth(col, 1) + s, rh));
                    }
                }
            }
            row->Draw(device);
            device->SetTransform(QTransform::fromTranslate(0.0, rh));
        }
    }
    // Takes back the steps down the rows, so the caller is again at the corner of the content
    // rectangle.
    device->RestoreState();
}

void TableView::Draw(IBaseDevice *device)
{
    if (!device || !GetComputedStyle())
        return;
    device->SaveState();
    ApplyTransform(device);
    device->SetTransform(QTransform::fromTranslate(m_position.x(), m_position.y()));
    EmitLinks(device);
    // The caption is drawn before the table's scale is applied, so that scale does not touch it.
    // The box and everything after it start below the caption's scaled height.
    if (m_caption) {
        m_caption->Draw(device);
        device->SetTransform(QTransform::fromTranslate(0.0, m_caption->GetScaledSize().height()));
    }
    device->SetTransform(QTransform::fromScale(m_scale, m_scale));
    DrawBox(device);
    const QRectF content = GetContentRect();
    device->SetTransform(QTransform::fromTranslate(content.left(), content.top()));
    const QSizeF contentSize = GetContentSize();
    const double s = m_borderSpacing;

    QColor color;
    // The layers go from back to front: table, columns, sections or rows, cells, cell content,
    // borders. Moving a fill later would hide what is drawn before it.
    if (Background(this, &color))
        device->DrawFill(color,
                         QRectF(s / 2.0, s / 2.0, contentSize.width(), contentSize.height()));
    for (int i = 0; i < m_columnCount; ++i) {
        IView *column = Column(i);
        if (column && column->GetComputedStyle() && column->IsVisible()
            && Background(column, &color)) {
            const double x = ColumnLineX(i);
            device->DrawFill(color,
                             QRectF(x, s / 2.0, ColumnLineX(i + 1) - x, contentSize.height()));
        }
    }
    DrawRows(device, contentSize);
    // The segments were computed in content coordinates, so they need the origin that DrawRows
    // restored. Coming last, they lie over the fills that meet beneath them.
    m_borderSegments.Draw(device);
    device->RestoreState();
}

} // namespace Report
