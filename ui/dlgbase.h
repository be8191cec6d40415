#pragma once

#include <QDialog>

class QShortcut;

// Base of the program's dialogs: a title bar with a close button, the
// program's icon, the screenshot shortcut when the developer options allow it,
// a modal run that pauses the progress tool, and help by class name.
class DlgBase : public QDialog
{
    Q_OBJECT

public:
    explicit DlgBase(QWidget *parent = nullptr);

    // Runs modally while the shared progress tool is paused; 1 when accepted.
    int exec() override;

    // Null unless the developer options enable screenshots.
    QShortcut *screenshotShortcut() const { return m_screenshot; }

public slots:
    // Opens the help topic named after the dialog's class.
    virtual void helpRequested();

protected slots:
    // Takes the documentation picture of the dialog.
    virtual void createDocImage();

private:
    QShortcut *m_screenshot = nullptr;
};
