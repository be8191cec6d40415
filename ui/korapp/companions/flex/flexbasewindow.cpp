/*
 * Builds the menus and runs the commands of the windows for general tables, contacts, library,
 * CSV, inventory, file listing, timesheet and assets applications. FlexBaseWindow supplies the
 * shared parts: recheck, archiving, label editors and the helpers that create menus. A window's
 * constructor creates the actions, then the menus that hold them, and finally runs CreaMenu to set
 * the texts; member pointers link these three steps. A triggered command fetches the typed
 * application through a getter and hands it the work, in some cases after a dialog or before
 * showing the resulting table.
 */
#include "ui/korapp/companions/flex/flexbasewindow.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/idialoghi.h"
#include "base/services/koraction.h"
#include "base/services/msgmgr.h"
#include "base/services/programshortcuts.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/basecolumns.h"
#include "base/table/intervallotabella.h"
#include "base/table/kdtabdati.h"
#include "base/table/selezionetabella.h"
#include "korapp/companions/assets/fassets.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/tables/fcsveditor.h"
#include "korapp/companions/tables/ffilelisting.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/companions/tables/finventory.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "report/documentnode.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/docwindow/finestreapp.h"
#include "ui/korapp/apps/menuaddonsetichette.h"
#include "ui/korapp/companions/addressbook/etichettecreator.h"
#include "ui/korapp/companions/addressbook/formatietichetteeditor.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QMenu>
#include <QSharedPointer>

using finestreapp::Applicazione;

namespace {

const QString kHelpArchivio = QStringLiteral("FlexArchivia");
// The next three names form the key under which CopyEmail reads and writes the separator in the
// document's settings.
const QString kSezioneRubrica = QStringLiteral("RUBR");
const QString kListaEmail = QStringLiteral("LISTAEMAILS");
const QString kSeparatore = QStringLiteral("Separatore");

// The document's tables with the archive column, as (id, header) pairs; with
// daArchiviare only those with rows to archive.
QList<QPair<QString, QString>> TabelleConArchivio(const KorCartella *cartella, bool daArchiviare)
{
    // Ids travel as text because the choice dialogs return the chosen keys as strings; the callers
    // turn them back with toInt. Without a document the list is empty.
    QList<QPair<QString, QString>> valori;
    if (!cartella)
        return valori;
    for (KDTabDati *tabella : cartella->GetListaDataUnit(false, false)) {
        // The column test comes first, so the search for rows to archive runs only on tables that
        // have an archive date.
        if (!tabella->NcdExist(BaseColumns::CD_BASE_ARCHIVED_DATE))
            continue;
        if (daArchiviare && Flex::RigheDaArchiviare(tabella).isEmpty())
            continue;
        valori.append({QString::number(tabella->GetId()), tabella->GetIntestazioneONome()});
    }
    return valori;
}

} // namespace

// FlexBaseWindow

FlexBaseWindow::FlexBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{}

FlexBaseWindow::~FlexBaseWindow()
{
    // A window without a label menu, such as the timesheet one, has nothing to delete here, and
    // delete accepts a null pointer.
    delete m_menuEtichette;
}

Flex *FlexBaseWindow::GetFlex() const
{
    return Applicazione<Flex>(this);
}

// Only sets texts and creates nothing, so it can run again when the language changes. Actions and
// menus must exist beforehand, or they stay without a translated text. Every pointer is tested
// because each kind of window creates a different subset of them.
void FlexBaseWindow::CreaMenu()
{
    KorDataWindow::CreaMenu();
    if (m_menuUtilita)
        m_menuUtilita->setTitle(tr("Utilities&1"));
    if (m_menuArchivio)
        m_menuArchivio->setTitle(tr("&Archive data"));
    if (m_azioneRicalcolo)
        m_azioneRicalcolo->setText(tr("&Recheck all..."));
    if (m_azioneArchiviaDati)
        m_azioneArchiviaDati->setText(tr("&Archive data..."));
    if (m_azioneArchiviaDatiTabella)
        m_azioneArchiviaDatiTabella->setText(tr("&Archive table data..."));
    if (m_azioneVisualizzaArchivio)
        m_azioneVisualizzaArchivio->setText(tr("&Show archived data..."));
    if (m_azioneOrdinaContatti)
        m_azioneOrdinaContatti->setText(tr("&Sort contacts by name"));
    if (m_menuEtichette)
        m_menuEtichette->retranslateUi();
}

