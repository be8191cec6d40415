#include "base/httpserver/httpserver.h"

#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httplistener.h"
#include "base/httpserver/httprequesthandler.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "system/appmsg.h"
#include "system/cprogrversionnum.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>
#include <QVariant>

#include <boost/beast/version.hpp>

namespace {
QPointer<HttpServer> s_server;

HttpServer::FabbricaGestore &Fabbrica()
{
    static HttpServer::FabbricaGestore fabbrica;
    return fabbrica;
}

const char *const kGruppo = "Korvel";
const char *const kParamVersion = "paramVersion";
const char *const kVersioneCorrente = "1.0";

struct Predefinito
{
    const char *chiave;
    QVariant valore;
};

// The listener's keys in the order they are written, with their defaults.
const QList<Predefinito> &Predefiniti()
{
    static const QList<Predefinito> elenco = {
        {"port", 8081},
        {"host", QStringLiteral("127.0.0.1")},
        {"minThreads", 1},
        {"maxThreads", 20},
        {"cleanupInterval", 1000},
        {"readTimeout", 60000},
        {"maxRequestSize", 1000000},
        {"maxMultiPartSize", 1000000},
    };
    return elenco;
}

bool OpzioniSviluppatore()
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni && impostazioni->EnableDeveloperOptions;
}

void Annuncia(const QString &testo)
{
    if (WaitTool *attesa = ToolMgr::GetWaitTool()) {
        attesa->Inizia(testo, 1);
        attesa->Fine();
    }
}
} // namespace

HttpServer *HttpServer::Instance()
{
    if (!s_server)
        s_server = new HttpServer(QCoreApplication::instance());
    return s_server;
}

HttpServer *HttpServer::Esistente()
{
    return s_server;
}

void HttpServer::TerminateInstance()
{
    if (s_server)
        s_server->Terminate();
}

void HttpServer::SetFabbricaGestore(FabbricaGestore fabbrica)
{
    Fabbrica() = std::move(fabbrica);
}

QString HttpServer::QtWebAppVersion()
{
    return QString::number(BOOST_BEAST_VERSION);
}

QString HttpServer::NomeLibreria()
{
    return QStringLiteral("Boost.Beast");
}

QString HttpServer::PercorsoFileImpostazioni()
{
    return Pr2App::GetPath(Pr2App::PATH_CONFIG_UTENTE) + QStringLiteral("httpconfig.ini");
}

HttpServer::HttpServer(QObject *parent)
    : QObject(parent)
{
    loadSettings();
}

HttpServer::~HttpServer()
{
    Stop();
    // The listener's workers must end before the settings they were built from.
    delete m_listener.data();
}

void HttpServer::loadSettings()
{
    m_settings = new QSettings(PercorsoFileImpostazioni(), QSettings::IniFormat, this);

    m_settings->beginGroup(QLatin1String(kGruppo));
    const QString versione = m_settings->value(QLatin1String(kParamVersion)).toString();
    m_settings->endGroup();

    for (const Predefinito &p : Predefiniti()) {
        if (!m_settings->contains(QLatin1String(p.chiave)))
            m_settings->setValue(QLatin1String(p.chiave), p.valore);
    }

    if (CProgrVersionNum(versione) < CProgrVersionNum(QLatin1String(kVersioneCorrente))) {
        m_settings->beginGroup(QLatin1String(kGruppo));
        m_settings->setValue(QLatin1String(kParamVersion), QLatin1String(kVersioneCorrente));
        m_settings->endGroup();
        if (m_settings->value(QStringLiteral("maxThreads")).toInt() < 20)
            m_settings->setValue(QStringLiteral("maxThreads"), 20);
        if (m_settings->value(QStringLiteral("maxRequestSize")).toInt() < 1000000)
            m_settings->setValue(QStringLiteral("maxRequestSize"), 1000000);
    }
    m_settings->sync();

    // Not written as a default: read when present.
    const int timeout = m_settings->value(QStringLiteral("guiTimeout")).toInt();
    HttpGuiBridge::SetTimeoutPredefinito(timeout);
}

bool HttpServer::IsListening() const
{
    return m_listener && m_listener->isListening();
}

bool HttpServer::Start()
{
    const QString host = m_settings->value(QStringLiteral("host")).toString();
    const int porta = m_settings->value(QStringLiteral("port")).toInt();
    if (IsListening())
        return true;

    HttpGuiBridge::Apri();
    if (m_listener) {
        m_listener->listen();
    } else {
        QObject *app = QCoreApplication::instance();
        HttpRequestHandler *gestore = Fabbrica() ? Fabbrica()(app) : new HttpRequestHandler(app);
        m_listener = new HttpListener(m_settings, gestore, app);
    }

    if (m_listener->isListening()) {
        if (OpzioniSviluppatore()) {
            Annuncia(tr("Web server listening on %1:%2")
                         .arg(m_listener->serverAddress().toString())
                         .arg(m_listener->serverPort()));
        }
        return true;
    }

    if (MsgMgr *msg = ToolMgr::GetMsgMgr()) {
        AppMsg testo(AppMsg::ERR_WEBSERVER_CANNOTSTART);
        testo.Arg(host).ArgNumber(porta).Arg(m_listener->errorText());
        msg->AggiungiMsgCartella(testo);
    }
    return false;
}

void HttpServer::Stop()
{
    if (!m_listener)
        return;
    if (m_listener->isListening() && OpzioniSviluppatore())
        Annuncia(tr("Web server closed"));
    // Workers waiting for the GUI thread answer 503 and let go.
    HttpGuiBridge::Chiudi();
    m_listener->close();
}

void HttpServer::Terminate()
{
    Stop();
    delete m_listener.data();
    m_listener = nullptr;
}
