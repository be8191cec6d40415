#include "ui/korapp/finestreapplicazioni.h"

#include "base/services/koraction.h"
#include "base/services/korhelp.h"
#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/invoices/invoices.h"
#include "korapp/rubrica/fgeneral.h"
#include "korapp/rubrica/flex.h"
#include "system/appmsg.h"
#include "ui/kdwindowmangager.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/report/contprosp1.h"
#include "ui/korapp/cambibasewindow.h"
#include "ui/korapp/cassabasewindow.h"
#include "ui/korapp/prospbasewindow.h"
#include "ui/korapp/doppiabasewindow.h"
#include "ui/korapp/flexbasewindow.h"
#include "ui/korapp/idialoghiapplicazioni.h"
#include "ui/korapp/idialoghiconta.h"
#include "ui/korapp/invoicesbasewindow.h"
#include "ui/korunitview.h"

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
    if (KorUnitView *pagina = finestra->currentUnitView())
        pagina->CloseAndCommitEditor();
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO).GetTextProgramma(), 0);
    Ricalcola(finestra, applicazione);
}

void AbilitaSenzaAttesa(QAction *azione)
{
    if (!azione)
        return;
    const WaitTool *attesa = WaitTool::Instance();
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

void InstallaDialoghiConta()
{
    static DialoghiContaFinestra dialoghi;
    IDialoghiConta::Set(&dialoghi);
}

void RegistraFinestreApplicazioni()
{
    static DialoghiApplicazioniFinestra dialoghi;
    IDialoghiApplicazioni::Set(&dialoghi);
    using W = KDWindowMangager;
    W::RegistraFinestra<ContDoppia, DoppiaBaseWindow>(W::OrdineContDoppia);
    W::RegistraFinestra<ContCassa, CassaBaseWindow>(W::OrdineContCassa);
    W::RegistraFinestra<StoricoCambi, CambiBaseWindow>(W::OrdineStoricoCambi);
    W::RegistraFinestra<ContProsp1, ProspBaseWindow>(W::OrdineContProsp1);
    W::RegistraFinestra<Payroll, PayrollBaseWindow>(W::OrdinePayroll);
    W::RegistraFinestra<FGeneral, FGeneralBaseWindow>(W::OrdineFGeneral);
    W::RegistraFinestra<FTimesheet, FTimesheetWindow>(W::OrdineFTimesheet);
    W::RegistraFinestra<FBiblio, FBiblioBaseWindow>(W::OrdineFBiblio);
    W::RegistraFinestra<FContacts, FContactsBaseWindow>(W::OrdineFContacts);
    W::RegistraFinestra<FCsvEditor, FCsvEditorBaseWindow>(W::OrdineFCsvEditor);
    W::RegistraFinestra<FFileListing, FFileListingBaseWindow>(W::OrdineFFileListing);
    W::RegistraFinestra<FInventory, FInventoryBaseWindow>(W::OrdineFInventory);
    W::RegistraFinestra<Invoices, InvoicesBaseWindow>(W::OrdineInvoices);
    W::RegistraFinestra<Flex, FlexBaseWindow>(W::OrdineFlex);
}
