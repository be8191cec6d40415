/*
 * Loads and saves the Google settings and decides which set is in force. Correnti() returns the
 * set held by Imposta() while there is one, and otherwise reads the default QSettings again on
 * each call, so a change in the store shows at the next call. Leggi() and Scrivi() share one group
 * and the same keys, so a key changed in one has to change in the other.
 */
#include "cloud/google/impostazionigoogle.h"

#include "base/services/impostazionibase.h"

#include <QSettings>

#include <memory>

namespace {

// Holds the override; a null pointer means that none is set and the store counts.
std::unique_ptr<ImpostazioniGoogle> &Imposte()
{
    static std::unique_ptr<ImpostazioniGoogle> valori;
    return valori;
}

// Drops all trailing slashes, so "host/" and "host//" both become "host" and the appended path
// starts with exactly one slash.
QString Base(const QString &indirizzo)
{
    QString base = indirizzo;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

} // namespace

QString ImpostazioniGoogle::AuthUrl() const
{
    // Without a configured host the result is empty, not a bare path that would look like an
    // address.
    return accountsUrl.isEmpty() ? QString() : Base(accountsUrl) + QStringLiteral("/o/oauth2/auth");
}

QString ImpostazioniGoogle::TokenUrl() const
{
    return accountsUrl.isEmpty() ? QString()
                                 : Base(accountsUrl) + QStringLiteral("/o/oauth2/token");
}

QString ImpostazioniGoogle::BooksUrlPredefinito()
{
    return QStringLiteral("https://www.googleapis.com");
}

ImpostazioniGoogle ImpostazioniGoogle::Leggi(QSettings &store)
{
    ImpostazioniGoogle valori;
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_GOOGLE));
    valori.accountsUrl = store.value(QStringLiteral("AccountsUrl")).toString();
    valori.clientId = store.value(QStringLiteral("ClientId")).toString();
    valori.clientSecret = store.value(QStringLiteral("ClientSecret")).toString();
    valori.redirectUri = store.value(QStringLiteral("RedirectUri")).toString();
    valori.defaultRefreshToken = store.value(QStringLiteral("DefaultRefreshToken")).toString();
    valori.contactsUrl = store.value(QStringLiteral("ContactsUrl")).toString();
    valori.contactsScope = store.value(QStringLiteral("ContactsScope")).toString();
    valori.calendarUrl = store.value(QStringLiteral("CalendarUrl")).toString();
    valori.booksUrl = store.value(QStringLiteral("BooksUrl"), BooksUrlPredefinito()).toString();
    valori.testAccount = store.value(QStringLiteral("TestAccount")).toString();
    store.endGroup();
    return valori;
}

void ImpostazioniGoogle::Scrivi(QSettings &store) const
{
    store.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_GOOGLE));
    store.setValue(QStringLiteral("AccountsUrl"), accountsUrl);
    store.setValue(QStringLiteral("ClientId"), clientId);
    store.setValue(QStringLiteral("ClientSecret"), clientSecret);
    store.setValue(QStringLiteral("RedirectUri"), redirectUri);
    store.setValue(QStringLiteral("DefaultRefreshToken"), defaultRefreshToken);
    store.setValue(QStringLiteral("ContactsUrl"), contactsUrl);
    store.setValue(QStringLiteral("ContactsScope"), contactsScope);
    store.setValue(QStringLiteral("CalendarUrl"), calendarUrl);
    // Written even when empty: the key then exists, and Leggi() no longer falls back on the
    // default.
    store.setValue(QStringLiteral("BooksUrl"), booksUrl);
    store.setValue(QStringLiteral("TestAccount"), testAccount);
    store.endGroup();
}

ImpostazioniGoogle ImpostazioniGoogle::Correnti()
{
    if (Imposte())
        return *Imposte();
    QSettings store;
    return Leggi(store);
}

void ImpostazioniGoogle::Imposta(const ImpostazioniGoogle &valori)
{
    // Keeps its own copy, replacing an earlier override.
    Imposte() = std::make_unique<ImpostazioniGoogle>(valori);
}

void ImpostazioniGoogle::Ripristina()
{
    Imposte().reset();
}
