/*
 * Runs a sign-in from login to a usable access token. With a refresh token login posts a renewal;
 * otherwise it makes a LoginOAuth2, gives it a page and loads codeLoginUrl, and the code that
 * comes back is posted for tokens. replyFinished reads the token replies, stores the tokens, emits
 * loginDone, sets the expiry timer and drops the controller. The logged-in flag is separate from
 * the token text: the timer ends the session but leaves the text in place.
 */
#include "cloud/oauth2base.h"

#include "cloud/idialoghicloud.h"
#include "cloud/loginoauth2.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRandomGenerator>

namespace {

QString NuovoState()
{
    // 24 random bytes are filled as six 32-bit words and give 32 Base64 characters; the URL
    // alphabet lets them stand in an address unescaped.
    QByteArray byte(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(byte.data()),
                                          byte.size() / 4);
    return QString::fromLatin1(
        byte.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

OAuth2Base::OAuth2Base(QWidget *parentWidget,
                       const QString &loginHint,
                       const QString &scope,
                       const QString &authUrl,
                       const QString &tokenUrl,
                       const QString &clientId,
                       const QString &clientSecret,
                       const QString &redirectUri)
    : CloudBase(nullptr)
    , m_scope(scope)
    , m_loginHint(loginHint)
    , m_authUrl(authUrl)
    , m_tokenUrl(tokenUrl)
    , m_clientId(clientId)
    , m_clientSecret(clientSecret)
    , m_redirectUri(redirectUri)
    , m_parentWidget(parentWidget)
{
    m_scadenza.setSingleShot(true);
    connect(&m_scadenza, &QTimer::timeout, this, &OAuth2Base::resetAccessToken);
    // Connected in the constructor, so onLoginDone runs before slots connected later, and those
    // find isLoggedIn true.
    connect(this, &OAuth2Base::loginDone, this, &OAuth2Base::onLoginDone);
}

OAuth2Base::~OAuth2Base()
{
    // The controller has no parent, so it is deleted here together with the page it owns; the
    // QPointer is null if it is already gone.
    delete m_loginDialog.data();
}

void OAuth2Base::setSslConfiguration(const QSslConfiguration &configuration)
{
    m_ssl = configuration;
    m_sslImpostata = true;
}

void OAuth2Base::deleteLoginDialog()
{
    if (m_loginDialog) {
        // This can run inside a signal of the controller, as from accessTokenObtained, so the
        // object is cut off now and deleted later.
        m_loginDialog->disconnect(this);
        m_loginDialog->deleteLater();
    }
    m_loginDialog = nullptr;
}

void OAuth2Base::login()
{
    if (m_clientId.isEmpty()) {
        emit sigErrorOccured(
            tr("The sign-in is not configured: the client id of the service is empty."));
        return;
    }
    if (!m_refreshToken.isEmpty()) {
        getAccessTokenFromRefreshToken();
        return;
    }
    deleteLoginDialog();
    // Renewed before the controller and codeLoginUrl are made, since both must use the same text.
    m_state = NuovoState();
    auto *controllo = new LoginOAuth2(m_redirectUri, QUrl(m_authUrl), m_state);
    m_loginDialog = controllo;
    connect(controllo, &LoginOAuth2::accessTokenObtained, this, &OAuth2Base::accessTokenObtained);
    connect(controllo, &LoginOAuth2::codeObtained, this, &OAuth2Base::codeObtained);
    IPaginaLogin *pagina = IDialoghiCloud::Get()->CreaPaginaLogin(controllo, m_parentWidget);
    // Without a page the sign-in ends as an unsigned close: no signal.
    if (!pagina)
        return;
    controllo->SetPagina(pagina);
    pagina->Carica(QUrl(codeLoginUrl()));
}

QString OAuth2Base::tokenLoginUrl() const
{
    // One arg call with all the values fills the markers in a single pass, so a "%2" inside a
    // value is not taken for a marker.
    return QStringLiteral("%1?client_id=%2&redirect_uri=%3&response_type=token&scope=%4&login_hint="
                          "%5&state=%6")
        .arg(m_authUrl, m_clientId, m_redirectUri, m_scope, m_loginHint, m_state);
}

QString OAuth2Base::codeLoginUrl() const
{
    return QStringLiteral(
               "%1?client_id=%2&redirect_uri=%3&response_type=code&scope=%4&login_hint=%5"
               "&approval_prompt=force&access_type=offline&state=%6")
        .arg(m_authUrl, m_clientId, m_redirectUri, m_scope, m_loginHint, m_state);
}

void OAuth2Base::clearTokens()
{
    m_accessToken.clear();
    m_refreshToken.clear();
}

bool OAuth2Base::isLoginDialogActive() const
{
    return m_loginDialog && m_loginDialog->IsAttiva();
}

void OAuth2Base::onLoginDone()
{
    m_loggedIn = true;
}

void OAuth2Base::resetAccessToken()
{
    m_loggedIn = false;
}

void OAuth2Base::accessTokenObtained()
{
    if (!m_loginDialog)
        return;
    m_accessToken = m_loginDialog->accessToken();
    // Receivers run while the controller still exists; it is dropped only afterwards.
    emit loginDone();
    deleteLoginDialog();
}

void OAuth2Base::postToken(const QByteArray &body)
{
    QNetworkRequest richiesta{QUrl(m_tokenUrl)};
    if (m_sslImpostata)
        richiesta.setSslConfiguration(m_ssl);
    richiesta.setHeader(QNetworkRequest::ContentTypeHeader,
                        QStringLiteral("application/x-www-form-urlencoded"));
    manager.post(richiesta, body);
}

void OAuth2Base::codeObtained()
{
    if (!m_loginDialog)
        return;
    m_authorizationCode = m_loginDialog->code();
    const QString corpo = QStringLiteral("client_id=") + m_clientId
                          + QStringLiteral("&redirect_uri=") + m_redirectUri
                          + QStringLiteral("&client_secret=") + m_clientSecret
                          + QStringLiteral("&grant_type=authorization_code")
                          + QStringLiteral("&code=") + m_authorizationCode;
    // The controller is kept for now; replyFinished drops it once a good reply is in.
    postToken(corpo.toUtf8());
}

void OAuth2Base::getAccessTokenFromRefreshToken()
{
    const QString corpo = QStringLiteral("client_id=") + m_clientId
                          + QStringLiteral("&client_secret=") + m_clientSecret
                          + QStringLiteral("&grant_type=refresh_token")
                          + QStringLiteral("&refresh_token=") + m_refreshToken;
    postToken(corpo.toLatin1());
}

void OAuth2Base::startExpiryTimer(int ms)
{
    m_scadenza.start(ms);
}

void OAuth2Base::replyFinished(QNetworkReply *reply)
{
    if (!reply)
        return;
    const QString errore = reply->errorString();
    const QJsonDocument documento = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    // An empty object is refused like broken JSON. This return and the next one leave the
    // controller in place.
    if (documento.isNull() || documento.isEmpty() || !documento.isObject()) {
        emit sigErrorOccured(tr("Bad response from server:") + QLatin1Char('\n') + errore);
        return;
    }
    const QJsonObject risposta = documento.object();
    if (risposta.contains(QLatin1String("error"))) {
        // Only the error code: a description may echo what was sent.
        const QJsonValue valore = risposta.value(QLatin1String("error"));
        // The error is either a plain string or an object, of which the "status" text is reported.
        emit sigErrorOccured(valore.isString()
                                 ? valore.toString()
                                 : valore.toObject().value(QLatin1String("status")).toString());
        return;
    }
    // A reply may come without a refresh token; the one in hand is then kept.
    const QString refresh = risposta.value(QLatin1String("refresh_token")).toString();
    if (!refresh.isEmpty() && refresh != m_refreshToken)
        m_refreshToken = refresh;
    const QString token = risposta.value(QLatin1String("access_token")).toString();
    const int scade = risposta.value(QLatin1String("expires_in")).toInt();
    if (!token.isEmpty()) {
        if (token != m_accessToken) {
            m_accessToken = token;
            emit loginDone();
        }
        // Two minutes before the token expires; a shorter life ends the
        // session at once, so that the next sign-in renews.
        if (scade > 120) {
            // A life of 3600 seconds gives (3600 - 120) * 1000 = 3480000 ms.
            startExpiryTimer((scade - 120) * 1000);
        } else {
            // A missing expires_in reads as 0 and comes here too. A loginDone emitted above has
            // already run its receivers, so the session is switched off after them.
            m_scadenza.stop();
            resetAccessToken();
        }
    }
    deleteLoginDialog();
}
