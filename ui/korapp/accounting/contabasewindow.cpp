/*
 * Builds the accounting menus of a document window and carries out part of the commands behind
 * them: recalculation, checks, file properties, exports, reports and conversion to another file
 * type. Actions are created once without text, then placed in the menus, and CreaMenu gives them
 * their captions, so the menus can be rebuilt and renamed without new actions. Commands reach the
 * accounting through GetContBase, which can be null, and read or store their options in the
 * document's tables or in the saved compositions. PreferitiGetEditor and PreferitiVisualizza route
 * a composition id to its editor or its report, and pass unknown ids to the base window.
 * ResocontoCon and ReportCon hold the steps common to result tables and print previews, with the
 * flag bits deciding whether a dialog opens first.
 */
#include "ui/korapp/accounting/contabasewindow.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/document/listaoperazioniundo.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/services/idialoghi.h"
#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "base/services/segnocodice.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/converttocontabase.h"
#include "korapp/contbase/parametri_controllaconta.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/filtri/addonslibrary.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/textdef.h"
#include "system/tipocampoconparti.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/korapp/accounting/contaeditori.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korapp/apps/menuaddonsdatev.h"
#include "ui/korapp/apps/menuaddonsetichette.h"
#include "ui/korapp/apps/menuaddonsitalia.h"
#include "ui/korapp/companions/addressbook/formatietichetteeditor.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QMenu>

#include <memory>

namespace {

// The ids below serve both to create actions and to route compositions, so a changed spelling must
// still match the ids that callers pass to PreferitiVisualizza and PreferitiGetEditor.
const QString kSchedaConto = QStringLiteral("SchedaConto");
const QString kRiassuntoIva = QStringLiteral("RiassuntoIva");
const QString kChiaveControllo = QStringLiteral("CONTROLLACONTA");
// Keys that start with a colon are looked up in the add-ons catalogue to decide whether a menu is
// offered.
const QString kIvaSvizzera = QStringLiteral(":/vatswitzerland");
const QString kGruppoEtichette = QStringLiteral(":/labels");
const QString kGruppoItalia = QStringLiteral(":/korvel/korapp/reportivaitalia");
const QString kGruppoDatev = QStringLiteral(":/korvel/korapp/datev");
const QString kStampaEtichette = QStringLiteral("RubricaStampaEtichette");
const QString kFormatiEtichette = QStringLiteral("RubricaFormatiEtichette");

// Tells whether a long operation is running. The tool manager's wait tool is asked first and the
// global instance is the fallback; with neither the program counts as free.
bool Occupato()
{
    WaitTool *attesa = ToolMgr::GetWaitTool();
    if (!attesa)
        attesa = WaitTool::Instance();
    return attesa && attesa->IsActive();
}

// Marks the rows that the base list holds at this moment, so the table must already be filled.
// Rows added afterwards do not get the protection.
void ProteggiRighe(KDTabDati *tabella)
{
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i)
        righe.At(i).protezione = 1;
}

// The check options stored in the document; the defaults without them.
Parametri_ControllaConta LeggiControllo(KorCartella *cartella)
{
    Parametri_ControllaConta parametri;
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    // The options sit under one key with the two further keys left empty. ScriviControllo writes
    // with the same three values, and both must change together or saved options would no longer
    // be found.
    QDomDocument xml(QStringLiteral("xmldata"));
    if (impostazioni
        && impostazioni->GetRigaList(RigaList::IdListaBase)
               .GetValoreChiaviXml(xml, kChiaveControllo, QString(), QString()))
        parametri.LeggiXml(xml.documentElement());
    return parametri;
}

// Compares the stored text before and after writing, so confirming the check dialog with the same
// options does not mark the document as modified. Without a document or a settings table nothing
// is saved.
void ScriviControllo(KorCartella *cartella, const Parametri_ControllaConta &parametri)
{
    KDTabDati *impostazioni = cartella ? cartella->TabellaImpostazioni() : nullptr;
    if (!impostazioni)
        return;
    RigaList &righe = impostazioni->GetRigaList(RigaList::IdListaBase);
    QString prima;
    righe.GetValoreChiavi(prima, kChiaveControllo, QString(), QString());
    righe.ScriviValoreChiaviXml(parametri.ScriviXml(), kChiaveControllo, QString(), QString());
    QString dopo;
    righe.GetValoreChiavi(dopo, kChiaveControllo, QString(), QString());
    if (dopo != prima)
        cartella->SetModificata(true);
}

} // namespace

// The order matters: the actions must exist before the menus take them in, and the add-on menus
// before CreaMenu sets their texts. While a constructor runs, virtual calls stop at this class, so
// overrides in derived windows do not take part and those windows must add their own items
// afterwards.
ContaBaseWindow::ContaBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{
    setObjectName(QStringLiteral("ContaBaseWindow"));
    ContaBaseWindow::CreaActions();

    // Starts from an empty list, so that after construction it holds the two accounting menus in
    // this order, whatever the base constructor put there.
    m_listaMenu.clear();
    m_menuAccount1 = new QMenu(this);
    m_menuAccount1->setObjectName(QStringLiteral("menuAccount1"));
    m_listaMenu.append(m_menuAccount1);
    // The menu is rebuilt each time it opens. If VAT is switched on in the file properties, for
    // example, the VAT entries appear at the next opening without any further notification.
    connect(m_menuAccount1, &QMenu::aboutToShow, this, &ContaBaseWindow::UpdateMenuAccounting1);
    m_menuAccount2 = new QMenu(this);
    m_menuAccount2->setObjectName(QStringLiteral("menuAccount2"));
    m_listaMenu.append(m_menuAccount2);
    connect(m_menuAccount2, &QMenu::aboutToShow, this, &ContaBaseWindow::UpdateMenuAccounting2);
    m_menuIvaSvizzera = new QMenu(m_menuAccount1);
    m_menuIvaSvizzera->setObjectName(QStringLiteral("menuIvaSvizzera"));
    m_menuLinks = new QMenu(m_menuAccount2);
    m_menuBlocco = new QMenu(m_menuAccount2);
    CreateMenuAccounting1();
    CreateMenuAccounting2();
    ContaBaseWindow::CreateAppsMenuItems();
    ContaBaseWindow::CreaMenu();
    ContaBaseWindow::AggiornaActions();
    ContaBaseWindow::AggiornaViewActions();
}

