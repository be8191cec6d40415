#pragma once

#include <QString>

class KorCartella;
class QUrl;

// Hands a file or a message over to the desktop. Every desktop open of the
// windows goes through openUrl, so the installed DesktopShell sees it.
class KorShell
{
public:
    KorShell() = delete;

    // Shows the file selected in the file manager, else opens its folder.
    static void showInExplorer(const QString &filePath);
    static void openMailTo(const QString &address, const QString &subject, const QString &body);
    // The mail program's compose window with the file attached (xdg-email);
    // false when there is none.
    static bool sendFileMapi(const QString &filePath, const QString &subject);
    static bool openUrl(const QUrl &url);
    // Shows a file just written, when its extension is held safe: false for
    // an unsafe one. Either failure is posted to the message pane with the
    // file's name, the file being there; one of the desktop's opener once it
    // has ended, the window going on meanwhile.
    static bool openWrittenFile(const QString &filePath, KorCartella *document);
};
