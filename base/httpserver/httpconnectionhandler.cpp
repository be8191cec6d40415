#include "base/httpserver/httpconnectionhandler.h"

#include "base/httpserver/httpaccesso.h"
#include "base/httpserver/httplettorerichieste.h"
#include "base/httpserver/httprequest.h"
#include "base/httpserver/httprequesthandler.h"
#include "base/httpserver/httpresponse.h"
#include "platform/peerlocale.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <sys/socket.h>

HttpConnectionHandler::HttpConnectionHandler(const HttpListenerConfig &config,
                                             HttpRequestHandler *requestHandler)
    : m_config(config)
    , m_requestHandler(requestHandler)
    , m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("HttpConnection"));
    moveToThread(m_thread);
    m_thread->start();
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_readTimer = new QTimer(this);
            m_readTimer->setSingleShot(true);
            connect(m_readTimer, &QTimer::timeout, this, &HttpConnectionHandler::timeoutLettura);
            m_headerTimer = new QTimer(this);
            m_headerTimer->setSingleShot(true);
            connect(m_headerTimer, &QTimer::timeout, this, &HttpConnectionHandler::timeoutLettura);
        },
        Qt::BlockingQueuedConnection);
}

HttpConnectionHandler::~HttpConnectionHandler() = default;

void HttpConnectionHandler::stopAndDelete()
{
    QThread *thread = m_thread;
    QMetaObject::invokeMethod(
        this,
        [this, thread] {
            if (m_socket)
                m_socket->abort();
            delete this;
            thread->quit();
        },
        Qt::QueuedConnection);
    thread->wait();
    delete thread;
}

void HttpConnectionHandler::handleConnection(qintptr socketDescriptor)
{
    m_chiudi = false;
    QMetaObject::invokeMethod(
        this, [this, socketDescriptor] { avvia(socketDescriptor); }, Qt::QueuedConnection);
}

void HttpConnectionHandler::closeWhenIdle()
{
    m_chiudi = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_socket && !m_inServizio)
                fine();
        },
        Qt::QueuedConnection);
}

void HttpConnectionHandler::setConfig(const HttpListenerConfig &config)
{
    QMetaObject::invokeMethod(
        this, [this, config] { m_config = config; }, Qt::QueuedConnection);
}

void HttpConnectionHandler::avvia(qintptr socketDescriptor)
{
    m_socket = new QTcpSocket(this);
    if (!m_socket->setSocketDescriptor(socketDescriptor)) {
        qWarning().noquote() << "HttpConnectionHandler: cannot use the socket:"
                             << m_socket->errorString();
        delete m_socket;
        m_socket = nullptr;
        m_busy = false;
        return;
    }
    m_vietato = m_config.verificaUtente
                && !PeerLocale::StessoUtente(m_socket->peerAddress(),
                                             m_socket->peerPort(),
                                             m_socket->localAddress(),
                                             m_socket->localPort());
    if (m_vietato) {
        qWarning().noquote() << "HttpConnectionHandler: refused a connection from"
                             << m_socket->peerAddress().toString() << "of another user";
    }
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnectionHandler::leggi);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnectionHandler::fine);
    nuovaRichiesta();
    m_readTimer->start(m_config.readTimeout);
    if (m_chiudi)
        fine();
    else
        leggi();
}

void HttpConnectionHandler::nuovaRichiesta()
{
    m_lettore = std::make_unique<HttpLettoreRichieste>(m_config);
    m_keepAlive = true;
    m_soloIntestazione = false;
    m_versione = 11;
    m_headerTimer->stop();
}

void HttpConnectionHandler::leggi()
{
    if (!m_socket || m_inServizio)
        return;
    const QByteArray arrivati = m_socket->readAll();
    if (!arrivati.isEmpty()) {
        m_lettore->Aggiungi(arrivati);
        m_readTimer->start(m_config.readTimeout);
        // The whole header must come within the deadline, however slowly it trickles.
        if (!m_intestazioneVista && !m_headerTimer->isActive())
            m_headerTimer->start(m_config.readTimeout);
    }
    while (m_socket) {
        switch (m_lettore->Avanza()) {
        case HttpLettoreRichieste::Esito::Serve:
            return;
        case HttpLettoreRichieste::Esito::Errore:
            rispondiErrore(m_lettore->CodiceErrore(), m_lettore->MotivoErrore().constData());
            return;
        case HttpLettoreRichieste::Esito::Intestazione:
            m_intestazioneVista = true;
            m_headerTimer->stop();
            m_versione = m_lettore->Versione();
            if (m_vietato) {
                rispondiErrore(403, "forbidden");
                return;
            }
            if (m_lettore->AspettaContinue())
                Invia(QByteArrayLiteral("HTTP/1.1 100 Continue\r\n\r\n"));
            break;
        case HttpLettoreRichieste::Esito::Completa:
            servi();
            break;
        }
    }
}

