#include "platform/desktopshell.h"

#include "platform/moduli.h"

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
    // On the session bus, through a module loaded at the first call.
    static korvel::Modulo modulo(
        "korvel-mostraelementi.so", "KorvelMostraElementi", "The file manager call");
    using Mostra = bool (*)(const QStringList &);
    const auto mostra = reinterpret_cast<Mostra>(modulo.Funzione());
    return mostra && mostra(uris);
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
