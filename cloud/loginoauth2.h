#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class IPaginaLogin;

// One sign-in in a page of the provider: picks the access token or the
// authorization code out of the page's addresses and titles. Only what
// arrives from the configured redirect address, or as the title of a page of
// the configured sign-in host, with the state this sign-in sent, counts.
class LoginOAuth2 : public QObject
{
    Q_OBJECT

public:
    // redirectUri: the registered redirect; authUrl: the authorisation
    // endpoint, whose host serves the approval page; state: the text sent.
    LoginOAuth2(const QString &redirectUri, const QUrl &authUrl, const QString &state);
    ~LoginOAuth2() override;

    // Takes the page (owned), null for none.
    void SetPagina(IPaginaLogin *pagina);
    IPaginaLogin *GetPagina() const { return m_pagina.get(); }
    bool IsAttiva() const;

    QString accessToken() const { return m_accessToken; }
    QString code() const { return m_code; }
    QString state() const { return m_state; }
    QUrl GetRedirect() const { return m_redirect; }

signals:
    void accessTokenObtained();
    void codeObtained();

public slots:
    // A new address of the page.
    void urlChanged(const QUrl &url);
    // A page of the address has loaded with this title.
    void titoloCaricato(const QString &titolo, const QUrl &url);

private:
    bool DalRedirect(const QUrl &url) const;
    void Fine();

    QUrl m_redirect;
    QUrl m_authUrl;
    QString m_state;
    QString m_accessToken;
    QString m_code;
    bool m_finito = false;
    std::unique_ptr<IPaginaLogin> m_pagina;
};