// The menus are deleted while the window part of this object still exists. A menu that was not
// created is null, and deleting null does nothing.
ContaBaseWindow::~ContaBaseWindow()
{
    delete m_menuAddonsEtichette;
    delete m_menuAddonsItalia;
    delete m_menuAddonsDatev;
}

// The cast gives null both when there is no application object and when it is not an accounting
// one, so callers have to test the result.
ContBase *ContaBaseWindow::GetContBase() const
{
    return qobject_cast<ContBase *>(GetApplicazione());
}

bool ContaBaseWindow::HaIva() const
{
    const ContBase *conta = GetContBase();
    return conta && conta->GetDatiBaseConta().conIva;
}

// The multi-currency flag counts only together with double-entry accounting; a cash book with the
// flag set still gives false.
bool ContaBaseWindow::HaMultiDivisa() const
{
    const ContBase *conta = GetContBase();
    return conta && conta->IsContDoppia() && conta->GetDatiBaseConta().conMultiDivisa;
}

// Finds the action that opens a composition. Null entries are skipped, so the search also works
// before CreaActions has run, and an unknown id gives null.
ActionPreferiti *ContaBaseWindow::GetAzionePreferiti(const QString &id) const
{
    for (ActionPreferiti *azione : {m_azioneSchedaConto,
                                    m_azioneResoconto,
                                    m_azioneBilancio,
                                    m_azioneBilancioGruppi,
                                    m_azioneRiassuntoIva}) {
        if (azione && azione->GetId() == id)
            return azione;
    }
    return nullptr;
}

