// The text editor over a double-entry document saved with the file writer:
// character formats, lists, and the print preview with and without the
// document's scripts allowed.
#include "ui/korapp/apps/kortexteditor.h"

#include "base/document/korcartella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/document/scripthtmlammessi.h"
#include "report/documentnode.h"
#include "tests/report/htmltreedump.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

// Fixture with a shown editor on a document that has a file. The editor works on the document held
// by doc, so it is made after it and destroyed before it.
class TextEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido());
        // A document of its own file, which the user may allow scripts for.
        ASSERT_TRUE(
            doc.cartella->SalvaFile(doc.amb.Percorso(QStringLiteral("testi.ac2")), false, false));
        // Leave to run scripts is given by file name, so the document needs one.
        ASSERT_FALSE(doc.cartella->GetNomeFile().isEmpty());
        editor = std::make_unique<KorTextEditor>(doc.cartella, nullptr);
        editor->show();
        // Keys and focus need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    }
    void TearDown() override
    {
        editor.reset();
        // The permission is kept outside the fixture under the file name, so it is withdrawn here
        // lest it reach a later test.
        ScriptHtmlAmmessi::Ammetti(doc.cartella->GetNomeFile(), false);
    }

    // Types the text, then selects the word under the cursor.
    void Scrivi(const QString &testo)
    {
        editor->textEdit()->setFocus();
        QTest::keyClicks(editor->textEdit(), testo);
    }

    // Builds the report the editor would print and returns its tree as text, without the root
    // node; the style sheet is made too but not looked at.
    QString Report()
    {
        std::shared_ptr<Report::DocumentNode> documento;
        std::shared_ptr<Report::CssStyleSheet> stili;
        editor->CreaReport(documento, stili);
        return DumpChildren(*documento);
    }

    widgettest::DocumentoWidget doc;
    std::unique_ptr<KorTextEditor> editor;
};

} // namespace

// Types each value into the size box as a user would and compares the size under the cursor with
// the one before.
TEST_F(TextEditor, a_size_that_is_no_positive_number_changes_nothing)
{
    Scrivi(QStringLiteral("word"));
    QComboBox *dimensione = editor->sizeCombo();
    ASSERT_EQ(dimensione->objectName(), QStringLiteral("comboSize"));
    // Qt gives 0 here when no size is set, so the test compares with the earlier value and expects
    // no particular number.
    const qreal prima = editor->textEdit()->currentCharFormat().fontPointSize();
    for (const char *testo : {"0", "abc", "-3"}) {
        // Selected first so that the typed text replaces the old entry instead of being added to
        // it; Return then commits it.
        dimensione->lineEdit()->selectAll();
        QTest::keyClicks(dimensione, QLatin1String(testo));
        QTest::keyClick(dimensione, Qt::Key_Return);
        EXPECT_EQ(editor->textEdit()->currentCharFormat().fontPointSize(), prima) << testo;
    }
    // A good value entered in the same way does take effect, so the rejected ones failed for their
    // value and not because the keys went astray.
    dimensione->lineEdit()->selectAll();
    QTest::keyClicks(dimensione, QStringLiteral("18"));
    QTest::keyClick(dimensione, Qt::Key_Return);
    EXPECT_EQ(editor->textEdit()->currentCharFormat().fontPointSize(), 18.0);
    // A cursor reports the format of the character before it, here the "o" of "word": the new size
    // covers the word and not just what is typed next.
    QTextCursor parola = editor->textEdit()->textCursor();
    parola.setPosition(2);
    EXPECT_EQ(parola.charFormat().fontPointSize(), 18.0);
}

