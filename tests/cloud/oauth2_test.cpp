// The OAuth 2.0 sign-in against a loopback token endpoint, with a sign-in
// page the test drives in place of the web view.
#include "cloud/google/googleoauth2.h"
#include "cloud/google/impostazionigoogle.h"
#include "cloud/idialoghicloud.h"
#include "cloud/loginoauth2.h"
#include "tests/cloud/cloudtestsupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using DialoghiPagina = cloudtest::ConPaginaProva<>;

// Every message of the run, to show that no token reaches the log.
QStringList g_log;
// Replaces Qt's message handler while a SignIn test runs, so qDebug and qWarning text goes into
// g_log and is not printed.
void Registra(QtMsgType, const QMessageLogContext &, const QString &testo)
{
    g_log << testo;
}

// The expiry timer as asked for.
class OAuthProva : public GoogleOAuth2
{
public:
    using GoogleOAuth2::GoogleOAuth2;
    // Milliseconds of each timer request, in call order. An access token that starts no timer
    // leaves no entry, which the renewal test relies on.
    QList<int> scadenze;

protected:
    // Does not call the base method: no real timer runs, so a session ends in a test only through
    // resetAccessToken() or a reply with too short a life.
    void startExpiryTimer(int ms) override { scadenze << ms; }
};

// Sets the process-wide state that sign-in reads (Google settings, dialog answerer, message
// handler) and puts it back afterwards, so tests don't affect each other. Each test prepares the
// server's reply, calls login(), plays the browser through pagine.login and then looks at the
// recorded requests and signals.
class SignIn : public ::testing::Test
{
protected:
    SignIn()
    {
        ImpostazioniGoogle valori;
        valori.accountsUrl = tls.server.base();
        valori.clientId = QStringLiteral("client-1");
        valori.clientSecret = QStringLiteral("secret-1");
        // Nothing has to listen on port 9: the tests hand the redirect address to the page
        // themselves and it is never fetched.
        valori.redirectUri = QStringLiteral("http://127.0.0.1:9/callback");
        ImpostazioniGoogle::Imposta(valori);
        IDialoghiCloud::Set(&pagine);
        // g_log outlives the fixture, so lines from an earlier test must go before recording
        // starts.
        g_log.clear();
        m_precedente = qInstallMessageHandler(Registra);
    }
    ~SignIn() override
    {
        qInstallMessageHandler(m_precedente);
        // The answerer was registered by address and pagine dies with the fixture, so the pointer
        // must be cleared here.
        IDialoghiCloud::Set(nullptr);
        ImpostazioniGoogle::Ripristina();
    }
    // Settings a test wants to change are set before this call. The caller owns the object, and
    // the TLS configuration has to be in place before the first request to the loopback server.
    std::unique_ptr<OAuthProva> Nuovo()
    {
        auto auth = std::make_unique<OAuthProva>(
            nullptr, QStringLiteral("me@example.org"), QStringLiteral("scope-1"));
        auth->setSslConfiguration(tls.fidato);
        return auth;
    }
    // Waits for the n-th request to the token endpoint and its reply.
    void AttendiToken(int n, const QSignalSpy &fatti, const QSignalSpy &errori, int attesi)
    {
        // Both n and attesi count from the start of the test, not from the previous wait: a second
        // exchange is awaited with (2, ..., 2). A failed ASSERT here leaves only this helper; the
        // test goes on.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return tls.server.countFor(QStringLiteral("/o/oauth2/token")) >= n; }, 10000));
        // Errors count too, so a refused exchange ends the wait at once and doesn't use up the ten
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fatti.size() + errori.size() >= attesi; }, 10000));
        // Leaves time for a surplus signal to arrive, so that the exact counts checked afterwards
        // would show it.
        QTest::qWait(50);
    }
    // Form fields of the token request with index n, counted from zero: Corpo(0) belongs to
    // AttendiToken(1, ...).
    QUrlQuery Corpo(int n) const
    {
        int visti = 0;
        for (const auto &r : tls.server.requests()) {
            // The path is tested first, so visti advances only on token requests. For n = 1 the
            // first one compares 0 with 1 and is passed over, the second compares 1 with 1 and is
            // returned.
            if (r.url.path() == QLatin1String("/o/oauth2/token") && visti++ == n)
                return QUrlQuery(QString::fromUtf8(r.body));
        }
        // With too few requests the query is empty; field comparisons then fail without a crash.
        return {};
    }

    cloudtest::ServerTls tls;
    // Stands in for the web view: caricati lists the addresses the sign-in asked to load, login is
    // the page that receives the simulated navigation.
    DialoghiPagina pagine;
    QtMessageHandler m_precedente = nullptr;
};

