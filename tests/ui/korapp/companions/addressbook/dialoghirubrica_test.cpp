// The library's items-return dialog, the address book's e-mail list copy and
// the label formats, reached through the windows of documents saved with the
// file writer and read back.
#include "base/document/fabbricaapplicazioni.h"
#include "base/document/formatoetichette.h"
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flex.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/cdate.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/finestradatitestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/companions/addressbook/dlgcopiaemail.h"
#include "ui/korapp/companions/flex/flexbasewindow.h"
#include "ui/korapp/companions/idialoghiapplicazioni.h"
#include "ui/korapp/companions/library/dlgritornolibri.h"
#include "ui/korapp/reportpages/dlgrubricaformatietichette.h"
#include "ui/korapp/reportpages/tabpagesettingslabel.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_tabpagesettingslabel.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using finestratest::Azione;

// The fixture registers its creator under this type and removes it again. Finestra() builds its
// document parameters from the same constant, so the two must keep agreeing.
const TipoFileApp kTipoProva(400, 191, TipoFileApp::VERSIONE_CORRENTE);
constexpr int kTabContatti = 100;

// Adapter from a reference to a pointer: the test applications receive their parameters by
// reference, while the library constructors they call take a pointer. The converted pointer is the
// address of the referenced object, not of this temporary, so it stays good after the temporary
// has gone.
struct Parametri
{
    const ParametriNuovaCartella &p;
    operator const ParametriNuovaCartella *() const { return &p; }
};

// Builds a table with one system view and hands it to the document. The two base columns come
// first, then the requested ones in the order given. The id doubles as the table's position, and
// the name serves for the XML name and the view's texts too.
void AggiungiTabella(KorCartella &cartella,
                     int id,
                     const QString &nome,
                     const QVector<int> &colonne)
{
    // Rounding and language come from the document itself, so it must already carry its parameters
    // when its tables are built.
    const ParametriColonne parametri(cartella.GetParametri().arrotonda, cartella.GetLangModule());
    auto tabella = std::make_unique<KDTabDati>(&cartella, id);
    tabella->SetNome(nome);
    tabella->SetNomeXml(nome);
    Vista vista(ColumnTexts(nome, nome, nome, QString()));
    vista.SetNrVista(1);
    vista.SetDiSistema(true);
    for (int ncd : {int(BaseColumns::CD_BASE_SYSCOD), int(BaseColumns::CD_BASE_ROW_ID)})
        vista.AggiungiColonna(BaseColumns::createBaseColumn(ncd, parametri, 0, 0));
    for (int ncd : colonne)
        vista.AggiungiColonna(FlexColumns::createFlexColumn(ncd, parametri));
    ListaViste viste;
    viste.SetVista(vista);
    // The number has to match the SetNrVista(1) above, as this is the one view in the list.
    viste.SetVistaCorrente(1);
    tabella->SetListaViste(viste);
    // The tests work on a document read back from disk, so the rows added later have to be part of
    // what is saved.
    tabella->SetSalvaDati(true);
    tabella->SetVisibile(true);
    tabella->SetOrdine(id);
    // release() gives up ownership as the pointer passes to the document. Nothing is returned, so
    // callers fetch the table again through GetDataUnit() with the same id.
    cartella.AggiungiDataUnit(tabella.release());
}

// Appends a row to the table's base list from pairs of column id and text. Columns not named in
// the pairs are left unset, which is how the contacts without some of the addresses are made.
void AggiungiRiga(KDTabDati *tabella, const QList<QPair<int, QString>> &campi)
{
    TipoRiga riga;
    for (const auto &campo : campi)
        riga.campiDati.SetValore(campo.first, campo.second);
    tabella->GetRigaList(RigaList::IdListaBase).AppendRiga(riga, true);
}

using F = FlexColumns;

