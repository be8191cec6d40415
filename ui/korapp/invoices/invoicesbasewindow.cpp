/*
 * Builds the windows of the invoice and payroll applications over the general data window. Each
 * constructor creates the actions first, then the menus that hold them, and last runs CreaMenu,
 * which in the invoice window also sets the translated texts. Menu actions lead to virtual slots,
 * which fetch the application object or the invoices table of the current page when they run and
 * do nothing without it. The invoice commands share the chosen template name and the current row,
 * while the label favourites go to the labels menu.
 */
#include "ui/korapp/invoices/invoicesbasewindow.h"

#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/programshortcuts.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "korapp/invoices/invoices.h"
#include "korapp/invoices/payroll/payroll.h"
#include "system/appmsg.h"
#include "ui/docwindow/finestreapp.h"
#include "ui/korapp/apps/menuaddonsetichette.h"
#include "ui/korapp/companions/addressbook/formatietichetteeditor.h"
#include "ui/korapp/companions/mostratestoviewer.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>

using finestreapp::Applicazione;

namespace {

// Stems of script file names: a suffix is appended to them, so the full template with "_print.js"
// gives "invoice_full_print.js".
const QString kTemplateCompleto = QStringLiteral("invoice_full");
const QString kTemplateSemplice = QStringLiteral("invoice_simple");

// Without a message manager the message is dropped silently.
void AggiungiMessaggio(int idMsg, KorCartella *cartella)
{
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgCartella(AppMsg(idMsg), cartella);
}

} // namespace

// InvoicesBaseWindow

InvoicesBaseWindow::InvoicesBaseWindow(KorCartella *cartella,
                                       QWidget *parent,
                                       Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{
    // The order matters: CreaMenuFatture puts the actions into the menu, so they must exist, and
    // CreaMenu sets texts on both. The class name in front of the virtual calls states that this
    // class's version runs, as it does during construction in any case.
    InvoicesBaseWindow::CreaActions();
    CreaMenuFatture();
    InvoicesBaseWindow::CreaMenu();
    // setChecked does not emit triggered, so SelectInvoiceTemplate1 does not run here and the name
    // has to be set by hand to agree with the checked action.
    m_nomeTemplate = kTemplateCompleto;
    m_azioneTemplateCompleto->setChecked(true);
}

// Callers test the result for null before they use it.
Invoices *InvoicesBaseWindow::GetInvoices() const
{
    return Applicazione<Invoices>(this);
}

void InvoicesBaseWindow::RicalcolaTutto()
{
    finestreapp::Ricalcola(this, GetInvoices());
}

void InvoicesBaseWindow::SelectInvoiceTemplate1()
{
    m_nomeTemplate = kTemplateCompleto;
}

void InvoicesBaseWindow::SelectInvoiceTemplate2()
{
    m_nomeTemplate = kTemplateSemplice;
}

// Works on a file chosen by the user and does not touch the open document: the JSON is parsed,
// calculated and shown as indented text. Cancelling the choice or failing to open the file ends
// the command without a message.
void InvoicesBaseWindow::CalculateInvoice()
{
    // The settings may be null; the file dialog then gets an empty start folder and the chosen one
    // is not remembered.
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const QString nome = ToolMgr::GetDialoghi()->getOpenFileName(
        QString(),
        impostazioni ? impostazioni->OpenFileLastDirectory : QString(),
        QStringLiteral("JSon (*.json)"));
    if (nome.isEmpty())
        return;
    // Remembered before the file is opened, so the folder changes even when the open fails.
    if (impostazioni)
        impostazioni->OpenFileLastDirectory = TipoFile::EstraiPath(nome);
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly))
        return;
    JsonInvoice fattura;
    fattura.Parse(QString::fromUtf8(file.readAll()));
    fattura.Calculate();
    MostraTestoViewer(fattura.ToJson(QJsonDocument::Indented));
}

