/*
 * Cuts the byte stream of one connection into requests. Aggiungi gathers bytes in m_buffer, and
 * Avanza feeds them to the parser until it has something to report: first Intestazione, then
 * Completa, when Prendi takes the request and installs a new parser. Bytes past the end of a
 * request stay in m_buffer for the next one, so pipelined requests are read in turn. An error is
 * final: m_finito stays set, later bytes are dropped and Avanza keeps returning Errore.
 */
#include "base/httpserver/httplettorerichieste.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

namespace http = boost::beast::http;

struct HttpLettoreRichieste::Parser
{
    http::request_parser<http::string_body> p;
};

HttpLettoreRichieste::HttpLettoreRichieste(const HttpListenerConfig &config)
    : m_config(config)
{
    Nuovo();
}

HttpLettoreRichieste::~HttpLettoreRichieste() = default;

// A Beast parser reads a single message, so each request needs a new one. m_buffer is left alone,
// as it may already hold the next request.
void HttpLettoreRichieste::Nuovo()
{
    m_parser = std::make_unique<Parser>();
    m_parser->p.header_limit(std::uint32_t(qMax(1, m_config.maxHeaderSize)));
    // Which limit applies is known only once the Content-Type is read, so the parser gets the
    // larger one and Avanza checks the exact one.
    m_parser->p.body_limit(std::uint64_t(qMax(m_config.maxRequestSize, m_config.maxMultiPartSize)));
    // Makes put stop at the end of the header, so Intestazione is reported before the body is
    // parsed.
    m_parser->p.eager(false);
    m_intestazioneVista = false;
    m_continue = false;
    m_inCorso = false;
    m_keepAlive = true;
    m_head = false;
    m_versione = 11;
}

void HttpLettoreRichieste::Aggiungi(const QByteArray &dati)
{
    if (!m_finito)
        m_buffer += dati;
}

HttpLettoreRichieste::Esito HttpLettoreRichieste::Errore(int codice, const char *motivo)
{
    m_finito = true;
    m_codice = codice;
    m_motivo = motivo;
    m_buffer.clear();
    return Esito::Errore;
}

HttpLettoreRichieste::Esito HttpLettoreRichieste::Avanza()
{
    if (m_finito)
        return Esito::Errore;
    auto &p = m_parser->p;
    // A request without a body is done with its header: Intestazione is returned first, and the
    // next call must still reach Completa though the buffer may be empty.
    while (!m_buffer.isEmpty() || p.is_done()) {
        if (p.is_done())
            return Esito::Completa;
        m_inCorso = true;
        boost::beast::error_code ec;
        const std::size_t usati = p.put(
            boost::asio::const_buffer(m_buffer.constData(), std::size_t(m_buffer.size())), ec);
        m_buffer.remove(0, int(usati));
        // need_more after some bytes were used is no stop: the rest is tried again, and only a
        // round that uses nothing waits for more data.
        if (ec == http::error::need_more) {
            if (usati == 0)
                return Esito::Serve;
            ec = {};
        }
        if (ec == http::error::header_limit)
            return Errore(431, "request header fields too large");
        if (ec == http::error::body_limit)
            return Errore(413, "payload too large");
        if (ec)
            return Errore(400, "bad request");

        if (p.is_header_done() && !m_intestazioneVista) {
            m_intestazioneVista = true;
            const auto &messaggio = p.get();
            m_versione = messaggio.version() >= 11 ? 11 : 10;
            m_keepAlive = messaggio.keep_alive();
            m_head = messaggio.method() == http::verb::head;
            int campi = 0;
            for (auto it = messaggio.begin(); it != messaggio.end(); ++it)
                ++campi;
            if (campi > m_config.maxHeaderFields)
                return Errore(431, "request header fields too large");
            const auto tipo = messaggio[http::field::content_type];
            const bool multipart = QByteArray(tipo.data(), int(tipo.size()))
                                       .trimmed()
                                       .toLower()
                                       .startsWith("multipart/");
            m_limiteCorpo = multipart ? m_config.maxMultiPartSize : m_config.maxRequestSize;
            const auto lunghezza = p.content_length();
            // A declared length is refused before its body is read; a chunked body declares none
            // and is measured as it grows, below.
            if (lunghezza && *lunghezza > std::uint64_t(m_limiteCorpo))
                return Errore(413, "payload too large");
            m_continue = m_versione >= 11
                         && boost::beast::iequals(messaggio[http::field::expect], "100-continue")
                         && !p.is_done();
            return Esito::Intestazione;
        }
        if (m_intestazioneVista && qint64(p.get().body().size()) > m_limiteCorpo)
            return Errore(413, "payload too large");
    }
    return p.is_done() ? Esito::Completa : Esito::Serve;
}

// Valid only after Completa, since the message is moved out of the parser.
HttpRequest HttpLettoreRichieste::Prendi()
{
    http::request<http::string_body> messaggio = m_parser->p.release();
    QMultiMap<QByteArray, QByteArray> intestazioni;
    for (const auto &campo : messaggio) {
        intestazioni.insert(QByteArray(campo.name_string().data(), int(campo.name_string().size())),
                            QByteArray(campo.value().data(), int(campo.value().size())));
    }
    const auto metodo = messaggio.method_string();
    const auto obiettivo = messaggio.target();
    const std::string &corpo = messaggio.body();
    HttpRequest richiesta(QByteArray(metodo.data(), int(metodo.size())),
                          QByteArray(obiettivo.data(), int(obiettivo.size())),
                          intestazioni,
                          QByteArray(corpo.data(), int(corpo.size())),
                          m_versione >= 11 ? QByteArrayLiteral("HTTP/1.1")
                                           : QByteArrayLiteral("HTTP/1.0"));
    // Nuovo resets these, but they must describe the request just taken until the next header is
    // read.
    const int versione = m_versione;
    const bool keepAlive = messaggio.keep_alive();
    const bool head = m_head;
    Nuovo();
    m_versione = versione;
    m_keepAlive = keepAlive;
    m_head = head;
    return richiesta;
}
