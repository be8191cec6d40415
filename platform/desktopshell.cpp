#include "platform/desktopshell.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {
DesktopShell *s_shell = nullptr;
}

DesktopShell::~DesktopShell() = default;

bool DesktopShell::ShowItems(const QStringList &uris)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage chiamata =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"),
                                       QStringLiteral("ShowItems"));
    chiamata << uris << QString();
    const QDBusMessage risposta = bus.call(chiamata, QDBus::Block, 3000);
    return risposta.type() == QDBusMessage::ReplyMessage;
}

bool DesktopShell::OpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopShell::StartDetached(const QString &program,
                                 const QStringList &arguments,
                                 const QString &workingDir)
{
    return QProcess::startDetached(program, arguments, workingDir);
}

QString DesktopShell::FindExecutable(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

DesktopShell *DesktopShell::Get()
{
    static DesktopShell desktop;
    return s_shell ? s_shell : &desktop;
}

void DesktopShell::Set(DesktopShell *shell)
{
    s_shell = shell;
}
