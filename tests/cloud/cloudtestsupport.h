#pragma once

#include "base/services/idialoghi.h"
#include "cloud/idialoghicloud.h"
#include "tests/base/portal/loopbackserver.h"

#include <QFile>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace cloudtest {

// Records the critical messages.
class DialoghiMessaggi : public DialoghiNulli
{
public:
    void critical(const QString &testo) override { critici << testo; }
    QStringList critici;
};

// A loopback HTTPS server with the test certificate, and the TLS settings
// that trust it.
struct ServerTls
{
    ServerTls()
    {
        QFile cert(QStringLiteral(":/portaltest/testcert.pem"));
        QFile chiave(QStringLiteral(":/portaltest/testkey.pem"));
        cert.open(QIODevice::ReadOnly);
        chiave.open(QIODevice::ReadOnly);
        certificato = QSslCertificate(cert.readAll(), QSsl::Pem);
        server.useTls(certificato, QSslKey(chiave.readAll(), QSsl::Rsa, QSsl::Pem));
        server.start();
        fidato = QSslConfiguration::defaultConfiguration();
        fidato.setCaCertificates({certificato});
    }
    void Risposta(const QString &percorso, const QByteArray &corpo, int stato = 200)
    {
        LoopbackServer::Answer risposta;
        risposta.body = corpo;
        risposta.status = stato;
        server.setAnswer(percorso, risposta);
    }

    LoopbackServer server;
    QSslCertificate certificato;
    QSslConfiguration fidato;
};

// A sign-in page that only records the addresses it was asked to load.
class PaginaProva : public IPaginaLogin
{
public:
    explicit PaginaProva(QList<QUrl> *caricati)
        : m_caricati(caricati)
    {}
    void Carica(const QUrl &indirizzo) override { m_caricati->append(indirizzo); }
    bool IsAttiva() const override { return true; }
    void Chiudi() override {}

private:
    QList<QUrl> *m_caricati;
};

// Cloud dialogs whose sign-ins get a recording page: the last controller and
// every address loaded.
template<class Base = IDialoghiCloud>
class ConPaginaProva : public Base
{
public:
    IPaginaLogin *CreaPaginaLogin(LoginOAuth2 *controllo, QWidget *) override
    {
        login = controllo;
        return new PaginaProva(&caricati);
    }
    LoginOAuth2 *login = nullptr;
    QList<QUrl> caricati;
};

} // namespace cloudtest
