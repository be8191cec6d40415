#include "cloud/google/googleconnections.h"

#include "cloud/google/impostazionigoogle.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

QString Base(const QString &indirizzo)
{
    QString base = indirizzo;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

const QString kAtom = QStringLiteral("application/atom+xml");

} // namespace

GoogleConnections::GoogleConnections(QWidget *parentWidget,
                                     const QString &loginHint,
                                     const QString &scope)
    : CloudBase(nullptr)
    , auth(parentWidget, loginHint, scope)
{
    connect(&auth, &OAuth2Base::sigErrorOccured, this, &GoogleConnections::sigErrorOccured);
}

GoogleConnections::~GoogleConnections() = default;

void GoogleConnections::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_ssl = configuration;
    m_sslImpostata = true;
    auth.setSslConfiguration(configuration);
}

void GoogleConnections::login()
{
    if (auth.isLoggedIn() || auth.isLoginDialogActive())
        return;
    connect(
        &auth, &OAuth2Base::loginDone, this, &GoogleConnections::OnLoginDone, Qt::UniqueConnection);
    auth.login();
}

void GoogleConnections::OnLoginDone()
{
    disconnect(&auth, &OAuth2Base::loginDone, this, &GoogleConnections::OnLoginDone);
    emit sigLoginDone();
}

void GoogleConnections::loginWithDefaultToken()
{
    if (!auth.isLoggedIn())
        auth.loginWithDefaultToken();
}

bool GoogleConnections::ControllaSessione(const char *contesto)
{
    if (auth.isLoggedIn())
        return true;
    emit sigErrorOccured(QCoreApplication::translate(contesto, "Session expired, retry!"));
    clearTokens();
    return false;
}

QNetworkRequest GoogleConnections::Richiesta(const QString &indirizzo, const QUrlQuery &query) const
{
    QUrl url(indirizzo);
    url.setQuery(query);
    QNetworkRequest richiesta(url);
    if (m_sslImpostata)
        richiesta.setSslConfiguration(m_ssl);
    richiesta.setRawHeader("Authorization", "Bearer " + auth.accessToken().toUtf8());
    return richiesta;
}

void GoogleConnections::Get(const QString &indirizzo, const QUrlQuery &query)
{
    manager.get(Richiesta(indirizzo, query));
}

void GoogleConnections::Post(const QString &indirizzo,
                             const QUrlQuery &query,
                             const QByteArray &body)
{
    QNetworkRequest richiesta = Richiesta(indirizzo, query);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader, kAtom);
    manager.post(richiesta, body);
}

QUrlQuery GoogleConnections::QueryGet()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("v"), QStringLiteral("3.0"));
    query.addQueryItem(QStringLiteral("max-results"), QString::number(0x7FFFFFFF));
    query.addQueryItem(QStringLiteral("start-index"), QStringLiteral("1"));
    return query;
}

QString GoogleConnections::SenzaQuery(const QUrl &url)
{
    return url.toString(QUrl::RemoveQuery);
}

namespace {

// The date items of a changes download: five minutes before the date.
void AggiungiData(QUrlQuery &query, const QDateTime &updatedMin)
{
    if (updatedMin.isNull())
        return;
    query.addQueryItem(QStringLiteral("showdeleted"), QStringLiteral("true"));
    query.addQueryItem(QStringLiteral("updated-min"),
                       updatedMin.addSecs(-300).toString(Qt::ISODate));
}

} // namespace

GContactsConnections::GContactsConnections(QWidget *parentWidget, const QString &loginHint)
    : GoogleConnections(parentWidget, loginHint, ImpostazioniGoogle::Correnti().contactsScope)
{
    const QString base = Base(ImpostazioniGoogle::Correnti().contactsUrl);
    m_contactsFeedUrl = base + QStringLiteral("/m8/feeds/contacts/default/full");
    m_groupsFeedUrl = base + QStringLiteral("/m8/feeds/groups/default/full");
    m_contactsBatchUrl = m_contactsFeedUrl + QStringLiteral("/batch");
    m_groupsBatchUrl = m_groupsFeedUrl + QStringLiteral("/batch");
}

