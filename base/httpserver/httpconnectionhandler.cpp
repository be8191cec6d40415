#include "base/httpserver/httpconnectionhandler.h"

#include "base/httpserver/httpaccesso.h"
#include "base/httpserver/httpconnectionhandlerpool.h"
#include "base/httpserver/httplettorerichieste.h"
#include "base/httpserver/httprequest.h"
#include "base/httpserver/httprequesthandler.h"
#include "base/httpserver/httpresponse.h"
#include "platform/peerlocale.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <sys/socket.h>

namespace {
qint64 Adesso()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How long a gently closed connection may go on sending before it is reset.
constexpr int kAttesaChiusuraMs = 1000;
} // namespace

HttpConnectionHandler::HttpConnectionHandler(const HttpListenerConfig &config,
                                             HttpRequestHandler *requestHandler,
                                             HttpConnectionHandlerPool *pool)
    : m_config(config)
    , m_requestHandler(requestHandler)
    , m_pool(pool)
    , m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("HttpConnection"));
    moveToThread(m_thread);
    m_thread->start();
    QMetaObject::invokeMethod(
        this,
        [this] {
            const auto timer = [this] {
                auto *t = new QTimer(this);
                t->setSingleShot(true);
                return t;
            };
            m_readTimer = timer();
            connect(m_readTimer, &QTimer::timeout, this, &HttpConnectionHandler::timeoutLettura);
            m_headerTimer = timer();
            connect(m_headerTimer, &QTimer::timeout, this, &HttpConnectionHandler::timeoutLettura);
            // Nothing of the reply was taken for the whole write time-out.
            m_writeTimer = timer();
            connect(m_writeTimer, &QTimer::timeout, this, [this] {
                if (m_inServizio || !m_socket)
                    return;
                qWarning() << "HttpConnectionHandler: the reader stopped reading its reply";
                fine();
            });
            m_lingerTimer = timer();
            connect(m_lingerTimer, &QTimer::timeout, this, [this] {
                if (!m_inServizio)
                    fine();
            });
        },
        Qt::BlockingQueuedConnection);
}

HttpConnectionHandler::~HttpConnectionHandler() = default;

void HttpConnectionHandler::stopAndDelete()
{
    m_fermare = true;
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

bool HttpConnectionHandler::prendiSeLibero()
{
    int atteso = Libero;
    return m_fase.compare_exchange_strong(atteso, Assegnato);
}

bool HttpConnectionHandler::cedi(bool riassegna)
{
    m_riassegna = riassegna;
    int atteso = Attesa;
    if (!m_fase.compare_exchange_strong(atteso, Ceduto))
        return false;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_fase == Ceduto)
                fine();
        },
        Qt::QueuedConnection);
    return true;
}

bool HttpConnectionHandler::passaA(int fase)
{
    int attuale = m_fase.load();
    while (attuale != Ceduto) {
        if (m_fase.compare_exchange_weak(attuale, fase))
            return true;
    }
    return false;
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
            if (m_socket && !m_inServizio && m_fase == Attesa)
                chiudi(false);
        },
        Qt::QueuedConnection);
}

void HttpConnectionHandler::setConfig(const HttpListenerConfig &config)
{
    QMetaObject::invokeMethod(
        this, [this, config] { m_config = config; }, Qt::QueuedConnection);
}

