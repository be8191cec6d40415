// The invoice and the customers and suppliers commands of the accounting
// windows, on a double-entry file with customers and suppliers saved with the
// file writer and read back, in a document area on the offscreen platform.
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/model/kortablemodel.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/contbase.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "platform/desktopshell.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::Campi;

constexpr int kFattura = 1031;
constexpr int kDescrizione = 1012;

// Records what would go to the desktop.
class ShellRegistra : public DesktopShell
{
public:
    // The object installs itself for its own lifetime and leaves no shell behind when it goes, so
    // a test creates it just before the command and reads aperti while it is still alive.
    ShellRegistra() { DesktopShell::Set(this); }
    ~ShellRegistra() override { DesktopShell::Set(nullptr); }
    bool OpenUrl(const QUrl &url) override
    {
        // toLocalFile() gives an empty string for a URL that is not a file, so such a request
        // would still appear in the list as an empty entry.
        aperti << url.toLocalFile();
        return true;
    }
    QStringList aperti;
};

// Keeps the text of each question and answers with risposta, which a test sets before the command.
// The default answer is No.
class DialoghiDomande : public DialoghiNulli
{
public:
    QMessageBox::StandardButton questionYesNoCancelMsg(const TextMsgBase &item) override
    {
        domande << item.GetTextProgramma();
        return risposta;
    }
    QStringList domande;
    QMessageBox::StandardButton risposta = QMessageBox::No;
};

// The customers' settings set the group; the card dialog is counted.
class DialoghiClienti : public IDialoghiConta
{
public:
    // The group is written before the answer is returned, whatever accetta says; the caller
    // decides from the return value what to do with the changed parameters. The card dialog below
    // works the same way.
    bool ImpostazioniClientiFornitori(ContBase *, ClientiFornitori_Parametri &p, QWidget *) override
    {
        ++impostazioni;
        p.csGruppo = gruppo;
        return accetta;
    }
    bool SchedaClientiFornitori(ContBase *, ClientiFornitori_Parametri &p, QWidget *) override
    {
        ++schede;
        p.stampaEstratto = stampaEstratto;
        return accetta;
    }
    // The same group is given to whichever side asks, so the tests that accept this dialog do so
    // for the customers.
    QString gruppo = QStringLiteral("CUST");
    bool accetta = true;
    bool stampaEstratto = false;
    int impostazioni = 0;
    int schede = 0;
};

// Rows without a description give an empty string, so blank separator rows keep their place and
// the indexes of the list match those of the table.
QStringList Descrizioni(const KDTabDati *tabella)
{
    QStringList testi;
    for (int i = 0; i < tabella->GetNumeroRighe(); ++i)
        testi << tabella->GetRighe().At(i).CampoDatiGetString(kDescrizione);
    return testi;
}

class ContaWindowFatture : public FinestreContaProva
{
protected:
    ContaWindowFatture() : FinestreContaProva(QStringLiteral("fatture")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        // The previous settings have to be read before they are replaced, as TearDown puts this
        // pointer back for the tests that follow.
        impostazioniPrima = ToolMgr::GetImpostazioniBase();
        ToolMgr::SetImpostazioniBase(&impostazioni);
        IDialoghiConta::Set(&dialoghiConta);
    }
    void TearDown() override
    {
        // The area is closed while the test's dialogs and settings are still installed, because
        // closing a window may still use them. The global pointers are changed after that, before
        // the fixture's members are destroyed.
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
        ToolMgr::SetImpostazioniBase(impostazioniPrima);
    }