// Loans: ABC and XYZ lent to C1, QQQ to C2, one returned, one without a due date.
class ProvaBiblio : public FBiblio
{
public:
    ProvaBiblio(KorCartella *cartella, const ParametriNuovaCartella &parametri)
        : FBiblio(cartella, Parametri{parametri})
    {}
    // Creates the loans table and fills it. The order of the rows is part of the test data: the
    // tests address rows by index and compare lists in sequence.
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        KorCartella &c = *GetCartella();
        AggiungiTabella(c,
                        ID_TAB_PRESTITI,
                        QStringLiteral("Loans"),
                        {F::CD_DATE,
                         F::CD_DATE_EXPIRATION,
                         F::CD_DATE_RETURN,
                         F::CD_JOIN_CONTACT_ID,
                         F::CD_JOIN_CONTACT_DESCRIPTION,
                         F::CD_JOIN_ITEM_ID,
                         F::CD_JOIN_ITEM_DESCRIPTION});
        KDTabDati *t = c.GetDataUnit(ID_TAB_PRESTITI);
        // Adds one loan. The start date is the same for all of them, and the borrower's
        // description is derived from the id, so "C1" gives "C1 Smith". An empty return date means
        // the item is still out.
        const auto prestito = [t](const char *oggetto,
                                  const char *descrizione,
                                  const char *contatto,
                                  const char *scadenza,
                                  const char *ritorno) {
            AggiungiRiga(t,
                         {{F::CD_DATE, QStringLiteral("20240101")},
                          {F::CD_DATE_EXPIRATION, QLatin1String(scadenza)},
                          {F::CD_DATE_RETURN, QLatin1String(ritorno)},
                          {F::CD_JOIN_CONTACT_ID, QLatin1String(contatto)},
                          {F::CD_JOIN_CONTACT_DESCRIPTION,
                           QLatin1String(contatto) + QStringLiteral(" Smith")},
                          {F::CD_JOIN_ITEM_ID, QLatin1String(oggetto)},
                          {F::CD_JOIN_ITEM_DESCRIPTION, QLatin1String(descrizione)}});
        };
        // Row 0. XYZ must stay row 1, because the return test looks for the written date there.
        prestito("ABC", "Red book", "C1", "20240201", "");
        prestito("XYZ", "Blue book", "C1", "20240210", "");
        prestito("QQQ", "Green book", "C2", "20240301", "");
        prestito("RET", "Returned book", "C1", "20240115", "20240110");
        // This loan has neither a due date nor a return date. The tests expect it to be missing
        // from the open loans, so a blank return date alone does not put a loan in that list.
        prestito("NOEXP", "Reference", "C2", "", "");
        return true;
    }
    // The document holds a single table, so there is nothing to link and success is reported at
    // once.
    bool CollegaTabelle() override { return true; }
};

// Contacts with their e-mails: work and home, home only, other only, none.
class ProvaContatti : public FContacts
{
public:
    ProvaContatti(KorCartella *cartella, const ParametriNuovaCartella &parametri)
        : FContacts(cartella, Parametri{parametri})
    {}
    bool CreaTabelle(const ParametriNuovaCartella &) override
    {
        KorCartella &c = *GetCartella();
        AggiungiTabella(c,
                        kTabContatti,
                        QStringLiteral("Contacts"),
                        {F::CD_NAME_FIRSTNAME,
                         F::CD_COMMUNICATION_EMAIL_WORK,
                         F::CD_COMMUNICATION_EMAIL_HOME,
                         F::CD_COMMUNICATION_EMAIL_OTHER});
        KDTabDati *t = c.GetDataUnit(kTabContatti);
        // The expected clipboard text holds one address per contact. Ann has two, and the work one
        // is the one expected, so this row checks the precedence of work over home.
        AggiungiRiga(t,
                     {{F::CD_NAME_FIRSTNAME, QStringLiteral("Ann")},
                      {F::CD_COMMUNICATION_EMAIL_WORK, QStringLiteral("ann@work")},
                      {F::CD_COMMUNICATION_EMAIL_HOME, QStringLiteral("ann@home")}});
        AggiungiRiga(t,
                     {{F::CD_NAME_FIRSTNAME, QStringLiteral("Bob")},
                      {F::CD_COMMUNICATION_EMAIL_HOME, QStringLiteral("bob@home")}});
        AggiungiRiga(t,
                     {{F::CD_NAME_FIRSTNAME, QStringLiteral("Cy")},
                      {F::CD_COMMUNICATION_EMAIL_OTHER, QStringLiteral("cy@other")}});
        // Without any address, Dee must add nothing to the copied list, not even an empty entry
        // between delimiters.
        AggiungiRiga(t, {{F::CD_NAME_FIRSTNAME, QStringLiteral("Dee")}});
        return true;
    }
    bool CollegaTabelle() override { return true; }
};

