#pragma once

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>

class QSignalMapper;

// The small close cross that sits on a tab.
class CloseTabButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CloseTabButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// The program's tab widget: single tabs may carry a close button that deletes
// their page, swipes do not switch tabs, and all tabs may share the width.
class KorTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit KorTabWidget(QWidget *parent = nullptr);

    // Nothing for an index at or past the tab count.
    void setTabClosable(int index, bool closable);
    bool equalTabWidths() const { return m_equalTabWidths; }
    void setEqualTabWidths(bool equal);

public slots:
    // Removes the page's tab and deletes the page later; nothing for a page of no tab.
    void TabCloseRequested(QWidget *page);

protected:
    bool event(QEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    QTabBar::ButtonPosition CloseSide() const;
    // Tabs plus the top-right corner widget, while the widths are shared; else 0.
    int EqualCount() const;
    void ApplyEqualWidths();

    bool m_equalTabWidths = false;
    QSignalMapper *m_mapper = nullptr;
    QString m_widthRule; // the style-sheet rule set for the shared width
};
