#pragma once

#include "cloud/cloudbase.h"
#include "cloud/google/googleoauth2.h"

#include <QByteArray>
#include <QDateTime>
#include <QSslConfiguration>
#include <QString>
#include <QUrlQuery>

class QNetworkRequest;
class QWidget;

// A connection to a Google service signed in through its own GoogleOAuth2.
// Every request carries the access token in the "Authorization: Bearer"
// header, never in its address; a request while signed out sends nothing.
// The sign-in's errors come out of sigErrorOccured too.
class GoogleConnections : public CloudBase
{
    Q_OBJECT

public:
    GoogleConnections(QWidget *parentWidget, const QString &loginHint, const QString &scope);
    ~GoogleConnections() override;

    void login();
    bool hasAccessToken() const { return !auth.accessToken().isEmpty(); }
    void loginWithDefaultToken();
    void clearTokens() { auth.clearTokens(); }
    GoogleOAuth2 &GetAuth() { return auth; }

    // The TLS settings of the requests and of the sign-in.
    void setSslConfiguration(const QSslConfiguration &configuration);

signals:
    void sigErrorOccured(QString error);
    void sigLoginDone();

public slots:
    void OnLoginDone();

protected slots:
    void replyFinished(QNetworkReply *reply) override = 0;

protected:
    // False (after "Session expired, retry!" and dropping the tokens) while
    // signed out.
    bool ControllaSessione(const char *contesto);
    // The request of the address with the query and the bearer header.
    QNetworkRequest Richiesta(const QString &indirizzo, const QUrlQuery &query) const;
    void Get(const QString &indirizzo, const QUrlQuery &query);
    void Post(const QString &indirizzo, const QUrlQuery &query, const QByteArray &body);
    // The query of a feed download: "v", "max-results", "start-index".
    static QUrlQuery QueryGet();
    // The reply's address without its query, for messages.
    static QString SenzaQuery(const QUrl &url);

    GoogleOAuth2 auth;
    QSslConfiguration m_ssl;
    bool m_sslImpostata = false;
};

// The contacts and groups feeds and their batch addresses.
class GContactsConnections : public GoogleConnections
{
    Q_OBJECT

public:
    enum Tipo : int { CONTACTS_BATCH = 0, CONTACTS_FEED = 1, GROUPS_BATCH = 2, GROUPS_FEED = 3 };

    GContactsConnections(QWidget *parentWidget, const QString &loginHint);

    void sendRequest(int kind, const QDateTime &updatedMin, const QByteArray &body);
    void downloadContacts(const QDateTime &updatedMin)
    {
        sendRequest(CONTACTS_FEED, updatedMin, {});
    }
    void downloadGroups();
    void sendContactsBatch(const QString &xml) { sendRequest(CONTACTS_BATCH, {}, xml.toUtf8()); }
    void sendGroupsBatch(const QString &xml);

    QString contactsFeedUrl() const { return m_contactsFeedUrl; }
    QString groupsFeedUrl() const { return m_groupsFeedUrl; }
    QString contactsBatchUrl() const { return m_contactsBatchUrl; }
    QString groupsBatchUrl() const { return m_groupsBatchUrl; }

signals:
    void sigGotReply(int kind, QString body);

protected slots:
    void replyFinished(QNetworkReply *reply) override;

private:
    QString m_contactsFeedUrl;
    QString m_groupsFeedUrl;
    QString m_contactsBatchUrl;
    QString m_groupsBatchUrl;
};

// Calendar addresses of the same shape; nothing in the program creates it.
class GCalendarConnections : public GoogleConnections
{
    Q_OBJECT

public:
    enum Tipo : int { CALENDAR_BATCH = 0, CALENDAR = 1, CALENDAR_LIST = 2 };

    GCalendarConnections(QWidget *parentWidget, const QString &loginHint);

    void sendRequest(int kind, const QDateTime &updatedMin, const QByteArray &body);
    void downloadCalendar(const QDateTime &updatedMin) { sendRequest(CALENDAR, updatedMin, {}); }
    void downloadCalendarList(const QDateTime &updatedMin)
    {
        sendRequest(CALENDAR_LIST, updatedMin, {});
    }

    QString calendarListUrl() const { return m_calendarListUrl; }
    QString calendarUrl() const { return m_calendarUrl; }
    QString eventsUrl() const { return m_eventsUrl; }
    QString batchUrl() const { return m_batchUrl; }

signals:
    void sigGotReply(int kind, QString body);

protected slots:
    void replyFinished(QNetworkReply *reply) override;

private:
    QString m_calendarListUrl;
    QString m_calendarUrl;
    QString m_eventsUrl;
    QString m_batchUrl;
};
