/*
 * Receives the web server's requests and writes the replies. A path under the API version is
 * turned into a plain request value, looked up among the kept replies and, if not found there,
 * handled by HttpRequestMapperV1 inside one call on the GUI thread. Scrivi then sends the reply
 * value outside that call, so a slow client does not hold up the GUI thread. Other paths get the
 * root page or a 501.
 */
#include "korapp/httpserver/httprequestmapper.h"

#include "base/document/versionedocumenti.h"
#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httprequest.h"
#include "base/httpserver/httpresponse.h"
#include "base/httpserver/httpserver.h"
#include "korapp/httpserver/httpcacherisposte.h"
#include "korapp/httpserver/httprequestmapperv1.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

HttpRequestMapper::HttpRequestMapper(QObject *parent)
    : HttpRequestHandler(parent)
    , m_mapperV1(new HttpRequestMapperV1(this))
    , m_risposte(std::make_unique<HttpCacheRisposte>())
{}

// Defined here because the unique_ptr needs the complete HttpCacheRisposte type to delete it, and
// the header only declares that class.
HttpRequestMapper::~HttpRequestMapper() = default;

void HttpRequestMapper::Registra()
{
    HttpServer::SetFabbricaGestore(
        [](QObject *parent) -> HttpRequestHandler * { return new HttpRequestMapper(parent); });
}

void HttpRequestMapper::service(HttpRequest &request, HttpResponse &response)
{
    const QString percorso = QString::fromUtf8(request.getPath());
    if (percorso == QLatin1String("/")) {
        rootPage(request, response);
    } else if (isApiVersion(percorso, QLatin1String(ApiVersion))) {
        // A reading request answered before, with no document changed since,
        // is answered here on the worker. Otherwise the whole handler runs on
        // the GUI thread, which owns the documents; the reply is written here.
        const HttpRichiestaV1 richiesta = Richiesta(request);
        // An empty key marks a request that must not be kept: Trova then finds nothing and Metti
        // stores nothing.
        const QByteArray chiave = HttpCacheRisposte::Chiave(richiesta);
        HttpRispostaV1 risposta;
        // While the bridge is closed even a kept reply is not served; the request goes on to
        // Esegui like any other.
        if (HttpGuiBridge::IsAperto() && m_risposte->Trova(chiave, risposta)) {
            Scrivi(risposta, response);
            return;
        }
        if (HttpGuiBridge::Esegui([this, &richiesta, &risposta, &chiave] {
                // The count is taken before the handler runs. If the handler itself changes a
                // document, the count has moved on by the time Metti compares it, and the reply is
                // not kept.
                const std::uint64_t versione = VersioneDocumenti::Attuale();
                risposta = m_mapperV1->service(richiesta);
                m_risposte->Metti(chiave, versione, richiesta, risposta);
            }))
            Scrivi(risposta, response);
        else
            HttpGuiBridge::RispondiOccupato(response);
    } else {
        notImplemented(request, response);
    }
}

bool HttpRequestMapper::isApiVersion(const QString &path, const QString &versione)
{
    // For "v1" the pattern takes "/v1" and "/v1/docs" but not "/v10", since after the version only
    // the end or a slash may follow.
    const auto modello = [](const QString &v) {
        return QRegularExpression::anchoredPattern(QStringLiteral("/%1($|/.*)").arg(v));
    };
    // The version of every request, compiled once for all threads.
    static const QRegularExpression corrente(modello(QLatin1String(ApiVersion)));
    if (versione == QLatin1String(ApiVersion))
        return corrente.match(path).hasMatch();
    return QRegularExpression(modello(versione)).match(path).hasMatch();
}

bool HttpRequestMapper::isApiVersion(const HttpRequest &request, const QString &versione)
{
    return isApiVersion(QString::fromUtf8(request.getPath()), versione);
}

