// The cell delegate on a table view over the Transactions of a saved
// double-entry document: cells opened, typed into and left with the keys a
// user presses, and the marks it paints.
#include "ui/korvelplugins/kordelegate.h"

#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/document/scripthtmlammessi.h"
#include "base/services/toolmgr.h"
#include "base/table/campomimetype.h"
#include "base/table/datacolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "platform/tastiera.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/mainwindow/dialoghifinestra.h"
#include "ui/viewers/korimageeditor.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace {

using korvel::GuidaModale;
using widgettest::DocumentoWidget;

// Column identifiers of the Transactions table; doc.Indice turns them into model indexes.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kImporto = 1352;

// Builds a view with its delegate over the document's model. The document is declared before the
// view and therefore destroyed after it.
class KorDelegateProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        vista.setModel(doc.modello.get());
        delegate = new KorDelegate(&vista);
        vista.setItemDelegate(delegate);
        // The other columns are hidden, so the cells the tests use are within the view.
        doc.MostraSolo(vista, {kData, kDescrizione, kImporto});
        ComeLaPagina(vista, delegate);
        vista.resize(700, 400);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        QApplication::setActiveWindow(&vista);
        vista.setFocus();
    }
    // The language function is static and would still answer in the next test, so it is taken out
    // after each one.
    void TearDown() override { Tastiera::SetFunzioneLingua(nullptr); }

    // What the table page does: Space, Backspace and F2 open the editor itself,
    // the delegate's request for an external editor opens it on the current cell.
    static void ComeLaPagina(KorTableView &tabella, KorDelegate *delegato)
    {
        // Marking the event as handled keeps the view from acting on the same key a second time.
        // Keys other than these three return early and are left to the view and its delegate.
        QObject::connect(
            &tabella, &KorTableView::beforeKeyPress, [&tabella, delegato](beforeQKeyEvent &e) {
                const int tasto = e.event->key();
                if (tasto != Qt::Key_Space && tasto != Qt::Key_Backspace && tasto != Qt::Key_F2)
                    return;
                // The key has to be known to the delegate before edit() creates the editor,
                // because it decides whether the cell's text is kept or dropped.
                delegato->setLastKey(tasto, e.event->text());
                tabella.edit(tabella.currentIndex());
                e.handled = true;
            });
        // The delegate does not move the cursor itself; without this connection the tests that
        // leave a cell with Alt+Enter or Ctrl+arrow would stay on their row.
        QObject::connect(
            delegato, &KorDelegate::moveCursorRequired, &tabella, &KorTableView::selectNextCell);
        QObject::connect(delegato, &KorDelegate::requestExternalEditor, [&tabella, delegato] {
            delegato->editCellExternally(&tabella, tabella.model(), tabella.currentIndex());
        });
    }

    // The open editor; one closed before is gone once its deletion ran.
    KorLineEdit *Editor() const
    {
        // A closed editor is removed with deleteLater and stays a child of the viewport until that
        // event is delivered, which processEvents does not guarantee at this level. Flushing it
        // here lets a null result mean that no editor is open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return vista.viewport()->findChild<KorLineEdit *>();
    }

    KorLineEdit *
    Apri(int riga, int ncd, int tasto, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
    {
        // Called for its side effect: the editor of an earlier cell is deleted first, so the one
        // found at the end belongs to this key. Null means that the key opened none.
        Editor();
        vista.setCurrentIndex(doc.Indice(riga, ncd));
        QTest::keyClick(&vista, Qt::Key(tasto), modificatori);
        return Editor();
    }

    QString Testo(int riga, int ncd) const
    {
        return doc.Indice(riga, ncd).data(Qt::DisplayRole).toString();
    }

    DocumentoWidget doc;
    KorTableView vista;
    KorDelegate *delegate = nullptr;
};

// One key pressed on a filled cell and the state its editor starts in.
struct CasoApertura
{
    const char *nome;
    int tasto;
    const char *testo;
    // From 0 on the value only switches the check on: the caret must then be at the end of the
    // text, whatever number stands here.
    int cursore; // -1: not checked
};

class KorDelegateApertura : public KorDelegateProva,
                            public ::testing::WithParamInterface<CasoApertura>
{};

TEST_P(KorDelegateApertura, the_key_decides_what_the_editor_starts_with)
{
    const CasoApertura &c = GetParam();
    const QString cella = Testo(1, kDescrizione);
    // An empty cell could not tell keeping its text from opening empty.
    ASSERT_FALSE(cella.isEmpty());
    KorLineEdit *editor = Apri(1, kDescrizione, c.tasto);
    ASSERT_NE(editor, nullptr);
    // No text in the case: the cell's own.
    const QString atteso = c.testo ? QString::fromLatin1(c.testo) : cella;
    EXPECT_EQ(editor->text(), atteso);
    EXPECT_TRUE(editor->isCellEditor());
    EXPECT_EQ(editor->maxLength() > 0, true);
    if (c.cursore >= 0) {
        // The caret is read after pending events have run, since it may be placed after the editor
        // was opened.
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->cursorPosition(), atteso.size());
        EXPECT_FALSE(editor->hasSelectedText());
    }
}

