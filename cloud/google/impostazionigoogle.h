#pragma once

#include <QString>

class QSettings;

// The addresses, scope and client credentials of the Google services: values
// of the program settings (group "Google"), all empty unless configured but
// the book lookup's, which has the public service as its default (a value
// set, even empty, overrides it). The service addresses are scheme and host
// (and port); the paths of each service are added by its connector.
struct ImpostazioniGoogle
{
    QString accountsUrl;         // "AccountsUrl": sign-in and token endpoints
    QString clientId;            // "ClientId"
    QString clientSecret;        // "ClientSecret"
    QString redirectUri;         // "RedirectUri"
    QString defaultRefreshToken; // "DefaultRefreshToken"
    QString contactsUrl;         // "ContactsUrl": the contacts feeds
    QString contactsScope;       // "ContactsScope"
    QString calendarUrl;         // "CalendarUrl"
    QString booksUrl;            // "BooksUrl"
    QString testAccount;         // "TestAccount": the account of the self-test

    // The book lookup's address where the store has none.
    static QString BooksUrlPredefinito();

    QString AuthUrl() const;
    QString TokenUrl() const;

    static ImpostazioniGoogle Leggi(QSettings &store);
    void Scrivi(QSettings &store) const;
    // The values in force: those set with Imposta, else the per-user store.
    static ImpostazioniGoogle Correnti();
    // Overrides the store for this run (tests); Ripristina ends it.
    static void Imposta(const ImpostazioniGoogle &valori);
    static void Ripristina();
};
