/*
 * Hands files, addresses and programs to the desktop through one replaceable object. Get returns
 * the shell installed with Set or else a static ShellDesktop, which differs from the base class
 * only in opening files through xdg-open. Its answer then comes from the process's signals and
 * needs a running event loop, while the base class answers before OpenFile returns.
 */
#include "platform/desktopshell.h"

#include "platform/moduli.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {

DesktopShell *s_shell = nullptr;

// The desktop: a file goes to xdg-open, whose exit status says whether a
// program took it (4: no method available).
class ShellDesktop : public DesktopShell
{
public:
    void OpenFile(const QString &filePath, std::function<void(bool shown)> fatto) override
    {
        const QString apri = FindExecutable(QStringLiteral("xdg-open"));
        if (apri.isEmpty()) {
            DesktopShell::OpenFile(filePath, std::move(fatto));
            return;
        }
        // Never parented nor deleted while it runs: a viewer that xdg-open
        // waits for outlives the program instead of being killed with it.
        auto *processo = new QProcess;
        // Without the null device QProcess would collect the output in memory for as long as the
        // viewer runs.
        processo->setStandardOutputFile(QProcess::nullDevice());
        processo->setStandardErrorFile(QProcess::nullDevice());
        // Both signal handlers share this one callback, so a call made by either empties it for
        // the other.
        auto risposta = std::make_shared<std::function<void(bool)>>(std::move(fatto));
        const auto fine = [processo, risposta](bool shown) {
            if (*risposta) {
                // Moved out and cleared before the call, so the callback runs at most once even if
                // it enters the event loop again.
                const auto chiama = std::move(*risposta);
                *risposta = nullptr;
                chiama(shown);
            }
            processo->deleteLater();
        };
        QObject::connect(processo,
                         qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                         [fine](int codice, QProcess::ExitStatus stato) {
                             fine(stato == QProcess::NormalExit && codice == 0);
                         });
        // A process that fails to start never emits finished, so its answer must come from here. A
        // crash emits both signals and is left to finished.
        QObject::connect(processo, &QProcess::errorOccurred, [fine](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                fine(false);
        });
        processo->start(apri, {filePath});
    }
};

} // namespace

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

void DesktopShell::OpenFile(const QString &filePath, std::function<void(bool shown)> fatto)
{
    // Goes through the virtual OpenUrl, so a shell that overrides only that method receives files
    // too, as file URLs.
    const bool shown = OpenUrl(QUrl::fromLocalFile(filePath));
    if (fatto)
        fatto(shown);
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
    static ShellDesktop desktop;
    return s_shell ? s_shell : &desktop;
}

// Only the pointer is kept, so the shell must stay alive for as long as it is installed.
void DesktopShell::Set(DesktopShell *shell)
{
    s_shell = shell;
}
