// The windows of the companion, invoice, payroll and translation-file
// applications, in a document area, over documents saved with the file writer
// and read back, with test subclasses of the applications.
#include "base/document/appsystem.h"
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/scripthtmlammessi.h"
#include "base/document/tipofileapp.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/companions/assets/fassets.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/tables/fcsveditor.h"
#include "korapp/companions/tables/ffilelisting.h"
#include "korapp/companions/tables/fgeneral.h"
#include "korapp/companions/tables/finventory.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "korapp/companions/translations/qttsfiles.h"
#include "korapp/invoices/invoices.h"
#include "korapp/invoices/payroll/payroll.h"
#include "system/appmsg.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/finestradatitestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/companions/addressbook/etichettecreator.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"
#include "ui/korapp/companions/translations/qttsfileswindow.h"
#include "ui/korapp/invoices/invoicesbasewindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using finestratest::Azione;
using finestratest::ClicTab;

// One file type serves the whole test program: the factory registered for it calls g_crea, so the
// file on disk does not say which application to build, the test does.
const TipoFileApp kTipoProva(400, 190, TipoFileApp::VERSIONE_CORRENTE);
// The ids of the plain test tables double as their order, since AggiungiTabella passes the id to
// SetOrdine as well.
constexpr int kTabArchivio = 20000;      // has rows to archive
constexpr int kTabSenzaArchivio = 20001; // archive column, nothing to archive
constexpr int kTabSemplice = 20002;      // no archive column

// What the test applications were asked.
struct Registro
{
    // Counts the Ricalcola() calls of the test applications since the last reset, added up over
    // the windows a test opens; a loop over several windows has to compare with the value before
    // its own step.
    int ricalcoli = 0;
    // Tells about the last recalculation only: whether a wait tool was active while it ran.
    bool ricalcoloInAttesa = false;
    // Operation names in the order of the calls, with the date appended for CreaRigheAmmortamento.
    QStringList operazioni;
    // Ids of the tables handed to ArchiviaTabelle. An empty list alone does not tell an empty call
    // from no call; operazioni does.
    QList<int> archiviate;
};
// Global because the applications are built through the factory and the tests hold no pointer to
// them. The fixture's constructor resets it, and tests reset it again to look at one step alone.
Registro g_registro;

// Hands the Flex constructors their pointer and FGeneral its reference.
struct Parametri
{
    // Only a reference: the wrapper is a temporary that lives for the constructor call, so the
    // parameters must outlive that call.
    const ParametriNuovaCartella &p;
    // With both conversions present, the parameter type of the Base constructor selects the
    // fitting one, and a single Prova template covers both kinds of application.
    operator const ParametriNuovaCartella &() const { return p; }
    operator const ParametriNuovaCartella *() const { return &p; }
};

// Builds a table with one system view and hands it to the document. The columns are five base
// columns, then the archive date if asked for, then the listed Flex columns; rows are added
// afterwards through GetDataUnit().
void AggiungiTabella(KorCartella &cartella,
                     int id,
                     const QString &nomeXml,
                     const QVector<int> &colonneFlex,
                     bool colonnaArchivio)
{
    // The columns are created with the rounding and language of the document they will belong to.
    const ParametriColonne parametri(cartella.GetParametri().arrotonda, cartella.GetLangModule());
    // Held by the unique_ptr until the table is complete; release() at the end passes it to the
    // document.
    auto tabella = std::make_unique<KDTabDati>(&cartella, id);
    // Name and XML name are the same text, so a test can expect "Loans" in a dialog and
    // "flex::Notes" as a help topic without caring which of the two is used.
    tabella->SetNome(nomeXml);
    tabella->SetNomeXml(nomeXml);
    Vista vista(ColumnTexts(nomeXml, nomeXml, nomeXml, QString()));
    // The view number has to agree with SetVistaCorrente(1) below, which selects this view as the
    // current one.
    vista.SetNrVista(1);
    vista.SetDiSistema(true);
    for (int ncd : {int(BaseColumns::CD_BASE_INDEX),
                    int(BaseColumns::CD_BASE_SYSCOD),
                    int(BaseColumns::CD_BASE_SECTION),
                    int(BaseColumns::CD_BASE_ROW_ID),
                    int(BaseColumns::CD_BASE_DESCRIPTION)})
        vista.AggiungiColonna(BaseColumns::createBaseColumn(ncd, parametri, 0, 0));
    // This column decides whether a table is offered when archived data is to be shown: Loans and
    // Books have it and are offered, Notes does not and is left out.
    if (colonnaArchivio)
        vista.AggiungiColonna(
            BaseColumns::createBaseColumn(BaseColumns::CD_BASE_ARCHIVED_DATE, parametri, 0, 0));
    for (int ncd : colonneFlex)
        vista.AggiungiColonna(FlexColumns::createFlexColumn(ncd, parametri));
    ListaViste viste;
    viste.SetVista(vista);
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    // Documento() saves the file and reads it back before a test sees it, so the rows must belong
    // to what is saved.
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(id);
    // After release() the local pointer is null; later code reaches the table through the document
    // by its id.
    cartella.AggiungiDataUnit(tabella.release());
}

// Appends one row to the base list of the table. The pairs are column code and text; columns not
// named stay unset, which is how the archive tests get rows without a return date.
void AggiungiRiga(KDTabDati *tabella, const QList<QPair<int, QString>> &campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.campiDati.SetValore(campo.first, campo.second);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
}

// The tables of every test document: contacts, products and invoices of the
// invoice application, and three plain tables.
void CreaTabelleProva(KorCartella &cartella)
{
    // Loans and Books share these date columns and the archive column, so the tests can tell them
    // apart by their rows alone.
    const QVector<int> prestiti{
        FlexColumns::CD_DATE, FlexColumns::CD_DATE_EXPIRATION, FlexColumns::CD_DATE_RETURN};
    AggiungiTabella(cartella, Invoices::ID_TAB_CONTATTI, QStringLiteral("Contacts"), {}, false);
    AggiungiTabella(cartella, Invoices::ID_TAB_PRODOTTI, QStringLiteral("Items"), {}, false);
    AggiungiTabella(cartella,
                    Invoices::ID_TAB_FATTURE,
                    QStringLiteral("Invoices"),
                    {FlexColumns::CD_INVOICE_JSON},
                    false);
    AggiungiTabella(cartella, kTabArchivio, QStringLiteral("Loans"), prestiti, true);
    AggiungiTabella(cartella, kTabSenzaArchivio, QStringLiteral("Books"), prestiti, true);
    AggiungiTabella(cartella, kTabSemplice, QStringLiteral("Notes"), {}, false);
    AggiungiTabella(cartella,
                    FAssets::ID_TAB_MOVIMENTI,
                    QStringLiteral("Transactions"),
                    {FlexColumns::CD_DATE},
                    false);
    KDTabDati *movimenti = cartella.GetDataUnit(FAssets::ID_TAB_MOVIMENTI);
    // The dates are out of order and one is empty: the latest, 15 November 2023, is neither first
    // nor last, so the year end proposed by the fixed assets window cannot come from simply
    // reading the first or the last row.
    for (const char *data : {"20230301", "20231115", "", "20220101"})
        AggiungiRiga(movimenti, {{FlexColumns::CD_DATE, QString::fromLatin1(data)}});
    KDTabDati *fatture = cartella.GetDataUnit(Invoices::ID_TAB_FATTURE);
    // Five rows, numbered 0 to 4, so that row 3, which the invoice test opens, has neighbours on
    // both sides for the arrow keys.
    for (int i = 0; i < 5; ++i)
        AggiungiRiga(fatture,
                     {{BaseColumns::CD_BASE_DESCRIPTION, QStringLiteral("invoice %1").arg(i)},
                      {FlexColumns::CD_INVOICE_JSON, QStringLiteral("{\"n\":%1}").arg(i)}});
    // The templates go to a list of their own in the same table. AggiungiRiga() cannot be used
    // here, as it writes to the base list.
    for (const char *modello : {"template A", "template B"}) {
        TipoRiga riga;
        riga.campiDati.SetValore(BaseColumns::CD_BASE_DESCRIPTION, QString::fromLatin1(modello));
        fatture->GetRigaList(RigaList::IdListaTemplates).AppendRiga(riga, true);
    }
    // Three rows for three cases: row 0 has neither date and stays, row 1 has a due and a return
    // date, row 2 has an archive date. RigheDaArchiviare() is therefore expected to give 1 and 2.
    KDTabDati *prestitiTab = cartella.GetDataUnit(kTabArchivio);
    AggiungiRiga(prestitiTab, {{BaseColumns::CD_BASE_DESCRIPTION, QStringLiteral("open")}});
    AggiungiRiga(prestitiTab,
                 {{FlexColumns::CD_DATE_EXPIRATION, QStringLiteral("20240110")},
                  {FlexColumns::CD_DATE_RETURN, QStringLiteral("20240105")}});
    AggiungiRiga(prestitiTab, {{BaseColumns::CD_BASE_ARCHIVED_DATE, QStringLiteral("20240201")}});
    // A due date without a return date is not enough to archive the row, so Books has the archive
    // column but no row to archive.
    AggiungiRiga(cartella.GetDataUnit(kTabSenzaArchivio),
                 {{FlexColumns::CD_DATE_EXPIRATION, QStringLiteral("20240110")}});
}

