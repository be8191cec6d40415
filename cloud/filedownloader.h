#pragma once

#include "cloud/cloudbase.h"

#include <QHash>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>

#include <memory>

class QSaveFile;
class WaitToolGuard;

// Fetches a file from a web address into a local folder while the program's
// progress tool shows "Downloading file %1". An existing file is never
// overwritten: the new one gets a free name with "_1", "_2", ... The body is
// streamed into a temporary file that becomes the named file only when the
// whole download succeeded.
class FileDownloader : public CloudBase
{
    Q_OBJECT

public:
    // The largest body accepted, in bytes (512 MB).
    static constexpr qint64 maxDownloadSize = 512LL * 1024 * 1024;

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
    // A body larger than this is aborted; maxDownloadSize unless set.
    void setMaxDownloadSize(qint64 bytes) { m_limite = bytes; }
    qint64 getMaxDownloadSize() const { return m_limite; }

    // The first free path for the file name in the folder.
    static QString PercorsoLibero(const QString &cartella, const QString &nomeFile);
    // The name a file of the address is stored under: its last path segment,
    // or "Download" when that is empty, "." or ".." or holds a "\".
    static QString NomeFile(const QUrl &url);

signals:
    void FileDownloaded(QString fileName);
    void sigerror(QString error);

protected slots:
    void replyFinished(QNetworkReply *reply) override;
    void downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal);

private:
    struct Scaricamento;

    void Leggi(QNetworkReply *reply);
    // Opens the destination of the reply's body on its first bytes; false
    // (and the reason in the download) when it cannot be written.
    bool ApriDestinazione(QNetworkReply *reply, Scaricamento &scaricamento);
    void Interrompi(QNetworkReply *reply, Scaricamento &scaricamento, const QString &motivo);

    // One per download in flight: its progress level, ended exactly once,
    // and the file its body goes to.
    QHash<QNetworkReply *, Scaricamento *> m_scaricamenti;
    // Paths chosen by downloads in flight, not yet on disk.
    QSet<QString> m_riservati;
    QSslConfiguration m_ssl;
    bool m_sslImpostata = false;
    qint64 m_limite = maxDownloadSize;
};