using Creatore = std::function<KorAction *(KorCartella *, const ParametriNuovaCartella &)>;
// Creator used by the registered factory function. Finestra() must assign it before a document is
// made, since calling an empty std::function throws. It keeps its value from one test to the next,
// until the next assignment.
Creatore g_crea;

// Sets up the program's global services for one test and takes them down again. The globals
// receive pointers to members of this object, so the destructor must clear them before the members
// go.
class DialoghiRubrica : public ::testing::Test
{
protected:
    DialoghiRubrica()
    {
        // Removing first drops a registration left under this type. The function registered next
        // looks up g_crea at the moment of the call, so a single registration serves both the
        // loans and the contacts application.
        FabbricaApplicazioni::Rimuovi(kTipoProva);
        FabbricaApplicazioni::Registra(
            {kTipoProva},
            [](KorCartella *c, const ParametriNuovaCartella &p) { return g_crea(c, p); });
        KDWindowMangager::AzzeraRegistro();
        RegistraFinestreApplicazioni();
        IDialoghiApplicazioni::Set(&dialoghi);
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWindowManager(&finestre);
        area.resize(900, 700);
        area.show();
    }
    ~DialoghiRubrica() override
    {
        // The order matters: the windows go first, while the documents they show and the services
        // they use still exist. Then the documents are closed, and after that the global pointers
        // are reset.
        qDeleteAll(area.findChildren<QMdiSubWindow *>());
        strumenti.ChiudiCartelle();
        ToolMgr::SetWindowManager(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        WaitTool::SetInstance(nullptr);
        IDialoghiApplicazioni::Set(nullptr);
        KDWindowMangager::AzzeraRegistro();
        FabbricaApplicazioni::Rimuovi(kTipoProva);
    }

    // Creates a document with application A, saves it, closes it, reads it back and shows its
    // window. Returns null as soon as creating, saving or reading fails, so callers assert on the
    // result. On success documento points to the copy that was read.
    template<class A>
    KorDataWindow *Finestra()
    {
        g_crea = [](KorCartella *c, const ParametriNuovaCartella &p) -> KorAction * {
            return new A(c, p);
        };
        ParametriNuovaCartella parametri(kTipoProva);
        KorCartella *nuova = strumenti.mgr.CreaNuovaCartellaDialogo(parametri, false);
        if (!nuova)
            return nullptr;
        // A fixed name is enough because each test gets its own temporary directory, which is
        // deleted together with the fixture.
        const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("doc.ac2"));
        if (!nuova->SalvaFile(percorso, false, false))
            return nullptr;
        // Closing the original before reading makes sure the tests see what came from the file and
        // not what was in memory. The pointer must not be used from here on.
        strumenti.mgr.ChiudiCartella(nuova, false);
        documento =
            strumenti.mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
        if (!documento)
            return nullptr;
        return finestratest::MostraFinestra(finestre, documento);
    }

    // Turns the model into a list of first-column texts, with "*" added to checked rows: ABC
    // checked and XYZ unchecked give "ABC*" and "XYZ". Every row needs an item in column 0, as it
    // is dereferenced without a test.
    static QStringList Righe(const QStandardItemModel *modello)
    {
        QStringList righe;
        for (int r = 0; r < modello->rowCount(); ++r) {
            const QStandardItem *voce = modello->item(r, 0);
            righe << voce->text()
                         + (voce->checkState() == Qt::Checked ? QStringLiteral("*") : QString());
        }
        return righe;
    }

    korvel::StrumentiProgramma<dlgtest::DialoghiProva> strumenti;
    DialoghiApplicazioniFinestra dialoghi;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    QMdiArea area;
    // Built from the address of area, so it must be declared after it. Members are destroyed in
    // reverse order, which means the manager goes before the area it points to.
    KDWindowMangager finestre{&area};
    QTemporaryDir cartella;
    // The document read back by Finestra(), null until that succeeds. The fixture does not delete
    // it; it is closed with the others through strumenti.
    KorCartella *documento = nullptr;
};

} // namespace