// A test subclass of an application: the test tables, and a record of what
// it was asked.
template<class Base>
class Prova : public Base
{
public:
    // The temporary Parametri converts to whatever the Base constructor takes, a pointer or a
    // reference.
    Prova(KorCartella *cartella, const ParametriNuovaCartella &parametri)
        : Base(cartella, Parametri{parametri})
    {}
    // Ignores the parameters and gives every test application the same tables, so that one set of
    // table ids works for all windows.
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        // The call needs this-> because GetCartella() comes from a base class that depends on the
        // template parameter.
        CreaTabelleProva(*this->GetCartella());
        return true;
    }
    // Reports success without running the linking of Base, so the test tables need not meet its
    // requirements.
    bool CollegaTabelle() override { return true; }
    // Only records; the recalculation of Base is not run, so the tests see that the command
    // arrived and nothing else changes in the tables.
    void Ricalcola() override
    {
        ++g_registro.ricalcoli;
        // There may be no wait tool at all, hence the null check before IsActive().
        const WaitTool *attesa = WaitTool::Instance();
        g_registro.ricalcoloInAttesa = attesa && attesa->IsActive();
    }
};

// Stands in for the Flex application where a test needs to see the archive request itself.
class ProvaFlex : public Prova<Flex>
{
public:
    using Prova::Prova;
    // The operation is noted before the loop, so a call with an empty list still leaves a trace.
    // No row is moved; the answer is always success.
    bool ArchiviaTabelle(const QList<KDTabDati *> &tabelle) override
    {
        g_registro.operazioni << QStringLiteral("ArchiviaTabelle");
        for (const KDTabDati *tabella : tabelle)
            g_registro.archiviate << tabella->GetId();
        return true;
    }
};

// Records the two commands of the fixed assets window that the tests trigger, without creating
// rows or a journal.
class ProvaAssets : public Prova<FAssets>
{
public:
    using Prova::Prova;
    bool CreaRigheAmmortamento(const QString &data, bool) override
    {
        // The date is kept in the text form in which it arrives, so the test also fixes the
        // format: 30 June 2025 must come as 20250630.
        g_registro.operazioni << QStringLiteral("CreaRigheAmmortamento ") + data;
        return true;
    }
    // Answers false on purpose: the window must then open no journal tab.
    bool ShowJournal() override
    {
        g_registro.operazioni << QStringLiteral("ShowJournal");
        return false;
    }
};

// Takes the place of the two payroll calculations for the menu test; the real Payroll class is
// used in a test of its own further down.
class ProvaPayroll : public Prova<Payroll>
{
public:
    using Prova::Prova;
    bool RicalcolaFormule() override
    {
        g_registro.operazioni << QStringLiteral("RicalcolaFormule");
        return true;
    }
    bool RicalcolaMovimenti() override
    {
        g_registro.operazioni << QStringLiteral("RicalcolaMovimenti");
        return true;
    }
};

class ProvaContacts : public Prova<FContacts>
{
public:
    using Prova::Prova;
    // Neither this method nor GoogleInvia touches the network or uses the parent widget; they
    // leave only their name, in the order of the calls.
    bool GoogleScarica(QWidget *) override
    {
        g_registro.operazioni << QStringLiteral("GoogleScarica");
        return true;
    }
    bool GoogleInvia(QWidget *) override
    {
        g_registro.operazioni << QStringLiteral("GoogleInvia");
        return true;
    }
};

// Overrides the deletion of obsolete entries, as the test tables hold no translations it could
// work on.
class ProvaQtTs : public Prova<QtTsFiles>
{
public:
    using Prova::Prova;
    bool EliminaObsoleti() override
    {
        g_registro.operazioni << QStringLiteral("EliminaObsoleti");
        return true;
    }
};

using Creatore = std::function<KorAction *(KorCartella *, const ParametriNuovaCartella &)>;
// Read each time the factory runs, on creation and again when the file is read back. It must be
// set before a document of kTipoProva is made and must not change until it has been reopened;
// calling it while empty would throw.
Creatore g_crea;

// Gives a creator for a class built from a reference to the parameters, as the Prova classes are.
// The real Payroll is built from a pointer, so its test writes its own lambda.
template<class A>
Creatore Crea()
{
    return [](KorCartella *cartella, const ParametriNuovaCartella &parametri) -> KorAction * {
        return new A(cartella, parametri);
    };
}

// The list dialogs answered by the test: the offered entries are kept, the
// chosen ids answered.
class ListeProva : public DialoghiTabelleNulli
{
public:
    // Keeps what the caller offered and answers from scelta without checking it against the offer,
    // so a test can also answer an id that does not exist. The selection passed in is overwritten
    // even when the answer is a cancel.
    bool SceltaLista(const QString &titolo,
                     const QString &helpId,
                     const QList<QPair<QString, QString>> &valori,
                     bool,
                     QStringList &selezionati) override
    {
        // this-> is needed here: the parameters have the same names as the members.
        this->titolo = titolo;
        this->helpId = helpId;
        offerti = valori;
        selezionati = scelta;
        return accetta;
    }
    // Notes that several entries could be chosen, then answers like the single choice. The flag is
    // not cleared by a later single choice; each test starts with a new object.
    bool SceltaListaMultipla(const QString &titolo,
                             const QString &helpId,
                             const QList<QPair<QString, QString>> &valori,
                             bool mostraTesto,
                             QStringList &selezionati) override
    {
        multipla = true;
        return SceltaLista(titolo, helpId, valori, mostraTesto, selezionati);
    }

