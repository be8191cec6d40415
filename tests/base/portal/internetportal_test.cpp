/*
 * Checks which addresses the portal client accepts, what a request carries, and how redirects and
 * TLS errors end. The table-driven suite asks isPortalUrl directly, with no server; the fixtures
 * send real requests to a LoopbackServer and compare its log with what was expected. Settings are
 * read through the object registered with ToolMgr, so a test can change PortalSite or Workplace
 * between two calls. Opened addresses land in a UrlCatcher, and ended downloads are counted by a
 * spy on updateFinished.
 */
#include "base/portal/internetportal.h"

#include "system/cprogrversion.h"
#include "tests/base/portal/portaltestbase.h"
#include "tests/support/casename.h"

#include <QFile>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QSslKey>

namespace {

// Site and address are separate fields so that a row can vary scheme, host or port on its own.
struct UrlCase
{
    const char *nome;
    const char *sito;
    const char *url;
    bool atteso;
};

const UrlCase kUrlCases[] = {
    {"https_same_host", "https://portal.example", "https://portal.example/portal/x", true},
    {"http_not_loopback", "http://portal.example", "http://portal.example/portal/x", false},
    {"ftp", "https://portal.example", "ftp://portal.example/portal/x", false},
    {"other_host", "https://portal.example", "https://other.example/portal/x", false},
    {"invalid", "https://portal.example", "https://[portal.example/x", false},
    {"no_host", "https://portal.example", "/portal/x", false},
    {"http_loopback", "http://127.0.0.1:8080", "http://127.0.0.1:9/portal/x", true},
    {"http_localhost", "http://localhost", "http://localhost/portal/x", true},
    {"http_ipv6_loopback", "http://[::1]:8080", "http://[::1]:8080/x", true},
};

class PortalUrl : public ::testing::TestWithParam<UrlCase>
{};

} // namespace