TEST_F(DialoghiRubrica, open_loans_are_filtered_by_item_and_borrower_in_any_case)
{
    ASSERT_TRUE(Finestra<ProvaBiblio>());
    auto *biblio = qobject_cast<FBiblio *>(documento->GetApplicazione());
    ASSERT_TRUE(biblio);
    struct Caso
    {
        const char *oggetto;
        const char *contatto;
        QStringList attesi;
    };
    // An empty string leaves that filter out, and two given filters must both match. QQQ with C1
    // finds nothing because QQQ is lent to C2, and RET finds nothing because it has been returned.
    const Caso casi[] = {
        {"", "", {"ABC", "XYZ", "QQQ"}},
        {"abc", "", {"ABC"}},
        {"", "c1", {"ABC", "XYZ"}},
        {"QQQ", "C1", {}},
        {"RET", "", {}},
    };
    for (const Caso &c : casi) {
        const RigaList righe =
            biblio->PrestitiAperti(QLatin1String(c.oggetto), QLatin1String(c.contatto));
        QStringList trovati;
        for (int i = 0; i < righe.Count(); ++i) {
            trovati << righe.At(i).CampoDatiGetRef(F::CD_JOIN_ITEM_ID);
            // The rows arrive in a list separate from the table, so their origin is what ties them
            // back to the loans table.
            EXPECT_EQ(righe.At(i).GetOrigine().idTabella, FBiblio::ID_TAB_PRESTITI);
        }
        EXPECT_EQ(trovati, c.attesi) << c.oggetto << "/" << c.contatto;
    }
}

TEST_F(DialoghiRubrica, items_return_lists_the_borrowers_loans_and_apply_writes_today)
{
    KorDataWindow *finestra = Finestra<ProvaBiblio>();
    ASSERT_TRUE(finestra);
    QAction *ritorno = Azione(finestra->ListaMenu().value(0), QStringLiteral("&Items return..."));
    ASSERT_TRUE(ritorno);
    KDTabDati *prestiti = documento->GetDataUnit(FBiblio::ID_TAB_PRESTITI);
    // Taken before the dialog opens, so that the undo steps added by Apply can be counted.
    const int passiPrima = documento->GetStoriaUndo()->GetNumeroUndo();

    QStringList visti;
    QString contatto;
    QString titolo;
    // The guide must exist before trigger(), because its step runs while the dialog is open. An
    // ASSERT in the lambda leaves the lambda and not the test; visti would then stay short and the
    // comparison at the end would fail.
    dlgtest::GuidaDifferita guida({[&](QWidget *w) {
        auto *dlg = qobject_cast<DlgRitornoLibri *>(w);
        ASSERT_TRUE(dlg);
        titolo = dlg->windowTitle();
        QStandardItemModel *modello = dlg->Modello();
        // Empty: every open loan, none checked.
        visti << Righe(modello).join(QLatin1Char(','));
        // An item id in other case: all loans of its borrower, that item checked.
        QTest::keyClicks(dlg->EditBookId(), QStringLiteral("abc"));
        visti << Righe(modello).join(QLatin1Char(','));
        contatto = dlg->LabelContact()->text();
        // No item id: any column holding the text.
        dlg->EditBookId()->clear();
        // "green" is no item id but occurs in the description "Green book". QQQ is therefore
        // listed, unchecked, and the borrower label is expected to be empty.
        QTest::keyClicks(dlg->EditBookId(), QStringLiteral("green"));
        visti << Righe(modello).join(QLatin1Char(',')) + QLatin1Char('|')
                     + dlg->LabelContact()->text();
        // A double click takes the row's item.
        dlg->EditBookId()->clear();
        // Clearing the field brought back the full list, where row 1 is XYZ. Column 3 keeps the
        // clicks away from the first column, which holds the check boxes.
        const QModelIndex xyz = modello->index(1, 3);
        // An item view accepts a double click only on the index that last received a press,
        // otherwise it handles it as a plain press. The single click supplies that press.
        QTest::mouseClick(dlg->TableViewBooks()->viewport(),
                          Qt::LeftButton,
                          Qt::NoModifier,
                          dlg->TableViewBooks()->visualRect(xyz).center());
        QTest::mouseDClick(dlg->TableViewBooks()->viewport(),
                           Qt::LeftButton,
                           Qt::NoModifier,
                           dlg->TableViewBooks()->visualRect(xyz).center());
        visti << dlg->EditBookId()->text() + QLatin1Char('|') + Righe(modello).join(QLatin1Char(','));
        // Apply returns the checked one and clears the search.
        QTest::mouseClick(dlg->ButtonBox()->button(QDialogButtonBox::Apply), Qt::LeftButton);
        visti << dlg->EditBookId()->text() + QLatin1Char('|') + Righe(modello).join(QLatin1Char(','));
        // Apply leaves the dialog open, so Close is needed for trigger() to return.
        QTest::mouseClick(dlg->ButtonBox()->button(QDialogButtonBox::Close), Qt::LeftButton);
    }});
    ritorno->trigger();

    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(titolo, QStringLiteral("Items return "));
    // The five states in order: the full list; ABC typed, with C1's loans; the text search; XYZ
    // after the double click; and the list after Apply, where XYZ is gone and the search field is
    // empty again.
    EXPECT_EQ(visti, (QStringList{"ABC,XYZ,QQQ", "ABC*,XYZ", "QQQ|", "XYZ|ABC,XYZ*", "|ABC,QQQ"}));
    EXPECT_EQ(contatto, QStringLiteral("C1"));
    EXPECT_EQ(prestiti->GetRighe().At(1).CampoDatiGetRef(F::CD_DATE_RETURN), CDate::Oggi());
    EXPECT_TRUE(prestiti->GetRighe().At(0).CampoDatiGetRef(F::CD_DATE_RETURN).isEmpty());
    // The return counts as one undo step, so a single Annulla() must empty the date again.
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), passiPrima + 1);
    documento->GetStoriaUndo()->Annulla();
    EXPECT_TRUE(prestiti->GetRighe().At(1).CampoDatiGetRef(F::CD_DATE_RETURN).isEmpty());
}