bool FlexBaseWindow::Archivia_DatiTabella()
{
    Flex *flex = GetFlex();
    if (!m_cartella || !flex)
        return false;
    // The user may pick several tables, and only those with rows to archive are offered. An id
    // that does not resolve to a table is skipped below, so ArchiviaTabelle receives no null
    // pointers.
    QStringList scelti;
    if (!IDialoghiTabelle::Get()->SceltaListaMultipla(tr("Archive table data"),
                                                      kHelpArchivio,
                                                      TabelleConArchivio(m_cartella, true),
                                                      false,
                                                      scelti))
        return false;
    QList<KDTabDati *> tabelle;
    for (const QString &id : scelti) {
        if (KDTabDati *tabella = m_cartella->GetDataUnit(id.toInt()))
            tabelle.append(tabella);
    }
    return flex->ArchiviaTabelle(tabelle);
}

bool FlexBaseWindow::Archivia_VisualizzaTabella()
{
    if (!m_cartella || !GetFlex())
        return false;
    // One table is chosen here, from all those with the archive column, even if nothing in them
    // waits to be archived. An accepted dialog with no choice counts as a cancel, which also
    // protects the call to first() below from an empty list.
    QStringList scelti;
    if (!IDialoghiTabelle::Get()->SceltaLista(tr("Show table's archived data "),
                                              kHelpArchivio,
                                              TabelleConArchivio(m_cartella, false),
                                              false,
                                              scelti)
        || scelti.isEmpty())
        return false;
    ShowKorDataUnit(TabelleCartella::CreaTabellaArchivio(
                        *m_cartella, scelti.first().toInt(), RigaList::IdListaArchivio),
                    -1,
                    0);
    return true;
}

void FlexBaseWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetFlex());
}

void FlexBaseWindow::SortContattiPerCognomeNome()
{
    Flex *flex = GetFlex();
    // Data unit 100 must exist before the application is asked to sort it; in a document without
    // it the command does nothing.
    if (flex && m_cartella && m_cartella->GetDataUnit(100))
        flex->OrdinaContatti(m_cartella->GetDataUnit(100));
}

bool FlexBaseWindow::OpenHelp()
{
    return finestreapp::ApriHelp(this, PatternHelp());
}

IParametriEditor *FlexBaseWindow::PreferitiGetEditor(const QString &id)
{
    // Without a document no editor is created, not even by the base class. With one, the two label
    // ids go to NuovoEditorEtichette, which may still return null, and the other ids go to the
    // base window.
    if (!m_cartella)
        return nullptr;
    if (id == QLatin1String("RubricaStampaEtichette")
        || id == QLatin1String("RubricaFormatiEtichette"))
        return NuovoEditorEtichette(this, id);
    return KorDataWindow::PreferitiGetEditor(id);
}

// For the two label ids the result tells whether the window has a label menu to take the request,
// not whether anything was printed or saved. The timesheet window builds no such menu and so
// answers false for them.
bool FlexBaseWindow::PreferitiVisualizza(const QString &id, const QString &nome, int flag)
{
    const bool stampa = id == QLatin1String("RubricaStampaEtichette");
    if (stampa || id == QLatin1String("RubricaFormatiEtichette")) {
        if (!m_menuEtichette)
            return false;
        if (stampa)
            m_menuEtichette->AnteprimaEtichetta(nome, flag);
        else
            m_menuEtichette->FormatiEtichetta(nome, flag);
        return true;
    }
    return KorDataWindow::PreferitiVisualizza(id, nome, flag);
}

MenuAddonsEtichette *FlexBaseWindow::NuovoMenuEtichette()
{
    // Call this after NuovoMenuUtilita when menus are rebuilt. That method empties m_listaMenu,
    // which would otherwise still hold the pointer deleted here, and it would also drop the new
    // label menu if it ran later.
    delete m_menuEtichette;
    m_menuEtichette = new MenuAddonsEtichette(this, this);
    m_listaMenu.append(m_menuEtichette);
    return m_menuEtichette;
}

