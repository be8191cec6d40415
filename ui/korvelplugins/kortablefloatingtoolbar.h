#pragma once

#include <QPointer>
#include <QToolBar>

class KorTableView;

// A small tool bar over the top-right corner of the table's current cell.
// The delegate moves and shows it while painting; it hides itself when
// scrolling takes the current cell out of the fully visible area.
class KorTableFloatingToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit KorTableFloatingToolbar(KorTableView *view);

    void setButtonSize(int size);
    void adjustToSizeHint();

public slots:
    void checkScrollVisibility(int scrollValue);
    // (ax, ay) is a point of the view's viewport.
    void requestMoveFromDelegate(int ax, int ay);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<KorTableView> m_view;
};