// Space and Backspace are not put into the editor but empty it. X starts with "x" and the caret at
// 1, so that typing goes on after the letter instead of replacing it.
const CasoApertura kAperture[] = {
    {"space_opens_empty", Qt::Key_Space, "", -1},
    {"backspace_opens_empty", Qt::Key_Backspace, "", -1},
    {"a_letter_opens_with_it", Qt::Key_X, "x", 0},
    {"f2_keeps_the_text_with_the_caret_at_the_end", Qt::Key_F2, nullptr, 0},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         KorDelegateApertura,
                         ::testing::ValuesIn(kAperture),
                         [](const auto &info) { return std::string(info.param.nome); });

// One way of leaving an editor opened on row 3. A null testo means that the typed part is dropped;
// otherwise it is what the cell gains.
struct CasoUscita
{
    const char *nome;
    int tasto;
    Qt::KeyboardModifiers modificatori;
    const char *testo;
    int rigaDopo;
};

class KorDelegateUscita : public KorDelegateProva, public ::testing::WithParamInterface<CasoUscita>
{};

TEST_P(KorDelegateUscita, leaving_the_editor_commits_or_drops_and_moves)
{
    const CasoUscita &c = GetParam();
    KorLineEdit *editor = Apri(3, kDescrizione, Qt::Key_F2);
    ASSERT_NE(editor, nullptr);
    const QString prima = editor->text();
    QTest::keyClicks(editor, QStringLiteral(" paid"));
    QTest::keyClick(editor, Qt::Key(c.tasto), c.modificatori);
    // Closing and moving may partly wait in the event queue, so it is emptied before the cell and
    // the current row are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Editor(), nullptr);
    const QString atteso = c.testo ? prima + QString::fromLatin1(c.testo) : prima;
    EXPECT_EQ(Testo(3, kDescrizione), atteso);
    EXPECT_EQ(vista.currentIndex().row(), c.rigaDopo);
}

// From row 3, down is 4 and up is 2. Tab commits here without changing the row, as the page and
// not the delegate decides where it leads.
const CasoUscita kUscite[] = {
    {"alt_enter_commits_and_goes_down", Qt::Key_Return, Qt::AltModifier, " paid", 4},
    {"ctrl_up_commits_and_goes_up", Qt::Key_Up, Qt::ControlModifier, " paid", 2},
    {"ctrl_down_commits_and_goes_down", Qt::Key_Down, Qt::ControlModifier, " paid", 4},
    {"escape_drops", Qt::Key_Escape, Qt::NoModifier, nullptr, 3},
    {"tab_commits_in_place", Qt::Key_Tab, Qt::NoModifier, " paid", 3},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         KorDelegateUscita,
                         ::testing::ValuesIn(kUscite),
                         [](const auto &info) { return std::string(info.param.nome); });

// Runs the same commit with and without a marked range. Text copied elsewhere must survive an
// edit; cells copied from the table must not be pasted after one, so the clipboard is emptied.
TEST_F(KorDelegateProva, a_commit_with_copied_cells_empties_the_clipboard)
{
    for (const bool copiate : {false, true}) {
        QApplication::clipboard()->setText(QStringLiteral("copied"));
        // A range of column 0 to 0 and row 0 to 0 is one real cell, not an empty range;
        // resetCopiedCells is what removes the mark.
        if (copiate)
            delegate->setCopiedCells(0, 0, 0, 0);
        else
            delegate->resetCopiedCells();
        KorLineEdit *editor = Apri(5, kDescrizione, Qt::Key_F2);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("!"));
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(QApplication::clipboard()->text().isEmpty(), copiate);
    }
}