// The account card action doubles as the mark that all actions exist: a second call returns at
// once, which avoids duplicate actions and connections. No captions are set here; until CreaMenu
// runs the actions have no text from this class.
void ContaBaseWindow::CreaActions()
{
    if (m_azioneSchedaConto)
        return;
    const ContBase *conta = GetContBase();
    // Creates an action owned by the window and connects it with the window as context, so Qt
    // drops the connection when the window is destroyed. The icon is optional.
    const auto azione = [this](auto slot, const char *icona = nullptr) {
        auto *a = new QAction(this);
        if (icona)
            a->setIcon(Pr2App::GetIcon(QLatin1String(icona)));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_azioneSchedaConto = new ActionPreferiti(this, kSchedaConto, this);
    m_azioneSchedaConto->setIcon(Pr2App::GetIcon(QStringLiteral("scheda_conto")));
    m_azioneGiornale = azione([this] { GiornaleVisualizza(); });
    m_azioneRicalcolaTotali = azione([this] { RicalcolaTotali(); }, "recsemplice");
    m_azioneRicalcolaTotali->setShortcut(shortcutKeySequence(0));
    m_azioneControllaConta = azione([this] { ControllaConta(); }, "rectutto");
    m_azioneBilancio = new ActionPreferiti(this, QStringLiteral("ReportEnhancedSemplice"), this);
    // The id depends on the accounting type found when the actions are created: double entry gives
    // ReportEnhancedGruppiJC, anything else, including no accounting, gives
    // ReportEnhancedSempliceGruppiJC. It is not worked out again later, because of the test at the
    // top.
    m_azioneBilancioGruppi = new ActionPreferiti(
        this,
        conta && conta->IsContDoppia() ? QStringLiteral("ReportEnhancedGruppiJC")
                                       : QStringLiteral("ReportEnhancedSempliceGruppiJC"),
        this);
    m_azioneResoconto = new ActionPreferiti(this, QStringLiteral("AccountingReport"), this);
    m_azioneRiassuntoIva = new ActionPreferiti(this, kRiassuntoIva, this);
    m_azioneIvaCH = azione([this] { RiassuntoIvaCHVisualizza(); });
    m_azioneIvaCHASaldo = azione([this] { RiassuntoIvaCHASaldoVisualizza(); });
    m_azioneImporta = azione([this] { ImportaFile(); });
    m_azioneOrdina = azione([this] { OrdinaMovimentiPerData(); });
    m_azioneScadenze = azione([this] { ScadenzeVisualizza(); });
    m_azioneRicorrenti = azione([this] { MovimentiRicorrentiVisualizza(); });
    m_azioneLinkAdd = azione([this] { LinkAdd(); });
    m_azioneLinkOpen = azione([this] { LinkOpen(); });
    m_azioneLinkRemove = azione([this] { LinkRemove(); });
    m_azioneBlocca = azione([this] { BloccaMovimenti(); });
    m_azioneBloccoInfo = azione([this] { BloccoInfoVisualizza(); });
    m_azioneSblocca = azione([this] { SbloccaMovimenti(); });
    m_azioneDiffCambio = azione([this] { CreaMovimentiDifferenzeCambio(); });
    m_azioneNuovoAnno = azione([this] { CreaNuovoAnno(); });
    m_azioneSaldiApertura = azione([this] { AggiornaSaldiApertura(); });
    m_separatore = new QAction(this);
    m_separatore->setSeparator(true);
    m_menuClienti = new QMenu(this);
    m_menuFornitori = new QMenu(this);
    m_azioneClientiAperte = azione([this] { Clienti_FattureAperte(); });
    m_azioneClientiScadenza = azione([this] { Clienti_FattureApertePerScadenza(); });
    m_azioneClientiEstratto = azione([this] { Clienti_Estratto(1); });
    m_azioneClientiImpostazioni = azione([this] { Clienti_Impostazioni(); });
    m_azioneClientiStampaEstratti = azione([this] { Clienti_StampaEstratti(); });
    m_azioneClientiStampaFatture = azione([this] { Clienti_StampaFatture(); });
    m_azioneClientiRichiami = azione([this] { Clienti_Richiami(); });
    m_azioneClientiStampaRichiami = azione([this] { Clienti_StampaRichiami(); });
    m_azioneFornitoriAperte = azione([this] { Fornitori_FattureAperte(); });
    m_azioneFornitoriScadenza = azione([this] { Fornitori_FattureApertePerScadenza(); });
    m_azioneFornitoriEstratto = azione([this] { Fornitori_Estratto(1); });
    m_azioneFornitoriImpostazioni = azione([this] { Fornitori_Impostazioni(); });
}

// Sets texts and touches no menu structure, so it can be called again after a language change or a
// rebuild. The test on the first menu covers calls that arrive before the constructor has created
// the menus.
void ContaBaseWindow::CreaMenu()
{
    KorDataWindow::CreaMenu();
    if (!m_menuAccount1)
        return;
    const ContBase *conta = GetContBase();
    m_menuAccount1->setTitle(tr("Account&1"));
    m_menuAccount2->setTitle(tr("Account&2"));
    m_menuIvaSvizzera->setTitle(tr("&Swiss VAT reports"));
    m_menuLinks->setTitle(tr("&Links"));
    m_menuBlocco->setTitle(tr("L&ock transactions"));
    if (m_menuAddonsEtichette)
        m_menuAddonsEtichette->retranslateUi();
    if (m_menuAddonsItalia)
        m_menuAddonsItalia->retranslateUi();
    // In a cash book the cards also cover categories, hence the longer caption. It is chosen at
    // each call from the current accounting.
    m_azioneSchedaConto->setText(conta && conta->IsContCassa() ? tr("Account/Category &cards...")
                                                               : tr("Account &cards..."));
    m_azioneGiornale->setText(tr("&Journal by period..."));
    m_azioneRicalcolaTotali->setText(tr("Recalculate &totals"));
    m_azioneControllaConta->setText(tr("&Check accounting..."));
    m_azioneBilancio->setText(tr("&Enhanced balance sheet..."));
    m_azioneBilancioGruppi->setText(tr("En&hanced balance sheet with groups..."));
    m_azioneResoconto->setText(tr("&Accounting reports..."));
    m_azioneRiassuntoIva->setText(tr("&VAT/Sales tax report..."));
    m_azioneIvaCH->setText(tr("Effective method..."));
    m_azioneIvaCHASaldo->setText(tr("Flat tax rate method..."));
    m_azioneImporta->setText(tr("&Import to accounting..."));
    m_azioneOrdina->setText(tr("&Sort transactions by date"));
    m_azioneScadenze->setText(tr("S&how expiry dates"));
    m_azioneRicorrenti->setText(tr("Re&curring transactions"));
    m_azioneLinkAdd->setText(tr("&Add link..."));
    m_azioneLinkOpen->setText(tr("&Open link"));
    m_azioneLinkRemove->setText(tr("&Remove link"));
    m_azioneBlocca->setText(tr("&Lock transactions..."));
    m_azioneBloccoInfo->setText(tr("&Check lock"));
    m_azioneSblocca->setText(tr("&Unlock transactions..."));
    m_azioneDiffCambio->setText(tr("Create &transaction for exchange rate variation..."));
    m_azioneNuovoAnno->setText(tr("Create &New Year..."));
    m_azioneSaldiApertura->setText(tr("Updat&e opening balances..."));
    // Same condition as in CreateMenuAccounting2, which adds these two menus. If one of them
    // changes, the other must follow, or menus would appear without titles.
    if (conta && (conta->IsContDoppia() || conta->IsEntrateUscite())) {
        m_menuClienti->setTitle(tr("&Customers"));
        m_menuFornitori->setTitle(tr("&Suppliers"));
        m_azioneClientiAperte->setText(tr("Open invoices by c&ustomer"));
        m_azioneClientiScadenza->setText(tr("Open invoices by &due date"));
        m_azioneClientiEstratto->setText(tr("&Issued invoices..."));
        m_azioneClientiImpostazioni->setText(tr("Se&ttings..."));
        m_azioneClientiStampaEstratti->setText(tr("Print &statements..."));
        m_azioneClientiStampaFatture->setText(tr("&Print invoices..."));
        m_azioneClientiRichiami->setText(tr("&Reminders..."));
        m_azioneClientiStampaRichiami->setText(tr("Print re&minders..."));
        m_azioneFornitoriAperte->setText(tr("Open invoices by s&upplier"));
        m_azioneFornitoriScadenza->setText(tr("Open invoices by &due date"));
        m_azioneFornitoriEstratto->setText(tr("&Received invoices..."));
        m_azioneFornitoriImpostazioni->setText(tr("Se&ttings..."));
    }
}

void ContaBaseWindow::CreateMenuAccounting1()
{
    QMenu *m = m_menuAccount1;
    // Clearing deletes the separators, which belong to the menu, but not the actions, which belong
    // to the window, nor the submenus. This is why the same action objects can be added again at
    // each rebuild.
    m->clear();
    m->addAction(m_azioneSchedaConto);
    m->addAction(m_azioneGiornale);
    m->addSeparator();
    m->addAction(m_azioneRicalcolaTotali);
    m->addAction(m_azioneControllaConta);
    m->addSeparator();
    m->addAction(m_azioneBilancio);
    m->addAction(m_azioneBilancioGruppi);
    m->addAction(m_azioneResoconto);
    if (HaIva()) {
        m->addSeparator();
        m->addAction(m_azioneRiassuntoIva);
        m_menuIvaSvizzera->clear();
        const SystemAddonsLibrary catalogo;
        // The Swiss reports are shown by default: they disappear only when the catalogue knows the
        // entry and its group is disabled. The add-on menus in CreateAppsMenuItems work the other
        // way and need a group that is present and enabled.
        if (!catalogo.HasEntry(kIvaSvizzera) || catalogo.IsGroupEnabled(kIvaSvizzera)) {
            m_menuIvaSvizzera->addAction(m_azioneIvaCH);
            m_menuIvaSvizzera->addAction(m_azioneIvaCHASaldo);
            m->addMenu(m_menuIvaSvizzera);
        }
    }
    m->addSeparator();
    m->addAction(m_azioneImporta);
}

void ContaBaseWindow::CreateMenuAccounting2()
{
    const ContBase *conta = GetContBase();
    QMenu *m = m_menuAccount2;
    m->clear();
    m->addAction(m_azioneOrdina);
    m->addAction(m_azioneScadenze);
    m->addAction(m_azioneRicorrenti);
    m_menuLinks->clear();
    m_menuLinks->addAction(m_azioneLinkAdd);
    m_menuLinks->addAction(m_azioneLinkOpen);
    m_menuLinks->addAction(m_azioneLinkRemove);
    m->addMenu(m_menuLinks);
    // For other accounting types the two menus still exist as objects but are not attached, so
    // their actions cannot be reached from here.
    if (conta && (conta->IsContDoppia() || conta->IsEntrateUscite())) {
        m->addSeparator();
        m_menuClienti->clear();
        m_menuClienti->addAction(m_azioneClientiAperte);
        m_menuClienti->addAction(m_azioneClientiScadenza);
        m_menuClienti->addAction(m_azioneClientiEstratto);
        m_menuClienti->addSeparator();
        m_menuClienti->addAction(m_azioneClientiStampaEstratti);
        m_menuClienti->addAction(m_azioneClientiStampaFatture);
        m_menuClienti->addAction(m_azioneClientiRichiami);
        m_menuClienti->addAction(m_azioneClientiStampaRichiami);
        m_menuClienti->addSeparator();
        m_menuClienti->addAction(m_azioneClientiImpostazioni);
        m->addMenu(m_menuClienti);
        m_menuFornitori->clear();
        m_menuFornitori->addAction(m_azioneFornitoriAperte);
        m_menuFornitori->addAction(m_azioneFornitoriScadenza);
        m_menuFornitori->addAction(m_azioneFornitoriEstratto);
        m_menuFornitori->addSeparator();
        m_menuFornitori->addAction(m_azioneFornitoriImpostazioni);
        m->addMenu(m_menuFornitori);
    }
    m->addSeparator();
    m_menuBlocco->clear();
    m_menuBlocco->addAction(m_azioneBlocca);
    m_menuBlocco->addAction(m_azioneSblocca);
    m_menuBlocco->addAction(m_azioneBloccoInfo);
    m->addMenu(m_menuBlocco);
    // Exchange rate variations need double entry with multi-currency, so the entry and its
    // separator are left out together in other files.
    if (HaMultiDivisa()) {
        m->addSeparator();
        m->addAction(m_azioneDiffCambio);
    }
    m->addSeparator();
    m->addAction(m_azioneNuovoAnno);
    m->addAction(m_azioneSaldiApertura);
}

// Rebuilds first and sets the texts afterwards, because which submenus are shown, and so need a
// title, depends on the current accounting data.
void ContaBaseWindow::UpdateMenuAccounting1()
{
    CreateMenuAccounting1();
    CreaMenu();
}

void ContaBaseWindow::UpdateMenuAccounting2()
{
    CreateMenuAccounting2();
    CreaMenu();
}

void ContaBaseWindow::CreateMenuToolsMobile()
{
    m_menuAccount1->clear();
    // An action with a submenu opens it instead of being triggered, so the submenu is detached to
    // let a tap reach the handler connected below.
    m_azioneBilancio->setMenu(nullptr);
    for (QAction *a :
         {static_cast<QAction *>(m_azioneSchedaConto), static_cast<QAction *>(m_azioneBilancio)}) {
        // Removes the desktop handler, and also the one from an earlier call of this method.
        // Without it one tap would run both the normal command and the mobile one, or the mobile
        // one several times.
        disconnect(a, nullptr, nullptr, nullptr);
        connect(a, &QAction::triggered, this, [this, a] { mobileActionHandling(a); });
    }
    if (m_azioneMenuCompatto) {
        connect(m_azioneMenuCompatto, &QAction::triggered, this, [this, a = m_azioneMenuCompatto] {
            mobileActionHandling(a);
        });
        m_menuAccount1->addAction(m_azioneMenuCompatto);
    }
    m_menuAccount1->addAction(m_azioneSchedaConto);
    m_listaMenu.append(m_menuAccount1);
}

void ContaBaseWindow::UpdateMenuToolsMobile()
{
    CreateMenuToolsMobile();
    CreaMenu();
}

// Chooses the command by comparing pointers. The compact menu action may be null, so the sender is
// tested as well; otherwise a null sender would equal it and insert a row.
void ContaBaseWindow::mobileActionHandling(QAction *mittente)
{
    if (mittente == m_azioneSchedaConto) {
        SchedaContoVisualizza_noPreferiti();
    } else if (mittente && mittente == m_azioneMenuCompatto) {
        if (TabDatiView *pagina = currentTabDatiView()) {
            pagina->RigheInsert(false, 1);
            pagina->setFocus();
        }
    } else if (mittente == m_azioneBilancio) {
        PreferitiVisualizza(QStringLiteral("ReportEnhancedSemplice"), QString(), 1);
    } else if (mittente == m_azioneRiassuntoIva) {
        PreferitiVisualizza(kRiassuntoIva, QString(), 1);
    }
}

void ContaBaseWindow::CreateAppsMenuItems()
{
    // The list is emptied before the menus are deleted, so it does not keep pointers to destroyed
    // objects. The members are set to null because other methods use them to tell whether an
    // add-on is there, and a disabled group leaves them null.
    m_listaMenuApps.clear();
    delete m_menuAddonsEtichette;
    m_menuAddonsEtichette = nullptr;
    delete m_menuAddonsItalia;
    m_menuAddonsItalia = nullptr;
    delete m_menuAddonsDatev;
    m_menuAddonsDatev = nullptr;
    const SystemAddonsLibrary catalogo;
    const QMap<QString, SystemAddonsLibrary::AppGroup> gruppi = catalogo.GetGroups();
    // The presence test comes first, since QMap returns a default-built group for a missing key.
    const auto abilitato = [&gruppi](const QString &chiave) {
        return gruppi.contains(chiave) && gruppi.value(chiave).enabled;
    };
    if (abilitato(kGruppoEtichette)) {
        m_menuAddonsEtichette = new MenuAddonsEtichette(this, this);
        m_listaMenuApps.append(m_menuAddonsEtichette);
    }
    if (abilitato(kGruppoItalia)) {
        // The menu object is kept even when it reports itself unavailable; it is just not listed.
        // PreferitiVisualizza can therefore still use it to produce the Italian journal.
        m_menuAddonsItalia = new MenuAddonsItalia(this, this);
        if (m_menuAddonsItalia->IsDisponibile())
            m_listaMenuApps.append(m_menuAddonsItalia);
    }
    if (abilitato(kGruppoDatev)) {
        m_menuAddonsDatev = new MenuAddonsDatev(this, this);
        if (m_menuAddonsDatev->IsDisponibile())
            m_listaMenuApps.append(m_menuAddonsDatev);
    }
}

// These are the actions that are switched off while a long operation runs. A new command that must
// not start during a calculation has to be added here; the link and the customer and supplier
// actions are handled in AggiornaViewActions.
QList<QAction *> ContaBaseWindow::AzioniConta() const
{
    return {m_azioneSchedaConto, m_azioneResoconto,       m_azioneImporta,
            m_azioneGiornale,    m_azioneRicalcolaTotali, m_azioneControllaConta,
            m_azioneBilancio,    m_azioneBilancioGruppi,  m_azioneRiassuntoIva,
            m_azioneIvaCH,       m_azioneIvaCHASaldo,     m_azioneOrdina,
            m_azioneScadenze,    m_azioneRicorrenti,      m_azioneBlocca,
            m_azioneBloccoInfo,  m_azioneSblocca,         m_azioneDiffCambio,
            m_azioneNuovoAnno,   m_azioneSaldiApertura};
}

// Enables by the busy state alone. For the unlock action this is too wide, so AggiornaViewActions
// has to run afterwards to narrow it, as the constructor does.
void ContaBaseWindow::AggiornaActions()
{
    const bool libero = !Occupato();
    for (QAction *azione : AzioniConta()) {
        if (azione)
            azione->setEnabled(libero);
    }
    KorDataWindow::AggiornaActions();
}

void ContaBaseWindow::AggiornaViewActions()
{
    if (!m_azioneLinkAdd)
        return;
    const bool libero = !Occupato();
    TabDatiView *pagina = currentTabDatiView();
    // The tests run from left to right: without a current table page the page is not asked and the
    // link action is disabled.
    m_azioneLinkAdd->setEnabled(libero && pagina && pagina->LinkAddEnabled());
    m_azioneLinkOpen->setEnabled(libero && pagina && pagina->LinkOpenEnabled());
    m_azioneLinkRemove->setEnabled(libero && pagina && pagina->LinkRemoveEnabled());
    const ContBase *conta = GetContBase();
    // Unlocking makes sense only when a lock date is stored, so an empty date disables the action
    // even in a free program.
    m_azioneSblocca->setEnabled(libero && conta
                                && !conta->GetDatiBaseConta().bloccoRegistrazioniData.isEmpty());
    // Without a customer group in the file properties the invoice reports have nothing to start
    // from, so they are disabled; the same goes for suppliers. The two settings actions stay
    // enabled in either case.
    const bool clienti = conta && !conta->GetDatiBaseConta().parametriClienti.csGruppo.isEmpty();
    const bool fornitori =
        conta && !conta->GetDatiBaseConta().parametriFornitori.csGruppo.isEmpty();
    for (QAction *a : {m_azioneClientiAperte,
                       m_azioneClientiScadenza,
                       m_azioneClientiEstratto,
                       m_azioneClientiStampaEstratti,
                       m_azioneClientiStampaFatture,
                       m_azioneClientiRichiami,
                       m_azioneClientiStampaRichiami})
        a->setEnabled(clienti);
    for (QAction *a :
         {m_azioneFornitoriAperte, m_azioneFornitoriScadenza, m_azioneFornitoriEstratto})
        a->setEnabled(fornitori);
    m_azioneClientiImpostazioni->setEnabled(true);
    m_azioneFornitoriImpostazioni->setEnabled(true);
}

// Helpers.

void ContaBaseWindow::ChiudiEditor()
{
    // Commits the cell being edited. Recalculations and checks call this first, so that a value
    // just typed is part of their result.
    if (KorUnitView *pagina = currentUnitView())
        pagina->CloseAndCommitEditor();
}

// Takes the wait text from the menu caption, so it is already translated: "Recalculate &totals"
// becomes "Recalculate totals". A null action gives an empty text.
QString ContaBaseWindow::TestoAttesa(const QAction *azione)
{
    return azione ? RimuoviAcceleratori(azione->text()) : QString();
}

// Both dates are needed; a start date without an end date still fails. The message is shown only
// for missing dates, while a missing accounting gives false silently.
bool ContaBaseWindow::ControllaDate() const
{
    const ContBase *conta = GetContBase();
    if (!conta)
        return false;
    const DatiBaseConta &dati = conta->GetDatiBaseConta();
    if (!dati.dataInizio.isEmpty() && !dati.dataFine.isEmpty())
        return true;
    ToolMgr::GetDialoghi()->informationMsg(ContaMsg(ContaMsg::MANCANO_DATEINIZIOFINE));
    return false;
}

// Prepares a freshly calculated table for display. The composition id and name are stored in the
// table, and since the rows are protected one by one, it must run after the calculation.
void ContaBaseWindow::PreparaTabellaRisultato(KDTabDati *tabella,
                                              const QString &id,
                                              const QString &nome)
{
    tabella->SetPreferitoCorrente(id, nome);
    tabella->SetSolaLettura(true);
    ProteggiRighe(tabella);
}

void ContaBaseWindow::ProprietaFileModifica(int setTabIndex)
{
    ModificaProprietaConta(GetContBase(), setTabIndex);
}

bool ContaBaseWindow::ModificaProprietaConta(ContBase *conta, int setTabIndex)
{
    KorCartella *cartella = conta ? conta->GetCartella() : nullptr;
    if (!cartella)
        return false;
    // The dialog works on copies, so cancelling leaves the document as it was. The changes reach
    // it in one go through ModificaDatiBase.
    ParametriCartella parametri = cartella->GetParametri();
    DatiBaseConta dati = conta->GetDatiBaseConta();
    // The application's own currency-2 rate is refreshed; the copy keeps its values.
    if (ContDoppia *doppia = conta->GetContDoppia())
        doppia->PreparaDivisa2();
    int pagina = 0;
    if (!IDialoghiConta::Get()->ProprietaConta(conta, parametri, dati, setTabIndex, pagina, this))
        return false;
    // The page on which the dialog was closed is saved with the parameters, so it is stored only
    // when the user confirms.
    parametri.lastPage = pagina;
    std::unique_ptr<ListaOperazioniUndo> passo;
    // With undo disabled no step is created and ModificaDatiBase receives null. Otherwise it gets
    // the step to work with, and the history takes ownership only once the change is complete.
    StoriaUndo *storia = cartella->GetStoriaUndo();
    if (storia->IsAbilitato())
        passo = std::make_unique<ListaOperazioniUndo>(cartella,
                                                      AppText(AppText::UNDO_MODIFICADATIBASE));
    conta->ModificaDatiBase(parametri, dati, passo.get());
    if (passo)
        storia->AggiungiPasso(std::move(passo));
    // Confirming counts as a change even if no value differs, unlike ScriviControllo, which
    // compares first.
    cartella->SetModificata(true);
    return true;
}

// Exports.

bool ContaBaseWindow::EsportaFile(const QString &nomePreferito, int tipo, int flag)
{
    // Without an accounting the base window does the export; otherwise the accounting converter
    // replaces the general one, and lives on the stack until EsportaFileCon returns.
    if (!m_cartella || !GetContBase())
        return KorDataWindow::EsportaFile(nomePreferito, tipo, flag);
    ConvertToContaBase esportatore(m_cartella, tipo);
    return EsportaFileCon(esportatore, nomePreferito, tipo, flag);
}

void ContaBaseWindow::EsportaFilePdf()
{
    ContBase *conta = GetContBase();
    if (!conta)
        return;
    IPreferiti preferiti;
    // The list is filled for the PDF format first, because the name in use is read from it on the
    // next line.
    conta->InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_PDF);
    EsportaFile(preferiti.GetNomeInUso(), ConvertTo_Parametri::FORMATO_PDF, 1);
}

