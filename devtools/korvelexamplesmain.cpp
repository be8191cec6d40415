// korvel-examples <command> <folder>: runs one example-file command without a
// window and prints its findings, one per line; exits 0 when the command
// succeeded, 1 when it reported a problem, 2 on a usage error.
#include "app/korvelmain.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "devtools/examples.h"
#include "system/impostazioniinternazionali.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <map>

// Only one of the commands runs per call. The usage check comes before any program setup, so a
// wrong call returns 2 without initialising anything.
int main(int argc, char *argv[])
{
    // Must be set before QApplication is constructed, since the platform plugin is loaded there;
    // offscreen lets the widgets run on a machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    const QStringList argomenti = QCoreApplication::arguments();
    const std::map<QString, std::function<bool(const QString &)>> comandi = {
        {QStringLiteral("cfg"),
         [](const QString &c) {
             return Examples::ControllaCfg(c);
         }},
        {QStringLiteral("foreign"),
         [](const QString &c) {
             return Examples::ControllaFileEstranei(c);
         }},
        {QStringLiteral("check"),
         [](const QString &c) {
             return Examples::ControllaEsempi(c, false);
         }},
        {QStringLiteral("convert"),
         [](const QString &c) {
             return Examples::ConvertiEsempi(c, false);
         }},
        {QStringLiteral("preview"),
         [](const QString &c) {
             return Examples::CreaAnteprimeHtml(c);
         }},
    };
    // Three arguments are the program name, the command and the folder. The size test comes first
    // so that at(1) is not evaluated on a shorter list, and a wrong count ends up like an unknown
    // command: at end().
    const auto comando = argomenti.size() == 3 ? comandi.find(argomenti.at(1)) : comandi.end();
    if (comando == comandi.end()) {
        std::fputs("usage: korvel-examples cfg|foreign|check|convert|preview <folder>\n", stderr);
        return 2;
    }
    InitSystemGlobals();
    RegistraProgramma();
    Pr2App pr2App;
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    // Turned off before the command runs: the findings are read back from the list afterwards.
    // Without a message manager the command still runs and only the exit code tells its result.
    if (messaggi)
        messaggi->SetMsgDisplay(false);
    const bool riuscito = comando->second(argomenti.at(2));
    QTextStream uscita(stdout);
    uscita.setCodec("UTF-8");
    if (messaggi) {
        for (qulonglong id : messaggi->GetListaMessaggi()) {
            const auto msg = messaggi->GetMessaggio(id);
            uscita << msg.testo;
            // A finding with a help id prints as "text [id]", one without it as the bare text.
            if (!msg.helpId.isEmpty())
                uscita << " [" << msg.helpId << "]";
            uscita << '\n';
        }
    }
    uscita.flush();
    return riuscito ? 0 : 1;
}