TEST_F(SignIn, the_code_counts_only_from_the_redirect_with_its_state_and_is_exchanged)
{
    tls.Risposta(QStringLiteral("/o/oauth2/token"),
                 R"({"access_token":"tokA","refresh_token":"refR","expires_in":3600})");
    auto auth = Nuovo();
    QSignalSpy fatti(auth.get(), &OAuth2Base::loginDone);
    QSignalSpy errori(auth.get(), &OAuth2Base::sigErrorOccured);
    auth->login();
    ASSERT_EQ(pagine.caricati.size(), 1);
    const QUrlQuery inviata(pagine.caricati.first());
    const QString state = inviata.queryItemValue(QStringLiteral("state"));
    EXPECT_GE(state.size(), 16);
    EXPECT_EQ(inviata.queryItemValue(QStringLiteral("client_id")), QStringLiteral("client-1"));
    EXPECT_EQ(pagine.caricati.first().path(), QStringLiteral("/o/oauth2/auth"));

    // A second sign-in draws another state.
    auth->login();
    ASSERT_EQ(pagine.caricati.size(), 2);
    const QString secondo =
        QUrlQuery(pagine.caricati.last()).queryItemValue(QStringLiteral("state"));
    EXPECT_NE(secondo, state);

    // Fetched after the second login(), so the page belongs to the sign-in whose state is secondo.
    LoginOAuth2 *pagina = pagine.login;
    // Each row breaks a condition for taking the code: wrong state, no state, other path, other
    // port, other host, or a title shown by a foreign host. Where %1 stands the valid state is
    // filled in, so the state alone must not be enough.
    const struct
    {
        const char *url;
        const char *titolo; // a page title instead of an address
    } ignorati[] = {
        {"http://127.0.0.1:9/callback?code=evil&state=wrong", nullptr},
        {"http://127.0.0.1:9/callback?code=evil", nullptr},
        {"http://127.0.0.1:9/other?code=evil&state=%1", nullptr},
        {"http://127.0.0.1:8/callback?code=evil&state=%1", nullptr},
        {"https://evil.example/callback?code=evil&state=%1", nullptr},
        {"https://evil.example/page", "Success state=%1&code=evil"},
        {"https://evil.example/page", "code=evil"},
    };
    for (const auto &c : ignorati) {
        const QUrl url(QString::fromLatin1(c.url).replace(QLatin1String("%1"), secondo));
        if (c.titolo)
            pagina->titoloCaricato(
                QString::fromLatin1(c.titolo).replace(QLatin1String("%1"), secondo), url);
        else
            pagina->urlChanged(url);
    }
    // Runs the event loop for a moment; without it a wrongly started request might not have
    // reached the server when the count is read.
    QTest::qWait(100);
    EXPECT_EQ(tls.server.countFor(QStringLiteral("/o/oauth2/token")), 0);

    pagina->urlChanged(
        QUrl(QStringLiteral("http://127.0.0.1:9/callback?state=%1&code=4/good").arg(secondo)));
    AttendiToken(1, fatti, errori, 1);
    const QUrlQuery corpo = Corpo(0);
    EXPECT_EQ(corpo.queryItemValue(QStringLiteral("grant_type")),
              QStringLiteral("authorization_code"));
    EXPECT_EQ(corpo.queryItemValue(QStringLiteral("code")), QStringLiteral("4/good"));
    EXPECT_EQ(corpo.queryItemValue(QStringLiteral("client_secret")), QStringLiteral("secret-1"));
    EXPECT_EQ(fatti.size(), 1);
    EXPECT_TRUE(errori.isEmpty());
    EXPECT_TRUE(auth->isLoggedIn());
    EXPECT_EQ(auth->accessToken(), QStringLiteral("tokA"));
    // The timer is asked for 120 seconds before the token ends: 3600 s - 120 s = 3480 s, or
    // 3480000 ms.
    EXPECT_EQ(auth->scadenze, QList<int>{3480000});
    for (const QString &riga : g_log) {
        EXPECT_FALSE(riga.contains(QLatin1String("tokA")) || riga.contains(QLatin1String("refR")))
            << riga.toStdString();
    }
}

TEST_F(SignIn, the_approval_page_title_of_the_sign_in_host_carries_the_code)
{
    tls.Risposta(QStringLiteral("/o/oauth2/token"), R"({"access_token":"tokT","expires_in":3600})");
    // Copies the current settings so that only the redirect changes; host and client data stay
    // those of the fixture.
    ImpostazioniGoogle valori = ImpostazioniGoogle::Correnti();
    valori.redirectUri = QStringLiteral("urn:ietf:wg:oauth:2.0:oob");
    ImpostazioniGoogle::Imposta(valori);
    auto auth = Nuovo();
    QSignalSpy fatti(auth.get(), &OAuth2Base::loginDone);
    QSignalSpy errori(auth.get(), &OAuth2Base::sigErrorOccured);
    auth->login();
    const QString state = auth->state();
    const QUrl approvazione(tls.server.base() + QStringLiteral("/o/oauth2/approval"));
    // Comes before the good title on purpose: if its state were not checked, the first request
    // would carry "evil" and the checks on Corpo(0) and on the request count would fail.
    pagine.login->titoloCaricato(QStringLiteral("Success state=x&code=evil"), approvazione);
    pagine.login->titoloCaricato(QStringLiteral("Success state=%1&code=4/T").arg(state),
                                 approvazione);
    AttendiToken(1, fatti, errori, 1);
    EXPECT_EQ(Corpo(0).queryItemValue(QStringLiteral("code")), QStringLiteral("4/T"));
    EXPECT_EQ(tls.server.countFor(QStringLiteral("/o/oauth2/token")), 1);
    EXPECT_EQ(auth->accessToken(), QStringLiteral("tokT"));
}