// Recalculation and check.

void ContaBaseWindow::RicalcolaTotali()
{
    ContBase *conta = GetContBase();
    if (!conta)
        return;
    // The open cell is committed before the wait tool starts and the totals are calculated. The
    // guard lives to the end of the method, so the signal is sent while it is still in place.
    ChiudiEditor();
    WaitToolGuard attesa(TestoAttesa(m_azioneRicalcolaTotali), 0);
    conta->AggiornaDopoComando();
    emit currentChanged();
}

void ContaBaseWindow::RicontrollaContabilita()
{
    ContBase *conta = GetContBase();
    if (!conta)
        return;
    ChiudiEditor();
    // Runs without a dialog, on the options saved by the last ControllaConta or on the defaults.
    // One of these options decides between the full check and a plain recalculation. In the second
    // case the guard ends with its block, before the signal is sent.
    const Parametri_ControllaConta parametri = LeggiControllo(m_cartella);
    if (parametri.controlloEstesoConShiftF9) {
        conta->ControllaConta(parametri);
    } else {
        WaitToolGuard attesa(TestoAttesa(m_azioneControllaConta), 0);
        conta->Ricalcola();
    }
    emit currentChanged();
}

void ContaBaseWindow::ControllaConta()
{
    ContBase *conta = GetContBase();
    if (!conta)
        return;
    Parametri_ControllaConta parametri = LeggiControllo(m_cartella);
    if (!IDialoghiConta::Get()->ControllaConta(conta, parametri, this))
        return;
    // The options are saved before the check starts, so RicontrollaContabilita uses them next time
    // whatever the check finds. If the dialog is cancelled, nothing is saved and the open cell
    // stays in edit.
    ScriviControllo(m_cartella, parametri);
    ChiudiEditor();
    conta->ControllaConta(parametri);
    emit currentChanged();
}