    // Customers 1100 (group CUST) and supplier 2000 (group SUPP); invoice
    // 2017-015 sold to 1100 and 2017-020 partly paid, purchase P-7 from 2000.
    ContaBaseWindow *Apri(bool conGruppi)
    {
        KorCartella *nuovo = amb.Nuovo(TipoFileApp(100, 100, 100));
        if (!nuovo)
            return nullptr;
        using A = journaltest::AmbienteFile;
        const int conti = ContBase::ID_TAB_CONTI;
        A::Aggiungi(nuovo, conti, {{1011, "1000"}, {1012, "Bank"}, {1013, "1"}});
        // An account names its group in 1014, and the group row added further down carries the
        // same code in 1010. The customers and suppliers are found through this link.
        A::Aggiungi(
            nuovo, conti, {{1011, "1100"}, {1012, "Customer A"}, {1013, "1"}, {1014, "CUST"}});
        A::Aggiungi(
            nuovo, conti, {{1011, "2000"}, {1012, "Supplier"}, {1013, "2"}, {1014, "SUPP"}});
        A::Aggiungi(nuovo, conti, {{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        A::Aggiungi(nuovo, conti, {{1011, "4000"}, {1012, "Costs"}, {1013, "3"}});
        A::Aggiungi(nuovo, conti, {{1010, "CUST"}, {1012, "Customers"}});
        A::Aggiungi(nuovo, conti, {{1010, "SUPP"}, {1012, "Suppliers"}});
        const int movimenti = ContBase::ID_TAB_MOVIMENTI;
        // Rows already in the new document are dropped, so that the four added below have the
        // indexes the tests use: 0 Sale 15, 1 Sale 20, 2 Purchase, 3 Payment.
        nuovo->GetDataUnit(movimenti)->GetRigaList(RigaList::IdListaBase).ClearRighe();
        A::Aggiungi(nuovo,
                    movimenti,
                    {{1010, "20240110"},
                     {1031, "2017-015"},
                     {1012, "Sale 15"},
                     {1350, "1100"},
                     {1351, "3000"},
                     {1352, "100.00"}});
        A::Aggiungi(nuovo,
                    movimenti,
                    {{1010, "20240112"},
                     {1031, "2017-020"},
                     {1012, "Sale 20"},
                     {1350, "1100"},
                     {1351, "3000"},
                     {1352, "80.00"}});
        A::Aggiungi(nuovo,
                    movimenti,
                    {{1010, "20240115"},
                     {1031, "P-7"},
                     {1012, "Purchase"},
                     {1350, "4000"},
                     {1351, "2000"},
                     {1352, "40.00"}});
        // The payment repeats the number of the second sale with the customer on the credit side,
        // leaving 80.00 - 30.00 = 50.00 open. With the 100.00 of Sale 15 the customer owes 150.00.
        A::Aggiungi(nuovo,
                    movimenti,
                    {{1010, "20240120"},
                     {1031, "2017-020"},
                     {1012, "Payment"},
                     {1350, "1000"},
                     {1351, "1100"},
                     {1352, "30.00"}});
        auto *conta = qobject_cast<ContBase *>(nuovo->GetApplicazione());
        // Without the groups the accounts still belong to CUST and SUPP, but the two parameter
        // sets do not say so; this is the state in which the commands have to ask.
        if (conGruppi) {
            conta->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("CUST");
            conta->datiBaseConta.parametriFornitori.csGruppo = QStringLiteral("SUPP");
        }
        if (!nuovo->SalvaFile(Percorso(QStringLiteral("fatture.ac2")), false, false)) {
            ADD_FAILURE() << "not saved: " << amb.Messaggi().join('\n').toStdString();
            return nullptr;
        }
        // The document in memory is released before the file is read, so the tests work on what
        // was really stored.
        amb.mgr.RilasciaCartella(nuovo, false);
        cartella = amb.mgr.LeggiDaFile(
            Percorso(QStringLiteral("fatture.ac2")), QString(), false, true, false, false, false);
        if (!cartella) {
            ADD_FAILURE() << "not read: " << amb.Messaggi().join('\n').toStdString();
            return nullptr;
        }
        // Recalculated first, then reset: the tests check the modified flag and the message list,
        // which must reflect just the command under test.
        Conta()->Ricalcola();
        cartella->SetModificata(false);
        amb.msgMgr.ClearList(true);
        return qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
    }
    // Looked up through cartella at each call, so it is valid once Apri has read the document.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // The page of the transactions with the current cell on the row's column.
    TabDatiView *CellaMovimenti(ContaBaseWindow *finestra, int riga, int ncd)
    {
        TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        if (!pagina)
            return nullptr;
        const KorTableModel *modello = pagina->GetModello();
        // The column id is turned into a position in the current view. A row out of range or a
        // column missing from the view gives an invalid index and a null result, which callers
        // assert on.
        const QModelIndex cella = modello->index(riga, modello->GetVista().GetPosByNcd(ncd));
        if (!cella.isValid())
            return nullptr;
        // The page's actions work from the current cell, so it must be set before a test triggers
        // one.
        pagina->GetTableView()->setCurrentIndex(cella);
        return pagina;
    }
    QString TestoMessaggi() const { return amb.Messaggi().join('\n'); }
    // The submenu of Account2 with the title, as the user opens it.
    static QMenu *Sottomenu(ContaBaseWindow *finestra, const QString &titolo)
    {
        QMenu *conto2 = finestra->GetMenuAccount2();
        // Emitted by hand so that the menu's handlers run as they would on a real opening, before
        // the submenu is looked for.
        emit conto2->aboutToShow();
        for (QAction *a : conto2->actions())
            if (a->text() == titolo)
                return a->menu();
        return nullptr;
    }
    // The key typed in the submenu opened over the window.
    static void Digita(ContaBaseWindow *finestra, QMenu *menu, Qt::Key tasto)
    {
        // popup() returns at once, unlike exec(), so the key can be sent from the same function.
        menu->popup(finestra->mapToGlobal(QPoint(10, 10)));
        // This assertion leaves just this helper. Callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // so that the test stops too.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        // The key has to match the mnemonic of the wanted item, as T does for "Se&ttings...".
        QTest::keyClick(menu, tasto);
        QCoreApplication::processEvents();
    }

    DialoghiDomande dialoghi;
    DialoghiClienti dialoghiConta;
    ImpostazioniBase impostazioni; // the default safe extensions
    ImpostazioniBase *impostazioniPrima = nullptr;
};

// Creates the missing folders and a file with a short header. The tests need the file to exist
// under its name and do not read its content, so the same bytes serve for names ending in .exe or
// .sh.
void Crea(const QString &nome)
{
    QDir().mkpath(QFileInfo(nome).path());
    QFile file(nome);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n");
}

// The invoice document of a row.

struct CasoDocumento
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char *nome;
    const char *modello;      // %1: the document's folder
    const char *creato;       // relative to the document's folder; empty: none
    const char *collegamento; // a link of that name to the created file
    const char *aperto;       // relative to the folder; empty: nothing opens
    // Part of the expected message; empty means that no message at all may appear.
    const char *messaggio;
};

// Joins the document window fixture with the case table, so each case gets its own freshly saved
// and opened file.
class ContaWindowDocumento : public ContaWindowFatture,
                             public ::testing::WithParamInterface<CasoDocumento>
{};

TEST_P(ContaWindowDocumento,
       the_invoice_document_opens_only_from_inside_the_folder_with_a_safe_name)
{
    const CasoDocumento &c = GetParam();
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    const QString cartellaDoc = m_file.percorso;
    // An empty text means that no file is created. cleanPath() resolves the parent step before the
    // file is written: ../x.pdf under /a/b becomes /a/x.pdf.
    if (*c.creato)
        Crea(QDir::cleanPath(QDir(cartellaDoc).filePath(QLatin1String(c.creato))));
    if (*c.collegamento) {
        // The link lies inside the folder under an acceptable name while its target may lie
        // elsewhere or have another extension, so the outcome depends on the target being
        // examined.
        ASSERT_TRUE(
            QFile::link(QDir::cleanPath(QDir(cartellaDoc).filePath(QLatin1String(c.creato))),
                        QDir(cartellaDoc).filePath(QLatin1String(c.collegamento))));
    }
    QString modello = QString::fromUtf8(c.modello);
    // path() drops the last component: with the folder /a/b the placeholder becomes /a, so
    // %1/x.pdf is the absolute form of the file created as ../x.pdf.
    modello.replace(QStringLiteral("%1"), QFileInfo(cartellaDoc).path());
    // Written straight into the parameters, without an undo step or a change of the modified flag,
    // so the last check of the test concerns the opening alone.
    Conta()->datiBaseConta.parametriClienti.csCommandLineOpenDocInvoice = modello;
    ShellRegistra shell;

    // Row 0 is Sale 15, so <DocInvoice> stands for 2017-015 and <Description> for Sale 15.
    TabDatiView *pagina = CellaMovimenti(finestra, 0, kFattura);
    ASSERT_NE(pagina, nullptr);
    QAction *apri = pagina->GetAction(QStringLiteral("OpenInvoiceLink"));
    ASSERT_NE(apri, nullptr);
    apri->trigger();

    // The expected path is the canonical one, with links resolved, and the whole list is compared,
    // so a second opening would fail as well.
    if (*c.aperto)
        EXPECT_EQ(shell.aperti,
                  QStringList{QFileInfo(QDir(cartellaDoc).filePath(QLatin1String(c.aperto)))
                                  .canonicalFilePath()});
    else
        EXPECT_TRUE(shell.aperti.isEmpty()) << shell.aperti.join('|').toStdString();
    if (*c.messaggio)
        EXPECT_TRUE(TestoMessaggi().contains(QLatin1String(c.messaggio)))
            << TestoMessaggi().toStdString();
    else
        EXPECT_TRUE(amb.Messaggi().isEmpty()) << TestoMessaggi().toStdString();
    EXPECT_FALSE(cartella->IsModificata());
}

// The refusals are arranged so that a simpler check would pass them. With ../x.pdf and a copy
// inside the folder, reducing the path to its file name would find the copy. The two link cases
// have a harmless name, 2017-015.pdf, and are refused for their target: one lies outside the
// folder, the other is prog.sh.
const CasoDocumento kDocumenti[] = {
    {"default_template_beside_the_document",
     "<DocInvoice>.pdf",
     "2017-015.pdf",
     "",
     "2017-015.pdf",
     ""},
    {"every_placeholder_replaced",
     "<DocInvoice>-<Description>.pdf",
     "2017-015-Sale 15.pdf",
     "",
     "2017-015-Sale 15.pdf",
     ""},
    {"unknown_field_empty", "<DocInvoice><Nothing>.pdf", "2017-015.pdf", "", "2017-015.pdf", ""},
    {"unsafe_extension_even_when_present",
     "<DocInvoice>.exe",
     "2017-015.exe",
     "",
     "",
     "File with extension considered unsecure"},
    {"missing_file", "<DocInvoice>.pdf", "", "", "", "File not found"},
    {"parent_folder_refused", "../x.pdf", "../x.pdf", "", "", "not in the folder of the file"},
    {"parent_folder_refused_with_a_copy_inside",
     "../x.pdf",
     "x.pdf",
     "",
     "",
     "not in the folder of the file"},
    {"absolute_path_outside_refused",
     "%1/x.pdf",
     "../x.pdf",
     "",
     "",
     "not in the folder of the file"},
    {"link_leading_outside_refused",
     "<DocInvoice>.pdf",
     "../x.pdf",
     "2017-015.pdf",
     "",
     "not in the folder of the file"},
    {"link_to_an_unsafe_file_refused",
     "<DocInvoice>.pdf",
     "prog.sh",
     "2017-015.pdf",
     "",
     "File with extension considered unsecure"},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         ContaWindowDocumento,
                         ::testing::ValuesIn(kDocumenti),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ContaWindowFatture, a_supplier_debit_and_customer_credit_opens_the_customers_document)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // Debit the supplier, credit the customer.
    ASSERT_TRUE(movimenti->CampoDatiSet(0, 1350, QStringLiteral("2000")));
    // Row 0 now has an account of each side, so either set of parameters could apply to it.
    ASSERT_TRUE(movimenti->CampoDatiSet(0, 1351, QStringLiteral("1100")));
    Conta()->datiBaseConta.parametriClienti.csCommandLineOpenDocInvoice =
        QStringLiteral("c-<DocInvoice>.pdf");
    Conta()->datiBaseConta.parametriFornitori.csCommandLineOpenDocInvoice =
        QStringLiteral("s-<DocInvoice>.pdf");
    // Both files exist and differ in their prefix, so the name that reaches the shell shows which
    // side's template was used; a missing file cannot hide a wrong choice.
    Crea(Percorso(QStringLiteral("c-2017-015.pdf")));
    Crea(Percorso(QStringLiteral("s-2017-015.pdf")));
    ShellRegistra shell;
    finestra->DocInvoiceOpen(ContBase::ID_TAB_MOVIMENTI, 0, kFattura, QStringLiteral("2017-015"));
    // Fatal because first() needs an entry; it also rules out that both documents were opened.
    ASSERT_EQ(shell.aperti.size(), 1);
    EXPECT_EQ(QFileInfo(shell.aperti.first()).fileName(), QStringLiteral("c-2017-015.pdf"));
}

// The invoice card.

TEST_F(ContaWindowFatture, the_invoice_card_shows_the_rows_of_that_invoice_and_its_column)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    // Row 3 is the payment of 2017-020, so the card has to find the sale of the same number in
    // another row.
    TabDatiView *pagina = CellaMovimenti(finestra, 3, kFattura);
    ASSERT_NE(pagina, nullptr);
    pagina->GetAction(QStringLiteral("Context"))->trigger();
    QCoreApplication::processEvents();

