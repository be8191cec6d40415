#pragma once

#include <QByteArray>

// Where a reply's bytes go: the connection that read the request.
class HttpResponseSink
{
public:
    virtual ~HttpResponseSink() = default;
    virtual void Invia(const QByteArray &bytes) = 0;
    virtual bool IsConnesso() const = 0;
    // HTTP version of the request: 10 or 11.
    virtual int Versione() const = 0;
    // The request asked for HEAD: headers only.
    virtual bool SoloIntestazione() const = 0;
    // The connection stays open after this reply.
    virtual bool KeepAlive() const = 0;
    // Called once the last part went out.
    virtual void RispostaFinita(int statusCode, bool chiudi) = 0;
};
