#pragma once

#include <QDir>
#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QSet>
#include <QSslConfiguration>
#include <QSslError>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// True for a valid address on the host of the portal site with the scheme
// "https", or "http" when that host is a loopback address. Every request and
// every browser opening of the portal client passes this test first.
bool isPortalUrl(const QUrl &url);
// Appends the standard items "app", "vno", "cty", "lng", "osd" and, with a
// workplace reference, "wky"; nothing when the query already holds "app".
void addPortalQuery(QUrl &url);
// Opens a copy with the standard items in the system browser; false without
// doing anything for an address that is not a portal address.
bool openPortalUrl(const QUrl &url);
// "Korvel/8.0.7 (system name; kernel; locale)", with "b" after the version of a beta.
QString userAgent();

// Downloads portal resources, one running download per resource id, and
// stores each body as the file named after the id in the portal folder.
class InternetPortal : public QObject
{
    Q_OBJECT

public:
    explicit InternetPortal(QObject *parent = nullptr);
    ~InternetPortal() override;

    // A GET of the address with the standard items and the User-Agent header;
    // null for an address that is not a portal address. Redirects are followed
    // only to portal addresses. The reply belongs to the manager.
    QNetworkReply *get(const QUrl &url);
    // Dropped while the same id runs or when the address is not a portal address.
    void startDownload(const QString &id, const QUrl &url);

    QByteArray readData(const QString &id) const;
    // Replaces the stored file whole; a failed write keeps the previous one.
    bool saveData(const QString &id, const QByteArray &data);
    bool removeData(const QString &id);

    QDir folder() const { return m_folder; }
    bool isRunning(const QString &id) const { return m_running.contains(id); }
    // Whether the last finished download of the id stored a new body; false
    // before any and after a failed one.
    bool lastDownloadSucceeded(const QString &id) const { return m_succeeded.contains(id); }
    // TLS settings of every request (default: the system's).
    void setSslConfiguration(const QSslConfiguration &configuration);

signals:
    void updateFinished(QString id);

protected slots:
    virtual void notifyUpdateFinished(QString id);
    void downloadFinished(QNetworkReply *networkReplay);
    void sslErrorsOccured(QNetworkReply *reply, const QList<QSslError> &errors);

private:
    QString filePath(const QString &id) const;

    mutable QReadWriteLock m_lock;
    QNetworkAccessManager *m_manager = nullptr;
    bool m_closing = false;
    QDir m_folder;
    QSet<QString> m_running;
    QSet<QString> m_succeeded;
    QMap<QNetworkReply *, QString> m_replies;
    QSslConfiguration m_sslConfiguration;
};
