/*
 * Passes the settings in force at construction to the OAuth base and keeps the default refresh
 * token for a sign-in without the user's own, so later changes to the settings reach only objects
 * built afterwards.
 */
#include "cloud/google/googleoauth2.h"

#include "cloud/google/impostazionigoogle.h"

namespace {

ImpostazioniGoogle Valori()
{
    return ImpostazioniGoogle::Correnti();
}

} // namespace

GoogleOAuth2::GoogleOAuth2(QWidget *parentWidget, const QString &loginHint, const QString &scope)
    : OAuth2Base(parentWidget,
                 loginHint,
                 scope,
                 Valori().AuthUrl(),
                 Valori().TokenUrl(),
                 Valori().clientId,
                 Valori().clientSecret,
                 Valori().redirectUri)
    , m_defaultRefreshToken(Valori().defaultRefreshToken)
{}

void GoogleOAuth2::loginWithDefaultToken()
{
    if (m_defaultRefreshToken.isEmpty()) {
        emit sigErrorOccured(tr("No default refresh token is configured."));
        return;
    }
    // Stored first, because login() takes no token as an argument.
    setRefreshToken(m_defaultRefreshToken);
    login();
}