    const TabDatiView *scheda = finestra->currentTabDatiView();
    ASSERT_NE(scheda, nullptr);
    const KDTabDati *tabella = scheda->GetTabDati();
    ASSERT_EQ(tabella->GetId(), ContBase::ID_TAB_SCHEDACONTO);
    // The sale and the payment of 2017-020, then the invoice total.
    const RigaList &righe = tabella->GetRighe();
    ASSERT_EQ(righe.Count(), 3) << Descrizioni(tabella).join('|').toStdString();
    EXPECT_EQ(righe.At(0).CampoDatiGetString(kDescrizione), QStringLiteral("Sale 20"));
    // The sale is in the debit column, the payment in the credit column, and the total row has
    // their difference, 80.00 - 30.00 = 50.00.
    EXPECT_EQ(righe.At(0).CampoDatiGetString(1360), QStringLiteral("80.00"));
    EXPECT_EQ(righe.At(1).CampoDatiGetString(1361), QStringLiteral("30.00"));
    EXPECT_EQ(righe.At(2).CampoDatiGetString(1362), QStringLiteral("50.00"));
    EXPECT_TRUE(righe.At(2).CampoDatiGetString(kFattura).isEmpty());
    EXPECT_TRUE(tabella->GetIntestazione().contains(QStringLiteral("Invoice 2017-020")))
        << tabella->GetIntestazione().toStdString();
    EXPECT_TRUE(tabella->GetListaViste().GetVista(1).GetColonnaByNcd(kFattura).IsVisible());
    // The card starts at the row it came from.
    EXPECT_EQ(scheda->GetTableView()->currentIndex().row(), 1);
}

