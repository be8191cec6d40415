/*
 * Filters the viewport's touch events and emits a tap at the end of a touch, unless the viewport's
 * QScroller reported dragging since the touch began.
 */
#include "ui/korvelplugins/tapgesturehandler.h"

#include <QAbstractScrollArea>
#include <QTouchEvent>

// The view must not be null. The handler gets no parent, so its creator has to keep and delete it.
TapGestureHandler::TapGestureHandler(QAbstractScrollArea *view)
    : QObject(nullptr)
{
    view->setAttribute(Qt::WA_AcceptTouchEvents);
    view->viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    QScroller::grabGesture(view->viewport(), QScroller::TouchGesture);
    connect(QScroller::scroller(view->viewport()),
            &QScroller::stateChanged,
            this,
            &TapGestureHandler::scrollTriggered);
    view->viewport()->installEventFilter(this);
}

bool TapGestureHandler::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
        scrolling = false;
        // A touch whose begin is not accepted gets no further events, and the end would never
        // arrive here.
        event->accept();
        return true;
    case QEvent::TouchEnd: {
        auto *tocco = static_cast<QTouchEvent *>(event);
        if (scrolling || tocco->touchPoints().size() != 1)
            break;
        event->accept();
        emit TapGesture(tocco->touchPoints().first().lastPos().toPoint());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TapGestureHandler::scrollTriggered(QScroller::State state)
{
    if (state == QScroller::Dragging)
        scrolling = true;
}