    // By default the dialog is accepted with nothing selected, since scelta starts empty; a cancel
    // has to be asked for.
    bool accetta = true;
    QStringList scelta;
    QString titolo;
    QString helpId;
    bool multipla = false;
    // Pairs of id and shown text from the last call only, as each call replaces them.
    QList<QPair<QString, QString>> offerti;
};

// The program's boxes with the file choosers and the date box answered.
class DialoghiFinestreProva : public dlgtest::DialoghiProva
{
public:
    // Notes the label and the date proposed, then gives the test's answer. The two further dates
    // are ignored, so rispostaData is not checked against them.
    bool getDate(const QString &etichetta, QDate &data, const QDate &, const QDate &) override
    {
        etichettaData = etichetta;
        // Must come before the next line, which overwrites the proposal through the same
        // reference.
        dataProposta = data;
        data = rispostaData;
        return rispostaData.isValid();
    }
    QString etichettaData;
    QDate dataProposta;
    // A default QDate is invalid, so the box counts as cancelled until a test sets a date here.
    QDate rispostaData;
};

// Connects the program's global services to its own members for one test. The constructor installs
// them before a document or window exists; the destructor removes windows, then documents, then
// the services, because each of these may still use the next.
class FinestreApp : public ::testing::Test
{
protected:
    FinestreApp()
    {
        g_registro = Registro();
        // Clears a registration for this type that may still be there, so that the one below is
        // the one in force.
        FabbricaApplicazioni::Rimuovi(kTipoProva);
        // The lambda looks up g_crea at the time of the call, so a test can switch to another
        // application without registering again.
        FabbricaApplicazioni::Registra(
            {kTipoProva},
            [](KorCartella *c, const ParametriNuovaCartella &p) { return g_crea(c, p); });
        // The registry of windows is emptied before it is filled, so each test starts from the
        // same set of window classes.
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        // WaitTool and ToolMgr get the same object: code that asks either of them sees the same
        // wait state, including Prova::Ricalcola().
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        IDialoghiTabelle::Set(&liste);
        ToolMgr::SetWindowManager(&finestre);
        // The area gets a size and is shown because some tests send keys and look for the widget
        // that has the focus.
        area.resize(900, 700);
        area.show();
    }
    ~FinestreApp() override
    {
        // The windows go before their documents.
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        // The documents are closed while the wait tool, settings and dialogs are still in place;
        // these are taken away only afterwards.
        strumenti.ChiudiCartelle();
        // The services point to members of this fixture, which end right after this destructor, so
        // none of the pointers may stay behind.
        ToolMgr::SetWindowManager(nullptr);
        IDialoghiTabelle::Set(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        KDWindowMangager::AzzeraRegistro();
        FabbricaApplicazioni::Rimuovi(kTipoProva);
    }

    // A document of the application, saved, closed and read back.
    KorCartella *Documento(const Creatore &crea)
    {
        // Set before the creation and left in place, because LeggiDaFile() at the end builds the
        // application a second time through the same factory.
        g_crea = crea;
        ParametriNuovaCartella parametri(kTipoProva);
        // A null result, here or from the save, is passed on to the test, which checks it before
        // going on.
        KorCartella *nuova = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        if (!nuova)
            return nullptr;
        // The number gives each document of a test its own file in the shared folder: prova1.ac2,
        // then prova2.ac2.
        const QString percorso =
            QDir(cartella.path()).filePath(QStringLiteral("prova%1.ac2").arg(++numero));
        if (!nuova->SalvaFile(percorso, false, false))
            return nullptr;
        // Closed before reading, so the document returned comes from the file and not from the one
        // just built; nuova must not be used after this.
        strumenti.mgr.ChiudiCartella(nuova, false);
        return strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    }

    // The document's window, shown by the window manager.
    KorDataWindow *Finestra(const Creatore &crea)
    {
        // Null when the document could not be made, so a test needs only one check on the window.
        KorCartella *documento = Documento(crea);
        if (!documento)
            return nullptr;
        return finestratest::MostraFinestra(finestre, documento);
    }

    // Turns a menu into a list of texts that can be compared in one step. A submenu becomes a
    // single entry by recursion: its title in brackets, then its entries joined by commas, as in
    // "[S&ynchronize with Google...] Download, Send". Ampersands are kept, so the shortcut letters
    // are compared too. A null menu gives an empty list.
    static QStringList Voci(QMenu *menu)
    {
        QStringList testi;
        if (!menu)
            return testi;
        for (QAction *voce : menu->actions()) {
            // Tested first, so a separator is written as "--" whatever text it may carry.
            if (voce->isSeparator())
                testi << QStringLiteral("--");
            else if (voce->menu())
                testi << QStringLiteral("[") + voce->text() + QStringLiteral("] ")
                             + Voci(voce->menu()).join(QStringLiteral(", "));
            else
                testi << voce->text();
        }
        return testi;
    }

    // The window's own menu comes first in its list, before the labels menu where there is one.
    // Gives null for a window without menus.
    static QMenu *PrimoMenu(KorDataWindow *finestra)
    {
        const QList<QMenu *> menu = finestra->ListaMenu();
        return menu.isEmpty() ? nullptr : menu.first();
    }

    korvel::StrumentiProgramma<DialoghiFinestreProva> strumenti;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    ListeProva liste;
    QMdiArea area;
    KDWindowMangager finestre{&area};
    QTemporaryDir cartella;
    int numero = 0;
};

TEST_F(FinestreApp, each_application_gets_its_window_class)
{
    struct Caso
    {
        const char *finestra;
        Creatore crea;
    };
    // Some pairs share a window class: Flex and FAssets both get FlexBaseWindow here, and the
    // translation files and AppSystem get the plain KorDataWindow. Tests that need
    // FAssetsBaseWindow or QtTsFilesWindow therefore build it themselves.
    const std::vector<Caso> casi = {
        {"FGeneralBaseWindow", Crea<Prova<FGeneral>>()},
        {"FTimesheetWindow", Crea<Prova<FTimesheet>>()},
        {"FBiblioBaseWindow", Crea<Prova<FBiblio>>()},
        {"FContactsBaseWindow", Crea<ProvaContacts>()},
        {"FCsvEditorBaseWindow", Crea<Prova<FCsvEditor>>()},
        {"FFileListingBaseWindow", Crea<Prova<FFileListing>>()},
        {"FInventoryBaseWindow", Crea<Prova<FInventory>>()},
        {"InvoicesBaseWindow", Crea<Prova<Invoices>>()},
        {"PayrollBaseWindow", Crea<Prova<Payroll>>()},
        {"FlexBaseWindow", Crea<ProvaFlex>()},
        {"FlexBaseWindow", Crea<Prova<FAssets>>()},
        {"KorDataWindow", Crea<ProvaQtTs>()},
        {"KorDataWindow", Crea<Prova<AppSystem>>()},
    };
    // Windows and documents of earlier cases stay open while the next is made; the fixture removes
    // them together at the end.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.finestra);
        KorDataWindow *finestra = Finestra(caso.crea);
        ASSERT_NE(finestra, nullptr);
        // Compares the exact class name. A qobject_cast would also accept a derived class and miss
        // a wrong, more special window.
        EXPECT_STREQ(finestra->metaObject()->className(), caso.finestra);
        // Seven tabs for the seven tables of CreaTabelleProva(): Contacts, Items, Invoices, Loans,
        // Books, Notes and Transactions.
        EXPECT_EQ(finestra->GetTabWidget()->count(), 7);
        EXPECT_TRUE(finestra->ListaMenuApps().isEmpty());
    }
}