// Must run before the menu that adds m_azioneRicalcolo is filled. The assets window does not use
// this helper, as its recheck has another shortcut and another handler.
void FlexBaseWindow::CreaAzioneRicalcolo(int shortcut)
{
    m_azioneRicalcolo = finestreapp::AzioneRicalcolo(this, shortcut);
    connect(m_azioneRicalcolo, &QAction::triggered, this, [this] { RicalcolaTutto(); });
}

// Both actions start without text, which CreaMenu sets. They must exist before NuovoMenuArchivio
// adds them to its menu, so a window that calls that method calls this one first.
void FlexBaseWindow::CreaAzioniArchivio()
{
    m_azioneArchiviaDatiTabella = new QAction(this);
    connect(
        m_azioneArchiviaDatiTabella, &QAction::triggered, this, [this] { Archivia_DatiTabella(); });
    m_azioneVisualizzaArchivio = new QAction(this);
    connect(m_azioneVisualizzaArchivio, &QAction::triggered, this, [this] {
        Archivia_VisualizzaTabella();
    });
}

// First step of building a window's menus: it empties m_listaMenu and makes the utilities menu its
// first entry. The caller fills the returned menu, and the title comes later from CreaMenu.
QMenu *FlexBaseWindow::NuovoMenuUtilita()
{
    m_listaMenu.clear();
    m_menuUtilita = new QMenu(this);
    m_listaMenu.append(m_menuUtilita);
    return m_menuUtilita;
}

QMenu *FlexBaseWindow::NuovoMenuArchivio(QMenu *dentro)
{
    // The window is the parent and stays the owner, since adding a QMenu to another menu does not
    // transfer ownership. With a null dentro the menu is created but the caller has to place it.
    m_menuArchivio = new QMenu(this);
    m_menuArchivio->addAction(m_azioneArchiviaDatiTabella);
    m_menuArchivio->addAction(m_azioneVisualizzaArchivio);
    if (dentro)
        dentro->addMenu(m_menuArchivio);
    return m_menuArchivio;
}

// FGeneralBaseWindow

FGeneralBaseWindow::FGeneralBaseWindow(KorCartella *cartella,
                                       QWidget *parent,
                                       Qt::WindowFlags flags)
    : FlexBaseWindow(cartella, parent, flags)
{
    // The order matters: menus take the actions created before them, and CreaMenu can label only
    // what already exists. Calls made in a constructor do not reach overrides in a further derived
    // class, which the qualified names make plain.
    FGeneralBaseWindow::CreaActions();
    FGeneralBaseWindow::CreaMenuUtilita();
    FGeneralBaseWindow::CreaMenu();
}

FGeneral *FGeneralBaseWindow::GetFGeneral() const
{
    return Applicazione<FGeneral>(this);
}

void FGeneralBaseWindow::RicalcolaTutto()
{
    // Passes the application under its own type, as the matching methods of the other windows do,
    // while the base version passes it as Flex.
    finestreapp::Ricalcola(this, GetFGeneral());
}

void FGeneralBaseWindow::CreaActions()
{
    CreaAzioneRicalcolo(ShortcutRecheck);
    CreaAzioniArchivio();
}

void FGeneralBaseWindow::CreaMenuUtilita()
{
    QMenu *menu = NuovoMenuUtilita();
    menu->addAction(m_azioneRicalcolo);
    NuovoMenuArchivio(menu);
    NuovoMenuEtichette();
}

// FContactsBaseWindow

FContactsBaseWindow::FContactsBaseWindow(KorCartella *cartella,
                                         QWidget *parent,
                                         Qt::WindowFlags flags)
    : FlexBaseWindow(cartella, parent, flags)
{
    FContactsBaseWindow::CreaActions();
    FContactsBaseWindow::CreaMenuUtilita();
    FContactsBaseWindow::CreaMenu();
}

FContacts *FContactsBaseWindow::GetFContacts() const
{
    return Applicazione<FContacts>(this);
}

void FContactsBaseWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetFContacts());
}

void FContactsBaseWindow::GoogleSend()
{
    if (FContacts *app = GetFContacts())
        app->GoogleInvia(this);
}