// Compositions.

IParametriEditor *ContaBaseWindow::PreferitiGetEditor(const QString &id)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta)
        return KorDataWindow::PreferitiGetEditor(id);
    // Ids known to accounting are tried first and the others go to the base window. Each branch
    // returns a newly created editor, of which no pointer is kept here.
    if (id == kRiassuntoIva)
        return new ContaBaseRiassuntoIvaEditor(conta);
    if (id == kSchedaConto)
        return new ContaBaseSchedaContoEditor(conta);
    if (id == QLatin1String("ArchiviaExcel"))
        return new ContaBaseCovertToExcelEditor(conta, m_cartella);
    if (id == QLatin1String("ArchiviaHtml"))
        return new ContaBaseCovertToHtmlEditor(conta, m_cartella);
    if (id == QLatin1String("ArchiviaJCsv"))
        return new ContaBaseCovertToJCsvEditor(conta, m_cartella);
    if (id == QLatin1String("ArchiviaPdf"))
        return new ContaBaseCovertToPdfEditor(conta, m_cartella);
    if (id == QLatin1String("ArchiviaXml"))
        return new ContaBaseCovertToXmlEditor(conta, m_cartella);
    if (id == SingleEntryJournal_Param::IdPreferiti())
        return new SingleEntryJournalEditor(conta);
    if (id == kStampaEtichette || id == kFormatiEtichette)
        return NuovoEditorEtichette(this, id);
    return KorDataWindow::PreferitiGetEditor(id);
}