TEST_F(FinestreApp, the_utility_menus_list_their_commands_in_order)
{
    // The archive submenu in the flattened form that Voci() gives; the general, contacts and
    // library windows share it.
    const QString archivio =
        QStringLiteral("[&Archive data] &Archive table data..., &Show archived data...");
    struct Caso
    {
        const char *nome;
        Creatore crea;
        QStringList voci;
    };
    const std::vector<Caso> casi = {
        {"general", Crea<Prova<FGeneral>>(), {"&Recheck all...", archivio}},
        {"contacts",
         Crea<ProvaContacts>(),
         {"&Recheck all...", archivio, "[S&ynchronize with Google...] Download, Send"}},
        {"library",
         Crea<Prova<FBiblio>>(),
         {"&Recheck all...", "--", "&Items return...", "&List items not returned", "--", archivio}},
        {"csv", Crea<Prova<FCsvEditor>>(), {"&Recheck all...", "&Import...", "&Export..."}},
        {"inventory", Crea<Prova<FInventory>>(), {"&Recheck all...", "&Import...", "&Export..."}},
        {"files",
         Crea<Prova<FFileListing>>(),
         {"&Recheck all...", "&Read directory...", "&Calculate hash"}},
        {"timesheet",
         Crea<Prova<FTimesheet>>(),
         {"&Report1...", "&Create time series...", "&Recheck all..."}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        KorDataWindow *finestra = Finestra(caso.crea);
        ASSERT_NE(finestra, nullptr);
        // The table applications add their labels menu after the utilities;
        // the timesheet has none.
        const bool etichette = QLatin1String(caso.nome) != QLatin1String("timesheet");
        ASSERT_EQ(finestra->ListaMenu().size(), etichette ? 2 : 1);
        if (etichette) {
            EXPECT_EQ(finestra->ListaMenu().at(1)->title(), QStringLiteral("Labels"));
        }
        QMenu *menu = PrimoMenu(finestra);
        EXPECT_EQ(menu->title(), QStringLiteral("Utilities&1"));
        EXPECT_EQ(Voci(menu), caso.voci);
        QAction *ricalcolo = Azione(menu, QStringLiteral("&Recheck all..."));
        ASSERT_NE(ricalcolo, nullptr);
        // F9 in these windows; the translation and fixed assets windows use Shift+F9 for their
        // recheck.
        EXPECT_EQ(ricalcolo->shortcut(), QKeySequence(Qt::Key_F9));

        // The recheck recalculates and tells the window's followers.
        QSignalSpy corrente(finestra, &KorDataWindow::currentChanged);
        // The counter runs on through the cases of this loop, so only the difference of one
        // belongs to this window.
        const int prima = g_registro.ricalcoli;
        ricalcolo->trigger();
        EXPECT_EQ(g_registro.ricalcoli, prima + 1);
        // Exactly one signal: a recheck that announced itself twice would make the followers work
        // twice.
        EXPECT_EQ(corrente.count(), 1);
    }
}

// Checks both directions: a contacts window passes its commands to a contacts application, and the
// same window class over a Flex document passes on none.
TEST_F(FinestreApp, the_commands_reach_the_application_of_their_own_class_only)
{
    auto *contatti = qobject_cast<FContactsBaseWindow *>(Finestra(Crea<ProvaContacts>()));
    ASSERT_NE(contatti, nullptr);
    Azione(PrimoMenu(contatti), QStringLiteral("Download"))->trigger();
    Azione(PrimoMenu(contatti), QStringLiteral("Send"))->trigger();
    EXPECT_EQ(g_registro.operazioni,
              QStringList({QStringLiteral("GoogleScarica"), QStringLiteral("GoogleInvia")}));

    // A contacts window over a document of another application does nothing.
    KorCartella *altro = Documento(Crea<ProvaFlex>());
    ASSERT_NE(altro, nullptr);
    // Lives on the stack and not in the area, so it ends with the test body, before the fixture
    // closes the document it shows.
    FContactsBaseWindow estranea(altro);
    // Reset after the window is built, so that only the two commands below can leave a record.
    g_registro = Registro();
    Azione(PrimoMenu(&estranea), QStringLiteral("Download"))->trigger();
    Azione(PrimoMenu(&estranea), QStringLiteral("&Recheck all..."))->trigger();
    EXPECT_TRUE(g_registro.operazioni.isEmpty());
    // ProvaFlex would count a recalculation, so zero means that even the common recheck did not
    // get through.
    EXPECT_EQ(g_registro.ricalcoli, 0);
}

TEST_F(FinestreApp, rows_to_archive_have_an_archive_date_or_a_due_and_a_return_date)
{
    KorCartella *documento = Documento(Crea<ProvaFlex>());
    ASSERT_NE(documento, nullptr);
    // Row numbers start at 0: the first row, "open", is left out.
    EXPECT_EQ(Flex::RigheDaArchiviare(documento->GetDataUnit(kTabArchivio)), QList<int>({1, 2}));
    EXPECT_TRUE(Flex::RigheDaArchiviare(documento->GetDataUnit(kTabSenzaArchivio)).isEmpty());
    // A missing table is allowed and counts as one with nothing to archive.
    EXPECT_TRUE(Flex::RigheDaArchiviare(nullptr).isEmpty());
}

TEST_F(FinestreApp, archiving_offers_the_tables_with_rows_to_archive_and_hands_over_the_chosen_ones)
{
    auto *finestra = qobject_cast<FlexBaseWindow *>(Finestra(Crea<ProvaFlex>()));
    ASSERT_NE(finestra, nullptr);
    // The plain Flex window has no menu of its own: its commands are slots.
    liste.scelta = QStringList({QString::number(kTabArchivio), QStringLiteral("99999")});
    // The answer holds one real id and 99999, which no table has. The unknown id must drop out, as
    // the check of archiviate below expects 20000 alone.
    EXPECT_TRUE(finestra->Archivia_DatiTabella());
    EXPECT_TRUE(liste.multipla);
    EXPECT_EQ(liste.titolo, QStringLiteral("Archive table data"));
    EXPECT_EQ(liste.helpId, QStringLiteral("FlexArchivia"));
    // Loans is the only one offered: Books has the archive column but no row to archive, and the
    // other tables have no such column.
    ASSERT_EQ(liste.offerti.size(), 1);
    EXPECT_EQ(liste.offerti.first().first, QString::number(kTabArchivio));
    EXPECT_EQ(liste.offerti.first().second, QStringLiteral("Loans"));
    EXPECT_EQ(g_registro.archiviate, QList<int>({kTabArchivio}));

    // Nothing chosen: an empty list goes to the application all the same.
    g_registro = Registro();
    liste.scelta.clear();
    EXPECT_TRUE(finestra->Archivia_DatiTabella());
    // The operation name proves that the call took place although no table id was recorded.
    EXPECT_EQ(g_registro.operazioni, QStringList(QStringLiteral("ArchiviaTabelle")));
    EXPECT_TRUE(g_registro.archiviate.isEmpty());

    g_registro = Registro();
    liste.accetta = false;
    // A cancel differs from an empty choice: the method returns false and the application is not
    // called.
    EXPECT_FALSE(finestra->Archivia_DatiTabella());
    EXPECT_TRUE(g_registro.operazioni.isEmpty());
}

// In contrast to archiving, this offers tables by their columns and not by their rows, and it
// allows one choice only.
TEST_F(FinestreApp, the_archived_rows_of_the_chosen_table_open_on_a_new_tab)
{
    auto *finestra = qobject_cast<FlexBaseWindow *>(Finestra(Crea<ProvaFlex>()));
    ASSERT_NE(finestra, nullptr);
    const int tabPrima = finestra->GetTabWidget()->count();

    // A cancelled choice is tried first, while the number of tabs is still the starting value.
    liste.accetta = false;
    EXPECT_FALSE(finestra->Archivia_VisualizzaTabella());
    EXPECT_EQ(finestra->GetTabWidget()->count(), tabPrima);

    liste.accetta = true;
    // Books has no archived row; its archive tab is expected to open all the same.
    liste.scelta = QStringList(QString::number(kTabSenzaArchivio));
    EXPECT_TRUE(finestra->Archivia_VisualizzaTabella());
    EXPECT_FALSE(liste.multipla);
    // The blank at the end belongs to the expected title.
    EXPECT_EQ(liste.titolo, QStringLiteral("Show table's archived data "));
    QStringList offerti;
    for (const auto &voce : liste.offerti)
        offerti << voce.second;
    EXPECT_EQ(offerti, QStringList({QStringLiteral("Loans"), QStringLiteral("Books")}));
    ASSERT_EQ(finestra->GetTabWidget()->count(), tabPrima + 1);
    TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    // The page shows the document's archive table, which has an id of its own, and not Books
    // itself; only its heading names Books.
    EXPECT_EQ(pagina->GetTabDati()->GetId(), KorCartella::IdTabellaArchivio);
    EXPECT_TRUE(pagina->GetTabDati()->GetIntestazioneONome().contains(QStringLiteral("Books")));
}

TEST_F(FinestreApp, label_compositions_give_the_label_creator_and_the_format_editor)
{
    // A window without the labels menu does not show the compositions.
    auto *orari = qobject_cast<FlexBaseWindow *>(Finestra(Crea<Prova<FTimesheet>>()));
    ASSERT_NE(orari, nullptr);
    // The timesheet window belongs to the Flex windows as well, but without a labels menu the call
    // is expected to return false.
    EXPECT_FALSE(
        orari->PreferitiVisualizza(QStringLiteral("RubricaFormatiEtichette"), QString(), 2));
    auto *finestra = qobject_cast<FlexBaseWindow *>(Finestra(Crea<Prova<FGeneral>>()));
    ASSERT_NE(finestra, nullptr);
    ASSERT_NE(finestra->GetMenuEtichette(), nullptr);
    // The format dialog cancelled: nothing saved.
    const bool modificato = finestra->GetCartella()->IsModificata();
    // Has to be prepared before the call below, because the dialog is modal and the call returns
    // only when it is closed. The single step rejects it.
    dlgtest::GuidaDifferita guida({korvel::GuidaModale::Rifiuta()});
    EXPECT_TRUE(
        finestra->PreferitiVisualizza(QStringLiteral("RubricaFormatiEtichette"), QString(), 2));
    // One step carried out means that the dialog did appear; without this check a call that opened
    // nothing would pass as well.
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(finestra->GetCartella()->IsModificata(), modificato);
    // The editor returned belongs to the caller, so it is held in a unique_ptr.
    std::unique_ptr<IParametriEditor> editor(
        finestra->PreferitiGetEditor(QStringLiteral("RubricaStampaEtichette")));
    // The label creator depends on a current table page; without one no editor is expected.
    if (finestra->currentTabDatiView())
        EXPECT_NE(qobject_cast<EtichetteCreator *>(editor.get()), nullptr);
    else
        EXPECT_EQ(editor, nullptr);
}

// Records the command texts the invoice window runs.
class FinestraFattureProva : public InvoicesBaseWindow
{
public:
    using InvoicesBaseWindow::InvoicesBaseWindow;
    // Notes the command and does not run it, so the test sees the exact text and no invoice editor
    // is started.
    QString EseguiComandoTesto(const QString &comando) override
    {
        comandi << comando;
        return QString();
    }
    QStringList comandi;
};

TEST_F(FinestreApp, the_invoice_actions_follow_the_table_shown)
{
    auto *finestra = qobject_cast<InvoicesBaseWindow *>(Finestra(Crea<Prova<Invoices>>()));
    ASSERT_NE(finestra, nullptr);
    QMenu *menu = PrimoMenu(finestra);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("&Invoices"));
    EXPECT_EQ(Voci(menu),
              QStringList({"Open invoice...",
                           "Print invoice...",
                           "Export invoice...",
                           "--",
                           "Invoices templates",
                           "Invoices archive",
                           "--",
                           "Invoice template full",
                           "Invoice template simple",
                           "--",
                           "Recalculate all"}));
    // The labels menu follows the invoices menu.
    ASSERT_EQ(finestra->ListaMenu().size(), 2);
    EXPECT_EQ(finestra->ListaMenu().at(1)->title(), QStringLiteral("Labels"));
    const QList<QAction *> azioni = {Azione(menu, QStringLiteral("Open invoice...")),
                                     Azione(menu, QStringLiteral("Print invoice...")),
                                     Azione(menu, QStringLiteral("Export invoice..."))};
    // Reads the three actions anew at each call, as their state changes with the table shown.
    auto abilitate = [&azioni] {
        QList<bool> stato;
        for (QAction *azione : azioni)
            stato << azione->isEnabled();
        return stato;
    };
    const QList<bool> tutte{true, true, true};
    const QList<bool> nessuna{false, false, false};

    struct Passo
    {
        int tabella;
        QList<bool> attese;
    };
    // The steps go on and off more than once, so a state left over from the table before would
    // show up. Loans is expected to enable the actions just as Invoices does; contacts, products
    // and Notes disable them.
    const std::vector<Passo> passi = {
        {Invoices::ID_TAB_CONTATTI, nessuna},
        {kTabSemplice, nessuna},
        {Invoices::ID_TAB_FATTURE, tutte},
        {kTabArchivio, tutte},
        {Invoices::ID_TAB_PRODOTTI, nessuna},
        {Invoices::ID_TAB_FATTURE, tutte},
    };
    for (const Passo &passo : passi) {
        SCOPED_TRACE(passo.tabella);
        // The table is changed by a click on its tab, the way a user does it, so the update of the
        // actions is part of what is tested.
        ASSERT_NE(ClicTab(finestra, passo.tabella), nullptr);
        EXPECT_EQ(abilitate(), passo.attese);
    }
}