void FContactsBaseWindow::GoogleDownload()
{
    if (FContacts *app = GetFContacts())
        app->GoogleScarica(this);
}

void FContactsBaseWindow::CopyEmail()
{
    // Each null carries over to the next pointer, so the single test below also covers a missing
    // page. After it, the page, the table and the document can all be used.
    TabDatiView *pagina = currentTabDatiView();
    KDTabDati *tabella = pagina ? pagina->GetTabDati() : nullptr;
    KorCartella *cartella = tabella ? tabella->GetDocumento() : nullptr;
    if (!tabella || !cartella)
        return;
    // The row filter below knows only a first and a last row. A selection with gaps cannot be
    // expressed that way, so it is refused with a message and the clipboard stays untouched.
    if (!pagina->GetSelezione().IsRettangolare()) {
        if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
            messaggi->AggiungiMsgCartella(AppMsg(AppMsg::ERR_SELEZIONENONCONTIGUA), cartella);
        return;
    }
    const IntervalloTabella area = pagina->GetAreaSelezione();
    // Only the proposal for the dialog: true when part of the table is selected, false when the
    // area is the whole table.
    bool soloSelezionate = !area.intera;
    QString separatore;
    cartella->LeggiImpostazione(&separatore, kSezioneRubrica, kListaEmail, kSeparatore);
    // A document with no stored separator gets a semicolon, set before the dialog opens so that
    // the user sees it there.
    if (separatore.isEmpty())
        separatore = QStringLiteral(";");
    if (!IDialoghiApplicazioni::Get()->CopiaEmail(separatore, soloSelezionate, this))
        return;
    // Saved only once the dialog is confirmed, so a cancelled change does not reach the document.
    // The choice is kept even if no row turns out to have an address.
    cartella->ScriviImpostazione(separatore, kSezioneRubrica, kListaEmail, kSeparatore);

    const RigaList &righe = tabella->GetRighe();
    QStringList indirizzi;
    {
        // The enclosing block ends the guard's life as soon as the rows are read, before the
        // clipboard is set.
        WaitToolGuard attesa(righe.Count());
        for (int i = 0; i < righe.Count(); ++i) {
            // Both limits belong to the selection and count from 0: with a first row of 2 and a
            // last row of 4, rows 2, 3 and 4 are read.
            if (soloSelezionate && (i < area.primaRiga || i > area.ultimaRiga))
                continue;
            const TipoRiga &riga = righe.At(i);
            // Each row gives one address at most, tried in the order work, home, other. If the
            // work field holds only spaces and the other two are filled, the home address is taken
            // and the third is not read. A row with no address adds nothing, so the joined text
            // has no empty places.
            for (int ncd : {int(FlexColumns::CD_COMMUNICATION_EMAIL_WORK),
                            int(FlexColumns::CD_COMMUNICATION_EMAIL_HOME),
                            int(FlexColumns::CD_COMMUNICATION_EMAIL_OTHER)}) {
                const QString indirizzo = riga.CampoDatiGetRef(ncd).trimmed();
                if (!indirizzo.isEmpty()) {
                    indirizzi << indirizzo;
                    break;
                }
            }
        }
    }
    // The separator goes only between addresses: three addresses get two separators and none at
    // the end.
    if (QClipboard *appunti = QGuiApplication::clipboard())
        appunti->setText(indirizzi.join(separatore));
}

void FContactsBaseWindow::CreaMenu()
{
    // The base version labels the shared entries; only the Google menu and its two actions are
    // added here.
    FlexBaseWindow::CreaMenu();
    if (m_menuGoogle)
        m_menuGoogle->setTitle(tr("S&ynchronize with Google..."));
    if (m_azioneScarica)
        m_azioneScarica->setText(tr("Download"));
    if (m_azioneInvia)
        m_azioneInvia->setText(tr("Send"));
}

// The Google actions are created here without text and receive it in CreaMenu. CreaMenuUtilita
// adds them to the submenu, so it has to run after this method.
void FContactsBaseWindow::CreaActions()
{
    CreaAzioneRicalcolo(ShortcutRecheck);
    CreaAzioniArchivio();
    m_azioneScarica = new QAction(this);
    connect(m_azioneScarica, &QAction::triggered, this, [this] { GoogleDownload(); });
    m_azioneInvia = new QAction(this);
    connect(m_azioneInvia, &QAction::triggered, this, [this] { GoogleSend(); });
}

