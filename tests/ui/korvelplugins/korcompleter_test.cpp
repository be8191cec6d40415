// The completer on cells of a saved double-entry document, filled by the
// document's own smart fill, typed into as a user does.
#include "ui/korvelplugins/korcompleter.h"

#include "base/model/smartlistmodel.h"
#include "base/table/kdtabdati.h"
#include "base/table/formatotesto.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/impostazioniinternazionali.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// These are column identifiers, not positions. Completa finds the position of a column in the
// model through doc.Indice.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kTipoDoc = 1030;
constexpr int kDare = 1350;

// Puts a KorLineEdit in a plain window and attaches a completer to it, without a table or a
// delegate, so keys go straight to the field.
class KorCompleterProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        finestra.resize(500, 400);
        // The window is the parent and deletes the field with itself.
        campo = new KorLineEdit(&finestra);
        campo->setGeometry(10, 10, 200, 24);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        // Qt gives the keyboard focus only inside the active window, so the window is exposed and
        // activated before the field asks for the focus.
        QApplication::setActiveWindow(&finestra);
        campo->setFocus();
    }

    // The completer of the cell as the delegate makes it: flags from the
    // application, the field type as mode.
    KorCompleter *Completa(int ncd, int riga = widgettest::kNumeroMovimenti)
    {
        FormatoTesto formato(ContBase::ID_TAB_MOVIMENTI, riga, ncd);
        doc.app->CompletaFormatoTesto(formato.Posizione(), formato);
        const int modo = doc.modello->GetColonna(doc.Indice(0, ncd).column()).GetTipoCampo();
        auto *completer = new KorCompleter(campo, modo, formato, doc.app);
        campo->setCompleter(completer);
        return completer;
    }

    widgettest::DocumentoWidget doc;
    QWidget finestra;
    KorLineEdit *campo = nullptr;
};

// One case of typing "re" where the first matching key is "Rent": testo is what the field shows
// afterwards, selezionato the part marked as the completion.
struct InlineCase
{
    const char *nome;
    bool autoCompletamento;
    bool chiaveIntera;
    const char *testo;
    const char *selezionato;
};

class KorCompleterInline : public KorCompleterProva, public ::testing::WithParamInterface<InlineCase>
{};

TEST_P(KorCompleterInline, typing_completes_the_first_matching_key)
{
    const InlineCase &c = GetParam();
    doc.impostazioni.AutoCompleteEdit = c.autoCompletamento;
    KorCompleter *completer = Completa(kDescrizione);
    completer->setWholeKey(c.chiaveIntera);
    QTest::keyClicks(campo, QStringLiteral("re"));
    EXPECT_EQ(campo->text(), QString::fromLatin1(c.testo));
    EXPECT_EQ(campo->selectedText(), QString::fromLatin1(c.selezionato));
    // The suggestion is the popup's current row, not selected.
    ASSERT_TRUE(completer->popup()->isVisible());
    // The row must be current even with completion switched off: the popup points at the key
    // although the field is left as typed.
    const QModelIndex corrente = completer->popup()->currentIndex();
    ASSERT_TRUE(corrente.isValid());
    EXPECT_EQ(completer->listModel()->korGetKey(corrente.row()), QStringLiteral("Rent"));
    EXPECT_FALSE(completer->popup()->selectionModel()->hasSelection());
}

// Keeping the typed letters gives "re" + "nt" = "rent"; the whole key takes over the capital and
// gives "Rent". In both cases "nt" is selected, so the next letter replaces it. Switched off, "re"
// stays alone.
const InlineCase kInline[] = {
    {"typed_letters_stay", true, false, "rent", "nt"},
    {"whole_key", true, true, "Rent", "nt"},
    {"auto_completion_off_only_selects", false, false, "re", ""},
};

