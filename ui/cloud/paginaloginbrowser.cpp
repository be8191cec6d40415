/*
 * Runs the sign-in in the user's own browser and receives the answer through a small HTTP server
 * on the redirect address. Carica starts listening and opens the browser; NuovaConnessione accepts
 * each connection, and Leggi gathers the request and passes its address to the controller. If the
 * controller accepts it, it calls Chiudi, which sets m_chiusa; Leggi reads that flag straight
 * afterwards to choose the page that Rispondi sends back.
 */
#include "ui/cloud/paginaloginbrowser.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "cloud/loginoauth2.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QTcpSocket>

namespace {

// A browser's request head is far smaller; more is not a sign-in answer.
constexpr int kMassimoRichiesta = 16 * 1024;

} // namespace

PaginaLoginBrowser::PaginaLoginBrowser(LoginOAuth2 *controllo, const QUrl &redirect)
    : m_controllo(controllo)
    , m_redirect(redirect)
{
    connect(&m_server, &QTcpServer::newConnection, this, &PaginaLoginBrowser::NuovaConnessione);
}

PaginaLoginBrowser::~PaginaLoginBrowser() = default;

bool PaginaLoginBrowser::IsRedirectLocale(const QUrl &redirect)
{
    if (!redirect.isValid() || redirect.scheme() != QLatin1String("http") || redirect.port(-1) <= 0)
        return false;
    const QString host = redirect.host();
    return host == QLatin1String("localhost") || QHostAddress(host).isLoopback();
}

void PaginaLoginBrowser::Carica(const QUrl &indirizzo)
{
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const QString host = m_redirect.host();
    // QHostAddress parses numeric addresses and resolves no names, so localhost is mapped by hand
    // to the IPv4 loopback address.
    const QHostAddress ascolto = host == QLatin1String("localhost")
                                     ? QHostAddress(QHostAddress::LocalHost)
                                     : QHostAddress(host);
    // Listening starts before the browser is opened, so the answer cannot arrive at a closed port.
    // If the redirect is refused, listen is not called and errorString is empty, which selects the
    // fixed text below.
    if (!IsRedirectLocale(m_redirect) || !m_server.listen(ascolto, quint16(m_redirect.port(-1)))) {
        if (dialoghi)
            dialoghi->critical(tr("The sign-in cannot wait for the browser's answer at %1: %2")
                                   .arg(m_redirect.toString(),
                                        m_server.errorString().isEmpty()
                                            ? tr("not an address of this computer")
                                            : m_server.errorString()));
        return;
    }
    // The server goes on listening when no browser starts, so the address shown in the message can
    // still be opened by hand and its answer received.
    if (!QDesktopServices::openUrl(indirizzo)) {
        if (dialoghi)
            dialoghi->critical(tr("No web browser could be started for the sign-in. Open this "
                                  "address in a browser to sign in:\n%1")
                                   .arg(indirizzo.toString()));
    }
}

bool PaginaLoginBrowser::IsAttiva() const
{
    return m_server.isListening();
}

// Stops new connections only. Sockets already accepted stay open, which lets Leggi still answer
// the request that led to this call.
void PaginaLoginBrowser::Chiudi()
{
    m_chiusa = true;
    m_server.close();
}

void PaginaLoginBrowser::NuovaConnessione()
{
    // One signal may stand for several waiting connections, so the queue is emptied. Each socket
    // moves from the server to this page as its parent, and deletes itself once disconnected.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Leggi(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void PaginaLoginBrowser::Leggi(QTcpSocket *socket)
{
    // A request may arrive in pieces, so what has been read so far is kept in a property of its
    // socket and no two connections mix. Nothing is answered until the blank line that ends the
    // head; up to 16384 bytes are accepted, one more gives a 400.
    QByteArray letto = socket->property("letto").toByteArray() + socket->readAll();
    if (letto.size() > kMassimoRichiesta) {
        Rispondi(socket, 400, tr("The request is too long."));
        return;
    }
    socket->setProperty("letto", letto);
    if (!letto.contains("\r\n\r\n"))
        return;
    // "GET /path?query HTTP/1.1"
    const QList<QByteArray> riga = letto.left(letto.indexOf("\r\n")).split(' ');
    if (riga.size() != 3 || riga[0] != "GET" || !riga[1].startsWith('/')) {
        Rispondi(socket, 400, tr("This address only takes the answer of the sign-in."));
        return;
    }
    QUrl url = m_redirect;
    const QByteArray destinazione = riga[1];
    const int domanda = destinazione.indexOf('?');
    url.setPath(QString::fromUtf8(destinazione.left(domanda < 0 ? destinazione.size() : domanda)),
                QUrl::TolerantMode);
    url.setQuery(domanda < 0 ? QString() : QString::fromUtf8(destinazione.mid(domanda + 1)),
                 QUrl::TolerantMode);
    // The controller may call Chiudi during this call, so m_chiusa has to be read again below.
    // Once it is set, later requests on open sockets no longer reach the controller.
    if (m_controllo && !m_chiusa)
        m_controllo->urlChanged(url);
    // A refused answer leaves the server listening, so a stray request does not end the sign-in
    // and the right one can still follow.
    if (m_chiusa)
        Rispondi(socket,
                 200,
                 tr("You are signed in to %1. You may close this page and go back to the program.")
                     .arg(QCoreApplication::applicationName()));
    else
        Rispondi(
            socket, 400, tr("The sign-in did not succeed: the answer is not the one awaited."));
}

void PaginaLoginBrowser::Rispondi(QTcpSocket *socket, int stato, const QString &testo)
{
    // The text is escaped before it goes into the page, and encoded as UTF-8 first so that
    // Content-Length counts bytes, not characters.
    const QByteArray corpo = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body><p>"
                             + testo.toHtmlEscaped().toUtf8() + "</p></body></html>";
    QByteArray risposta =
        "HTTP/1.1 " + QByteArray::number(stato) + (stato == 200 ? " OK" : " Bad Request") + "\r\n";
    risposta += "Content-Type: text/html; charset=utf-8\r\nConnection: close\r\n";
    risposta += "Content-Length: " + QByteArray::number(corpo.size()) + "\r\n\r\n" + corpo;
    // Cuts the readyRead connection to this page, so further data cannot cause a second answer.
    // The link from disconnected to deleteLater has the socket as receiver and stays in force.
    socket->disconnect(this);
    socket->write(risposta);
    // Closes only after the pending bytes are written, so the answer just queued is not lost.
    socket->disconnectFromHost();
}
