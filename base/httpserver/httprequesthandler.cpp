/*
 * Gives handlers a default answer: a request whose handler does not override service gets a 501,
 * written as one finished part.
 */
#include "base/httpserver/httprequesthandler.h"

#include "base/httpserver/httprequest.h"
#include "base/httpserver/httpresponse.h"

HttpRequestHandler::HttpRequestHandler(QObject *parent)
    : QObject(parent)
{}

HttpRequestHandler::~HttpRequestHandler() = default;

void HttpRequestHandler::service(HttpRequest &request, HttpResponse &response)
{
    Q_UNUSED(request)
    response.setStatus(501, "not implemented");
    response.write("501 Not implemented", true);
}