// Names from the case become part of the test name, where GoogleTest accepts only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         KorCompleterInline,
                         ::testing::ValuesIn(kInline),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(KorCompleterProva, backspace_after_a_completion_does_not_complete_again)
{
    Completa(kDescrizione);
    QTest::keyClicks(campo, QStringLiteral("re"));
    ASSERT_EQ(campo->text(), QStringLiteral("rent"));
    // The first Backspace deletes the selected "nt". If the completer answered it with a new
    // completion, "rent" would come back at once and the user could not shorten the text.
    QTest::keyClick(campo, Qt::Key_Backspace);
    EXPECT_EQ(campo->text(), QStringLiteral("re"));
    EXPECT_FALSE(campo->hasSelectedText());
    EXPECT_EQ(campo->cursorPosition(), 2);
    QTest::keyClick(campo, Qt::Key_Backspace);
    EXPECT_EQ(campo->text(), QStringLiteral("r"));
}

TEST_F(KorCompleterProva, down_and_enter_choose_a_suggestion)
{
    KorCompleter *completer = Completa(kDescrizione);
    QTest::keyClicks(campo, QStringLiteral("sales"));
    QSignalSpy ok(campo, &KorLineEdit::clickOk);
    QTest::keyClick(campo, Qt::Key_Down);
    // Typing makes a row current but selects none; the first Down selects one, and its key
    // replaces the text of the field. The second Down needs a further row, which the three
    // suggestions for "sales" provide.
    const int riga = completer->selectedSuggestionRow();
    ASSERT_GE(riga, 0);
    EXPECT_EQ(campo->text(), completer->listModel()->korGetKey(riga));
    QTest::keyClick(campo, Qt::Key_Down);
    EXPECT_EQ(completer->selectedSuggestionRow(), riga + 1);
    EXPECT_EQ(campo->text(), completer->listModel()->korGetKey(riga + 1));
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(ok.count(), 1);
}

// An account column completes the number: "40" becomes "4000" with "00" selected, as with the
// descriptions.
TEST_F(KorCompleterProva, account_cells_complete_the_account_number)
{
    KorCompleter *completer = Completa(kDare);
    QTest::keyClicks(campo, QStringLiteral("40"));
    EXPECT_EQ(campo->text(), QStringLiteral("4000"));
    EXPECT_EQ(campo->selectedText(), QStringLiteral("00"));
    EXPECT_GE(completer->listModel()->rowCount(), 1);
}

struct AltezzaCase
{
    const char *nome;
    const char *digitato;
    // The number of suggestions depends on the descriptions in the test document and is asserted
    // before the height, so a changed document is told apart from a wrong size.
    int suggerimenti;
    int righeMostrate;
};

class KorCompleterAltezza : public KorCompleterProva,
                            public ::testing::WithParamInterface<AltezzaCase>
{};

TEST_P(KorCompleterAltezza, the_popup_shows_the_suggestions_or_seven_rows)
{
    const AltezzaCase &c = GetParam();
    // Without inline completion the field holds exactly the typed letters, and the list is
    // filtered by them alone.
    doc.impostazioni.AutoCompleteEdit = false;
    KorCompleter *completer = Completa(kDescrizione);
    QSignalSpy ridimensionato(completer, &KorCompleter::resized);
    QTest::keyClicks(campo, QString::fromLatin1(c.digitato));
    ASSERT_EQ(completer->listModel()->rowCount(), c.suggerimenti);
    ASSERT_TRUE(completer->popup()->isVisible());
    // The height is whole rows plus 2 pixels: three suggestions give 3 rows + 2, nine give 7 rows
    // + 2.
    EXPECT_EQ(completer->popup()->height(), completer->listModel()->rowHeight() * c.righeMostrate + 2);
    // One signal is expected for the whole word, not one per letter typed.
    EXPECT_EQ(ridimensionato.count(), 1);
    // Under the field, at least as wide as it.
    const QPoint sotto = campo->mapTo(&finestra, campo->rect().bottomLeft());
    EXPECT_EQ(completer->popup()->pos(), sotto);
    EXPECT_GE(completer->popup()->width(), campo->width());
}

