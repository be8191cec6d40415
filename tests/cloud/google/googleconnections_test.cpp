// The contacts connection against a loopback server: query items, bearer
// header, reply kinds and the signed-out refusal.
#include "cloud/google/googleconnections.h"

#include "cloud/google/impostazionigoogle.h"
#include "cloud/idialoghicloud.h"
#include "tests/cloud/cloudtestsupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class Connessioni : public ::testing::Test
{
protected:
    Connessioni()
    {
        ImpostazioniGoogle valori;
        valori.accountsUrl = tls.server.base();
        valori.contactsUrl = tls.server.base();
        valori.clientId = QStringLiteral("client-1");
        ImpostazioniGoogle::Imposta(valori);
        tls.Risposta(QStringLiteral("/o/oauth2/token"),
                     R"({"access_token":"tokA","expires_in":3600})");
        tls.Risposta(QStringLiteral("/m8/feeds/contacts/default/full"), "<feed/>");
        tls.Risposta(QStringLiteral("/m8/feeds/contacts/default/full/batch"), "<batch/>");
        tls.Risposta(QStringLiteral("/m8/feeds/groups/default/full"), "<groups/>");
    }
    ~Connessioni() override { ImpostazioniGoogle::Ripristina(); }

    cloudtest::ServerTls tls;
};

TEST_F(Connessioni, requests_carry_the_bearer_header_and_their_items_and_replies_their_kind)
{
    ImpostazioniGoogle valori = ImpostazioniGoogle::Correnti();
    valori.defaultRefreshToken = QStringLiteral("refR");
    ImpostazioniGoogle::Imposta(valori);
    GContactsConnections connessione(nullptr, QStringLiteral("me@example.org"));
    connessione.setSslConfiguration(tls.fidato);
    QSignalSpy entrato(&connessione.GetAuth(), &OAuth2Base::loginDone);
    connessione.loginWithDefaultToken();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entrato.isEmpty(); }, 10000));
    ASSERT_TRUE(connessione.hasAccessToken());

    QSignalSpy risposte(&connessione, &GContactsConnections::sigGotReply);
    const QDateTime data(QDate(2024, 3, 1), QTime(12, 0, 0), Qt::UTC);
    connessione.downloadContacts(QDateTime());
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposte.size() == 1; }, 10000));
    connessione.downloadContacts(data);
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposte.size() == 2; }, 10000));
    connessione.sendContactsBatch(QStringLiteral("<feed>é</feed>"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return risposte.size() == 3; }, 10000));

    QList<LoopbackServer::Request> feed;
    for (const auto &r : tls.server.requests()) {
        if (r.url.path().startsWith(QLatin1String("/m8/")))
            feed << r;
    }
    ASSERT_EQ(feed.size(), 3);
    EXPECT_EQ(QueryKeys(feed[0].url), (QStringList{"v", "max-results", "start-index"}));
    EXPECT_EQ(QueryKeys(feed[1].url),
              (QStringList{"v", "max-results", "start-index", "showdeleted", "updated-min"}));
    EXPECT_EQ(
        QUrlQuery(feed[1].url).queryItemValue(QStringLiteral("updated-min"), QUrl::FullyDecoded),
        QStringLiteral("2024-03-01T11:55:00Z"));
    EXPECT_EQ(QUrlQuery(feed[0].url).queryItemValue(QStringLiteral("max-results")),
              QStringLiteral("2147483647"));
    EXPECT_EQ(feed[2].method, QByteArray("POST"));
    EXPECT_EQ(QueryKeys(feed[2].url), QStringList{"v"});
    EXPECT_EQ(feed[2].headers.value("content-type"), QByteArray("application/atom+xml"));
    EXPECT_EQ(feed[2].body, QStringLiteral("<feed>é</feed>").toUtf8());
    for (const auto &r : feed) {
        EXPECT_EQ(r.headers.value("authorization"), QByteArray("Bearer tokA"));
        EXPECT_FALSE(r.url.toString().contains(QLatin1String("tokA")))
            << r.url.toString().toStdString();
    }
    EXPECT_EQ(risposte[0][0].toInt(), 1);
    EXPECT_EQ(risposte[0][1].toString(), QStringLiteral("<feed/>"));
    EXPECT_EQ(risposte[2][0].toInt(), 0);
    EXPECT_EQ(risposte[2][1].toString(), QStringLiteral("<batch/>"));
}

TEST_F(Connessioni, signed_out_sends_nothing_drops_both_tokens_and_sign_in_errors_are_relayed)
{
    ImpostazioniGoogle valori = ImpostazioniGoogle::Correnti();
    valori.defaultRefreshToken = QStringLiteral("refR");
    ImpostazioniGoogle::Imposta(valori);
    GContactsConnections connessione(nullptr, QString());
    connessione.setSslConfiguration(tls.fidato);
    QSignalSpy entrato(&connessione.GetAuth(), &OAuth2Base::loginDone);
    connessione.loginWithDefaultToken();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entrato.isEmpty(); }, 10000));

    QSignalSpy errori(&connessione, &GoogleConnections::sigErrorOccured);
    connessione.GetAuth().resetAccessToken();
    const int prima = tls.server.requests().size();
    connessione.downloadContacts(QDateTime());
    connessione.sendContactsBatch(QStringLiteral("<feed/>"));
    QTest::qWait(200);
    EXPECT_EQ(tls.server.requests().size(), prima);
    ASSERT_EQ(errori.size(), 2);
    EXPECT_EQ(errori.first().first().toString(), QStringLiteral("Session expired, retry!"));
    EXPECT_FALSE(connessione.hasAccessToken());
    EXPECT_FALSE(connessione.GetAuth().hasRefreshToken());

    // A refusal of the sign-in reaches the connection's user.
    tls.Risposta(QStringLiteral("/o/oauth2/token"), R"({"error":"invalid_grant"})", 400);
    connessione.loginWithDefaultToken();
    ASSERT_TRUE(QTest::qWaitFor([&] { return errori.size() == 3; }, 10000));
    EXPECT_EQ(errori.last().first().toString(), QStringLiteral("invalid_grant"));
}

} // namespace
