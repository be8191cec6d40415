#pragma once

#include "cloud/idialoghicloud.h"
#include "ui/cloud/dialoghicloudsistema.h"
#include "ui/dialog/dlgbase.h"

#include <QPointer>
#include <QUrl>

class LoginOAuth2;
class QVBoxLayout;
class QWebEngineView;

// The provider's sign-in pages in a web view. The dialog shows itself once
// its first page has loaded; each new address and each loaded page's title
// go to the sign-in controller, which closes it when the code or the token
// has come back.
class DlgOauth2Login : public DlgBase, public IPaginaLogin
{
    Q_OBJECT

public:
    DlgOauth2Login(QWidget *parent, LoginOAuth2 *controllo);
    ~DlgOauth2Login() override;

    // IPaginaLogin
    void Carica(const QUrl &indirizzo) override;
    bool IsAttiva() const override;
    void Chiudi() override;

    QWebEngineView *GetWebView() const { return webView; }

public slots:
    void retranslateUi();
    void urlChanged(const QUrl &url);
    void loadStarted();
    void loadFinished(bool ok);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RipristinaCursore();

    QVBoxLayout *verticalLayout = nullptr;
    QWebEngineView *webView = nullptr;
    QPointer<LoginOAuth2> m_controllo;
    int m_mostrato = 0;
    bool m_cursore = false;
};

// The sign-in pages in the web engine's view, for a build that links it; the
// commit dialog as the program's.
class DialoghiCloudFinestra : public DialoghiCloudSistema
{
public:
    IPaginaLogin *CreaPaginaLogin(LoginOAuth2 *controllo, QWidget *genitore) override;
};