void HttpRequestMapper::rootPage(const HttpRequest &request, HttpResponse &response)
{
    const QString titolo = QStringLiteral("Korvel Webserver");
    QString pagina =
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\"><head>"
                       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />"
                       "<title>%1 | Korvel Webserver</title></head><body>")
            .arg(titolo);
    pagina += QStringLiteral("<h1>") + titolo + QStringLiteral("</h1>");
    // The two-argument arg fills the lowest marker first, so %1 gets the address and %3 the label,
    // in a single pass that leaves percent signs in the path alone. For the path "/" the address
    // is "/v1".
    pagina += QStringLiteral("<ul><li><a href=\"%1\">%3</a></li></ul>")
                  .arg(HttpRequestMapperV1::escapeHtml(QString::fromUtf8(request.getPath())
                                                       + QLatin1String(ApiVersion)),
                       QStringLiteral("API Version 1"));
    pagina += QStringLiteral("</body></html>");
    response.setStatus(200, "ok");
    response.setHeader("Content-Type", "text/html; charset=utf-8");
    response.write(pagina.toUtf8(), true);
}

void HttpRequestMapper::notImplemented(const HttpRequest &, HttpResponse &response)
{
    response.setStatus(501, "not implemented");
    response.write(QByteArrayLiteral("501 Api version not implemented"), true);
}

// Copies what the handler needs into a value, so the code on the GUI thread does not work on the
// listener's request object.
HttpRichiestaV1 HttpRequestMapper::Richiesta(const HttpRequest &request)
{
    HttpRichiestaV1 richiesta;
    richiesta.method = request.getMethod();
    richiesta.path = request.getPath();
    richiesta.parametri = request.getParameterMap();
    richiesta.body = request.getBody();
    return richiesta;
}

void HttpRequestMapper::Scrivi(const HttpRispostaV1 &risposta, HttpResponse &response)
{
    // The file is opened before any status is set, so a failure can still become a clean 403. The
    // message names the file without its folder.
    QFile file(risposta.file);
    if (!risposta.file.isEmpty() && !file.open(QIODevice::ReadOnly)) {
        // Gone since the handler checked it.
        response.setStatus(403, "forbidden");
        response.write(QByteArrayLiteral("403 Forbidden path '")
                           + QFileInfo(risposta.file).fileName().toUtf8() + "'.",
                       true);
        return;
    }
    response.setStatus(risposta.status, risposta.reason);
    for (const auto &intestazione : risposta.headers)
        response.setHeader(intestazione.first, intestazione.second);
    // The total length is not known ahead here: body goes first, then each piece as pezzi produces
    // it. pezzi is called from here, after the handler has returned, and no longer once the client
    // is gone. What the call returning false leaves in the buffer is not written.
    if (risposta.pezzi) {
        response.write(risposta.body, false);
        QByteArray pezzo;
        bool fallito = false;
        while (response.isConnected() && risposta.pezzi(pezzo, fallito)) {
            response.write(pezzo, false);
            pezzo.clear();
        }
        // The status has already been set to the handler's, so a late failure can only be shown by
        // breaking the connection; a normal end would pass the partial body off as whole.
        if (fallito)
            response.abort();
        else
            response.write(QByteArray(), true);
        return;
    }
    if (risposta.file.isEmpty()) {
        response.write(risposta.body, true);
        return;
    }
    // Its length ahead, then piece by piece as read; never the whole file in memory.
    // A file that ends short of its size cuts the connection, not the body.
    response.setContentLength(risposta.body.size() + file.size());
    if (!risposta.body.isEmpty())
        response.write(risposta.body, false);
    QByteArray pezzo(HttpRispostaV1::kPezzoFile, Qt::Uninitialized);
    for (;;) {
        const qint64 letti = file.read(pezzo.data(), pezzo.size());
        // Zero is the end of the file and a negative value a read error; both end the loop.
        if (letti <= 0 || !response.isConnected())
            break;
        // A short read fills only the start of the buffer, so the rest, left from the piece
        // before, is cut off.
        response.write(letti == pezzo.size() ? pezzo : pezzo.left(int(letti)), false);
    }
    response.write(QByteArray(), true);
}