void FContactsBaseWindow::CreaMenuUtilita()
{
    QMenu *menu = NuovoMenuUtilita();
    menu->addAction(m_azioneRicalcolo);
    NuovoMenuArchivio(menu);
    // The submenu is created with an empty title, which CreaMenu fills in. It belongs to the
    // utilities menu, unlike the archive menu, which is a child of the window.
    m_menuGoogle = menu->addMenu(QString());
    m_menuGoogle->addAction(m_azioneScarica);
    m_menuGoogle->addAction(m_azioneInvia);
    NuovoMenuEtichette();
}

// FBiblioBaseWindow

FBiblioBaseWindow::FBiblioBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : FlexBaseWindow(cartella, parent, flags)
{
    FBiblioBaseWindow::CreaActions();
    FBiblioBaseWindow::CreaMenuUtilita();
    FBiblioBaseWindow::CreaMenu();
}

FBiblio *FBiblioBaseWindow::GetFBiblio() const
{
    return Applicazione<FBiblio>(this);
}

void FBiblioBaseWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetFBiblio());
}

void FBiblioBaseWindow::ListItemsDue()
{
    FBiblio *app = GetFBiblio();
    // The table is shown only if the application reports that it was created, so the window is not
    // sent to a table that does not exist.
    if (app && app->CreaTabellaNonRestituiti())
        ShowKorDataUnit(FBiblio::ID_TAB_NON_RESTITUITI, -1, 0);
}

void FBiblioBaseWindow::RitornoLibri()
{
    // The dialog works on the application itself, so without one it is not opened.
    if (FBiblio *app = GetFBiblio())
        IDialoghiApplicazioni::Get()->RitornoLibri(app, nullptr);
}

void FBiblioBaseWindow::CreaMenu()
{
    FlexBaseWindow::CreaMenu();
    if (m_azioneRitorno)
        m_azioneRitorno->setText(tr("&Items return..."));
    if (m_azioneNonRestituiti)
        m_azioneNonRestituiti->setText(tr("&List items not returned"));
}

void FBiblioBaseWindow::CreaActions()
{
    CreaAzioneRicalcolo(ShortcutRecheck);
    CreaAzioniArchivio();
    m_azioneRitorno = new QAction(this);
    connect(m_azioneRitorno, &QAction::triggered, this, &FBiblioBaseWindow::RitornoLibri);
    m_azioneNonRestituiti = new QAction(this);
    connect(m_azioneNonRestituiti, &QAction::triggered, this, &FBiblioBaseWindow::ListItemsDue);
}

// The actions of both CreaAzioneRicalcolo and CreaAzioniArchivio are needed here, as are the two
// library actions, so CreaActions has to come first.
void FBiblioBaseWindow::CreaMenuUtilita()
{
    QMenu *menu = NuovoMenuUtilita();
    menu->addAction(m_azioneRicalcolo);
    menu->addSeparator();
    menu->addAction(m_azioneRitorno);
    menu->addAction(m_azioneNonRestituiti);
    menu->addSeparator();
    NuovoMenuArchivio(menu);
    NuovoMenuEtichette();
}

// FImportExportWindow

void FImportExportWindow::CreaActions()
{
    CreaAzioneRicalcolo(ShortcutRecheck);
    // The texts are given at creation because FlexBaseWindow::CreaMenu does not touch these two
    // actions. The inventory window keeps them as they are, while the CSV window replaces them
    // with translated ones. No archive actions are created, and the null tests in CreaMenu allow
    // for that.
    m_azioneImporta = new QAction(QStringLiteral("&Import..."), this);
    connect(m_azioneImporta, &QAction::triggered, this, [this] { Import(); });
    m_azioneEsporta = new QAction(QStringLiteral("&Export..."), this);
    connect(m_azioneEsporta, &QAction::triggered, this, [this] { Export(); });
}

