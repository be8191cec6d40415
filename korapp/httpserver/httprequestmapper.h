#pragma once

#include "base/httpserver/httprequesthandler.h"

#include <QString>

#include <memory>

class HttpRequest;
class HttpResponse;
class HttpCacheRisposte;
class HttpRequestMapperV1;
struct HttpRichiestaV1;
struct HttpRispostaV1;

// The web server's request handler: the root page, API version 1 by its
// route table, 501 for every other path.
class HttpRequestMapper : public HttpRequestHandler
{
    Q_OBJECT

public:
    static constexpr char ApiVersion[] = "v1";

    explicit HttpRequestMapper(QObject *parent = nullptr);
    ~HttpRequestMapper() override;

    // Makes the web server create this handler for its listeners.
    static void Registra();

    void service(HttpRequest &request, HttpResponse &response) override;

    // The path matches "/<version>" or "/<version>/..." exactly.
    static bool isApiVersion(const QString &path, const QString &versione);
    static bool isApiVersion(const HttpRequest &request, const QString &versione);
    static void rootPage(const HttpRequest &request, HttpResponse &response);
    static void notImplemented(const HttpRequest &request, HttpResponse &response);

    HttpRequestMapperV1 *GetMapperV1() const { return m_mapperV1; }

    // The handler's view of a listener request, and the reply written back in
    // one pass (status, headers, the body as the last part).
    static HttpRichiestaV1 Richiesta(const HttpRequest &request);
    static void Scrivi(const HttpRispostaV1 &risposta, HttpResponse &response);

private:
    HttpRequestMapperV1 *m_mapperV1;
    std::unique_ptr<HttpCacheRisposte> m_risposte;
};