void HttpConnectionHandler::servi()
{
    HttpRequest richiesta = m_lettore->Prendi();
    m_intestazioneVista = false;
    m_versione = m_lettore->Versione();
    richiesta.setPeerAddress(m_socket->peerAddress());
    m_keepAlive = m_lettore->KeepAlive() && !m_chiudi;
    m_soloIntestazione = m_lettore->IsHead();

    // Query and body never reach the log: they may carry data of the documents.
    qDebug().noquote() << "HttpConnectionHandler:" << richiesta.getMethod()
                       << QString::fromUtf8(richiesta.getPath().left(200));

    const QByteArray host = richiesta.getHeader("host");
    if (!richiesta.isValid()) {
        rispondiErrore(400, "bad request");
        return;
    }
    if ((host.isEmpty() && m_versione >= 11) || (!host.isEmpty() && !HttpAccesso::HostAmmesso(host))
        || (HttpAccesso::RichiestaSensibile(richiesta)
            && HttpAccesso::DaAltroSito(richiesta, m_config.port))) {
        rispondiErrore(403, "forbidden");
        return;
    }

    m_inServizio = true;
    m_readTimer->stop();
    {
        HttpResponse risposta(this);
        try {
            if (m_requestHandler)
                m_requestHandler->service(richiesta, risposta);
        } catch (...) {
            qWarning() << "HttpConnectionHandler: the request handler failed";
            if (!risposta.hasSentLastPart() && risposta.getStatusCode() < 400)
                risposta.setStatus(500, "internal server error");
            m_keepAlive = false;
        }
        // A handler that wrote nothing: 200 with an empty body.
        if (!risposta.hasSentLastPart())
            risposta.write(QByteArray(), true);
    }
    m_inServizio = false;
    if (!m_socket)
        return;
    if (!m_keepAlive || m_chiudi) {
        fine();
        return;
    }
    m_soloIntestazione = false;
    m_keepAlive = true;
    m_readTimer->start(m_config.readTimeout);
}

void HttpConnectionHandler::rispondiErrore(int codice, const char *motivo)
{
    if (!m_socket)
        return;
    m_keepAlive = false;
    m_soloIntestazione = false;
    HttpResponse risposta(this);
    risposta.setStatus(codice, motivo);
    risposta.setHeader("Content-Type", "text/plain; charset=utf-8");
    risposta.write(QByteArray::number(codice) + ' ' + motivo, true);
    // Close gently: a client still sending would otherwise get a reset in place
    // of the reply.
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->waitForBytesWritten(1000);
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
        QElapsedTimer tempo;
        tempo.start();
        while (m_socket->state() == QAbstractSocket::ConnectedState && tempo.elapsed() < 1000
               && m_socket->waitForReadyRead(int(qMax<qint64>(1, 1000 - tempo.elapsed()))))
            m_socket->readAll();
    }
    fine();
}

void HttpConnectionHandler::timeoutLettura()
{
    if (!m_socket || m_inServizio)
        return;
    rispondiErrore(408, "request timeout");
}

void HttpConnectionHandler::fine()
{
    m_readTimer->stop();
    m_headerTimer->stop();
    if (m_socket) {
        QTcpSocket *socket = m_socket;
        m_socket = nullptr;
        socket->disconnect(this);
        if (socket->state() == QAbstractSocket::ConnectedState) {
            socket->disconnectFromHost();
            // Let the last bytes go before the socket is deleted.
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(1000);
        }
        socket->deleteLater();
    }
    m_lettore.reset();
    m_intestazioneVista = false;
    m_busy = false;
}

void HttpConnectionHandler::Invia(const QByteArray &bytes)
{
    if (m_socket && m_socket->state() == QAbstractSocket::ConnectedState) {
        m_socket->write(bytes);
        // Large replies: keep the socket's buffer from growing without limit.
        if (m_socket->bytesToWrite() > 1024 * 1024)
            m_socket->waitForBytesWritten(m_config.readTimeout);
    }
}

bool HttpConnectionHandler::IsConnesso() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void HttpConnectionHandler::RispostaFinita(int statusCode, bool chiudi)
{
    Q_UNUSED(statusCode)
    if (chiudi)
        m_keepAlive = false;
    if (m_socket)
        m_socket->flush();
}