void FImportExportWindow::CreaMenuUtilita()
{
    QMenu *menu = NuovoMenuUtilita();
    menu->addAction(m_azioneRicalcolo);
    menu->addAction(m_azioneImporta);
    menu->addAction(m_azioneEsporta);
    NuovoMenuEtichette();
}

// FCsvEditorBaseWindow

FCsvEditorBaseWindow::FCsvEditorBaseWindow(KorCartella *cartella,
                                           QWidget *parent,
                                           Qt::WindowFlags flags)
    : FImportExportWindow(cartella, parent, flags)
{
    // Actions and menu come from the parent class, which the inventory window shares; this class
    // adds only the translated texts and the enabled state.
    FImportExportWindow::CreaActions();
    FImportExportWindow::CreaMenuUtilita();
    FCsvEditorBaseWindow::CreaMenu();
    // Reading and writing delimited text are not built yet: the entries stay
    // disabled rather than answer as if they had run.
    m_azioneImporta->setEnabled(FCsvEditor::IsImportaEsportaDisponibile());
    m_azioneEsporta->setEnabled(FCsvEditor::IsImportaEsportaDisponibile());
}

FCsvEditor *FCsvEditorBaseWindow::GetFCsvEditor() const
{
    return Applicazione<FCsvEditor>(this);
}

void FCsvEditorBaseWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetFCsvEditor());
}

void FCsvEditorBaseWindow::Import()
{
    if (FCsvEditor *app = GetFCsvEditor())
        app->Importa();
}

void FCsvEditorBaseWindow::Export()
{
    if (FCsvEditor *app = GetFCsvEditor())
        app->Esporta();
}

void FCsvEditorBaseWindow::CreaMenu()
{
    FlexBaseWindow::CreaMenu();
    if (m_azioneImporta)
        m_azioneImporta->setText(tr("&Import..."));
    if (m_azioneEsporta)
        m_azioneEsporta->setText(tr("&Export..."));
}

// FInventoryBaseWindow

FInventoryBaseWindow::FInventoryBaseWindow(KorCartella *cartella,
                                           QWidget *parent,
                                           Qt::WindowFlags flags)
    : FImportExportWindow(cartella, parent, flags)
{
    FImportExportWindow::CreaActions();
    FImportExportWindow::CreaMenuUtilita();
    // This class has no texts of its own to set, so the shared version is enough.
    FlexBaseWindow::CreaMenu();
}

FInventory *FInventoryBaseWindow::GetFInventory() const
{
    return Applicazione<FInventory>(this);
}

void FInventoryBaseWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetFInventory());
}

void FInventoryBaseWindow::Import()
{
    if (FInventory *app = GetFInventory())
        app->Importa();
}

void FInventoryBaseWindow::Export()
{
    if (FInventory *app = GetFInventory())
        app->Esporta();
}

// FFileListingBaseWindow

FFileListingBaseWindow::FFileListingBaseWindow(KorCartella *cartella,
                                               QWidget *parent,
                                               Qt::WindowFlags flags)
    : FlexBaseWindow(cartella, parent, flags)
{
    FFileListingBaseWindow::CreaActions();
    FFileListingBaseWindow::CreaMenuUtilita();
    FlexBaseWindow::CreaMenu();
}

FFileListing *FFileListingBaseWindow::GetFFileListing() const
{
    return Applicazione<FFileListing>(this);
}

void FFileListingBaseWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetFFileListing());
}

void FFileListingBaseWindow::CalculateHash()
{
    if (FFileListing *app = GetFFileListing())
        app->CalculateHash();
}

void FFileListingBaseWindow::ReadFileInfo()
{
    if (FFileListing *app = GetFFileListing())
        app->ReadFileInfo();
}

void FFileListingBaseWindow::CreaActions()
{
    CreaAzioneRicalcolo(ShortcutRecheck);
    // As with the import and export actions, the text is set here because this window labels its
    // menus with the base CreaMenu alone, which does not know these actions.
    m_azioneLeggi = new QAction(QStringLiteral("&Read directory..."), this);
    connect(m_azioneLeggi, &QAction::triggered, this, &FFileListingBaseWindow::ReadFileInfo);
    m_azioneHash = new QAction(QStringLiteral("&Calculate hash"), this);
    connect(m_azioneHash, &QAction::triggered, this, &FFileListingBaseWindow::CalculateHash);
}