TEST_P(PortalUrl, AcceptsOnlySafePortalAddresses)
{
    const UrlCase &c = GetParam();
    ImpostazioniBase impostazioni;
    impostazioni.PortalSite = QString::fromLatin1(c.sito);
    ToolMgr::SetImpostazioniBase(&impostazioni);
    const QUrl url(QString::fromLatin1(c.url));
    EXPECT_EQ(isPortalUrl(url), c.atteso);
    {
        // The catcher has to exist before the call, since its constructor takes over the handlers
        // for http, https and ftp. Opening is tried for refused addresses only.
        UrlCatcher catcher;
        if (!c.atteso) {
            EXPECT_FALSE(openPortalUrl(url));
            EXPECT_TRUE(catcher.urls.isEmpty());
        }
    }
    // The settings are a local object, so the shared pointer must be cleared before they go out of
    // scope. The checks above are EXPECTs, which go on after a failure, so this line is still
    // reached.
    ToolMgr::SetImpostazioniBase(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         PortalUrl,
                         ::testing::ValuesIn(kUrlCases),
                         korvel::NomiCasi(&UrlCase::nome));

namespace {

class InternetPortalTest : public PortalTestBase
{
protected:
    // Sends one GET through the portal and returns what the server received.
    LoopbackServer::Request Send(const QUrl &url)
    {
        // The log size before the call is the index the new request will get: with 2 entries
        // logged, it lands at index 2 and the size becomes 3. value() returns an empty Request if
        // nothing arrived.
        const int prima = server.requests().size();
        QNetworkReply *reply = portal.get(url);
        EXPECT_NE(reply, nullptr);
        if (reply == nullptr)
            return {};
        EXPECT_TRUE(WaitFor([reply] { return reply->isFinished(); }));
        reply->deleteLater();
        EXPECT_EQ(server.requests().size(), prima + 1);
        return server.requests().value(prima);
    }

    // Built with the fixture, before SetUp runs, and destroyed after TearDown.
    InternetPortal portal;
};

} // namespace

TEST_F(InternetPortalTest, StandardQueryItemsInOrderWithWorkplaceOnlyWhenSet)
{
    const QUrl url(server.base() + QStringLiteral("/portal/x"));
    const LoopbackServer::Request senza = Send(url);
    EXPECT_EQ(QueryKeys(senza.url), (QStringList{"app", "vno", "cty", "lng", "osd"}));
    const QUrlQuery query(senza.url);
    EXPECT_EQ(query.queryItemValue("app"), QStringLiteral("Korvel80"));
    EXPECT_EQ(query.queryItemValue("vno"), QStringLiteral("8.0.7"));
    EXPECT_EQ(query.queryItemValue("lng").size(), 2);
    EXPECT_EQ(query.queryItemValue("cty").size(), 2);

    // Changed between two requests of the same portal object: the items are worked out for each
    // request, so wky turns up in the second one, after the others.
    impostazioni.Workplace = QStringLiteral("WK12AB");
    const LoopbackServer::Request con = Send(url);
    EXPECT_EQ(QueryKeys(con.url), (QStringList{"app", "vno", "cty", "lng", "osd", "wky"}));
    EXPECT_EQ(QUrlQuery(con.url).queryItemValue("wky"), QStringLiteral("WK12AB"));

    // An address that already carries the items gets none added.
    QUrl completo(url);
    addPortalQuery(completo);
    const LoopbackServer::Request doppio = Send(completo);
    EXPECT_EQ(QueryKeys(doppio.url), (QStringList{"app", "vno", "cty", "lng", "osd", "wky"}));
}

TEST_F(InternetPortalTest, SendsTheUserAgentHeader)
{
    const LoopbackServer::Request request = Send(QUrl(server.base() + QStringLiteral("/portal/x")));
    // The server stores header names in lower case, hence this spelling of the key.
    const QString agente = QString::fromLatin1(request.headers.value("user-agent"));
    EXPECT_EQ(agente, userAgent());
    // Matches "Korvel/8.0.7b (a; b; c)", with or without the b. The first two fields may hold
    // anything but a semicolon, the last one word characters only.
    const QRegularExpression forma(QStringLiteral("^Korvel/8\\.0\\.7b? \\([^;]+; [^;]+; \\w+\\)$"));
    EXPECT_TRUE(forma.match(agente).hasMatch()) << agente.toStdString();
}

TEST_F(InternetPortalTest, RefusedAddressesAreNeitherRequestedNorOpened)
{
    QSignalSpy spy(&portal, &InternetPortal::updateFinished);
    const QString port = QString::number(server.serverPort());
    const QStringList indirizzi = {
        QStringLiteral("ftp://127.0.0.1:%1/portal/x").arg(port),
        // localhost reaches the same server, but is not the portal's host.
        QStringLiteral("http://localhost:%1/portal/x").arg(port),
        QStringLiteral("not an address"),
    };
    UrlCatcher catcher;
    // Each address goes through the three entry points. startDownload returns nothing to check, so
    // isRunning shows that no download was started under that name.
    for (const QString &indirizzo : indirizzi) {
        EXPECT_EQ(portal.get(QUrl(indirizzo)), nullptr) << indirizzo.toStdString();
        portal.startDownload(QStringLiteral("x"), QUrl(indirizzo));
        EXPECT_FALSE(portal.isRunning(QStringLiteral("x")));
        EXPECT_FALSE(openPortalUrl(QUrl(indirizzo)));
    }
    // A request would reach the server only once the event loop runs, after get has returned, so
    // the counts are read after this wait.
    Idle();
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(catcher.urls.isEmpty());

    // Here the host equals the configured one and the scheme alone is the ground for refusal.
    impostazioni.PortalSite = QStringLiteral("http://portal.example");
    EXPECT_EQ(portal.get(QUrl(QStringLiteral("http://portal.example/portal/x"))), nullptr);
    EXPECT_FALSE(openPortalUrl(QUrl(QStringLiteral("http://portal.example/portal/x"))));
    EXPECT_TRUE(catcher.urls.isEmpty());
}

TEST_F(InternetPortalTest, OpenedAddressCarriesTheStandardItems)
{
    UrlCatcher catcher;
    EXPECT_TRUE(openPortalUrl(QUrl(server.base() + QStringLiteral("/portal/page?x=1"))));
    // at(0) below needs a filled list, so a wrong count ends the test here. The address's own item
    // x must stay in front of the added ones.
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(QueryKeys(catcher.urls.at(0)), (QStringList{"x", "app", "vno", "cty", "lng", "osd"}));
}

TEST_F(InternetPortalTest, RedirectIsFollowedOnlyToAPortalAddress)
{
    const QString port = QString::number(server.serverPort());
    // Both answers redirect to the same path on the same server and differ in the host name, so
    // the server's count for /portal/moved tells whether a redirect was followed.
    LoopbackServer::Answer stessoHost;
    stessoHost.status = 302;
    stessoHost.location = "/portal/moved";
    server.setAnswer(QStringLiteral("/portal/a"), stessoHost);
    LoopbackServer::Answer altroHost;
    altroHost.status = 302;
    altroHost.location = QStringLiteral("http://localhost:%1/portal/moved").arg(port).toLatin1();
    server.setAnswer(QStringLiteral("/portal/b"), altroHost);
    LoopbackServer::Answer spostato;
    spostato.body = "moved body";
    server.setAnswer(QStringLiteral("/portal/moved"), spostato);

    QSignalSpy spy(&portal, &InternetPortal::updateFinished);
    // Files left under these names would distort the checks: readData could return old bytes for
    // ra, and rb would seem to have been stored.
    portal.removeData(QStringLiteral("ra"));
    portal.removeData(QStringLiteral("rb"));
    portal.startDownload(QStringLiteral("ra"), QUrl(server.base() + QStringLiteral("/portal/a")));
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 1; }));
    EXPECT_EQ(portal.readData(QStringLiteral("ra")), QByteArray("moved body"));
    EXPECT_EQ(server.countFor(QStringLiteral("/portal/moved")), 1);

    portal.startDownload(QStringLiteral("rb"), QUrl(server.base() + QStringLiteral("/portal/b")));
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 2; }));
    Idle();
    // Still the one request made for ra. The refused redirect ends the download of rb with a
    // signal but with no second request and no file.
    EXPECT_EQ(server.countFor(QStringLiteral("/portal/moved")), 1);
    EXPECT_FALSE(QFile::exists(portal.folder().filePath(QStringLiteral("rb"))));
    portal.removeData(QStringLiteral("ra"));
}

