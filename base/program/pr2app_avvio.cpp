// The application object's life and run: the program-wide objects, the command line, the
// main window and the event loop.
#include "base/document/korcartmgr.h"
#include "base/httpserver/httpserver.h"
#include "base/portal/korvelportal.h"
#include "base/program/ccmdexecute.h"
#include "base/services/idialoghi.h"
#include "base/services/ifinestraprincipale.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/languagedll.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/statisticheuso.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/findmgr.h"
#include "base/table/righecopiate.h"
#include "base/table/strufindreplace.h"
#include "system/appmsg.h"
#include "system/cprogrversion.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QTextStream>
#include <QWidget>

namespace {

Pr2App::FabbricaFinestra &Fabbrica()
{
    static Pr2App::FabbricaFinestra fabbrica;
    return fabbrica;
}

std::unique_ptr<QLockFile> CreaMutex(const QString &percorso)
{
    auto mutex = std::make_unique<QLockFile>(percorso);
    // Only a lock whose process is gone counts as stale, never an old one.
    mutex->setStaleLockTime(0);
    mutex->tryLock(0);
    return mutex;
}

// Deletes the object a getter returns, then clears its pointer through the setter.
template<class T>
void Elimina(T *(*leggi)(), void (*imposta)(T *))
{
    delete leggi();
    imposta(nullptr);
}

} // namespace

void Pr2App::CreaOggettiProgramma()
{
    if (!ToolMgr::GetImpostazioniBase())
        ToolMgr::SetImpostazioniBase(new ImpostazioniBase);
    if (!ToolMgr::GetCartMgr())
        ToolMgr::SetCartMgr(new KorCartMgr);
    if (!ToolMgr::GetFindMgr())
        ToolMgr::SetFindMgr(new FindMgr);
    if (!ToolMgr::GetMsgMgr()) {
        auto *messaggi = new MsgMgr;
        messaggi->SetFunzioneHelp([](const QString &helpId) { ApriHelpTopic(helpId); });
        ToolMgr::SetMsgMgr(messaggi);
    }
    // Topic help and the manual open through the web portal.
    HelpPortale portale;
    portale.showHelpTopic = &KorvelPortal::showHelpTopic;
    portale.ApriUrl = &KorvelPortal::ApriUrl;
    SetHelpPortale(portale);
    if (!ToolMgr::GetStruFindReplace())
        ToolMgr::SetStruFindReplace(new StruFindReplace);
    if (!ToolMgr::GetWaitTool()) {
        auto *attesa = new WaitTool;
        ToolMgr::SetWaitTool(attesa);
        WaitTool::SetInstance(attesa);
    }
    if (!ToolMgr::GetRigheCopiate())
        ToolMgr::SetRigheCopiate(new RigheCopiate);
    if (!ToolMgr::GetAppUsageStats())
        ToolMgr::SetAppUsageStats(new StatisticheUso);

    ToolMgr::SetStampanteMemorizzata(QString());
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    impostazioni->LeggiImpostazioni();
    // Written and synced to disk while the program goes on.
    ToolMgr::GetAppUsageStats()->RegistraAvvioInDisparte();
    QObject::connect(impostazioni,
                     &ImpostazioniBase::ImpostazioniChanged,
                     ToolMgr::GetCartMgr(),
                     &KorCartMgr::UpdateImpostazioniBaseChange);
}

void Pr2App::RilasciaOggettiProgramma()
{
    SetHelpPortale(HelpPortale());
    if (StatisticheUso *statistiche = ToolMgr::GetAppUsageStats())
        statistiche->RegistraChiusura();
    Elimina(&ToolMgr::GetAppUsageStats, &ToolMgr::SetAppUsageStats);
    Elimina(&ToolMgr::GetCartMgr, &ToolMgr::SetCartMgr);
    Elimina(&ToolMgr::GetImpostazioniBase, &ToolMgr::SetImpostazioniBase);
    Elimina(&ToolMgr::GetFindMgr, &ToolMgr::SetFindMgr);
    Elimina(&ToolMgr::GetMsgMgr, &ToolMgr::SetMsgMgr);
    Elimina(&ToolMgr::GetStruFindReplace, &ToolMgr::SetStruFindReplace);
    if (WaitTool::Instance() == ToolMgr::GetWaitTool())
        WaitTool::SetInstance(nullptr);
    Elimina(&ToolMgr::GetWaitTool, &ToolMgr::SetWaitTool);
    Elimina(&ToolMgr::GetRigheCopiate, &ToolMgr::SetRigheCopiate);
}

Pr2App::Pr2App()
    : QObject(nullptr)
{
    QCoreApplication::setOrganizationName(CProgrVersion::GetOrganizationName());
    QCoreApplication::setOrganizationDomain(CProgrVersion::GetOrganizationDomain());
    QCoreApplication::setApplicationName(CProgrVersion::GetProgramBaseName());
    // Every settings group and data folder is named after it: a patch release
    // keeps the settings of its generation.
    QCoreApplication::setApplicationVersion(CProgrVersion::GetProgramVersionShort());

    ToolMgr::SetPr2App(this);
    CreaOggettiProgramma();

    m_mutexUtente = CreaMutex(GetFileMutex(false));
    m_mutexGlobale = CreaMutex(GetFileMutex(true));

    CaricaLingue();
}

Pr2App::~Pr2App()
{
    QSettings *log = GetRunningProcessLog();
    for (const char *chiave : {CHIAVE_CHECKUPDATE, CHIAVE_DOWNLOADNEWS, CHIAVE_WEBSERVER})
        log->remove(QLatin1String(chiave));
    log->sync();

    HttpServer::TerminateInstance();

    RilasciaOggettiProgramma();
    LanguageDll::Rilascia();
    ToolMgr::SetMainWidget(nullptr);
    m_mutexGlobale.reset();
    m_mutexUtente.reset();
    if (ToolMgr::GetPr2App() == this)
        ToolMgr::SetPr2App(nullptr);
}

