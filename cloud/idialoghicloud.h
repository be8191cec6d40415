#pragma once

class LoginOAuth2;
class RigaList;
class Vista;
class QUrl;
class QWidget;

// The page a sign-in runs in: the provider's pages shown to the user. The
// sign-in object owns it through its LoginOAuth2.
class IPaginaLogin
{
public:
    virtual ~IPaginaLogin();
    // Loads the address; the page shows itself once its first load ended.
    virtual void Carica(const QUrl &indirizzo) = 0;
    // True while the page is the active window.
    virtual bool IsAttiva() const = 0;
    // Closes the page as accepted.
    virtual void Chiudi() = 0;
};

// The dialogs of the web-service connectors. The window layer installs the
// real ones; until then, and in command-line runs, the null answerer opens no
// page: a sign-in ends as if the user had closed it unsigned.
class IDialoghiCloud
{
public:
    virtual ~IDialoghiCloud();

    // A new sign-in page for the controller, which hears its addresses and
    // titles; null when none can be shown.
    virtual IPaginaLogin *CreaPaginaLogin(LoginOAuth2 *controllo, QWidget *genitore);
    // The contacts changes about to be sent, shown for the user to leave some
    // out (selection mark, secondary field 100, of each row); false for
    // Cancel. The null answerer cancels: nothing is sent.
    virtual bool ChiediCommitGoogle(RigaList &righe,
                                    const RigaList &gruppi,
                                    const Vista &vista,
                                    QWidget *genitore);

    // The installed dialogs, else the null answerer (never null).
    static IDialoghiCloud *Get();
    // Not owned; null goes back to the null answerer.
    static void Set(IDialoghiCloud *dialoghi);
};
