#pragma once

#include "base/services/idialoghi.h"
#include "tests/base/portal/loopbackserver.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QStringList>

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

} // namespace cloudtest
