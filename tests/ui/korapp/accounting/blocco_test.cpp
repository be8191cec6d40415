// The lock dialogs as a user meets them, and the lock, check lock, unlock
// and copy commands of the accounting window over a double-entry file saved
// with the file writer and read back.
#include "base/document/catalogomodelli.h"
#include "base/services/idialoghi.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametricartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/impostazionibase.h"
#include "base/document/idialoghitabelle.h"
#include "base/model/kortablemodel.h"
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/statisticscolumns.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/statoblocco.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/cstringnumero.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/testenvironment.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/settings/dlgkorcartellacreanuova.h"
#include "ui/settings/dlgkorcartellaimpostazionibase.h"
#include "ui/dialog/dlgtabbase.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/dlgbloccaregistrazioni.h"
#include "ui/korapp/accounting/dlgcontbaseimpostazionibase.h"
#include "ui/korapp/accounting/doppiabasewindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korapp/accounting/idialoghiconta.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QTabWidget>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using journaltest::Campi;

// Column numbers are the keys that CampoDatiGetRef, CampoDatiSetString and the Campi lists use.
// Stored values do not follow the locale: dates are yyyymmdd, amounts have a decimal point.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kContoDare = 1350;
constexpr int kContoAvere = 1351;
constexpr int kImporto = 1352;
// Tells whether a row is locked: the tests expect text here inside the lock and an empty field
// outside it.
constexpr int kNumeroBlocco = 1050;
// A column of the accounts table, unlike the ones above, which are read from transactions.
constexpr int kSaldoConto = 1025;

// Gives the form the lock dialog's own date field shows. The unlock dialog and the last lock date
// use ConvSNumToDateLongYear instead, so the two conversions are not interchangeable in the
// expectations.
QString Locale(const char *data)
{
    return CStringNumero::ConvSNumToDateEx(QLatin1String(data));
}

// Replaces the text of a line edit as a user does: select all, type.
void Digita(QLineEdit *campo, const QString &testo)
{
    // A fatal assertion leaves this function but not its caller, so after a null field the test
    // goes on with the failure recorded.
    ASSERT_NE(campo, nullptr);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    // Deleting is a step of its own so that an empty text leaves the field empty; keyClicks would
    // send nothing and the old text would stay selected.
    QTest::keyClick(campo, Qt::Key_Delete);
    QTest::keyClicks(campo, testo);
}

// Sends the text as typed keys. QTest::keyClicks maps ASCII only: any other
// character goes as a key event carrying its text, as a keyboard layout sends it.
void Tasti(QWidget *destinazione, const QString &testo)
{
    for (const QChar c : testo) {
        // For example "ö" is 0xF6, above the ASCII range, and takes the route with explicit events
        // below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(destinazione, c.toLatin1());
            continue;
        }
        // There is no key code for such a letter, so the widget has to take it from the event's
        // text. sendEvent delivers before it returns, which is why the events can live on the
        // stack.
        QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent su(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(destinazione, &giu);
        QApplication::sendEvent(destinazione, &su);
    }
}

// Types a cell of a table page as a user does: on the cell, the first key
// goes to the table and opens the cell editor, the others to the editor, and
// Tab leaves it. Gives what the editor held before Tab.
QString ScriviCella(TabDatiView *pagina, int riga, int ncd, const QString &testo)
{
    KorTableView *vista = pagina->GetTableView();
    // The view has its own column order, so the column number is turned into a position first; a
    // negative one means the view lacks the column.
    const int colonna = pagina->GetModello()->GetVista().GetPosByNcd(ncd);
    EXPECT_GE(colonna, 0) << ncd;
    EXPECT_FALSE(vista->isColumnHidden(colonna)) << ncd;
    // Dialogs closed before leave no window active; the editor closes without focus.
    QApplication::setActiveWindow(vista->window());
    vista->setFocus();
    vista->setCurrentIndex(vista->model()->index(riga, colonna));
    // For "Sale A" the table gets "S" and the editor gets "ale A". With an empty text no key would
    // open an editor, so callers skip empty cells.
    Tasti(vista, testo.left(1));
    // Lets the editor open and take the focus before the focus widget is asked for.
    QCoreApplication::processEvents();
    auto *editor = qobject_cast<KorLineEdit *>(QApplication::focusWidget());
    // A fatal assertion is not possible in a function that returns a value. The failure is
    // recorded here and the empty result then fails the caller's comparison too, without touching
    // a null editor.
    EXPECT_NE(editor, nullptr) << riga << " " << ncd;
    if (!editor)
        return QString();
    Tasti(editor, testo.mid(1));
    // Copied before Tab, because leaving the cell ends the editing and the editor may be gone
    // afterwards.
    const QString scritto = editor->text();
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    return scritto;
}

