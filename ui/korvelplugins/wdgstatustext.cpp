#include "ui/korvelplugins/wdgstatustext.h"

#include <QPainter>

WdgStatusText::WdgStatusText(QWidget *parent)
    : QWidget(parent)
{}

void WdgStatusText::setText(const QString &testo)
{
    if (testo == m_testo)
        return;
    m_testo = testo;
    update();
}

void WdgStatusText::clear()
{
    if (m_testo.isEmpty())
        return;
    m_testo.clear();
    update();
}

void WdgStatusText::paintEvent(QPaintEvent *)
{
    if (m_testo.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.setClipRect(rect());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_testo);
}
