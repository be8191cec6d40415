#include "base/httpserver/httpconnectionhandlerpool.h"

#include "base/httpserver/httpconnectionhandler.h"

HttpConnectionHandlerPool::HttpConnectionHandlerPool(const HttpListenerConfig &config,
                                                     HttpRequestHandler *requestHandler,
                                                     QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_requestHandler(requestHandler)
{
    for (int i = 0; i < m_config.minThreads; ++i)
        m_handlers.append(new HttpConnectionHandler(m_config, m_requestHandler));
    connect(&m_cleanupTimer, &QTimer::timeout, this, &HttpConnectionHandlerPool::cleanup);
    m_cleanupTimer.start(qMax(10, m_config.cleanupInterval));
}

HttpConnectionHandlerPool::~HttpConnectionHandlerPool()
{
    for (HttpConnectionHandler *handler : qAsConst(m_handlers))
        handler->closeWhenIdle();
    // A busy handler ends its reply first; none waits for the GUI thread, whose
    // bridge is closed before the listener goes.
    for (HttpConnectionHandler *handler : qAsConst(m_handlers))
        handler->stopAndDelete();
}

HttpConnectionHandler *HttpConnectionHandlerPool::getConnectionHandler()
{
    for (HttpConnectionHandler *handler : qAsConst(m_handlers)) {
        if (!handler->isBusy()) {
            handler->setBusy();
            return handler;
        }
    }
    if (m_handlers.size() >= qMax(1, m_config.maxThreads))
        return nullptr;
    auto *handler = new HttpConnectionHandler(m_config, m_requestHandler);
    handler->setBusy();
    m_handlers.append(handler);
    return handler;
}

void HttpConnectionHandlerPool::chiudiConnessioni()
{
    for (HttpConnectionHandler *handler : qAsConst(m_handlers))
        handler->closeWhenIdle();
}

void HttpConnectionHandlerPool::setConfig(const HttpListenerConfig &config)
{
    m_config = config;
    for (HttpConnectionHandler *handler : qAsConst(m_handlers))
        handler->setConfig(config);
    m_cleanupTimer.start(qMax(10, m_config.cleanupInterval));
}

void HttpConnectionHandlerPool::cleanup()
{
    if (m_handlers.size() <= m_config.minThreads)
        return;
    for (int i = m_handlers.size() - 1; i >= 0; --i) {
        HttpConnectionHandler *handler = m_handlers.at(i);
        if (!handler->isBusy()) {
            m_handlers.removeAt(i);
            handler->stopAndDelete();
            return; // one per interval
        }
    }
}
