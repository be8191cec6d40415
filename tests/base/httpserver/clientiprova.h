#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <poll.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <future>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>

// Clients of the listener tests. The listener accepts in the GUI thread, so a
// client runs on its own thread while the test's thread runs the event loop.
namespace ClientiProva {

// Runs fn on another thread, processing events here until it returns.
template<class F>
auto InAltroThread(F fn) -> decltype(fn())
{
    auto futuro = std::async(std::launch::async, std::move(fn));
    while (futuro.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return futuro.get();
}

// A plain TCP connection to 127.0.0.1:port; -1 when it fails. A receive buffer
// (bytes) keeps unread replies with the server.
inline int Connetti(quint16 port, int bufferRicezione = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (bufferRicezione > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufferRicezione, sizeof bufferRicezione);
    sockaddr_in indirizzo{};
    indirizzo.sin_family = AF_INET;
    indirizzo.sin_port = htons(port);
    indirizzo.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&indirizzo), sizeof indirizzo) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline void Invia(int fd, const QByteArray &dati)
{
    qint64 inviati = 0;
    while (inviati < dati.size()) {
        const ssize_t n =
            ::send(fd, dati.constData() + inviati, size_t(dati.size() - inviati), MSG_NOSIGNAL);
        if (n <= 0)
            return;
        inviati += n;
    }
}

// Reads until the peer closes, until `fine` has been seen (when given) or until
// nothing came for attesaMs.
inline QByteArray Ricevi(int fd, int attesaMs, const QByteArray &fine = QByteArray())
{
    QByteArray risposta;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, attesaMs) <= 0)
            break;
        char buffer[65536];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        risposta.append(buffer, int(n));
        if (!fine.isEmpty() && risposta.contains(fine))
            break;
    }
    return risposta;
}

// One read: what came within attesaMs, empty when nothing did or the peer closed.
inline QByteArray RiceviUna(int fd, int attesaMs)
{
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, attesaMs) <= 0)
        return QByteArray();
    char buffer[65536];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    return n > 0 ? QByteArray(buffer, int(n)) : QByteArray();
}

// Sends one request and reads the whole exchange until the server closes or
// goes quiet for attesaMs.
inline QByteArray Scambia(quint16 port, const QByteArray &richiesta, int attesaMs = 3000)
{
    return InAltroThread([=] {
        const int fd = Connetti(port);
        if (fd < 0)
            return QByteArray("no connection");
        Invia(fd, richiesta);
        const QByteArray risposta = Ricevi(fd, attesaMs);
        ::close(fd);
        return risposta;
    });
}

// Runs a program to its end while the event loop runs (the listener accepts in
// this thread); its standard output, "\n--stderr--\n" and its standard error.
inline QByteArray
EseguiProcesso(const QString &programma, const QStringList &argomenti, int *codice = nullptr)
{
    QProcess processo;
    processo.start(programma, argomenti);
    processo.waitForStarted();
    while (processo.state() != QProcess::NotRunning)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (codice)
        *codice = processo.exitCode();
    return processo.readAllStandardOutput() + "\n--stderr--\n" + processo.readAllStandardError();
}

// The status line's code, 0 when there is none.
inline int Stato(const QByteArray &risposta)
{
    if (!risposta.startsWith("HTTP/1."))
        return 0;
    return risposta.mid(9, 3).toInt();
}

inline QByteArray Corpo(const QByteArray &risposta)
{
    const int fine = risposta.indexOf("\r\n\r\n");
    return fine < 0 ? QByteArray() : risposta.mid(fine + 4);
}

} // namespace ClientiProva
