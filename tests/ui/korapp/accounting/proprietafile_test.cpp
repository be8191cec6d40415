// The file and accounting properties, opened from the accounting window over
// files saved with the file writer and read back, and edited through the
// widgets as a user does.
#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tipofileapp.h"
#include "base/table/korpairmodel.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cstringnumero.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/settings/dlgkorcartellaimpostazionibase.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/dlgcontbaseimpostazionibase.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/settings/tabkorcartellapassword.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using korvel::GuidaModale;

// The password box of the reader and the information boxes of the dialogs,
// kept; the file chooser answers with a set file.
class DialoghiProprieta : public journaltest::DialoghiPassword
{
public:
    // Joins text and extra with a bar so that a test can compare both as one string, such as
    // "Invalid date|13/45/2026".
    void informationMsgTesto(const TextMsgBase &item, const QString &testoExtra) override
    {
        informazioni << item.GetTextProgramma() + QLatin1Char('|') + testoExtra;
    }
    // A box without extra text is kept without the bar, so the two kinds stay distinguishable in
    // the list.
    void informationMsg(const TextMsgBase &item) override { informazioni << item.GetTextProgramma(); }
    // Returns at once without opening a chooser. sceltaFile stays empty until a test sets it,
    // which a caller sees as an empty choice.
    QString getOpenFileName(const QString &, const QString &cartella, const QString &) override
    {
        inizio = cartella;
        return sceltaFile;
    }
    // One entry per box, in the order shown. It grows through the whole test, and gtest builds a
    // new fixture, and so a new list, for the next one.
    QStringList informazioni;
    QString sceltaFile;
    QString inizio;
};

