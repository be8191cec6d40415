#pragma once

#include "base/httpserver/httplistener.h"
#include "base/httpserver/httprequest.h"

#include <QByteArray>

#include <memory>

// Reads the requests of one connection from the bytes as they arrive (with
// Boost.Beast's request parser) and applies the size limits of the listener.
class HttpLettoreRichieste
{
public:
    enum class Esito {
        Serve,        // more bytes needed
        Intestazione, // the header of a request is complete (once per request)
        Completa,     // a whole request is read: take it with Prendi
        Errore,       // the connection ends with CodiceErrore
    };

    explicit HttpLettoreRichieste(const HttpListenerConfig &config);
    ~HttpLettoreRichieste();

    void Aggiungi(const QByteArray &dati);
    Esito Avanza();

    // After Intestazione: the client waits for "100 Continue".
    bool AspettaContinue() const { return m_continue; }
    // After Errore: status code and reason.
    int CodiceErrore() const { return m_codice; }
    QByteArray MotivoErrore() const { return m_motivo; }
    // After Completa: the request, its HTTP version (10, 11) and whether the client keeps the
    // connection; the reader is then ready for the next request.
    HttpRequest Prendi();
    int Versione() const { return m_versione; }
    bool KeepAlive() const { return m_keepAlive; }
    bool IsHead() const { return m_head; }

    // Bytes of a request not yet complete are held.
    bool InCorso() const { return m_inCorso; }

private:
    struct Parser;
    void Nuovo();
    Esito Errore(int codice, const char *motivo);

    HttpListenerConfig m_config;
    std::unique_ptr<Parser> m_parser;
    QByteArray m_buffer;
    bool m_intestazioneVista = false;
    bool m_continue = false;
    bool m_inCorso = false;
    bool m_keepAlive = true;
    bool m_head = false;
    bool m_finito = false;
    int m_versione = 11;
    int m_codice = 0;
    QByteArray m_motivo;
    qint64 m_limiteCorpo = 0;
};