TEST_F(TextEditor, bold_follows_the_weight_and_the_bold_action_sets_it)
{
    QTextEdit *testo = editor->textEdit();
    QTextCursor cursore(testo->document());
    // Leaves "abcabcabc", three letters for each weight. 57 and 58 lie on the two sides of the
    // limit from which the action counts text as bold.
    for (int peso : {57, 58, 50}) {
        QTextCharFormat formato;
        formato.setFontWeight(peso);
        cursore.insertText(QStringLiteral("abc"), formato);
    }
    testo->setFocus();
    QTest::keyClick(testo, Qt::Key_Home, Qt::ControlModifier);
    struct Caso
    {
        // Presses of the Right key counted from the previous case, so the order of the cases
        // matters: 2, 3 and 3 lead to positions 2, 5 and 8, each behind the second letter of its
        // run.
        int destra;
        int peso;
        bool grassetto;
    };
    for (const Caso &c : {Caso{2, 57, false}, Caso{3, 58, true}, Caso{3, 50, false}}) {
        for (int i = 0; i < c.destra; ++i)
            QTest::keyClick(testo, Qt::Key_Right);
        EXPECT_EQ(testo->currentCharFormat().fontWeight(), c.peso);
        EXPECT_EQ(editor->boldAction()->isChecked(), c.grassetto) << c.peso;
    }
    // The selection mixes three weights; the last letter has weight 50, so the action is off and
    // Ctrl+B switches it on for the whole text.
    testo->selectAll();
    QTest::keyClick(testo, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(editor->boldAction()->isChecked());
    QTextCursor primo(testo->document());
    // Position 1 reads the first letter, which had weight 57 and now has 75, the bold weight of
    // this scale.
    primo.setPosition(1);
    EXPECT_EQ(primo.charFormat().fontWeight(), 75);
}

TEST_F(TextEditor, lists_toggle_and_change_style)
{
    Scrivi(QStringLiteral("line"));
    QTextEdit *testo = editor->textEdit();
    editor->bulletListAction()->trigger();
    ASSERT_TRUE(testo->textCursor().currentList());
    EXPECT_EQ(testo->textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
    // The other list action on an existing list changes its style; the same action once more,
    // below, removes the list and its indent.
    editor->numberListAction()->trigger();
    ASSERT_TRUE(testo->textCursor().currentList());
    EXPECT_EQ(testo->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
    editor->numberListAction()->trigger();
    EXPECT_FALSE(testo->textCursor().currentList());
    EXPECT_EQ(testo->textCursor().blockFormat().indent(), 0);

    // On and off again with the same action, which leaves the removal as the latest step for the
    // undo to take back.
    editor->bulletListAction()->trigger();
    editor->bulletListAction()->trigger();
    EXPECT_FALSE(testo->textCursor().currentList());
    // Each list change is one undo step.
    testo->undo();
    ASSERT_TRUE(testo->textCursor().currentList());
    EXPECT_EQ(testo->textCursor().currentList()->format().style(), QTextListFormat::ListDisc);
}

TEST_F(TextEditor, plain_text_has_the_short_tool_bar_and_prints_the_page_break)
{
    // With false the text is taken as plain. text() gives the page break mark back unchanged; only
    // the report turns it into a break.
    editor->setText(QStringLiteral("first ${PAGEBREAK} second\nthird"), false);
    const QList<QAction *> azioni = editor->toolBar()->actions();
    EXPECT_TRUE(azioni.contains(editor->printAction()));
    EXPECT_FALSE(azioni.contains(editor->boldAction()));
    EXPECT_FALSE(editor->sizeCombo()->isVisible());
    EXPECT_EQ(editor->text(), QStringLiteral("first ${PAGEBREAK} second\nthird"));

    // The mark splits the first line into two paragraphs that keep their blanks, and the line end
    // starts a third.
    EXPECT_EQ(Report(), QStringLiteral("p('first ') div.pagebreakbefore p(' second') p('third')"));

    int pagine = 0;
    // The print action shows a modal preview and returns only once it is closed, so the steps to
    // run inside it are set up beforehand and end with reject(). The page count is copied out for
    // the check that follows.
    korvel::GuidaModale guida({[&](QWidget *w) {
        auto *anteprima = qobject_cast<DlgPrintPreview2 *>(w);
        ASSERT_TRUE(anteprima);
        EXPECT_EQ(anteprima->parentWidget(), editor.get());
        EXPECT_TRUE(
            QTest::qWaitFor([anteprima] { return anteprima->GetNumeroPagine() >= 2; }, 10000));
        pagine = anteprima->GetNumeroPagine();
        anteprima->reject();
    }});
    editor->printAction()->trigger();
    // Makes sure the steps did run; otherwise no preview would have been looked at.
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(pagine, 2);
}

TEST_F(TextEditor, scripts_print_only_for_a_document_the_user_allowed)
{
    editor->setText(QStringLiteral("<p>${1+1}</p>"), true);
    EXPECT_TRUE(editor->toolBar()->actions().contains(editor->boldAction()));
    // The text is set once and only the permission changes between the two reports, so each report
    // has to ask for it anew. Not allowed, ${1+1} is printed as it stands; allowed, it becomes 2.
    ScriptHtmlAmmessi::Ammetti(doc.cartella->GetNomeFile(), false);
    EXPECT_TRUE(Report().contains(QStringLiteral("'${1+1}'"))) << Report().toStdString();
    ScriptHtmlAmmessi::Ammetti(doc.cartella->GetNomeFile(), true);
    ASSERT_TRUE(ScriptHtmlAmmessi::IsAmmesso(doc.cartella))
        << doc.cartella->GetNomeFile().toStdString();
    const QString ammesso = Report();
    EXPECT_TRUE(ammesso.contains(QStringLiteral("'2'"))) << ammesso.toStdString();
    EXPECT_FALSE(ammesso.contains(QStringLiteral("${1+1}"))) << ammesso.toStdString();
}

TEST(TextEditorWindow, opens_at_95_percent_of_its_parent_and_keeps_its_place_for_the_run)
{
    widgettest::DocumentoWidget doc;
    ASSERT_TRUE(doc.IsValido());
    QWidget genitore;
    genitore.resize(1000, 810);
    {
        KorTextEditor editor(doc.cartella, &genitore);
        // 95% of 1000 is 950; 95% of 810 is 769.5, cut to 769.
        EXPECT_EQ(editor.size(), QSize(950, 769));
        editor.resize(400, 300);
        editor.move(20, 30);
    }
    // The first editor is gone by now and has left its place in the settings as four numbers, the
    // last two being width and height. Empty parts are skipped because the string may end in a
    // blank.
    const QStringList numeri =
        doc.impostazioni.TextEditorWindow.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_EQ(numeri.size(), 4);
    EXPECT_EQ(numeri.at(2) + QLatin1Char('x') + numeri.at(3), QStringLiteral("400x300"));
    KorTextEditor secondo(doc.cartella, &genitore);
    // The kept size wins over the 95% rule, which would give 950 x 769 again.
    EXPECT_EQ(secondo.size(), QSize(400, 300));
    // A place off every screen is not taken.
    doc.impostazioni.TextEditorWindow = QStringLiteral("90000 90000 300 200 ");
    KorTextEditor fuori(doc.cartella, &genitore);
    // Only the refusal of the kept size is checked, not the size used instead.
    EXPECT_NE(fuori.size(), QSize(300, 200));
}

TEST_F(TextEditor, paste_follows_the_clipboard_and_cut_copy_the_selection)
{
    QApplication::clipboard()->setText(QStringLiteral("text"));
    EXPECT_TRUE(editor->pasteAction()->isEnabled());
    auto *dati = new QMimeData;
    // An image without text must switch paste off. The clipboard takes ownership of the data, so
    // it is not deleted here.
    dati->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(dati);
    EXPECT_FALSE(editor->pasteAction()->isEnabled());
    Scrivi(QStringLiteral("abc"));
    editor->textEdit()->selectAll();
    // Emptied first, so that "abc" can only come from the copy.
    QApplication::clipboard()->setText(QString());
    QTest::keyClick(editor->textEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
}
