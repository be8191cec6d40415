/*
 * Checks how the uid that owns the client end of a local TCP connection is found. The first test
 * feeds fixed socket tables, as the kernel prints them, to the parser, so that foreign uids and
 * closing connections can be covered without creating them. The second opens a real loopback
 * connection inside this process and asks the same of the running system, then tries the yes-or-no
 * check. Throughout, the peer's address and port come first and the server's own end second;
 * swapping them asks about the other socket.
 */
#include "platform/peerlocale.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Lines as the kernel prints them: the first is the heading. 127.0.0.1:40000 to
// 127.0.0.1:8081 belongs to uid 1000; the server's own end to uid 0.
const QByteArray kTcp = "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when "
                        "retrnsmt   uid  timeout inode\n"
                        "   0: 0100007F:1F91 00000000:0000 0A 00000000:00000000 00:00000000 "
                        "00000000     0        0 1 1\n"
                        "   1: 0100007F:9C40 0100007F:1F91 01 00000000:00000000 00:00000000 "
                        "00000000  1000        0 2 1\n"
                        "   2: 0100007F:1F91 0100007F:9C40 01 00000000:00000000 00:00000000 "
                        "00000000     0        0 3 1\n"
                        "   3: 0100007F:9C41 0100007F:1F91 06 00000000:00000000 03:00000000 "
                        "00000000     0        0 0 3\n";

// ::1 port 40002 to ::1 port 8081 (uid 33), and 127.0.0.1:40003 as a v4-mapped address (uid 34).
const QByteArray kTcp6 =
    "  sl  local_address                         remote_address                        st tx_queue "
    "rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 00000000000000000000000001000000:9C42 00000000000000000000000001000000:1F91 01 "
    "00000000:00000000 00:00000000 00000000    33        0 4 1\n"
    "   1: 0000000000000000FFFF00000100007F:9C43 0000000000000000FFFF00000100007F:1F91 01 "
    "00000000:00000000 00:00000000 00000000    34        0 5 1\n";

struct Caso
{
    const char *nome;
    const QByteArray *tabella;
    const char *peer;
    quint16 peerPort;
    const char *local;
    quint16 localPort;
    // -1 stands for no owner found; it must stay apart from 0, which is root's uid and a real
    // answer.
    qint64 uid;
};

TEST(PeerLocale, the_owner_of_the_client_end_is_found_in_both_tables)
{
    const Caso casi[] = {
        {"client end of IPv4", &kTcp, "127.0.0.1", 40000, "127.0.0.1", 8081, 1000},
        {"server end is not the client", &kTcp, "127.0.0.1", 8081, "127.0.0.1", 40001, -1},
        {"other server port", &kTcp, "127.0.0.1", 40000, "127.0.0.1", 8082, -1},
        {"TIME_WAIT is skipped", &kTcp, "127.0.0.1", 40001, "127.0.0.1", 8081, -1},
        {"IPv6 loopback", &kTcp6, "::1", 40002, "::1", 8081, 33},
        {"v4-mapped as IPv4", &kTcp6, "127.0.0.1", 40003, "127.0.0.1", 8081, 34},
        {"v4-mapped as given", &kTcp6, "::ffff:127.0.0.1", 40003, "::ffff:127.0.0.1", 8081, 34},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(PeerLocale::UidDaTabella(*c.tabella,
                                           QHostAddress(QLatin1String(c.peer)),
                                           c.peerPort,
                                           QHostAddress(QLatin1String(c.local)),
                                           c.localPort),
                  c.uid)
            << c.nome;
    }
    // The first line stands where the heading would be and the second has no readable addresses,
    // so malformed text must end in -1 too.
    EXPECT_EQ(PeerLocale::UidDaTabella(
                  "garbage\n1: x y z\n", QHostAddress::LocalHost, 1, QHostAddress::LocalHost, 2),
              -1);
}

TEST(PeerLocale, a_live_loopback_connection_of_this_process_is_of_this_user)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(client.waitForConnected(3000));
    // No event loop runs here, so this wait lets the server accept; without it
    // nextPendingConnection could return null.
    ASSERT_TRUE(server.waitForNewConnection(3000));
    QTcpSocket *accettato = server.nextPendingConnection();
    ASSERT_NE(accettato, nullptr);
    // Seen from the accepted socket the peer is the client, which this same process opened, so its
    // owner is the current user.
    EXPECT_EQ(PeerLocale::UidConnessione(accettato->peerAddress(),
                                         accettato->peerPort(),
                                         accettato->localAddress(),
                                         accettato->localPort()),
              qint64(::getuid()));
    EXPECT_TRUE(PeerLocale::StessoUtente(accettato->peerAddress(),
                                         accettato->peerPort(),
                                         accettato->localAddress(),
                                         accettato->localPort()));
    // Not loopback: refused without a look-up.
    EXPECT_FALSE(PeerLocale::StessoUtente(QHostAddress(QStringLiteral("192.0.2.1")),
                                          accettato->peerPort(),
                                          accettato->localAddress(),
                                          accettato->localPort()));
}

} // namespace
