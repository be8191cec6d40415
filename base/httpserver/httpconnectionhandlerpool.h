#pragma once

#include "base/httpserver/httplistener.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QTimer>

class HttpConnectionHandler;
class HttpRequestHandler;

// The worker threads of a listener: minThreads kept, up to maxThreads made on
// demand, one idle thread above minThreads ended every cleanupInterval. A
// connection that only waits for a request gives its thread up: to a new
// connection when all are busy, and to its user's next one beyond maxPerPeer.
class HttpConnectionHandlerPool : public QObject
{
    Q_OBJECT

public:
    HttpConnectionHandlerPool(const HttpListenerConfig &config,
                              HttpRequestHandler *requestHandler,
                              QObject *parent);
    ~HttpConnectionHandlerPool() override;

    // An idle handler, now marked busy; else the handler of the connection that
    // waits longest for a request, closed for it; null when every one serves.
    HttpConnectionHandler *getConnectionHandler();
    // Any thread: closes the oldest of the connections of nuovo's user that wait
    // for a request while more than maxPerPeer of them do.
    void limitaPari(HttpConnectionHandler *nuovo);
    // Each handler closes its connection once its current reply is out.
    void chiudiConnessioni();
    int count() const { return m_handlers.size(); }
    void setConfig(const HttpListenerConfig &config);

private:
    void cleanup();
    // Under m_mutex: the handler waiting longest, of utente or (-2) of anyone.
    HttpConnectionHandler *piuVecchioInAttesa(qint64 utente,
                                              const HttpConnectionHandler *tranne) const;

    HttpListenerConfig m_config;
    HttpRequestHandler *m_requestHandler;
    mutable QMutex m_mutex; // m_handlers: handlers ask from their threads
    QList<HttpConnectionHandler *> m_handlers;
    QTimer m_cleanupTimer;
};
