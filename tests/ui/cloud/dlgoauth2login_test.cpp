// The sign-in page on the web engine: loopback pages send the browser to the
// redirect address; only the one with the sign-in's state counts.
#include "ui/cloud/dlgoauth2login.h"

#include "cloud/google/googleoauth2.h"
#include "cloud/google/impostazionigoogle.h"
#include "cloud/idialoghicloud.h"
#include "tests/base/portal/loopbackserver.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

// A sign-in page that sends the browser on to the redirect address with a
// code and the state it was given, or with the state replaced.
QByteArray Pagina(const char *state)
{
    // The page needs no user: its script takes the redirect address and the state from its own
    // query and moves on after 300 ms.
    QByteArray html =
        "<html><head><title>Sign in</title></head><body><script>"
        "var p = new URLSearchParams(location.search);"
        "setTimeout(function() { location.href = p.get('redirect_uri') + '?code=4/web&state=' + ";
    // Null passes on the state the sign-in sent. A text becomes a quoted script literal, so
    // "forged" ends the address with state=forged; it must not contain a single quote, which would
    // end the literal early.
    html += state ? QByteArray("'") + state + "'" : QByteArray("p.get('state')");
    html += "; }, 300);</script>Sign in</body></html>";
    return html;
}

// Serves the whole sign-in from a loopback server: login page, redirect target and token address.
// The constructor points the Google settings there and registers the window layer's dialogs, and
// the destructor undoes both. A test sets its login page with Autorizzazione before it calls
// login.
class PaginaLogin : public ::testing::Test
{
protected:
    PaginaLogin()
    {
        server.start();
        LoopbackServer::Answer fine;
        // The redirect target is a real page, and its title tells a test that the browser has
        // arrived there.
        fine.body = "<html><head><title>Done</title></head><body>ok</body></html>";
        fine.contentType = "text/html";
        server.setAnswer(QStringLiteral("/callback"), fine);
        LoopbackServer::Answer token;
        token.body = R"({"access_token":"tokW","expires_in":3600})";
        token.contentType = "application/json";
        server.setAnswer(QStringLiteral("/o/oauth2/token"), token);
        ImpostazioniGoogle valori;
        // Only the base is set; the sign-in adds the /o/oauth2/auth and /o/oauth2/token paths
        // answered here.
        valori.accountsUrl = server.base();
        valori.clientId = QStringLiteral("client-1");
        valori.redirectUri = server.base() + QStringLiteral("/callback");
        ImpostazioniGoogle::Imposta(valori);
        IDialoghiCloud::Set(&dialoghi);
    }
    ~PaginaLogin() override
    {
        // The registered object is a member and is destroyed after this body, so the global
        // pointer is cleared first.
        IDialoghiCloud::Set(nullptr);
        ImpostazioniGoogle::Ripristina();
    }
    void Autorizzazione(const QByteArray &html)
    {
        LoopbackServer::Answer pagina;
        pagina.body = html;
        pagina.contentType = "text/html";
        server.setAnswer(QStringLiteral("/o/oauth2/auth"), pagina);
    }

    LoopbackServer server;
    DialoghiCloudFinestra dialoghi;
};

TEST_F(PaginaLogin, the_redirect_with_the_state_signs_in_and_closes_the_page)
{
    Autorizzazione(Pagina(nullptr));
    GoogleOAuth2 auth(nullptr, QStringLiteral("me@example.org"), QStringLiteral("scope-1"));
    // The spy is connected before login, so the signal cannot be missed.
    QSignalSpy fatto(&auth, &OAuth2Base::loginDone);
    auth.login();
    ASSERT_NE(auth.loginDialog(), nullptr);
    auto *dialogo = dynamic_cast<DlgOauth2Login *>(auth.loginDialog()->GetPagina());
    ASSERT_NE(dialogo, nullptr);
    // Shown once its first page has loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogo->isVisible(); }, 30000));
    EXPECT_TRUE(dialogo->windowTitle().endsWith(QStringLiteral(" - Authentication")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fatto.isEmpty(); }, 30000));
    EXPECT_EQ(auth.accessToken(), QStringLiteral("tokW"));
    EXPECT_TRUE(auth.isLoggedIn());
    // One code is exchanged exactly once, even though the page and its redirect cause several
    // loads.
    ASSERT_EQ(server.countFor(QStringLiteral("/o/oauth2/token")), 1);
    for (const auto &r : server.requests()) {
        if (r.url.path() == QLatin1String("/o/oauth2/token")) {
            EXPECT_EQ(QUrlQuery(QString::fromUtf8(r.body)).queryItemValue(QStringLiteral("code")),
                      QStringLiteral("4/web"));
        }
    }
    EXPECT_EQ(auth.loginDialog(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PaginaLogin, a_redirect_with_another_state_is_ignored)
{
    Autorizzazione(Pagina("forged"));
    GoogleOAuth2 auth(nullptr, QString(), QStringLiteral("scope-1"));
    QSignalSpy fatto(&auth, &OAuth2Base::loginDone);
    auth.login();
    auto *dialogo = dynamic_cast<DlgOauth2Login *>(auth.loginDialog()->GetPagina());
    ASSERT_NE(dialogo, nullptr);
    // First the server sees the redirect, then the view shows its page. Without both waits an
    // empty spy could simply mean that nothing had happened yet.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return server.countFor(QStringLiteral("/callback")) == 1; }, 30000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialogo->GetWebView()->title() == QLatin1String("Done"); }, 30000));
    // Leaves time for a token request to arrive if the foreign state were accepted after all.
    QTest::qWait(200);
    EXPECT_TRUE(fatto.isEmpty());
    EXPECT_EQ(server.countFor(QStringLiteral("/o/oauth2/token")), 0);
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(auth.accessToken().isEmpty());
}

} // namespace