void Pr2App::CaricaLingue()
{
    LanguageDll *lingue = LanguageDll::Instance();
    const QDir cartella(GetPath(PATH_LINGUE));
    const QStringList file =
        cartella.entryList({QStringLiteral("kor8000*.qm")}, QDir::Files, QDir::Unsorted);
    for (const QString &nome : file)
        lingue->CaricaLangModule(cartella.absoluteFilePath(nome));
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    lingue->SetLinguaProgramma(impostazioni ? impostazioni->LangProgram.name() : QLocale().name());
}

bool Pr2App::LeggiArgomenti(int argc, char *argv[])
{
    Q_UNUSED(argv)
    if (argc < 2)
        return true;
    QStringList argomenti = QCoreApplication::arguments();
    if (!argomenti.isEmpty())
        argomenti.removeFirst();
    m_comandi.LeggiArgomentiProgramma(argomenti);
    return true;
}

void Pr2App::SetFabbricaFinestra(const FabbricaFinestra &fabbrica)
{
    Fabbrica() = fabbrica;
}

QSettings *Pr2App::GetRunningProcessLog()
{
    if (!m_runningLog) {
        const QDir cartella(GetPath(PATH_LOG));
        if (!cartella.exists())
            cartella.mkpath(QStringLiteral("."));
        m_runningLog =
            new QSettings(cartella.absolutePath() + QStringLiteral("/runningprocess.log"),
                          QSettings::IniFormat,
                          this);
    }
    return m_runningLog;
}

void Pr2App::EseguiControlloRete()
{
    QSettings *log = GetRunningProcessLog();
    const QString versione = CProgrVersion::GetProgramVersion();
    bool reteSpenta = false;
    const char *const chiavi[] = {CHIAVE_CHECKUPDATE, CHIAVE_DOWNLOADNEWS, CHIAVE_WEBSERVER};
    for (const char *chiave : chiavi) {
        if (log->contains(QLatin1String(chiave))) {
            reteSpenta = true;
            break;
        }
    }
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString marcatore = QLatin1String(CHIAVE_NETWORKDISABLED);
    if (reteSpenta) {
        for (const char *chiave : chiavi)
            log->remove(QLatin1String(chiave));
        log->setValue(marcatore, versione);
        log->sync();
    } else if (log->contains(marcatore) && log->value(marcatore).toString() != versione) {
        log->remove(marcatore);
        log->sync();
        if (impostazioni) {
            impostazioni->CheckForProgramUpdate = true;
            impostazioni->DownloadNews = true;
        }
    }

    // "-nonetwork" in any case, with any value or none.
    if (m_comandi.argomenti.contains(QStringLiteral("nonetwork")))
        reteSpenta = true;
    if (reteSpenta && impostazioni) {
        impostazioni->CheckForProgramUpdate = false;
        impostazioni->DownloadNews = false;
        impostazioni->StartWebServer = false;
    }
}

int Pr2App::Esegui()
{
    EseguiControlloRete();

    QList<KorCartella *> daMostrare;
    if (m_comandi.HasComando()) {
        m_comandi.daRigaComando = true;
        // "-cmd_pw=-": the password comes on standard input, out of the process list.
        if (m_comandi.cmd_pw == QLatin1String("-")) {
            QTextStream ingresso(stdin);
            m_comandi.cmd_pw = ingresso.readLine();
            m_comandi.argomenti.insert(QStringLiteral("cmd_pw"), m_comandi.cmd_pw);
        }
        CCmdExecute esecutore;
        esecutore.EseguiComandi(m_comandi);
        if (m_comandi.esci)
            return m_comandi.codiceErrore;
        daMostrare = esecutore.GetCartelleDaMostrare();
    }

    const FabbricaFinestra &fabbrica = Fabbrica();
    std::unique_ptr<IFinestraPrincipale> finestra(fabbrica ? fabbrica() : nullptr);
    // Commands that ran end the run with their own result.
    if (!finestra)
        return m_comandi.HasComando() ? m_comandi.codiceErrore : 1;
    ToolMgr::SetMainWidget(finestra->GetWidget());
    finestra->initMainWindow();
    finestra->GetWidget()->show();

    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    if (impostazioni && impostazioni->DownloadNews && m_comandi.fileDaAprire.isEmpty())
        finestra->showStartPageWindow(true);

    const QString lingue = GetPath(PATH_LINGUE);
    if (!QDir(lingue).exists()) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
            messaggi->SetMsgDisplay(true);
            messaggi->AggiungiMsgTestoExtra(AppMsg(AppMsg::ERR_PATHLANGDLLNONTROVATO), lingue);
        }
    }

    if (impostazioni && impostazioni->StartWebServer)
        HttpServer::Instance()->Start();
    if (KorCartMgr *documenti = ToolMgr::GetCartMgr())
        documenti->RecuperaAutosave();

    for (const QString &nome : qAsConst(m_comandi.fileDaAprire))
        finestra->open(nome);
    for (KorCartella *cartella : qAsConst(daMostrare)) {
        // A command may have opened it, and a later step closed it again.
        if (ToolMgr::GetCartMgr() && ToolMgr::GetCartMgr()->EsisteCartella(cartella))
            finestra->showKorCartella(cartella);
    }

    const int risultato = QApplication::exec();
    ToolMgr::SetMainWidget(nullptr);
    finestra.reset();
    return risultato;
}
