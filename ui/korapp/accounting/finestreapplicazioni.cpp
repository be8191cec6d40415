/*
 * Connects the accounting and application code to its user interface. One function installs the
 * dialog implementations behind the accounting interface, the other does the same for the
 * remaining applications and registers which window class belongs to which application class. Both
 * must run before code that relies on those dialogs or windows.
 */
#include "ui/korapp/accounting/finestreapplicazioni.h"

#include "korapp/cambi/storicocambi.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/tables/fcsveditor.h"
#include "korapp/companions/tables/ffilelisting.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/companions/tables/finventory.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/report/contprosp1.h"
#include "korapp/invoices/invoices.h"
#include "korapp/invoices/payroll/payroll.h"
#include "korapp/xbrl/contxbrlprosp.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/cambibasewindow.h"
#include "ui/korapp/accounting/cassabasewindow.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/accounting/prospbasewindow.h"
#include "ui/korapp/apps/appcontrollo.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"
#include "ui/korapp/invoices/invoicesbasewindow.h"
#include "ui/korapp/xbrl/xbrlprospbasewindow.h"

void InstallaDialoghiConta()
{
    // Static because Set receives its address: the object must outlive this call. A second call
    // passes the same object again.
    static DialoghiContaFinestra dialoghi;
    IDialoghiConta::Set(&dialoghi);
    AppControllo::Installa();
}

void RegistraFinestreApplicazioni()
{
    // Static for the same reason as in InstallaDialoghiConta.
    static DialoghiApplicazioniFinestra dialoghi;
    IDialoghiApplicazioni::Set(&dialoghi);
    using W = KDWindowMangager;
    // Each line ties an application class to its window class and passes the order constant of
    // that application. A new application type needs its own line here, with its own constant.
    W::RegistraFinestra<ContDoppia, DoppiaBaseWindow>(W::OrdineContDoppia);
    W::RegistraFinestra<ContCassa, CassaBaseWindow>(W::OrdineContCassa);
    W::RegistraFinestra<StoricoCambi, CambiBaseWindow>(W::OrdineStoricoCambi);
    W::RegistraFinestra<ContProsp1, ProspBaseWindow>(W::OrdineContProsp1);
    W::RegistraFinestra<ContXbrlProsp, XbrlProspBaseWindow>(W::OrdineContXbrlProsp);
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