TEST_F(DialoghiRubrica, apply_without_a_checked_loan_writes_nothing)
{
    ASSERT_TRUE(Finestra<ProvaBiblio>());
    auto *biblio = qobject_cast<FBiblio *>(documento->GetApplicazione());
    const int passiPrima = documento->GetStoriaUndo()->GetNumeroUndo();
    // Opened with show() instead of modally, so the test can click directly and needs no guide.
    DlgRitornoLibri dlg(biblio);
    dlg.show();
    QTest::mouseClick(dlg.ButtonBox()->button(QDialogButtonBox::Apply), Qt::LeftButton);
    // The search field is empty, hence nothing is checked: the three open loans stay listed and no
    // undo step is added.
    EXPECT_EQ(dlg.Modello()->rowCount(), 3);
    EXPECT_EQ(documento->GetStoriaUndo()->GetNumeroUndo(), passiPrima);
}

TEST_F(DialoghiRubrica, the_email_list_goes_to_the_clipboard_with_the_chosen_delimiter)
{
    auto *finestra = qobject_cast<FContactsBaseWindow *>(Finestra<ProvaContatti>());
    ASSERT_TRUE(finestra);
    TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_TRUE(pagina);
    ASSERT_EQ(pagina->GetTabDati()->GetId(), kTabContatti);
    // A known text makes it certain that what is found later was put there by the copy.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    // A single cell: the whole table, "Selected emails" disabled; Comma chosen.
    bool selezionateAbilitate = true;
    QString separatoreMostrato;
    {
        dlgtest::GuidaDifferita guida({[&](QWidget *w) {
            auto *dlg = qobject_cast<DlgCopiaEmail *>(w);
            ASSERT_TRUE(dlg);
            selezionateAbilitate = dlg->CopyselectedRadioButton()->isEnabled();
            separatoreMostrato = dlg->DelimiterComboBox()->currentText();
            EXPECT_TRUE(dlg->CopyallRadioButton()->isChecked());
            dlg->DelimiterComboBox()->setFocus();
            dlg->DelimiterComboBox()->setCurrentIndex(
                dlg->DelimiterComboBox()->findText(QStringLiteral("Comma")));
            EXPECT_EQ(dlg->ButtonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Copy"));
            QTest::mouseClick(dlg->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        }});
        finestra->CopyEmail();
        EXPECT_EQ(guida.Eseguiti(), 1);
    }
    EXPECT_FALSE(selezionateAbilitate);
    EXPECT_EQ(separatoreMostrato, QStringLiteral("Semicolon"));
    // One address each for Ann, Bob and Cy, and none for Dee.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("ann@work,bob@home,cy@other"));
    QString salvato;
    // The document stores the delimiter character itself, not the name shown in the combo box. It
    // is this stored value that makes the next dialog open on "Comma".
    documento->LeggiImpostazione(&salvato,
                                 QStringLiteral("RUBR"),
                                 QStringLiteral("LISTAEMAILS"),
                                 QStringLiteral("Separatore"));
    EXPECT_EQ(salvato, QStringLiteral(","));

    // Rows 2 and 3 selected: only their e-mails; Cancel leaves the setting.
    QTableView *vista = pagina->findChild<KorTableView *>();
    ASSERT_TRUE(vista);
    // Model rows count from 0, so rows 1 and 2 are Bob and Cy. The selection runs across all
    // columns to form one solid block, which the copy accepts.
    const QModelIndex da = vista->model()->index(1, 0);
    const QModelIndex a = vista->model()->index(2, vista->model()->columnCount() - 1);
    vista->selectionModel()->select(QItemSelection(da, a), QItemSelectionModel::ClearAndSelect);
    // Two steps, one for each of the CopyEmail() calls below, used in that order. The first
    // confirms, the second changes the delimiter and cancels.
    dlgtest::GuidaDifferita seconda(
        {[&](QWidget *w) {
             auto *dlg = qobject_cast<DlgCopiaEmail *>(w);
             ASSERT_TRUE(dlg);
             separatoreMostrato = dlg->DelimiterComboBox()->currentText();
             EXPECT_TRUE(dlg->CopyselectedRadioButton()->isChecked());
             QTest::mouseClick(dlg->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
         },
         [&](QWidget *w) {
             auto *dlg = qobject_cast<DlgCopiaEmail *>(w);
             ASSERT_TRUE(dlg);
             // Moves the choice away from the stored comma, so a Cancel that saved it anyway would
             // show in the last check.
             dlg->DelimiterComboBox()->setCurrentIndex(0);
             QTest::mouseClick(dlg->ButtonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
         }});
    finestra->CopyEmail();
    EXPECT_EQ(separatoreMostrato, QStringLiteral("Comma"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("bob@home,cy@other"));
    // Replaces the result of the previous copy; otherwise a cancelled dialog that copied the same
    // text again would go unnoticed.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    finestra->CopyEmail();
    EXPECT_EQ(seconda.Eseguiti(), 2);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
    documento->LeggiImpostazione(&salvato,
                                 QStringLiteral("RUBR"),
                                 QStringLiteral("LISTAEMAILS"),
                                 QStringLiteral("Separatore"));
    EXPECT_EQ(salvato, QStringLiteral(","));
}

TEST_F(DialoghiRubrica, a_scattered_selection_stops_the_copy_with_message_11)
{
    auto *finestra = qobject_cast<FContactsBaseWindow *>(Finestra<ProvaContatti>());
    ASSERT_TRUE(finestra);
    TabDatiView *pagina = finestra->currentTabDatiView();
    QTableView *vista = pagina->findChild<KorTableView *>();
    // Two single cells in different rows and columns, (0,1) and (2,2), give a selection of two
    // separate ranges that no single rectangle matches.
    QItemSelection selezione;
    selezione.select(vista->model()->index(0, 1), vista->model()->index(0, 1));
    selezione.select(vista->model()->index(2, 2), vista->model()->index(2, 2));
    vista->selectionModel()->select(selezione, QItemSelectionModel::ClearAndSelect);
    const int messaggiPrima = strumenti.msgMgr.Count();
    // No step is given, since the command is expected to stop before its dialog opens. The refusal
    // must appear in the message manager instead.
    korvel::GuidaModale guida;
    finestra->CopyEmail();
    EXPECT_EQ(guida.Inattesi(), 0);
    const QList<qulonglong> messaggi = strumenti.msgMgr.GetListaMessaggi();
    // Fatal on purpose: last() below must not be called on an empty list.
    ASSERT_EQ(messaggi.size(), messaggiPrima + 1);
    EXPECT_TRUE(
        strumenti.msgMgr.GetMessaggio(messaggi.last())
            .GetTestoCompleto(false, false)
            .endsWith(QStringLiteral("That command cannot be used on multiple selections")));
}

TEST_F(DialoghiRubrica, label_formats_change_the_record_only_on_ok)
{
    FormatoEtichette formato;
    formato.nrLabelOriz = 3;
    // The record holds a hundred times the number shown on the page: 50.0 appears as 0.5, and 0.75
    // entered comes back as 75.0.
    formato.margineFoglioSx = 50.0;
    QString titolo;
    dlgtest::GuidaDifferita guida({[&](QWidget *w) {
                                       auto *dlg = qobject_cast<DlgRubricaFormatiEtichette *>(w);
                                       ASSERT_TRUE(dlg);
                                       titolo = dlg->windowTitle();
                                       TabPageSettingsLabel *p = dlg->Pagina();
                                       EXPECT_EQ(p->GetUi()->numberColumnsSpinBox->value(), 3);
                                       EXPECT_DOUBLE_EQ(p->GetUi()->pageLeftMarginSpinBox->value(), 0.5);
                                       // The values are changed before Escape, so the first call
                                       // proves that edits made on the page are dropped and do not
                                       // reach the record.
                                       p->GetUi()->numberColumnsSpinBox->setValue(4);
                                       p->GetUi()->pageLeftMarginSpinBox->setValue(0.75);
                                       QTest::keyClick(dlg, Qt::Key_Escape);
                                   },
                                   [&](QWidget *w) {
                                       auto *dlg = qobject_cast<DlgRubricaFormatiEtichette *>(w);
                                       ASSERT_TRUE(dlg);
                                       // The changes are made again because the first dialog
                                       // discarded them and this one starts from the untouched
                                       // record.
                                       dlg->Pagina()->GetUi()->numberColumnsSpinBox->setValue(4);
                                       dlg->Pagina()->GetUi()->pageLeftMarginSpinBox->setValue(0.75);
                                       dlg->accept();
                                   }});
    QString nome = QStringLiteral("A");
    // Runs the Escape step: the result is false and the record still has 3 columns. The next call
    // runs the accepting step and returns true.
    EXPECT_FALSE(IDialoghiApplicazioni::Get()->FormatiEtichette(formato, nullptr, nome, nullptr));
    EXPECT_EQ(formato.nrLabelOriz, 3);
    EXPECT_TRUE(IDialoghiApplicazioni::Get()->FormatiEtichette(formato, nullptr, nome, nullptr));
    EXPECT_EQ(nome, QStringLiteral("A"));
    EXPECT_EQ(guida.Eseguiti(), 2);
    EXPECT_EQ(titolo, QStringLiteral("Label Formats"));
    EXPECT_EQ(formato.nrLabelOriz, 4);
    EXPECT_DOUBLE_EQ(formato.margineFoglioSx, 75.0);
}

TEST_F(DialoghiRubrica, a_separator_not_in_the_list_shows_semicolon_and_copy_takes_it)
{
    // Both variables are passed in as the starting state and read back as the user's choice.
    QString separatore = QStringLiteral("|");
    bool soloSelezionate = true;
    QString mostrato;
    dlgtest::GuidaDifferita guida({[&](QWidget *w) {
        auto *dlg = qobject_cast<DlgCopiaEmail *>(w);
        ASSERT_TRUE(dlg);
        mostrato = dlg->DelimiterComboBox()->currentText();
        EXPECT_TRUE(dlg->CopyselectedRadioButton()->isChecked());
        QRadioButton *tutte = dlg->CopyallRadioButton();
        // A radio button reacts to clicks on its indicator and label, not on the blank space to
        // their right. A point 6 pixels from the left edge hits the indicator however wide the
        // widget is.
        QTest::mouseClick(tutte, Qt::LeftButton, Qt::NoModifier, QPoint(6, tutte->height() / 2));
        QTest::mouseClick(dlg->ButtonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }});
    EXPECT_TRUE(IDialoghiApplicazioni::Get()->CopiaEmail(separatore, soloSelezionate, nullptr));
    EXPECT_EQ(mostrato, QStringLiteral("Semicolon"));
    // The delimiter was not touched, yet "|" has been replaced: on OK the dialog gives back what
    // it showed, here the semicolon it fell back on.
    EXPECT_EQ(separatore, QStringLiteral(";"));
    EXPECT_FALSE(soloSelezionate);
}
