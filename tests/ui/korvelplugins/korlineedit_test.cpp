// The program's line edit, typed into as a user does.
#include "ui/korvelplugins/korlineedit.h"

#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/korvelplugins/kortableview.h"

#include <QApplication>
#include <QLocale>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A line edit in a shown window with the focus.
class KorLineEditProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        finestra.resize(300, 60);
        campo = new KorLineEdit(&finestra);
        campo->setGeometry(10, 10, 250, 24);
        finestra.show();
        // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no test types
        // into a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        // The window has to be active before setFocus can make campo the application's focus
        // widget; in an inactive window the focus is only remembered.
        QApplication::setActiveWindow(&finestra);
        campo->setFocus();
    }

    QWidget finestra;
    // Owned by finestra through the parent pointer, so it is never deleted here.
    KorLineEdit *campo = nullptr;
};

struct ParolaCase
{
    const char *nome;
    Qt::Key freccia;
    int partenza;
    // Expected cursor position after each key press; its length also decides how many times the
    // key is pressed.
    std::vector<int> fermate;
};

class KorLineEditParole : public KorLineEditProva, public ::testing::WithParamInterface<ParolaCase>
{};

TEST_P(KorLineEditParole, ctrl_arrows_stop_at_words_and_punctuation)
{
    const ParolaCase &c = GetParam();
    // The comma is at index 3, the space at 4, "def" starts at 5 and the text ends at 8. Going
    // right from 0, the cursor stops at 3, then crosses comma and space together to 5, then
    // reaches 8.
    campo->setText(QStringLiteral("abc, def"));
    campo->setCursorPosition(c.partenza);
    std::vector<int> fermate;
    for (size_t i = 0; i < c.fermate.size(); ++i) {
        QTest::keyClick(campo, c.freccia, Qt::ControlModifier);
        fermate.push_back(campo->cursorPosition());
    }
    EXPECT_EQ(fermate, c.fermate);
    EXPECT_FALSE(campo->hasSelectedText());
}

const ParolaCase kParole[] = {
    // Before "def", before ",", at the start.
    {"left_from_the_end", Qt::Key_Left, 8, {5, 3, 0}},
    {"right_from_the_start", Qt::Key_Right, 0, {3, 5, 8}},
};

