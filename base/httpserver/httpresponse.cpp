/*
 * Builds a reply and chooses its framing while the handler writes. setStatus, setHeader and
 * setContentLength act only until sendHead has run; write then sends a body of declared length, a
 * single body with its computed length, or chunks. HTTP/1.0 has no chunks, so there a body that
 * grows too large to hold is ended by closing the connection. The last part leads to finish, which
 * tells the sink whether the connection must close. Without a sink the body gathers in m_body and
 * nothing is sent.
 */
#include "base/httpserver/httpresponse.h"

#include "base/httpserver/httpresponsesink.h"

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/http/chunk_encode.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/serializer.hpp>
#include <cstring>

namespace http = boost::beast::http;

namespace {
template<class Buffers>
void Accoda(QByteArray &out, const Buffers &buffers)
{
    for (const auto b : boost::beast::buffers_range_ref(buffers))
        out.append(static_cast<const char *>(b.data()), int(b.size()));
}

bool NomeValido(const QByteArray &nome)
{
    if (nome.isEmpty())
        return false;
    for (const char c : nome) {
        const bool lettera =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // strchr also finds the string's closing NUL, so '\0' has to be ruled out first.
        if (!lettera && (c == '\0' || !std::strchr("!#$%&'*+-.^_`|~", c)))
            return false;
    }
    return true;
}

QByteArray SerializzaIntestazione(http::response<http::empty_body> &risposta)
{
    http::response_serializer<http::empty_body> sr(risposta);
    sr.split(true);
    QByteArray out;
    boost::beast::error_code ec;
    while (!ec && !sr.is_header_done()) {
        sr.next(ec, [&](boost::beast::error_code &, const auto &buffers) {
            const int prima = out.size();
            Accoda(out, buffers);
            // Marks as sent what was just copied; without it next would offer the same buffers
            // again.
            sr.consume(std::size_t(out.size() - prima));
        });
    }
    return out;
}
} // namespace

HttpResponse::HttpResponse(HttpResponseSink *sink)
    : m_sink(sink)
{}

HttpResponse::~HttpResponse() = default;

void HttpResponse::setStatus(int statusCode, const QByteArray &description)
{
    if (m_headSent)
        return;
    m_statusCode = statusCode;
    m_statusDescription = description;
}

void HttpResponse::setHeader(const QByteArray &name, const QByteArray &value)
{
    if (m_headSent)
        return;
    // Removes the name in any case first, so "content-type" replaces "Content-Type" and does not
    // stand beside it.
    for (auto it = m_headers.begin(); it != m_headers.end();) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            it = m_headers.erase(it);
        else
            ++it;
    }
    m_headers.insert(name, value);
}

void HttpResponse::setHeader(const QByteArray &name, int value)
{
    setHeader(name, QByteArray::number(value));
}

