/*
 * Answers HTTP requests on the loopback interface with canned replies and catches addresses passed
 * to QDesktopServices. The bytes of a connection gather in a buffer until a request is complete;
 * it is then logged and either answered or held until released. All of this is driven by socket
 * signals, so a test must let the event loop run before it reads the log. Whether a certificate is
 * set decides both the scheme in base() and the kind of socket.
 */
#include "tests/base/portal/loopbackserver.h"

#include <QDesktopServices>
#include <QSslSocket>

LoopbackServer::LoopbackServer(QObject *parent)
    : QTcpServer(parent)
{}

void LoopbackServer::useTls(const QSslCertificate &certificate, const QSslKey &key)
{
    m_certificate = certificate;
    m_key = key;
}

bool LoopbackServer::start()
{
    // Port 0 lets the system choose a free port, so base() is of use only after this call has
    // succeeded.
    return listen(QHostAddress::LocalHost, 0);
}

QString LoopbackServer::base() const
{
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_certificate.isNull() ? QStringLiteral("http") : QStringLiteral("https"))
        .arg(serverPort());
}

void LoopbackServer::setAnswer(const QString &path, const Answer &answer)
{
    // Replaces an earlier answer for the same path, which lets a test turn an error into a success
    // midway.
    m_answers.insert(path, answer);
}

int LoopbackServer::countFor(const QString &path) const
{
    int n = 0;
    for (const Request &request : m_requests) {
        if (request.url.path() == path)
            ++n;
    }
    return n;
}

void LoopbackServer::incomingConnection(qintptr descriptor)
{
    QTcpSocket *socket = nullptr;
    if (m_certificate.isNull()) {
        socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
    } else {
        auto *ssl = new QSslSocket(this);
        ssl->setSocketDescriptor(descriptor);
        // Certificate and key must be set before the handshake starts. After it, readyRead
        // delivers decrypted bytes, so leggi needs no TLS case.
        ssl->setLocalCertificate(m_certificate);
        ssl->setPrivateKey(m_key);
        ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
        ssl->startServerEncryption();
        socket = ssl;
    }
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { leggi(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        // Buffers are keyed by socket address, which a later socket may get again; without this it
        // would inherit old bytes.
        m_buffers.remove(socket);
        socket->deleteLater();
    });
}

void LoopbackServer::leggi(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A request may come in pieces. Until the blank line is there, the bytes stay buffered for the
    // next readyRead.
    const int fine = buffer.indexOf("\r\n\r\n");
    if (fine < 0)
        return;
    const QList<QByteArray> righe = buffer.left(fine).split('\n');
    // The body, by its length, before the request counts.
    int lunghezza = 0;
    for (const QByteArray &riga : righe) {
        // 15 is the length of "content-length:".
        if (riga.toLower().startsWith("content-length:"))
            lunghezza = riga.mid(15).trimmed().toInt();
    }
    // With the headers ending at 100 and a length of 20, 124 bytes are needed: the 4 are the blank
    // line.
    if (buffer.size() < fine + 4 + lunghezza)
        return;
    Request request;
    request.body = buffer.mid(fine + 4, lunghezza);
    // Taken out before the reply goes out: abort() can emit disconnected at once, which removes
    // the entry buffer refers to.
    buffer.remove(0, fine + 4 + lunghezza);
    const QList<QByteArray> prima = righe.value(0).trimmed().split(' ');
    request.method = prima.value(0);
    request.url = QUrl::fromEncoded(prima.value(1));
    for (int i = 1; i < righe.size(); ++i) {
        const int duepunti = righe.at(i).indexOf(':');
        if (duepunti > 0)
            request.headers.insert(righe.at(i).left(duepunti).trimmed().toLower(),
                                   righe.at(i).mid(duepunti + 1).trimmed());
    }
    m_requests.append(request);
    Answer answer;
    answer.status = 404;
    answer.body = "not found";
    // A path with no answer set gets the 404, yet its request is already in the log.
    answer = m_answers.value(request.url.path(), answer);
    if (answer.hold)
        m_held.append({QPointer<QTcpSocket>(socket), answer, request});
    else
        rispondi(socket, answer);
}

void LoopbackServer::rispondi(QTcpSocket *socket, const Answer &answer)
{
    if (answer.drop) {
        socket->abort();
        return;
    }
    QByteArray testo = "HTTP/1.1 " + QByteArray::number(answer.status) + " Canned\r\n";
    testo += "Content-Type: " + answer.contentType + "\r\n";
    testo += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    if (!answer.location.isEmpty())
        testo += "Location: " + answer.location + "\r\n";
    testo += "Connection: close\r\n\r\n";
    testo += answer.body;
    socket->write(testo);
    // Closes only after the bytes queued by write have been sent.
    socket->disconnectFromHost();
}

void LoopbackServer::releaseHeld()
{
    // Copied and cleared first, so a request held during the loop joins a fresh list. A socket
    // deleted meanwhile leaves a null QPointer and is skipped.
    const auto held = m_held;
    m_held.clear();
    for (const auto &voce : held) {
        if (voce.first)
            rispondi(voce.first, voce.second);
    }
}

void LoopbackServer::releaseHeld(const std::function<Answer(const Request &)> &answer)
{
    const auto held = m_held;
    m_held.clear();
    for (int i = held.size() - 1; i >= 0; --i) {
        if (held.at(i).first)
            rispondi(held.at(i).first, answer(held.at(i).request));
    }
}

UrlCatcher::UrlCatcher()
{
    // Handlers are registered per scheme for the whole process, so a second catcher would take
    // over from the first.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("ftp"), this, "open");
}

UrlCatcher::~UrlCatcher()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("ftp"));
}

QStringList QueryKeys(const QUrl &url)
{
    QStringList keys;
    for (const auto &item : QUrlQuery(url).queryItems())
        keys.append(item.first);
    return keys;
}
