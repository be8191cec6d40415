#pragma once

#include "cloud/idialoghicloud.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>

class LoginOAuth2;
class QTcpSocket;

// The provider's sign-in pages in the user's web browser. The provider sends
// the browser back to the redirect address, which must be an http address on
// this computer (127.0.0.1, ::1 or localhost, with its port): the page waits
// there for that one request, hands its address to the sign-in controller and
// answers the browser with a short page saying how the sign-in ended.
class PaginaLoginBrowser : public QObject, public IPaginaLogin
{
    Q_OBJECT

public:
    PaginaLoginBrowser(LoginOAuth2 *controllo, const QUrl &redirect);
    ~PaginaLoginBrowser() override;

    // True for an http address on this computer with a port.
    static bool IsRedirectLocale(const QUrl &redirect);

    // IPaginaLogin: starts waiting at the redirect address and opens the
    // address in the browser; a failure of either is said in a box.
    void Carica(const QUrl &indirizzo) override;
    bool IsAttiva() const override;
    void Chiudi() override;

private:
    void NuovaConnessione();
    void Leggi(QTcpSocket *socket);
    void Rispondi(QTcpSocket *socket, int stato, const QString &testo);

    QPointer<LoginOAuth2> m_controllo;
    QUrl m_redirect;
    QTcpServer m_server;
    bool m_chiusa = false;
};
