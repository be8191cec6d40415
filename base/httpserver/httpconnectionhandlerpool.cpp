/*
 * Hands new connections to handler threads and limits both the threads and the waiting connections
 * of one user. A free handler is tried first, then a new one, then the longest waiting connection
 * is given up. Handlers call back into limitaPari from their own threads, so m_mutex guards the
 * list. Their phases are atomic and change without that lock, so a choice counts only once
 * prendiSeLibero or cedi succeeds.
 */
#include "base/httpserver/httpconnectionhandlerpool.h"

#include "base/httpserver/httpconnectionhandler.h"

#include <QMutexLocker>

namespace {
// Differs from -1, the value for an unknown user, so those connections can still be picked as a
// group.
constexpr qint64 kQualsiasi = -2;
}

HttpConnectionHandlerPool::HttpConnectionHandlerPool(const HttpListenerConfig &config,
                                                     HttpRequestHandler *requestHandler,
                                                     QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_requestHandler(requestHandler)
{
    for (int i = 0; i < m_config.minThreads; ++i)
        m_handlers.append(new HttpConnectionHandler(m_config, m_requestHandler, this));
    connect(&m_cleanupTimer, &QTimer::timeout, this, &HttpConnectionHandlerPool::cleanup);
    m_cleanupTimer.start(qMax(10, m_config.cleanupInterval));
}

HttpConnectionHandlerPool::~HttpConnectionHandlerPool()
{
    // Only the copy is made under the lock: stopAndDelete waits for a thread that may itself be
    // waiting for m_mutex in limitaPari.
    QList<HttpConnectionHandler *> handlers;
    {
        QMutexLocker blocco(&m_mutex);
        handlers = m_handlers;
    }
    for (HttpConnectionHandler *handler : qAsConst(handlers))
        handler->closeWhenIdle();
    // A busy handler ends its reply first; none waits for the GUI thread, whose
    // bridge is closed before the listener goes.
    for (HttpConnectionHandler *handler : qAsConst(handlers))
        handler->stopAndDelete();
}

// Phases may change during the scan, so the result is only a candidate for cedi. With equal times
// the one earlier in the list stays; null when none matches.
HttpConnectionHandler *
HttpConnectionHandlerPool::piuVecchioInAttesa(qint64 utente,
                                              const HttpConnectionHandler *tranne) const
{
    HttpConnectionHandler *scelto = nullptr;
    for (HttpConnectionHandler *handler : m_handlers) {
        if (handler == tranne || !handler->inAttesa()
            || (utente != kQualsiasi && handler->utente() != utente))
            continue;
        if (!scelto || handler->inAttesaDa() < scelto->inAttesaDa())
            scelto = handler;
    }
    return scelto;
}

HttpConnectionHandler *HttpConnectionHandlerPool::getConnectionHandler()
{
    QMutexLocker blocco(&m_mutex);
    for (HttpConnectionHandler *handler : qAsConst(m_handlers)) {
        if (handler->prendiSeLibero())
            return handler;
    }
    if (m_handlers.size() < qMax(1, m_config.maxThreads)) {
        auto *handler = new HttpConnectionHandler(m_config, m_requestHandler, this);
        handler->setBusy();
        m_handlers.append(handler);
        return handler;
    }
    // A connection that waits for a request gives its thread to one that came.
    for (int tentativi = 0; tentativi < m_handlers.size(); ++tentativi) {
        // Picked anew in each round, since cedi fails when the connection went on meanwhile. After
        // a success the old connection's end is already queued on the handler's thread, ahead of
        // the caller's handleConnection.
        HttpConnectionHandler *handler = piuVecchioInAttesa(kQualsiasi, nullptr);
        if (!handler)
            break;
        if (handler->cedi(true))
            return handler;
    }
    return nullptr;
}

void HttpConnectionHandlerPool::limitaPari(HttpConnectionHandler *nuovo)
{
    QMutexLocker blocco(&m_mutex);
    const qint64 utente = nuovo->utente();
    int inAttesa = 0;
    for (HttpConnectionHandler *handler : qAsConst(m_handlers)) {
        if (handler->inAttesa() && handler->utente() == utente)
            ++inAttesa;
    }
    // nuovo is counted but never chosen: with maxPerPeer 2 and a third waiting connection,
    // inAttesa is 3, the longest waiting of the other two is closed and the loop ends at 2.
    while (inAttesa > qMax(1, m_config.maxPerPeer)) {
        HttpConnectionHandler *handler = piuVecchioInAttesa(utente, nuovo);
        if (!handler)
            break;
        if (handler->cedi(false))
            --inAttesa;
        else if (handler->inAttesa())
            break;
    }
}

void HttpConnectionHandlerPool::chiudiConnessioni()
{
    QMutexLocker blocco(&m_mutex);
    for (HttpConnectionHandler *handler : qAsConst(m_handlers))
        handler->closeWhenIdle();
}

void HttpConnectionHandlerPool::setConfig(const HttpListenerConfig &config)
{
    {
        QMutexLocker blocco(&m_mutex);
        m_config = config;
        for (HttpConnectionHandler *handler : qAsConst(m_handlers))
            handler->setConfig(config);
    }
    m_cleanupTimer.start(qMax(10, m_config.cleanupInterval));
}

void HttpConnectionHandlerPool::cleanup()
{
    HttpConnectionHandler *fermato = nullptr;
    {
        QMutexLocker blocco(&m_mutex);
        if (m_handlers.size() <= m_config.minThreads)
            return;
        // Goes from the end, so the last added is tried first. Claiming it keeps
        // getConnectionHandler from handing it out; the wait for its thread comes after the lock
        // is released.
        for (int i = m_handlers.size() - 1; i >= 0; --i) {
            HttpConnectionHandler *handler = m_handlers.at(i);
            if (handler->prendiSeLibero()) {
                m_handlers.removeAt(i);
                fermato = handler;
                break; // one per interval
            }
        }
    }
    if (fermato)
        fermato->stopAndDelete();
}
