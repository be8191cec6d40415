#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;

// What the program hands over to the desktop: a file shown in the file
// manager, an address opened by its handler, a program started on its own.
// The installed shell calls the desktop; tests install one that records.
class DesktopShell
{
public:
    virtual ~DesktopShell();

    // org.freedesktop.FileManager1.ShowItems on the session bus with the file
    // URIs; false when no file manager answered.
    virtual bool ShowItems(const QStringList &uris);
    virtual bool OpenUrl(const QUrl &url);
    // Opens a local file with its program. fatto gets whether it was shown,
    // at once or, for the desktop's opener, once that has ended (the event
    // loop runs meanwhile). This shell asks OpenUrl; the desktop's waits for
    // xdg-open's exit status.
    virtual void OpenFile(const QString &filePath, std::function<void(bool shown)> fatto);
    // The program gets the arguments as they are: nothing is split or quoted.
    virtual bool
    StartDetached(const QString &program, const QStringList &arguments, const QString &workingDir);
    // The full path of a program found on PATH, empty when none.
    virtual QString FindExecutable(const QString &name);

    // The installed shell, else the desktop's (never null).
    static DesktopShell *Get();
    // Not owned; null goes back to the desktop's.
    static void Set(DesktopShell *shell);
};
