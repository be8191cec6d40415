#pragma once

#include "cloud/oauth2base.h"

// The sign-in at Google: endpoints, client credentials and redirect address
// from the settings (ImpostazioniGoogle); nothing is built in.
class GoogleOAuth2 : public OAuth2Base
{
    Q_OBJECT

public:
    GoogleOAuth2(QWidget *parentWidget, const QString &loginHint, const QString &scope);

    // Signs in with the configured default refresh token; an error when none
    // is configured.
    void loginWithDefaultToken() override;

private:
    QString m_defaultRefreshToken;
};
