// The input boxes as the user meets them: shown offscreen through the
// window's answerer, typed into and accepted or cancelled.
#include "ui/boxes/inputdialog.h"

#include "base/services/toolmgr.h"
#include "system/cprogrversion.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/mainwindow/dialoghifinestra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <limits>

namespace {

using korvel::GuidaModale;

// Makes the window's dialogs the program-wide answerer while a test runs. The boxes block their
// caller, so each test queues its steps in a GuidaModale before the call, and the steps leave what
// they read in the fixture or in locals for checking afterwards.
class InputDialogProva : public ::testing::Test
{
protected:
    InputDialogProva() { ToolMgr::SetDialoghi(&dialoghi); }
    // ToolMgr holds a plain pointer to a member. The destructor body runs before the members are
    // destroyed, so the pointer is cleared while its target still exists.
    ~InputDialogProva() override { ToolMgr::SetDialoghi(nullptr); }

    // Reaches the dialogs through ToolMgr rather than the member, so the tests also cover the
    // registration.
    IDialoghi &Dialoghi() { return *ToolMgr::GetDialoghi(); }

    // Reads the box, replaces the focused field's text by typing, and presses Enter.
    GuidaModale::Passo Scrivi(const QString &testo)
    {
        // The text is captured by value because the step runs later, when the argument given to
        // Scrivi may be gone. Capturing the fixture lets the step store what it saw.
        return [this, testo](QWidget *modale) {
            titolo = modale->windowTitle();
            flag = modale->windowFlags();
            // Only a QInputDialog has a label and an echo mode to read. With another kind of box,
            // both fields keep what an earlier step left.
            if (auto *box = qobject_cast<QInputDialog *>(modale)) {
                etichetta = box->labelText();
                echo = box->textEchoMode();
            }
            // Typing into whatever has the focus also checks that the box opens ready for input,
            // with no click needed.
            QWidget *campo = modale->focusWidget();
            ASSERT_NE(campo, nullptr);
            // Ctrl+A selects the old content, so the first typed character replaces it.
            QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(campo, testo);
            QTest::keyClick(campo, Qt::Key_Return);
        };
    }

