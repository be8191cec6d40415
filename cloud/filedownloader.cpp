#include "cloud/filedownloader.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

FileDownloader *s_instance = nullptr;

QString NomeDaUrl(const QUrl &url)
{
    return url.fileName(QUrl::FullyDecoded);
}

} // namespace

FileDownloader *FileDownloader::instance(QObject *parent)
{
    if (!s_instance)
        s_instance = new FileDownloader(parent);
    return s_instance;
}

void FileDownloader::deleteInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

FileDownloader::FileDownloader(QObject *parent)
    : CloudBase(parent)
{}

FileDownloader::~FileDownloader()
{
    qDeleteAll(m_livelli);
    m_livelli.clear();
    if (s_instance == this)
        s_instance = nullptr;
}

void FileDownloader::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_ssl = configuration;
    m_sslImpostata = true;
}

void FileDownloader::download(const QString &destDir, const QUrl &url)
{
    QNetworkRequest richiesta(url);
    if (m_sslImpostata)
        richiesta.setSslConfiguration(m_ssl);
    QNetworkReply *risposta = manager.get(richiesta);
    risposta->setProperty("destDir", destDir);
    connect(risposta, &QNetworkReply::downloadProgress, this, &FileDownloader::downloadProgress);
    m_livelli.insert(risposta,
                     new WaitToolGuard(tr("Downloading file %1").arg(NomeDaUrl(url)), 1));
}

void FileDownloader::downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    auto *risposta = qobject_cast<QNetworkReply *>(sender());
    WaitToolGuard *livello = m_livelli.value(risposta);
    if (!livello || !livello->GetWaitTool())
        return;
    livello->GetWaitTool()->SetMaxCount(bytesTotal);
    livello->GetWaitTool()->SetActualCount(bytesReceived);
}

QString FileDownloader::PercorsoLibero(const QString &cartella, const QString &nomeFile)
{
    QString base = cartella;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const QString nome = nomeFile.isEmpty() ? QStringLiteral("Download") : nomeFile;
    QString percorso = base + nome;
    if (!QFileInfo::exists(percorso))
        return percorso;
    const int punto = nome.indexOf(QLatin1Char('.'));
    const QString radice = punto < 0 ? nome : nome.left(punto);
    const QString suffisso = punto < 0 ? QString() : nome.mid(punto + 1);
    for (int n = 1;; ++n) {
        percorso = base + radice + QLatin1Char('_') + QString::number(n);
        if (!suffisso.isEmpty())
            percorso += QLatin1Char('.') + suffisso;
        if (!QFileInfo::exists(percorso))
            return percorso;
    }
}

void FileDownloader::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        ToolMgr::GetDialoghi()->critical(
            tr("Could not download %1").arg(reply->url().toString(QUrl::FullyDecoded))
            + QLatin1Char('\n') + reply->errorString());
    } else {
        const QString cartella = reply->property("destDir").toString();
        QDir().mkpath(cartella);
        const QString percorso = PercorsoLibero(cartella, NomeDaUrl(reply->url()));
        QFile file(percorso);
        if (file.open(QIODevice::ReadWrite)) {
            file.write(reply->readAll());
            file.close();
        }
        emit FileDownloaded(percorso);
    }
    delete m_livelli.take(reply);
    reply->deleteLater();
}