TEST_F(ContaWindowFatture, the_invoice_card_reports_missing_groups_and_foreign_accounts)
{
    ContaBaseWindow *finestra = Apri(false);
    ASSERT_NE(finestra, nullptr);
    // Puts the transactions on screen, so the last check can tell that none of the three calls
    // moved on to the card.
    finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    finestra->SchedaFatturaVisualizza(
        ContBase::ID_TAB_MOVIMENTI, 0, kFattura, QStringLiteral("2017-015"));
    EXPECT_TRUE(TestoMessaggi().contains(QStringLiteral("group or account missing")))
        << TestoMessaggi().toStdString();
    amb.msgMgr.ClearList(true);

    // Group SUPP holds account 2000, while invoice 2017-015 is booked on 1100 and 3000. A group is
    // now set, so the first complaint no longer applies and the account itself is rejected.
    Conta()->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("SUPP");
    // The group was changed directly in the parameters, so values calculated under the empty group
    // have to be discarded before the next call.
    Conta()->SvuotaCacheCalcolate();
    finestra->SchedaFatturaVisualizza(
        ContBase::ID_TAB_MOVIMENTI, 0, kFattura, QStringLiteral("2017-015"));
    EXPECT_TRUE(TestoMessaggi().contains(QStringLiteral("does not belong to any customer")))
        << TestoMessaggi().toStdString();
    // No invoice number: nothing at all.
    amb.msgMgr.ClearList(true);
    finestra->SchedaFatturaVisualizza(ContBase::ID_TAB_MOVIMENTI, 0, kFattura, QString());
    EXPECT_TRUE(amb.Messaggi().isEmpty());
    EXPECT_NE(finestra->currentTabDatiView()->GetTabDati()->GetId(), ContBase::ID_TAB_SCHEDACONTO);
}

// Customers and suppliers.

