/*
 * Gives the application windows their common recalculation, help and action steps.
 * RicalcolaConAttesa prepares the page and the progress display and then goes through Ricalcola,
 * so both ways end in the same currentChanged signal.
 */
#include "ui/docwindow/finestreapp.h"

#include "base/services/koraction.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "system/appmsg.h"
#include "ui/tablepage/korunitview.h"

#include <QAction>

namespace finestreapp {

void Ricalcola(KorDataWindow *finestra, KorAction *applicazione)
{
    if (!finestra || !applicazione)
        return;
    applicazione->Ricalcola();
    emit finestra->currentChanged();
}

void RicalcolaConAttesa(KorDataWindow *finestra, KorAction *applicazione)
{
    if (!finestra || !applicazione)
        return;
    // The editor is committed before the recalculation, so that a value still being typed takes
    // part in it.
    if (KorUnitView *pagina = finestra->currentUnitView())
        pagina->CloseAndCommitEditor();
    // The guard lives to the end of the function, so the progress level also covers the slots that
    // currentChanged calls directly.
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO).GetTextProgramma(), 0);
    Ricalcola(finestra, applicazione);
}

void AbilitaSenzaAttesa(QAction *azione)
{
    if (!azione)
        return;
    const WaitTool *attesa = WaitTool::Instance();
    // Without a progress tool nothing can be running, and the action is enabled.
    azione->setEnabled(!(attesa && attesa->IsActive()));
}

bool ApriHelp(KorDataWindow *finestra, const QString &pattern)
{
    KorUnitView *pagina = finestra ? finestra->currentUnitView() : nullptr;
    if (!pagina)
        return false;
    if (pagina->OpenHelp())
        return true;
    const KorDataUnit *unit = pagina->GetDataUnit();
    // A page without a table puts an empty name into the pattern; the answer is still true,
    // because a topic was requested.
    ApriHelpTopic(pattern.arg(unit ? unit->GetNomeXml() : QString()));
    return true;
}

QAction *AzioneRicalcolo(KorDataWindow *finestra, int shortcut)
{
    auto *azione = new QAction(finestra);
    azione->setIcon(Pr2App::GetIcon(QStringLiteral("rectutto")));
    azione->setShortcut(shortcutKeySequence(shortcut));
    return azione;
}

} // namespace finestreapp
