#pragma once

#include "base/httpserver/httplistener.h"

#include <QList>
#include <QObject>
#include <QTimer>

class HttpConnectionHandler;
class HttpRequestHandler;

// The worker threads of a listener: minThreads kept, up to maxThreads made on
// demand, one idle thread above minThreads ended every cleanupInterval.
class HttpConnectionHandlerPool : public QObject
{
    Q_OBJECT

public:
    HttpConnectionHandlerPool(const HttpListenerConfig &config,
                              HttpRequestHandler *requestHandler,
                              QObject *parent);
    ~HttpConnectionHandlerPool() override;

    // An idle handler, now marked busy, or null when maxThreads are busy.
    HttpConnectionHandler *getConnectionHandler();
    // Each handler closes its connection once its current reply is out.
    void chiudiConnessioni();
    int count() const { return m_handlers.size(); }
    void setConfig(const HttpListenerConfig &config);

private:
    void cleanup();

    HttpListenerConfig m_config;
    HttpRequestHandler *m_requestHandler;
    QList<HttpConnectionHandler *> m_handlers;
    QTimer m_cleanupTimer;
};