TEST_F(ContaWindowFatture,
       an_empty_group_asks_and_yes_sets_it_up_shows_column_1031_and_one_undo_reverts_both)
{
    ContaBaseWindow *finestra = Apri(false);
    ASSERT_NE(finestra, nullptr);
    KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // The invoice column hidden, as in a file without customers.
    {
        // The views are edited on a copy and handed back with SetListaViste; changing the copy
        // alone would leave the table as it was.
        ListaViste viste = movimenti->GetListaViste();
        viste.SetColonnaVisibileVista(1, kFattura, false);
        movimenti->SetListaViste(viste);
    }
    ASSERT_FALSE(movimenti->GetListaViste().GetVista(1).GetColonnaByNcd(kFattura).IsVisible());
    dialoghi.risposta = QMessageBox::Yes;

    // The call asks, runs the settings dialog and builds the table before it returns, so
    // everything below can be checked without waiting.
    ASSERT_TRUE(
        finestra->PreferitiVisualizza(QStringLiteral("CurtomersOpenInvoices"), QString(), 0));
    EXPECT_EQ(dialoghi.domande,
              QStringList{QStringLiteral("Customers' group or account missing. Set it up now?")});
    EXPECT_EQ(dialoghiConta.impostazioni, 1);
    EXPECT_EQ(Conta()->GetDatiBaseConta().parametriClienti.csGruppo, QStringLiteral("CUST"));
    EXPECT_TRUE(movimenti->GetListaViste().GetVista(1).GetColonnaByNcd(kFattura).IsVisible());
    EXPECT_TRUE(cartella->IsModificata());

    // The table was built with the group just set: one block, no overall total.
    const KDTabDati *fatture = finestra->currentTabDatiView()->GetTabDati();
    ASSERT_EQ(fatture->GetId(), ContBase::ID_TAB_FATTURE);
    EXPECT_EQ(fatture->GetPreferitoCorrente(), QStringLiteral("CurtomersOpenInvoices"));
    // Property 17 of the invoice table keeps the group it was built for; the test of both sides
    // finds SUPP there for the suppliers.
    EXPECT_EQ(fatture->GetProprieta(17), QStringLiteral("CUST"));
    const QStringList testi = Descrizioni(fatture);
    EXPECT_EQ(testi.first(), QStringLiteral("Customer A")) << testi.join('|').toStdString();
    EXPECT_TRUE(testi.contains(QStringLiteral("Sale 15"))) << testi.join('|').toStdString();
    EXPECT_TRUE(testi.contains(QStringLiteral("Total Customer A")))
        << testi.join('|').toStdString();
    // An overall total appears when there is more than one block; a single customer's total would
    // just be repeated.
    EXPECT_FALSE(testi.contains(QStringLiteral("Overall total")));

    StoriaUndo *storia = cartella->GetStoriaUndo();
    EXPECT_TRUE(storia->GetTestoUndo().contains(QStringLiteral("Edit basic data")))
        << storia->GetTestoUndo().toStdString();
    // A single Annulla has to bring back both the empty group and the hidden column, so the two
    // changes must belong to one undo step.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_TRUE(Conta()->GetDatiBaseConta().parametriClienti.csGruppo.isEmpty());
    EXPECT_FALSE(movimenti->GetListaViste().GetVista(1).GetColonnaByNcd(kFattura).IsVisible());
}

TEST_F(ContaWindowFatture,
       cancel_stops_no_goes_on_and_a_cancelled_card_dialog_keeps_the_file_unmodified)
{
    ContaBaseWindow *finestra = Apri(false);
    ASSERT_NE(finestra, nullptr);
    // The table shown before the command is remembered, since Cancel must leave the user exactly
    // there.
    const int prima = finestra->currentTabDatiView()->GetTabDati()->GetId();
    dialoghi.risposta = QMessageBox::Cancel;
    finestra->Fornitori_FattureAperte();
    EXPECT_EQ(dialoghi.domande,
              QStringList{QStringLiteral("Suppliers' group or account missing. Set it up now?")});
    EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati()->GetId(), prima);
    EXPECT_EQ(dialoghiConta.impostazioni, 0);

    // No: the table is built anyway, empty.
    dialoghi.risposta = QMessageBox::No;
    // After No the command goes on with an empty group. No account belongs to it, so the table is
    // shown with no rows, and neither the settings dialog nor a file change follows.
    finestra->Fornitori_FattureApertePerScadenza();
    EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati()->GetId(), ContBase::ID_TAB_FATTURE);
    EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati()->GetNumeroRighe(), 0);
    EXPECT_EQ(dialoghiConta.impostazioni, 0);
    EXPECT_FALSE(cartella->IsModificata());

    // With the group set the question does not arise, so the command gets as far as the card
    // dialog, which then refuses.
    Conta()->datiBaseConta.parametriClienti.csGruppo = QStringLiteral("CUST");
    dialoghiConta.accetta = false;
    finestra->Clienti_Estratto(1);
    // Proves that the dialog was reached; without it, an unmodified file could also mean that the
    // command stopped earlier.
    EXPECT_EQ(dialoghiConta.schede, 1);
    EXPECT_FALSE(cartella->IsModificata());
}

