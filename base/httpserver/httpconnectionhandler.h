#pragma once

#include "base/httpserver/httplistener.h"
#include "base/httpserver/httpresponsesink.h"

#include <QObject>

#include <atomic>
#include <memory>

class HttpLettoreRichieste;
class HttpRequestHandler;
class QThread;
class QTcpSocket;
class QTimer;

// Serves one connection at a time on its own thread: parses requests, applies
// the access rules, calls the request handler and keeps the connection alive
// between requests.
class HttpConnectionHandler : public QObject, private HttpResponseSink
{
    Q_OBJECT

public:
    HttpConnectionHandler(const HttpListenerConfig &config, HttpRequestHandler *requestHandler);
    ~HttpConnectionHandler() override;

    // Any thread: busy from the hand-out by the pool until its connection ends.
    bool isBusy() const { return m_busy; }
    void setBusy() { m_busy = true; }

    // Any thread: queues the serving of a connection on the handler's thread.
    void handleConnection(qintptr socketDescriptor);
    // Any thread: closes the connection once the current reply is out.
    void closeWhenIdle();
    void setConfig(const HttpListenerConfig &config);

    // Ends the thread; the handler must not be busy. Deletes this object.
    void stopAndDelete();

private:
    void avvia(qintptr socketDescriptor);
    void leggi();
    void nuovaRichiesta();
    void servi();
    void rispondiErrore(int codice, const char *motivo);
    void timeoutLettura();
    void fine();

    // HttpResponseSink
    void Invia(const QByteArray &bytes) override;
    bool IsConnesso() const override;
    int Versione() const override { return m_versione; }
    bool SoloIntestazione() const override { return m_soloIntestazione; }
    bool KeepAlive() const override { return m_keepAlive; }
    void RispostaFinita(int statusCode, bool chiudi) override;

    HttpListenerConfig m_config;
    HttpRequestHandler *m_requestHandler;
    QThread *m_thread;
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_chiudi{false};

    // Touched on the handler's thread only.
    QTcpSocket *m_socket = nullptr;
    QTimer *m_readTimer = nullptr;
    QTimer *m_headerTimer = nullptr;
    std::unique_ptr<HttpLettoreRichieste> m_lettore;
    bool m_intestazioneVista = false;
    bool m_vietato = false;
    bool m_inServizio = false;
    bool m_keepAlive = true;
    bool m_soloIntestazione = false;
    int m_versione = 11;
};
