/*
 * Runs downloads side by side, each with a Scaricamento record keyed by its reply in
 * m_scaricamenti. download() starts the request, Leggi moves arriving bytes into a QSaveFile, and
 * replyFinished takes the record out, commits the file and reports the outcome. ApriDestinazione
 * picks the path only when there is something to store, and m_riservati keeps two running
 * downloads from picking the same one. A stop for size or a write error goes through Interrompi,
 * whose abort() leads to replyFinished too, so a download ends in one place.
 */
#include "cloud/filedownloader.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

FileDownloader *s_instance = nullptr;

} // namespace

struct FileDownloader::Scaricamento
{
    std::unique_ptr<WaitToolGuard> livello;
    std::unique_ptr<QSaveFile> file;
    QString percorso;
    // Bytes already handed to the file; Leggi adds the next chunk to this before comparing with
    // m_limite.
    qint64 scritti = 0;
    // Set when the download was stopped here: the text shown instead of the
    // reply's own error.
    QString motivo;
    bool fallito = false;
};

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
    // Downloads still running are dropped here: a QSaveFile destroyed without commit() discards
    // its temporary file, so no partial file appears under the final name.
    qDeleteAll(m_scaricamenti);
    m_scaricamenti.clear();
    // A parent may delete the object without deleteInstance(); clearing the pointer lets
    // instance() make a new one instead of returning a dead one.
    if (s_instance == this)
        s_instance = nullptr;
}

void FileDownloader::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_ssl = configuration;
    m_sslImpostata = true;
}

QString FileDownloader::NomeFile(const QUrl &url)
{
    const QString nome = url.fileName(QUrl::FullyDecoded);
    // The name is checked after decoding, since an encoded character can turn into a separator: a
    // last segment "a%5Cb" becomes "a\b" and is stored as "Download".
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String("..")
        || nome.contains(QLatin1Char('\\')) || nome.contains(QLatin1Char('/')))
        return QStringLiteral("Download");
    return nome;
}

void FileDownloader::download(const QString &destDir, const QUrl &url)
{
    QNetworkRequest richiesta(url);
    if (m_sslImpostata)
        richiesta.setSslConfiguration(m_ssl);
    QNetworkReply *risposta = manager.get(richiesta);
    risposta->setProperty("destDir", destDir);
    auto *scaricamento = new Scaricamento;
    scaricamento->livello = std::make_unique<WaitToolGuard>(
        tr("Downloading file %1").arg(url.fileName(QUrl::FullyDecoded)), 1);
    m_scaricamenti.insert(risposta, scaricamento);
    connect(risposta, &QNetworkReply::downloadProgress, this, [this, risposta](qint64 r, qint64 t) {
        if (Scaricamento *s = m_scaricamenti.value(risposta)) {
            // The total is -1 when the server announces no length, so the received count is tested
            // as well. An announced length over the limit stops the download before its body has
            // arrived.
            if (t > m_limite || r > m_limite) {
                Interrompi(risposta,
                           *s,
                           tr("The file is larger than %1 MB.").arg(m_limite / (1024 * 1024)));
                return;
            }
            if (s->livello && s->livello->GetWaitTool()) {
                s->livello->GetWaitTool()->SetMaxCount(t);
                s->livello->GetWaitTool()->SetActualCount(r);
            }
        }
    });
    connect(risposta, &QIODevice::readyRead, this, [this, risposta] { Leggi(risposta); });
}

void FileDownloader::downloadProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    // Without a reply of its own: the level of the latest download.
    Scaricamento *ultimo = nullptr;
    for (Scaricamento *s : qAsConst(m_scaricamenti))
        ultimo = s;
    if (!ultimo || !ultimo->livello || !ultimo->livello->GetWaitTool())
        return;
    ultimo->livello->GetWaitTool()->SetMaxCount(bytesTotal);
    ultimo->livello->GetWaitTool()->SetActualCount(bytesReceived);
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
    // The number goes before the first dot, which keeps double extensions whole: "a.tar.gz"
    // becomes "a_1.tar.gz". A name without a dot just gets the number at its end.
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

