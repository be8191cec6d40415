#include "app/korvelmain.h"

#include "base/services/pr2app.h"
#include "system/impostazioniinternazionali.h"
#include "ui/kor80.h"

#include <QApplication>

#include <cstdio>

namespace {

bool ConDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

int KorvelMain(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // Without a display the commands that exit still run, e.g. on a server.
    const bool senzaDisplay = !ConDisplay();
    if (senzaDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    int risultato = 0;
    {
        QApplication applicazione(argc, argv);
        InitSystemGlobals();
        {
            Pr2App pr2App;
            QApplication::setQuitOnLastWindowClosed(false);
            pr2App.LeggiArgomenti(argc, argv);
            QObject::connect(&applicazione,
                             &QGuiApplication::lastWindowClosed,
                             &applicazione,
                             &QCoreApplication::quit);
            Pr2App::SetFabbricaFinestra([senzaDisplay]() -> IFinestraPrincipale * {
                if (senzaDisplay) {
                    std::fputs("Korvel needs a display to show its main window.\n", stderr);
                    return nullptr;
                }
                return new kor80;
            });
            risultato = pr2App.Esegui();
            // A command run from a script or a server shows its error nowhere else.
            const CmdExecute_param &comandi = pr2App.GetComandi();
            if (comandi.esci && !comandi.testoErrore.isEmpty())
                std::fprintf(stderr, "%s\n", qUtf8Printable(comandi.testoErrore));
            Pr2App::SetFabbricaFinestra(nullptr);
        }
        FreeSystemGlobals();
    }
    return risultato != 0 ? 1 : 0;
}