TEST_F(ContaWindowFatture, the_invoice_tables_of_both_sides)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    // Issued invoices, all of them: the statement with the paid rows too.
    dialoghiConta.stampaEstratto = true;
    finestra->Clienti_Estratto(1);
    const KDTabDati *fatture = cartella->GetDataUnit(ContBase::ID_TAB_FATTURE);
    ASSERT_NE(fatture, nullptr);
    EXPECT_EQ(fatture->GetPreferitoCorrente(), QStringLiteral("CurtomersInvoices"));
    EXPECT_TRUE(cartella->IsModificata());
    QStringList testi = Descrizioni(fatture);
    // Each invoice takes one row under the description of its sale; the payment has no row of its
    // own and shows up in the amounts.
    EXPECT_EQ(testi,
              (QStringList{QStringLiteral("Customer A"),
                           QStringLiteral("Sale 15"),
                           QStringLiteral("Sale 20"),
                           QStringLiteral("Total Customer A")}))
        << testi.join('|').toStdString();
    const TipoRiga &totale = fatture->GetRighe().At(3);
    // 100.00 of Sale 15 plus the 50.00 still open on Sale 20.
    EXPECT_EQ(totale.CampoDatiGetString(2034), QStringLiteral("150.00"));
    EXPECT_EQ(totale.stile, 1024);
    // The card of an invoice of the table: its account and the table's group.
    EXPECT_EQ(fatture->GetRighe().At(2).CampoDatiGetString(kFattura), QStringLiteral("2017-020"));
    // Started from row 2 of the invoice table instead of the transactions: the card must still
    // collect the sale and the payment from the accounting rows.
    finestra->SchedaFatturaVisualizza(
        ContBase::ID_TAB_FATTURE, 2, kFattura, QStringLiteral("2017-020"));
    const KDTabDati *scheda = finestra->currentTabDatiView()->GetTabDati();
    ASSERT_EQ(scheda->GetId(), ContBase::ID_TAB_SCHEDACONTO);
    EXPECT_EQ(Descrizioni(scheda).mid(0, 2),
              (QStringList{QStringLiteral("Sale 20"), QStringLiteral("Payment")}))
        << Descrizioni(scheda).join('|').toStdString();

    // Suppliers by due date: one period, its total, the overall total.
    finestra->Fornitori_FattureApertePerScadenza();
    // The same table object is filled again by each command, so fatture now holds the suppliers'
    // rows.
    testi = Descrizioni(fatture);
    ASSERT_GE(testi.size(), 5) << testi.join('|').toStdString();
    // The heading in row 0 is left unchecked: it names a period that depends on today's date,
    // which this fixture does not fix.
    EXPECT_EQ(testi.at(1), QStringLiteral("Purchase"));
    EXPECT_TRUE(testi.at(2).startsWith(QStringLiteral("Total "))) << testi.join('|').toStdString();
    EXPECT_EQ(testi.last(), QStringLiteral("Overall total"));
    // The purchase is credited to the supplier, so an amount owed to suppliers is negative.
    EXPECT_EQ(fatture->GetRighe().At(fatture->GetNumeroRighe() - 1).CampoDatiGetString(2034),
              QStringLiteral("-40.00"));
    EXPECT_EQ(fatture->GetPreferitoCorrente(), QStringLiteral("SuppliersOpenInvoicesByDate"));
    EXPECT_EQ(fatture->GetProprieta(17), QStringLiteral("SUPP"));
}

// The card dialog of the issued invoices, opened by the window's command.

TEST_F(ContaWindowFatture, the_card_dialog_offers_only_the_sides_accounts_and_stores_the_choices)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    DialoghiContaFinestra reali;
    // The real dialogs replace the counting ones for this command. The object is local, so the
    // fixture's dialogs are put back before it goes out of scope.
    IDialoghiConta::Set(&reali);
    ClientiFornitori_Parametri &clienti = Conta()->datiBaseConta.parametriClienti;
    clienti.stampaEstratto = true;
    clienti.soloFattureScadute = true;
    // An account outside the customers' group cannot be offered in the list, so the dialog must
    // open with nothing selected there.
    clienti.csSingoloConto = QStringLiteral("3000"); // not a customer
    QStringList offerti;
    QStringList difetti;
    QString titolo;
    bool comboAttivo = true;
    // The guide is set up before the command because the command blocks while its dialog is open;
    // the steps run inside that wait and leave their findings in the captured variables.
    korvel::GuidaModale guida({[&](QWidget *w) {
        titolo = w->windowTitle();
        difetti = korvel::ControllaGrab(w,
                                        {QStringLiteral("allInvoicesRadioButton"),
                                         QStringLiteral("singleCustomerComboBox"),
                                         QStringLiteral("groupByAccountCheckBox")});
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("singleCustomerComboBox"));
        for (int i = 0; i < combo->count(); ++i)
            offerti << combo->itemText(i);
        // Read before the single-customer button is clicked, because the click enables the list.
        comboAttivo = combo->isEnabled();
        // Both invoice choices on: opens on All.
        EXPECT_TRUE(
            w->findChild<QRadioButton *>(QStringLiteral("allInvoicesRadioButton"))->isChecked());
        EXPECT_EQ(combo->currentIndex(), -1);
        QTest::mouseClick(w->findChild<QRadioButton *>(QStringLiteral("singleCustomerRadioButton")),
                          Qt::LeftButton);
        EXPECT_TRUE(combo->isEnabled());
        // Entry 0 is the single account offered, 1100, which replaces the stored 3000 on OK.
        combo->setCurrentIndex(0);
        QTest::mouseClick(w->findChild<QCheckBox *>(QStringLiteral("groupByAccountCheckBox")),
                          Qt::LeftButton);
        korvel::GuidaModale::Premi(QStringLiteral("OK"))(w);
    }});
    finestra->Clienti_Estratto(1);
    IDialoghiConta::Set(&dialoghiConta);

    // Exactly one dialog was handled and no other appeared; if the dialog had not opened, the
    // checks inside the guide would not have run.
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
    EXPECT_EQ(titolo, QStringLiteral("Invoices issued to customers"));
    EXPECT_FALSE(comboAttivo);
    ASSERT_EQ(offerti.size(), 1) << offerti.join('|').toStdString();
    EXPECT_TRUE(offerti.first().startsWith(QStringLiteral("1100")))
        << offerti.first().toStdString();
    EXPECT_TRUE(clienti.stampaEstratto);
    // Both invoice choices were on before. The dialog resolved them to All, and accepting it
    // cleared the other one.
    EXPECT_FALSE(clienti.soloFattureScadute);
    EXPECT_TRUE(clienti.filtraSingoloConto);
    EXPECT_EQ(clienti.csSingoloConto, QStringLiteral("1100"));
    EXPECT_TRUE(clienti.removeGroupbyCustomer);
    EXPECT_TRUE(cartella->IsModificata());
    // Without grouping: the invoice totals sorted by number, then the last row.
    const KDTabDati *fatture = cartella->GetDataUnit(ContBase::ID_TAB_FATTURE);
    ASSERT_NE(fatture, nullptr);
    // Without grouping there is no heading row with the customer's name; the invoices come
    // directly, followed by the total of the chosen account.
    EXPECT_EQ(Descrizioni(fatture),
              (QStringList{QStringLiteral("Sale 15"),
                           QStringLiteral("Sale 20"),
                           QStringLiteral("Total Customer A")}))
        << Descrizioni(fatture).join('|').toStdString();
}

