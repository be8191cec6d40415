/*
 * Creates the browser sign-in page and runs the commit dialog, both only on the application's main
 * thread, because widgets and message boxes may not be used from another one. A caller on a worker
 * thread gets the same answer as a cancelled dialog: null or false.
 */
#include "ui/cloud/dialoghicloudsistema.h"

#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "cloud/loginoauth2.h"
#include "ui/cloud/dlggooglecommit.h"
#include "ui/cloud/paginaloginbrowser.h"

#include <QApplication>
#include <QThread>

IPaginaLogin *DialoghiCloudSistema::CreaPaginaLogin(LoginOAuth2 *controllo, QWidget *)
{
    // No page can be shown from a worker thread: the sign-in is cancelled.
    if (!controllo || QThread::currentThread() != qApp->thread())
        return nullptr;
    // The check is made before the page exists, so a redirect the page could not listen on ends
    // here with a message and no browser is started.
    if (!PaginaLoginBrowser::IsRedirectLocale(controllo->GetRedirect())) {
        if (IDialoghi *dialoghi = ToolMgr::GetDialoghi())
            dialoghi->critical(
                QCoreApplication::translate(
                    "DialoghiCloudSistema",
                    "The sign-in opens in your web browser, which must come back to this "
                    "computer: give an address such as http://127.0.0.1:8400/ as \"RedirectUri\" "
                    "in the group \"Google\" of the program settings (now: '%1').")
                    .arg(controllo->GetRedirect().toString()));
        return nullptr;
    }
    // The page gets no parent here, so its release is up to whoever receives the pointer.
    return new PaginaLoginBrowser(controllo, controllo->GetRedirect());
}

bool DialoghiCloudSistema::ChiediCommitGoogle(RigaList &righe,
                                              const RigaList &gruppi,
                                              const Vista &vista,
                                              QWidget *genitore)
{
    if (QThread::currentThread() != qApp->thread())
        return false;
    // The dialog works on its own copy of the rows. The caller's list is replaced only after OK;
    // on Cancel it keeps the marks it came with.
    DlgGoogleCommit dialogo(righe, gruppi, vista, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    righe = dialogo.result();
    return true;
}
