/*
 * Makes a text label behave as a link: both setters pass a state and a cursor shape through one
 * helper, while mouse and keyboard input emit the same signal whatever that state is.
 */
#include "ui/korvelplugins/korlabel.h"

#include "ui/korvelplugins/uistylekorvel.h"

#include <QKeyEvent>

KorLabel::KorLabel(QWidget *parent, Qt::WindowFlags flags)
    : QLabel(parent, flags)
{
    uiStyleKorvel::instance()->setWidgetStyle(this, QStringLiteral("korLabel.qss"));
}

void KorLabel::ImpostaStato(int stato, Qt::CursorShape cursore)
{
    setCursor(cursore);
    m_linkState = stato;
    setProperty("linkState", stato);
    // Must follow setProperty: Qt does not re-evaluate style sheet selectors by itself when a
    // dynamic property changes.
    uiStyleKorvel::instance()->updateWidgetStyle(this);
}

void KorLabel::setLinkActive()
{
    ImpostaStato(1, Qt::PointingHandCursor);
}

void KorLabel::setLinkInactive()
{
    ImpostaStato(2, Qt::ArrowCursor);
}

void KorLabel::mousePressEvent(QMouseEvent *event)
{
    emit linkClicked();
    QLabel::mousePressEvent(event);
}

void KorLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit linkClicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}
