#pragma once

#include "cloud/idialoghicloud.h"

// The program's cloud dialogs: the sign-in in the user's web browser, which
// comes back to a redirect address on this computer, and the commit dialog of
// the contacts synchronisation.
class DialoghiCloudSistema : public IDialoghiCloud
{
public:
    // A browser page for a loopback http redirect; otherwise null, with a box
    // naming the setting to give.
    IPaginaLogin *CreaPaginaLogin(LoginOAuth2 *controllo, QWidget *genitore) override;
    // The commit dialog, run modally.
    bool ChiediCommitGoogle(RigaList &righe,
                            const RigaList &gruppi,
                            const Vista &vista,
                            QWidget *genitore) override;
};
