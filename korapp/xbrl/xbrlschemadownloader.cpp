/*
 * Fetches one document by HTTP and hands the outcome to its template through signals. download
 * starts the request and arms its limits; a normal end, a network error and an abort by a limit
 * all arrive in downloadFinished, which emits either done or notdone. The receiver then reads the
 * body and the address back from the object, so both stay stored after the signal.
 */
#include "korapp/xbrl/xbrlschemadownloader.h"

#include "base/services/impostazionibase.h"
#include "korapp/xbrl/xbrltemplate.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QUrl>

Q_LOGGING_CATEGORY(lcXbrlDownload, "korvel.xbrl.download", QtInfoMsg)

XbrlDownloadLimits XbrlDownloadLimits::FromSettings()
{
    // A stored text that is no number converts to 0. In download a timeout or byte cap of zero or
    // less switches that limit off, while in XbrlTemplate::LoadSchema a maxDownloads of 0 lets no
    // download start.
    XbrlDownloadLimits limiti;
    QSettings store;
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_SPECIAL));
    limiti.timeoutMs =
        store.value(QStringLiteral("XbrlDownloadTimeoutMs"), limiti.timeoutMs).toInt();
    limiti.maxBytes =
        store.value(QStringLiteral("XbrlDownloadMaxBytes"), limiti.maxBytes).toLongLong();
    limiti.maxDownloads =
        store.value(QStringLiteral("XbrlMaxDownloads"), limiti.maxDownloads).toInt();
    store.endGroup();
    return limiti;
}

XbrlSchemaDownloader::XbrlSchemaDownloader(XbrlTemplate *xbrlTemplate_,
                                           const XbrlDownloadLimits &limits_)
    : xbrlTemplate(xbrlTemplate_)
    , manager(new QNetworkAccessManager(this))
    , limits(limits_)
{
    connect(
        manager, &QNetworkAccessManager::finished, this, &XbrlSchemaDownloader::downloadFinished);
    if (xbrlTemplate != nullptr) {
        connect(this, &XbrlSchemaDownloader::done, xbrlTemplate, &XbrlTemplate::downloadFinished);
        connect(this, &XbrlSchemaDownloader::notdone, xbrlTemplate, &XbrlTemplate::downloadError);
    }
}

void XbrlSchemaDownloader::download(const QString &_url)
{
    // The text is kept as given, because XbrlTemplate removes its pending entry by this same
    // string.
    url = _url;
    data.clear();
    QNetworkRequest request(QUrl::fromEncoded(url.toLocal8Bit(), QUrl::TolerantMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply *reply = manager->get(request);
    if (limits.timeoutMs > 0) {
        // The whole request, not only a silence, ends at the timeout: a server
        // that drips bytes cannot hold the template either.
        auto *scadenza = new QTimer(reply);
        // As a child of the reply the timer goes away with it and cannot fire later.
        scadenza->setSingleShot(true);
        connect(scadenza, &QTimer::timeout, reply, &QNetworkReply::abort);
        scadenza->start(limits.timeoutMs);
    }
    const qint64 massimo = limits.maxBytes;
    if (massimo > 0) {
        // A body above the cap ends the request; the reply then reports an error.
        connect(reply,
                &QNetworkReply::downloadProgress,
                reply,
                [reply, massimo](qint64 ricevuti, qint64) {
                    if (ricevuti > massimo)
                        reply->abort();
                });
        // The declared length stops a large body before it arrives; the progress check above
        // covers replies that declare none.
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, massimo]() {
            const QVariant lunghezza = reply->header(QNetworkRequest::ContentLengthHeader);
            if (lunghezza.isValid() && lunghezza.toLongLong() > massimo)
                reply->abort();
        });
    }
    qCDebug(lcXbrlDownload) << "start download _url: " << url;
}

void XbrlSchemaDownloader::downloadFinished(QNetworkReply *reply)
{
    const int stato =
        reply != nullptr ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    // Under the manual policy a redirect ends without a network error, so the status code has to
    // be tested as well.
    if (reply == nullptr || reply->error() != QNetworkReply::NoError
        || (stato >= 300 && stato < 400)) {
        qCDebug(lcXbrlDownload) << "NOT DONE downloadFinished _url : " << url;
        emit notdone(this);
        return;
    }
    // data has to be filled before done is emitted, since the receiver takes it with getData.
    data = reply->readAll();
    reply->deleteLater();
    qCDebug(lcXbrlDownload) << "DONE downloadFinished _url : " << url;
    emit done(this);
}