// A file that can't be opened gives the same empty array as an empty file, so callers assert that
// the save succeeded before they read.
QByteArray Contenuto(const QString &nome)
{
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The labels in tab order. Tests join them with bars and compare them with one literal, which
// checks number, order and wording together.
QStringList Etichette(const QTabWidget *tab)
{
    QStringList etichette;
    for (int i = 0; i < tab->count(); ++i)
        etichette << tab->tabText(i);
    return etichette;
}

// Searches the whole widget tree below the dialog, so it also finds a page that is not the current
// tab. A missing page is recorded as a failure, but the test goes on and the null is returned.
template<typename T>
T *Pagina(QWidget *dialogo)
{
    T *pagina = dialogo->findChild<T *>();
    EXPECT_NE(pagina, nullptr);
    return pagina;
}

// The dialog must be a DlgTabBase, as the cast is not checked.
QTabWidget *Schede(QWidget *dialogo)
{
    return qobject_cast<DlgTabBase *>(dialogo)->GetTabWidget();
}

// Makes the page current before its fields are typed into, since a widget on a hidden page can't
// take the focus at once. The page must already belong to the tab widget.
void Mostra(QWidget *dialogo, QWidget *pagina)
{
    Schede(dialogo)->setCurrentWidget(pagina);
}

// Replaces the text by key events instead of setText(), so that input checks and the textEdited
// signal run as they do for a user. An empty testo leaves the field empty.
void Digita(QLineEdit *campo, const QString &testo)
{
    campo->setFocus();
    campo->selectAll();
    // Removes the selection first, so the field is emptied even when no characters follow. On an
    // empty field the key has no effect.
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

// The combo box must be editable, as lineEdit() is null otherwise. The typed text need not match
// an entry, which the tests with unlisted currencies and accounts rely on.
void DigitaCombo(QComboBox *combo, const QString &testo)
{
    Digita(combo->lineEdit(), testo);
}

// Only presses the button and leaves the outcome to the caller. Tests that expect a refused OK use
// this directly, since Ok() counts a refusal as a failure.
void Premi(QWidget *dialogo, QDialogButtonBox::StandardButton pulsante)
{
    QTest::mouseClick(qobject_cast<DlgTabBase *>(dialogo)->GetButtonBox()->button(pulsante),
                      Qt::LeftButton);
}

// OK, which must close the dialog; a refused OK fails and cancels.
void Ok(QWidget *dialogo)
{
    Premi(dialogo, QDialogButtonBox::Ok);
    // An accepted dialog is hidden by the time the click returns, so one that is still visible has
    // refused the input.
    if (dialogo->isVisible()) {
        ADD_FAILURE() << "OK refused";
        // Closes the dialog all the same, so that the call that opened it can return and the test
        // can end.
        qobject_cast<QDialog *>(dialogo)->reject();
    }
}

// A date in the local form the fields show.
QString Data(const char *interna)
{
    // The argument is year, month and day as eight digits: "20261130" is 30 November 2026.
    return CStringNumero::ConvSNumToDateLongYear(QLatin1String(interna));
}

// Leaves the dialog through its Cancel button, as a user would, and not through reject(). It
// doesn't check that the dialog closed.
void Annulla(QWidget *dialogo)
{
    QTest::mouseClick(
        qobject_cast<DlgTabBase *>(dialogo)->GetButtonBox()->button(QDialogButtonBox::Cancel),
        Qt::LeftButton);
}

// The usual course of a test: build a document, let Apri() save and read it back, drive the dialog
// through Modifica(), then check the result in cartella. That inherited pointer is the document
// read from the file, not the one that was built.
class ProprietaFile : public FinestreContaProva
{
protected:
    ProprietaFile() : FinestreContaProva(QStringLiteral("proprietafile")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        // Both setters keep a pointer to a member of this fixture, so TearDown() has to clear them
        // before the members are destroyed.
        IDialoghiTabelle::Set(&tabelle);
        IDialoghiConta::Set(&conta);
        area.resize(1000, 700);
    }
    void TearDown() override
    {
        // The windows are closed while the dialog interfaces are still set, and only then are the
        // pointers cleared, in the reverse order of SetUp().
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
        IDialoghiTabelle::Set(nullptr);
    }

    // Gives null when the document can't be read, for example after a wrong password. With
    // controllaPassword left off, the tests read their files without being asked.
    KorCartella *Leggi(const QString &nome, bool controllaPassword = false)
    {
        return amb.mgr.LeggiDaFile(
            Percorso(nome), QString(), false, true, false, false, controllaPassword);
    }
    // Saved, given back when the manager holds it, read afresh and shown.
    ContaBaseWindow *Apri(KorCartella *documento, const QString &nome, bool delGestore)
    {
        // Writes under the test's own path. Callers finish preparing documento before this call
        // and work on cartella afterwards.
        if (!documento->SalvaFile(Percorso(nome), false, false)) {
            ADD_FAILURE() << "not saved";
            return nullptr;
        }
        // True for documents that Nuovo() created through the manager, false for those that a test
        // holds in its own smart pointer. The release comes before the read, so that the content
        // has to come from the file.
        if (delGestore)
            amb.mgr.RilasciaCartella(documento, false);
        cartella = Leggi(nome);
        if (!cartella) {
            ADD_FAILURE() << "not read";
            return nullptr;
        }
        // Starts from a clean flag, so that a later IsModificata() tells only of the edit under
        // test.
        cartella->SetModificata(false);
        // Null when the window shown for the document is not an accounting window, which is why
        // the tests assert the result first.
        return qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
    }
    // A new file of the type, period 2026, amounts with 2 decimals.
    KorCartella *Nuovo(const TipoFileApp &tipo)
    {
        ParametriNuovaCartella parametri(tipo);
        parametri.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
        KorCartella *nuovo = amb.mgr.CreaNuovaCartellaDialogo(parametri, false);
        if (!nuovo)
            return nullptr;
        nuovo->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
        auto *app = qobject_cast<ContBase *>(nuovo->GetApplicazione());
        // Written straight into the data, without a dialog. The tests that undo, cancel or refuse
        // an edit expect "20261231" back as the closing date.
        app->datiBaseConta.dataInizio = QStringLiteral("20260101");
        app->datiBaseConta.dataFine = QStringLiteral("20261231");
        return nuovo;
    }
    // The double-entry file with foreign currencies and VAT in EUR, with a
    // GBP rate and the accounts 1000, 1010 (GBP), 2000, 3000 and 4000.
    KorCartella *NuovoIva()
    {
        // The same type as the first row of kPagine, so the currency page is at index 3 and the
        // VAT page at index 4.
        KorCartella *nuovo = Nuovo(TipoFileApp(100, 130, 100));
        if (!nuovo)
            return nullptr;
        auto *app = qobject_cast<ContBase *>(nuovo->GetApplicazione());
        // The value that the undo and cancel tests expect to find again.
        app->datiBaseConta.divisaBase = QStringLiteral("EUR");
        using S = StoricoCambi;
        // Enters a rate row for GBP against EUR, the currency of account 1010.
        journaltest::AmbienteFile::Aggiungi(nuovo,
                                            ContBase::ID_TAB_CAMBI,
                                            {{S::CD_CAMBI_ID_SIGLA_DIVISA, "GBP"},
                                             {S::CD_CAMBI_DIVISARIF, "EUR"},
                                             {S::CD_CAMBI_MOLT, "-1"},
                                             {S::CD_CAMBI_CAMBIO, "1.20"}});
        // Account 2000 is the one the tests choose for VAT. Accounts 2200 and 4900 are absent, and
        // accounts_typed_before_they_exist_are_kept_and_reported depends on that: adding them here
        // would remove its messages.
        for (const auto &conto : std::vector<journaltest::Campi>{
                 {{1011, "1000"}, {1012, "Cash"}, {1050, "EUR"}, {1013, "1"}},
                 {{1011, "1010"}, {1012, "Bank GBP"}, {1050, "GBP"}, {1013, "1"}},
                 {{1011, "2000"}, {1012, "VAT due"}, {1050, "EUR"}, {1013, "2"}},
                 {{1011, "3000"}, {1012, "Costs"}, {1050, "EUR"}, {1013, "3"}},
                 {{1011, "4000"}, {1012, "Sales"}, {1050, "EUR"}, {1013, "4"}}})
            journaltest::AmbienteFile::Aggiungi(nuovo, ContBase::ID_TAB_CONTI, conto);
        return nuovo;
    }
    // Both variants save under the same name and differ in their content: with conIva a file built
    // here that has the VAT page, without it the two-currency document of the test support.
    ContaBaseWindow *ApriDueDivise(bool conIva = true)
    {
        if (conIva)
            return Apri(NuovoIva(), QStringLiteral("duedivise.ac2"), true);
        // Owned by this function and destroyed on return. That is early enough, as Apri() needs it
        // only for the save and the window shows the document read back.
        const auto originale = contdoppiatest::CreaDocDueDivise();
        return Apri(originale.get(), QStringLiteral("duedivise.ac2"), false);
    }
    ContaBaseWindow *ApriNuovo(const TipoFileApp &tipo, const QString &nome)
    {
        // A failed creation is passed on as null, because Apri() would dereference it.
        KorCartella *nuovo = Nuovo(tipo);
        return nuovo ? Apri(nuovo, nome, true) : nullptr;
    }
    // Looks the application up through cartella at each call, so it is valid only after Apri() has
    // succeeded. The object returned is not const, and some tests write to datiBaseConta through
    // it.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    // Opens the properties from the window, the steps running on the dialog.
    void Modifica(ContaBaseWindow *finestra, int pagina, const QList<GuidaModale::Passo> &passi)
    {
        // The guide has to exist before the next call, because the dialog opens and closes inside
        // that call and the steps must be waiting for it.
        dlgtest::GuidaDifferita guida(passi);
        finestra->ProprietaFileModifica(pagina);
        // Checked once the dialog has closed. The expectations inside a step count only if the
        // step was run, so both counts belong to every test that goes through this method.
        EXPECT_EQ(guida.Rimasti(), 0);
        EXPECT_EQ(guida.Inattesi(), 0);
    }

    // Active for the whole test, except where the password test puts amb.dialoghi in its place for
    // a while and then sets this one again.
    DialoghiProprieta dialoghi;
    DialoghiTabelleFinestra tabelle;
    DialoghiContaFinestra conta;
};

// Pages.

struct CasoPagine
{
    // Becomes the suffix of the test name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char *nome;
    TipoFileApp tipo;
    // The expected tab labels in order, joined by bars.
    const char *pagine;
};

class ProprietaPagine : public ProprietaFile, public ::testing::WithParamInterface<CasoPagine>
{};

// The value -2 is not a tab index but asks for the Other page wherever it stands: index 5 in the
// first case, index 3 for the cash book, which has neither currency nor VAT page.
TEST_P(ProprietaPagine, the_pages_follow_the_file_kind_and_minus_two_opens_other)
{
    const CasoPagine &c = GetParam();
    ContaBaseWindow *finestra = ApriNuovo(c.tipo, QStringLiteral("pagine.ac2"));
    ASSERT_NE(finestra, nullptr);
    // Filled inside the step and compared after it, since the widgets are to be read while the
    // dialog is open.
    QStringList etichette;
    QString corrente;
    QStringList grab;
    Modifica(finestra, -2, {[&](QWidget *dialogo) {
                 etichette = Etichette(Schede(dialogo));
                 corrente = Schede(dialogo)->tabText(Schede(dialogo)->currentIndex());
                 EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("File and accounting properties"));
                 // The string is the object name that Qt gives to the tab bar inside a QTabWidget.
                 // The findings are kept and reported after the dialog has closed; an empty list
                 // passes.
                 grab = korvel::ControllaGrab(dialogo, {"qt_tabwidget_tabbar"});
                 Annulla(dialogo);
             }});
    EXPECT_EQ(etichette.join(QLatin1Char('|')), QLatin1String(c.pagine));
    EXPECT_EQ(corrente, QStringLiteral("Other"));
    EXPECT_TRUE(grab.isEmpty()) << grab.join('\n').toStdString();
}

// Other tests open pages by number and depend on this order: Options is 1, Address 2, the currency
// page 3 and VAT 4. A page inserted before these shifts the numbers in those tests as well.
const CasoPagine kPagine[] = {
    {"double_entry_currencies_vat",
     TipoFileApp(100, 130, 100),
     "Accounting|Options|Address|Foreign currency|VAT/Sales tax|Other|Password|Texts"},
    {"cash_book", TipoFileApp(130, 100, 100), "Accounting|Options|Address|Other|Password|Texts"},
    {"income_expense_vat_currency2",
     TipoFileApp(110, 150, 100),
     "Accounting|Options|Address|Currency 2|VAT/Sales tax|Other|Password|Texts"},
};
// Names each case after its nome instead of its position, so a failure shows the file type.
INSTANTIATE_TEST_SUITE_P(Tipi,
                         ProprietaPagine,
                         ::testing::ValuesIn(kPagine),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ProprietaFile, a_plain_document_starts_with_file_properties_and_applies_one_step)
{
    // The document without VAT serves here, as this dialog is opened through IDialoghiTabelle and
    // not through the accounting window.
    ContaBaseWindow *finestra = ApriDueDivise(false);
    ASSERT_NE(finestra, nullptr);
    // The general dialog, as every document window opens it.
    ParametriCartella copia = cartella->GetParametri();
    QStringList etichette;
    // Set up by hand, because Modifica() would open the accounting dialog. The result of the call
    // and the collected labels show that the step has run.
    dlgtest::GuidaDifferita guida({[&](QWidget *dialogo) {
        etichette = Etichette(Schede(dialogo));
        // Index 1 is Address here, as "File properties" takes the place of the two pages
        // Accounting and Options.
        EXPECT_EQ(Schede(dialogo)->currentIndex(), 1);
        auto *base = Pagina<TabKorCartellaBase>(dialogo);
        Mostra(dialogo, base);
        Digita(base->HeaderLeftLineEdit(), QStringLiteral("Plain left"));
        Ok(dialogo);
    }});
    // The dialog works on copia, the argument passed in, and returns true after OK. The edited
    // header is therefore looked for in copia and not in the document.
    EXPECT_TRUE(IDialoghiTabelle::Get()->ProprietaFile(cartella, copia, 1, nullptr));
    EXPECT_EQ(etichette.join(QLatin1Char('|')),
              QStringLiteral("File properties|Address|Other|Password|Texts"));
    EXPECT_EQ(copia.Intestazione1, QStringLiteral("Plain left"));
}

TEST_F(ProprietaFile, a_language_without_module_is_listed_selected_and_kept)
{
    ContaBaseWindow *finestra = ApriDueDivise(false);
    ASSERT_NE(finestra, nullptr);
    ParametriCartella copia = cartella->GetParametri();
    const QLocale senzaModulo(QLocale::Swahili, QLocale::Kenya);
    // Both the current language and the language of creation are set, as the page shows them in
    // separate fields: a combo box and a read-only line.
    copia.SetLocale(senzaModulo);
    copia.SetLocaleCreazione(senzaModulo);
    QString mostrata;
    QString creazione;
    bool soloLettura = false;
    dlgtest::GuidaDifferita guida({[&](QWidget *dialogo) {
        auto *varia = Pagina<TabKorCartellaVaria>(dialogo);
        EXPECT_EQ(Schede(dialogo)->currentWidget(), varia);
        mostrata = varia->CurrentLanguageComboBox()->currentText();
        creazione = varia->CreationLanguageLineEdit()->text();
        soloLettura = varia->CreationLanguageLineEdit()->isReadOnly();
        // The braces and quotes have to come back unchanged, so the text is compared character by
        // character after OK.
        Digita(varia->AddonsPropertiesLineEdit(), QStringLiteral("{\"a\":1}"));
        Ok(dialogo);
    }});
    ASSERT_TRUE(IDialoghiTabelle::Get()->ProprietaFile(cartella, copia, -2, nullptr));
    // The expected entry is the language name followed by its native name in brackets. It is built
    // from QLocale at run time, so it follows the locale data of the Qt in use.
    const QString atteso = QStringLiteral("%1 (%2)").arg(QLocale::languageToString(QLocale::Swahili),
                                                         senzaModulo.nativeLanguageName());
    EXPECT_EQ(creazione, atteso);
    EXPECT_EQ(mostrata, atteso);
    EXPECT_TRUE(soloLettura);
    // Pressing OK without touching the language must keep it. If the list had no entry for this
    // locale, another one would be selected and stored here.
    EXPECT_EQ(copia.GetLocale().name(), senzaModulo.name());
    EXPECT_EQ(copia.ProprietaAddons, QStringLiteral("{\"a\":1}"));
}

// Editing, undo and redo.

TEST_F(ProprietaFile, ok_records_one_undoable_step_that_survives_save_and_reopen)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // Without VAT in the file there would be no VAT page, and the step below would fail for a
    // reason that has nothing to do with editing.
    ASSERT_TRUE(Conta()->GetDatiBaseConta().conIva);
    // Taken before the edit, so that the later check counts only what the edit adds, whatever the
    // history already holds.
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();
    int paginaOk = -1;

    Modifica(finestra, 0, {[&](QWidget *dialogo) {
                 auto *base = Pagina<TabContBaseBase>(dialogo);
                 Digita(base->HeaderLeftLineEdit(), QStringLiteral("Left head"));
                 Digita(base->HeaderRightLineEdit(), QStringLiteral("Right head"));
                 Digita(base->ClosingDateLineEdit(), Data("20261130"));
                 // Lower case with a trailing blank on purpose: the currency has to be stored as
                 // "CHF". The city typed further down keeps its blanks, so cleaning applies to the
                 // code and not to address text.
                 DigitaCombo(base->BasicCurrencyComboBox(), QStringLiteral("chf "));
                 auto *indirizzo = Pagina<TabContBaseIndirizzi>(dialogo);
                 Mostra(dialogo, indirizzo);
                 // The address fields are reached by position: the checks below tie index 1 to
                 // csAddressCompany and index 7 to csAddressCity. Reordering the fields breaks
                 // these lines.
                 Digita(indirizzo->Campi().at(1), QStringLiteral("Acme Ltd"));
                 Digita(indirizzo->Campi().at(7), QStringLiteral(" Zurich "));
                 auto *iva = Pagina<TabContBaseIva>(dialogo);
                 Mostra(dialogo, iva);
                 // Searches by the key, the bare account number, so the test does not depend on
                 // how an entry is worded in the list.
                 const int riga = qobject_cast<KorPairModel *>(iva->VatAccountComboBox()->model())
                                      ->korFindRowFromKey(QStringLiteral("2000"));
                 // A missing account gives a negative row, and setCurrentIndex() would then clear
                 // the selection instead of choosing an account.
                 ASSERT_GE(riga, 0);
                 iva->VatAccountComboBox()->setCurrentIndex(riga);
                 // Read before OK, while the VAT page is current. The index has to turn up in
                 // lastPage, so the page that was open at OK is stored too.
                 paginaOk = Schede(dialogo)->currentIndex();
                 Ok(dialogo);
             }});
    const DatiBaseConta &dati = Conta()->GetDatiBaseConta();
    EXPECT_EQ(cartella->GetParametri().Intestazione1, QStringLiteral("Left head"));
    EXPECT_EQ(cartella->GetParametri().Intestazione2, QStringLiteral("Right head"));
    EXPECT_EQ(dati.dataFine, QStringLiteral("20261130"));
    EXPECT_EQ(dati.divisaBase, QStringLiteral("CHF"));
    EXPECT_EQ(dati.contoIva, QStringLiteral("2000"));
    EXPECT_EQ(cartella->GetParametri().csAddressCompany, QStringLiteral("Acme Ltd"));
    EXPECT_EQ(cartella->GetParametri().csAddressCity, QStringLiteral(" Zurich "));
    EXPECT_EQ(cartella->GetParametri().lastPage, paginaOk);
    EXPECT_TRUE(cartella->IsModificata());
    StoriaUndo *storia = cartella->GetStoriaUndo();
    // Seven fields on three pages, some in the file parameters and some in the accounting data,
    // have to make up a single undo step.
    ASSERT_EQ(storia->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(storia->GetTestoUndo(), QStringLiteral("Edit basic data"));

    // One undo must restore both groups of data. The expected values are those of NuovoIva(): EUR,
    // 31 December 2026, no VAT account and empty texts.
    ASSERT_TRUE(storia->Annulla());
    EXPECT_EQ(Conta()->GetDatiBaseConta().divisaBase, QStringLiteral("EUR"));
    EXPECT_EQ(Conta()->GetDatiBaseConta().dataFine, QStringLiteral("20261231"));
    EXPECT_TRUE(Conta()->GetDatiBaseConta().contoIva.isEmpty());
    EXPECT_TRUE(cartella->GetParametri().Intestazione1.isEmpty());
    EXPECT_TRUE(cartella->GetParametri().csAddressCompany.isEmpty());

    ASSERT_TRUE(storia->Ripeti());
    EXPECT_EQ(Conta()->GetDatiBaseConta().divisaBase, QStringLiteral("CHF"));
    // Saved after the redo, so the values read back prove that redone data reach the file. The new
    // name matters, as the manager would hand back the open document for the name it already has.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("rifatto.ac2")), false, false));
    KorCartella *riletto = Leggi(QStringLiteral("rifatto.ac2"));
    ASSERT_NE(riletto, nullptr);
    // Taken from riletto, because Conta() still looks at cartella, the document in memory.
    const auto *app = qobject_cast<ContBase *>(riletto->GetApplicazione());
    EXPECT_EQ(app->GetDatiBaseConta().divisaBase, QStringLiteral("CHF"));
    EXPECT_EQ(app->GetDatiBaseConta().dataFine, QStringLiteral("20261130"));
    EXPECT_EQ(app->GetDatiBaseConta().contoIva, QStringLiteral("2000"));
    EXPECT_EQ(riletto->GetParametri().Intestazione2, QStringLiteral("Right head"));
    EXPECT_EQ(riletto->GetParametri().csAddressCity, QStringLiteral(" Zurich "));
}

// Comparing whole files also catches a leftover in fields that the test does not name.
TEST_F(ProprietaFile, undoing_a_header_and_address_edit_saves_the_same_bytes)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // The reference is saved from the same document in memory just before the edit, so the two
    // files differ only if edit and undo left something behind.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    const QByteArray prima = Contenuto(Percorso(QStringLiteral("prima.ac2")));
    Modifica(finestra, 2, {[&](QWidget *dialogo) {
                 auto *indirizzo = Pagina<TabContBaseIndirizzi>(dialogo);
                 EXPECT_EQ(Schede(dialogo)->currentWidget(), indirizzo);
                 // Index 0 is the courtesy title, as the check of csAddressCourtesy after the
                 // dialog shows.
                 Digita(indirizzo->Campi().at(0), QStringLiteral("Dr."));
                 auto *base = Pagina<TabContBaseBase>(dialogo);
                 Mostra(dialogo, base);
                 Digita(base->HeaderLeftLineEdit(), QStringLiteral("Head"));
                 Ok(dialogo);
             }});
    // Proves that the edit took effect. Without it, an OK that stored nothing would also end in
    // equal files.
    EXPECT_EQ(cartella->GetParametri().csAddressCourtesy, QStringLiteral("Dr."));
    ASSERT_TRUE(cartella->GetStoriaUndo()->Annulla());
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("annullato.ac2")), false, false));
    // Compared inside EXPECT_TRUE, so a failure does not print both files.
    EXPECT_TRUE(Contenuto(Percorso(QStringLiteral("annullato.ac2"))) == prima);
}

