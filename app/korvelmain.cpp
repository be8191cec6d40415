#include "app/korvelmain.h"

#include "app/dialoghitest.h"
#include "app/menutest.h"
#include "base/convert/convertertobase.h"
#include "base/services/pr2app.h"
#include "base/services/testmgr.h"
#include "base/table/rigalist.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/convertitorecontabilita.h"
#include "korapp/doppiaba/import/estrattoincassa.h"
#include "korapp/doppiaba/report/contprosp1.h"
#include "korapp/filtri/formulebudgetscript.h"
#include "korapp/httpserver/httprequestmapper.h"
#include "korapp/invoices/invoices.h"
#include "korapp/invoices/payroll/payroll.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "platform/caratterisistema.h"
#include "platform/comserver.h"
#include "platform/crashdumper.h"
#include "platform/memoriafinoauscita.h"
#include "platform/registromessaggi.h"
#include "report/convertertopdf.h"
#include "system/impostazioniinternazionali.h"
#include "testunit/base/translationchecks.h"
#include "testunit/registratestprogramma.h"
#include "testunit/selftestcommandline.h"
#include "testunit/system/registratestsistema.h"
#include "testunit/ui/registratestfinestre.h"
#include "ui/cloud/dialoghicloudsistema.h"
#include "ui/korapp/accounting/catalogofiltriimporta.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/apps/dlggestiscifiltri.h"
#include "ui/korapp/apps/menuaddons.h"
#include "ui/korapp/reportdialogs/dialoghiscript.h"
#include "ui/mainwindow/kor80.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

bool ConDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

} // namespace

void RegistraProgramma()
{
    // The applications of the document kinds; one registered earlier stays.
    StoricoCambi::Registra();
    ContProsp1::Registra();
    ContDoppia::Registra();
    ContCassa::Registra();
    FGeneral::Registra();
    Payroll::Registra();
    Invoices::Registra();
    FTimesheet::Registra();
    FBiblio::Registra();
    FContacts::Registra();
    ConvertitoreContabilita::Registra();
    EstrattoInCassa::Registra();
    ContXbrlProsp::Registra();
    // The script engine of the budget formulas.
    FormuleBudgetScript::Registra();
    // The web server's request handler.
    HttpRequestMapper::Registra();
    // The program's self-test classes.
    RegisterTestTranslations();
    // The window classes of the applications and the accounting dialogs.
    RegistraFinestreApplicazioni();
    MenuAddons::Installa();
    // The apps installation window and the import apps of the import dialog.
    DlgGestisciFiltri::Installa();
    CatalogoFiltriImporta::Installa();
    InstallaDialoghiConta();
    // The sign-in of online services (in the user's browser) and the contacts
    // commit dialog.
    static DialoghiCloudSistema dialoghiCloud;
    IDialoghiCloud::Set(&dialoghiCloud);
    RegistraConvertitoriProgramma();
    RegistraConvertitorePdf();
    // The self-tests the program runs on itself.
    RegistraTestSistema();
    RegistraTestProgramma();
    RegistraTestFinestre();
}

IFinestraPrincipale *CreaFinestraPrincipale(bool senzaDisplay)
{
    if (senzaDisplay) {
        std::fputs("Korvel needs a display to show its main window.\n", stderr);
        return nullptr;
    }
    auto *finestra = new kor80;
    CollegaMenuTest(finestra);
    return finestra;
}