// Needs a dialog whose button box is named "buttonBox" and has an Ok button; neither pointer is
// checked. The click is delivered before the function returns, and a disabled button ignores it.
void PremiOk(QDialog *dialogo)
{
    QPushButton *ok = dialogo->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
                          ->button(QDialogButtonBox::Ok);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// Asks for visibility relative to the dialog, because a dialog that was accepted is hidden and
// isVisible would then be false for its label whatever its state. A missing label and a hidden one
// both give an empty text.
QString ErroreMostrato(QWidget *dialogo)
{
    auto *etichetta = dialogo->findChild<QLabel *>(QStringLiteral("errorMessageLabel"));
    return etichetta && etichetta->isVisibleTo(dialogo) ? etichetta->text() : QString();
}

// The lock dialog: one case per behaviour a user meets.

struct CasoBlocco
{
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char *nome;
    // Handed to the dialog as it stands, so no accounting file has to be locked to reach a state.
    StatoBlocco stato;
    bool conPassword;         // the last lock has a password ("right")
    // An empty text is not the same as null: it clears the field, as the row empty_date does.
    const char *data;         // typed in the local format; null leaves the field
    const char *password;     // typed into the first field; null leaves it
    // Where the last lock has a password the first field is hidden, and the current password is
    // typed here instead.
    const char *conferma;     // typed into the confirmation; null leaves it
    bool accettato;
    const char *errore;       // shown in the red label; "" none
    // False marks a state that blocks locking. The test then expects the message at opening and
    // stops before typing.
    bool okAbilitato;
    const char *dataMostrata; // the date field after opening (yyyymmdd)
};

// The hash is filled for a used lock alone, so an unused state carries none. Errors are off unless
// the last argument asks for them.
StatoBlocco Stato(bool usato, bool valido, const char *data, int numero, bool errori = false)
{
    StatoBlocco stato;
    stato.erroriTrovati = errori;
    stato.bloccoUsato = usato;
    stato.bloccoValido = valido;
    stato.dataBlocco = QLatin1String(data);
    stato.ultimoNumero = numero;
    if (usato)
        stato.ultimoHashProgressivo = QStringLiteral("ab12.cd34");
    return stato;
}

// The proposal given to the dialog is 20240115 in each row. The rows with a used lock expect its
// date 20240331 in the field instead, and typing 20240301 there is refused because it lies before
// that lock.
const CasoBlocco kCasiBlocco[] = {
    {"never_locked_empty_passwords", Stato(false, true, "", -2), false, nullptr, nullptr, nullptr, true, "", true, "20240115"},
    {"date_before_last_lock", Stato(true, true, "20240331", 3), false, "20240301", nullptr, nullptr, false, "Invalid date: Impossible to lock", true, "20240331"},
    {"same_date_no_confirmation", Stato(true, true, "20240331", 3), true, nullptr, nullptr, nullptr, true, "", true, "20240331"},
    {"passwords_differ", Stato(false, true, "", -2), false, "20240331", "one", "two", false, "New passwords are not the same", true, "20240115"},
    {"new_password_twice", Stato(false, true, "", -2), false, "20240331", "one", "one", true, "", true, "20240115"},
    {"wrong_current_password", Stato(true, true, "20240331", 3), true, "20240430", nullptr, "wrong", false, "Invalid password", true, "20240331"},
    {"right_current_password", Stato(true, true, "20240331", 3), true, "20240430", nullptr, "right", true, "", true, "20240331"},
    {"empty_date", Stato(false, true, "", -2), false, "", nullptr, nullptr, false, "Invalid date: Impossible to lock", true, "20240115"},
    {"transaction_errors", Stato(false, true, "", -2, true), false, nullptr, nullptr, nullptr, false, "Transaction errors: Impossible to lock", false, "20240115"},
    {"broken_chain", Stato(true, false, "20240331", 2), false, nullptr, nullptr, nullptr, false, "Last lock not valid: Impossible to lock", false, "20240331"},
};

// Needs no members: the dialog gets its state, its proposal and its password check from the test
// itself.
class DlgBloccoCasi : public ::testing::TestWithParam<CasoBlocco>
{};

// Checks the dialog as it opens, then, if the state allows a lock, types the row's fields, presses
// Ok and compares result, visibility and message.
TEST_P(DlgBloccoCasi, validates_in_its_red_label_and_keeps_the_dialog_open)
{
    const CasoBlocco &c = GetParam();
    // Counts how often the dialog asks whether a password matches; one row needs this to stay at
    // zero.
    int verifiche = 0;
    // The dialog knows the password through these two callbacks: whether one exists and whether a
    // text matches it. They capture locals by reference and are declared before the dialog, so
    // they outlive it.
    ControlloPasswordBlocco controllo;
    controllo.esiste = [&c] { return c.conPassword; };
    controllo.corrisponde = [&](const QString &testo) {
        ++verifiche;
        return testo == QLatin1String("right");
    };
    DlgBloccaRegistrazioni dialogo(&c.stato, QStringLiteral("20240115"), controllo);
    dialogo.show();
    // The visibility checks below hold for a window that is really on screen, so the test waits
    // for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));

    EXPECT_EQ(dialogo.DateEdit()->text(), Locale(c.dataMostrata));
    // Nothing is ever prefilled in the password fields.
    EXPECT_TRUE(dialogo.PassordLineEdit()->text().isEmpty());
    EXPECT_TRUE(dialogo.PasswordConfirmationLineEdit()->text().isEmpty());
    // Both fields must hide what is typed and tell input methods not to store or suggest it.
    for (QLineEdit *campo : {dialogo.PassordLineEdit(), dialogo.PasswordConfirmationLineEdit()}) {
        EXPECT_EQ(campo->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(campo->inputMethodHints() & Qt::ImhSensitiveData);
    }
    // A file without a password asks for a new one twice. A file with one shows the confirmation
    // field alone, for the current password.
    EXPECT_EQ(dialogo.PassordLineEdit()->isVisible(), !c.conPassword);
    EXPECT_TRUE(dialogo.PasswordConfirmationLineEdit()->isVisible());
    // Ok and the date field go together: a blocking state disables both.
    EXPECT_EQ(dialogo.ButtonBox()->button(QDialogButtonBox::Ok)->isEnabled(), c.okAbilitato);
    EXPECT_EQ(dialogo.DateEdit()->isEnabled(), c.okAbilitato);
    if (c.stato.bloccoUsato) {
        EXPECT_EQ(dialogo.LastLockValidLineEdit()->text(),
                  c.stato.bloccoValido ? QStringLiteral("Yes") : QStringLiteral("No"));
        // The last lock date is shown in the long-year form, while the editable date above it uses
        // the local form.
        EXPECT_EQ(dialogo.LastLockDateLineEdit()->text(),
                  CStringNumero::ConvSNumToDateLongYear(c.stato.dataBlocco));
        EXPECT_EQ(dialogo.LastLockNumberLineEdit()->text(), QString::number(c.stato.ultimoNumero));
        EXPECT_EQ(dialogo.LastLockHashLineEdit()->text(), QStringLiteral("ab12.cd34"));
    } else {
        // With no lock used the fields stay empty, even though the state carries the number -2.
        for (QLineEdit *campo : {dialogo.LastLockValidLineEdit(),
                                 dialogo.LastLockDateLineEdit(),
                                 dialogo.LastLockNumberLineEdit(),
                                 dialogo.LastLockHashLineEdit()})
            EXPECT_TRUE(campo->text().isEmpty());
    }
    // A blocking state shows its message as soon as the dialog opens.
    if (!c.okAbilitato) {
        EXPECT_EQ(ErroreMostrato(&dialogo), QLatin1String(c.errore));
        // The check passes on an empty list; the names are the object names of the widgets it
        // looks at.
        EXPECT_EQ(korvel::ControllaGrab(&dialogo, {"errorMessageLabel", "groupBox", "buttonBox"}),
                  QStringList());
        // With Ok disabled there is nothing left to type or press, so blocking rows end here.
        return;
    }
    // No message before Ok, so one found further down comes from the validation.
    EXPECT_TRUE(ErroreMostrato(&dialogo).isEmpty());

    // Three cases: null leaves the proposed date, an empty text clears it, and any other date is
    // typed in local form.
    if (c.data)
        Digita(dialogo.DateEdit(), *c.data ? Locale(c.data) : QString());
    if (c.password)
        Digita(dialogo.PassordLineEdit(), QLatin1String(c.password));
    if (c.conferma)
        Digita(dialogo.PasswordConfirmationLineEdit(), QLatin1String(c.conferma));
    PremiOk(&dialogo);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogo.result() == QDialog::Accepted, c.accettato);
    // A dialog still open also reads as not accepted, since that is the starting result.
    // Visibility tells a refusal that keeps the dialog open from one that closes it.
    EXPECT_EQ(dialogo.isVisible(), !c.accettato);
    EXPECT_EQ(ErroreMostrato(&dialogo), QLatin1String(c.errore));
    if (c.accettato) {
        // The answer is yyyymmdd whatever was shown. never_locked_empty_passwords types nothing
        // and gives the proposal 20240115; new_password_twice types and gives 20240331.
        EXPECT_EQ(dialogo.GetDataBlocco(), QLatin1String(c.data && *c.data ? c.data : c.dataMostrata));
        // Must come before the two checks that follow, because reading the password is what
        // empties the fields.
        EXPECT_EQ(dialogo.GetPassword(), QLatin1String(c.conferma ? c.conferma : ""));
        // Read once: the fields are empty afterwards.
        EXPECT_TRUE(dialogo.PassordLineEdit()->text().isEmpty());
        EXPECT_TRUE(dialogo.PasswordConfirmationLineEdit()->text().isEmpty());
    }
    // The same date with an empty confirmation never asks the check.
    if (QLatin1String(c.nome) == QLatin1String("same_date_no_confirmation")) {
        // The row has a password set and is still accepted: locking again at 20240331 with nothing
        // typed goes through without a match being asked.
        EXPECT_EQ(verifiche, 0);
    }
}

// The generator names each test after its row, so a failure shows the case and not an index.
INSTANTIATE_TEST_SUITE_P(Casi,
                         DlgBloccoCasi,
                         ::testing::ValuesIn(kCasiBlocco),
                         [](const auto &info) { return std::string(info.param.nome); });

// Two entries in the same field: a long-year text for 20240331 that can be read, then words that
// cannot.
TEST(DlgBlocco, a_typed_date_is_shown_again_in_the_local_format_and_an_unreadable_one_gives_the_proposal)
{
    const StatoBlocco stato;
    // No accounting stands behind this dialog, so the password check is built from a null pointer.
    DlgBloccaRegistrazioni dialogo(&stato, QStringLiteral("20240115"), ControlloPasswordBlocco::Di(nullptr));
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    const QString lungo = CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240331"));
    Digita(dialogo.DateEdit(), lungo);
    // Tab moves the focus away, and the field is compared after that.
    QTest::keyClick(dialogo.DateEdit(), Qt::Key_Tab);
    EXPECT_EQ(dialogo.DateEdit()->text(), Locale("20240331"));
    EXPECT_EQ(dialogo.GetDataBlocco(), QStringLiteral("20240331"));
    Digita(dialogo.DateEdit(), QStringLiteral("not a date"));
    QTest::keyClick(dialogo.DateEdit(), Qt::Key_Tab);
    // The fallback is the proposal 20240115, not the 20240331 that the field held just before.
    EXPECT_EQ(dialogo.DateEdit()->text(), Locale("20240115"));
}

// One row of the unlock dialog's table. The last two members have defaults, so a row that does not
// need them leaves them out.
struct CasoSblocco
{
    const char *nome;
    // An empty text clears the field, which asks to remove the whole lock.
    const char *data; // typed; null keeps the lock date shown
    const char *password;
    bool accettato;
    const char *errore;
    // Compared after an accepted dialog alone. The empty text therefore counts in
    // empty_removes_all, while in refused rows it just fills the place.
    const char *risultato;
    const char *bloccoFino = "20240430"; // the lock's date
    // For input that is no date and so cannot go through the date conversion; such a row leaves
    // the date member null.
    const char *testo = nullptr;         // typed as it stands, in place of a date
};

// With the lock at 20240430, the start date 20240101 is accepted, while 20240501 and 20231231 are
// refused. The row with 20231231 also has a wrong password and expects the date message, which
// fixes the order of the two checks.
const CasoSblocco kCasiSblocco[] = {
    {"unchanged_needs_the_password", nullptr, "", false, "Invalid password", ""},
    {"unchanged_right_password", nullptr, "secret", true, "", "20240430"},
    {"empty_removes_all", "", "secret", true, "", ""},
    {"start_of_period", "20240101", "secret", true, "", "20240101"},
    {"after_the_lock_date", "20240501", "secret", false, "It is not possible to unlock with this date", ""},
    {"before_the_period_date_checked_first", "20231231", "wrong", false, "It is not possible to unlock with this date", ""},
    // A lock beyond today: a text without digits must not unlock down to today.
    {"a_text_without_digits_is_no_date", nullptr, "secret", false, "It is not possible to unlock with this date", "",
     "20991231", "not a date"},
};

// Unlike the lock dialog, this one is given the accounting itself, so each case needs a real
// document.
class DlgSbloccoCasi : public ::testing::TestWithParam<CasoSblocco>
{
protected:
    journaltest::AmbienteFile amb;
};

// Locks a small document up to the row's date, opens the dialog over the verified state, types the
// date and the password, presses Ok and compares.
TEST_P(DlgSbloccoCasi, the_date_lies_between_the_period_start_and_the_lock_and_the_password_matches)
{
    const CasoSblocco &c = GetParam();
    KorCartella *doc = amb.Nuovo();
    ASSERT_NE(doc, nullptr);
    ContDoppia *conta = journaltest::AmbienteFile::App(doc);
    journaltest::AmbienteFile::Aggiungi(
        doc, ContBase::ID_TAB_MOVIMENTI, Campi{{kData, "20240115"}, {kContoDare, "1000"}, {kImporto, "10.00"}});
    // Both lock dates in use, 20240430 and 20991231, come after the one transaction of 20240115,
    // so that row gets locked.
    ASSERT_TRUE(conta->BloccaRegistrazioni(QLatin1String(c.bloccoFino), QStringLiteral("secret")));
    StatoBlocco stato;
    // Fills the state that the dialog shows, so it has to run after the lock.
    ASSERT_TRUE(conta->VerificaBlocco(stato));
    DlgSbloccaRegistrazioni dialogo(conta, &stato);
    dialogo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogo));
    EXPECT_EQ(dialogo.DateEdit()->text(), CStringNumero::ConvSNumToDateLongYear(QLatin1String(c.bloccoFino)));
    EXPECT_TRUE(dialogo.PassordLineEdit()->isVisible());
    EXPECT_TRUE(dialogo.PassordLineEdit()->text().isEmpty());
    EXPECT_EQ(dialogo.LastLockValidLineEdit()->text(), QStringLiteral("Yes"));
    // One transaction, so the last lock number is 1.
    EXPECT_EQ(dialogo.LastLockNumberLineEdit()->text(), QStringLiteral("1"));
    // At most one of the two texts is typed: the row with a free text has a null date, and the
    // other rows have no free text.
    if (c.data)
        Digita(dialogo.DateEdit(),
               *c.data ? CStringNumero::ConvSNumToDateLongYear(QLatin1String(c.data)) : QString());
    if (c.testo)
        Digita(dialogo.DateEdit(), QLatin1String(c.testo));
    Digita(dialogo.PassordLineEdit(), QLatin1String(c.password));
    PremiOk(&dialogo);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogo.result() == QDialog::Accepted, c.accettato);
    EXPECT_EQ(ErroreMostrato(&dialogo), QLatin1String(c.errore));
    // Holds after a refusal as well, so a second try has to type the password again.
    EXPECT_TRUE(dialogo.PassordLineEdit()->text().isEmpty());
    // Moving on from the field keeps such a text: emptied it would remove every lock.
    if (c.testo) {
        EXPECT_EQ(dialogo.DateEdit()->text(), QLatin1String(c.testo));
    }
    if (c.accettato) {
        // An accepted dialog gives yyyymmdd, or an empty text when the whole lock is to go.
        EXPECT_EQ(dialogo.GetData(), QLatin1String(c.risultato));
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         DlgSbloccoCasi,
                         ::testing::ValuesIn(kCasiSblocco),
                         [](const auto &info) { return std::string(info.param.nome); });

