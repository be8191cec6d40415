#include "base/portal/korvelportal.h"

#include "base/services/pr2app.h"
#include "system/cprogrversion.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDomDocument>
#include <QTextStream>
#include <QUrlQuery>

namespace {

const char kNews[] = "news";
const char kHighlights[] = "highlights";
const char kAds[] = "ads";
const char kVersion[] = "version";

QString Base()
{
    return Pr2App::GetUrlPortale(1);
}

} // namespace

KorvelPortal *KorvelPortal::Instance()
{
    static KorvelPortal *s_instance = nullptr;
    if (s_instance == nullptr)
        s_instance = new KorvelPortal(QCoreApplication::instance());
    return s_instance;
}

KorvelPortal::KorvelPortal(QObject *parent)
    : InternetPortal(parent)
{}

QUrl KorvelPortal::channelUrl(const QString &id)
{
    return QUrl(Base() + QStringLiteral("channel/") + id);
}

QUrl KorvelPortal::appsUrl(const QString &name)
{
    return QUrl(Base() + QStringLiteral("apps/") + name);
}

QUrl KorvelPortal::appsListUrl()
{
    return appsUrl(QStringLiteral("apps"));
}

QUrl KorvelPortal::filtersListUrl()
{
    return appsUrl(QStringLiteral("filters"));
}

QUrl KorvelPortal::versionUrl()
{
    return QUrl(Base() + QLatin1String(kVersion));
}

QUrl KorvelPortal::adUrl(const QString &first, const QString &second)
{
    return QUrl(Base() + first + QLatin1Char('/') + second);
}

void KorvelPortal::updateNews()
{
    startDownload(QLatin1String(kNews), channelUrl(QLatin1String(kNews)));
}

bool KorvelPortal::newsSucceeded() const
{
    return lastDownloadSucceeded(QLatin1String(kNews));
}

bool KorvelPortal::highlightsSucceeded() const
{
    return lastDownloadSucceeded(QLatin1String(kHighlights));
}

void KorvelPortal::updateHighlights()
{
    startDownload(QLatin1String(kHighlights), channelUrl(QLatin1String(kHighlights)));
}

void KorvelPortal::updateAds()
{
    startDownload(QLatin1String(kAds), channelUrl(QLatin1String(kAds)));
}

void KorvelPortal::updateLastProgramVersion()
{
    startDownload(QLatin1String(kVersion), versionUrl());
}

QString KorvelPortal::readLastProgramVersion() const
{
    const QByteArray dati = readData(QLatin1String(kVersion));
    QTextStream stream(dati);
    return stream.readAll();
}

bool KorvelPortal::clearCache()
{
    bool ok = true;
    for (const char *id : {kAds, kNews, kHighlights, kVersion}) {
        if (!removeData(QLatin1String(id)))
            ok = false;
    }
    return ok;
}

QUrl KorvelPortal::linkUrl(int kind)
{
    QString cmd;
    switch (kind) {
    case LINK_SUPPORT:
        cmd = QStringLiteral("support");
        break;
    case LINK_MANUAL:
        cmd = QStringLiteral("manual");
        break;
    case LINK_DOWNLOAD:
        cmd = QStringLiteral("download");
        break;
    case LINK_CONTACTFORM:
        cmd = QStringLiteral("contactform");
        break;
    case LINK_TEMPLATES:
        cmd = QStringLiteral("templates");
        break;
    case LINK_UPDATES:
        cmd = QStringLiteral("updates");
        break;
    default:
        cmd = QStringLiteral("home");
        break;
    }
    QUrl url(Pr2App::GetUrlPortale(2));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("cmd"), cmd);
    query.addQueryItem(QStringLiteral("sno"), CProgrVersion::GetProgramBuild());
    url.setQuery(query);
    return url;
}

bool KorvelPortal::ApriUrl(int kind)
{
    return openPortalUrl(linkUrl(kind));
}

Rss2File KorvelPortal::LeggiFeed(const QByteArray &dati)
{
    QDomDocument documento(QStringLiteral("xmldata"));
    if (dati.isEmpty() || !documento.setContent(dati) || documento.isNull())
        return Rss2File();
    // The element keeps its document alive.
    return Rss2File(documento.documentElement());
}

QUrl KorvelPortal::topicUrl(const QString &topic, const QString &hds)
{
    QUrl url(Base());
    QString path = url.path(QUrl::FullyDecoded);
    path += QStringLiteral("help/") + CProgrVersion::GetProgramId().toLower()
            + QStringLiteral("/topic/") + topic.toLower();
    url.setPath(path, QUrl::DecodedMode);
    if (!hds.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("hds"), hds.toLower());
        url.setQuery(query);
    }
    return url;
}

bool KorvelPortal::showHelpTopic(const QString &topic, const QString &hds, const QString &dtp)
{
    qInfo().noquote() << "Topic Id:" << topic;
    QUrl url = topicUrl(topic, hds);
    if (!dtp.isEmpty()) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("dtp"), dtp);
        url.setQuery(query);
    }
    return openPortalUrl(url);
}

void KorvelPortal::addAdQuery(QUrl &url, const QString &id, int first, int second)
{
    url = adUrl(QLatin1String(kAds), id);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sid"), id);
    query.addQueryItem(QStringLiteral("ssc"), QString::number(first));
    query.addQueryItem(QStringLiteral("sst"), QString::number(second));
    url.setQuery(query);
}

bool KorvelPortal::openAd(const QString &id, int first, int second)
{
    QUrl url;
    addAdQuery(url, id, first, second);
    return openPortalUrl(url);
}

void KorvelPortal::notifyUpdateFinished(QString id)
{
    if (id == QLatin1String(kNews))
        emit newsUpdated();
    else if (id == QLatin1String(kHighlights))
        emit highlightsUpdated();
    else if (id == QLatin1String(kAds))
        emit adsUpdated();
    else if (id == QLatin1String(kVersion))
        emit lastProgramVersionUpdated();
    else
        emit updateFinished(id);
}