// A single suggestion gets the height of seven rows, as nine do; three get exactly three.
const AltezzaCase kAltezze[] = {
    {"one", "rent", 1, 7},
    {"three", "sales", 3, 3},
    {"nine", "fee", 9, 7},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         KorCompleterAltezza,
                         ::testing::ValuesIn(kAltezze),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(KorCompleterProva, an_empty_list_hides_the_popup)
{
    KorCompleter *completer = Completa(kDescrizione);
    QTest::keyClicks(campo, QStringLiteral("fee"));
    ASSERT_TRUE(completer->popup()->isVisible());
    // No description matches the text once the z's are typed, so the list becomes empty and the
    // popup has to close by itself.
    QTest::keyClicks(campo, QStringLiteral("zzz"));
    EXPECT_EQ(completer->listModel()->rowCount(), 0);
    EXPECT_FALSE(completer->popup()->isVisible());
}

TEST_F(KorCompleterProva, punctuation_in_a_date_cell_types_the_date_separator)
{
    // The shared settings outlive the test, so their date format is saved here and put back at the
    // end. There may be none; then the format in force is used.
    ImpostazioniInternazionali *condivise = ImpostazioniInternazionali::Shared();
    const QString formato = condivise ? condivise->DateFormat() : QString();
    if (condivise)
        condivise->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    doc.impostazioni.AutoCompleteEdit = false;
    Completa(kData);
    QTest::keyClicks(campo, QStringLiteral("3"));
    QTest::keyClicks(campo, QStringLiteral("."));
    QTest::keyClicks(campo, QStringLiteral("4-"));
    QString separatore = ImpostazioniInternazionali::GetDateFormat();
    // Taking d, m and y out of the format leaves the separators: "dd/mm/yyyy" becomes "//", and
    // its first character is the one expected. Both '.' and '-' turn into it, so "3", "." and "4-"
    // give "3/4/".
    separatore.remove(QLatin1Char('d')).remove(QLatin1Char('m')).remove(QLatin1Char('y'));
    ASSERT_FALSE(separatore.isEmpty());
    EXPECT_EQ(campo->text(),
              QStringLiteral("3") + separatore.at(0) + QStringLiteral("4") + separatore.at(0));
    if (condivise) {
        EXPECT_EQ(campo->text(), QStringLiteral("3/4/"));
        condivise->SetDateFormat(formato);
    }
}

TEST_F(KorCompleterProva, the_separator_at_the_end_of_a_several_values_cell_starts_a_part)
{
    doc.impostazioni.AutoCompleteEdit = false;
    KorCompleter *completer = Completa(kTipoDoc);
    // The list is empty for this column, so the separator is handled without any suggestion to
    // choose.
    ASSERT_EQ(completer->listModel()->rowCount(), 0);
    campo->setText(QStringLiteral("ab"));
    campo->setCursorPosition(2);
    QTest::keyClicks(campo, QStringLiteral(":"));
    EXPECT_EQ(campo->text(), QStringLiteral("ab:"));
    // In the middle it is typed as any character.
    campo->setCursorPosition(1);
    QTest::keyClicks(campo, QStringLiteral(":"));
    EXPECT_EQ(campo->text(), QStringLiteral("a:b:"));
}

TEST_F(KorCompleterProva, a_click_on_a_suggestion_ends_the_completion_after_choosing_it)
{
    KorCompleter *completer = Completa(kDescrizione);
    QTest::keyClicks(campo, QStringLiteral("fee"));
    KorTableView *popup = completer->popup();
    ASSERT_TRUE(popup->isVisible());
    QSignalSpy fatto(campo, &KorLineEdit::completionDone);
    const QModelIndex seconda = completer->listModel()->index(1, 0);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, Qt::NoModifier, popup->visualRect(seconda).center());
    EXPECT_EQ(campo->text(), completer->listModel()->korGetKey(1));
    // The text changes during the click, but the signal waits for the event loop. Receivers that
    // close the editor thus run after the mouse event has been handled.
    EXPECT_EQ(fatto.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(fatto.count(), 1);
}

} // namespace
