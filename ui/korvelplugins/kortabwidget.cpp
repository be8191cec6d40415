/*
 * Puts close buttons on single tabs and can split the widget's width evenly among the tabs. A
 * click on a button passes through the signal mapper, which turns it into the tab's page, and ends
 * in TabCloseRequested. The shared width is a rule in the widget's own style sheet, worked out
 * again on a resize, an insertion or a removal; m_widthRule keeps its text so that the next one
 * can replace it.
 */
#include "ui/korvelplugins/kortabwidget.h"

#include <QEvent>
#include <QGestureEvent>
#include <QPainter>
#include <QSignalMapper>
#include <QStyleOption>
#include <QSwipeGesture>
#include <QTabBar>

CloseTabButton::CloseTabButton(QWidget *parent)
    : QAbstractButton(parent)
{
    // A click must not take the keyboard focus away from the page.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Close Tab"));
    resize(sizeHint());
}

QSize CloseTabButton::sizeHint() const
{
    // The style must be settled before its metrics are read, or a style sheet could still change
    // them.
    ensurePolished();
    const int w = style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, this);
    const int h = style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, this);
    return QSize(w, h);
}

void CloseTabButton::enterEvent(QEvent *event)
{
    // The raised look depends on underMouse(), so entering and leaving each ask for a repaint.
    if (isEnabled())
        update();
    QAbstractButton::enterEvent(event);
}

void CloseTabButton::leaveEvent(QEvent *event)
{
    if (isEnabled())
        update();
    QAbstractButton::leaveEvent(event);
}

void CloseTabButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption opt;
    opt.init(this);
    opt.state |= QStyle::State_AutoRaise;
    if (isEnabled() && underMouse() && !isChecked() && !isDown())
        opt.state |= QStyle::State_Raised;
    if (isChecked())
        opt.state |= QStyle::State_On;
    if (isDown())
        opt.state |= QStyle::State_Sunken;
    // The cross of the current tab is drawn as selected; with no current tab the index is -1,
    // tabButton gives null and nothing matches.
    if (const auto *bar = qobject_cast<const QTabBar *>(parent())) {
        const int index = bar->currentIndex();
        const auto side = static_cast<QTabBar::ButtonPosition>(
            style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, bar));
        if (bar->tabButton(index, side) == this)
            opt.state |= QStyle::State_Selected;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorTabClose, &opt, &painter, this);
}

KorTabWidget::KorTabWidget(QWidget *parent)
    : QTabWidget(parent)
    , m_mapper(new QSignalMapper(this))
{
    connect(m_mapper, &QSignalMapper::mappedWidget, this, &KorTabWidget::TabCloseRequested);
    setObjectName(QStringLiteral("KorTabWidget"));
}

QTabBar::ButtonPosition KorTabWidget::CloseSide() const
{
    return static_cast<QTabBar::ButtonPosition>(
        style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, tabBar()));
}

void KorTabWidget::setTabClosable(int index, bool closable)
{
    if (index < 0 || index >= count())
        return;
    const QTabBar::ButtonPosition side = CloseSide();
    if (closable) {
        auto *button = new CloseTabButton(tabBar());
        connect(button, &QAbstractButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
        // Mapped to the page, not the index: indexes shift when other tabs are moved or closed,
        // the page stays the same.
        m_mapper->setMapping(button, widget(index));
        tabBar()->setTabButton(index, side, button);
        return;
    }
    if (QWidget *button = tabBar()->tabButton(index, side)) {
        m_mapper->removeMappings(button);
        button->deleteLater();
        tabBar()->setTabButton(index, side, nullptr);
    }
}

void KorTabWidget::setEqualTabWidths(bool equal)
{
    m_equalTabWidths = equal;
    tabBar()->setUsesScrollButtons(!equal);
    ApplyEqualWidths();
}

void KorTabWidget::TabCloseRequested(QWidget *page)
{
    const int index = page ? indexOf(page) : -1;
    if (index < 0)
        return;
    // The deletion waits for the event loop, so the page is still valid while removeTab takes it
    // out.
    page->deleteLater();
    removeTab(index);
}

int KorTabWidget::EqualCount() const
{
    if (!m_equalTabWidths)
        return 0;
    return count() + (cornerWidget(Qt::TopRightCorner) ? 1 : 0);
}

void KorTabWidget::ApplyEqualWidths()
{
    const int n = EqualCount();
    if (n <= 0)
        return;
    // For example, 800 pixels with three tabs and a corner widget give 800 / 4 = 200 each; a
    // remainder of the division stays unused.
    const int share = width() / n;
    if (QWidget *corner = cornerWidget(Qt::TopRightCorner))
        corner->resize(share, corner->height());
    const QString rule = QStringLiteral(" QTabBar::tab { width: %1px; } ").arg(share);
    if (rule == m_widthRule)
        return;
    QString sheet = styleSheet();
    if (!m_widthRule.isEmpty())
        sheet.remove(m_widthRule);
    // Stored before setStyleSheet, so that a resize set off by the new sheet finds the same rule
    // and stops at the comparison above.
    m_widthRule = rule;
    setStyleSheet(sheet + rule);
}

bool KorTabWidget::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture) {
        auto *gesto = static_cast<QGestureEvent *>(event);
        if (gesto->gesture(Qt::SwipeGesture)) {
            // Swallows the swipe, so the base class never sees it.
            gesto->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Resize && EqualCount() > 0) {
        // The widths first, so the layout of the resize already uses them.
        ApplyEqualWidths();
        QTabWidget::event(event);
        return false;
    }
    return QTabWidget::event(event);
}

void KorTabWidget::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    // The base class has already counted the new tab, so the shares include it.
    ApplyEqualWidths();
}

void KorTabWidget::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    ApplyEqualWidths();
}
