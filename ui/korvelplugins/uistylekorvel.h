#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

// The program's look: style-sheet templates from the resources, their "@"
// colour variables filled from fixed colours and the application palette, and
// letter icons drawn in the palette's text colour. Every registered widget and
// action is styled again when the application palette changes.
class uiStyleKorvel : public QObject
{
    Q_OBJECT

public:
    static uiStyleKorvel *instance();
    static void destroyInstance();

    // Keeps the template name in the property "korStyle" and styles the widget now.
    void setWidgetStyle(QWidget *widget, const QString &templateName);
    void setActionStyle(QAction *action, const QString &text, int weight, int style, bool underline);

    static QIcon rowHighlightIcon(const QColor &colour);
    static QIcon textColorIcon(const QColor &colour);

    // The template with its variables filled from the palette; empty when it cannot be read.
    static QString styleSheetText(const QString &templateName, const QPalette &palette);

    int widgetCount() const { return m_widgets.size(); }
    int actionCount() const { return m_actions.size(); }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void updateWidgetStyle(QWidget *widget);
    void updateActionIcon(QAction *action);

private slots:
    void RemoveWidget(QObject *object);
    void RemoveAction(QObject *object);

private:
    uiStyleKorvel();
    ~uiStyleKorvel() override;

    QList<QObject *> m_widgets;
    QList<QObject *> m_actions;
    QPalette m_palette;

    static uiStyleKorvel *s_instance;
};