TEST_F(FinestreApp, the_invoice_template_starts_full_and_the_two_exclude_each_other)
{
    auto *finestra = qobject_cast<InvoicesBaseWindow *>(Finestra(Crea<Prova<Invoices>>()));
    ASSERT_NE(finestra, nullptr);
    QMenu *menu = PrimoMenu(finestra);
    QAction *completo = Azione(menu, QStringLiteral("Invoice template full"));
    QAction *semplice = Azione(menu, QStringLiteral("Invoice template simple"));
    EXPECT_EQ(finestra->GetNomeTemplate(), QStringLiteral("invoice_full"));
    EXPECT_TRUE(completo->isChecked());
    semplice->trigger();
    // The name changes together with the check marks; both are looked at, since the name selects
    // the template and the marks are what the user sees.
    EXPECT_EQ(finestra->GetNomeTemplate(), QStringLiteral("invoice_simple"));
    EXPECT_FALSE(completo->isChecked());
    completo->trigger();
    EXPECT_EQ(finestra->GetNomeTemplate(), QStringLiteral("invoice_full"));
    EXPECT_FALSE(semplice->isChecked());
}

TEST_F(FinestreApp, opening_an_invoice_names_the_table_and_the_row_unless_protected)
{
    KorCartella *documento = Documento(Crea<Prova<Invoices>>());
    ASSERT_NE(documento, nullptr);
    // Built by hand, because the window manager would create a plain InvoicesBaseWindow that runs
    // its commands. The area takes the window over and the fixture deletes it.
    auto *sotto = area.addSubWindow(new FinestraFattureProva(documento));
    sotto->show();
    // The widget is the object passed in two lines above, so the static_cast holds.
    auto *finestra = static_cast<FinestraFattureProva *>(sotto->widget());
    QAction *apri = Azione(PrimoMenu(finestra), QStringLiteral("Open invoice..."));
    ASSERT_NE(apri, nullptr);

    // Not on the invoices table: nothing.
    ASSERT_NE(ClicTab(finestra, kTabSemplice), nullptr);
    apri->trigger();
    EXPECT_TRUE(finestra->comandi.isEmpty());

    TabDatiView *pagina =
        finestra->ShowKorDataUnit(Invoices::ID_TAB_FATTURE, 3, BaseColumns::CD_BASE_DESCRIPTION);
    ASSERT_NE(pagina, nullptr);
    // Up and then down bring the cursor back to the row it started from, which makes the row in
    // the command that of the current cell after key input.
    QTest::keyClick(pagina->GetTableView(), Qt::Key_Up);
    QTest::keyClick(pagina->GetTableView(), Qt::Key_Down);
    apri->trigger();
    // The command names the table by its XML name and the row by the same number that was given to
    // ShowKorDataUnit().
    EXPECT_EQ(finestra->comandi, QStringList(QStringLiteral("modify Invoices 3")));

    KDTabDati *fatture = documento->GetDataUnit(Invoices::ID_TAB_FATTURE);
    // With the table read-only the action must send no command and must report the protection as a
    // message instead.
    fatture->SetSolaLettura(true);
    finestra->comandi.clear();
    apri->trigger();
    EXPECT_TRUE(finestra->comandi.isEmpty());
    // Collects the texts of all messages so far; only the last is compared below, so earlier
    // messages do no harm.
    const QStringList messaggi = [this] {
        QStringList testi;
        for (qulonglong id : strumenti.msgMgr.GetListaMessaggi())
            testi << strumenti.msgMgr.GetMessaggio(id).testo;
        return testi;
    }();
    ASSERT_FALSE(messaggi.isEmpty());
    EXPECT_EQ(messaggi.last(), AppMsg(AppMsg::ERR_TABPROT).GetTextProgramma());
}