TEST_F(SignIn, renewal_keeps_the_refresh_token_and_an_unchanged_token_is_no_new_sign_in)
{
    tls.Risposta(QStringLiteral("/o/oauth2/token"),
                 R"({"access_token":"tokA","refresh_token":"refR","expires_in":3600})");
    auto auth = Nuovo();
    QSignalSpy fatti(auth.get(), &OAuth2Base::loginDone);
    QSignalSpy errori(auth.get(), &OAuth2Base::sigErrorOccured);
    auth->login();
    pagine.login->urlChanged(
        QUrl(QStringLiteral("http://127.0.0.1:9/callback?state=%1&code=c").arg(auth->state())));
    AttendiToken(1, fatti, errori, 1);
    ASSERT_TRUE(auth->isLoggedIn());

    // The session expires; the next sign-in renews without a page.
    auth->resetAccessToken();
    EXPECT_FALSE(auth->isLoggedIn());
    tls.Risposta(QStringLiteral("/o/oauth2/token"), R"({"access_token":"tokB","expires_in":3600})");
    auth->login();
    AttendiToken(2, fatti, errori, 2);
    EXPECT_EQ(pagine.caricati.size(), 1);
    EXPECT_EQ(Corpo(1).queryItemValue(QStringLiteral("grant_type")),
              QStringLiteral("refresh_token"));
    EXPECT_EQ(Corpo(1).queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refR"));
    EXPECT_EQ(fatti.size(), 2);
    EXPECT_EQ(auth->accessToken(), QStringLiteral("tokB"));

    // No refresh token in that reply: the next renewal still sends refR; the
    // same access token again emits nothing.
    auth->resetAccessToken();
    auth->login();
    // AttendiToken would wait in vain here, since an unchanged token emits no signal. The request
    // count is awaited instead, then 300 ms in which a wrong signal could still show up.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tls.server.countFor(QStringLiteral("/o/oauth2/token")) == 3; }, 10000));
    QTest::qWait(300);
    EXPECT_EQ(Corpo(2).queryItemValue(QStringLiteral("refresh_token")), QStringLiteral("refR"));
    EXPECT_EQ(fatti.size(), 2);
    EXPECT_TRUE(errori.isEmpty());

    // A refusal: only the error code, tokens kept.
    tls.Risposta(QStringLiteral("/o/oauth2/token"),
                 R"({"error":"invalid_grant","error_description":"Bad refR"})",
                 400);
    auth->login();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !errori.isEmpty(); }, 10000));
    // The server's description quotes the refresh token, so passing it on would leak refR through
    // the signal.
    EXPECT_EQ(errori.first().first().toString(), QStringLiteral("invalid_grant"));
    EXPECT_EQ(auth->accessToken(), QStringLiteral("tokB"));
    EXPECT_TRUE(auth->hasRefreshToken());

    // A short life ends the session at once.
    tls.Risposta(QStringLiteral("/o/oauth2/token"), R"({"access_token":"tokC","expires_in":100})");
    auth->login();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fatti.size() == 3; }, 10000));
    QTest::qWait(50);
    // 100 s is less than the 120 s margin: the new token is stored and announced, but the session
    // already counts as ended.
    EXPECT_FALSE(auth->isLoggedIn());
    EXPECT_EQ(auth->accessToken(), QStringLiteral("tokC"));
    // The entries come from tokA, tokB and the repeated tokB. The refusal and the short-lived tokC
    // add none.
    EXPECT_EQ(auth->scadenze, (QList<int>{3480000, 3480000, 3480000}));
}

TEST_F(SignIn, without_a_client_id_or_a_page_nothing_is_sent)
{
    // Null answerer: closed unsigned, no signal.
    IDialoghiCloud::Set(nullptr);
    auto auth = Nuovo();
    QSignalSpy fatti(auth.get(), &OAuth2Base::loginDone);
    QSignalSpy errori(auth.get(), &OAuth2Base::sigErrorOccured);
    auth->login();
    QTest::qWait(100);
    EXPECT_TRUE(fatti.isEmpty());
    EXPECT_TRUE(errori.isEmpty());

    ImpostazioniGoogle vuote;
    ImpostazioniGoogle::Imposta(vuote);
    // The page is available again, so the missing client id alone must be what stops the sign-in.
    IDialoghiCloud::Set(&pagine);
    auto senza = Nuovo();
    QSignalSpy messaggi(senza.get(), &OAuth2Base::sigErrorOccured);
    senza->login();
    senza->loginWithDefaultToken();
    // One error for each of the two entry points, login() and loginWithDefaultToken().
    ASSERT_EQ(messaggi.size(), 2);
    EXPECT_TRUE(messaggi.first().first().toString().contains(QLatin1String("client id")));
    EXPECT_TRUE(pagine.caricati.isEmpty());
    EXPECT_TRUE(tls.server.requests().isEmpty());
}

} // namespace
