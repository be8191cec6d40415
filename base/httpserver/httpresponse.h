#pragma once

#include <QByteArray>
#include <QMap>

class HttpResponseSink;

// The reply to one request. Status and headers go out with the first bytes of
// the body: a reply written in one part gets "Content-Length", one written in
// several parts goes chunked (HTTP/1.0: held up to kMassimoTrattenuto, beyond
// it streamed and ended by closing the connection); a reply whose length was
// declared streams its parts after that "Content-Length" in either version.
// Every reply forbids framing by other sites; an error reply is plain text
// unless its handler says otherwise, never sniffed. Without a sink (tests,
// internal use) the reply is kept in memory and read back with writtenBody.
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

    // The whole body's size, known ahead (a file); only before the first bytes went out.
    // A reply that ends short of it, or writes past it, closes its connection.
    void setContentLength(qint64 length);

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
    bool hasSentHeader() const { return m_headSent; }
    // False once the client went away.
    bool isConnected() const;

    // Without a sink: the body written so far.
    QByteArray writtenBody() const { return m_body; }

    // Bytes of an HTTP/1.0 reply of unknown length held for its "Content-Length".
    static constexpr int kMassimoTrattenuto = 1024 * 1024;

private:
    // contentLength < 0 without chunks: the body ends with the connection.
    void sendHead(bool chunked, qint64 contentLength);
    void sendChunk(const QByteArray &data);
    void sendBody(const QByteArray &data);
    void finish(bool chiudi);

    HttpResponseSink *m_sink;
    int m_statusCode = 200;
    QByteArray m_statusDescription = QByteArrayLiteral("OK");
    QMap<QByteArray, QByteArray> m_headers; // names as set, matched without case
    QByteArray m_held;                      // first part, held until it is known to be the only one
    bool m_holding = false;
    bool m_headSent = false;
    bool m_chunked = false;
    bool m_lastPartSent = false;
    bool m_finoAllaChiusura = false; // body delimited by closing the connection
    qint64 m_lunghezzaDichiarata = -1;
    qint64 m_inviati = 0;
    QByteArray m_body;
};