    DialoghiFinestra dialoghi;
    QString titolo;
    QString etichetta;
    Qt::WindowFlags flag;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
};

// A maximum of 99 gives the label "Rows (max: 99)". The largest int means no real limit, so the
// label stays plain "Rows".
TEST_F(InputDialogProva, int_label_names_the_maximum_only_below_the_int_limit)
{
    struct Caso
    {
        int massimo;
        const char *etichetta;
    };
    const Caso casi[] = {
        {99, "Rows (max: 99)"},
        {std::numeric_limits<int>::max(), "Rows"},
    };
    for (const Caso &caso : casi) {
        GuidaModale guida({Scrivi(QStringLiteral("42"))});
        // Starting from 1, the result 42 can only come from what was typed.
        int valore = 1;
        EXPECT_TRUE(Dialoghi().getInt(QStringLiteral("Rows"), valore, 1, caso.massimo));
        EXPECT_EQ(valore, 42);
        EXPECT_EQ(etichetta, QString::fromLatin1(caso.etichetta));
        EXPECT_EQ(titolo, CProgrVersion::GetProgramName());
        EXPECT_FALSE(flag.testFlag(Qt::WindowContextHelpButtonHint));
    }
}

// Typing "150" with a maximum of 99: "1" and "15" are accepted, the "0" would make 150 and is
// refused, so Enter returns 15.
TEST_F(InputDialogProva, int_above_the_maximum_cannot_be_typed_and_cancel_keeps_the_value)
{
    GuidaModale guida({Scrivi(QStringLiteral("150")), GuidaModale::Rifiuta()});
    int valore = 5;
    EXPECT_TRUE(Dialoghi().getInt(QStringLiteral("Rows"), valore, 1, 99));
    EXPECT_EQ(valore, 15);
    // Set back to 5 so that the cancelled box has a known value to leave alone.
    valore = 5;
    EXPECT_FALSE(Dialoghi().getInt(QStringLiteral("Rows"), valore, 1, 99));
    EXPECT_EQ(valore, 5);
}

// Only the blanks at the ends of a text are dropped: "  Sales 2024  " becomes "Sales 2024", with
// its inner blank. In a password blanks count, so " se cret " must come back whole.
TEST_F(InputDialogProva, text_is_trimmed_and_a_password_keeps_its_blanks)
{
    GuidaModale guida(
        {Scrivi(QStringLiteral("  Sales 2024  ")), Scrivi(QStringLiteral(" se cret "))});
    QString testo = QStringLiteral("old");
    EXPECT_TRUE(Dialoghi().getText(QStringLiteral("Table name"), testo));
    EXPECT_EQ(testo, QStringLiteral("Sales 2024"));
    EXPECT_EQ(echo, QLineEdit::Normal);

    QString password;
    EXPECT_TRUE(Dialoghi().getPassword(password));
    EXPECT_EQ(password, QStringLiteral(" se cret "));
    EXPECT_EQ(etichetta, QStringLiteral("Enter password"));
    // The echo was Normal after the first box, so this value was read from the password box
    // itself.
    EXPECT_EQ(echo, QLineEdit::Password);
}

// The first box only lets the user choose: Down moves from the current "CHF" to "EUR". The second
// is editable and must return "Other", which is not in the list.
TEST_F(InputDialogProva, item_offers_the_list_and_an_editable_box_takes_typed_text)
{
    QStringList voci;
    GuidaModale guida({[&voci](QWidget *modale) {
                           auto *combo = modale->findChild<QComboBox *>();
                           ASSERT_NE(combo, nullptr);
                           // The entries are copied before any key is pressed, to check that the
                           // box offers the whole list in the given order.
                           for (int i = 0; i < combo->count(); ++i)
                               voci << combo->itemText(i);
                           QTest::keyClick(combo, Qt::Key_Down);
                           QTest::keyClick(combo, Qt::Key_Return);
                       },
                       Scrivi(QStringLiteral("Other"))});
    QString testo = QStringLiteral("CHF");
    const QStringList lista{QStringLiteral("CHF"), QStringLiteral("EUR"), QStringLiteral("USD")};
    EXPECT_TRUE(Dialoghi().getItem(QStringLiteral("Currency"), testo, lista, false));
    EXPECT_EQ(voci, lista);
    EXPECT_EQ(testo, QStringLiteral("EUR"));
    // The text still holds "EUR" from the first box and is now the starting value of the second.
    EXPECT_TRUE(Dialoghi().getItem(QStringLiteral("Currency"), testo, lista, true));
    EXPECT_EQ(testo, QStringLiteral("Other"));
}

// Three starting values that give no date: an empty text, one with a letter, and "20241399", which
// has eight digits but month 13 and day 99. Digits alone are thus not enough to be taken as a
// date.
TEST_F(InputDialogProva, a_date_that_is_no_date_starts_today)
{
    for (const QString &inizio : {QString(), QStringLiteral("2024x"), QStringLiteral("20241399")}) {
        QDate mostrata;
        GuidaModale guida({[&mostrata](QWidget *modale) {
            mostrata = modale->findChild<QDateEdit *>(QStringLiteral("dateEdit"))->date();
            modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }});
        QString data = inizio;
        EXPECT_TRUE(InputDialog::getDate(QStringLiteral("Date"), data, nullptr));
        EXPECT_EQ(mostrata, QDate::currentDate()) << inizio.toStdString();
        // Accepting without a change still writes the date shown, so the unusable starting text is
        // replaced by today as eight digits.
        EXPECT_EQ(data, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    }
}

// The starting date, 30 June, lies after the upper bound, so the box must show 31 March instead.
TEST_F(InputDialogProva, a_date_stays_within_its_bounds)
{
    QDate mostrata;
    GuidaModale guida({[&mostrata](QWidget *modale) {
        auto *campo = modale->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
        mostrata = campo->date();
        campo->setFocus();
        // Up raises the day, month or year, whichever section is current. From the last permitted
        // day each of these would pass the maximum, so the date must not move.
        QTest::keyClick(campo, Qt::Key_Up);
        QTest::keyClick(modale->focusWidget(), Qt::Key_Return);
    }});
    QDate data(2024, 6, 30);
    EXPECT_TRUE(
        Dialoghi().getDate(QStringLiteral("Date"), data, QDate(2024, 1, 1), QDate(2024, 3, 31)));
    EXPECT_EQ(mostrata, QDate(2024, 3, 31));
    EXPECT_EQ(data, QDate(2024, 3, 31));

    // The first guide has already run its only step; this one serves the next box. Cancelling must
    // return false and leave the text untouched.
    GuidaModale annulla({GuidaModale::Rifiuta()});
    QString testo = QStringLiteral("20240115");
    EXPECT_FALSE(InputDialog::getDate(QStringLiteral("Date"), testo, nullptr));
    EXPECT_EQ(testo, QStringLiteral("20240115"));
}

// With a base folder given, a file chosen beneath it is returned as a path relative to it, here
// "Bank/statement.csv". A file from elsewhere keeps its full path.
TEST_F(InputDialogProva, browse_puts_a_file_inside_the_folder_relative_and_outside_absolute)
{
    QTemporaryDir cartella;
    // A second temporary folder, so the outside file is certainly not beneath the base folder.
    // Both folders are removed when the test ends.
    QTemporaryDir altrove;
    ASSERT_TRUE(cartella.isValid() && altrove.isValid());
    QDir(cartella.path()).mkdir(QStringLiteral("Bank"));
    const QString dentro = cartella.filePath(QStringLiteral("Bank/statement.csv"));
    const QString fuori = altrove.filePath(QStringLiteral("other.csv"));
    // Empty files are enough, as only their paths matter. Each is closed at the end of its round.
    for (const QString &file : {dentro, fuori}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Caso
    {
        QString scelto;
        QString atteso;
    };
    const Caso casi[] = {{dentro, QStringLiteral("Bank/statement.csv")}, {fuori, fuori}};
    for (const Caso &caso : casi) {
        QString campo;
        // Starts as true so that the final check passes only if the last step really found the
        // option hidden.
        bool opzioneVisibile = true;
        GuidaModale guida;
        // The browse dialog opens inside the file box's run, so the click is queued.
        guida.Aggiungi([](QWidget *modale) {
            QTimer::singleShot(0,
                               modale->findChild<QPushButton *>(QStringLiteral("browseButton")),
                               &QPushButton::click);
        });
        // The second step gets the file dialog opened by the queued click. The type check makes
        // sure it is that dialog before a file is chosen in it.
        guida.Aggiungi([&caso](QWidget *modale) {
            ASSERT_NE(qobject_cast<QFileDialog *>(modale), nullptr);
            GuidaModale::ScegliFile(caso.scelto)(modale);
        });
        // Once the file dialog closes, the file box is modal again and gets the third step. The
        // field is read before OK, to compare what the user sees with what the call returns.
        guida.Aggiungi([&campo, &opzioneVisibile](QWidget *modale) {
            campo = modale->findChild<QLineEdit *>(QStringLiteral("fileLineEdit"))->text();
            opzioneVisibile =
                !modale->findChild<QCheckBox *>(QStringLiteral("importFromClipboardCheckBox"))
                     ->isHidden();
            modale->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QString nome;
        EXPECT_TRUE(Dialoghi().getFile(QStringLiteral("File"), nome, QString(), cartella.path()));
        // All three steps must have run; fewer would mean that the file dialog never opened or
        // that the file box did not come back.
        EXPECT_EQ(guida.Eseguiti(), 3);
        EXPECT_EQ(campo, caso.atteso);
        EXPECT_EQ(nome, caso.atteso);
        EXPECT_FALSE(opzioneVisibile);
    }
}

// The flag works both ways: true on entry shows the box checked, and the one click that clears it
// makes the call return false in the same variable.
TEST_F(InputDialogProva, the_file_option_shows_its_check_box_and_returns_its_state)
{
    GuidaModale guida({[](QWidget *modale) {
        auto *opzione =
            modale->findChild<QCheckBox *>(QStringLiteral("importFromClipboardCheckBox"));
        ASSERT_FALSE(opzione->isHidden());
        EXPECT_TRUE(opzione->isChecked());
        // On the box, not the middle of the wide row, which holds no text.
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(8, opzione->height() / 2));
        auto *campo = modale->findChild<QLineEdit *>(QStringLiteral("fileLineEdit"));
        // No base folder is given and no such file is created here, so the name must come back
        // just as it was typed.
        QTest::keyClicks(campo, QStringLiteral("rows.txt"));
        QTest::keyClick(campo, Qt::Key_Return);
    }});
    QString nome;
    bool opzione = true;
    EXPECT_TRUE(InputDialog::getFile(QStringLiteral("File"), nome, opzione, QString(), QString()));
    EXPECT_EQ(nome, QStringLiteral("rows.txt"));
    EXPECT_FALSE(opzione);
}

} // namespace
