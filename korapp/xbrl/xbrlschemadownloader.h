#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class XbrlTemplate;

// Limits of the schema downloads. The taxonomy decides what is fetched, so a
// request ends after the timeout, above the body cap or on a redirect, and one
// load starts a bounded number of downloads.
struct XbrlDownloadLimits
{
    int timeoutMs = 30000;
    qint64 maxBytes = 16 * 1024 * 1024;
    int maxDownloads = 200;

    // The program settings of the "Special" area ("XbrlDownloadTimeoutMs",
    // "XbrlDownloadMaxBytes", "XbrlMaxDownloads"), with the defaults above.
    static XbrlDownloadLimits FromSettings();
};

// Fetches one schema document with a plain GET and reports done or notdone.
class XbrlSchemaDownloader : public QObject
{
    Q_OBJECT

public:
    explicit XbrlSchemaDownloader(XbrlTemplate *xbrlTemplate,
                                  const XbrlDownloadLimits &limits = XbrlDownloadLimits());

signals:
    void done(XbrlSchemaDownloader *downloader);
    void notdone(XbrlSchemaDownloader *downloader);

public slots:
    QByteArray getData() { return data; }
    QString getUrl() { return url; }
    void download(const QString &_url);
    void downloadFinished(QNetworkReply *reply);

private:
    XbrlTemplate *xbrlTemplate = nullptr;
    QNetworkAccessManager *manager = nullptr;
    QByteArray data;
    QString url;
    XbrlDownloadLimits limits;
};