TEST_F(ProprietaFile, cancel_after_edits_adds_no_step_and_leaves_the_file_unmodified)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    // The number of steps must be the same after Cancel. Two pieces of data are edited, a file
    // parameter and an accounting value, so both ways of storing are covered.
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();
    Modifica(finestra, 0, {[&](QWidget *dialogo) {
                 auto *base = Pagina<TabContBaseBase>(dialogo);
                 Digita(base->HeaderLeftLineEdit(), QStringLiteral("Never"));
                 DigitaCombo(base->BasicCurrencyComboBox(), QStringLiteral("USD"));
                 Annulla(dialogo);
             }});
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi);
    // Meaningful because Apri() cleared the flag after reading.
    EXPECT_FALSE(cartella->IsModificata());
    EXPECT_EQ(Conta()->GetDatiBaseConta().divisaBase, QStringLiteral("EUR"));
    EXPECT_TRUE(cartella->GetParametri().Intestazione1.isEmpty());
}

// Accounting page.

TEST_F(ProprietaFile, a_bad_closing_date_is_refused_at_once_and_on_ok_from_another_page)
{
    ContaBaseWindow *finestra = ApriDueDivise();
    ASSERT_NE(finestra, nullptr);
    Modifica(finestra, 0, {[&](QWidget *dialogo) {
                 auto *base = Pagina<TabContBaseBase>(dialogo);
                 // Invalid whichever part is read first: there is no month 13 and no month 45.
                 Digita(base->ClosingDateLineEdit(), QStringLiteral("13/45/2026"));
                 EXPECT_FALSE(base->ValuesValid());
                 // A good date in between shows that the page recovers from a refusal and checks
                 // the current text each time.
                 Digita(base->ClosingDateLineEdit(), Data("20261230"));
                 EXPECT_TRUE(base->ValuesValid());
                 Digita(base->ClosingDateLineEdit(), QStringLiteral("13/45/2026"));
                 // Leaving the page is refused and keeps it current.
                 Schede(dialogo)->setCurrentIndex(2);
                 EXPECT_EQ(Schede(dialogo)->currentWidget(), base);
                 // Pressed with Premi(), as the refusal is the expected outcome here and Ok()
                 // would report it as a failure.
                 Premi(dialogo, QDialogButtonBox::Ok);
                 EXPECT_TRUE(dialogo->isVisible());
                 Annulla(dialogo);
             }});
    // The number is fixed, so a message shown more often than that, for instance at every key,
    // fails here as well.
    ASSERT_EQ(dialoghi.informazioni.size(), 2);
    EXPECT_EQ(dialoghi.informazioni.last(), QStringLiteral("Invalid date|13/45/2026"));
    EXPECT_EQ(Conta()->GetDatiBaseConta().dataFine, QStringLiteral("20261231"));
}