void GContactsConnections::sendRequest(int kind,
                                       const QDateTime &updatedMin,
                                       const QByteArray &body)
{
    if (!ControllaSessione("GContactsConnections"))
        return;
    switch (kind) {
    case CONTACTS_FEED:
    case GROUPS_FEED: {
        QUrlQuery query = QueryGet();
        if (kind == CONTACTS_FEED)
            AggiungiData(query, updatedMin);
        Get(kind == CONTACTS_FEED ? m_contactsFeedUrl : m_groupsFeedUrl, query);
        break;
    }
    case CONTACTS_BATCH:
    case GROUPS_BATCH: {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("v"), QStringLiteral("3.0"));
        Post(kind == CONTACTS_BATCH ? m_contactsBatchUrl : m_groupsBatchUrl, query, body);
        break;
    }
    default:
        break;
    }
}

void GContactsConnections::downloadGroups()
{
    sendRequest(GROUPS_FEED, {}, {});
}

void GContactsConnections::sendGroupsBatch(const QString &xml)
{
    sendRequest(GROUPS_BATCH, {}, xml.toUtf8());
}

void GContactsConnections::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString indirizzo = reply->url().toString();
    const QString corpo = QString::fromUtf8(reply->readAll());
    const QUrl url = reply->url();
    reply->deleteLater();
    const std::pair<const QString *, int> ordine[] = {{&m_contactsBatchUrl, CONTACTS_BATCH},
                                                      {&m_contactsFeedUrl, CONTACTS_FEED},
                                                      {&m_groupsBatchUrl, GROUPS_BATCH},
                                                      {&m_groupsFeedUrl, GROUPS_FEED}};
    for (const auto &voce : ordine) {
        if (indirizzo.startsWith(*voce.first)) {
            emit sigGotReply(voce.second, corpo);
            return;
        }
    }
    emit sigErrorOccured(tr("Unknown response from") + QLatin1Char('\n') + SenzaQuery(url));
}

GCalendarConnections::GCalendarConnections(QWidget *parentWidget, const QString &loginHint)
    : GoogleConnections(parentWidget, loginHint, ImpostazioniGoogle::Correnti().contactsScope)
{
    const QString base = Base(ImpostazioniGoogle::Correnti().calendarUrl);
    m_calendarListUrl = base + QStringLiteral("/calendar/v3/users/me/calendarList");
    m_calendarUrl = base + QStringLiteral("/calendar/v3/calendars/calendarId");
    m_eventsUrl = m_calendarUrl + QStringLiteral("/events");
    m_batchUrl = m_calendarUrl + QStringLiteral("/batch");
}

void GCalendarConnections::sendRequest(int kind,
                                       const QDateTime &updatedMin,
                                       const QByteArray &body)
{
    if (!ControllaSessione("GCalendarConnections"))
        return;
    switch (kind) {
    case CALENDAR:
    case CALENDAR_LIST: {
        QUrlQuery query = QueryGet();
        if (kind == CALENDAR)
            AggiungiData(query, updatedMin);
        Get(kind == CALENDAR ? m_calendarUrl : m_calendarListUrl, query);
        break;
    }
    case CALENDAR_BATCH: {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("v"), QStringLiteral("3.0"));
        Post(m_batchUrl, query, body);
        break;
    }
    default:
        break;
    }
}

void GCalendarConnections::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString indirizzo = reply->url().toString();
    const QString corpo = QString::fromUtf8(reply->readAll());
    const QUrl url = reply->url();
    reply->deleteLater();
    if (indirizzo.startsWith(m_batchUrl)) {
        emit sigGotReply(CALENDAR_BATCH, corpo);
        return;
    }
    if (indirizzo.startsWith(m_calendarUrl)) {
        emit sigGotReply(CALENDAR, corpo);
        return;
    }
    emit sigErrorOccured(tr("Unknown response from") + QLatin1Char('\n') + SenzaQuery(url));
}