// The table is recognised by its id, not by its name or position. When the answer is null riga is
// left as it was, which is why the callers set it to -1 beforehand.
KDTabDati *InvoicesBaseWindow::TabellaFattureCorrente(int &riga) const
{
    TabDatiView *pagina = currentTabDatiView();
    KDTabDati *tabella = pagina ? pagina->GetTabDati() : nullptr;
    if (!tabella || tabella->GetId() != Invoices::ID_TAB_FATTURE)
        return nullptr;
    riga = pagina->GetPosizioneCorrente().first;
    return tabella;
}

void InvoicesBaseWindow::PreparaScriptFattura(const QString &suffisso)
{
    Invoices *app = GetInvoices();
    int riga = -1;
    const KDTabDati *fatture = TabellaFattureCorrente(riga);
    if (!app || !fatture || riga < 0 || riga >= fatture->GetNumeroRighe())
        return;
    // The invoice scripts are not run yet; a script beside the document is
    // never taken.
    const QString script = QDir(Pr2App::GetPath(Pr2App::PATH_PROGRAMMA_DIR))
                               .filePath(QStringLiteral("Invoices/") + m_nomeTemplate + suffisso);
    const QString json = app->GetInvoiceJson(riga);
    Q_UNUSED(script)
    Q_UNUSED(json)
}

void InvoicesBaseWindow::ExportInvoice()
{
    PreparaScriptFattura(QStringLiteral("_export.js"));
}

void InvoicesBaseWindow::PrintInvoice()
{
    PreparaScriptFattura(QStringLiteral("_print.js"));
}

// Turns the current row into a text command after two checks: a read-only table is refused before
// the row's own protection is looked at, so a protected row in a read-only table gives just the
// table message.
void InvoicesBaseWindow::OpenInvoice()
{
    int riga = -1;
    const KDTabDati *fatture = TabellaFattureCorrente(riga);
    if (!GetInvoices() || !fatture)
        return;
    if (fatture->IsSolaLettura()) {
        AggiungiMessaggio(AppMsg::ERR_TABPROT, m_cartella);
        return;
    }
    if (fatture->IsRigaProtetta(riga)) {
        AggiungiMessaggio(AppMsg::ERR_RIGHEPROT, m_cartella);
        return;
    }
    // For a table whose XML name is Inv and row 4 the command becomes "modify Inv 4".
    QString comando = QStringLiteral("modify %table %row");
    comando.replace(QLatin1String("%table"), fatture->GetNomeXml());
    comando.replace(QLatin1String("%row"), QString::number(riga));
    EseguiComandoTesto(comando);
}

void InvoicesBaseWindow::ShowInvoicesTemplates()
{
    if (!m_cartella)
        return;
    // The stored-texts table is asked for with the id of the invoices table, and a null answer
    // ends the command before any page is shown.
    KDTabDati *tabella =
        TabelleCartella::CreaTabellaTestiMemorizzati(*m_cartella, Invoices::ID_TAB_FATTURE);
    if (!tabella)
        return;
    // The texts come as one string split at the semicolons. From "A;B" the columns get B, A, B and
    // an empty text; value() gives an empty string for a part that is absent, so a shorter string
    // does not index out of range.
    const QStringList testi = Invoices::TestiTemplates().split(QLatin1Char(';'));
    tabella->SetTesti(ColumnTexts(testi.value(1), testi.value(0), testi.value(1), QString()));
    ShowKorDataUnit(tabella, -1, 0);
}

QString InvoicesBaseWindow::EseguiComandoTesto(const QString &)
{
    return QString();
}

// Can be called repeatedly, as AggiornaViewActions does: it changes texts on existing objects and
// adds no menu entries of its own. The two template actions are not among them and keep the text
// given at creation.
void InvoicesBaseWindow::CreaMenu()
{
    KorDataWindow::CreaMenu();
    // Before CreaMenuFatture has run there is no menu to name, and the base class's part is all
    // that happens.
    if (!m_menuFatture)
        return;
    m_menuFatture->setTitle(tr("&Invoices"));
    m_azioneRicalcola->setText(tr("Recalculate all"));
    m_azioneApri->setText(tr("Open invoice..."));
    m_azioneStampa->setText(tr("Print invoice..."));
    m_azioneEsporta->setText(tr("Export invoice..."));
    m_azioneTemplates->setText(tr("Invoices templates"));
    m_azioneArchivio->setText(tr("Invoices archive"));
    if (m_menuEtichette)
        m_menuEtichette->retranslateUi();
}