bool ContaBaseWindow::PreferitiVisualizza(const QString &id, const QString &nome, int flag)
{
    if (!GetContBase())
        return KorDataWindow::PreferitiVisualizza(id, nome, flag);
    if (id == kRiassuntoIva)
        return RiassuntoIvaVisualizza(nome, flag);
    if (id == kSchedaConto)
        return SchedaContoVisualizza(nome, flag);
    // The Italian journal belongs to an add-on, so the result is false when that menu was not
    // created.
    if (id == SingleEntryJournal_Param::IdPreferiti())
        return m_menuAddonsItalia && m_menuAddonsItalia->ReportIvaItaliaLibroGiornale(nome, flag);
    // For the customer and supplier ids, true means that the id was recognised, not that a table
    // was shown, as the outcome of the called method is not used. The flag is passed on only to
    // the two invoice lists.
    if (id == QLatin1String("CurtomersOpenInvoices")) {
        Clienti_FattureAperte();
        return true;
    }
    if (id == QLatin1String("CurtomersOpenInvoicesByDate")) {
        Clienti_FattureApertePerScadenza();
        return true;
    }
    if (id == QLatin1String("CurtomersInvoices")) {
        Clienti_Estratto(flag);
        return true;
    }
    if (id == QLatin1String("SuppliersOpenInvoices")) {
        Fornitori_FattureAperte();
        return true;
    }
    if (id == QLatin1String("SuppliersOpenInvoicesByDate")) {
        Fornitori_FattureApertePerScadenza();
        return true;
    }
    if (id == QLatin1String("SuppliersInvoices")) {
        Fornitori_Estratto(flag);
        return true;
    }
    if (id == kStampaEtichette || id == kFormatiEtichette) {
        // The labels need their add-on. Returning false here, instead of asking the base window,
        // tells the caller that the id cannot be shown.
        if (!m_menuAddonsEtichette)
            return false;
        if (id == kStampaEtichette)
            m_menuAddonsEtichette->AnteprimaEtichetta(nome, flag);
        else
            m_menuAddonsEtichette->FormatiEtichetta(nome, flag);
        return true;
    }
    return KorDataWindow::PreferitiVisualizza(id, nome, flag);
}