namespace {

class InternetPortalTlsTest : public InternetPortalTest
{
protected:
    void SetUp() override
    {
        QFile cert(QStringLiteral(":/portaltest/testcert.pem"));
        QFile key(QStringLiteral(":/portaltest/testkey.pem"));
        ASSERT_TRUE(cert.open(QIODevice::ReadOnly));
        ASSERT_TRUE(key.open(QIODevice::ReadOnly));
        certificato = QSslCertificate(cert.readAll(), QSsl::Pem);
        // Done before the base SetUp, because server.base() gives an https address only once a
        // certificate is set, and whatever reads it from then on must see that scheme.
        server.useTls(certificato, QSslKey(key.readAll(), QSsl::Rsa, QSsl::Pem));
        InternetPortalTest::SetUp();
        LoopbackServer::Answer risposta;
        risposta.body = "over tls";
        server.setAnswer(QStringLiteral("/portal/channel/t"), risposta);
        portal.removeData(QStringLiteral("t"));
    }
    void TearDown() override
    {
        portal.removeData(QStringLiteral("t"));
        InternetPortalTest::TearDown();
    }

    QSslCertificate certificato;
};

} // namespace

TEST_F(InternetPortalTlsTest, TrustedTestCertificateDownloadsUntrustedFails)
{
    // With a null certificate the server would fall back to plain http and the test would prove
    // nothing about TLS.
    ASSERT_FALSE(certificato.isNull());
    const QUrl url(server.base() + QStringLiteral("/portal/channel/t"));
    QSignalSpy spy(&portal, &InternetPortal::updateFinished);

    // The system's trust store does not know the test certificate: the error is fatal.
    portal.startDownload(QStringLiteral("t"), url);
    // A failed download emits updateFinished too, so the signal alone does not mean success; the
    // empty data does the telling.
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 1; }));
    EXPECT_TRUE(portal.readData(QStringLiteral("t")).isEmpty());

    QSslConfiguration configurazione = QSslConfiguration::defaultConfiguration();
    // setCaCertificates replaces the whole list, so this portal trusts the test certificate alone.
    // configurazione is a copy, and the default configuration of the process stays as it was.
    configurazione.setCaCertificates({certificato});
    portal.setSslConfiguration(configurazione);
    portal.startDownload(QStringLiteral("t"), url);
    ASSERT_TRUE(WaitFor([&spy] { return spy.count() == 2; }));
    EXPECT_EQ(portal.readData(QStringLiteral("t")), QByteArray("over tls"));
}