// Follows the page shown. Open, print and export are enabled on the invoices table and disabled on
// contacts and products; on another table, or with no table (id -1), they keep their last state.
// Going from invoices to contacts therefore disables them, and going on to some other table leaves
// them disabled.
void InvoicesBaseWindow::AggiornaViewActions()
{
    TabDatiView *pagina = currentTabDatiView();
    const KDTabDati *tabella = pagina ? pagina->GetTabDati() : nullptr;
    const int id = tabella ? tabella->GetId() : -1;
    if (id == Invoices::ID_TAB_CONTATTI || id == Invoices::ID_TAB_PRODOTTI
        || id == Invoices::ID_TAB_FATTURE) {
        for (QAction *azione : {m_azioneApri, m_azioneStampa, m_azioneEsporta}) {
            if (azione)
                azione->setEnabled(id == Invoices::ID_TAB_FATTURE);
        }
    }
    CreaMenu();
}

bool InvoicesBaseWindow::OpenHelp()
{
    return finestreapp::ApriHelp(this, QStringLiteral("invoices::%1"));
}

// The actions have the window as parent or, for the templates, the action group, which the window
// owns, so Qt deletes them with it. The lambdas call virtual slots, so a derived window's override
// is reached, and they drop the checked flag that triggered carries.
void InvoicesBaseWindow::CreaActions()
{
    m_azioneRicalcola = finestreapp::AzioneRicalcolo(this, ShortcutRecheck);
    connect(m_azioneRicalcola, &QAction::triggered, this, [this] { RicalcolaTutto(); });
    m_azioneApri = new QAction(this);
    connect(m_azioneApri, &QAction::triggered, this, [this] { OpenInvoice(); });
    m_azioneStampa = new QAction(this);
    connect(m_azioneStampa, &QAction::triggered, this, [this] { PrintInvoice(); });
    m_azioneEsporta = new QAction(this);
    connect(m_azioneEsporta, &QAction::triggered, this, [this] { ExportInvoice(); });
    m_azioneTemplates = new QAction(this);
    connect(m_azioneTemplates, &QAction::triggered, this, [this] { ShowInvoicesTemplates(); });
    m_azioneArchivio = new QAction(this);
    connect(m_azioneArchivio, &QAction::triggered, this, [this] { ShowInvoicesArchive(); });
    // The exclusive group keeps one template checked at a time: checking one unchecks the other.
    m_gruppoTemplate = new QActionGroup(this);
    m_gruppoTemplate->setExclusive(true);
    m_azioneTemplateCompleto =
        new QAction(QStringLiteral("Invoice template full"), m_gruppoTemplate);
    m_azioneTemplateCompleto->setCheckable(true);
    connect(
        m_azioneTemplateCompleto, &QAction::triggered, this, [this] { SelectInvoiceTemplate1(); });
    m_azioneTemplateSemplice =
        new QAction(QStringLiteral("Invoice template simple"), m_gruppoTemplate);
    m_azioneTemplateSemplice->setCheckable(true);
    connect(
        m_azioneTemplateSemplice, &QAction::triggered, this, [this] { SelectInvoiceTemplate2(); });
}

