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

    // Null unless the developer options enable screenshots.
    QShortcut *screenshotShortcut() const { return m_screenshot; }

public slots:
    // Runs modally while the shared progress tool is paused (the pause ends on
    // every way out, and nested dialogs nest their pauses); 1 when accepted.
    int exec() override;

    // Opens the help topic named after the dialog's class.
    virtual void helpRequested();

protected slots:
    // Takes the documentation picture of the dialog, named after its class.
    virtual void createDocImage();
    // Opens the portal's page of online templates.
    virtual void onlineTemplates();

private:
    QShortcut *m_screenshot = nullptr;
};