// The commands in the window.

// The real dialogs, with the copy options answered by the test.
class DialoghiBlocco : public DialoghiContaFinestra
{
public:
    // Answers the copy options without a dialog: all three flags are cleared, as if no box were
    // checked, and accettaCopia decides between Ok and Cancel. The lock and unlock dialogs stay
    // the inherited ones.
    bool ContaCopia(ContBase *, bool &aperture, bool &registrazioni, bool &ricorrenti, QWidget *) override
    {
        // Counted before the answer, so a declined copy counts too.
        ++copie;
        aperture = registrazioni = ricorrenti = false;
        return accettaCopia;
    }
    int copie = 0;
    bool accettaCopia = true;
};

// Keeps every question, box and file name the commands ask for.
class DialoghiRegistrati : public DialoghiNulli
{
public:
    // Nothing is shown; the text is kept so that a test can search what the program said.
    void informationMsg(const TextMsgBase &item) override { testi << item.GetTextProgramma(); }
    // Says yes to each question, so a command never stops to wait. The extra text is kept in front
    // of the message.
    bool questionMsgTesto(const TextMsgBase &item, const QString &extra) override
    {
        testi << extra + item.GetTextProgramma();
        return true;
    }
    // Keeps the path the program proposed and answers with the name the test put into salva. Left
    // empty, it answers as a cancelled file chooser does.
    QString getSaveFileName(const QString &, const QString &percorso, const QString &) override
    {
        percorsi << percorso;
        return salva;
    }
    // Keeps the starting folder and gives no file, as on Cancel.
    QString getOpenFileName(const QString &, const QString &cartella, const QString &) override
    {
        percorsi << cartella;
        return QString();
    }
    QStringList testi;
    QStringList percorsi;
    // Has to be set before a Save as command runs, because the command asks for the name at once.
    QString salva;
};

// Two sets of dialogs are in play: general boxes and file choosers go to the recorder, accounting
// dialogs to the real ones, so the tests can drive lock and unlock through their widgets.
class BloccoFinestra : public FinestreContaProva
{
protected:
    BloccoFinestra() : FinestreContaProva(QStringLiteral("blocco")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        // The registration is global while the object belongs to this fixture, so TearDown has to
        // take it back.
        IDialoghiConta::Set(&reali);
    }
    void TearDown() override
    {
        // The windows are closed while the accounting dialogs are still registered, in case
        // closing one calls on them.
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
    }