// Typed into an Amount cell: the numeric validator lets arithmetic through
// and refuses letters. Under de_DE.UTF-8 a typed '.' becomes ','; the test
// runs itself again under that locale.
TEST_F(KorDelegateProva, numeric_cells_take_arithmetic_in_the_system_decimal_point)
{
    struct Caso
    {
        // A null testo stands for 1.5 written with the system's decimal point, which is known only
        // at run time.
        const char *tasti;
        const char *testo;
    };
    const QChar punto = QLocale::system().decimalPoint();
    const QString unoVirgolaCinque = QStringLiteral("1") + punto + QStringLiteral("5");
    // In "12*3" and "(2+4)/3-1" the expression itself must stay in the editor, as it is not
    // calculated while typing. In "12a" the letter is refused and "12" remains.
    for (const Caso &c : {Caso{"1.5", nullptr},
                          Caso{"12*3", "12*3"},
                          Caso{"12a", "12"},
                          Caso{"(2+4)/3-1", "(2+4)/3-1"}}) {
        KorLineEdit *editor = Apri(1, kImporto, Qt::Key_Backspace);
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(c.tasti));
        EXPECT_EQ(editor->text(), c.testo ? QString::fromLatin1(c.testo) : unoVirgolaCinque)
            << c.tasti;
        // Escape drops the input, so the next case starts from the unchanged cell.
        QTest::keyClick(editor, Qt::Key_Escape);
    }
    KorLineEdit *editor = Apri(1, kImporto, Qt::Key_Backspace);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("12*3"));
    // Tab commits, and only now the expression is calculated: 12*3 is stored as "36.00". The
    // internal text has a point under both locales, unlike the text typed by the user.
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(doc.Indice(1, kImporto).data(KorTableModel::RuoloTestoInterno).toString(),
              QStringLiteral("36.00"));

    // The variable marks the second run. It checks the comma and returns, otherwise it would start
    // itself again without end.
    if (qEnvironmentVariableIsSet("KORVEL_TEST_CHILD")) {
        EXPECT_EQ(unoVirgolaCinque, QStringLiteral("1,5"));
        return;
    }
    EXPECT_EQ(unoVirgolaCinque, QStringLiteral("1.5"));
    // The string is this test's full name and must be changed together with it, or the second run
    // would not find the test.
    widgettest::EseguiSottoDeDe(
        "KorDelegateProva.numeric_cells_take_arithmetic_in_the_system_decimal_point");
}

