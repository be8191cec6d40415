#pragma once

#include <QByteArray>
#include <QMap>

class HttpResponseSink;

// The reply to one request. Status and headers go out with the first bytes of
// the body: a reply written in one part gets "Content-Length", one written in
// several parts goes chunked. Without a sink (tests, internal use) the reply is
// kept in memory and read back with writtenBody.
class HttpResponse
{
public:
    explicit HttpResponse(HttpResponseSink *sink = nullptr);
    ~HttpResponse();
    HttpResponse(const HttpResponse &) = delete;
    HttpResponse &operator=(const HttpResponse &) = delete;

    // Only before the first bytes went out.
    void setStatus(int statusCode, const QByteArray &description = QByteArray());
    int getStatusCode() const { return m_statusCode; }
    QByteArray getStatusDescription() const { return m_statusDescription; }

    // Replaces a header of the same name (any case); only before the first bytes went out.
    void setHeader(const QByteArray &name, const QByteArray &value);
    void setHeader(const QByteArray &name, int value);
    QByteArray getHeader(const QByteArray &name) const;
    QMap<QByteArray, QByteArray> getHeaders() const { return m_headers; }

    // Writes a part of the body; lastPart ends the reply. Writes after the last part
    // are ignored.
    void write(const QByteArray &data, bool lastPart = false);
    // Ends the reply with a "303 see other" to url (or the status set before, when
    // it is a 3xx one).
    void redirect(const QByteArray &url);
    // Sends what is held back.
    void flush();
    // Ends a reply that failed after its first bytes went out: no end of the
    // body is sent and the connection closes, so the client sees a cut reply
    // rather than a whole one. Before the first bytes: a 500 reply.
    void abort();

    bool hasSentLastPart() const { return m_lastPartSent; }
    // False once the client went away.
    bool isConnected() const;

    // Without a sink: the body written so far.
    QByteArray writtenBody() const { return m_body; }

private:
    void sendHead(bool chunked, qint64 contentLength);
    void sendChunk(const QByteArray &data);

    HttpResponseSink *m_sink;
    int m_statusCode = 200;
    QByteArray m_statusDescription = QByteArrayLiteral("OK");
    QMap<QByteArray, QByteArray> m_headers; // names as set, matched without case
    QByteArray m_held;                      // first part, held until it is known to be the only one
    bool m_holding = false;
    bool m_headSent = false;
    bool m_chunked = false;
    bool m_lastPartSent = false;
    QByteArray m_body;
};