TEST_F(FinestreApp, the_invoice_templates_open_as_a_table_of_their_own)
{
    auto *finestra = qobject_cast<InvoicesBaseWindow *>(Finestra(Crea<Prova<Invoices>>()));
    ASSERT_NE(finestra, nullptr);
    const int tab = finestra->GetTabWidget()->count();
    Azione(PrimoMenu(finestra), QStringLiteral("Invoices templates"))->trigger();
    ASSERT_EQ(finestra->GetTabWidget()->count(), tab + 1);
    TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    KDTabDati *modelli = pagina->GetTabDati();
    EXPECT_EQ(modelli->GetId(), KorCartella::IdTabellaTestiMemorizzati);
    EXPECT_EQ(modelli->GetNomeXml(), QStringLiteral("InvoicesTemplates"));
    // The two template rows only: the five invoices are in the base list of the same table and
    // must not appear here.
    ASSERT_EQ(modelli->GetNumeroRighe(), 2);
    QString testo;
    // Row 1 is the second template, so the order of the list is checked along with its content.
    modelli->CampoDatiGet(1, BaseColumns::CD_BASE_DESCRIPTION, testo);
    EXPECT_EQ(testo, QStringLiteral("template B"));
}

TEST_F(FinestreApp, a_json_invoice_file_is_shown_in_the_text_viewer)
{
    auto *finestra = qobject_cast<InvoicesBaseWindow *>(Finestra(Crea<Prova<Invoices>>()));
    ASSERT_NE(finestra, nullptr);
    const QString file = QDir(cartella.path()).filePath(QStringLiteral("sub/invoice.json"));
    // QFile::open() does not create folders, so the subfolder has to exist first.
    QDir().mkpath(QFileInfo(file).path());
    QFile scritto(file);
    ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
    scritto.write("{\"customer\":\"Müller\",\"total\":12}");
    // Closing writes out what is buffered, so the viewer reads the whole file.
    scritto.close();

    // Cancelled choice: no viewer.
    strumenti.dialoghi.rispostaApri.clear();
    finestra->CalculateInvoice();

    strumenti.dialoghi.rispostaApri = file;
    QString mostrato;
    // Set up after the cancelled call, so the one step counted below belongs to the second call.
    // The text is read while the viewer is open; the reject is queued so that the viewer closes
    // after this callback has returned.
    korvel::GuidaModale guida({[&mostrato](QWidget *modale) {
        if (auto *vista = modale->findChild<QPlainTextEdit *>())
            mostrato = vista->toPlainText();
        QMetaObject::invokeMethod(modale, "reject", Qt::QueuedConnection);
    }});
    finestra->CalculateInvoice();
    EXPECT_EQ(guida.Eseguiti(), 1);
    // The file has no blank after the colon while the viewer text has one, so the JSON is laid out
    // anew for display; the umlaut shows that the encoding survives.
    EXPECT_TRUE(mostrato.contains(QStringLiteral("\"customer\": \"Müller\"")))
        << mostrato.toStdString();
    EXPECT_TRUE(mostrato.contains(QStringLiteral("\"total\": 12")));
    // The folder of the chosen file is remembered for the next file dialog. Both paths are
    // cleaned, so a trailing slash makes no difference.
    EXPECT_EQ(QDir::cleanPath(impostazioni.OpenFileLastDirectory),
              QDir::cleanPath(QFileInfo(file).path()));
}

