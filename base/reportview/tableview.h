#pragma once

#include "base/reportview/blockview.h"
#include "base/reportview/bordersegmentlist.h"

#include <QList>
#include <QVarLengthArray>
#include <QVector>

#include <memory>

namespace Report {

class ColumnWidthSolver;
class ITableNode;
struct MeasuredCellKey;
struct SizedCellKey;

// One piece of a laid-out table. The first piece is made by the view factory; when body rows
// are left over, Layout answers a continuation piece for the next page, which shares the column
// views, the solver and the rows not yet placed. Caption, header and footer rows come again in
// every piece; body rows are never split. Column geometry is in the coordinates of the
// content rectangle after the table's scale; s is the border spacing.
class TableView : public BlockView
{
public:
    TableView(INode *node, CssStyleSheet *sheet, IView *parent);
    ~TableView() override;

    void Draw(IBaseDevice *device) override;
    IView *Layout(IBaseDevice *device,
                  LayoutContext *context,
                  const QSizeF &available,
                  int *state,
                  int flags) override;
    CssBreak GetColumnBreakAfter() override;
    CssBreak GetPageBreakAfter() override;
    CssBreak GetColumnBreakBefore() override;
    CssBreak GetPageBreakBefore() override;
    // The continuation piece; the views given are not used.
    IView *CreateSiblingView(const QList<IView *> &views) override;
    // The columns' and rows' extent, without the outer spacing.
    QSizeF GetContentSize() override;

    // The piece's size: content plus one spacing, plus the margins.
    QSizeF GetTableOuterSize();

    // Centre of the grid line before column i.
    double ColumnLineX(int column);
    // Left edge of the cells of column i.
    double ColumnCellX(int column);
    // Widths of the visible columns in first..first+count-1 with the spacing between them.
    double SpannedWidth(int first, int count);
    int VisibleColumnCount(int first, int count);

    bool IsFirstPiece() const { return m_firstPiece; }
    double GetBorderSpacing() const { return m_borderSpacing; }
    quint16 GetColumnCount() const { return m_columnCount; }
    IView *GetCaptionView() const { return m_caption.get(); }
    BlockView *GetHeaderView() const { return m_header.get(); }
    // The body rows placed in this piece.
    BlockView *GetBodyView() const { return m_body.get(); }
    BlockView *GetFooterView() const { return m_footer.get(); }
    // Shared by all pieces; empty before the first layout.
    QList<IView *> GetColumnViews() const;
    // Body rows no piece has placed yet.
    int GetPendingRowCount() const;
    const BorderSegmentList &GetBorderSegments() const { return m_borderSegments; }
    // Null before the first layout.
    ColumnWidthSolver *GetSolver() const { return m_solver; }
    // Destroys the body rows this piece placed, once it is drawn and no longer laid out.
    void ReleaseBodyRows(LayoutContext *context);
    // Destroys this piece's caption, its header and footer rows and its border lines, once it
    // is drawn and never drawn or laid out again; the body rows stay for ReleaseBodyRows.
    void ReleaseDrawnSections(LayoutContext *context);
    // Body rows of a table longer than this have no views until a piece reaches them.
    static constexpr int kRowWindow = 64;

private:
    struct Shared;
    // The columns' grid lines and widths read once, for all the cells of a row; the answers
    // are those of ColumnLineX, ColumnCellX, SpannedWidth and VisibleColumnCount.
    struct ColumnGeometry
    {
        QVarLengthArray<double, 32> lineX; // the grid line before each column and after all
        QVarLengthArray<double, 32> width; // negative for a hidden column
        double spacing = 0.0;

        double CellX(int column) const;
        double Spanned(int first, int count) const;
        int Visible(int first, int count) const;
    };
    ColumnGeometry ReadColumnGeometry() const;

    ITableNode *TableNode() const;
    void BuildViews(LayoutContext *context);
    IView *MakeRowView(INode *node, IView *parent);
    void BuildSectionRows(BlockView *section);
    void ComputeBorderSpacing(LayoutContext *context);
    void MeasureColumns(IBaseDevice *device, LayoutContext *context, const QSizeF &available);
    // Measures the body rows; keeps the views of the first kRowWindow, records the widths of
    // all. False when cancelled.
    bool MeasureBodyRows(IBaseDevice *device, LayoutContext *context);
    // Measures the cells of the row: with replay set, lays them out with the recorded widths
    // from *replay on instead, leaving the solver alone.
    void MeasureRowCells(IBaseDevice *device, LayoutContext *context, IView *row, size_t *replay);
    // A cell in its column (span 1) or over span columns from column.
    void MeasureCell(IBaseDevice *device,
                     LayoutContext *context,
                     IView *cell,
                     int column,
                     int span,
                     size_t *replay = nullptr);
    // The key of a plain cell by its text's sizes, measured on the device as its text view
    // would measure them; false (nothing measured) for a text not printable ASCII or a cell
    // style whose text view no layout has shown yet.
    bool MeasurePlainText(IBaseDevice *device, const MeasuredCellKey &plain, SizedCellKey *key);
    // The pending body row i (0 = the next to place), its view made if need be; null past
    // the last.
    IView *PendingRow(int i, IBaseDevice *device, LayoutContext *context);
    int RemainingRowCount() const;
    void ApplyColumnWidths(const QSizeF &available, bool *changed);
    void LayoutRow(IView *row, IBaseDevice *device, LayoutContext *context);
    void LayoutSection(BlockView *section, IBaseDevice *device, LayoutContext *context, double *y);
    int LayoutBody(
        IBaseDevice *device, LayoutContext *context, double availableHeight, double y, int flags);
    void MoveRows(BlockView *from, int count, BlockView *to, bool toFront);
    void ComputeBorderGrid(LayoutContext *context);
    void DrawRows(IBaseDevice *device, const QSizeF &contentSize);
    double ContentWidth();
    double ContentHeight();
    IView *Column(int index) const;
    bool IsColumnVisible(int index) const;
    // The table's own break when it sets one, else the first or last body row's.
    CssBreak BreakOf(const CssBreak &own, CssBreak (IView::*rowBreak)(), bool lastRow) const;

    bool m_laidOut = false;
    bool m_firstPiece = false;
    bool m_widthsApplied = false;
    double m_borderSpacing = 0.0;
    BorderSegmentList m_borderSegments;
    quint16 m_columnCount = 0;
    std::unique_ptr<IView> m_caption;
    std::unique_ptr<BlockView> m_header;
    std::unique_ptr<BlockView> m_body;
    std::unique_ptr<BlockView> m_footer;
    // Column views, pending rows and a solver for layouts without a context, shared by the
    // pieces of one table.
    std::shared_ptr<Shared> m_shared;
    ColumnWidthSolver *m_solver = nullptr; // kept by the layout context
};

} // namespace Report
