/*
 * Keeps a tool bar over a table view as its child: the view's scroll bars drive
 * checkScrollVisibility, and requestMoveFromDelegate places it. m_view is a guarded pointer, so
 * each use after construction tests it first.
 */
#include "ui/korvelplugins/kortablefloatingtoolbar.h"

#include "ui/korvelplugins/kortableview.h"

#include <QAction>
#include <QScrollBar>

KorTableFloatingToolbar::KorTableFloatingToolbar(KorTableView *view)
    : QToolBar(view)
    , m_view(view)
{
    if (view) {
        connect(view->verticalScrollBar(),
                &QScrollBar::valueChanged,
                this,
                &KorTableFloatingToolbar::checkScrollVisibility);
        connect(view->horizontalScrollBar(),
                &QScrollBar::valueChanged,
                this,
                &KorTableFloatingToolbar::checkScrollVisibility);
    }
}

void KorTableFloatingToolbar::setButtonSize(int size)
{
    // The asked box is twice as wide as high: 32 gives 32 by 16, which the first action's icon may
    // reduce to a size it can supply.
    QSize dimensione(size, size / 2);
    const QList<QAction *> azioni = actions();
    // An action without an icon keeps the asked size.
    if (!azioni.isEmpty() && !azioni.first()->icon().isNull())
        dimensione = azioni.first()->icon().actualSize(dimensione, QIcon::Normal, QIcon::Off);
    setIconSize(dimensione);
}

void KorTableFloatingToolbar::adjustToSizeHint()
{
    if (size() != sizeHint())
        resize(sizeHint());
}

void KorTableFloatingToolbar::requestMoveFromDelegate(int ax, int ay)
{
    if (m_view)
        move(m_view->viewport()->mapTo(m_view, QPoint(ax, ay)));
}

void KorTableFloatingToolbar::checkScrollVisibility(int)
{
    if (!isVisible())
        return;
    // Cells at the edges may be cut off.
    if (!m_view || !m_view->isCurrentCellInside())
        hide();
}

void KorTableFloatingToolbar::hideEvent(QHideEvent *event)
{
    // The viewport is repainted so that the delegate draws the cell again without the bar.
    if (m_view)
        m_view->viewport()->update();
    QToolBar::hideEvent(event);
}