void FFileListingBaseWindow::CreaMenuUtilita()
{
    QMenu *menu = NuovoMenuUtilita();
    menu->addAction(m_azioneRicalcolo);
    menu->addAction(m_azioneLeggi);
    menu->addAction(m_azioneHash);
    // Adds the label menu after the utilities menu in m_listaMenu. No archive menu is built, as
    // CreaActions makes no archive actions for this window.
    NuovoMenuEtichette();
}

// FTimesheetWindow

FTimesheetWindow::FTimesheetWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : FlexBaseWindow(cartella, parent, flags)
{
    FTimesheetWindow::CreaActions();
    FTimesheetWindow::CreaMenuUtilita();
    FlexBaseWindow::CreaMenu();
}

FTimesheet *FTimesheetWindow::GetFTimesheet() const
{
    return Applicazione<FTimesheet>(this);
}

void FTimesheetWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetFTimesheet());
}

void FTimesheetWindow::CreateTimeSeries()
{
    if (FTimesheet *app = GetFTimesheet())
        app->CreaSerieTemporale();
}

void FTimesheetWindow::CreaActions()
{
    CreaAzioneRicalcolo(ShortcutRecheck);
    m_azioneReport1 = new QAction(QStringLiteral("&Report1..."), this);
    connect(m_azioneReport1, &QAction::triggered, this, [this] { Report1(); });
    m_azioneSerie = new QAction(QStringLiteral("&Create time series..."), this);
    connect(m_azioneSerie, &QAction::triggered, this, [this] { CreateTimeSeries(); });
}

// Calls neither NuovoMenuArchivio nor NuovoMenuEtichette, so the window has the utilities menu
// alone and PreferitiVisualizza finds no label menu to use.
void FTimesheetWindow::CreaMenuUtilita()
{
    QMenu *menu = NuovoMenuUtilita();
    menu->addAction(m_azioneReport1);
    menu->addAction(m_azioneSerie);
    menu->addAction(m_azioneRicalcolo);
}

// FAssetsBaseWindow

FAssetsBaseWindow::FAssetsBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : FlexBaseWindow(cartella, parent, flags)
{
    FAssetsBaseWindow::CreaActions();
    FAssetsBaseWindow::CreaMenuFinestra();
    FAssetsBaseWindow::CreaMenu();
}

FAssets *FAssetsBaseWindow::GetFAssets() const
{
    return Applicazione<FAssets>(this);
}

void FAssetsBaseWindow::AggiornaActions()
{
    finestreapp::AbilitaSenzaAttesa(m_azioneRicalcolo);
}

void FAssetsBaseWindow::RicontrollaContabilita()
{
    // This window rechecks through RicalcolaConAttesa, where the other windows here use Ricalcola.
    finestreapp::RicalcolaConAttesa(this, GetFAssets());
}

void FAssetsBaseWindow::CreateAmortisationRows()
{
    FAssets *app = GetFAssets();
    if (!app || !m_cartella)
        return;
    // Becomes the latest date in the movements table. The dates are compared as text, so this
    // relies on a stored form whose text order is also the order in time. An empty date sorts
    // before any other and cannot win.
    QString massima;
    if (const KDTabDati *movimenti = m_cartella->GetDataUnit(FAssets::ID_TAB_MOVIMENTI)) {
        const RigaList &righe = movimenti->GetRighe();
        for (int i = 0; i < righe.Count(); ++i)
            massima = qMax(massima, righe.At(i).CampoDatiGetRef(FlexColumns::CD_DATE));
    }
    // The proposal is the last day of the year after the latest movement: a latest date in 2023
    // gives 31 December 2024. With no movements table or no dates in it, the current year is used.
    int anno = QDate::currentDate().year();
    if (!massima.isEmpty())
        anno = CDate::ToQDate(massima).year() + 1;
    QDate data(anno, 12, 31);
    bool mensile = false;
    // The date and the monthly flag are proposals; what they hold after confirmation is used to
    // create the rows, and a cancel creates none.
    if (!IDialoghiApplicazioni::Get()->DataAmmortamento(data, mensile, this))
        return;
    app->CreaRigheAmmortamento(CDate::FromQDate(data), mensile);
}

