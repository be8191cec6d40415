/*
 * Shows the sign-in in an embedded web view and passes its progress to the LoginOAuth2 controller.
 * The view's signals drive it: urlChanged forwards addresses, loadStarted sets a wait cursor, and
 * loadFinished shows the dialog the first time, restores the cursor and forwards the title.
 * m_cursore records whether this dialog has an override cursor in place, so that each one set is
 * taken back once.
 */
#include "ui/cloud/dlgoauth2login.h"

#include "cloud/loginoauth2.h"

#include <QApplication>
#include <QThread>
#include <QVBoxLayout>
#include <QWebEngineView>

DlgOauth2Login::DlgOauth2Login(QWidget *parent, LoginOAuth2 *controllo)
    : DlgBase(parent)
    , m_controllo(controllo)
{
    setObjectName(QStringLiteral("DlgOauth2Login"));
    setWindowModality(Qt::ApplicationModal);
    resize(395, 280);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    webView = new QWebEngineView(this);
    webView->setUrl(QUrl(QStringLiteral("about:blank")));
    verticalLayout->addWidget(webView);
    setWindowTitle(QApplication::applicationName() + QStringLiteral(" - ") + tr("Authentication"));
    connect(webView, &QWebEngineView::urlChanged, this, &DlgOauth2Login::urlChanged);
    connect(webView, &QWebEngineView::loadStarted, this, &DlgOauth2Login::loadStarted);
    connect(webView, &QWebEngineView::loadFinished, this, &DlgOauth2Login::loadFinished);
}

// Closing in the middle of a load would otherwise leave the wait cursor on the whole application.
DlgOauth2Login::~DlgOauth2Login()
{
    RipristinaCursore();
}

void DlgOauth2Login::retranslateUi()
{
    setWindowTitle(QString());
}

void DlgOauth2Login::Carica(const QUrl &indirizzo)
{
    webView->setUrl(indirizzo);
}

bool DlgOauth2Login::IsAttiva() const
{
    return isActiveWindow();
}

// Ends the dialog with the Accepted result, unlike a window closed by the user.
void DlgOauth2Login::Chiudi()
{
    accept();
}

// Qt keeps override cursors on a stack, so restoring without the flag could remove one set by
// other code. Repeated calls are harmless.
void DlgOauth2Login::RipristinaCursore()
{
    if (m_cursore) {
        QApplication::restoreOverrideCursor();
        m_cursore = false;
    }
}

void DlgOauth2Login::urlChanged(const QUrl &url)
{
    if (m_controllo)
        m_controllo->urlChanged(url);
}

void DlgOauth2Login::loadStarted()
{
    // Several loads may start before one finishes; only the first pushes a cursor, so a single
    // restore is enough.
    if (!m_cursore) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursore = true;
    }
}

void DlgOauth2Login::loadFinished(bool ok)
{
    // A failed first load shows the dialog too, so the user sees the view instead of waiting for a
    // window that never comes.
    if (!m_mostrato) {
        webView->adjustSize();
        adjustSize();
        m_mostrato = 1;
        show();
    }
    RipristinaCursore();
    // Done last, because the controller may close the dialog in answer to the title. A failed load
    // is not reported to it, and the guarded pointer is null once the controller has been
    // destroyed.
    if (ok && m_controllo)
        m_controllo->titoloCaricato(webView->title(), webView->url());
}

void DlgOauth2Login::showEvent(QShowEvent *event)
{
    RipristinaCursore();
    DlgBase::showEvent(event);
}

IPaginaLogin *DialoghiCloudFinestra::CreaPaginaLogin(LoginOAuth2 *controllo, QWidget *genitore)
{
    // No page can be shown from a worker thread: the sign-in is cancelled.
    if (QThread::currentThread() != qApp->thread())
        return nullptr;
    return new DlgOauth2Login(genitore, controllo);
}
