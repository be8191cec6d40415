#pragma once

#include <QObject>
#include <QPoint>
#include <QScroller>

class QAbstractScrollArea;

// Turns a short one-finger touch on a scrollable view into a tap; a touch that
// scrolls the view (kinetic scrolling) or uses two fingers gives none.
class TapGestureHandler : public QObject
{
    Q_OBJECT

public:
    explicit TapGestureHandler(QAbstractScrollArea *view);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // In viewport coordinates.
    void TapGesture(QPoint lastTapPosition);

public slots:
    void scrollTriggered(QScroller::State state);

private:
    bool scrolling = false;
};