TEST_F(ProprietaFile, an_unknown_currency_is_listed_and_a_lock_date_disables_it)
{
    auto originale = contdoppiatest::CreaDocDueDivise();
    auto *app = qobject_cast<ContBase *>(originale->GetApplicazione());
    // A code outside the list, set before the save so that the dialog meets it as the content of
    // an opened file.
    app->datiBaseConta.divisaBase = QStringLiteral("XQZ");
    // Lies within the period 2026. The lock disables the basic currency and leaves the closing
    // date open for editing.
    app->datiBaseConta.bloccoRegistrazioniData = QStringLiteral("20260131");
    ContaBaseWindow *finestra = Apri(originale.get(), QStringLiteral("ignota.ac2"), false);
    ASSERT_NE(finestra, nullptr);
    Modifica(finestra, 0, {[&](QWidget *dialogo) {
                 auto *base = Pagina<TabContBaseBase>(dialogo);
                 // The unlisted code has to appear in the box. If the box fell back to another
                 // entry, the OK below would replace the currency of the file.
                 EXPECT_EQ(base->BasicCurrencyComboBox()->currentText(), QStringLiteral("XQZ"));
                 EXPECT_FALSE(base->BasicCurrencyComboBox()->isEnabled());
                 EXPECT_TRUE(base->ClosingDateLineEdit()->isEnabled());
                 // OK without an edit must write the same currency back, even though its box is
                 // disabled.
                 Ok(dialogo);
             }});
    EXPECT_EQ(Conta()->GetDatiBaseConta().divisaBase, QStringLiteral("XQZ"));
}

