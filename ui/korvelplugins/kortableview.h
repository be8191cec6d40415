#pragma once

#include <QHeaderView>
#include <QModelIndex>
#include <QObject>
#include <QSet>
#include <QTableView>

class QKeyEvent;
class QMouseEvent;

// Handed to the receivers of KorTableView::beforeKeyPress (and of the line
// edit's hook): a receiver that sets handled stops all further handling.
struct beforeQKeyEvent
{
    bool handled = false;
    QKeyEvent *event = nullptr;
};

// The same for a double click in the table view.
struct beforeQEvent
{
    bool handled = false;
    QMouseEvent *event = nullptr;
};

// Reports presses and releases on the horizontal header's viewport; lets them through.
class HeaderMouseEventsCatcher : public QObject
{
    Q_OBJECT

public:
    explicit HeaderMouseEventsCatcher(QObject *parent = nullptr)
        : QObject(parent)
    {}
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void MousePressed(QObject *sender);
    void MouseReleased(QObject *sender);
};

// Column header: bold text, two lines when a composite title does not fit.
class KorHorizontalHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    // Titles wider than their section are drawn elided.
    explicit KorHorizontalHeaderView(QWidget *parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

// Row header: as wide as the largest row number.
class KorVerticalHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit KorVerticalHeaderView(QWidget *parent = nullptr)
        : QHeaderView(Qt::Vertical, parent)
    {}
    QSize sizeHint() const override;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

// The grid of every data table and of the completion list. Keys are first
// offered to the owner (beforeKeyPress); editing starts by typing only; row
// heights follow the rows' styles; a column resized with the mouse is reported
// once, at the release.
class KorTableView : public QTableView
{
    Q_OBJECT

public:
    enum selectNextDirection {
        selectNextUp = QAbstractItemView::MoveUp,
        selectNextDown = QAbstractItemView::MoveDown,
        selectNextLeft = QAbstractItemView::MoveLeft,
        selectNextRight = QAbstractItemView::MoveRight
    };
    Q_ENUM(selectNextDirection)

    explicit KorTableView(QWidget *parent = nullptr);
    ~KorTableView() override;

    void setModel(QAbstractItemModel *model) override;
    int sizeHintForRow(int row) const override;

    // When set, a click on a selected cell opens no editor while more than one cell is selected.
    void setBlockEditOnMultiSelection(bool block) { m_blockEditOnMultiSelection = block; }
    bool isBlockEditOnMultiSelection() const { return m_blockEditOnMultiSelection; }
    void updateRowHeights();
    void refreshHorizontalHeader();
    // Direction 0 up, 1 down, 2 left, 3 right; with wrap a horizontal step
    // past the edge goes on in the previous or next row. The first visible
    // editable cell, else the first visible one, else the start.
    QModelIndex nextEditableCell(const QModelIndex &start, int direction, bool wrap) const;
    // No visible row below and no visible editable column to the right.
    bool isLastCell(const QModelIndex &index) const;
    // Distinct rows of the selected indexes, in first-seen order.
    QList<int> selectedRowList() const;
    void selectFirstVisibleCell(int row);
    // The current cell lies strictly inside the cells at the viewport's corners.
    bool isCurrentCellInside() const;
    static bool isCursorInsideWidget(const QWidget *widget);
    QModelIndexList korSelectedIndexes() const;
    QModelIndexList korSelectedRows() const;

    // Columns whose cells wrap; the page fills it.
    QSet<int> multiLineColumns;

public slots:
    void ensureCurrentIndexVisibility() {}
    void edit(const QModelIndex &index) { QAbstractItemView::edit(index); }
    void StartTemporaryDisableEditOnClick() { m_tempDisableEditOnClick = true; }
    void selectNextCell(KorTableView::selectNextDirection direction);

signals:
    void beforeKeyPress(beforeQKeyEvent &beforeEvent);
    void newLineRequired();
    void columnMouseResized(int logicalIndex, int newSize);
    void beforeDoubleClick(QModelIndex index, beforeQEvent &e);
    void indexChanged();
    void resized();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;

protected slots:
    virtual void sectionResizing(int logicalIndex, int oldSize, int newSize);
    virtual void headerChanged(Qt::Orientation orientation, int first, int last);
    virtual void headerDoubleClicked(int logicalIndex);
    virtual void mouseHeaderReleased(QObject *sender);
    virtual void mouseHeaderPressed(QObject *sender);

private:
    struct Limiti
    {
        int rigaMin = 2147483647;
        int rigaMax = 0;
        int colonnaMin = 2147483647;
        int colonnaMax = 0;
    };
    Limiti LimitiSelezione() const;
    void SaltaBlocco(int key, bool estendi);
    bool EstendiIntere(int key, bool righeIntere, bool colonneIntere, Limiti limiti);
    void CtrlHomeEnd(int key, bool estendi);
    int DefaultRowHeight() const;

    HeaderMouseEventsCatcher *m_catcher = nullptr;
    QMetaObject::Connection m_resizeConnection;
    int m_resizingColumn = -1;
    int m_resizingWidth = -1;
    bool m_blockEditOnMultiSelection = false;
    bool m_tempDisableEditOnClick = false;
};