// Opens the same cell under three keyboard languages. The letter must end up in the editor exactly
// once, whether the delegate puts it there or sends it again.
TEST_F(KorDelegateProva, a_composing_layout_gets_the_typed_letter_again_inside_the_editor)
{
    struct Caso
    {
        const char *nome;
        int lingua;
        bool rinviato;
    };
    for (const Caso &c :
         {Caso{"japanese", 0x11, true}, Caso{"korean", 0x12, false}, Caso{"latin", 0, false}}) {
        // The language is captured by value, because the installed function lives longer than the
        // loop's case.
        Tastiera::SetFunzioneLingua([lingua = c.lingua] { return lingua; });
        KorLineEdit *editor = Apri(2, kDescrizione, Qt::Key_K);
        ASSERT_NE(editor, nullptr) << c.nome;
        // A re-sent letter arrives as a posted event, after the editor opened.
        EXPECT_EQ(editor->text() == QStringLiteral("k"), !c.rinviato) << c.nome;
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->text(), QStringLiteral("k")) << c.nome;
        // The mark must be gone after the letter has arrived, so that the following keys are
        // treated normally.
        EXPECT_FALSE(editor->property("DelegateToIme").toBool()) << c.nome;
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// Dark pixels along the edges of a rectangle, one count per edge (top, bottom, left, right).
std::array<int, 4> PixelScuriSuiBordi(const QImage &immagine, const QRect &r)
{
    std::array<int, 4> conti{};
    auto scuro = [&immagine](int x, int y) {
        // Dark means a grey value below 100, which leaves out light grid lines and backgrounds.
        return qGray(immagine.pixel(x, y)) < 100;
    };
    // The ends of each edge are skipped, so that a line along one side does not count as pixels of
    // the sides it meets.
    for (int x = r.left() + 3; x < r.right() - 3; ++x) {
        conti[0] += scuro(x, r.top());
        conti[1] += scuro(x, r.bottom());
    }
    for (int y = r.top() + 2; y < r.bottom() - 2; ++y) {
        conti[2] += scuro(r.left(), y);
        conti[3] += scuro(r.right(), y);
    }
    return conti;
}

// Grabs the viewport three times: with no mark as the baseline, with a copied range and with a
// page break.
TEST_F(KorDelegateProva, a_one_cell_copied_range_is_framed_and_a_page_break_draws_its_top_line)
{
    // The first row has no description: nothing but the marks is dark there.
    const int riga = 0;
    const QModelIndex cella = doc.Indice(riga, kDescrizione);
    ASSERT_TRUE(Testo(riga, kDescrizione).isEmpty());
    // The current cell is moved to another row and the selection removed, since a focus frame or
    // selection colour would count as dark pixels too.
    vista.setCurrentIndex(doc.Indice(3, kData));
    vista.clearSelection();
    QRect r = vista.visualRect(cella);
    ASSERT_TRUE(vista.viewport()->rect().contains(r));

    QImage immagine = vista.viewport()->grab().toImage();
    EXPECT_EQ(PixelScuriSuiBordi(immagine, r), (std::array<int, 4>{0, 0, 0, 0}));

    delegate->setCopiedCells(cella.column(), cella.column(), riga, riga);
    immagine = vista.viewport()->grab().toImage();
    const std::array<int, 4> cornice = PixelScuriSuiBordi(immagine, r);
    for (int lato = 0; lato < 4; ++lato) {
        EXPECT_GT(cornice[lato], 2) << "edge " << lato;
        // Dashed: the edge is not one solid line.
        EXPECT_LT(cornice[lato], (lato < 2 ? r.width() : r.height()) - 8) << "edge " << lato;
    }

    delegate->resetCopiedCells();
    // The copied frame is removed first, so what is left dark comes from the page break alone.
    doc.modello->SetCambioPagina(riga, true);
    vista.setCurrentIndex(doc.Indice(3, kData));
    vista.clearSelection();
    // The rectangle is read again in case the change in the model moved the row.
    r = vista.visualRect(cella);
    ASSERT_TRUE(vista.viewport()->rect().contains(r));
    immagine = vista.viewport()->grab().toImage();
    const std::array<int, 4> salto = PixelScuriSuiBordi(immagine, r);
    EXPECT_GT(salto[0], 2);
    EXPECT_EQ(salto[1], 0);
    EXPECT_EQ(salto[2], 0);
    EXPECT_EQ(salto[3], 0);
}

// The viewer of a JavaScript text through the installed dialogs: shown as
// text for a document whose scripts were not allowed, run for one that was.
TEST_F(KorDelegateProva, javascript_runs_only_for_an_allowed_document)
{
    // The installed pointer refers to this local object and is taken out again before the test
    // ends.
    DialoghiTabelleFinestra dialoghi;
    IDialoghiTabelle::Set(&dialoghi);
    const QString script = QStringLiteral("var n = 6 * 7; 'ran ' + n");
    QString mostrato;
    // Runs while the viewer is open and has to close it, because the call that shows it returns
    // only then.
    auto leggi = [&mostrato](QWidget *modale) {
        mostrato = modale->findChild<QTextEdit *>()->toPlainText();
        EXPECT_TRUE(modale->findChild<QTextEdit *>()->isReadOnly());
        QTest::keyClick(modale, Qt::Key_Escape);
    };
    // One step for each of the three viewer calls below, queued before the first of them blocks.
    GuidaModale guida({leggi, leggi, leggi});
    dialoghi.DlgHtmlEditorVisualizza(doc.cartella, 6, script, &vista);
    EXPECT_EQ(mostrato, script);

    // The user allows the scripts of the document's file.
    const QString file = doc.amb.Percorso(QStringLiteral("widgets.ac2"));
    // The permission is given to a file name, so a document without one gets it first. The
    // assertion below confirms that name and document match.
    if (doc.cartella->GetNomeFile().isEmpty())
        doc.cartella->GetTipoFile().SetNomeFile(file);
    ScriptHtmlAmmessi::Ammetti(file, true);
    ASSERT_TRUE(ScriptHtmlAmmessi::IsAmmesso(doc.cartella)) << file.toStdString();
    dialoghi.DlgHtmlEditorVisualizza(doc.cartella, 6, script, &vista);
    // Running the script gives the value of its last expression, 'ran ' + 42; before the
    // permission the source itself was shown.
    EXPECT_EQ(mostrato, QStringLiteral("ran 42"));

    // A script that never ends is stopped by the engine's limit and shows nothing.
    dialoghi.DlgHtmlEditorVisualizza(doc.cartella, 6, QStringLiteral("while (true) {}"), &vista);
    EXPECT_NE(mostrato, QStringLiteral("while (true) {}"));
    EXPECT_EQ(guida.Eseguiti(), 3);
    // The permission is kept outside this test, so it is taken back.
    ScriptHtmlAmmessi::Ammetti(file, false);
    IDialoghiTabelle::Set(nullptr);
}

// The attachments cell of the document's Documents table: the type is asked
// through the list dialog, the text edited in the HTML editor, and the
// attachment lands in the cell; cancelling leaves it as it was.
class TipoScelto : public DialoghiTabelleFinestra
{
public:
    // Stands in for the list dialog: it logs the question, the entries and the preselection, then
    // answers with risposta. An empty risposta cancels and leaves selezionati as it came.
    bool SceltaLista(const QString &titolo,
                     const QString &helpId,
                     const QList<QPair<QString, QString>> &valori,
                     bool mostraTesto,
                     QStringList &selezionati) override
    {
        domande << titolo + QLatin1Char('|') + helpId;
        for (const auto &valore : valori)
            voci << valore.second;
        EXPECT_FALSE(mostraTesto);
        preselezionati = selezionati;
        if (risposta.isEmpty())
            return false;
        selezionati = QStringList{risposta};
        return true;
    }

    // Holds an entry's key, not its position: "4" picks Image, which is the first entry shown, and
    // "2" picks Text.
    QString risposta;
    QStringList domande;
    QStringList voci;
    QStringList preselezionati;
};

TEST_F(KorDelegateProva, an_attachment_cell_asks_its_type_and_keeps_the_edited_text)
{
    KDTabDati *documenti = TabelleCartella::CreaTabellaDocumenti(*doc.cartella);
    ASSERT_NE(documenti, nullptr);
    // Declared before the view, so the view is destroyed while its model still exists.
    KorTableModel modello(documenti);
    KorTableView tabella;
    auto *delegateDoc = new KorDelegate(&tabella);
    tabella.setItemDelegate(delegateDoc);
    tabella.setModel(&modello);
    tabella.resize(600, 300);
    tabella.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabella));
    const QModelIndex cella = modello.GetIndexDaNcd(0, 105);
    ASSERT_TRUE(cella.isValid());
    TipoScelto dialoghi;
    IDialoghiTabelle::Set(&dialoghi);

    // Typing on the cell opens no line editor but asks for the external one.
    int richieste = 0;
    // The signal is only counted here and not connected to an editor as ComeLaPagina does. The
    // steps below call editCellExternally themselves.
    QObject::connect(
        delegateDoc, &KorDelegate::requestExternalEditor, [&richieste] { ++richieste; });
    tabella.setCurrentIndex(cella);
    QTest::keyClick(&tabella, Qt::Key_A);
    EXPECT_EQ(richieste, 1);
    EXPECT_EQ(tabella.viewport()->findChild<KorLineEdit *>(), nullptr);

    // The type dialog cancelled: nothing happens.
    GuidaModale guida;
    delegateDoc->editCellExternally(&tabella, &modello, cella);
    // An empty guide expects no window: the sum is 0 only if no step ran and no unexpected dialog
    // appeared.
    EXPECT_EQ(guida.Eseguiti() + guida.Inattesi(), 0);
    EXPECT_EQ(dialoghi.domande,
              QStringList{QStringLiteral("Select the type of the document|DlgExternalEditor")});
    EXPECT_EQ(dialoghi.voci,
              (QStringList{QStringLiteral("Image"),
                           QStringLiteral("Text"),
                           QStringLiteral("HTML text"),
                           QStringLiteral("CSS stylesheet"),
                           QStringLiteral("Javascript code")}));
    EXPECT_EQ(dialoghi.preselezionati, QStringList{QStringLiteral("1")});
    EXPECT_TRUE(cella.data(KorTableModel::RuoloTestoInterno).toString().isEmpty());

    // Text chosen, typed into the editor and accepted.
    dialoghi.risposta = QStringLiteral("2");
    // The step is queued before the call, which blocks while the editor is open.
    guida.Aggiungi([](QWidget *modale) {
        auto *testo = modale->findChild<QTextEdit *>();
        ASSERT_NE(testo, nullptr);
        EXPECT_FALSE(testo->isReadOnly());
        QTest::keyClicks(testo, QStringLiteral("Invoice 17"));
        QTest::mouseClick(korvel::PulsanteConTesto(modale, QStringLiteral("OK")), Qt::LeftButton);
    });
    delegateDoc->editCellExternally(&tabella, &modello, cella);
    EXPECT_EQ(guida.Eseguiti(), 1);
    CampoMimeType allegato;
    // The cell holds the attachment as JSON, so type and text are read through CampoMimeType and
    // not compared as raw text.
    ASSERT_TRUE(allegato.FromJson(cella.data(KorTableModel::RuoloTestoInterno).toString()));
    EXPECT_EQ(allegato.GetContentType(), CampoMimeType::CT_TEXT_PLAIN);
    EXPECT_EQ(allegato.GetTesto(), QStringLiteral("Invoice 17"));

    // Edited again, cancelled: the cell keeps its attachment; the type is not asked again.
    const QString salvato = cella.data(KorTableModel::RuoloTestoInterno).toString();
    guida.Aggiungi([](QWidget *modale) {
        EXPECT_EQ(modale->findChild<QTextEdit *>()->toPlainText(), QStringLiteral("Invoice 17"));
        QTest::keyClicks(modale->findChild<QTextEdit *>(), QStringLiteral(" lost"));
        QTest::keyClick(modale, Qt::Key_Escape);
    });
    delegateDoc->editCellExternally(&tabella, &modello, cella);
    EXPECT_EQ(cella.data(KorTableModel::RuoloTestoInterno).toString(), salvato);
    // Two questions in total, the cancelled one and the one answered with Text. For a filled cell
    // the type comes from the attachment.
    EXPECT_EQ(dialoghi.domande.size(), 2);

    // Viewing shows the text read-only.
    QString mostrato;
    guida.Aggiungi([&mostrato](QWidget *modale) {
        mostrato = modale->findChild<QTextEdit *>()->toPlainText();
        QTest::keyClick(modale, Qt::Key_Escape);
    });
    delegateDoc->viewCellContent(&tabella, &modello, cella);
    EXPECT_EQ(mostrato, QStringLiteral("Invoice 17"));
    // Three windows were driven: the accepted edit, the cancelled one and the viewer.
    EXPECT_EQ(guida.Eseguiti(), 3);
    EXPECT_EQ(guida.Inattesi(), 0);
    IDialoghiTabelle::Set(nullptr);
}