// Shared steps of the double-entry and cash-book windows.

bool ContaBaseWindow::ResocontoCon(ProspettoEditorBase &editor,
                                   const QString &nomePreferito,
                                   int flag)
{
    ContBase *conta = GetContBase();
    // The date check comes last because it may show a message, which would be pointless without a
    // document or an accounting.
    if (!m_cartella || !conta || !ControllaDate())
        return false;
    IPreferiti preferiti;
    conta->GetPreferitoReport(preferiti);
    QString nome = nomePreferito;
    // The flag is a set of bits: 1 opens the parameter dialog, 2 restores the page position. So 3
    // does both, while 2 recalculates with the saved parameters and returns to the same place. The
    // connector exists only as long as the dialog branch.
    if (flag & 1) {
        ModificheApplicateConnector connettore(&preferiti, &editor, this);
        if (!editor.ModificaParametriConNome(preferiti, nome, this))
            return false;
    } else {
        // Without a dialog the named composition is recorded as the last selected one, and its
        // saved parameters are loaded into the editor, so that CreaTabDati does not work on
        // whatever the editor held before.
        preferiti.SetUltimoSelezionato(nome);
        preferiti.Salva(false);
        preferiti.LeggiPreferito(nome, *editor.GetParametri());
    }
    KDTabDati *tabella = editor.CreaTabDati();
    if (!tabella) {
        QApplication::beep();
        return false;
    }
    // The id and name must be in the table before the page is shown, so that the views applied
    // below can refer to this composition.
    PreparaTabellaRisultato(tabella, preferiti.GetId(), nome);
    if (TabDatiView *pagina = ShowKorDataUnit(tabella, -1, 0)) {
        if (flag & 2)
            pagina->RipristinaPosizione();
        pagina->ApplicaVistePreferito();
    }
    // An open page of the other result table shows its new content too.
    const int altra = tabella->GetId() == CalcolaSeriePeriodi::ID_TAB_CONTI
                          ? CalcolaSeriePeriodi::ID_TAB_CATEGORIE
                          : CalcolaSeriePeriodi::ID_TAB_CONTI;
    // If the accounts table was calculated, the categories page is looked for; any other id leads
    // to the accounts page. Pages without a table are skipped.
    for (TabDatiView *pagina : PagineTabelle()) {
        if (pagina->GetTabDati() && pagina->GetTabDati()->GetId() == altra)
            pagina->ApplicaVistePreferito();
    }
    return true;
}