    // Three accounts with openings and four transactions of 2024, the third
    // a balance check with a wrong amount; saved, read back and shown.
    // A given document (not owned) is filled instead of a new one.
    ContaBaseWindow *Apri(KorCartella *dato = nullptr)
    {
        // A null result from here on means that the document could not be made, saved or read, and
        // the tests assert on it at once.
        KorCartella *doc = dato ? dato : amb.Nuovo();
        if (!doc)
            return nullptr;
        using journaltest::AmbienteFile;
        // The rows the file came with go, so that row numbers are the fixture's.
        for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_MOVIMENTI}) {
            // The loop goes from the last row to the first, so that a removal does not shift the
            // rows still to be removed.
            RigaList &righe = doc->GetDataUnit(id)->GetRigaList(RigaList::IdListaBase);
            for (int i = righe.Count() - 1; i >= 0; --i)
                righe.RemoveAt(i);
        }
        // The openings of 1000.00 and -1000.00 cancel each other out, and Sales starts with none.
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, Campi{{1011, "1000"}, {1012, "Bank"}, {1013, "1"}, {1024, "1000.00"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, Campi{{1011, "2000"}, {1012, "Equity"}, {1013, "2"}, {1024, "-1000.00"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_CONTI, Campi{{1011, "3000"}, {1012, "Sales"}, {1013, "4"}});
        // On account 1000 the amounts give 1000 + 100 + 50 = 1150.00 by the end of March and
        // 1170.00 after the last sale.
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, Campi{{kData, "20240115"}, {kDescrizione, "Sale A"}, {kContoDare, "1000"}, {kContoAvere, "3000"}, {kImporto, "100.00"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, Campi{{kData, "20240210"}, {kDescrizione, "Sale B"}, {kContoDare, "1000"}, {kContoAvere, "3000"}, {kImporto, "50.00"}});
        // The expected balance stands in the description, not in the amount column. 999.00 does
        // not match 1150.00, so checking the accounting must report this row.
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, Campi{{kData, "20240331"}, {kDescrizione, "#checkbalance 999.00"}, {kContoDare, "1000"}});
        AmbienteFile::Aggiungi(doc, ContBase::ID_TAB_MOVIMENTI, Campi{{kData, "20240430"}, {kDescrizione, "Sale C"}, {kContoDare, "1000"}, {kContoAvere, "3000"}, {kImporto, "20.00"}});
        if (!doc->SalvaFile(Percorso(QStringLiteral("lock.ac2")), false, false))
            return nullptr;
        // The window shows the copy read back from disk, so the document made here is no longer
        // needed. One passed in stays with the caller.
        if (!dato)
            amb.mgr.RilasciaCartella(doc, false);
        return MostraDaFile(Percorso(QStringLiteral("lock.ac2")));
    }
    // The file read back and shown in its window, recalculated, unmodified, no messages.
    ContaBaseWindow *MostraDaFile(const QString &percorso)
    {
        // Sets the document that Conta() and Movimenti() work on, so those helpers can be used
        // after this call and not before.
        cartella = amb.mgr.LeggiDaFile(percorso, QString(), false, true, false, false, false);
        if (!cartella)
            return nullptr;
        // The order matters: recalculation may mark the file as changed or leave messages, so the
        // flag and the list are cleared after it. What a test finds later then comes from its own
        // commands.
        Conta()->Ricalcola();
        cartella->SetModificata(false);
        amb.msgMgr.ClearList(true);
        // Null also when the window opened is not an accounting window.
        return qobject_cast<ContaBaseWindow *>(gestore->showKorWindow(cartella));
    }
    // Both accessors go through cartella without a check, so a document must have been opened
    // first.
    ContBase *Conta() const { return qobject_cast<ContBase *>(cartella->GetApplicazione()); }
    KDTabDati *Movimenti() const { return cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI); }

    // Searches a menu and its submenus depth first and gives the first action with exactly this
    // text, including the "&" and the dots, or null.
    static QAction *Azione(QMenu *menu, const QString &testo)
    {
        // Sends the signal that opening the menu would send, so that entries filled in or
        // refreshed at that moment are there to be found. The recursion does the same for each
        // submenu.
        emit menu->aboutToShow();
        for (QAction *a : menu->actions()) {
            if (a->text() == testo)
                return a;
            if (a->menu()) {
                if (QAction *interna = Azione(a->menu(), testo))
                    return interna;
            }
        }
        return nullptr;
    }
    // Runs the action of the Account2 menu (or Account1) with the steps for its dialogs.
    void Esegui(ContaBaseWindow *finestra, const QString &testo, const QList<korvel::GuidaModale::Passo> &passi)
    {
        QAction *azione = Azione(finestra->GetMenuAccount2(), testo);
        if (!azione)
            azione = Azione(finestra->GetMenuAccount1(), testo);
        // A failed assertion leaves Esegui but not the test that called it; the failure is
        // recorded and the caller goes on.
        ASSERT_NE(azione, nullptr) << testo.toStdString();
        // Triggering a disabled action does nothing, which could pass for a command that ran
        // without a dialog.
        ASSERT_TRUE(azione->isEnabled()) << testo.toStdString();
        // Set up before the trigger, because a modal dialog keeps trigger() from returning until a
        // step has closed it.
        korvel::GuidaModale guida(passi);
        azione->trigger();
        // No step may be left over and no dialog may appear without one. With an empty list the
        // command has to run without opening any dialog.
        EXPECT_EQ(guida.Rimasti(), 0) << testo.toStdString();
        EXPECT_EQ(guida.Inattesi(), 0) << testo.toStdString();
    }
    TabDatiView *PaginaMovimenti(ContaBaseWindow *finestra)
    {
        return finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    }
    // Marks the given rows through their cell in column 0. The list must not be empty, since its
    // first row becomes the current one.
    static void Seleziona(TabDatiView *pagina, std::initializer_list<int> righe)
    {
        KorTableView *vista = pagina->GetTableView();
        QAbstractItemModel *modello = vista->model();
        QItemSelection selezione;
        for (int r : righe)
            selezione.select(modello->index(r, 0), modello->index(r, 0));
        // The current cell is set first because that changes the selection too. In the other order
        // the rows {0, 2} would shrink to row 0.
        vista->setCurrentIndex(modello->index(*righe.begin(), 0));
        vista->selectionModel()->select(selezione, QItemSelectionModel::ClearAndSelect);
    }
    // Finds the messages that contain the text, out of all that are in the list at that moment.
    QStringList Messaggi(const QString &parte) const { return amb.Messaggi().filter(parte); }
    // Check accounting, two locks, check lock, a broken chain, save and read back.
    void PercorsoBlocco(ContaBaseWindow *finestra);
    // Gives an empty text when no page or table is current, so a comparison fails without a crash.
    QString NomePaginaCorrente(ContaBaseWindow *finestra) const
    {
        TabDatiView *pagina = finestra->currentTabDatiView();
        return pagina && pagina->GetTabDati() ? pagina->GetTabDati()->GetIntestazioneONome() : QString();
    }
    DialoghiRegistrati dialoghi;
    DialoghiBlocco reali;
};

// Looked for at the end in the file's bytes and in all messages, so it must be a text that turns
// up nowhere else in them.
const QString kPassword = QStringLiteral("Sperr-Wort-7q");