// A document with an attachments table whose first row holds a JPEG picture
// and an Html cell, and whose second row is empty, saved with the file
// writer and read back; opened in a table view wired as the page wires it.
class KorDelegateAllegati : public KorDelegateProva
{
protected:
    static constexpr int kAllegato = 105;
    static constexpr int kHtml = DataColumns::CD_HTML_TEXT;

    // Builds on the base fixture's document but shows the reopened copy in a second view, so the
    // attachments tested have gone through the file.
    void SetUp() override
    {
        KorDelegateProva::SetUp();
        KDTabDati *documenti = TabelleCartella::CreaTabellaDocumenti(*doc.cartella);
        ASSERT_NE(documenti, nullptr);
        // The views are changed in a local copy, and the new column exists in the table only after
        // SetListaViste.
        ListaViste viste = documenti->GetListaViste();
        viste.InserisciCampo(DataColumns::createDataColumn(
                                 kHtml, ParametriColonne(CArrotonda(2, CArrotonda::ARROT_HALF_UP))),
                             kAllegato);
        documenti->SetListaViste(viste);
        CampoMimeType foto;
        foto.SetContentType(CampoMimeType::CT_IMAGE_JPG);
        foto.SetPixmap(Immagine(20, 10, Qt::red));
        CampoMimeType html;
        html.SetContentType(CampoMimeType::CT_TEXT_HTML);
        html.SetTesto(QStringLiteral("<p>Paid <b>in full</b></p>"));
        TipoRiga prima;
        prima.CampoDatiSetString(kAllegato, foto.ToJson());
        prima.CampoDatiSetString(kHtml, html.ToJson());
        documenti->GetRigaList(RigaList::IdListaBase).SetRiga(0, prima);
        // This row gets a description only, so its attachment cell is empty, which the picture
        // test needs.
        TipoRiga seconda;
        seconda.CampoDatiSetString(1012, QStringLiteral("Contract"));
        documenti->GetRigaList(RigaList::IdListaBase).AppendRiga(seconda, true);
        ASSERT_TRUE(doc.amb.Salva(doc.cartella, QStringLiteral("attachments.ac2")));
        KorCartella *letto = doc.amb.Apri(QStringLiteral("attachments.ac2"));
        ASSERT_NE(letto, nullptr);
        ASSERT_NE(letto->GetDataUnit(KorCartella::IdTabellaDocumenti), nullptr);
        // The model is built on the document read back, not on the one that was filled above.
        modello =
            std::make_unique<KorTableModel>(letto->GetDataUnit(KorCartella::IdTabellaDocumenti));
        tabella.setModel(modello.get());
        delegato = new KorDelegate(&tabella);
        tabella.setItemDelegate(delegato);
        ComeLaPagina(tabella, delegato);
        tabella.resize(600, 300);
        tabella.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabella));
        QApplication::setActiveWindow(&tabella);
        tabella.setFocus();
        IDialoghiTabelle::Set(&dialoghi);
        // The picture editor asks its file through the program's answerer.
        dialoghiPrima = ToolMgr::GetDialoghi();
        ToolMgr::SetDialoghi(&finestra);
        ASSERT_TRUE(Cella(0, kHtml).isValid());
        // The size proves that the picture came through saving and reading before any test relies
        // on it.
        ASSERT_EQ(Allegato(0, kAllegato).GetPixmap().size(), QSize(20, 10));
    }
    void TearDown() override
    {
        // Null means that SetUp ended before it changed the answerer, or that there was none; then
        // nothing is put back.
        if (dialoghiPrima)
            ToolMgr::SetDialoghi(dialoghiPrima);
        IDialoghiTabelle::Set(nullptr);
        // The base part comes last, as it was set up first.
        KorDelegateProva::TearDown();
    }

    DialoghiFinestra finestra;
    IDialoghi *dialoghiPrima = nullptr;

    // The callers give their pictures different sizes and colours, so that the size alone tells
    // which one a cell holds.
    static QPixmap Immagine(int larghezza, int altezza, Qt::GlobalColor colore)
    {
        QPixmap immagine(larghezza, altezza);
        immagine.fill(colore);
        return immagine;
    }
    QModelIndex Cella(int riga, int ncd) const { return modello->GetIndexDaNcd(riga, ncd); }
    QString Valore(int riga, int ncd) const
    {
        return Cella(riga, ncd).data(KorTableModel::RuoloTestoInterno).toString();
    }
    CampoMimeType Allegato(int riga, int ncd) const
    {
        CampoMimeType allegato;
        allegato.FromJson(Valore(riga, ncd));
        return allegato;
    }
    // F2 on the cell, as the user opens it.
    void Apri(int riga, int ncd)
    {
        // F2 reaches the handler of ComeLaPagina, which calls edit(); for these cells the delegate
        // then asks for the external editor, and that opens a modal window. The call returns after
        // the guide's steps have closed it, so they must be queued before.
        tabella.setCurrentIndex(Cella(riga, ncd));
        QTest::keyClick(&tabella, Qt::Key_F2);
    }
    std::unique_ptr<KorTableModel> modello;
    // Separate from the base's vista, which also exists during these tests.
    KorTableView tabella;
    KorDelegate *delegato = nullptr;
    TipoScelto dialoghi;
    QTemporaryDir cartellaFile;
};