// Currency pages.

TEST_F(ProprietaFile, foreign_currency_takes_the_decimals_of_the_rate_table_else_the_default)
{
    auto originale = contdoppiatest::CreaDocDueDivise();
    const std::string decimali = "4";
    // Adds a rate row that states its decimals, 4, which differs from the 2 expected for GBP. The
    // test can thus tell a value taken from the row from the default.
    journaltest::AmbienteFile::Aggiungi(originale.get(),
                                        ContBase::ID_TAB_CAMBI,
                                        {{StoricoCambi::CD_CAMBI_ID_SIGLA_DIVISA, "JPY"},
                                         {StoricoCambi::CD_CAMBI_DIVISARIF, "EUR"},
                                         {StoricoCambi::CD_CAMBI_MOLT, "-1"},
                                         {StoricoCambi::CD_CAMBI_CAMBIO, "0.01"},
                                         {StoricoCambi::CD_CAMBI_DECIMALI, decimali.c_str()}});
    ContaBaseWindow *finestra = Apri(originale.get(), QStringLiteral("cambi.ac2"), false);
    ASSERT_NE(finestra, nullptr);
    Modifica(finestra, 3, {[&](QWidget *dialogo) {
                 auto *pagina = Pagina<TabDoppiaBaseMulti>(dialogo);
                 EXPECT_EQ(Schede(dialogo)->currentWidget(), pagina);
                 auto *modello = qobject_cast<KorPairModel *>(pagina->Currency2ComboBox()->model());
                 // Selecting JPY by its key must bring the 4 of the rate row into the spin box.
                 pagina->Currency2ComboBox()->setCurrentIndex(
                     modello->korFindRowFromKey(QStringLiteral("JPY")));
                 EXPECT_EQ(pagina->DecimalPointsSpinBox()->value(), 4);
                 // The change to GBP must bring the value from 4 back to 2 and not leave the
                 // decimals of the currency chosen before.
                 pagina->Currency2ComboBox()->setCurrentIndex(
                     modello->korFindRowFromKey(QStringLiteral("GBP")));
                 EXPECT_EQ(pagina->DecimalPointsSpinBox()->value(), 2);
                 // Has no rate row and is not in the list, so it can only be typed.
                 DigitaCombo(pagina->Currency2ComboBox(), QStringLiteral("zzz"));
                 Ok(dialogo);
             }});
    // An unlisted code survives OK, upper-cased.
    EXPECT_EQ(Conta()->GetDatiBaseConta().divisa2, QStringLiteral("ZZZ"));
}