QByteArray HttpResponse::getHeader(const QByteArray &name) const
{
    for (auto it = m_headers.constBegin(); it != m_headers.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return QByteArray();
}

bool HttpResponse::isConnected() const
{
    return !m_sink || m_sink->IsConnesso();
}

void HttpResponse::sendHead(bool chunked, qint64 contentLength)
{
    m_headSent = true;
    m_chunked = chunked;
    if (!m_sink)
        return;
    http::response<http::empty_body> risposta;
    risposta.version(m_sink->Versione());
    // The status line takes three digits; a code outside them, such as 42 or 1000, is sent as 500.
    const int codice = m_statusCode >= 100 && m_statusCode <= 999 ? m_statusCode : 500;
    risposta.result(unsigned(codice));
    // A line break in the reason would end the status line early; the description is then left out
    // and Beast writes the standard phrase of the code.
    if (!m_statusDescription.isEmpty() && !m_statusDescription.contains('\r')
        && !m_statusDescription.contains('\n')) {
        risposta.reason(boost::beast::string_view(m_statusDescription.constData(),
                                                  std::size_t(m_statusDescription.size())));
    }
    for (auto it = m_headers.constBegin(); it != m_headers.constEnd(); ++it) {
        const QByteArray nome = it.key().toLower();
        // Framing is the server's; cross-origin access is never granted.
        if (nome == "content-length" || nome == "transfer-encoding" || nome == "connection"
            || nome.startsWith("access-control-"))
            continue;
        // A name or value taken from a request must not split the header.
        if (!NomeValido(it.key()) || it.value().contains('\r') || it.value().contains('\n')
            || it.value().contains('\0'))
            continue;
        risposta.insert(
            boost::beast::string_view(it.key().constData(), std::size_t(it.key().size())),
            boost::beast::string_view(it.value().constData(), std::size_t(it.value().size())));
    }
    // Looks in the message being built and not in m_headers, so a header dropped above as
    // malformed still gets its default.
    const auto manca = [&risposta](boost::beast::string_view nome) {
        return risposta.find(nome) == risposta.end();
    };
    // No page of another site may frame this one.
    if (manca("X-Frame-Options"))
        risposta.set("X-Frame-Options", "DENY");
    if (manca("Content-Security-Policy"))
        risposta.set("Content-Security-Policy", "frame-ancestors 'self'");
    // Error bodies may echo the request: plain text, taken as it is labelled.
    if (codice >= 400) {
        if (manca("Content-Type"))
            risposta.set(http::field::content_type, "text/plain; charset=utf-8");
        risposta.set("X-Content-Type-Options", "nosniff");
    }
    if (chunked)
        risposta.chunked(true);
    else if (contentLength >= 0)
        risposta.content_length(std::uint64_t(contentLength));
    // With neither chunks nor a length, only the connection's end marks the end of the body, so
    // keep-alive must be off.
    m_finoAllaChiusura = !chunked && contentLength < 0;
    risposta.keep_alive(m_sink->KeepAlive() && !m_finoAllaChiusura);
    m_sink->Invia(SerializzaIntestazione(risposta));
}

void HttpResponse::sendChunk(const QByteArray &data)
{
    // A chunk of no bytes is the mark that ends a chunked body, so an empty part must not be sent.
    if (!m_sink || m_sink->SoloIntestazione() || data.isEmpty())
        return;
    QByteArray out;
    Accoda(out,
           http::make_chunk(boost::asio::const_buffer(data.constData(), std::size_t(data.size()))));
    m_sink->Invia(out);
}

void HttpResponse::setContentLength(qint64 length)
{
    // Too late once a part is held or the head is out. 0 is a valid length; a negative
    // m_lunghezzaDichiarata means none was declared.
    if (!m_headSent && !m_holding && length >= 0)
        m_lunghezzaDichiarata = length;
}

void HttpResponse::sendBody(const QByteArray &data)
{
    if (m_sink && !m_sink->SoloIntestazione() && !data.isEmpty())
        m_sink->Invia(data);
}

void HttpResponse::finish(bool chiudi)
{
    m_lastPartSent = true;
    if (!m_sink)
        return;
    // A reply to HEAD sends no chunks, thus no last one either.
    if (m_chunked && !m_sink->SoloIntestazione()) {
        QByteArray out;
        Accoda(out, http::make_chunk_last());
        m_sink->Invia(out);
    }
    m_sink->RispostaFinita(m_statusCode, chiudi || m_finoAllaChiusura || !m_sink->KeepAlive());
}

void HttpResponse::write(const QByteArray &data, bool lastPart)
{
    if (m_lastPartSent)
        return;
    if (!m_sink)
        m_body += data;

    if (m_lunghezzaDichiarata >= 0) {
        // Streamed after its length; a body that turns out longer or shorter than
        // said cannot be mended once the header is out: the connection closes.
        if (!m_headSent)
            sendHead(false, m_lunghezzaDichiarata);
        // With 10 bytes declared and 6 counted, a part of 8 is cut to 4 and the connection closes.
        // m_inviati also counts what a HEAD reply withholds, so such a reply is not taken for a
        // short one.
        const qint64 resto = m_lunghezzaDichiarata - m_inviati;
        const bool oltre = data.size() > resto;
        const QByteArray parte = oltre ? data.left(int(resto)) : data;
        sendBody(parte);
        m_inviati += parte.size();
        if (oltre)
            qWarning("HttpResponse: the body is longer than its Content-Length");
        if (lastPart || oltre) {
            const bool corta = m_inviati != m_lunghezzaDichiarata;
            if (corta)
                qWarning("HttpResponse: the body ends short of its Content-Length");
            finish(oltre || corta);
        }
        return;
    }

    const bool chunkAmmessi = m_sink && m_sink->Versione() >= 11;
    if (!m_headSent) {
        // A first part that is not the last is held, so an abort before the second can still
        // answer 500. On HTTP/1.1, write("ab") and then write("cd", true) send the head and chunk
        // "ab" here, then chunk "cd" and the last chunk below.
        if (m_holding && chunkAmmessi) {
            // A second part: the reply goes chunked.
            sendHead(true, 0);
            sendChunk(m_held);
            m_held.clear();
            m_holding = false;
        } else if (!lastPart
                   && (chunkAmmessi || !m_sink
                       || m_held.size() + qint64(data.size()) <= kMassimoTrattenuto)) {
            // HTTP/1.0 goes on holding up to kMassimoTrattenuto, so a small body still gets a
            // length and may keep the connection. Without a sink that limit does not apply.
            m_held += data;
            m_holding = true;
            return;
        } else if (!lastPart) {
            // HTTP/1.0 and more than is held: the body goes out as written and
            // the connection's end ends it.
            sendHead(false, -1);
            sendBody(m_held);
            m_held.clear();
            m_holding = false;
        }
    }
    // With no head sent by now this is the last part: the body is whole and its size is known.
    if (!m_headSent) {
        const QByteArray corpo = m_held + data;
        m_held.clear();
        m_holding = false;
        sendHead(false, corpo.size());
        sendBody(corpo);
    } else if (m_chunked) {
        sendChunk(data);
    } else {
        sendBody(data);
    }
    if (lastPart)
        finish(false);
}

void HttpResponse::redirect(const QByteArray &url)
{
    if (m_statusCode < 300 || m_statusCode > 399)
        setStatus(303, "see other");
    setHeader("Location", url);
    write("Redirect", true);
}

void HttpResponse::flush()
{
    // Only a held first part can be pushed out early, as a chunk; HTTP/1.0 has no chunks, so there
    // it stays held.
    if (m_lastPartSent || !m_holding || !m_sink || m_sink->Versione() < 11)
        return;
    sendHead(true, 0);
    sendChunk(m_held);
    m_held.clear();
    m_holding = false;
}

void HttpResponse::abort()
{
    if (m_lastPartSent)
        return;
    // Nothing has reached the sink yet, so the held parts can be dropped and the status can still
    // change.
    if (!m_headSent) {
        m_held.clear();
        m_holding = false;
        m_body.clear();
        setStatus(500, "internal server error");
        write(QByteArrayLiteral("500 Internal server error"), true);
        return;
    }
    // The status line is out and cannot change. Closing without a last chunk shows the reader of a
    // chunked reply that it was cut off.
    m_lastPartSent = true;
    if (m_sink)
        m_sink->RispostaFinita(m_statusCode, true);
}