// The lambda turns nome into the test's name suffix, so each nome must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         KorLineEditParole,
                         ::testing::ValuesIn(kParole),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(KorLineEditProva, escape_returns_to_the_starting_text_and_updates_the_twin)
{
    // A child on the stack: it is destroyed before the fixture's finestra and leaves its parent's
    // child list, so it is not deleted twice.
    QLineEdit gemello(&finestra);
    campo->setTwin(&gemello);
    campo->setStartingText(QStringLiteral("Rent"));
    campo->setText(QStringLiteral("Rent"));
    QTest::keyClicks(campo, QStringLiteral(" office"));
    EXPECT_EQ(gemello.text(), QStringLiteral("Rent office"));
    QSignalSpy reset(campo, &KorLineEdit::clickReset);
    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_EQ(campo->text(), QStringLiteral("Rent"));
    EXPECT_EQ(gemello.text(), QStringLiteral("Rent"));
    // Without a cancel button the text goes back but clickReset stays silent.
    EXPECT_EQ(reset.count(), 0);

    // With a cancel button Escape resets once.
    campo->addToolButton(KorLineEdit::ButtonCancel);
    QTest::keyClicks(campo, QStringLiteral("x"));
    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_EQ(campo->text(), QStringLiteral("Rent"));
    EXPECT_EQ(gemello.text(), QStringLiteral("Rent"));
    // The spy has been counting since before the first Escape, so 1 means that only the second one
    // emitted.
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(KorLineEditProva, escape_without_a_starting_text_undoes_one_step)
{
    campo->setText(QStringLiteral("Sales"));
    // These six keystrokes must come back as a single undo step, leaving "Sales".
    QTest::keyClicks(campo, QStringLiteral(" north"));
    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_EQ(campo->text(), QStringLiteral("Sales"));
    // With a cancel button as well: still one step, and the reset is told.
    campo->addToolButton(KorLineEdit::ButtonCancel);
    QSignalSpy reset(campo, &KorLineEdit::clickReset);
    QTest::keyClicks(campo, QStringLiteral(" west"));
    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_EQ(campo->text(), QStringLiteral("Sales"));
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(KorLineEditProva, a_click_on_the_cancel_button_resets_and_is_told)
{
    campo->setStartingText(QStringLiteral("Fee one"));
    campo->setText(QStringLiteral("Fee one"));
    campo->addToolButton(KorLineEdit::ButtonOk);
    campo->addToolButton(KorLineEdit::ButtonCancel);
    campo->setButtonsOnRight(true);
    // campo already holds the focus from SetUp, and setFocus on a focused widget sends no new
    // focus event. Dropping and retaking it gives the field a focus-in with both buttons present.
    campo->clearFocus();
    campo->setFocus();
    QCoreApplication::processEvents();
    // Buttons are listed in the order they were added, OK at 0 and cancel at 1. The fatal check
    // guards the at(1) below.
    ASSERT_EQ(campo->toolButtons().size(), 2);
    QToolButton *annulla = campo->toolButtons().at(1);
    ASSERT_TRUE(annulla->isVisible());
    EXPECT_TRUE(campo->styleSheet().startsWith(QLatin1String("padding-right:")));
    EXPECT_LE(annulla->geometry().right(), campo->width());
    // QRect::right() is the last column inside the rectangle. With the cancel button starting at
    // 200, the OK button may end at 200 at the latest.
    EXPECT_LT(campo->toolButtons().at(0)->geometry().right(), annulla->geometry().left() + 1);

    QTest::keyClicks(campo, QStringLiteral(" late"));
    QSignalSpy reset(campo, &KorLineEdit::clickReset);
    QTest::mouseClick(annulla, Qt::LeftButton);
    EXPECT_EQ(campo->text(), QStringLiteral("Fee one"));
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(KorLineEditProva, tool_buttons_show_only_while_the_field_has_the_focus)
{
    campo->addToolButton(KorLineEdit::ButtonOk);
    QLineEdit altro(&finestra);
    altro.setGeometry(10, 36, 100, 20);
    // A child created after its window was shown stays hidden until shown itself, and a hidden
    // widget cannot take the focus.
    altro.show();
    altro.setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(campo->toolButtons().first()->isVisible());
    EXPECT_TRUE(campo->focusLost);
    campo->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(campo->toolButtons().first()->isVisible());

    campo->setReadOnly(true);
    // Moving the focus away and back makes the field handle a fresh focus-in while it is
    // read-only.
    altro.setFocus();
    campo->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(campo->toolButtons().first()->isVisible());
}

TEST_F(KorLineEditProva, enter_with_an_ok_button_is_reported_and_inserts_nothing)
{
    campo->addToolButton(KorLineEdit::ButtonOk);
    campo->setText(QStringLiteral("Rent"));
    std::vector<int> tasti;
    QObject::connect(campo, &KorLineEdit::clickOk, [&tasti](QEvent *e) {
        // The cast holds because this test only sends keys. A null event is recorded as 0, which
        // matches none of the expected keys.
        tasti.push_back(e ? static_cast<QKeyEvent *>(e)->key() : 0);
    });
    // Gives Tab another field to move to, so the focus check at the end shows that campo kept the
    // key.
    QLineEdit altro(&finestra);
    altro.show();
    QTest::keyClick(campo, Qt::Key_Return);
    QTest::keyClick(campo, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(campo, Qt::Key_Tab);
    EXPECT_EQ(tasti, (std::vector<int>{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}));
    EXPECT_EQ(campo->text(), QStringLiteral("Rent"));
    EXPECT_EQ(campo, QApplication::focusWidget());
}

// F4, Shift+F4 and F6 in a cell editor: what the field does, and that the
// table view then receives the same key.
struct TastoCellaCase
{
    const char *nome;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    // Text expected in the editor after the key, starting from "Rental" typed over the starting
    // text "Rent".
    const char *testo;
};

class KorLineEditCella : public ::testing::TestWithParam<TastoCellaCase>
{};

TEST_P(KorLineEditCella, function_keys_in_a_cell_editor_reach_the_table_view)
{
    const TastoCellaCase &c = GetParam();
    // Declared before the view so that the model is destroyed after it.
    widgettest::DocumentoWidget doc;
    ASSERT_TRUE(doc.IsValido());
    KorTableView vista;
    vista.setModel(doc.modello.get());
    vista.resize(500, 300);
    vista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    auto *editor = new KorLineEdit(vista.viewport());
    editor->setCellEditor(true);
    editor->setStartingText(QStringLiteral("Rent"));
    editor->setText(QStringLiteral("Rent"));
    editor->show();
    editor->setFocus();
    QTest::keyClicks(editor, QStringLiteral("al"));

    std::vector<std::pair<int, int>> ricevuti;
    QObject::connect(&vista, &KorTableView::beforeKeyPress, [&ricevuti](beforeQKeyEvent &e) {
        // QTest sends a separate Shift press before Shift+F4; recording it would break the check
        // for exactly one key.
        if (e.event->key() == Qt::Key_Shift)
            return;
        ricevuti.emplace_back(e.event->key(), int(e.event->modifiers()));
        e.handled = true;
    });
    QTest::keyClick(editor, c.tasto, c.modificatori);
    EXPECT_EQ(editor->text(), QString::fromLatin1(c.testo));
    // The key reaches the view through the event loop, so nothing has arrived until processEvents
    // runs.
    EXPECT_TRUE(ricevuti.empty()) << "the view gets the key after the editor";
    QCoreApplication::processEvents();
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_EQ(ricevuti.size(), 1u);
    EXPECT_EQ(ricevuti.front().first, int(c.tasto));
    EXPECT_EQ(ricevuti.front().second, int(c.modificatori));
}

const TastoCellaCase kTastiCella[] = {
    {"f4_reverts", Qt::Key_F4, Qt::NoModifier, "Rent"},
    {"shift_f4_reverts", Qt::Key_F4, Qt::ShiftModifier, "Rent"},
    {"f6_only_goes_on", Qt::Key_F6, Qt::NoModifier, "Rental"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         KorLineEditCella,
                         ::testing::ValuesIn(kTastiCella),
                         [](const auto &info) { return std::string(info.param.nome); });

// The keypad's decimal key types the system's decimal point. The test runs
// itself again under de_DE.UTF-8, whose decimal point is a comma.
TEST_F(KorLineEditProva, the_keypad_decimal_key_types_the_system_decimal_point)
{
    campo->setText(QStringLiteral("12"));
    QTest::keyClick(campo, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(campo, QStringLiteral("5"));
    const QString atteso = QStringLiteral("12") + QLocale::system().decimalPoint() + QLatin1Char('5');
    EXPECT_EQ(campo->text(), atteso);
    // The variable marks the run under the comma locale. Returning here keeps that run from
    // starting yet another one.
    if (qEnvironmentVariableIsSet("KORVEL_TEST_CHILD")) {
        EXPECT_EQ(campo->text(), QStringLiteral("12,5"));
        return;
    }
    EXPECT_EQ(campo->text(), QStringLiteral("12.5"));
    // The string must match this test's suite and name, so renaming the test means changing it
    // too.
    widgettest::EseguiSottoDeDe(
        "KorLineEditProva.the_keypad_decimal_key_types_the_system_decimal_point");
}

} // namespace