bool FileDownloader::ApriDestinazione(QNetworkReply *reply, Scaricamento &scaricamento)
{
    if (scaricamento.file)
        return true;
    const QString cartella = reply->property("destDir").toString();
    QDir().mkpath(cartella);
    const QString nome = NomeFile(reply->url());
    // PercorsoLibero sees only what is on disk, and a QSaveFile puts nothing under its final name
    // before commit(). With "a.txt" reserved by another download, the loop below tries "a_1.txt",
    // then "a_2.txt", until a path is neither on disk nor reserved.
    QString percorso = PercorsoLibero(cartella, nome);
    // A name another download in flight has chosen is taken as well.
    for (int n = 1; m_riservati.contains(percorso); ++n) {
        const int punto = nome.indexOf(QLatin1Char('.'));
        QString candidato =
            nome.left(punto < 0 ? nome.size() : punto) + QLatin1Char('_') + QString::number(n);
        if (punto >= 0)
            candidato += nome.mid(punto);
        percorso = PercorsoLibero(cartella, candidato);
    }
    auto file = std::make_unique<QSaveFile>(percorso);
    if (!file->open(QIODevice::WriteOnly)) {
        scaricamento.motivo = file->errorString();
        return false;
    }
    scaricamento.percorso = percorso;
    scaricamento.file = std::move(file);
    m_riservati.insert(percorso);
    return true;
}

void FileDownloader::Interrompi(QNetworkReply *reply,
                                Scaricamento &scaricamento,
                                const QString &motivo)
{
    // The first reason wins; a second call would replace the text shown to the user.
    if (scaricamento.fallito)
        return;
    scaricamento.fallito = true;
    scaricamento.motivo = motivo;
    if (scaricamento.file)
        scaricamento.file->cancelWriting();
    // Must stay last: abort() emits finished, and replyFinished may then destroy the record before
    // this call returns. Callers must return at once as well.
    reply->abort();
}

void FileDownloader::Leggi(QNetworkReply *reply)
{
    Scaricamento *scaricamento = m_scaricamenti.value(reply);
    if (!scaricamento || scaricamento->fallito)
        return;
    if (reply->error() != QNetworkReply::NoError)
        return;
    const int stato = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body of an HTTP error is the server's error page, not the file. It stays unread, no file
    // is opened, and replyFinished shows the reply's own error.
    if (stato >= 400)
        return;
    const QByteArray dati = reply->readAll();
    // Tested before writing, so the file never grows past the limit. With a limit of 100 and 90
    // written, a chunk of 10 is accepted and one of 11 stops the download.
    if (scaricamento->scritti + dati.size() > m_limite) {
        Interrompi(reply,
                   *scaricamento,
                   tr("The file is larger than %1 MB.").arg(m_limite / (1024 * 1024)));
        return;
    }
    if (!ApriDestinazione(reply, *scaricamento)) {
        Interrompi(reply, *scaricamento, scaricamento->motivo);
        return;
    }
    if (scaricamento->file->write(dati) != dati.size()) {
        Interrompi(reply, *scaricamento, scaricamento->file->errorString());
        return;
    }
    scaricamento->scritti += dati.size();
}

void FileDownloader::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    std::unique_ptr<Scaricamento> scaricamento(m_scaricamenti.take(reply));
    if (!scaricamento) {
        reply->deleteLater();
        return;
    }
    if (!scaricamento->fallito && reply->error() == QNetworkReply::NoError)
        Leggi(reply);
    // An empty body still makes its file.
    if (!scaricamento->fallito && reply->error() == QNetworkReply::NoError
        && !ApriDestinazione(reply, *scaricamento))
        scaricamento->fallito = true;

    QString errore;
    if (scaricamento->fallito)
        errore = scaricamento->motivo;
    else if (reply->error() != QNetworkReply::NoError)
        errore = reply->errorString();
    if (errore.isEmpty() && !scaricamento->fallito && !scaricamento->file->commit())
        errore = scaricamento->file->errorString();
    // The flag and the reply's error count besides the text, so a failure with an empty message is
    // not taken for success.
    const bool riuscito =
        errore.isEmpty() && !scaricamento->fallito && reply->error() == QNetworkReply::NoError;
    if (scaricamento->file && !riuscito)
        scaricamento->file->cancelWriting();
    // Released only after commit(): from then on the file itself makes PercorsoLibero avoid the
    // name. After a failure the name is free again.
    m_riservati.remove(scaricamento->percorso);
    // The level ends before the message and the signal.
    scaricamento->livello.reset();
    if (riuscito) {
        emit FileDownloaded(scaricamento->percorso);
    } else {
        ToolMgr::GetDialoghi()->critical(
            tr("Could not download %1").arg(reply->url().toString(QUrl::FullyDecoded))
            + QLatin1Char('\n') + errore);
    }
    reply->deleteLater();
}
