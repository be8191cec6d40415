/*
 * Opens the dialogs of the apps manager through one replaceable object: a file-level pointer, read
 * by Get, decides whether a call runs a real modal dialog or falls back to the base class, which
 * cancels.
 */
#include "ui/korapp/apps/idialoghiaddons.h"

#include "ui/korapp/apps/dlgdetailsaddon.h"
#include "ui/korapp/apps/dlggestisciaddons.h"
#include "ui/korapp/apps/dlggestiscifiltri.h"

namespace {

// Null means the cancelling dialogs. The object is not owned, so whoever passes it to Set must
// keep it alive while it is installed.
IDialoghiAddons *s_dialoghi = nullptr;

} // namespace

IDialoghiAddons::~IDialoghiAddons() = default;

bool IDialoghiAddons::GestisciAddons(KorDataWindow *, QWidget *)
{
    return false;
}

bool IDialoghiAddons::GestisciFiltri(int, KorCartella *, const QString &, QWidget *)
{
    return false;
}

bool IDialoghiAddons::DettagliAddon(AddonsLibrary *, IFilter *, QWidget *)
{
    return false;
}

IDialoghiAddons *IDialoghiAddons::Get()
{
    static IDialoghiAddons nulli;
    return s_dialoghi ? s_dialoghi : &nulli;
}

void IDialoghiAddons::Set(IDialoghiAddons *dialoghi)
{
    s_dialoghi = dialoghi;
}

bool DialoghiAddonsFinestra::GestisciAddons(KorDataWindow *finestra, QWidget *genitore)
{
    DlgGestisciAddons dialogo(finestra, genitore);
    return dialogo.exec() == QDialog::Accepted;
}

bool DialoghiAddonsFinestra::GestisciFiltri(int maschera,
                                            KorCartella *cartella,
                                            const QString &appSelezionata,
                                            QWidget *genitore)
{
    DlgGestisciFiltri dialogo(maschera, cartella, genitore);
    // Done before exec, which blocks until the dialog closes. An empty path leaves the dialog's
    // own selection.
    if (!appSelezionata.isEmpty())
        dialogo.SelezionaFiltro(appSelezionata);
    return dialogo.exec() == QDialog::Accepted;
}

bool DialoghiAddonsFinestra::DettagliAddon(AddonsLibrary *catalogo, IFilter *app, QWidget *genitore)
{
    DlgDetailsAddon dialogo(catalogo, app, genitore);
    return dialogo.exec() == QDialog::Accepted;
}
