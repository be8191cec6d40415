#pragma once

#include "base/httpserver/httplistener.h"
#include "base/httpserver/httpresponsesink.h"

#include <QObject>

#include <atomic>
#include <memory>

class HttpConnectionHandlerPool;
class HttpLettoreRichieste;
class HttpRequestHandler;
class QThread;
class QTcpSocket;
class QTimer;

// Serves one connection at a time on its own thread: parses requests, applies
// the access rules, calls the request handler and keeps the connection alive
// between requests. A connection is closed only once its reply is written or
// its reader stopped taking it; while it waits for a request, the pool may
// close it to serve another.
class HttpConnectionHandler : public QObject, private HttpResponseSink
{
    Q_OBJECT

public:
    HttpConnectionHandler(const HttpListenerConfig &config,
                          HttpRequestHandler *requestHandler,
                          HttpConnectionHandlerPool *pool = nullptr);
    ~HttpConnectionHandler() override;

    // Any thread: busy from the hand-out by the pool until its connection ends.
    bool isBusy() const { return m_fase != Libero; }
    void setBusy() { m_fase = Assegnato; }
    // Any thread: takes a free handler for a new connection.
    bool prendiSeLibero();
    // Any thread: the connection waits for (the rest of) a request, since the
    // monotonic time inAttesaDa(); its local user or -1.
    bool inAttesa() const { return m_fase == Attesa; }
    qint64 inAttesaDa() const { return m_attesaDa; }
    qint64 utente() const { return m_utente; }
    // Any thread: closes a connection that waits for a request; then the handler
    // is free, or, with riassegna, busy for the next handleConnection. False when
    // the connection went on meanwhile.
    bool cedi(bool riassegna);

    // Any thread: queues the serving of a connection on the handler's thread.
    void handleConnection(qintptr socketDescriptor);
    // Any thread: closes the connection once the current reply is out.
    void closeWhenIdle();
    void setConfig(const HttpListenerConfig &config);

    // Ends the thread; the handler must not be busy. Deletes this object.
    void stopAndDelete();

    // Unsent bytes of a reply beyond which its writer waits for the reader.
    static constexpr qint64 kLimiteNonInviati = 256 * 1024;

private:
    enum Fase {
        Libero,    // no connection
        Assegnato, // handed out, the connection not yet taken
        Attesa,    // waiting for a request
        Servizio,  // serving a request, or writing its reply out
        Chiusura,  // the last reply goes out, then the connection closes
        Ceduto,    // closed by the pool while waiting
    };

    void avvia(qintptr socketDescriptor);
    void leggi();
    void nuovaRichiesta();
    void servi();
    void rispondiErrore(int codice, const char *motivo);
    void timeoutLettura();
    void persa(quint64 generazione);
    // Goes on once bytes were written: ends a reply's write-out, closes.
    void prosegui();
    // Hands the reply's bytes held so far to the socket.
    void scarica();
    void chiudi(bool gentile);
    void fine();
    // Moves on to fase unless the pool has closed the connection meanwhile.
    bool passaA(int fase);
    bool connesso() const;

    // HttpResponseSink
    void Invia(const QByteArray &bytes) override;
    bool IsConnesso() const override;
    int Versione() const override { return m_versione; }
    bool SoloIntestazione() const override { return m_soloIntestazione; }
    bool KeepAlive() const override { return m_keepAlive; }
    void RispostaFinita(int statusCode, bool chiudi) override;

    HttpListenerConfig m_config;
    HttpRequestHandler *m_requestHandler;
    HttpConnectionHandlerPool *m_pool;
    QThread *m_thread;
    std::atomic<int> m_fase{Libero};
    std::atomic<bool> m_riassegna{false};
    std::atomic<qint64> m_attesaDa{0};
    std::atomic<qint64> m_utente{-1};
    std::atomic<bool> m_chiudi{false};
    std::atomic<bool> m_fermare{false};

    // Touched on the handler's thread only.
    QTcpSocket *m_socket = nullptr;
    quint64 m_generazione = 0;
    QTimer *m_readTimer = nullptr;
    QTimer *m_headerTimer = nullptr;
    QTimer *m_writeTimer = nullptr;
    QTimer *m_lingerTimer = nullptr;
    std::unique_ptr<HttpLettoreRichieste> m_lettore;
    QByteArray m_uscita; // a short reply not yet handed to the socket
    bool m_intestazioneVista = false;
    bool m_serviteAltre = false; // a request of this connection was answered
    bool m_inServizio = false;
    bool m_inLettura = false; // leggi's loop runs
    bool m_perso = false;
    bool m_gentile = false;
    bool m_chiusuraAvviata = false;
    bool m_keepAlive = true;
    bool m_soloIntestazione = false;
    int m_versione = 11;
};
