/*
 * Turns taps into item signals and paints a centred text over an empty view, for a list and a tree
 * alike. A tap reported by m_tap goes to GotTapGesture, which looks up the item under it and emits
 * itemTapped, so a tap on bare space gives no signal. Both paintEvent overrides let the base class
 * draw first and then add the text.
 */
#include "ui/korvelplugins/korlistwidget.h"

#include <QPainter>

namespace {

void DisegnaTestoVuoto(QAbstractScrollArea *vista, const QString &testo)
{
    if (testo.isEmpty())
        return;
    QPainter pittore(vista->viewport());
    pittore.drawText(vista->viewport()->rect(), Qt::AlignCenter, testo);
}

} // namespace

// KorListWidget

KorListWidget::KorListWidget(QWidget *parent)
    : QListWidget(parent)
    , m_tap(this)
{
    connect(&m_tap, &TapGestureHandler::TapGesture, this, &KorListWidget::GotTapGesture);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void KorListWidget::setEmptyViewText(const QString &testo)
{
    m_testoVuoto = testo;
    viewport()->update();
}

int KorListWidget::itemRow(QListWidgetItem *item) const
{
    return indexFromItem(item).row();
}

void KorListWidget::GotTapGesture(QPoint position)
{
    if (QListWidgetItem *voce = itemAt(position))
        emit itemTapped(voce);
}

void KorListWidget::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    // Rows are counted in the model, so hidden items still count as content here.
    if (model() && model()->rowCount(rootIndex()) == 0)
        DisegnaTestoVuoto(this, m_testoVuoto);
}

// KorTreeWidget

KorTreeWidget::KorTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
    , m_tap(this)
{
    connect(&m_tap, &TapGestureHandler::TapGesture, this, &KorTreeWidget::GotTapGesture);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void KorTreeWidget::setEmptyViewText(const QString &testo)
{
    m_testoVuoto = testo;
    viewport()->update();
}

void KorTreeWidget::GotTapGesture(QPoint position)
{
    if (QTreeWidgetItem *voce = itemAt(position))
        emit itemTapped(voce);
}

void KorTreeWidget::paintEvent(QPaintEvent *event)
{
    QTreeWidget::paintEvent(event);
    // One visible top-level item is enough to keep the text away; an empty tree skips the loop and
    // gets the text.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (!topLevelItem(i)->isHidden())
            return;
    }
    DisegnaTestoVuoto(this, m_testoVuoto);
}
