#include "base/portal/internetportal.h"

#include "base/services/impostazionibase.h"
#include "base/services/languagedll.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "system/langmodule.h"
#include "system/systeminfo.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QReadLocker>
#include <QSaveFile>
#include <QUrlQuery>
#include <QWriteLocker>

namespace {

bool IsLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

QString NomeLocaleProgramma()
{
    if (const LangModule *module = LanguageDll::Instance()->GetLangModuleProgramma())
        return module->Locale().name();
    return QLocale().name();
}

} // namespace

bool isPortalUrl(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString host = url.host();
    const QUrl site(Pr2App::GetUrlPortale(0));
    if (host.isEmpty() || host.compare(site.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("https"))
        return true;
    // Plain http would carry the workplace reference in clear.
    return scheme == QLatin1String("http") && IsLoopbackHost(host);
}

void addPortalQuery(QUrl &url)
{
    QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("app")))
        return;
    const QString locale = NomeLocaleProgramma();
    query.addQueryItem(QStringLiteral("app"), CProgrVersion::GetProgramId());
    query.addQueryItem(QStringLiteral("vno"), CProgrVersion::GetProgramVersion());
    query.addQueryItem(QStringLiteral("cty"), locale.mid(3, 2));
    query.addQueryItem(QStringLiteral("lng"), locale.left(2));
    query.addQueryItem(QStringLiteral("osd"), SystemInfo::GetWindowsVersionName());
    if (const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        if (!impostazioni->Workplace.isEmpty())
            query.addQueryItem(QStringLiteral("wky"), impostazioni->Workplace);
    }
    url.setQuery(query);
}

bool openPortalUrl(const QUrl &url)
{
    if (!isPortalUrl(url))
        return false;
    QUrl copia(url);
    addPortalQuery(copia);
    return QDesktopServices::openUrl(copia);
}

QString userAgent()
{
    QString testo = CProgrVersion::GetProgramBaseName();
    testo += QLatin1Char('/');
    testo += CProgrVersion::GetProgramVersionNum().GetVersionString();
    if (CProgrVersion::IsBeta())
        testo += QLatin1Char('b');
    testo += QStringLiteral(" (");
    testo += SystemInfo::GetOsName();
    testo += QLatin1Char(')');
    return testo;
}

InternetPortal::InternetPortal(QObject *parent)
    : QObject(parent)
    , m_folder(Pr2App::GetPath(Pr2App::PATH_PORTALE))
    , m_sslConfiguration(QSslConfiguration::defaultConfiguration())
{
    m_manager = new QNetworkAccessManager(this);
    connect(m_manager, &QNetworkAccessManager::finished, this, &InternetPortal::downloadFinished);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &InternetPortal::sslErrorsOccured);
}

InternetPortal::~InternetPortal()
{
    m_closing = true;
    // Replies the manager ends now are neither stored nor announced.
    delete m_manager;
    m_manager = nullptr;
}

void InternetPortal::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_sslConfiguration = configuration;
    // Open connections keep the settings they were made with.
    if (m_manager != nullptr)
        m_manager->clearConnectionCache();
}

QNetworkReply *InternetPortal::get(const QUrl &url)
{
    if (m_manager == nullptr || !isPortalUrl(url))
        return nullptr;
    QUrl indirizzo(url);
    addPortalQuery(indirizzo);
    QNetworkRequest request(indirizzo);
    request.setRawHeader("User-Agent", userAgent().toLatin1());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setSslConfiguration(m_sslConfiguration);
    QNetworkReply *reply = m_manager->get(request);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &destinazione) {
        const QUrl prossimo = reply->url().resolved(destinazione);
        if (isPortalUrl(prossimo)) {
            emit reply->redirectAllowed();
        } else {
            qDebug().noquote() << "KOR_DEBUG : redirect refused:"
                               << prossimo.toString(QUrl::RemoveQuery);
            reply->abort();
        }
    });
    return reply;
}

void InternetPortal::startDownload(const QString &id, const QUrl &url)
{
    if (m_running.contains(id))
        return;
    QNetworkReply *reply = get(url);
    if (reply == nullptr)
        return;
    m_replies.insert(reply, id);
    m_running.insert(id);
}

QString InternetPortal::filePath(const QString &id) const
{
    return m_folder.filePath(id);
}

QByteArray InternetPortal::readData(const QString &id) const
{
    QReadLocker locker(&m_lock);
    QFile file(filePath(id));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

bool InternetPortal::saveData(const QString &id, const QByteArray &data)
{
    QWriteLocker locker(&m_lock);
    QSaveFile file(filePath(id));
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "KOR_DEBUG :" << file.errorString();
        return false;
    }
    if (file.write(data) == -1 || !file.commit()) {
        qDebug().noquote() << "KOR_DEBUG :" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool InternetPortal::removeData(const QString &id)
{
    QWriteLocker locker(&m_lock);
    const QString path = filePath(id);
    if (!QFile::exists(path))
        return true;
    return QFile::remove(path);
}

void InternetPortal::notifyUpdateFinished(QString id)
{
    emit updateFinished(id);
}

void InternetPortal::downloadFinished(QNetworkReply *networkReplay)
{
    if (networkReplay == nullptr || !m_replies.contains(networkReplay))
        return;
    const QString id = m_replies.value(networkReplay);
    m_replies.remove(networkReplay);
    m_running.remove(id);
    if (m_closing)
        return;
    m_succeeded.remove(id);
    if (networkReplay->error() == QNetworkReply::NoError) {
        if (saveData(id, networkReplay->readAll()))
            m_succeeded.insert(id);
    } else {
        qDebug().noquote() << "KOR_DEBUG : download of" << id
                           << "failed, error:" << static_cast<int>(networkReplay->error());
    }
    networkReplay->deleteLater();
    notifyUpdateFinished(id);
}

void InternetPortal::sslErrorsOccured(QNetworkReply *reply, const QList<QSslError> &errors)
{
    // The query is left out: it carries the workplace reference.
    qDebug().noquote() << "sslErrorsOccurred iPortal: "
                       << (reply ? reply->url().toString(QUrl::RemoveQuery) : QString());
    for (const QSslError &errore : errors)
        qDebug().noquote() << errore.errorString();
}
