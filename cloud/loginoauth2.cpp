/*
 * Watches the addresses and titles that a sign-in page reports and ends the sign-in at the first
 * one carrying a code or token together with the state sent. Both slots check the origin, then the
 * state, store the result, call Fine and emit their signal last. After Fine further reports are
 * dropped, so one object serves one sign-in.
 */
#include "cloud/loginoauth2.h"

#include "cloud/idialoghicloud.h"

#include <QRegularExpression>
#include <QUrlQuery>

LoginOAuth2::LoginOAuth2(const QString &redirectUri, const QUrl &authUrl, const QString &state)
    : m_redirect(redirectUri)
    , m_authUrl(authUrl)
    , m_state(state)
{}

LoginOAuth2::~LoginOAuth2() = default;

void LoginOAuth2::SetPagina(IPaginaLogin *pagina)
{
    m_pagina.reset(pagina);
}

bool LoginOAuth2::IsAttiva() const
{
    return m_pagina && m_pagina->IsAttiva();
}

bool LoginOAuth2::DalRedirect(const QUrl &url) const
{
    // A redirect without scheme or host matches nothing; otherwise two empty parts would compare
    // equal.
    if (!m_redirect.isValid() || m_redirect.scheme().isEmpty() || m_redirect.host().isEmpty())
        return false;
    const auto percorso = [](const QUrl &u) {
        const QString p = u.path();
        return p.isEmpty() ? QStringLiteral("/") : p;
    };
    // A port left out reads as -1, so an address that spells out its default port does not match a
    // redirect that omits it.
    return url.scheme().compare(m_redirect.scheme(), Qt::CaseInsensitive) == 0
           && url.host().compare(m_redirect.host(), Qt::CaseInsensitive) == 0
           && url.port(-1) == m_redirect.port(-1) && percorso(url) == percorso(m_redirect);
}

void LoginOAuth2::urlChanged(const QUrl &url)
{
    if (m_finito || m_state.isEmpty() || !DalRedirect(url))
        return;
    // The token comes back in the fragment, the code in the query; when the fragment has a token
    // the query is not looked at.
    const QUrlQuery frammento(url.fragment(QUrl::FullyEncoded));
    if (frammento.hasQueryItem(QStringLiteral("access_token"))) {
        const QString token =
            frammento.queryItemValue(QStringLiteral("access_token"), QUrl::FullyDecoded);
        if (frammento.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_state
            || token.isEmpty())
            return;
        m_accessToken = token;
        Fine();
        emit accessTokenObtained();
        return;
    }
    const QUrlQuery query(url);
    const QString codice = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (codice.isEmpty()
        || query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_state)
        return;
    m_code = codice;
    Fine();
    emit codeObtained();
}

void LoginOAuth2::titoloCaricato(const QString &titolo, const QUrl &url)
{
    if (m_finito || m_state.isEmpty() || !titolo.contains(QLatin1String("code=")))
        return;
    // The approval page of the sign-in host itself, nothing else.
    if (m_authUrl.host().isEmpty() || url.host().compare(m_authUrl.host(), Qt::CaseInsensitive) != 0
        || url.port(-1) != m_authUrl.port(-1)
        || url.scheme().compare(m_authUrl.scheme(), Qt::CaseInsensitive) != 0)
        return;
    // "Success state=...&code=..."
    for (const QString &parte :
         titolo.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        if (!parte.contains(QLatin1String("code=")))
            continue;
        // Parsed as a query, "state=abc&code=xyz" yields both values; the word "Success" was
        // skipped above for lacking "code=".
        const QUrlQuery query(parte);
        const QString codice = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        if (codice.isEmpty()
            || query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != m_state)
            continue;
        m_code = codice;
        Fine();
        emit codeObtained();
        return;
    }
}

void LoginOAuth2::Fine()
{
    // Set before the page closes, so that an address or title reported while it closes finds the
    // sign-in ended.
    m_finito = true;
    if (m_pagina)
        m_pagina->Chiudi();
}
