#pragma once

#include "cloud/cloudbase.h"

#include <QHash>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <memory>

class WaitToolGuard;

// Fetches a file from a web address into a local folder while the program's
// progress tool shows "Downloading file %1". An existing file is never
// overwritten: the new one gets a free name with "_1", "_2", ...
class FileDownloader : public CloudBase
{
    Q_OBJECT

public:
    // The program's one downloader, made on the first call.
    static FileDownloader *instance(QObject *parent = nullptr);
    static FileDownloader *Instance() { return instance(); }
    static void deleteInstance();

    explicit FileDownloader(QObject *parent = nullptr);
    ~FileDownloader() override;

    void download(const QString &destDir, const QUrl &url);
    void Download(const QString &destDir, const QUrl &url) { download(destDir, url); }

    // The TLS settings of the requests (tests trust their own certificate).
    void setSslConfiguration(const QSslConfiguration &configuration);

    // The first free path for the file name in the folder.
    static QString PercorsoLibero(const QString &cartella, const QString &nomeFile);

signals:
    void FileDownloaded(QString fileName);
    void sigerror(QString error);

protected slots:
    void replyFinished(QNetworkReply *reply) override;
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    // One progress level per download in flight, each ended exactly once.
    QHash<QNetworkReply *, WaitToolGuard *> m_livelli;
    QSslConfiguration m_ssl;
    bool m_sslImpostata = false;
};