bool ContaBaseWindow::ReportCon(QSharedPointer<IReportCreator> creatore,
                                const QString &id,
                                const QString &nomePreferito,
                                int flag)
{
    ContBase *conta = GetContBase();
    if (!m_cartella || !conta || !creatore)
        return false;
    // Shared, unlike the local list in ResocontoCon, because the preview receives both the
    // compositions and the creator and can hold on to them after this method returns.
    auto preferiti = QSharedPointer<IPreferiti>::create();
    conta->CreaPreferiti(*preferiti, id);
    QString nome = nomePreferito;
    // Bit 1 has the same meaning as in ResocontoCon; the other bits have no effect here. Without
    // the dialog the creator loads the saved parameters itself.
    if (flag & 1) {
        ModificheApplicateConnector connettore(preferiti.data(), creatore.data(), this);
        if (!creatore->ModificaParametriConNome(*preferiti, nome, this))
            return false;
    } else {
        preferiti->SetUltimoSelezionato(nome);
        preferiti->Salva(false);
        creatore->CaricaParametri(*preferiti, nome);
    }
    // The result tells whether a preview window was obtained, not whether anything was printed.
    return DlgPrintPreview2::showPreview(creatore, preferiti, m_cartella->GetCartellaFile())
           != nullptr;
}

KorCartella *ContaBaseWindow::ConvertiInTipo(const QList<TipoFileApp> &tipi)
{
    KorAction *applicazione = GetApplicazione();
    if (!m_cartella || !applicazione)
        return nullptr;
    const TipoFileApp corrente = m_cartella->GetParametri().GetTipoFile();
    QList<QPair<QString, QString>> valori;
    QStringList scelti;
    for (const TipoFileApp &tipo : tipi) {
        // Each choice pairs the type's text form, used as key, with the application name shown in
        // the document's language. The key is turned back into a type after the dialog.
        valori.append(
            {tipo.ToString(), TipoFileApp::GetNomeApplicazione(tipo, m_cartella->GetLangModule())});
        // The current type is preselected when group and number both match. If it is not among the
        // offered types, the dialog starts without a selection.
        if (tipo.gruppo == corrente.gruppo && tipo.numero == corrente.numero)
            scelti = QStringList{tipo.ToString()};
    }
    // Cancelling and confirming without a selection are treated alike: no new document is created.
    // The second test also protects the call to first() below, which needs a list that is not
    // empty.
    if (!IDialoghiTabelle::Get()->SceltaLista(AppMsg(AppMsg::CONVERTINUOVA).GetTextProgramma(),
                                              QStringLiteral("DlgConvertiFile"),
                                              valori,
                                              false,
                                              scelti)
        || scelti.isEmpty())
        return nullptr;
    KorCartella *nuova = applicazione->CreaNuovaCartellaSimile(
        ParametriNuovaCartella(TipoFileApp::FromString(scelti.first())));
    // The new document starts in the folder of the current one. Creation may fail, in which case
    // the caller receives null.
    if (nuova)
        nuova->SetCartellaDefault(m_cartella->GetCartellaFile());
    return nuova;
}
