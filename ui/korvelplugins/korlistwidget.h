#pragma once

#include "ui/korvelplugins/tapgesturehandler.h"

#include <QListWidget>
#include <QTreeWidget>

// A list for touch screens: taps give itemTapped, the view scrolls by touch
// without scroll bars, and a centred text shows while it holds no item.
class KorListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit KorListWidget(QWidget *parent = nullptr);

    QString emptyViewText() const { return m_testoVuoto; }
    void setEmptyViewText(const QString &testo);
    int itemRow(QListWidgetItem *item) const;

signals:
    void itemTapped(QListWidgetItem *item);

public slots:
    void GotTapGesture(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_testoVuoto;
    TapGestureHandler m_tap;
};

// The same for a tree; the text shows while every top-level item is hidden.
class KorTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit KorTreeWidget(QWidget *parent = nullptr);

    QString emptyViewText() const { return m_testoVuoto; }
    void setEmptyViewText(const QString &testo);

signals:
    void itemTapped(QTreeWidgetItem *item);

public slots:
    void GotTapGesture(QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_testoVuoto;
    TapGestureHandler m_tap;
};