TEST_F(ContaWindowFatture,
       the_settings_dialog_sets_the_group_and_the_years_and_cancel_keeps_the_file)
{
    ContaBaseWindow *finestra = Apri(false);
    ASSERT_NE(finestra, nullptr);
    DialoghiContaFinestra reali;
    IDialoghiConta::Set(&reali);
    QStringList offerti;
    QStringList difetti;
    QString titolo;
    korvel::GuidaModale guida;
    // The steps are used in the order they are added: the first dialog is refused, the second is
    // filled in and accepted.
    guida.Aggiungi(korvel::GuidaModale::Rifiuta());
    guida.Aggiungi([&](QWidget *w) {
        titolo = w->windowTitle();
        difetti = korvel::ControllaGrab(w,
                                        {QStringLiteral("accountsComboBox"),
                                         QStringLiteral("includePreviousYearSpinBox"),
                                         QStringLiteral("paymentTermSpinBox")});
        EXPECT_FALSE(w->findChild<QSpinBox *>(QStringLiteral("firstReminderSpinBox"))->isVisible());
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("accountsComboBox"));
        for (int i = 0; i < combo->count(); ++i)
            offerti << combo->itemText(i);
        // The entries begin with the code and go on with more text, so the group is found by its
        // start.
        combo->setCurrentIndex(combo->findText(QStringLiteral("CUST"), Qt::MatchStartsWith));
        auto *anni = w->findChild<QSpinBox *>(QStringLiteral("includePreviousYearSpinBox"));
        EXPECT_EQ(anni->value(), 2);
        // The number of years goes from 2 to 0, and 0 is stored as includiAnnoPrecedente being
        // false.
        anni->setValue(0);
        auto *pagine = w->findChild<QTabWidget *>();
        ASSERT_NE(pagine, nullptr);
        // The template's field is on the second page, which is brought forward before it is
        // edited.
        pagine->setCurrentIndex(1);
        auto *modello = w->findChild<QLineEdit *>(QStringLiteral("commandLineEdit"));
        EXPECT_EQ(modello->text(), QStringLiteral("<DocInvoice>.pdf"));
        modello->setText(QStringLiteral("invoices/<DocInvoice>.pdf"));
        korvel::GuidaModale::Premi(QStringLiteral("OK"))(w);
    });
    // The refused dialog must return false and leave the file unmodified; this is checked before
    // the second call, which does modify it.
    EXPECT_FALSE(finestra->Clienti_Impostazioni());
    EXPECT_FALSE(cartella->IsModificata());
    EXPECT_TRUE(finestra->Clienti_Impostazioni());
    IDialoghiConta::Set(&dialoghiConta);

    EXPECT_EQ(guida.Eseguiti(), 2);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join('\n').toStdString();
    EXPECT_EQ(titolo, QStringLiteral("Customers Settings"));
    ASSERT_GE(offerti.size(), 3);
    // The list of groups and accounts starts and ends with an empty entry, so at least three
    // entries are needed for it to offer anything.
    EXPECT_TRUE(offerti.first().isEmpty());
    EXPECT_TRUE(offerti.last().isEmpty());
    EXPECT_GE(offerti.filter(QStringLiteral("1100")).size(), 1) << offerti.join('|').toStdString();
    const ClientiFornitori_Parametri &clienti = Conta()->GetDatiBaseConta().parametriClienti;
    EXPECT_EQ(clienti.csGruppo, QStringLiteral("CUST"));
    EXPECT_FALSE(clienti.journalParam.includiAnnoPrecedente);
    EXPECT_EQ(clienti.csCommandLineOpenDocInvoice, QStringLiteral("invoices/<DocInvoice>.pdf"));
    EXPECT_TRUE(cartella->IsModificata());
}

