#pragma once

#include "base/httpserver/httprequesthandler.h"

#include <QPointer>
#include <QTcpServer>

class HttpConnectionHandlerPool;
class QSettings;

// Limits and timeouts of the listener, read from its settings.
struct HttpListenerConfig
{
    int minThreads = 1;
    int maxThreads = 20;
    int cleanupInterval = 1000; // ms between ends of idle worker threads
    int readTimeout = 60000;    // ms a connection may wait for data
    int headerTimeout = 10000;  // ms for a request's whole header (at most readTimeout)
    int writeTimeout = 60000;   // ms a reply may wait for its reader to take more (readTimeout)
    qint64 maxRequestSize = 1000000;
    qint64 maxMultiPartSize = 1000000;
    int maxHeaderSize = 16 * 1024; // bytes of request line and headers, else 431
    int maxHeaderFields = 100;     // else 431
    // Connections of one local user that may wait for a request at once; beyond it
    // the one waiting longest is closed.
    int maxPerPeer = 10;
    quint16 port = 0;           // the port listened on, for the Origin check
    bool verificaUtente = true; // peers of other users get 403
};

// Accepts connections in the GUI thread and serves each on a worker thread of its
// pool, handing every request to the request handler. Reads "host", "port",
// "minThreads", "maxThreads", "cleanupInterval", "readTimeout", "maxRequestSize"
// and "maxMultiPartSize"; listens while it is built.
class HttpListener : public QTcpServer
{
    Q_OBJECT

public:
    HttpListener(QSettings *settings,
                 HttpRequestHandler *requestHandler,
                 QObject *parent = nullptr);
    ~HttpListener() override;

    // Reads the settings again and listens; true when it listens.
    bool listen();
    // Stops accepting and closes the connections once their current reply is out.
    void close();

    QString errorText() const { return errorString(); }
    HttpListenerConfig config() const { return m_config; }
    // The number of worker threads now (busy and idle).
    int threadCount() const;

    // Tests: connections from other users are accepted too.
    static void SetVerificaUtente(bool verifica);

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void leggiImpostazioni();

    QSettings *m_settings;
    QPointer<HttpRequestHandler> m_requestHandler;
    HttpListenerConfig m_config;
    HttpConnectionHandlerPool *m_pool = nullptr;
};
