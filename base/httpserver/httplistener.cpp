/*
 * Opens the server's port and passes each accepted socket to a worker of the pool. listen, which
 * the constructor calls too, reads the settings into m_config, opens HttpGuiBridge, binds the
 * address and then creates the pool or gives it the new limits. A connection that gets no handler
 * is answered 503 right here, through HttpResponse and a small sink over the socket. close leaves
 * the pool in place, so listen can be called again.
 */
#include "base/httpserver/httplistener.h"

#include "base/httpserver/httpaccesso.h"
#include "base/httpserver/httpconnectionhandler.h"
#include "base/httpserver/httpconnectionhandlerpool.h"
#include "base/httpserver/httpguibridge.h"
#include "base/httpserver/httpresponse.h"
#include "base/httpserver/httpresponsesink.h"

#include <QDebug>
#include <QSettings>
#include <QTcpSocket>

#include <atomic>

namespace {
// Copied into m_config when the settings are read, so a change takes effect at the next listen
// that opens the port.
std::atomic<bool> s_verificaUtente{true};

// Writes a reply on a socket of the GUI thread: the 503 of a full pool.
class SinkSocket : public HttpResponseSink
{
public:
    explicit SinkSocket(QTcpSocket *socket)
        : m_socket(socket)
    {}
    void Invia(const QByteArray &bytes) override { m_socket->write(bytes); }
    bool IsConnesso() const override
    {
        return m_socket->state() == QAbstractSocket::ConnectedState;
    }
    int Versione() const override { return 11; }
    bool SoloIntestazione() const override { return false; }
    bool KeepAlive() const override { return false; }
    // Nothing to do: incomingConnection itself disconnects the socket after the reply.
    void RispostaFinita(int, bool) override {}

private:
    QTcpSocket *m_socket;
};

// A value that is absent or not an integer gives the default: "abc" for "port" gives 8081.
int Intero(QSettings *settings, const char *chiave, int predefinito)
{
    bool ok = false;
    const int valore = settings->value(QLatin1String(chiave), predefinito).toInt(&ok);
    return ok ? valore : predefinito;
}
} // namespace

HttpListener::HttpListener(QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent)
    : QTcpServer(parent)
    , m_settings(settings)
    , m_requestHandler(requestHandler)
{
    listen();
}

HttpListener::~HttpListener()
{
    close();
    // No worker may be left waiting for the GUI thread while the pool ends them.
    HttpGuiBridge::Chiudi();
    // The pool is also a child object, but it is deleted here so that it ends while the listener
    // is still whole.
    delete m_pool;
}

void HttpListener::SetVerificaUtente(bool verifica)
{
    s_verificaUtente = verifica;
}

void HttpListener::leggiImpostazioni()
{
    HttpListenerConfig c;
    if (m_settings) {
        c.minThreads = qMax(0, Intero(m_settings, "minThreads", c.minThreads));
        c.maxThreads = qMax(1, Intero(m_settings, "maxThreads", c.maxThreads));
        // With minThreads 30 and maxThreads 20 both become 20.
        c.minThreads = qMin(c.minThreads, c.maxThreads);
        c.cleanupInterval = qMax(1, Intero(m_settings, "cleanupInterval", c.cleanupInterval));
        c.readTimeout = qMax(1, Intero(m_settings, "readTimeout", c.readTimeout));
        c.maxRequestSize = qMax(0, Intero(m_settings, "maxRequestSize", int(c.maxRequestSize)));
        c.maxMultiPartSize =
            qMax(0, Intero(m_settings, "maxMultiPartSize", int(c.maxMultiPartSize)));
    }
    // A readTimeout of 5000 lowers the header's 10000 to 5000 too. A maxThreads of 1 still leaves
    // a maxPerPeer of 1, though 1 / 2 is 0.
    c.headerTimeout = qMin(c.headerTimeout, c.readTimeout);
    c.writeTimeout = c.readTimeout;
    c.maxPerPeer = qMax(1, c.maxThreads / 2);
    c.verificaUtente = s_verificaUtente;
    m_config = c;
}

bool HttpListener::listen()
{
    if (isListening())
        return true;
    leggiImpostazioni();
    HttpGuiBridge::Apri();
    const QString host =
        m_settings ? m_settings->value(QStringLiteral("host")).toString() : QString();
    const int porta = m_settings ? Intero(m_settings, "port", 8081) : 0;
    bool sostituito = false;
    const QHostAddress indirizzo = HttpAccesso::IndirizzoAscolto(host, &sostituito);
    if (sostituito) {
        qWarning().noquote() << QStringLiteral(
                                    "HttpListener: setting \"host\" = \"%1\" is not a loopback "
                                    "address; listening on %2 only")
                                    .arg(host, indirizzo.toString());
    }
    if (porta < 0 || porta > 65535 || !QTcpServer::listen(indirizzo, quint16(porta))) {
        if (porta < 0 || porta > 65535)
            qWarning().noquote() << "HttpListener: port out of range:" << porta;
        return false;
    }
    // With port 0 the system picks a free port, so the real number is read back before the config
    // goes to the pool.
    m_config.port = serverPort();
    if (!m_pool)
        m_pool = new HttpConnectionHandlerPool(m_config, m_requestHandler, this);
    else
        m_pool->setConfig(m_config);
    return true;
}

void HttpListener::close()
{
    QTcpServer::close();
    if (m_pool)
        m_pool->chiudiConnessioni();
}

int HttpListener::threadCount() const
{
    return m_pool ? m_pool->count() : 0;
}

void HttpListener::incomingConnection(qintptr socketDescriptor)
{
    HttpConnectionHandler *handler = m_pool ? m_pool->getConnectionHandler() : nullptr;
    if (handler) {
        handler->handleConnection(socketDescriptor);
        return;
    }
    qWarning() << "HttpListener: too many connections";
    auto *socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    SinkSocket sink(socket);
    HttpResponse risposta(&sink);
    risposta.setStatus(503, "service unavailable");
    risposta.setHeader("Content-Type", "text/plain; charset=utf-8");
    risposta.write("503 Too many connections", true);
    // Connected before disconnectFromHost, which may emit disconnected at once. Otherwise the
    // socket closes after the queued reply is written, and is deleted then.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}