bool HttpConnectionHandler::connesso() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void HttpConnectionHandler::avvia(qintptr socketDescriptor)
{
    if (m_socket)
        fine();
    m_socket = new QTcpSocket(this);
    if (!m_socket->setSocketDescriptor(socketDescriptor)) {
        qWarning().noquote() << "HttpConnectionHandler: cannot use the socket:"
                             << m_socket->errorString();
        delete m_socket;
        m_socket = nullptr;
        ::close(int(socketDescriptor));
        m_fase = Libero;
        return;
    }
    const quint64 generazione = ++m_generazione;
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnectionHandler::leggi);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_inServizio)
            return;
        if (m_writeTimer->isActive())
            m_writeTimer->start(m_config.writeTimeout);
        prosegui();
    });
    // Queued: a write or a wait that finds the peer gone must not lose the socket
    // under its caller.
    connect(
        m_socket,
        &QTcpSocket::disconnected,
        this,
        [this, generazione] { persa(generazione); },
        Qt::QueuedConnection);

    const QHostAddress peer = m_socket->peerAddress();
    const QHostAddress locale = m_socket->localAddress();
    if (peer.isNull()) {
        // Reset before it was taken.
        fine();
        return;
    }
    m_utente =
        PeerLocale::UidConnessione(peer, m_socket->peerPort(), locale, m_socket->localPort());
    const bool vietato =
        m_config.verificaUtente
        && !PeerLocale::StessoUtente(peer, m_socket->peerPort(), locale, m_socket->localPort());
    nuovaRichiesta();
    m_perso = false;
    m_gentile = false;
    m_chiusuraAvviata = false;
    m_serviteAltre = false;
    m_attesaDa = Adesso();
    m_fase = Attesa;
    if (vietato) {
        qWarning().noquote() << "HttpConnectionHandler: refused a connection from"
                             << peer.toString() << "of another user";
        rispondiErrore(403, "forbidden");
        return;
    }
    m_readTimer->start(m_config.readTimeout);
    if (m_pool)
        m_pool->limitaPari(this);
    if (m_chiudi)
        chiudi(false);
    else
        leggi();
}

void HttpConnectionHandler::nuovaRichiesta()
{
    m_lettore = std::make_unique<HttpLettoreRichieste>(m_config);
    m_intestazioneVista = false;
    m_keepAlive = true;
    m_soloIntestazione = false;
    m_versione = 11;
    m_headerTimer->stop();
}

void HttpConnectionHandler::leggi()
{
    if (!m_socket || m_inServizio)
        return;
    if (m_fase == Chiusura) {
        // Closing: what still comes is read and dropped.
        m_socket->readAll();
        return;
    }
    // A reply still going out keeps the next request in the socket.
    if (m_fase != Attesa)
        return;
    const QByteArray arrivati = m_socket->readAll();
    if (!arrivati.isEmpty()) {
        m_lettore->Aggiungi(arrivati);
        m_readTimer->start(m_config.readTimeout);
        // The whole header must come within its deadline, however slowly it trickles.
        if (!m_intestazioneVista && !m_headerTimer->isActive())
            m_headerTimer->start(m_config.headerTimeout);
    }
    m_inLettura = true;
    const auto fuori = qScopeGuard([this] { m_inLettura = false; });
    while (m_socket && m_fase == Attesa) {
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
            if (m_lettore->AspettaContinue()) {
                Invia(QByteArrayLiteral("HTTP/1.1 100 Continue\r\n\r\n"));
                scarica();
            }
            break;
        case HttpLettoreRichieste::Esito::Completa: {
            int atteso = Attesa;
            if (!m_fase.compare_exchange_strong(atteso, Servizio))
                return;
            servi();
            break;
        }
        }
    }
}