int KorvelMain(int argc, char *argv[])
{
    // No automation server on this system: its switches end the run before any window.
    if (ComServer::refuseComSwitches(argc, argv))
        return 1;
    // Installed early, in the main thread, before other threads start.
    CrashDumper crashDumper("Korvel71");
    if (CrashDumper::SwitchPresente(argc, argv))
        crashDumper.Installa();
    // Threads that log at once (the web server's) write without waiting for one another.
    RegistroMessaggi::Installa();

    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    // The web engine of the HTML editor shares its contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Without a display the commands that exit still run, e.g. on a server.
    const bool senzaDisplay = !ConDisplay();
    if (senzaDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform has no OpenGL: QML views draw in software there.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen"
        && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");

    int risultato = 0;
    bool finitaSenzaFinestra = false;
    {
        QApplication applicazione(argc, argv);
        InitSystemGlobals();
        RegistraProgramma();
        if (SelfTestCommandLine::IsPresent(QCoreApplication::arguments())) {
            // A self-test run is headless and ends after its tests. Script
            // boxes answer as on cancel; forms and QML views are built.
            Pr2App pr2App;
            DialoghiScriptAutomatici dialoghiScript;
            IDialoghiScript::Set(&dialoghiScript);
            risultato = SelfTestCommandLine::Run(QCoreApplication::arguments());
            IDialoghiScript::Set(nullptr);
            RigaList::LasciaRigheAllUscita();
        } else {
            Pr2App pr2App;
            // The self-test box, for runs started from a window.
            DialoghiTest dialoghiTest;
            if (!senzaDisplay)
                IDialoghiTest::Set(&dialoghiTest);
            // The dialogs of scripts; without a display they answer as on cancel.
            DialoghiScript dialoghiScript;
            if (!senzaDisplay)
                IDialoghiScript::Set(&dialoghiScript);
            QApplication::setQuitOnLastWindowClosed(false);
            if (!ComServer::isServer())
                pr2App.LeggiArgomenti(argc, argv);
            // A run that ends after its commands may keep what it reads for
            // them in memory that is never given back.
            if (pr2App.GetComandi().esci)
                korvel::MemoriaFinoAUscita::Consenti();
            // Never shown; it receives the system's open requests, which a
            // run that ends after its commands does not wait for.
            std::unique_ptr<ComServer> comServer;
            if (!pr2App.GetComandi().esci)
                comServer = std::make_unique<ComServer>();
            QObject::connect(&applicazione,
                             &QGuiApplication::lastWindowClosed,
                             &applicazione,
                             &QCoreApplication::quit);
            Pr2App::SetFabbricaFinestra([senzaDisplay, &pr2App]() -> IFinestraPrincipale * {
                // After commands the run says it below, with their result.
                if (senzaDisplay && pr2App.GetComandi().HasComando())
                    return nullptr;
                return CreaFinestraPrincipale(senzaDisplay);
            });
            risultato = pr2App.Esegui();
            // A command run from a script or a server shows its error nowhere else.
            const CmdExecute_param &comandi = pr2App.GetComandi();
            // Without a display the commands still ran: their result is said
            // as with -cmd_exit=1, then why no window follows.
            const bool senzaFinestra = senzaDisplay && !comandi.esci && comandi.HasComando();
            if ((comandi.esci || senzaFinestra) && !comandi.risposta.isEmpty()) {
                // The answer as it is, for the caller to read.
                const QByteArray risposta = comandi.risposta.toUtf8();
                std::fwrite(risposta.constData(), 1, size_t(risposta.size()), stdout);
                std::fflush(stdout);
            }
            if ((comandi.esci || senzaFinestra) && !comandi.testoErrore.isEmpty())
                std::fprintf(stderr, "%s\n", qUtf8Printable(comandi.testoErrore));
            if (senzaFinestra)
                std::fputs("Korvel ran the commands, but without a display it cannot show its "
                           "main window; give -cmd_exit=1 to end after the commands.\n",
                           stderr);
            // The documents still close (their locks and files go), but a run
            // that ends here leaves their rows to the system.
            if (comandi.esci)
                RigaList::LasciaRigheAllUscita();
            Pr2App::SetFabbricaFinestra(nullptr);
            comServer.reset();
            IDialoghiScript::Set(nullptr);
            IDialoghiTest::Set(nullptr);
            TestMgr::DestroyInstance();
            finitaSenzaFinestra = comandi.esci || senzaFinestra;
        }
        FreeSystemGlobals();
        // The platform's font list, on its way out with the application,
        // need not read the system's fonts for a run that showed no window.
        if (finitaSenzaFinestra)
            korvel::LasciaCaratteriDelSistemaAllUscita();
    }
    return risultato != 0 ? 1 : 0;
}