TEST_F(FinestreApp,
       the_translation_recheck_is_off_during_a_long_operation_and_commits_the_open_edit)
{
    KorCartella *documento = Documento(Crea<ProvaQtTs>());
    ASSERT_NE(documento, nullptr);
    // Built by hand because the window manager shows this application in a plain KorDataWindow, as
    // the first test of this fixture expects.
    auto *sotto = area.addSubWindow(new QtTsFilesWindow(documento));
    sotto->show();
    auto *finestra = static_cast<QtTsFilesWindow *>(sotto->widget());
    QMenu *menu = PrimoMenu(finestra);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Ts"));
    EXPECT_EQ(Voci(menu),
              QStringList({"&Recheck all",
                           "Create &new language...",
                           "&Delete obsolete and vanished",
                           "&ExportTs to TS file...",
                           "Re-Import &all files",
                           "&Import from TS file ...",
                           "--",
                           "Export to &Glossary CSV..."}));
    QAction *ricalcolo = Azione(menu, QStringLiteral("&Recheck all"));
    EXPECT_EQ(ricalcolo->shortcut(), QKeySequence(Qt::SHIFT + Qt::Key_F9));

    {
        // The long operation lasts as long as this block; its end is what should turn the action
        // on again.
        WaitToolGuard livello(QStringLiteral("long"), 0);
        // The events are processed so that the window can bring its action up to date before the
        // check; the same is done after the block.
        QCoreApplication::processEvents();
        EXPECT_FALSE(ricalcolo->isEnabled());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(ricalcolo->isEnabled());

    Azione(menu, QStringLiteral("&Delete obsolete and vanished"))->trigger();
    EXPECT_EQ(g_registro.operazioni, QStringList(QStringLiteral("EliminaObsoleti")));

    // An edit left open in a cell is committed before the recalculation.
    TabDatiView *pagina =
        finestra->ShowKorDataUnit(kTabSemplice, 0, BaseColumns::CD_BASE_DESCRIPTION);
    ASSERT_NE(pagina, nullptr);
    KDTabDati *note = documento->GetDataUnit(kTabSemplice);
    // Notes has no rows in the test tables, so a row is added if needed for cell 0 to exist.
    if (note->GetNumeroRighe() == 0)
        note->AggiungiRigaVuota();
    pagina->VaiAllaCella(0, BaseColumns::CD_BASE_DESCRIPTION);
    pagina->GetTableView()->setFocus();
    // F2 opens the cell editor, which is then found as the widget with the focus; the view must
    // therefore have the focus before the key is sent.
    QTest::keyClick(pagina->GetTableView(), Qt::Key_F2);
    QCoreApplication::processEvents();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // With everything selected the typed text replaces the cell's content instead of being added
    // to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("typed"));
    // Triggered while the editor is still open and no Enter has been sent, so the command itself
    // has to commit the text.
    ricalcolo->trigger();
    QString valore;
    // Read from the table and not from the editor, as only the committed value counts.
    note->CampoDatiGet(0, BaseColumns::CD_BASE_DESCRIPTION, valore);
    EXPECT_EQ(valore, QStringLiteral("typed"));
    EXPECT_EQ(g_registro.ricalcoli, 1);
    EXPECT_TRUE(g_registro.ricalcoloInAttesa);
}

TEST_F(FinestreApp, help_opens_the_topic_of_the_current_table_in_the_window_pattern)
{
    QStringList aperti;
    HelpPortale portale;
    // Notes the topic in place of opening a page and reports success, which OpenHelp() is expected
    // to return.
    portale.showHelpTopic = [&aperti](const QString &topic, const QString &, const QString &) {
        aperti << topic;
        return true;
    };
    SetHelpPortale(portale);
    struct Caso
    {
        const char *topic;
        std::function<KorDataWindow *(KorCartella *)> crea;
    };
    // The same Flex document is shown in six window classes. The part before "::" follows the
    // window and not the application, while "Notes" is the name of the current table.
    const std::vector<Caso> casi = {
        {"flex::Notes",
         [](KorCartella *c) {
             return new FGeneralBaseWindow(c);
         }},
        {"flex::Notes",
         [](KorCartella *c) {
             return new FlexBaseWindow(c);
         }},
        {"assets::Notes",
         [](KorCartella *c) {
             return new FAssetsBaseWindow(c);
         }},
        {"invoices::Notes",
         [](KorCartella *c) {
             return new InvoicesBaseWindow(c);
         }},
        {"payroll::Notes",
         [](KorCartella *c) {
             return new PayrollBaseWindow(c);
         }},
        {"externalreport::Notes",
         [](KorCartella *c) {
             return new QtTsFilesWindow(c);
         }},
    };
    KorCartella *documento = Documento(Crea<ProvaFlex>());
    ASSERT_NE(documento, nullptr);
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.topic);
        // Emptied for each window, since the comparison below expects exactly one topic.
        aperti.clear();
        QMdiSubWindow *sotto = area.addSubWindow(caso.crea(documento));
        sotto->show();
        auto *finestra = static_cast<KorDataWindow *>(sotto->widget());
        ASSERT_NE(ClicTab(finestra, kTabSemplice), nullptr);
        EXPECT_TRUE(finestra->OpenHelp());
        EXPECT_EQ(aperti, QStringList(QString::fromLatin1(caso.topic)));
    }
    // The callback refers to the local list aperti, so an empty portal replaces it when the test
    // is done.
    SetHelpPortale(HelpPortale());
}

TEST_F(FinestreApp, the_payroll_menu_hands_its_two_recalculations_to_the_application)
{
    auto *finestra = qobject_cast<PayrollBaseWindow *>(Finestra(Crea<ProvaPayroll>()));
    ASSERT_NE(finestra, nullptr);
    QMenu *menu = PrimoMenu(finestra);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("P&1"));
    EXPECT_EQ(Voci(menu), QStringList({"Recalculate Formula (F9)", "Recalculate Movimenti"}));
    EXPECT_EQ(menu->actions().first()->shortcut(), QKeySequence(Qt::Key_F9));
    // Triggered in menu order, so the recorded names show which entry leads to which calculation.
    for (QAction *azione : menu->actions())
        azione->trigger();
    EXPECT_EQ(
        g_registro.operazioni,
        QStringList({QStringLiteral("RicalcolaFormule"), QStringLiteral("RicalcolaMovimenti")}));
}