void HttpConnectionHandler::servi()
{
    HttpRequest richiesta = m_lettore->Prendi();
    m_intestazioneVista = false;
    m_serviteAltre = true;
    m_readTimer->stop();
    m_headerTimer->stop();
    m_versione = m_lettore->Versione();
    richiesta.setPeerAddress(m_socket->peerAddress());
    m_keepAlive = m_lettore->KeepAlive() && !m_chiudi;
    m_soloIntestazione = m_lettore->IsHead();

    // Query and body never reach the log: they may carry data of the documents.
    qDebug().noquote() << "HttpConnectionHandler:" << richiesta.getMethod()
                       << QString::fromUtf8(richiesta.getPath().left(200));

    const QList<QByteArray> host = richiesta.getHeaders("host");
    if (!richiesta.isValid() || host.size() > 1) {
        rispondiErrore(400, "bad request");
        return;
    }
    const QByteArray nomeHost = host.value(0);
    // A page of another site may only be opened by navigating to it, and never
    // to run code or change data.
    if ((nomeHost.isEmpty() && m_versione >= 11)
        || (!nomeHost.isEmpty() && !HttpAccesso::HostAmmesso(nomeHost))
        || (HttpAccesso::DaAltroSito(richiesta, m_config.port)
            && (HttpAccesso::RichiestaSensibile(richiesta)
                || !HttpAccesso::Navigazione(richiesta)))) {
        rispondiErrore(403, "forbidden");
        return;
    }

    m_inServizio = true;
    bool fallita = false;
    {
        HttpResponse risposta(this);
        try {
            if (m_requestHandler)
                m_requestHandler->service(richiesta, risposta);
        } catch (...) {
            qWarning() << "HttpConnectionHandler: the request handler failed";
            m_keepAlive = false;
            // After its header a reply cannot say so: the connection ends short.
            fallita = risposta.hasSentHeader();
            if (!fallita && risposta.getStatusCode() < 400)
                risposta.setStatus(500, "internal server error");
        }
        // A handler that wrote nothing: 200 with an empty body.
        if (!fallita && !risposta.hasSentLastPart())
            risposta.write(QByteArray(), true);
    }
    m_inServizio = false;
    if (m_perso || !connesso()) {
        fine();
        return;
    }
    if (fallita || !m_keepAlive || m_chiudi) {
        chiudi(false);
        return;
    }
    prosegui();
}

void HttpConnectionHandler::rispondiErrore(int codice, const char *motivo)
{
    if (!m_socket || !passaA(Chiusura))
        return;
    m_keepAlive = false;
    m_soloIntestazione = false;
    const bool giaInServizio = m_inServizio;
    m_inServizio = true;
    {
        HttpResponse risposta(this);
        risposta.setStatus(codice, motivo);
        risposta.setHeader("Content-Type", "text/plain; charset=utf-8");
        risposta.write(QByteArray::number(codice) + ' ' + motivo, true);
    }
    m_inServizio = giaInServizio;
    if (m_perso || !connesso()) {
        fine();
        return;
    }
    chiudi(true);
}

void HttpConnectionHandler::timeoutLettura()
{
    if (!m_socket || m_inServizio || m_fase != Attesa)
        return;
    // A connection kept open after its replies just ends: a 408 there could be
    // taken for the reply to a request on its way.
    if (m_serviteAltre && !m_lettore->InCorso() && !m_intestazioneVista) {
        chiudi(false);
        return;
    }
    rispondiErrore(408, "request timeout");
}

void HttpConnectionHandler::persa(quint64 generazione)
{
    if (generazione != m_generazione || !m_socket)
        return;
    if (m_inServizio) {
        m_perso = true;
        return;
    }
    fine();
}

void HttpConnectionHandler::chiudi(bool gentile)
{
    if (!m_socket || !passaA(Chiusura))
        return;
    m_gentile = gentile;
    m_readTimer->stop();
    m_headerTimer->stop();
    prosegui();
}

