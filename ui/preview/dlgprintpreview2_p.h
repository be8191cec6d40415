#pragma once

// The print preview's own controls.

#include <QDoubleValidator>
#include <QLineEdit>
#include <QMainWindow>

class QMenu;

// The preview's inner main window: its tool bars have no context menu.
class PrintPreviewMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit PrintPreviewMainWindow(QWidget *parent)
        : QMainWindow(parent)
    {}
    QMenu *createPopupMenu() override { return nullptr; }
};

// A line edit without context menu that puts its text from before back when
// it is left with a modified text its validator does not accept.
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString origText;
};

// Zoom percentages from 1 to 1000 with one decimal, a trailing "%" allowed;
// at most four characters before the decimal point.
class ZoomFactorValidator : public QDoubleValidator
{
    Q_OBJECT

public:
    explicit ZoomFactorValidator(QObject *parent = nullptr)
        : QDoubleValidator(1, 1000, 1, parent)
    {}
    State validate(QString &input, int &pos) const override;
};