// The real payroll application: its window's command computes every run of a
// document whose scripts the user allowed.
TEST_F(FinestreApp, the_payroll_window_recalculates_the_runs_of_a_saved_document)
{
    // The real class with its own tables, not those of CreaTabelleProva(). Documento() cannot be
    // used: rows must be filled in between creating and saving, and the file lies in another
    // folder.
    g_crea = [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
        return new Payroll(c, &p);
    };
    KorCartella *nuova =
        strumenti.mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(kTipoProva), false);
    ASSERT_NE(nuova, nullptr);
    // Clears the base list first, so the calculation sees the rows given here and none that the
    // new document may have brought along.
    const auto riempi = [](KDTabDati *tabella, const QList<QList<QPair<int, QString>>> &righe) {
        RigaList &lista = tabella->GetRigaList(RigaList::IdListaBase);
        lista.ClearRighe();
        for (const auto &campi : righe) {
            TipoRiga riga;
            for (const auto &campo : campi)
                riga.CampoDatiSetString(campo.first, campo.second);
            lista.AppendRiga(riga, true);
        }
    };
    // One formula row: a quantity of 1, a base that is either an amount or a script, and a factor
    // with its operator.
    const auto linea = [](const char *id,
                          const char *base,
                          const char *script,
                          const char *fattore,
                          const char *op) {
        QList<QPair<int, QString>> c{{Payroll::CD_ID, QLatin1String(id)},
                                     {Payroll::CD_QUANTITY_OPERATOR, QStringLiteral("*")},
                                     {Payroll::CD_QUANTITY_NUMBER, QStringLiteral("1")},
                                     {Payroll::CD_FACTOR_OPERATOR, QLatin1String(op)},
                                     {Payroll::CD_FACTOR_NUMBER, QLatin1String(fattore)}};
        // An empty text means that the field is not set at all, so a row has either an amount or a
        // script, not both.
        if (*base)
            c.append({Payroll::CD_BASE_AMOUNT, QLatin1String(base)});
        if (*script)
            c.append({Payroll::CD_BASE_SCRIPT, QLatin1String(script)});
        return c;
    };
    // SALARY is 5000.00 x 1 = 5000.00; AHV takes 5.3 % of that, 265.00; NET is 5000.00 - 265.00 =
    // 4735.00. The scripts use both kinds of quotes and refer to rows above their own.
    riempi(nuova->GetDataUnit(Payroll::ID_TAB_FORMULA),
           {linea("SALARY", "5000.00", "", "1", "*"),
            linea("AHV", "", "SumById(\"SALARY\",\"TotalAmount\")", "5.3", "%"),
            linea("NET",
                  "",
                  "SumById('SALARY','TotalAmount') - SumById('AHV','TotalAmount')",
                  "1",
                  "*")});
    // Creates two runs of group A, then sets the description of SALARY in run 1 with the permanent
    // mark. Run 2 gets no such command, yet "Monthly" is expected there as well, because the
    // change is carried forward.
    riempi(nuova->GetDataUnit(Payroll::ID_TAB_MOVIMENTI),
           {{{Payroll::CD_COMMAND, "Create"},
             {Payroll::CD_GROUP_ID, "A"},
             {Payroll::CD_PROGRESSIVE_ID, "1"}},
            {{Payroll::CD_COMMAND, "Create"},
             {Payroll::CD_GROUP_ID, "A"},
             {Payroll::CD_PROGRESSIVE_ID, "2"}},
            {{Payroll::CD_COMMAND, "Set"},
             {Payroll::CD_GROUP_ID, "A"},
             {Payroll::CD_PROGRESSIVE_ID, "1"},
             {Payroll::CD_ID, "SALARY"},
             {Payroll::CD_COLUMN, "Description"},
             {Payroll::CD_VARIABLE_VALUE, "Monthly"},
             {Payroll::CD_COMMAND_PERMANENT, "1"}}});
    // Outside the temporary folder, whose documents open untitled.
    const QTemporaryDir fuoriTemp(QStringLiteral(QT_TESTCASE_BUILDDIR "/payroll-XXXXXX"));
    const QString percorso = QDir(fuoriTemp.path()).filePath(QStringLiteral("payroll.ac2"));
    ASSERT_TRUE(nuova->SalvaFile(percorso, false, false));
    strumenti.mgr.ChiudiCartella(nuova, false);
    // The permission is given for the path, so it must be in place before the document at that
    // path is read and calculated.
    ScriptHtmlAmmessi::Ammetti(percorso, true);
    KorCartella *documento =
        strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(documento, nullptr);
    auto *finestra = qobject_cast<PayrollBaseWindow *>(finestre.showKorWindow(documento));
    QCoreApplication::processEvents();
    ASSERT_NE(finestra, nullptr);
    QMenu *menu = PrimoMenu(finestra);
    ASSERT_NE(menu, nullptr);
    QAction *movimenti = Azione(menu, QStringLiteral("Recalculate Movimenti"));
    ASSERT_NE(movimenti, nullptr);
    movimenti->trigger();
    KDTabDati *completo = documento->GetDataUnit(Payroll::ID_TAB_CALC_COMPLETO);
    QStringList righe;
    for (int i = 0; i < completo->GetNumeroRighe(); ++i) {
        const TipoRiga &riga = completo->GetRigaList(RigaList::IdListaBase).At(i);
        // Five fields joined by blanks. An empty description leaves two blanks in a row, as in "A
        // 1 AHV  265.00".
        righe << QStringList({riga.CampoDatiGetString(Payroll::CD_GROUP_ID),
                              riga.CampoDatiGetString(Payroll::CD_PROGRESSIVE_ID),
                              riga.CampoDatiGetString(Payroll::CD_ID),
                              riga.CampoDatiGetString(Payroll::CD_DESCRIPTION),
                              riga.CampoDatiGetString(Payroll::CD_TOTAL_AMOUNT)})
                     .join(QLatin1Char(' '));
    }
    EXPECT_EQ(righe,
              QStringList({"A 1 SALARY Monthly 5000.00",
                           "A 1 AHV  265.00",
                           "A 1 NET  4735.00",
                           "A 2 SALARY Monthly 5000.00",
                           "A 2 AHV  265.00",
                           "A 2 NET  4735.00"}));
    // Takes back the permission given above, so that it does not remain after the test.
    ScriptHtmlAmmessi::Ammetti(percorso, false);
}

TEST_F(FinestreApp, the_fixed_assets_window_proposes_the_year_end_after_the_last_transaction)
{
    KorCartella *documento = Documento(Crea<ProvaAssets>());
    ASSERT_NE(documento, nullptr);
    // Built directly, since the window manager gives the fixed assets application a
    // FlexBaseWindow.
    QMdiSubWindow *sotto = area.addSubWindow(new FAssetsBaseWindow(documento));
    sotto->show();
    auto *finestra = static_cast<FAssetsBaseWindow *>(sotto->widget());
    QMenu *menu = PrimoMenu(finestra);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QStringLiteral("Utilities&1"));
    EXPECT_EQ(Voci(menu),
              QStringList({"&Recheck all...",
                           "&Create amortisation rows",
                           "--",
                           "&Show Journal",
                           "&Show items report"}));
    QAction *ricalcolo = Azione(menu, QStringLiteral("&Recheck all..."));
    EXPECT_EQ(ricalcolo->shortcut(), QKeySequence(Qt::SHIFT + Qt::Key_F9));
    {
        WaitToolGuard livello(QStringLiteral("long"), 0);
        // No events are processed here, unlike in the translation window's test: the action has to
        // change state at once.
        EXPECT_FALSE(ricalcolo->isEnabled());
    }
    EXPECT_TRUE(ricalcolo->isEnabled());
    ricalcolo->trigger();
    EXPECT_EQ(g_registro.ricalcoli, 1);
    // The wait tool is expected to be active during the recalculation, started by the command
    // itself, as the guard above has already ended.
    EXPECT_TRUE(g_registro.ricalcoloInAttesa);

    // Cancelled date: nothing created.
    DialoghiApplicazioniFinestra veri;
    // With this object in place the window's question for a date ends in getDate() of the test's
    // boxes, where label and proposal are kept. It is a local, so it is taken out again before the
    // test ends.
    IDialoghiApplicazioni::Set(&veri);
    Azione(menu, QStringLiteral("&Create amortisation rows"))->trigger();
    EXPECT_EQ(strumenti.dialoghi.etichettaData, QStringLiteral("Insert date"));
    // The last transaction is of 15 November 2023, so the end of the following year, 31 December
    // 2024, is proposed.
    EXPECT_EQ(strumenti.dialoghi.dataProposta, QDate(2024, 12, 31));
    EXPECT_TRUE(g_registro.operazioni.isEmpty());

    // Different from the proposal, so 20250630 in the record shows that the date answered is used
    // and not the one proposed.
    strumenti.dialoghi.rispostaData = QDate(2025, 6, 30);
    Azione(menu, QStringLiteral("&Create amortisation rows"))->trigger();
    // A journal that cannot be built shows no tab.
    const int tab = finestra->GetTabWidget()->count();
    Azione(menu, QStringLiteral("&Show Journal"))->trigger();
    EXPECT_EQ(finestra->GetTabWidget()->count(), tab);
    // Two entries only: the first, cancelled attempt left none, and the journal was asked for
    // although no tab appeared.
    EXPECT_EQ(g_registro.operazioni,
              QStringList({QStringLiteral("CreaRigheAmmortamento 20250630"),
                           QStringLiteral("ShowJournal")}));
    IDialoghiApplicazioni::Set(nullptr);
}

} // namespace