TEST_F(ProprietaFile, currency_2_shows_short_numbers_and_cuts_or_forces_its_decimals)
{
    ContaBaseWindow *finestra = ApriNuovo(TipoFileApp(110, 140, 100), QStringLiteral("c2.ac2"));
    ASSERT_NE(finestra, nullptr);
    // Refers to the live data of the open document. The values are set after Apri(), so they do
    // not pass through a file here.
    DatiBaseConta &dati = Conta()->datiBaseConta;
    dati.divisaBase = QStringLiteral("CHF");
    dati.divisa2 = QStringLiteral("EUR");
    // Stored with twelve decimals but shown as "1.5". The rate "100" is the counterpart: its zeros
    // belong to the number and must stay.
    dati.divisa2Molt = QStringLiteral("1.500000000000");
    dati.divisa2Cambio = QStringLiteral("100");
    // The two roundings differ on purpose, 3 decimals here and 2 in the file parameters, so each
    // expected result below points to one of them.
    dati.arrotondaDivisaBase.SetDecimals(3);
    cartella->GetParametri().arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    struct Caso
    {
        const char *divisa;
        int decimali;
        int attesi;
    };
    // The basic currency is CHF. EUR with 6 decimals is cut to 3, the decimals of
    // arrotondaDivisaBase. "chf" equals the basic currency and gets 2, those of the file. QQQ with
    // 1 is below the limit and keeps it. The rounds share one document, so each dialog opens on
    // what the last one stored.
    for (const Caso &c : {Caso{"EUR", 6, 3}, Caso{"chf", 6, 2}, Caso{"QQQ", 1, 1}}) {
        Modifica(finestra, 3, {[&](QWidget *dialogo) {
                     auto *pagina = Pagina<TabContBaseMulti>(dialogo);
                     // Only the first round still has the multiplier and rate set above with no
                     // dialog confirmed in between, so the display is checked just there.
                     if (QLatin1String(c.divisa) == QLatin1String("EUR")) {
                         EXPECT_EQ(pagina->MultiplierLineEdit()->text(), QStringLiteral("1.5"));
                         EXPECT_EQ(pagina->ExchangeRateLineEdit()->text(), QStringLiteral("100"));
                     }
                     DigitaCombo(pagina->SymbolComboBox(), QLatin1String(c.divisa));
                     pagina->DecimalPointsSpinBox()->setValue(c.decimali);
                     Ok(dialogo);
                 }});
        EXPECT_EQ(Conta()->GetDatiBaseConta().divisa2, QString::fromLatin1(c.divisa).toUpper());
        // The currency is added to the message, since a failure in the loop would not tell the
        // round otherwise.
        EXPECT_EQ(Conta()->GetDatiBaseConta().arrotondaDivisa2.GetDecimals(), c.attesi) << c.divisa;
    }
    // After three confirmed dialogs the multiplier still has its full form, so the short text on
    // the page is not written back in its place.
    EXPECT_EQ(Conta()->GetDatiBaseConta().divisa2Molt, QStringLiteral("1.500000000000"));
}

// VAT page.

TEST_F(ProprietaFile, vat_page_stores_the_empty_entry_mends_usages_and_honours_the_lock)
{
    KorCartella *originale = NuovoIva();
    ASSERT_NE(originale, nullptr);
    auto *app = qobject_cast<ContBase *>(originale->GetApplicazione());
    app->datiBaseConta.contoIva = QStringLiteral("2000");
    // A value without an entry in its combo box: the page shows no selection, index -1, and OK
    // stores 0 in its place.
    app->datiBaseConta.cc1RegIvaUsaImporto = 5;
    app->datiBaseConta.bloccoRegistrazioniData = QStringLiteral("20260131");
    ContaBaseWindow *finestra = Apri(originale, QStringLiteral("iva.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    Modifica(finestra, 4, {[&](QWidget *dialogo) {
                 auto *iva = Pagina<TabContBaseIva>(dialogo);
                 EXPECT_EQ(Schede(dialogo)->currentWidget(), iva);
                 // The lock date disables the VAT rounding, while the VAT account can still be
                 // changed.
                 EXPECT_FALSE(iva->VatRoundingLineEdit()->isEnabled());
                 EXPECT_TRUE(iva->VatAccountComboBox()->isEnabled());
                 EXPECT_EQ(iva->CostCenter1ComboBox()->currentIndex(), -1);
                 // The first entry of the list is the empty one. Choosing it must clear the stored
                 // account 2000.
                 iva->VatAccountComboBox()->setCurrentIndex(0);
                 Ok(dialogo);
             }});
    EXPECT_TRUE(Conta()->GetDatiBaseConta().contoIva.isEmpty());
    EXPECT_EQ(Conta()->GetDatiBaseConta().cc1RegIvaUsaImporto, 0);
}

