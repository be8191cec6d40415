/*
 * Finds which user owns the far end of a loopback TCP connection by searching the kernel's socket
 * tables. StessoUtente turns away peers that are not loopback, UidConnessione tries the IPv4 table
 * and then the IPv6 one, and UidDaTabella searches the text of one table row by row. Addresses are
 * brought to one form before they are compared, so an IPv4 connection is matched in whichever
 * table lists it.
 */
#include "platform/peerlocale.h"

#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QtEndian>

#include <unistd.h>

#include <cstring>

namespace {
constexpr int kTimeWait = 0x06;

QHostAddress Normale(const QHostAddress &indirizzo)
{
    bool ok = false;
    const quint32 v4 = indirizzo.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : indirizzo;
}

// "0100007F:1F90" or the 32-digit IPv6 form: each 32-bit word printed in host order.
bool LeggiCapo(const QByteArray &testo, QHostAddress &indirizzo, quint16 &porta)
{
    const int dueP = testo.indexOf(':');
    if (dueP < 0)
        return false;
    const QByteArray esa = testo.left(dueP);
    bool ok = false;
    porta = quint16(testo.mid(dueP + 1).toUInt(&ok, 16));
    if (!ok || (esa.size() != 8 && esa.size() != 32))
        return false;
    unsigned char byte[16];
    for (int w = 0; w < esa.size() / 8; ++w) {
        const quint32 parola = esa.mid(w * 8, 8).toUInt(&ok, 16);
        if (!ok)
            return false;
        // Copying the word back restores the address bytes in network order: on a little-endian
        // machine 0100007F becomes 7F 00 00 01, which read as big-endian is 127.0.0.1.
        std::memcpy(byte + w * 4, &parola, 4);
    }
    if (esa.size() == 8) {
        quint32 reteOrdine;
        std::memcpy(&reteOrdine, byte, 4);
        indirizzo = QHostAddress(qFromBigEndian(reteOrdine));
    } else {
        indirizzo = Normale(QHostAddress(byte));
    }
    return true;
}
} // namespace

qint64 PeerLocale::UidDaTabella(const QByteArray &tabella,
                                const QHostAddress &peer,
                                quint16 peerPort,
                                const QHostAddress &local,
                                quint16 localPort)
{
    // The row sought is the peer's, so its local column must hold the peer. The row with the ends
    // swapped describes this side's socket.
    const QHostAddress proprio = Normale(peer);
    const QHostAddress altro = Normale(local);
    const QList<QByteArray> righe = tabella.split('\n');
    for (int i = 1; i < righe.size(); ++i) {
        const QList<QByteArray> campi = righe.at(i).simplified().split(' ');
        if (campi.size() < 8)
            continue;
        QHostAddress indirizzoLocale, indirizzoRemoto;
        quint16 portaLocale = 0, portaRemota = 0;
        if (!LeggiCapo(campi.at(1), indirizzoLocale, portaLocale)
            || !LeggiCapo(campi.at(2), indirizzoRemoto, portaRemota))
            continue;
        bool ok = false;
        // The kernel lists sockets in TIME_WAIT with uid 0, which would pass for root's.
        if (campi.at(3).toInt(&ok, 16) == kTimeWait || !ok)
            continue;
        if (portaLocale != peerPort || portaRemota != localPort || indirizzoLocale != proprio
            || indirizzoRemoto != altro)
            continue;
        const qint64 uid = campi.at(7).toLongLong(&ok);
        if (ok)
            return uid;
    }
    return -1;
}

qint64 PeerLocale::UidConnessione(const QHostAddress &peer,
                                  quint16 peerPort,
                                  const QHostAddress &local,
                                  quint16 localPort)
{
    for (const char *percorso : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        QFile file(QString::fromLatin1(percorso));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // /proc files report no size: read to the end.
        const qint64 uid = UidDaTabella(file.readAll(), peer, peerPort, local, localPort);
        // Uid 0 is a valid answer, root; only a negative one moves on to the next table.
        if (uid >= 0)
            return uid;
    }
    return -1;
}

bool PeerLocale::StessoUtente(const QHostAddress &peer,
                              quint16 peerPort,
                              const QHostAddress &local,
                              quint16 localPort)
{
    if (!Normale(peer).isLoopback())
        return false;
    const qint64 uid = UidConnessione(peer, peerPort, local, localPort);
    return uid >= 0 && uid == qint64(::getuid());
}