// Account2 > Customers > Settings..., typed in the open menu: the group set
// enables the side's commands at once, the suppliers' stay as they were.
TEST_F(ContaWindowFatture, the_customers_commands_follow_the_group_set_by_their_settings)
{
    ContaBaseWindow *finestra = Apri(false);
    ASSERT_NE(finestra, nullptr);
    QMenu *clienti = Sottomenu(finestra, QStringLiteral("&Customers"));
    QMenu *fornitori = Sottomenu(finestra, QStringLiteral("&Suppliers"));
    ASSERT_NE(clienti, nullptr);
    ASSERT_NE(fornitori, nullptr);
    // Reads the current state of the actions without emitting aboutToShow, so it shows what the
    // last opening or command left. Separators are skipped because they would add empty texts.
    const auto abilitati = [](const QMenu *menu) {
        QStringList testi;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator() && a->isEnabled())
                testi << a->text();
        return testi;
    };
    EXPECT_EQ(abilitati(clienti), QStringList{QStringLiteral("Se&ttings...")});
    EXPECT_EQ(abilitati(fornitori), QStringList{QStringLiteral("Se&ttings...")});

    ASSERT_NO_FATAL_FAILURE(Digita(finestra, clienti, Qt::Key_T));
    EXPECT_EQ(dialoghiConta.impostazioni, 1);
    EXPECT_EQ(Conta()->GetDatiBaseConta().parametriClienti.csGruppo, QStringLiteral("CUST"));
    // The items are counted without opening the menu again, so the command itself must have
    // updated them. The suppliers' group is still empty, so their menu keeps its single item.
    EXPECT_EQ(abilitati(clienti).size(), 8) << abilitati(clienti).join('|').toStdString();
    EXPECT_EQ(abilitati(fornitori), QStringList{QStringLiteral("Se&ttings...")});
}

// Account2 > Customers > Open invoices by customer: the open-invoice table
// is headed with the columns' headers, not their XML names.
TEST_F(ContaWindowFatture, the_open_invoices_table_shows_the_column_headers)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    QMenu *clienti = Sottomenu(finestra, QStringLiteral("&Customers"));
    ASSERT_NE(clienti, nullptr);
    // U is the mnemonic of the item "Open invoices by c&ustomer", so the table is built by the
    // menu command before its page is fetched.
    ASSERT_NO_FATAL_FAILURE(Digita(finestra, clienti, Qt::Key_U));

    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_FATTURE);
    ASSERT_NE(pagina, nullptr);
    const KorTableModel *modello = pagina->GetModello();
    QStringList intestazioni;
    // Hidden columns are left out: the check concerns the headings the user can see.
    for (int c = 0; c < modello->columnCount(); ++c)
        if (!pagina->GetTableView()->isColumnHidden(c))
            intestazioni << modello->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (const char *atteso : {"Account", "Description", "Debit", "Credit", "Balance", "Due Date"})
        EXPECT_TRUE(intestazioni.contains(QLatin1String(atteso)))
            << atteso << ": " << intestazioni.join('|').toStdString();
    // XML names of this table start with a J followed by a capital, so a visible heading of that
    // form means that the column's own header was not used.
    EXPECT_TRUE(intestazioni.filter(QRegularExpression(QStringLiteral("^J[A-Z]"))).isEmpty())
        << intestazioni.join('|').toStdString();
}

TEST_F(ContaWindowFatture,
       two_customers_give_an_overall_total_and_overdue_only_drops_invoices_not_yet_due)
{
    ContaBaseWindow *finestra = Apri(true);
    ASSERT_NE(finestra, nullptr);
    using A = journaltest::AmbienteFile;
    // The second customer is added to the document already open in the window, after Apri has
    // finished.
    A::Aggiungi(cartella,
                ContBase::ID_TAB_CONTI,
                {{1011, "1101"}, {1012, "Customer B"}, {1013, "1"}, {1014, "CUST"}});
    // Due long after today.
    A::Aggiungi(cartella,
                ContBase::ID_TAB_MOVIMENTI,
                {{1010, "20240125"},
                 {1016, "20991231"},
                 {1031, "B-1"},
                 {1012, "Sale B"},
                 {1350, "1101"},
                 {1351, "3000"},
                 {1352, "25.00"}});
    // The rows were added behind the window, so balances and lists have to be recalculated before
    // the command uses them.
    Conta()->Ricalcola();

    finestra->Clienti_FattureAperte();
    const KDTabDati *fatture = cartella->GetDataUnit(ContBase::ID_TAB_FATTURE);
    ASSERT_NE(fatture, nullptr);
    QStringList testi = Descrizioni(fatture);
    // Each customer has a heading, its invoices, a total and a blank row; the overall total closes
    // the table because there are two blocks.
    EXPECT_EQ(testi,
              (QStringList{QStringLiteral("Customer A"),
                           QStringLiteral("Sale 15"),
                           QStringLiteral("Sale 20"),
                           QStringLiteral("Total Customer A"),
                           QString(),
                           QStringLiteral("Customer B"),
                           QStringLiteral("Sale B"),
                           QStringLiteral("Total Customer B"),
                           QString(),
                           QStringLiteral("Overall total")}))
        << testi.join('|').toStdString();
    // 150.00 of Customer A plus 25.00 of Customer B.
    EXPECT_EQ(fatture->GetRighe().At(testi.size() - 1).CampoDatiGetString(2034),
              QStringLiteral("175.00"));

    // Invoice B-1 is due at the end of 2099 and drops out, taking its customer's block with it. A
    // single block is left, so the overall total goes too.
    Conta()->datiBaseConta.parametriClienti.soloFattureScadute = true;
    finestra->Clienti_Estratto(0);
    testi = Descrizioni(fatture);
    EXPECT_FALSE(testi.contains(QStringLiteral("Sale B"))) << testi.join('|').toStdString();
    EXPECT_TRUE(testi.contains(QStringLiteral("Sale 15"))) << testi.join('|').toStdString();
    EXPECT_FALSE(testi.contains(QStringLiteral("Overall total")));
}

} // namespace