TEST_F(ProprietaFile, a_lower_case_file_keeps_its_lower_case_vat_account)
{
    KorCartella *originale = NuovoIva();
    ASSERT_NE(originale, nullptr);
    auto *app = qobject_cast<ContBase *>(originale->GetApplicazione());
    // With this option account names keep their case. Currency codes, by contrast, are turned into
    // capitals in the other tests.
    app->datiBaseConta.conContiMinuscolo = true;
    // Added before the save, so the account list of the dialog finds it in the reopened file.
    journaltest::AmbienteFile::Aggiungi(
        originale, ContBase::ID_TAB_CONTI, {{1011, "iva1"}, {1050, "EUR"}, {1013, "2"}});
    ContaBaseWindow *finestra = Apri(originale, QStringLiteral("minuscolo.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    Modifica(finestra, 4, {[&](QWidget *dialogo) {
                 auto *iva = Pagina<TabContBaseIva>(dialogo);
                 auto *modello = qobject_cast<KorPairModel *>(iva->VatAccountComboBox()->model());
                 // The key must be found in lower case: a model that had turned its keys into
                 // capitals would give a negative row.
                 const int riga = modello->korFindRowFromKey(QStringLiteral("iva1"));
                 ASSERT_GE(riga, 0);
                 iva->VatAccountComboBox()->setCurrentIndex(riga);
                 Ok(dialogo);
             }});
    EXPECT_EQ(Conta()->GetDatiBaseConta().contoIva, QStringLiteral("iva1"));
}

TEST_F(ProprietaFile, accounts_typed_before_they_exist_are_kept_and_reported)
{
    KorCartella *originale = NuovoIva();
    ASSERT_NE(originale, nullptr);
    ContaBaseWindow *finestra = Apri(originale, QStringLiteral("contimancanti.ac2"), true);
    ASSERT_NE(finestra, nullptr);
    // Drops what building and opening the file may have reported, so the exact comparison below
    // sees only messages from the dialog.
    amb.msgMgr.ClearList(true);
    Modifica(finestra, 4, {[&](QWidget *dialogo) {
                 auto *iva = Pagina<TabContBaseIva>(dialogo);
                 DigitaCombo(iva->VatAccountComboBox(), QStringLiteral("2200"));
                 auto *multi = Pagina<TabDoppiaBaseMulti>(dialogo);
                 // The account for exchange gains is on the foreign currency page, so one OK has
                 // to check accounts from two pages.
                 Mostra(dialogo, multi);
                 DigitaCombo(multi->AccountProfitComboBox(), QStringLiteral("4900"));
                 Ok(dialogo);
             }});
    // A missing account is reported but does not block OK, and the typed number is stored.
    EXPECT_EQ(Conta()->GetDatiBaseConta().contoIva, QStringLiteral("2200"));
    EXPECT_EQ(Conta()->GetDatiBaseConta().contoUtiliDiCambio, QStringLiteral("4900"));
    QStringList messaggi;
    for (qulonglong id : amb.msgMgr.GetListaMessaggi())
        messaggi << amb.msgMgr.GetMessaggio(id).testo + '|' + amb.msgMgr.GetMessaggio(id).testoExtra;
    // Sorted so that the test does not depend on the order in which the two accounts are checked.
    messaggi.sort();
    EXPECT_EQ(messaggi,
              (QStringList{"Account not found|4900", "VAT/Sales tax account not found|2200"}));

    // Shown again as typed; a listed account gives no message.
    amb.msgMgr.ClearList(true);
    // The second round opens the dialog on the stored number 2200, which still has no entry in the
    // list.
    QString mostrato;
    Modifica(finestra, 4, {[&](QWidget *dialogo) {
                 auto *iva = Pagina<TabContBaseIva>(dialogo);
                 mostrato = iva->VatAccountComboBox()->currentText();
                 DigitaCombo(iva->VatAccountComboBox(), QStringLiteral("2000"));
                 Ok(dialogo);
             }});
    EXPECT_EQ(mostrato, QStringLiteral("2200"));
    EXPECT_EQ(Conta()->GetDatiBaseConta().contoIva, QStringLiteral("2000"));
    // Filtered to the VAT message, because account 4900 is still missing and may be reported again
    // at this OK.
    EXPECT_TRUE(amb.Messaggi().filter(QStringLiteral("VAT/Sales tax")).isEmpty())
        << amb.Messaggi().join('\n').toStdString();
}

// Options page.

TEST_F(ProprietaFile, options_store_a_neighbour_file_bare_and_keep_the_hidden_sign_option)
{
    auto originale = contdoppiatest::CreaDocDueDivise();
    // Its check box is not visible for this file, and the value must still be true after OK. A
    // page that stored the state of a hidden box without loading it first would reset it.
    qobject_cast<ContBase *>(originale->GetApplicazione())->datiBaseConta.segnoCCisSegnoImporto = true;
    ContaBaseWindow *finestra = Apri(originale.get(), QStringLiteral("opzioni.ac2"), false);
    ASSERT_NE(finestra, nullptr);
    // In the same folder as the open document, which is why only the bare name is kept. The test
    // creates no file of that name, as only the path is dealt with.
    dialoghi.sceltaFile = Percorso(QStringLiteral("2025.ac2"));
    Modifica(finestra, 1, {[&](QWidget *dialogo) {
                 auto *opzioni = Pagina<TabContBaseOpzioni>(dialogo);
                 EXPECT_FALSE(opzioni->RecordCostCentersAccordingToCategoryCheckBox()->isVisible());
                 QTest::mouseClick(opzioni->PreviousYearFileBrowseButton(), Qt::LeftButton);
                 EXPECT_EQ(opzioni->PreviousYearFileLineEdit()->text(), QStringLiteral("2025.ac2"));
                 Ok(dialogo);
             }});
    EXPECT_EQ(Conta()->GetDatiBaseConta().nomeFileAnnoPrecedente, QStringLiteral("2025.ac2"));
    EXPECT_TRUE(Conta()->GetDatiBaseConta().segnoCCisSegnoImporto);
}

// Password page.

QStringList g_registro;
// A Qt message handler is a plain function without state, so the lines go to a global list. The
// password test clears it before use.
void Registra(QtMsgType, const QMessageLogContext &, const QString &testo)
{
    g_registro << testo;
}

