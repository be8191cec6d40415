#pragma once

#include "cloud/cloudbase.h"
#include "cloud/loginoauth2.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

class QWidget;

// OAuth 2.0 sign-in as an installed application: the authorization-code flow
// in a sign-in page, the exchange of the code for tokens, the renewal from a
// refresh token, and the token replies. Tokens live in this object only,
// never in settings, files or the log. Each sign-in sends a random state and
// takes a code or token only back with it.
class OAuth2Base : public CloudBase
{
    Q_OBJECT

public:
    OAuth2Base(QWidget *parentWidget,
               const QString &loginHint,
               const QString &scope,
               const QString &authUrl,
               const QString &tokenUrl,
               const QString &clientId,
               const QString &clientSecret,
               const QString &redirectUri);
    ~OAuth2Base() override;

    // Renews from the refresh token, else opens the sign-in page.
    void login();
    // The address of a sign-in that delivers the token in the page address;
    // nothing calls it.
    QString tokenLoginUrl() const;
    // The address of the authorization-code sign-in, with the current state.
    QString codeLoginUrl() const;

    QString accessToken() const { return m_accessToken; }
    bool isLoggedIn() const { return m_loggedIn; }
    bool hasRefreshToken() const { return !m_refreshToken.isEmpty(); }
    void clearTokens();
    bool isLoginDialogActive() const;
    // The controller of the sign-in page in use, null when none.
    LoginOAuth2 *loginDialog() const { return m_loginDialog; }
    // The state sent by the current sign-in.
    QString state() const { return m_state; }

    virtual void loginWithDefaultToken() = 0;

    // The TLS settings of the token requests (tests trust their own certificate).
    void setSslConfiguration(const QSslConfiguration &configuration);
    // The expiry timer of the access token.
    const QTimer &expiryTimer() const { return m_scadenza; }

signals:
    void loginDone();
    void sigErrorOccured(QString error);

public slots:
    void accessTokenObtained();
    void codeObtained();
    void getAccessTokenFromRefreshToken();
    void onLoginDone();
    void resetAccessToken();

protected slots:
    void replyFinished(QNetworkReply *reply) override;

protected:
    // Runs resetAccessToken after ms milliseconds.
    virtual void startExpiryTimer(int ms);
    void setRefreshToken(const QString &token) { m_refreshToken = token; }
    void postToken(const QByteArray &body);
    void deleteLoginDialog();

    QString m_accessToken;
    QString m_refreshToken;
    QString m_authorizationCode;
    QString m_scope;
    QString m_loginHint;
    bool m_loggedIn = false;
    QString m_authUrl;
    QString m_tokenUrl;
    QString m_clientId;
    QString m_clientSecret;
    QString m_redirectUri;
    QPointer<LoginOAuth2> m_loginDialog;
    QPointer<QWidget> m_parentWidget;
    QString m_state;
    QTimer m_scadenza;
    QSslConfiguration m_ssl;
    bool m_sslImpostata = false;
};
