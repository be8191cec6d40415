#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QTcpSocket>

namespace korvel {

// A loopback port that refuses connections for as long as this object lives:
// a socket bound to it without listening, which no other socket may share.
// A port found by listening and closing again is free for the server of a
// test running beside this one, which then answers in its place.
class PortaRifiutata
{
public:
    PortaRifiutata()
    {
        m_socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress);
    }

    bool IsPronta() const { return m_socket.state() == QAbstractSocket::BoundState; }
    quint16 Porta() const { return m_socket.localPort(); }

private:
    QTcpSocket m_socket;
};

} // namespace korvel