void HttpConnectionHandler::prosegui()
{
    if (!m_socket || m_inServizio)
        return;
    scarica();
    if (!connesso()) {
        fine();
        return;
    }
    if (m_socket->bytesToWrite() > 0) {
        // Written out by the event loop as the reader takes it.
        if (!m_writeTimer->isActive())
            m_writeTimer->start(m_config.writeTimeout);
        return;
    }
    m_writeTimer->stop();
    if (m_fase == Servizio) {
        if (m_chiudi) {
            chiudi(false);
            return;
        }
        m_soloIntestazione = false;
        m_keepAlive = true;
        m_attesaDa = Adesso();
        if (!passaA(Attesa))
            return;
        m_readTimer->start(m_config.readTimeout);
        // A request that came while the reply went out. Within leggi its loop
        // goes on with what the reader holds; bytes the socket took meanwhile
        // bring no new readyRead.
        if (!m_inLettura || m_socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(this, &HttpConnectionHandler::leggi, Qt::QueuedConnection);
        return;
    }
    if (m_fase != Chiusura || m_chiusuraAvviata)
        return;
    m_chiusuraAvviata = true;
    if (m_gentile) {
        // Close gently: a client still sending would otherwise get a reset in place
        // of the reply. The peer's close, or the time-out, ends it.
        ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
        m_lingerTimer->start(kAttesaChiusuraMs);
        return;
    }
    m_socket->disconnectFromHost();
    if (!connesso() && m_socket->state() == QAbstractSocket::UnconnectedState)
        fine();
    else
        m_lingerTimer->start(m_config.writeTimeout);
}

void HttpConnectionHandler::fine()
{
    m_readTimer->stop();
    m_headerTimer->stop();
    m_writeTimer->stop();
    m_lingerTimer->stop();
    if (m_socket) {
        QTcpSocket *socket = m_socket;
        m_socket = nullptr;
        ++m_generazione;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    m_uscita.clear();
    m_lettore.reset();
    m_intestazioneVista = false;
    m_perso = false;
    m_chiusuraAvviata = false;
    m_utente = -1;
    int attuale = m_fase.load();
    for (;;) {
        const int nuova = attuale == Ceduto && m_riassegna ? Assegnato : Libero;
        if (m_fase.compare_exchange_weak(attuale, nuova))
            break;
    }
}

void HttpConnectionHandler::Invia(const QByteArray &bytes)
{
    if (!connesso())
        return;
    // A short reply is kept here until it ends and goes out in one send,
    // without the socket's notifier woken for it; a longer one goes through
    // the socket's buffer as it comes.
    if (m_uscita.size() + qint64(bytes.size()) <= kLimiteNonInviati) {
        m_uscita += bytes;
        return;
    }
    scarica();
    m_socket->write(bytes);
    // A reader that does not read holds the writer back instead of the reply
    // piling up here; one that stopped for the whole write time-out is dropped.
    QElapsedTimer senzaProgressi;
    senzaProgressi.start();
    while (connesso() && m_socket->bytesToWrite() > kLimiteNonInviati) {
        if (m_fermare) {
            m_socket->abort();
            return;
        }
        const qint64 prima = m_socket->bytesToWrite();
        m_socket->waitForBytesWritten(100);
        if (!m_socket)
            return;
        if (m_socket->bytesToWrite() < prima) {
            senzaProgressi.restart();
        } else if (senzaProgressi.elapsed() >= m_config.writeTimeout) {
            qWarning() << "HttpConnectionHandler: the reader stopped reading its reply";
            m_socket->abort();
            return;
        }
    }
}

void HttpConnectionHandler::scarica()
{
    if (m_uscita.isEmpty())
        return;
    QByteArray uscita;
    uscita.swap(m_uscita);
    if (!connesso())
        return;
    // Straight to the socket while nothing waits before it; what the socket
    // does not take now, and a failure, are left to the socket's own buffer.
    // No more than kLimiteNonInviati is ever held.
    int inviati = 0;
    if (m_socket->bytesToWrite() == 0) {
        const int descrittore = int(m_socket->socketDescriptor());
        while (inviati < uscita.size()) {
            const ssize_t n = ::send(descrittore,
                                     uscita.constData() + inviati,
                                     size_t(uscita.size() - inviati),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0)
                inviati += int(n);
            else if (n < 0 && errno == EINTR)
                continue;
            else
                break;
        }
    }
    if (inviati < uscita.size())
        m_socket->write(inviati == 0 ? uscita : uscita.mid(inviati));
}

bool HttpConnectionHandler::IsConnesso() const
{
    return connesso() && !m_fermare;
}

void HttpConnectionHandler::RispostaFinita(int statusCode, bool chiudi)
{
    Q_UNUSED(statusCode)
    if (chiudi)
        m_keepAlive = false;
    scarica();
    if (connesso() && m_socket->bytesToWrite() > 0)
        m_socket->flush();
}
