#pragma once

#include <QtGlobal>

class QHostAddress;

// The local user behind a TCP connection made on this machine.
namespace PeerLocale {
// The uid owning the socket whose own end is peer:peerPort and whose other end is
// local:localPort, read from /proc/net/tcp and /proc/net/tcp6; -1 when none is found.
qint64 UidConnessione(const QHostAddress &peer,
                      quint16 peerPort,
                      const QHostAddress &local,
                      quint16 localPort);
// The connection comes from loopback and from a process of this process's user.
bool StessoUtente(const QHostAddress &peer,
                  quint16 peerPort,
                  const QHostAddress &local,
                  quint16 localPort);
// Reads one table in the form of /proc/net/tcp (for tests and the functions above).
qint64 UidDaTabella(const QByteArray &tabella,
                    const QHostAddress &peer,
                    quint16 peerPort,
                    const QHostAddress &local,
                    quint16 localPort);
} // namespace PeerLocale