void FAssetsBaseWindow::ShowJournal()
{
    FAssets *app = GetFAssets();
    // The table is opened only after the application reports success, so a failed journal leaves
    // the window where it was.
    if (app && app->ShowJournal())
        ShowKorDataUnit(FAssets::ID_TAB_GIORNALE, -1, 0);
}

void FAssetsBaseWindow::ShowItemsReport()
{
    FAssets *app = GetFAssets();
    if (!app || !m_cartella)
        return;
    // The year before the current one, as a closing is usually reported.
    const int anno = QDate::currentDate().year() - 1;
    // Proposes a full calendar year: during 2025 the period runs from 1 January 2024 to 31
    // December 2024, and the dialog can change both ends.
    QDate inizio(anno, 1, 1);
    QDate fine(anno, 12, 31);
    if (!IDialoghiApplicazioni::Get()->SoloPeriodo(tr("Journal by period"), inizio, fine, this))
        return;
    // Shared pointers let the preview hold on to the document and the styles after this method
    // returns. If the report fails, no preview opens and both are freed on return.
    auto documento = QSharedPointer<Report::DocumentNode>::create();
    auto stili = QSharedPointer<Report::CssStyleSheet>::create();
    if (!app->ReportBeni(CDate::FromQDate(inizio), CDate::FromQDate(fine), *documento, *stili))
        return;
    DlgPrintPreview2::showPreview(documento, stili, m_cartella->GetCartellaFile());
}

void FAssetsBaseWindow::CreaMenu()
{
    // The base version sets the recheck text, shared with the other windows; the three entries
    // below exist only here.
    FlexBaseWindow::CreaMenu();
    if (m_azioneAmmortamento)
        m_azioneAmmortamento->setText(tr("&Create amortisation rows"));
    if (m_azioneGiornale)
        m_azioneGiornale->setText(tr("&Show Journal"));
    if (m_azioneReportBeni)
        m_azioneReportBeni->setText(tr("&Show items report"));
}

void FAssetsBaseWindow::CreaActions()
{
    // Built directly rather than with CreaAzioneRicalcolo, because it needs the recheck-all
    // shortcut and has to run RicontrollaContabilita.
    m_azioneRicalcolo = finestreapp::AzioneRicalcolo(this, ShortcutRecheckAll);
    connect(m_azioneRicalcolo, &QAction::triggered, this, [this] { RicontrollaContabilita(); });
    m_azioneAmmortamento = new QAction(this);
    connect(m_azioneAmmortamento,
            &QAction::triggered,
            this,
            &FAssetsBaseWindow::CreateAmortisationRows);
    m_azioneGiornale = new QAction(this);
    connect(m_azioneGiornale, &QAction::triggered, this, &FAssetsBaseWindow::ShowJournal);
    m_azioneReportBeni = new QAction(this);
    connect(m_azioneReportBeni, &QAction::triggered, this, &FAssetsBaseWindow::ShowItemsReport);
    // Reachable from no menu.
    m_azioneArchiviaDati = new QAction(this);
    connect(m_azioneArchiviaDati, &QAction::triggered, this, [this] { Archivia_Dati(); });
    m_azioneVisualizzaArchivio = new QAction(this);
    connect(m_azioneVisualizzaArchivio, &QAction::triggered, this, [this] {
        Archivia_VisualizzaTabella();
    });
}

void FAssetsBaseWindow::CreaMenuFinestra()
{
    // Comes first because it empties m_listaMenu; the label menu is appended at the end and so
    // follows the utilities menu in that list.
    QMenu *menu = NuovoMenuUtilita();
    menu->addAction(m_azioneRicalcolo);
    menu->addAction(m_azioneAmmortamento);
    menu->addSeparator();
    menu->addAction(m_azioneGiornale);
    menu->addAction(m_azioneReportBeni);
    m_menuArchivio = new QMenu(this);
    m_menuArchivio->addAction(m_azioneArchiviaDati);
    m_menuArchivio->addAction(m_azioneVisualizzaArchivio);
    NuovoMenuEtichette();
}