// Needs the four transactions in the order Apri gives them, with the wrong balance check in row 2,
// and cartella set to the document shown. Two tests share it: one over the prepared file, one over
// a file typed by hand.
void BloccoFinestra::PercorsoBlocco(ContaBaseWindow *finestra)
{

    // Check accounting: the wrong balance check, then corrected, none.
    const auto controlla = [&] {
        // Runs the command with one step that makes sure both options are on and then presses OK.
        Esegui(finestra, QStringLiteral("&Check accounting..."), {[](QWidget *d) {
                   auto *movimenti = dlgtest::Figlio<QCheckBox>(d, "checkTransactions");
                   auto *saldi = dlgtest::Figlio<QCheckBox>(d, "checkTransactions_CheckBalance");
                   ASSERT_TRUE(movimenti && saldi);
                   // A box already checked is left alone, since clicking it would turn the check
                   // off.
                   if (!movimenti->isChecked())
                       dlgtest::Spunta(movimenti);
                   if (!saldi->isChecked())
                       dlgtest::Spunta(saldi);
                   korvel::PulsanteConTesto(d, QStringLiteral("OK"))->click();
               }});
    };
    controlla();
    const QStringList saldo = Messaggi(QStringLiteral("Balance Check"));
    ASSERT_EQ(saldo.size(), 1) << amb.Messaggi().join('\n').toStdString();
    EXPECT_TRUE(saldo.first().contains(QStringLiteral("999.00"))) << saldo.first().toStdString();
    // 1150.00 is the balance on 31 March: the opening of 1000 with 100 and 50 added. Sale C of 30
    // April comes later and is not in it.
    EXPECT_TRUE(saldo.first().contains(CStringNumero::ConvSNumToLocal(QStringLiteral("1150.00"))))
        << saldo.first().toStdString();

    TabDatiView *pagina = PaginaMovimenti(finestra);
    ASSERT_NE(pagina, nullptr);
    KorTableView *vista = pagina->GetTableView();
    ASSERT_NE(vista, nullptr);
    // Turns a row and a column number into an index of the view. It captures vista by reference,
    // so it follows when vista is set again further down.
    const auto indice = [&](int riga, int ncd) {
        auto *modello = qobject_cast<KorTableModel *>(vista->model());
        return vista->model()->index(riga, modello->GetVista().GetPosByNcd(ncd));
    };
    // Typed over: the completion proposes "#checkbalance", the keys go on over its selection.
    EXPECT_EQ(ScriviCella(pagina, 2, kDescrizione, QStringLiteral("#checkbalance 1150.00")),
              QStringLiteral("#checkbalance 1150.00"));
    // The editor's text was compared just above; this checks that Tab also brought it into the
    // table.
    ASSERT_EQ(Movimenti()->GetRighe().At(2).CampoDatiGetRef(kDescrizione), QStringLiteral("#checkbalance 1150.00"));
    controlla();
    // The whole message list is searched, so the complaint from the first check must be gone as
    // well.
    EXPECT_TRUE(Messaggi(QStringLiteral("Balance Check")).isEmpty()) << amb.Messaggi().join('\n').toStdString();

    // First lock: rows of 2024-01-15 and 2024-03-31 selected.
    pagina = PaginaMovimenti(finestra);
    Seleziona(pagina, {0, 2});
    QString proposta;
    // Starts at the opposite of what is expected, so a step that never ran would fail the check.
    bool confermaSola = true;
    QStringList grab;
    Esegui(finestra, QStringLiteral("&Lock transactions..."), {[&](QWidget *d) {
               auto *dialogo = qobject_cast<DlgBloccaRegistrazioni *>(d);
               ASSERT_NE(dialogo, nullptr);
               // Values are copied out while the dialog is open, because it no longer exists once
               // Esegui returns.
               proposta = dialogo->DateEdit()->text();
               confermaSola = !dialogo->PassordLineEdit()->isVisible();
               grab = korvel::ControllaGrab(dialogo, {"dateEdit", "passordLineEdit", "passwordConfirmationLineEdit", "groupBox", "buttonBox"});
               Digita(dialogo->PassordLineEdit(), kPassword);
               Digita(dialogo->PasswordConfirmationLineEdit(), kPassword);
               PremiOk(dialogo);
           }});
    // Of the two selected dates, 2024-01-15 and 2024-03-31, the later one is proposed.
    EXPECT_EQ(proposta, Locale("20240331"));
    EXPECT_FALSE(confermaSola);
    EXPECT_EQ(grab, QStringList());
    EXPECT_EQ(Conta()->GetDatiBaseConta().bloccoRegistrazioniData, QStringLiteral("20240331"));
    EXPECT_TRUE(Conta()->VerificaPasswordBlocco(kPassword));
    EXPECT_EQ(NomePaginaCorrente(finestra), QStringLiteral("Lock info"));
    KDTabDati *info = finestra->currentTabDatiView()->GetTabDati();
    EXPECT_TRUE(info->IsSolaLettura());
    // Its row "Transaction lock is valid" says Yes.
    QString valido;
    // Looks for the row by its XML id and not by its position. If there is no such row the text
    // stays empty and the comparison fails.
    for (int i = 0; i < info->GetRighe().Count(); ++i) {
        const TipoRiga &r = info->GetRighe().At(i);
        if (r.CampoDatiGetRef(StatisticsColumns::CD_STAT_ID_XML) == QLatin1String("TransactionLockValid"))
            valido = r.CampoDatiGetRef(StatisticsColumns::CD_STAT_VALUE);
    }
    EXPECT_EQ(valido, QStringLiteral("Yes"));
    StatoBlocco dopo;
    ASSERT_TRUE(Conta()->VerificaBlocco(dopo));
    // The three rows up to 31 March are numbered, the balance check without an amount included.
    // Sale C stays outside.
    EXPECT_EQ(dopo.ultimoNumero, 3);

    // Second lock: only the confirmation; a wrong text stays in the dialog.
    pagina = PaginaMovimenti(finestra);
    Seleziona(pagina, {3});
    QString errore;
    bool restaAperto = false;
    Esegui(finestra, QStringLiteral("&Lock transactions..."), {[&](QWidget *d) {
               auto *dialogo = qobject_cast<DlgBloccaRegistrazioni *>(d);
               ASSERT_NE(dialogo, nullptr);
               proposta = dialogo->DateEdit()->text();
               // A password now exists, so the first field must be hidden and the second one
               // visible.
               confermaSola = !dialogo->PassordLineEdit()->isVisible()
                              && dialogo->PasswordConfirmationLineEdit()->isVisible();
               EXPECT_TRUE(dialogo->PasswordConfirmationLineEdit()->text().isEmpty());
               Digita(dialogo->PasswordConfirmationLineEdit(), QStringLiteral("wrong"));
               PremiOk(dialogo);
               QCoreApplication::processEvents();
               errore = ErroreMostrato(dialogo);
               restaAperto = dialogo->isVisible();
               // The same dialog is used again after the refusal, and the right password takes the
               // place of the wrong one.
               Digita(dialogo->PasswordConfirmationLineEdit(), kPassword);
               PremiOk(dialogo);
           }});
    EXPECT_EQ(proposta, Locale("20240430"));
    EXPECT_TRUE(confermaSola);
    EXPECT_EQ(errore, QStringLiteral("Invalid password"));
    EXPECT_TRUE(restaAperto);
    // The lock moved from 31 March to 30 April and kept its password.
    EXPECT_EQ(Conta()->GetDatiBaseConta().bloccoRegistrazioniData, QStringLiteral("20240430"));
    EXPECT_TRUE(Conta()->VerificaPasswordBlocco(kPassword));

    // Check lock: valid; a locked row refuses typing.
    Esegui(finestra, QStringLiteral("&Check lock"), {});
    // The empty step list above also requires that checking a lock opens no dialog.
    EXPECT_TRUE(Messaggi(QStringLiteral("Lock unvalid")).isEmpty());
    EXPECT_EQ(NomePaginaCorrente(finestra), QStringLiteral("Lock info"));
    pagina = PaginaMovimenti(finestra);
    // The page was asked for again after Lock info had been shown, so its table is taken from
    // there and not from the earlier pointer.
    vista = pagina->GetTableView();
    vista->setCurrentIndex(indice(1, kDescrizione));
    QTest::keyClicks(vista, QStringLiteral("z"));
    QCoreApplication::processEvents();
    // A cell that accepted the key would have an editor inside the viewport, so none may be there.
    EXPECT_FALSE(vista->viewport()->findChild<KorLineEdit *>());
    EXPECT_EQ(Movimenti()->GetRighe().At(1).CampoDatiGetRef(kDescrizione), QStringLiteral("Sale B"));

    // An amount changed behind the window breaks the chain at its lock number.
    TipoRiga &riga = Movimenti()->GetRigaList(RigaList::IdListaBase).At(1);
    // Read before the change, since it is the number that the message has to name.
    const QString numero = riga.CampoDatiGetRef(kNumeroBlocco);
    // Written straight into the row, past the window and its refusal to edit locked cells. Sale B
    // goes from 50.00 to 55.00 while its stored lock data stays.
    riga.CampoDatiSetString(kImporto, QStringLiteral("55.00"));
    Esegui(finestra, QStringLiteral("&Check lock"), {});
    const QStringList rotto = Messaggi(QStringLiteral("Lock unvalid"));
    ASSERT_EQ(rotto.size(), 1) << amb.Messaggi().join('\n').toStdString();
    EXPECT_EQ(rotto.first(), QStringLiteral("Lock unvalid starting from lock number %1").arg(numero));
    for (qulonglong id : amb.msgMgr.GetListaMessaggi()) {
        const MsgItem m = amb.msgMgr.GetMessaggio(id);
        if (m.testo.startsWith(QLatin1String("Lock unvalid"))) {
            // Rows count from 0, so 1 is the changed Sale B, and the message leads the user to it.
            EXPECT_EQ(m.riga, 1);
            EXPECT_EQ(m.dataUnit, Movimenti());
        }
    }
    // The old amount makes the chain valid again, which the save and the comparison below need.
    riga.CampoDatiSetString(kImporto, QStringLiteral("50.00"));

    // Saved through Save as, reopened: balances and lock state identical.
    QStringList saldi;
    for (int i = 0; i < 3; ++i)
        saldi << cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe().At(i).CampoDatiGetRef(kSaldoConto);
    // Has to be set first, because Save as gets its file name from the recorder.
    dialoghi.salva = Percorso(QStringLiteral("locked.ac2"));
    ASSERT_TRUE(finestra->SalvaFileConNome());
    // A second document beside the one in the window, so the two can be compared.
    KorCartella *riletto = amb.mgr.LeggiDaFile(Percorso(QStringLiteral("locked.ac2")), QString(), false, true, false, false, false);
    ASSERT_NE(riletto, nullptr);
    auto *contaRiletta = qobject_cast<ContBase *>(riletto->GetApplicazione());
    QStringList saldiRiletti;
    for (int i = 0; i < 3; ++i)
        saldiRiletti << riletto->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe().At(i).CampoDatiGetRef(kSaldoConto);
    EXPECT_EQ(saldiRiletti, saldi);
    // 1000 + 100 + 50 + 20, which shows that the change to 55.00 left no trace in the balance.
    EXPECT_EQ(saldi.first(), QStringLiteral("1170.00"));
    StatoBlocco prima;
    StatoBlocco letto;
    ASSERT_TRUE(Conta()->VerificaBlocco(prima));
    ASSERT_TRUE(contaRiletta->VerificaBlocco(letto));
    EXPECT_EQ(letto.dataBlocco, QStringLiteral("20240430"));
    EXPECT_EQ(letto.ultimoNumero, prima.ultimoNumero);
    // An equal hash means that the chain worked out from the file matches the one in memory up to
    // its last row.
    EXPECT_EQ(letto.ultimoHashProgressivo, prima.ultimoHashProgressivo);
    EXPECT_TRUE(contaRiletta->VerificaPasswordBlocco(kPassword));

    // No byte of the password in the file or anything the program said.
    QFile file(Percorso(QStringLiteral("locked.ac2")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    // The UTF-16 form is searched as well. The length is given in bytes, two per unit, because the
    // zero bytes inside would otherwise end the text early.
    const QByteArray utf16(reinterpret_cast<const char *>(kPassword.utf16()), kPassword.size() * 2);
    EXPECT_FALSE(dati.contains(kPassword.toUtf8()));
    EXPECT_FALSE(dati.contains(utf16));
    // Joins the message list with the boxes and questions kept by the recorder, so both ways of
    // telling the user are searched.
    const QString detto = amb.Messaggi().join('\n') + dialoghi.testi.join('\n');
    EXPECT_FALSE(detto.contains(kPassword));
    EXPECT_FALSE(detto.toUtf8().contains(kPassword.toUtf8()));
    // The file chooser saw only this test's folder.
    for (const QString &percorso : dialoghi.percorsi)
        EXPECT_TRUE(QFileInfo(percorso).absolutePath().startsWith(QFileInfo(m_file.percorso).absoluteFilePath()))
            << percorso.toStdString();
    // Releases the second document; the one in the window stays open for the fixture.
    amb.mgr.RilasciaCartella(riletto, false);
}

TEST_F(BloccoFinestra, check_lock_then_lock_twice_with_a_password_and_a_broken_chain_at_its_row)
{
    // Starts from the prepared file, so the lock commands are tested here without typing the
    // accounts first.
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    PercorsoBlocco(finestra);
}

// End to end: the new-file dialog over a test examples folder opens the
// double-entry template untitled in its window, the accounting properties
// take the headers, the year, the currency and the company; its accounts
// and transactions are typed on their pages; then the file, saved, closed
// and reopened, is checked, locked twice, its lock checked and broken, saved
// and read back.
TEST_F(BloccoFinestra, journey_from_a_new_file_to_a_locked_file_read_back)
{
    // Takes the place of the global settings for the new-file and properties steps; the previous
    // pointer is kept so that it can be put back.
    ImpostazioniBase impostazioni;
    ImpostazioniBase *primaImpostazioni = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    // The same text as in the country line of the examples.cfg written below, so that the examples
    // listed there belong to the chosen country.
    impostazioni.CountryExamples = QStringLiteral("DE_CH;CH;de_CH");
    impostazioni.OpenFileLastDirectory = m_file.percorso;
    // Fixes the locale the dialog sees, so that the outcome does not depend on the machine running
    // the test.
    DlgKorCartellaCreaNuova::SetNomeLocaleSistema(QStringLiteral("de_CH"));
    const QString esempi = Percorso(QStringLiteral("examples"));
    QDir().mkpath(esempi + QStringLiteral("/ch"));
    // The first two numbers are the group and the number of the file type. They return in the
    // example line of examples.cfg and in the checks on the new file.
    KorCartella *modello = amb.Nuovo(TipoFileApp(100, 110, 100));
    ASSERT_NE(modello, nullptr);
    // Account 1020 is the mark by which the new file is later recognised as coming from this
    // template.
    journaltest::AmbienteFile::Aggiungi(
        modello, ContBase::ID_TAB_CONTI, Campi{{1011, "1020"}, {1012, "Bank"}, {1013, "1"}});
    ASSERT_TRUE(modello->SalvaFile(esempi + QStringLiteral("/ch/company.ac2"), false, false));
    amb.mgr.RilasciaCartella(modello, false);
    {
        // The inner block closes the file, and so writes it out, before the catalogue is read.
        QFile cfg(esempi + QStringLiteral("/examples.cfg"));
        ASSERT_TRUE(cfg.open(QIODevice::WriteOnly));
        // First the country, then one example under it with its file type 100,110, its title and
        // its path relative to the examples folder. That path must match the template saved above.
        cfg.write("COUNTRY,DE_CH;CH;de_CH,Switzerland (German)\n"
                  "100,110,,Company with VAT,ch/company.ac2,CH\n");
    }
    ListaContCampo catalogo;
    CatalogoModelli::LeggiCatalogoModelli(catalogo, esempi);
    QStringList gruppi;
    QStringList grab;
    // The manager runs this callback in place of its own dialog. It captures locals by reference,
    // so it is removed as soon as the new file has been made.
    KorCartMgr::SetDialogoCreaNuovaCartella(
        [&](const ListaContCampo &, KorCartMgr::SceltaNuovaCartella &scelta) {
            DlgKorCartellaCreaNuova dialogo(catalogo);
            // Set up before exec(), which does not return until the step inside has closed the
            // dialog.
            korvel::GuidaModale guida({[&](QWidget *) {
                // Finds a row by its text in column 1 and clicks the middle of it. It gives false
                // when the text is not in the list, which fails the expectation around the call.
                const auto clicca = [](QListView *vista, const QString &testo) {
                    for (int r = 0; r < vista->model()->rowCount(); ++r) {
                        const QModelIndex i = vista->model()->index(r, 1);
                        if (i.data().toString() == testo) {
                            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {},
                                              vista->visualRect(i).center());
                            return true;
                        }
                    }
                    return false;
                };
                for (int r = 0; r < dialogo.GroupsListView()->model()->rowCount(); ++r)
                    gruppi << dialogo.GroupsListView()->model()->index(r, 1).data().toString();
                // The choices go from the group to the file type to the example, as a user would
                // make them.
                EXPECT_TRUE(clicca(dialogo.GroupsListView(), QStringLiteral("Double-entry accounting")));
                EXPECT_TRUE(clicca(dialogo.FileListView(), QStringLiteral("Double-entry with VAT/Sales tax")));
                EXPECT_TRUE(clicca(dialogo.ExamplesListView(), QStringLiteral("Company with VAT")));
                grab = korvel::ControllaGrab(&dialogo, {"groupsListView", "fileListView", "examplesListView", "buttonBox"});
                PremiOk(&dialogo);
                // If Ok did not close the dialog, exec() would never return. Rejecting it turns a
                // hang into a failed test.
                if (dialogo.isVisible())
                    dialogo.reject();
            }});
            const bool accettato = dialogo.exec() == QDialog::Accepted;
            // The dialog object outlives exec(), so its choices can still be read after it has
            // closed.
            scelta.modello = dialogo.FileEsempio();
            scelta.tipo = dialogo.TipoFile();
            scelta.locale = dialogo.LocalePaese();
            return accettato;
        });
    KorCartella *nuovo = amb.mgr.CreaNuovaKorCartella();
    KorCartMgr::SetDialogoCreaNuovaCartella(nullptr);
    DlgKorCartellaCreaNuova::SetNomeLocaleSistema(QString());
    ASSERT_NE(nuovo, nullptr);
    EXPECT_TRUE(gruppi.contains(QStringLiteral("Double-entry accounting")));
    EXPECT_EQ(grab, QStringList());
    EXPECT_EQ(nuovo->GetParametri().GetTipoFile().gruppo, 100);
    EXPECT_EQ(nuovo->GetParametri().GetTipoFile().numero, 110);
    // Untitled: the template's path must not become the file's name, or a plain save would write
    // over the template.
    EXPECT_TRUE(nuovo->GetNomeFile().isEmpty());
    // Joins the account numbers of the first and the last row. The result is "1020" if one of them
    // holds it and the other is empty; a table with that single row would give "10201020".
    EXPECT_EQ(nuovo->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe().At(0).CampoDatiGetRef(1011)
                  + nuovo->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe().At(
                      nuovo->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe().Count() - 1).CampoDatiGetRef(1011),
              QStringLiteral("1020"));
    auto *finestra = qobject_cast<DoppiaBaseWindow *>(gestore->showKorWindow(nuovo));
    ASSERT_NE(finestra, nullptr);
    // Released here once the window shows it; the test goes on using the document through its
    // window.
    amb.mgr.RilasciaCartella(nuovo, false);
    // Conta(), Movimenti() and the closing steps work on this member, which MostraDaFile has not
    // set on this path.
    cartella = nuovo;

    // File properties typed on their pages.
    {
        dlgtest::GuidaDifferita guida({[&](QWidget *dialogo) {
            auto *base = dialogo->findChild<TabContBaseBase *>();
            ASSERT_NE(base, nullptr);
            Digita(base->HeaderLeftLineEdit(), QStringLiteral("Journey Ltd"));
            Digita(base->HeaderRightLineEdit(), QStringLiteral("Accounting 2024"));
            Digita(base->OpeningDateLineEdit(), CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240101")));
            Digita(base->ClosingDateLineEdit(), CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20241231")));
            Digita(base->BasicCurrencyComboBox()->lineEdit(), QStringLiteral("CHF"));
            auto *indirizzo = dialogo->findChild<TabContBaseIndirizzi *>();
            ASSERT_NE(indirizzo, nullptr);
            // The address page has to be in front before typing, since a field on a hidden page
            // cannot take the focus.
            qobject_cast<DlgTabBase *>(dialogo)->GetTabWidget()->setCurrentWidget(indirizzo);
            // The field at index 1 is the one checked below as csAddressCompany.
            Digita(indirizzo->Campi().at(1), QStringLiteral("Journey Ltd"));
            QTest::mouseClick(qobject_cast<DlgTabBase *>(dialogo)->GetButtonBox()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
            // Closes a dialog that Ok left open, so that the command returns and the checks below
            // report what is missing.
            if (dialogo->isVisible())
                qobject_cast<QDialog *>(dialogo)->reject();
        }});
        finestra->ProprietaFileModifica(0);
        EXPECT_EQ(guida.Rimasti(), 0);
    }
    const DatiBaseConta &dati = Conta()->GetDatiBaseConta();
    EXPECT_EQ(nuovo->GetParametri().Intestazione1, QStringLiteral("Journey Ltd"));
    EXPECT_EQ(nuovo->GetParametri().Intestazione2, QStringLiteral("Accounting 2024"));
    EXPECT_EQ(dati.dataInizio, QStringLiteral("20240101"));
    EXPECT_EQ(dati.dataFine, QStringLiteral("20241231"));
    EXPECT_EQ(dati.divisaBase, QStringLiteral("CHF"));
    EXPECT_EQ(nuovo->GetParametri().csAddressCompany, QStringLiteral("Journey Ltd"));
    // The local settings object ends with this test, so the global pointer goes back to the
    // previous one.
    ToolMgr::SetImpostazioniBase(primaImpostazioni);

    // Accounts typed on their page, the template's account typed over; one
    // description has a letter outside ASCII.
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    ASSERT_NE(pagina, nullptr);
    // In the same order as the columns of the table that follows.
    const int ncdConti[] = {1011, 1012, 1013, 1024};
    const char *const conti[][4] = {
        {"1000", "Bank", "1", "1000.00"}, {"2000", "Equity", "2", "-1000.00"}, {"3000", "Erl\u00f6se", "4", ""}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c) {
            const QString testo = QString::fromUtf8(conti[r][c]);
            // An empty text stands for a cell that is not typed, as the opening of account 3000.
            if (!testo.isEmpty()) {
                // The editor must hold exactly what was typed, so a proposal from the completion
                // may not add to it or replace it.
                EXPECT_EQ(ScriviCella(pagina, r, ncdConti[c], testo), testo) << r << " " << ncdConti[c];
            }
        }
    }
    // Four transactions typed on theirs, the balance check wrong; typed
    // spaces stay in the descriptions the completion proposes from above.
    pagina = PaginaMovimenti(finestra);
    ASSERT_NE(pagina, nullptr);
    const int ncdMovimenti[] = {kData, kDescrizione, kContoDare, kContoAvere, kImporto};
    const char *const movimenti[][5] = {{"20240115", "Sale A", "1000", "3000", "100.00"},
                                        {"20240210", "Sale B", "1000", "3000", "50.00"},
                                        {"20240331", "#checkbalance 999.00", "1000", "", ""},
                                        {"20240430", "Sale C", "1000", "3000", "20.00"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c) {
            // Dates are typed in the local form, the other cells as they stand.
            const QString testo = c == 0 ? Locale(movimenti[r][c]) : QLatin1String(movimenti[r][c]);
            if (!testo.isEmpty()) {
                EXPECT_EQ(ScriviCella(pagina, r, ncdMovimenti[c], testo), testo) << r << " " << ncdMovimenti[c];
            }
        }
    }
    {
        const RigaList &righe = nuovo->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
        // Exactly four rows: typing must not leave an extra one behind.
        ASSERT_EQ(righe.Count(), 4);
        for (int r = 0; r < 4; ++r) {
            // Compared with the source texts, so a date typed in local form has to be back as
            // yyyymmdd, for example 20240115.
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(righe.At(r).CampoDatiGetRef(ncdMovimenti[c]), QLatin1String(movimenti[r][c]))
                    << r << " " << ncdMovimenti[c];
        }
    }
    // The Accounts page shows the balances of what was typed.
    pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    ASSERT_NE(pagina, nullptr);
    {
        const RigaList &righe = nuovo->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe();
        ASSERT_EQ(righe.Count(), 3);
        const int colonna = pagina->GetModello()->GetVista().GetPosByNcd(kSaldoConto);
        ASSERT_GE(colonna, 0);
        EXPECT_FALSE(pagina->GetTableView()->isColumnHidden(colonna));
        QStringList mostrati;
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(righe.At(r).CampoDatiGetRef(1011), QLatin1String(conti[r][0]));
            // Read through the view's model, so this is the formatted text the user sees and not
            // the stored value.
            mostrati << pagina->GetModello()->index(r, colonna).data().toString();
        }
        // Account 1000 has 1000 + 100 + 50 + 20 = 1170. Account 2000 keeps its opening of -1000,
        // and account 3000 gets the other side of the sales, -170. Together they give zero.
        EXPECT_EQ(mostrati,
                  (QStringList{CStringNumero::ConvSNumToLocal(QStringLiteral("1170.00")),
                               CStringNumero::ConvSNumToLocal(QStringLiteral("-1000.00")),
                               CStringNumero::ConvSNumToLocal(QStringLiteral("-170.00"))}));
    }

    // Saved as, closed and opened again from the file.
    dialoghi.salva = Percorso(QStringLiteral("lock.ac2"));
    ASSERT_TRUE(finestra->SalvaFileConNome());
    EXPECT_FALSE(nuovo->IsModificata());
    // Closing must go through without being held up, which the saved and unmodified file allows.
    for (QMdiSubWindow *s : area.subWindowList())
        ASSERT_TRUE(s->close());
    // Carries out pending deletions at once, since no event loop is running here, so the closed
    // windows are gone before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(area.subWindowList().isEmpty());
    // Sets cartella to the document read back; the pointer nuovo is not used from here on.
    finestra = qobject_cast<DoppiaBaseWindow *>(MostraDaFile(Percorso(QStringLiteral("lock.ac2"))));
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(Movimenti()->GetRighe().Count(), 4);
    // The letter outside ASCII has to survive both saving and reading.
    EXPECT_EQ(cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe().At(2).CampoDatiGetRef(1012),
              QString::fromUtf8("Erl\u00f6se"));
    // The typed rows match those of Apri in order and amounts, so the same walk can be run over
    // them.
    PercorsoBlocco(finestra);
}

TEST_F(BloccoFinestra, unlock_from_the_dialog_keeps_the_lock_to_its_date_and_cancel_changes_nothing)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QAction *sblocca = Azione(finestra->GetMenuAccount2(), QStringLiteral("&Unlock transactions..."));
    ASSERT_NE(sblocca, nullptr);
    // Brings the enabled state up to date; with no lock there is nothing to undo and the command
    // must be disabled.
    finestra->AggiornaViewActions();
    EXPECT_FALSE(sblocca->isEnabled());
    // Without a lock date the command does nothing, not even a dialog.
    {
        // A guide without steps, there to count any dialog that opens.
        korvel::GuidaModale guida;
        finestra->SbloccaMovimenti();
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    ASSERT_TRUE(Conta()->BloccaRegistrazioni(QStringLiteral("20240430"), QString()));
    // Needed after locking directly through the accounting, because Esegui insists that the action
    // is enabled.
    finestra->AggiornaViewActions();
    Esegui(finestra, QStringLiteral("&Unlock transactions..."), {korvel::GuidaModale::Premi(QStringLiteral("Cancel"))});
    EXPECT_EQ(Conta()->GetDatiBaseConta().bloccoRegistrazioniData, QStringLiteral("20240430"));

    bool senzaPassword = false;
    Esegui(finestra, QStringLiteral("&Unlock transactions..."), {[&](QWidget *d) {
               auto *dialogo = qobject_cast<DlgSbloccaRegistrazioni *>(d);
               ASSERT_NE(dialogo, nullptr);
               senzaPassword = !dialogo->PassordLineEdit()->isVisible();
               Digita(dialogo->DateEdit(), CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240210")));
               PremiOk(dialogo);
           }});
    // The lock was made with an empty password, so the dialog has none to ask for.
    EXPECT_TRUE(senzaPassword);
    EXPECT_EQ(Conta()->GetDatiBaseConta().bloccoRegistrazioniData, QStringLiteral("20240210"));
    const RigaList &righe = Movimenti()->GetRighe();
    // The date typed belongs to the part that stays locked: Sale B of 10 February keeps its
    // number, the row of 31 March loses it.
    EXPECT_FALSE(righe.At(1).CampoDatiGetRef(kNumeroBlocco).isEmpty());
    EXPECT_TRUE(righe.At(2).CampoDatiGetRef(kNumeroBlocco).isEmpty());
    EXPECT_EQ(NomePaginaCorrente(finestra), QStringLiteral("Lock info"));
}

TEST_F(BloccoFinestra, a_copy_with_no_box_checked_keeps_the_accounts_without_transactions_or_openings)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(Conta()->BloccaRegistrazioni(QStringLiteral("20240430"), QString()));
    // First the declined copy, which must give null and open no second window.
    reali.accettaCopia = false;
    EXPECT_EQ(finestra->CreaCopiaFile(), nullptr);
    EXPECT_EQ(area.subWindowList().size(), 1);

    reali.accettaCopia = true;
    KorCartella *copia = finestra->CreaCopiaFile();
    ASSERT_NE(copia, nullptr);
    // Two calls: the declined one and this one.
    EXPECT_EQ(reali.copie, 2);
    EXPECT_EQ(area.subWindowList().size(), 2);
    // The copy has no name yet, but its folder is already the source's, as the next check shows.
    EXPECT_TRUE(copia->GetNomeFile().isEmpty());
    EXPECT_EQ(QDir(copia->GetCartellaFile()).absolutePath(), QDir(m_file.percorso).absolutePath());
    auto *contaCopia = qobject_cast<ContBase *>(copia->GetApplicazione());
    ASSERT_NE(contaCopia, nullptr);
    const RigaList &conti = copia->GetDataUnit(ContBase::ID_TAB_CONTI)->GetRighe();
    QStringList codici;
    for (int i = 0; i < conti.Count(); ++i) {
        // Rows without an account number are passed over, so that the list holds real accounts
        // alone.
        if (!conti.At(i).CampoDatiGetRef(1011).isEmpty())
            codici << conti.At(i).CampoDatiGetRef(1011);
        // Checked on each row, including those without a number: no opening may come along.
        EXPECT_TRUE(conti.At(i).CampoDatiGetRef(1024).isEmpty());
    }
    EXPECT_EQ(codici, (QStringList{QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000")}));
    const RigaList &movimenti = copia->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetRighe();
    for (int i = 0; i < movimenti.Count(); ++i)
        EXPECT_TRUE(movimenti.At(i).CampoDatiGetRef(kData).isEmpty());
    // The lock is not carried over to the copy, which has no transactions for it to cover.
    EXPECT_TRUE(contaCopia->GetDatiBaseConta().bloccoRegistrazioniData.isEmpty());
    // The source keeps everything.
    EXPECT_EQ(Conta()->GetDatiBaseConta().bloccoRegistrazioniData, QStringLiteral("20240430"));
    EXPECT_EQ(Movimenti()->GetRighe().At(0).CampoDatiGetRef(kData), QStringLiteral("20240115"));
}

TEST_F(BloccoFinestra, sort_by_date_is_one_undo_step_and_recurring_transactions_show_the_second_list)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    RigaList &righe = Movimenti()->GetRigaList(RigaList::IdListaBase);
    // Puts the first row after the other three, so that sorting has to move it to the end. It is
    // changed before the undo steps are counted, so the difference is due to sorting.
    righe.At(0).CampoDatiSetString(kData, QStringLiteral("20240501"));
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();
    Esegui(finestra, QStringLiteral("&Sort transactions by date"), {});
    QStringList date;
    for (int i = 0; i < righe.Count(); ++i)
        date << righe.At(i).CampoDatiGetRef(kData);
    EXPECT_EQ(date.mid(0, 4),
              (QStringList{QStringLiteral("20240210"), QStringLiteral("20240331"),
                           QStringLiteral("20240430"), QStringLiteral("20240501")}));
    // Moving several rows must still be undone in one go.
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(cartella->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Sort rows"));
    EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati(), Movimenti());

    TipoRiga ricorrente;
    ricorrente.CampoDatiSetString(kDescrizione, QStringLiteral("Monthly rent"));
    ricorrente.CampoDatiSetString(kContoDare, QStringLiteral("3000"));
    // Goes to the second list of the same table, beside the base list that the other tests use.
    Movimenti()->GetRigaList(RigaList::IdListaTemplates).AppendRiga(ricorrente, true);
    Esegui(finestra, QStringLiteral("Re&curring transactions"), {});
    KDTabDati *mostrata = finestra->currentTabDatiView()->GetTabDati();
    // The page must show a table object of its own and not the transactions table with its rows
    // exchanged.
    ASSERT_NE(mostrata, Movimenti());
    EXPECT_EQ(mostrata->GetIntestazioneONome(), QStringLiteral("Recurring transactions"));
    ASSERT_GE(mostrata->GetRighe().Count(), 1);
    EXPECT_EQ(mostrata->GetRighe().At(0).CampoDatiGetRef(kDescrizione), QStringLiteral("Monthly rent"));
}

TEST_F(BloccoFinestra, without_a_selection_the_last_lock_date_is_proposed_and_cancel_locks_nothing)
{
    ContaBaseWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    ASSERT_TRUE(Conta()->BloccaRegistrazioni(QStringLiteral("20240210"), QString()));
    // Row 2 is dated 31 March, after the lock at 10 February, so it has no number yet. The value
    // is copied so that it can be checked after the command.
    const QByteArray prima = Movimenti()->GetRighe().At(2).CampoDatiGetRef(kNumeroBlocco).toUtf8();
    // Leaves the transactions page, so that no selected transaction can supply a date.
    finestra->ShowKorDataUnit(ContBase::ID_TAB_CONTI);
    QString proposta;
    QString ultima;
    Esegui(finestra, QStringLiteral("&Lock transactions..."), {[&](QWidget *d) {
               auto *dialogo = qobject_cast<DlgBloccaRegistrazioni *>(d);
               ASSERT_NE(dialogo, nullptr);
               proposta = dialogo->DateEdit()->text();
               ultima = dialogo->LastLockDateLineEdit()->text();
               korvel::PulsanteConTesto(dialogo, QStringLiteral("Cancel"))->click();
           }});
    // The last lock date appears twice, as the proposal in local form and as the last lock in the
    // long-year form.
    EXPECT_EQ(proposta, Locale("20240210"));
    EXPECT_EQ(ultima, CStringNumero::ConvSNumToDateLongYear(QStringLiteral("20240210")));
    EXPECT_EQ(Conta()->GetDatiBaseConta().bloccoRegistrazioniData, QStringLiteral("20240210"));
    EXPECT_TRUE(prima.isEmpty());
    EXPECT_TRUE(Movimenti()->GetRighe().At(2).CampoDatiGetRef(kNumeroBlocco).isEmpty());
    // Cancelled: no Lock info table either.
    EXPECT_NE(NomePaginaCorrente(finestra), QStringLiteral("Lock info"));
}

} // namespace