TEST_F(ProprietaFile, the_password_page_checks_while_typing_and_stores_only_a_check_value)
{
    ContaBaseWindow *finestra = ApriDueDivise(false);
    ASSERT_NE(finestra, nullptr);
    // Mixed case, so the test can tell whether a check minds the case of letters.
    const QString segreto = QStringLiteral("Zebra%Moon7");
    g_registro.clear();
    // The former handler is kept and set again further down, so that only the output of the
    // dialogs and the save is collected.
    const QtMessageHandler prima = qInstallMessageHandler(Registra);
    bool rosso = false;
    // Index 5 is the password page in this document, which has a currency page but no VAT page.
    Modifica(finestra, 5, {[&](QWidget *dialogo) {
                 auto *pw = Pagina<TabKorCartellaPassword>(dialogo);
                 EXPECT_EQ(Schede(dialogo)->currentWidget(), pw);
                 // There is no password yet, so there is no old one to confirm.
                 EXPECT_FALSE(pw->OldPasswordConfirmLineEdit()->isEnabled());
                 EXPECT_EQ(pw->NewPasswordLineEdit()->echoMode(), QLineEdit::Password);
                 EXPECT_TRUE(pw->NewPasswordLineEdit()->inputMethodHints() & Qt::ImhSensitiveData);
                 QTest::keyClicks(pw->NewPasswordLineEdit(), segreto);
                 QTest::keyClicks(pw->NewPasswordConfirmLineEdit(), QStringLiteral("other"));
                 EXPECT_FALSE(pw->ValuesValid());
                 EXPECT_EQ(pw->ErrorMessageLabel()->text(),
                           QStringLiteral("New passwords are not the same"));
                 // The colour is checked on the rendered dialog, so a style that overrides the
                 // colour of the label would show up too.
                 const QImage quadro = dialogo->grab().toImage();
                 // geometry() is relative to the parent widget, so the position of the page within
                 // the dialog is added to find the label in the image.
                 const QRect area = pw->ErrorMessageLabel()->geometry().translated(
                     pw->mapTo(dialogo, QPoint(0, 0)));
                 // Stops at the first pure red pixel. One is enough, as smoothed letter edges
                 // blend with the background and would not match exactly.
                 for (int x = area.left(); x < area.right() && !rosso; ++x)
                     for (int y = area.top(); y < area.bottom() && !rosso; ++y)
                         rosso = quadro.pixelColor(x, y) == QColor(255, 0, 0);
                 // Replaces "other" with the password in lower case. It must be accepted, so the
                 // two new fields are compared without regard to case.
                 Digita(pw->NewPasswordConfirmLineEdit(), segreto.toLower());
                 EXPECT_TRUE(pw->ValuesValid());
                 EXPECT_TRUE(pw->ErrorMessageLabel()->isHidden());
                 Ok(dialogo);
                 // Read inside the step, when the dialog is closed but its widgets still exist:
                 // the typed text must not stay in them after OK.
                 EXPECT_TRUE(pw->NewPasswordLineEdit()->text().isEmpty());
                 EXPECT_TRUE(pw->NewPasswordConfirmLineEdit()->text().isEmpty());
             }});
    EXPECT_TRUE(rosso);
    EXPECT_TRUE(cartella->GetParametri().HasPassword());
    EXPECT_TRUE(cartella->GetParametri().VerificaPassword(segreto.toLower()));

    // Changing it: the old text alone is not enough, a new text alone is refused.
    Modifica(finestra, 5, {[&](QWidget *dialogo) {
                 auto *pw = Pagina<TabKorCartellaPassword>(dialogo);
                 EXPECT_TRUE(pw->OldPasswordConfirmLineEdit()->isEnabled());
                 // A new password alone, with the old field left empty, has to be refused as soon
                 // as it is typed.
                 QTest::keyClicks(pw->NewPasswordLineEdit(), QStringLiteral("x"));
                 EXPECT_EQ(pw->ErrorMessageLabel()->text(), QStringLiteral("Invalid password"));
                 Premi(dialogo, QDialogButtonBox::Ok);
                 EXPECT_TRUE(dialogo->isVisible());
                 Annulla(dialogo);
             }});
    // The password from the first round still holds, now tried in its mixed-case form after the
    // lower-case one above.
    EXPECT_TRUE(cartella->GetParametri().VerificaPassword(segreto));

    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("segreto.ac2")), false, false));
    const QByteArray file = Contenuto(Percorso(QStringLiteral("segreto.ac2")));
    // Each spelling is searched for as UTF-8 and as UTF-16, where a character of this text takes
    // two bytes, hence the doubled size.
    for (const QString &forma : {segreto, segreto.toUpper(), segreto.toLower()}) {
        EXPECT_FALSE(file.contains(forma.toUtf8()));
        EXPECT_FALSE(file.contains(QByteArray(reinterpret_cast<const char *>(forma.utf16()),
                                              forma.size() * 2)));
    }
    // Set back before the collected lines are checked, so that output from the checks and the
    // reads below goes its normal way.
    qInstallMessageHandler(prima);
    for (const QString &riga : g_registro + amb.Messaggi())
        EXPECT_FALSE(riga.contains(segreto, Qt::CaseInsensitive)) << riga.toStdString();

    // Reading asks for it; a wrong answer opens nothing.
    // A copy, as the manager hands back the open document under its own name.
    ASSERT_TRUE(QFile::copy(Percorso(QStringLiteral("segreto.ac2")), Percorso(QStringLiteral("copia.ac2"))));
    // The answer and the question counter belong to amb.dialoghi, so that object has to be the
    // active one while the file is read.
    amb.dialoghi.risposta = QStringLiteral("wrong");
    const int domande = amb.dialoghi.domande;
    ToolMgr::SetDialoghi(&amb.dialoghi);
    EXPECT_EQ(Leggi(QStringLiteral("copia.ac2"), true), nullptr);
    // Shows that the null result came after a question and not from a file that could not be read
    // at all.
    EXPECT_GT(amb.dialoghi.domande, domande);
    amb.dialoghi.risposta = segreto.toLower();
    KorCartella *riletto = Leggi(QStringLiteral("copia.ac2"), true);
    // Not an ASSERT, so the dialogs of the fixture are set again below even when the read fails.
    EXPECT_NE(riletto, nullptr);
    if (riletto)
        amb.mgr.RilasciaCartella(riletto, false);
    // The next dialog is opened through the window again, with the fixture's own object in place.
    ToolMgr::SetDialoghi(&dialoghi);

    // The old text and empty new fields remove it.
    Modifica(finestra, 5, {[&](QWidget *dialogo) {
                 auto *pw = Pagina<TabKorCartellaPassword>(dialogo);
                 // Only the old password is typed. With both new fields empty this counts as valid
                 // input, and OK then stores the file without a password.
                 QTest::keyClicks(pw->OldPasswordConfirmLineEdit(), segreto.toLower());
                 EXPECT_TRUE(pw->ValuesValid());
                 Ok(dialogo);
             }});
    EXPECT_FALSE(cartella->GetParametri().HasPassword());
}

} // namespace
