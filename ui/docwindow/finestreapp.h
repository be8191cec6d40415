#pragma once

#include "ui/docwindow/kordatawindow.h"

class KorAction;
class QAction;

// Shared steps of the application windows.
namespace finestreapp {

// The window's application object as the class A, or null.
template<class A>
A *Applicazione(const KorDataWindow *finestra)
{
    return finestra ? qobject_cast<A *>(finestra->GetApplicazione()) : nullptr;
}

// The application's recalculation, then the window's currentChanged; nothing
// without an application.
void Ricalcola(KorDataWindow *finestra, KorAction *applicazione);
// The same after committing the current page's open editor, inside a progress
// level "Recalculation in progress".
void RicalcolaConAttesa(KorDataWindow *finestra, KorAction *applicazione);
// Enabled exactly while no long operation holds the progress tool.
void AbilitaSenzaAttesa(QAction *azione);
// The help topic of the current page's table in the pattern, unless the page
// opens its own; false without a page.
bool ApriHelp(KorDataWindow *finestra, const QString &pattern);
// A recalculation action of the window: icon "rectutto" and the program
// shortcut of that id.
QAction *AzioneRicalcolo(KorDataWindow *finestra, int shortcut);

} // namespace finestreapp