TEST_F(KorDelegateAllegati, an_html_cell_is_edited_as_html_and_keeps_its_attachment_form)
{
    // The table shows the kind of content, not the text, so edits are checked on the stored value.
    EXPECT_EQ(Cella(0, kHtml).data(Qt::DisplayRole).toString(), QStringLiteral("text/html"));
    GuidaModale guida;
    guida.Aggiungi([](QWidget *modale) {
        auto *testo = modale->findChild<QTextEdit *>();
        ASSERT_NE(testo, nullptr);
        EXPECT_EQ(testo->toPlainText(), QStringLiteral("Paid in full"));
        // The caret is moved to the end first, otherwise the new words would be typed in front of
        // the text.
        QTest::keyClick(testo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(testo, QStringLiteral(" on 3 May"));
        QTest::mouseClick(korvel::PulsanteConTesto(modale, QStringLiteral("OK")), Qt::LeftButton);
    });
    Apri(0, kHtml);
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(tabella.viewport()->findChild<KorLineEdit *>(), nullptr);
    EXPECT_TRUE(dialoghi.domande.isEmpty()) << "an Html cell asks no type";
    const CampoMimeType html = Allegato(0, kHtml);
    EXPECT_EQ(html.GetContentType(), CampoMimeType::CT_TEXT_HTML);
    QTextDocument letto;
    // The editor writes a whole HTML document, so the markup differs from the short paragraph
    // stored at first. Reading it back as a document compares the text alone.
    letto.setHtml(html.GetTesto());
    EXPECT_EQ(letto.toPlainText(), QStringLiteral("Paid in full on 3 May"));
    // Qt writes bold as a font weight in the style, so the original b tag would not be found.
    EXPECT_TRUE(html.GetTesto().contains(QLatin1String("font-weight:600"))) << "bold is kept";
    EXPECT_EQ(Cella(0, kHtml).data(Qt::DisplayRole).toString(), QStringLiteral("text/html"));

    // Cancelled: nothing changes.
    const QString salvato = Valore(0, kHtml);
    guida.Aggiungi([](QWidget *modale) {
        QTest::keyClicks(modale->findChild<QTextEdit *>(), QStringLiteral(" lost"));
        QTest::keyClick(modale, Qt::Key_Escape);
    });
    Apri(0, kHtml);
    EXPECT_EQ(Valore(0, kHtml), salvato);

    // Viewing shows the HTML's text, not the stored form.
    QString mostrato;
    guida.Aggiungi([&mostrato](QWidget *modale) {
        mostrato = modale->findChild<QTextEdit *>()->toPlainText();
        QTest::keyClick(modale, Qt::Key_Escape);
    });
    delegato->viewCellContent(&tabella, modello.get(), Cella(0, kHtml));
    EXPECT_EQ(mostrato, QStringLiteral("Paid in full on 3 May"));
    EXPECT_EQ(guida.Eseguiti(), 3);
    EXPECT_EQ(guida.Inattesi(), 0);
}

TEST_F(KorDelegateAllegati, a_picture_cell_takes_the_picture_and_the_format_the_editor_ends_with)
{
    ASSERT_TRUE(cartellaFile.isValid());
    const QString png = cartellaFile.filePath(QStringLiteral("scan.png"));
    const QString jpg = cartellaFile.filePath(QStringLiteral("photo.jpg"));
    // The sizes 30x20 and 16x8 differ from the stored 20x10, so each check can tell whose picture
    // it sees.
    ASSERT_TRUE(Immagine(30, 20, Qt::blue).save(png, "PNG"));
    ASSERT_TRUE(Immagine(16, 8, Qt::green).save(jpg, "JPG"));
    EXPECT_EQ(Cella(0, kAllegato).data(Qt::DisplayRole).toString(), QStringLiteral("image/jpg"));

    // Opened on the cell's picture; cancelled, the cell stays.
    const QString prima = Valore(0, kAllegato);
    GuidaModale guida;
    guida.Aggiungi([](QWidget *modale) {
        auto *editor = qobject_cast<KorImageEditor *>(modale);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->image().size(), QSize(20, 10));
        EXPECT_EQ(editor->imageFormat(), QByteArray("JPG"));
        // Zooming changes only the view; together with the cancel it must leave the cell as it
        // was.
        editor->zoomInAction()->trigger();
        QTest::keyClick(modale, Qt::Key_Escape);
    });
    Apri(0, kAllegato);
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(Valore(0, kAllegato), prima);

    // Another picture opened from a PNG file and accepted: the cell turns PNG.
    guida.Aggiungi([](QWidget *modale) {
        auto *editor = qobject_cast<KorImageEditor *>(modale);
        ASSERT_NE(editor, nullptr);
        // Pressed after this step returns, so the file dialog it opens gets the next step.
        QTimer::singleShot(0, editor, [editor] {
            EXPECT_TRUE(editor->openFromFile());
            QTest::mouseClick(korvel::PulsanteConTesto(editor, QStringLiteral("OK")),
                              Qt::LeftButton);
        });
    });
    // Second step of this command: it answers the file dialog that openFromFile opens from inside
    // the first one.
    guida.Aggiungi(GuidaModale::ScegliFile(png));
    Apri(0, kAllegato);
    // One step from the cancelled edit and two from this one, the editor and the file dialog.
    EXPECT_EQ(guida.Eseguiti(), 3);
    CampoMimeType allegato = Allegato(0, kAllegato);
    EXPECT_EQ(allegato.GetContentType(), CampoMimeType::CT_IMAGE_PNG);
    EXPECT_EQ(allegato.GetPixmap().size(), QSize(30, 20));
    // The colour can be compared exactly because PNG is lossless; for the JPEG further down only
    // the size is checked.
    EXPECT_EQ(allegato.GetPixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(Cella(0, kAllegato).data(Qt::DisplayRole).toString(), QStringLiteral("image/png"));

    // An empty cell: the type asked, "Image" chosen; the file choice comes first.
    // Cancelling it ends the command before any editor.
    dialoghi.risposta = QStringLiteral("4");
    guida.Aggiungi(GuidaModale::Rifiuta());
    Apri(1, kAllegato);
    EXPECT_EQ(guida.Eseguiti(), 4);
    // The type was asked once, for the empty cell; the two edits of the filled one asked nothing.
    EXPECT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(Valore(1, kAllegato).isEmpty());

    // The order of the steps is the order of the windows: the file dialog comes first here, then
    // the editor with the chosen picture.
    guida.Aggiungi(GuidaModale::ScegliFile(jpg));
    guida.Aggiungi([](QWidget *modale) {
        auto *editor = qobject_cast<KorImageEditor *>(modale);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->image().size(), QSize(16, 8));
        QTest::mouseClick(korvel::PulsanteConTesto(modale, QStringLiteral("OK")), Qt::LeftButton);
    });
    Apri(1, kAllegato);
    EXPECT_EQ(guida.Eseguiti(), 6);
    allegato = Allegato(1, kAllegato);
    EXPECT_EQ(allegato.GetContentType(), CampoMimeType::CT_IMAGE_JPG);
    EXPECT_EQ(allegato.GetPixmap().size(), QSize(16, 8));
    EXPECT_EQ(Cella(1, kAllegato).data(Qt::DisplayRole).toString(), QStringLiteral("image/jpg"));
    // The picture in the first row was accepted earlier in the test; its stored text still equals
    // its own decoded and encoded form.
    EXPECT_EQ(Valore(0, kAllegato), Allegato(0, kAllegato).ToJson()) << "the other row stays";
    EXPECT_EQ(guida.Inattesi(), 0);
}

// Without the window layer's dialogs a picture cell is left alone: no editor
// blocks a headless run.
TEST_F(KorDelegateAllegati, without_installed_dialogs_a_picture_cell_opens_nothing)
{
    // SetUp has installed the dialogs, so they are taken out again here; TearDown can do the same
    // once more.
    IDialoghiTabelle::Set(nullptr);
    const QString prima = Valore(0, kAllegato);
    GuidaModale guida;
    Apri(0, kAllegato);
    // A window opened through a posted event would appear now and be counted by the guide, which
    // has no step for it.
    QCoreApplication::processEvents();
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(Valore(0, kAllegato), prima);
}

} // namespace
