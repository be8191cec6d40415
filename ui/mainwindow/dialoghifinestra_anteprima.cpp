// The save-and-display question of the exports, answered by the real dialog.
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/preview/dlgsaveanddisplay.h"

// The caller's file name and display flag are assigned here only after acceptance, so a cancel
// returns false before either line runs. The leading :: selects the dialog class, which this
// method's own name would otherwise hide.
bool DialoghiTabelleFinestra::DlgSaveAndDisplay(QString &nomeFile,
                                                bool &visualizza,
                                                const QString &filtro,
                                                const QString &cartella,
                                                QWidget *genitore)
{
    ::DlgSaveAndDisplay dialogo(nomeFile, filtro, cartella, genitore);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    nomeFile = dialogo.GetFileName();
    visualizza = dialogo.IsDisplayChecked();
    return true;
}
