/*
 * Turns requests to show, mail or open a file into calls on the installed DesktopShell or, for
 * openWrittenFile, into a message for the user. Nothing is kept between calls: the services are
 * fetched again from DesktopShell::Get and ToolMgr each time. showInExplorer and openMailTo drop
 * the result of openUrl, so a failure there stays silent, while sendFileMapi and openWrittenFile
 * report theirs.
 */
#include "ui/boxes/korshell.h"

#include "base/document/korcartella.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "platform/desktopshell.h"
#include "system/appmsg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

void KorShell::showInExplorer(const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    // A relative path is taken from the current directory. With /home/u as that directory,
    // "out/../a.txt" becomes /home/u/a.txt, and the fallback below opens /home/u. cleanPath also
    // drops a trailing slash, so for a folder the fallback opens its parent.
    const QFileInfo file(QDir::current(), filePath);
    const QString assoluto = QDir::cleanPath(file.absoluteFilePath());
    // The path travels inside one URL argument: no command text is built.
    if (DesktopShell::Get()->ShowItems({QUrl::fromLocalFile(assoluto).toString()}))
        return;
    openUrl(QUrl::fromLocalFile(QFileInfo(assoluto).absolutePath()));
}

void KorShell::openMailTo(const QString &address, const QString &subject, const QString &body)
{
    QUrl url(QStringLiteral("mailto:") + address);
    QUrlQuery query;
    if (!subject.isEmpty())
        query.addQueryItem(QStringLiteral("subject"), subject);
    if (!body.isEmpty()) {
        QString testo = body;
        // The line break goes in already percent-encoded; QUrlQuery keeps such a sequence as it
        // is, so "a\nb" travels as a%0Ab.
        testo.replace(QLatin1Char('\n'), QStringLiteral("%0A"));
        query.addQueryItem(QStringLiteral("body"), testo);
    }
    if (!query.isEmpty())
        url.setQuery(query);
    openUrl(url);
}

bool KorShell::sendFileMapi(const QString &filePath, const QString &subject)
{
    // An empty path counts as done: the caller gets true and no program is started.
    if (filePath.isEmpty())
        return true;
    DesktopShell *shell = DesktopShell::Get();
    const QString programma = shell->FindExecutable(QStringLiteral("xdg-email"));
    if (programma.isEmpty())
        return false;
    // Each option and its value is a separate list entry, so spaces in the subject or in the path
    // need no quoting. The path is made absolute so that it does not depend on the directory the
    // started program runs in.
    QStringList argomenti;
    if (!subject.isEmpty())
        argomenti << QStringLiteral("--subject") << subject;
    argomenti << QStringLiteral("--attach") << QFileInfo(filePath).absoluteFilePath();
    return shell->StartDetached(programma, argomenti, QString());
}

bool KorShell::openUrl(const QUrl &url)
{
    return DesktopShell::Get()->OpenUrl(url);
}

// True means only that the file was handed to the opener; a failure that comes later is reported
// by the callback, not by the return value. With no settings service the extension cannot be
// checked, and the file is treated as unsafe.
bool KorShell::openWrittenFile(const QString &filePath, KorCartella *document)
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (!impostazioni || !impostazioni->IsEstensioneSicura(filePath)) {
        if (messaggi)
            messaggi->AggiungiMsgTestoExtra(
                AppMsg(AppMsg::CANNOTOPENLINK_UNSECUREEXT), filePath, document);
        return false;
    }
    // The answer may come after the opener has ended: the document may be
    // closed by then.
    QPointer<KorCartella> documento(document);
    // The callback owns a copy of the path and a guarded pointer, because this call may have
    // returned long before. It fetches the message service again instead of capturing the one
    // above, and if the document is gone the message is posted with a null document.
    DesktopShell::Get()->OpenFile(filePath, [filePath, documento](bool shown) {
        MsgMgr *messaggi = ToolMgr::GetMsgMgr();
        if (shown || !messaggi)
            return;
        messaggi->AggiungiMsgTestoId(
            QCoreApplication::translate("KorShell",
                                        "File written, but it could not be shown: no program "
                                        "opened it"),
            filePath,
            documento.data());
    });
    return true;
}