// Needs the actions from CreaActions. Entries already in m_listaMenu are dropped, then the
// invoices menu and the labels menu are appended in that order. Titles are left for CreaMenu.
void InvoicesBaseWindow::CreaMenuFatture()
{
    m_listaMenu.clear();
    m_menuFatture = new QMenu(this);
    m_menuFatture->addAction(m_azioneApri);
    m_menuFatture->addAction(m_azioneStampa);
    m_menuFatture->addAction(m_azioneEsporta);
    m_menuFatture->addSeparator();
    m_menuFatture->addAction(m_azioneTemplates);
    m_menuFatture->addAction(m_azioneArchivio);
    m_menuFatture->addSeparator();
    m_menuFatture->addAction(m_azioneTemplateCompleto);
    m_menuFatture->addAction(m_azioneTemplateSemplice);
    m_menuFatture->addSeparator();
    m_menuFatture->addAction(m_azioneRicalcola);
    m_listaMenu.append(m_menuFatture);
    m_menuEtichette = new MenuAddonsEtichette(this, this);
    m_listaMenu.append(m_menuEtichette);
}

// Both label favourites share one editor factory, which gets the id to tell them apart; other ids
// go to the base class.
IParametriEditor *InvoicesBaseWindow::PreferitiGetEditor(const QString &id)
{
    if (id == QLatin1String("RubricaStampaEtichette")
        || id == QLatin1String("RubricaFormatiEtichette"))
        return NuovoEditorEtichette(this, id);
    return KorDataWindow::PreferitiGetEditor(id);
}

// Answers true for the two label ids whatever the menu does with the favourite, since its calls
// return nothing that is looked at here. A print favourite goes to the preview, a format favourite
// to the formats; other ids get the base class's answer.
bool InvoicesBaseWindow::PreferitiVisualizza(const QString &id, const QString &nome, int flag)
{
    const bool stampa = id == QLatin1String("RubricaStampaEtichette");
    if (stampa || id == QLatin1String("RubricaFormatiEtichette")) {
        if (stampa)
            m_menuEtichette->AnteprimaEtichetta(nome, flag);
        else
            m_menuEtichette->FormatiEtichetta(nome, flag);
        return true;
    }
    return KorDataWindow::PreferitiVisualizza(id, nome, flag);
}

// PayrollBaseWindow

PayrollBaseWindow::PayrollBaseWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : KorDataWindow(cartella, parent, flags)
{
    // The same order as in the invoice window: CreaMenuPayroll adds the actions that CreaActions
    // makes.
    PayrollBaseWindow::CreaActions();
    CreaMenuPayroll();
    PayrollBaseWindow::CreaMenu();
}

Payroll *PayrollBaseWindow::GetPayroll() const
{
    return Applicazione<Payroll>(this);
}

// Without the payroll application nothing happens, and the same holds for RicalcolaMovimenti.
void PayrollBaseWindow::RicalcolaFormula()
{
    if (Payroll *app = GetPayroll())
        app->RicalcolaFormule();
}

void PayrollBaseWindow::RicalcolaMovimenti()
{
    if (Payroll *app = GetPayroll())
        app->RicalcolaMovimenti();
}

void PayrollBaseWindow::CreaMenu()
{
    KorDataWindow::CreaMenu();
}

bool PayrollBaseWindow::OpenHelp()
{
    return finestreapp::ApriHelp(this, QStringLiteral("payroll::%1"));
}

// The texts are fixed here and are not set again in CreaMenu, so they stay as they are when the
// menus are refreshed.
void PayrollBaseWindow::CreaActions()
{
    m_azioneFormula = finestreapp::AzioneRicalcolo(this, ShortcutRecheck);
    m_azioneFormula->setText(QStringLiteral("Recalculate Formula (F9)"));
    connect(m_azioneFormula, &QAction::triggered, this, [this] { RicalcolaFormula(); });
    m_azioneMovimenti = new QAction(QStringLiteral("Recalculate Movimenti"), this);
    connect(m_azioneMovimenti, &QAction::triggered, this, [this] { RicalcolaMovimenti(); });
}

void PayrollBaseWindow::CreaMenuPayroll()
{
    // Replaces the entries the list held with the payroll menu alone. The ampersand in its title
    // makes 1 the keyboard mnemonic.
    m_listaMenu.clear();
    m_menuPayroll = new QMenu(QStringLiteral("P&1"), this);
    m_menuPayroll->addAction(m_azioneFormula);
    m_menuPayroll->addAction(m_azioneMovimenti);
    m_listaMenu.append(m_menuPayroll);
}
