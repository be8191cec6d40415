// The table view over the Transactions of a saved double-entry document,
// driven by keys and the mouse on the offscreen platform.
#include "ui/korvelplugins/kortableview.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using widgettest::DocumentoWidget;

// These are field numbers, not column positions. Indice() takes a row and a field number and
// returns the index, and a test that needs the position in the model asks that index for column().
// Mixing the two up would address a column that does not exist, or the wrong one.
constexpr int kData = 1010;
constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kImporto = 1352;

// Every test gets a new document and a new view already on screen. Premi() and Clic() feed it
// input, and EditorAperto() tells whether an edit came of it; the tests then read the current
// index, the selection or the signals.
class KorTableViewProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test dereferences the
        // model of a document that did not load.
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        vista.setModel(doc.modello.get());
        vista.resize(700, 400);
        vista.show();
        // Clicks are aimed with visualRect(), so the window has to be exposed and laid out before
        // a test computes a position.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    }

    // Sends the key to the view itself, not to its viewport, and returns only after the posted
    // events have run. Without that last step a test would read the current index before a block
    // jump has arrived.
    void Premi(int key, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
    {
        QTest::keyClick(&vista, Qt::Key(key), modificatori);
        // A block jump arrives as a posted mouse press.
        QCoreApplication::processEvents();
    }

    // Waits longer than the delayed edit of a click on a selected cell.
    bool EditorAperto()
    {
        QElapsedTimer tempo;
        tempo.start();
        // With a double-click interval of 400 ms this polls for up to 700 ms. An open editor ends
        // the wait at once; only the answer "no editor" costs the full time.
        while (tempo.elapsed() < QApplication::doubleClickInterval() + 300) {
            QCoreApplication::processEvents();
            // Item views create their editors as children of the viewport, so a line edit found
            // there is an open cell editor.
            if (vista.viewport()->findChild<QLineEdit *>())
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // visualRect() answers in viewport coordinates, which is why the click goes to the viewport
    // and not to the view. The cell has to be visible: a hidden one has an empty rectangle.
    void Clic(const QModelIndex &indice, Qt::KeyboardModifiers modificatori = Qt::NoModifier)
    {
        QTest::mouseClick(
            vista.viewport(), Qt::LeftButton, modificatori, vista.visualRect(indice).center());
    }

    // The document is declared before the view, so it is destroyed after it and the model outlives
    // the view that shows it.
    DocumentoWidget doc;
    KorTableView vista;
};

TEST_F(KorTableViewProva, a_key_claimed_by_the_owner_does_nothing_else)
{
    vista.setCurrentIndex(doc.Indice(0, kDescrizione));
    int offerti = 0;
    QObject::connect(&vista, &KorTableView::beforeKeyPress, [&offerti](beforeQKeyEvent &e) {
        // The modifier keys come as presses of their own.
        if (e.event->key() != Qt::Key_Control)
            ++offerti;
        e.handled = true;
    });
    Premi(Qt::Key_Down);
    QTest::keyClicks(&vista, QStringLiteral("x"));
    Premi(Qt::Key_Right, Qt::ControlModifier);
    // Down, "x" and Right make three. QTest also sends Ctrl as a press of its own, which would
    // make four if the handler counted it.
    EXPECT_EQ(offerti, 3);
    EXPECT_EQ(vista.currentIndex(), doc.Indice(0, kDescrizione));
    EXPECT_EQ(vista.viewport()->findChild<QLineEdit *>(), nullptr);
}

// Ctrl+Right over row 2 shown with the given columns only; the row holds a
// date, a description and a credit account; its document number, debit
// account and amount are empty.
struct SaltoCase
{
    const char *nome;
    // Field numbers of the columns left visible. Their order here has no effect, since the test
    // only looks up whether a column is in the list; the order on screen is the model's.
    std::vector<int> colonne;
    int partenza;
    std::optional<int> arrivo; // none: the key does nothing
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class KorTableViewSalto : public KorTableViewProva, public ::testing::WithParamInterface<SaltoCase>
{};

TEST_P(KorTableViewSalto, ctrl_right_jumps_to_the_edge_of_the_block)
{
    const SaltoCase &c = GetParam();
    const int riga = 2;
    // Empties the debit account and the amount, so that the row has the gaps the cases count on.
    for (int ncd : {kDare, kImporto})
        ASSERT_TRUE(doc.modello->SetCampoDati(riga, doc.Indice(riga, ncd).column(), QString(), false));
    // The loop goes over every model column and sets both states, hidden or shown, so the outcome
    // does not depend on what the view hid by default.
    for (int colonna = 0; colonna < doc.modello->columnCount(); ++colonna) {
        const int ncd = doc.modello->GetColonna(colonna).GetNrCampoDati();
        vista.setColumnHidden(colonna,
                              std::find(c.colonne.begin(), c.colonne.end(), ncd) == c.colonne.end());
    }
    vista.setCurrentIndex(doc.Indice(riga, c.partenza));
    Premi(Qt::Key_Right, Qt::ControlModifier);
    // A case without a target expects the start cell again: value_or() turns "does nothing" into
    // "still at partenza".
    const QModelIndex atteso = doc.Indice(riga, c.arrivo.value_or(c.partenza));
    EXPECT_EQ(vista.currentIndex(), atteso)
        << "now at column " << vista.currentIndex().column() << ", expected " << atteso.column();
}

// In row 2 date, description and credit account are filled. With date, description, debit, credit
// visible, a jump from the date stops at the description, the last filled cell before the empty
// debit. With date, document, description visible, the neighbour is already empty, so the jump
// crosses it to the description. With only the empty amount to the right of the credit account,
// the key leaves the current cell alone.
const SaltoCase kSalti[] = {
    {"filled_to_end_of_its_block", {kData, kDescrizione, kDare, kAvere}, kData, kDescrizione},
    {"filled_to_start_of_next_block", {kData, kDoc, kDescrizione}, kData, kDescrizione},
    {"filled_over_a_gap", {kDescrizione, kDare, kAvere, kImporto}, kDescrizione, kAvere},
    {"empty_to_first_filled", {kDoc, kDare, kDescrizione, kAvere}, kDoc, kDescrizione},
    {"empty_to_the_filled_last_cell", {kDoc, kDare, kAvere}, kDoc, kAvere},
    {"filled_block_running_to_the_end", {kData, kDescrizione, kAvere}, kData, kAvere},
    {"filled_with_only_empty_cells_beyond", {kAvere, kImporto}, kAvere, std::nullopt},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casi,
                         KorTableViewSalto,
                         ::testing::ValuesIn(kSalti),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(KorTableViewProva, shift_ctrl_down_selects_as_a_shift_click_on_the_target)
{
    // Descriptions are filled down to the empty one of the last transaction.
    vista.setCurrentIndex(doc.Indice(1, kDescrizione));
    Premi(Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
    // Finds the expected target from the data, not from a fixed row number: it stops at the last
    // row whose successor has an empty description.
    int ultima = 1;
    while (!doc.Indice(ultima + 1, kDescrizione).data().toString().isEmpty())
        ++ultima;
    EXPECT_EQ(vista.currentIndex(), doc.Indice(ultima, kDescrizione));
    const QModelIndexList selezione = vista.korSelectedIndexes();
    // The selection runs from row 1 to row ultima, both included, which is ultima cells: rows 1 to
    // 5 would be 5.
    EXPECT_EQ(selezione.size(), ultima);
    EXPECT_TRUE(vista.selectionModel()->isSelected(doc.Indice(1, kDescrizione)));
    EXPECT_FALSE(vista.selectionModel()->isSelected(doc.Indice(0, kDescrizione)));
}

TEST_F(KorTableViewProva, shift_keys_extend_a_selection_of_whole_rows)
{
    QItemSelectionModel *selezione = vista.selectionModel();
    const int ultimaColonna = doc.modello->columnCount() - 1;
    // Selects rows 5 to 10 across all columns, since selectedRows() reports a row only when all of
    // it is selected.
    selezione->select(QItemSelection(doc.modello->index(5, 0), doc.modello->index(10, ultimaColonna)),
                      QItemSelectionModel::Select);
    // NoUpdate moves the current cell to row 10 without touching the selection just made. The
    // current cell then sits at the bottom edge, the one the Shift keys move.
    selezione->setCurrentIndex(doc.Indice(10, kDescrizione), QItemSelectionModel::NoUpdate);
    const auto righe = [&] {
        QList<int> r;
        for (const QModelIndex &i : selezione->selectedRows())
            r.append(i.row());
        // selectedRows() promises no order, so the rows are sorted before they are compared with a
        // list.
        std::sort(r.begin(), r.end());
        return r;
    };

    // The current cell goes from row 10 to 9 and row 10 drops out, while row 5 stays as the fixed
    // end. The Down that follows takes row 10 back in.
    Premi(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(righe(), (QList<int>{5, 6, 7, 8, 9}));
    Premi(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(righe(), (QList<int>{5, 6, 7, 8, 9, 10}));

    // Across whole rows the selection is not rebuilt: it does not even change.
    const QModelIndex prima = vista.currentIndex();
    // The spy starts after the Up and Down steps, whose changes would otherwise be counted too.
    QSignalSpy cambiata(selezione, &QItemSelectionModel::selectionChanged);
    Premi(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(cambiata.count(), 0);
    EXPECT_EQ(vista.currentIndex().row(), prima.row());
    EXPECT_EQ(vista.currentIndex().column(), prima.column() - 1);
    EXPECT_EQ(righe(), (QList<int>{5, 6, 7, 8, 9, 10}));
}

TEST_F(KorTableViewProva, tab_on_the_last_editable_cell_asks_once_for_a_new_row)
{
    const int ultima = doc.modello->rowCount() - 1;
    int colonna = doc.modello->columnCount() - 1;
    // Walks left from the last column past hidden and read-only cells. Column 0 is accepted
    // untested, so the isLastCell() assertion below confirms the cell found.
    while (colonna > 0
           && (vista.isColumnHidden(colonna)
               || !doc.modello->index(ultima, colonna).flags().testFlag(Qt::ItemIsEditable)))
        --colonna;
    const QModelIndex fine = doc.modello->index(ultima, colonna);
    ASSERT_TRUE(vista.isLastCell(fine));
    // The same column one row higher must not count as last, so both row and column matter.
    ASSERT_FALSE(vista.isLastCell(doc.modello->index(ultima - 1, colonna)));
    vista.setCurrentIndex(fine);
    QSignalSpy nuove(&vista, &KorTableView::newLineRequired);
    Premi(Qt::Key_Tab);
    EXPECT_EQ(nuove.count(), 1);
    EXPECT_EQ(vista.currentIndex(), fine);

    // Elsewhere Tab moves on.
    vista.setCurrentIndex(doc.Indice(0, kData));
    Premi(Qt::Key_Tab);
    // Still one: the spy also covers this second Tab, which must not ask for a row.
    EXPECT_EQ(nuove.count(), 1);
    EXPECT_NE(vista.currentIndex(), doc.Indice(0, kData));
}

TEST_F(KorTableViewProva, a_column_drag_is_reported_once_at_the_release)
{
    QHeaderView *header = vista.horizontalHeader();
    const int colonna = header->logicalIndexAt(5);
    // The last pixel inside the section, where the header takes a press as the start of a resize.
    // A section at 0 with width 100 gives 99.
    const int bordo = header->sectionViewportPosition(colonna) + header->sectionSize(colonna) - 1;
    const int y = header->height() / 2;
    QSignalSpy resize(&vista, &KorTableView::columnMouseResized);
    // The header is a scroll area and gets its mouse input through the viewport. The last argument
    // is the button state after the event, hence NoButton for a release.
    const auto invia = [header](QEvent::Type tipo, int x, int y, Qt::MouseButtons bottoni) {
        QMouseEvent evento(tipo, QPoint(x, y), Qt::LeftButton, bottoni, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &evento);
    };

    invia(QEvent::MouseButtonPress, bordo, y, Qt::LeftButton);
    for (int dx = 5; dx <= 30; dx += 5)
        invia(QEvent::MouseMove, bordo + dx, y, Qt::LeftButton);
    // The six moves already resize the section, yet nothing is reported until the button goes up.
    EXPECT_EQ(resize.count(), 0);
    invia(QEvent::MouseButtonRelease, bordo + 30, y, Qt::NoButton);
    ASSERT_EQ(resize.count(), 1);
    EXPECT_EQ(resize.at(0).at(0).toInt(), colonna);
    EXPECT_EQ(resize.at(0).at(1).toInt(), header->sectionSize(colonna));

    // A click in the middle of a section resizes nothing.
    const int centro = header->sectionViewportPosition(colonna) + header->sectionSize(colonna) / 2;
    invia(QEvent::MouseButtonPress, centro, y, Qt::LeftButton);
    invia(QEvent::MouseButtonRelease, centro, y, Qt::NoButton);
    EXPECT_EQ(resize.count(), 1);
}

TEST_F(KorTableViewProva, a_click_on_a_selected_cell_opens_no_editor_while_two_are_selected)
{
    // SelectedClicked makes a click on an already selected cell start an edit; without it the test
    // would pass with no block at all.
    vista.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    vista.setBlockEditOnMultiSelection(true);
    const QModelIndex a = doc.Indice(1, kDescrizione);
    const QModelIndex b = doc.Indice(2, kDescrizione);
    Clic(a);
    Clic(b, Qt::ShiftModifier);
    ASSERT_EQ(vista.korSelectedIndexes().size(), 2);
    Clic(b);
    // The press already reduced the selection to b in a plain view: the
    // block holds because the selection spanned two cells at the release.
    EXPECT_FALSE(EditorAperto());

    Clic(a);
    ASSERT_EQ(vista.korSelectedIndexes().size(), 1);
    // Keeps the two clicks on the same cell further apart than a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    Clic(a);
    // The counterpart to the blocked case: with one cell selected the same click does open the
    // editor.
    EXPECT_TRUE(EditorAperto());
}

// A section narrower than its one-word title shows the title's start and an
// ellipsis ("Acco…"), not a cut of it ("Accoun", or "urrenc" centred): the
// header paints the label as the program's style paints the elided title.
TEST_F(KorTableViewProva, a_title_wider_than_its_column_is_drawn_elided)
{
    QHeaderView *header = vista.horizontalHeader();
    const QString titolo = QStringLiteral("Currency");
    const QFontMetrics metrica = header->fontMetrics();
    // Little more than half the title's width, so the title cannot fit.
    const QRect rettangolo(0, 0, metrica.horizontalAdvance(titolo) / 2 + 4, metrica.height() + 6);
    const auto disegna = [&](const QStyle *stile, const QString &testo) {
        QImage immagine(rettangolo.size(), QImage::Format_ARGB32);
        immagine.fill(Qt::white);
        QPainter pittore(&immagine);
        pittore.setFont(header->font());
        QStyleOptionHeader opzione;
        opzione.initFrom(header);
        // Set after initFrom(), which fills in the header's own rectangle.
        opzione.rect = rettangolo;
        opzione.text = testo;
        opzione.textAlignment = Qt::AlignCenter;
        stile->drawControl(QStyle::CE_HeaderLabel, &opzione, &pittore, header);
        return immagine;
    };
    const QImage dellHeader = disegna(header->style(), titolo);
    const QString accorciato = metrica.elidedText(titolo, Qt::ElideRight, rettangolo.width());
    // Makes sure the full and the elided title look different in the program's style; if they were
    // equal, the next comparison would prove nothing.
    EXPECT_NE(disegna(QApplication::style(), titolo), disegna(QApplication::style(), accorciato));
    EXPECT_EQ(dellHeader, disegna(QApplication::style(), accorciato));
    // A title that fits is drawn as it is.
    const QString corto = QStringLiteral("Cu");
    EXPECT_EQ(disegna(header->style(), corto), disegna(QApplication::style(), corto));
}

TEST_F(KorTableViewProva, row_heights_follow_the_style_and_multi_line_rows_grow)
{
    // Row 1 in the largest font, row 2 wraps its long description.
    TipoRiga riga;
    // SetRiga() takes a whole row, so the row is read first and only one field of it is changed.
    ASSERT_TRUE(doc.movimenti->GetRiga(1, riga));
    riga.stile = 140;
    ASSERT_TRUE(doc.movimenti->SetRiga(1, riga));
    ASSERT_TRUE(doc.movimenti->GetRiga(2, riga));
    riga.aCapo = true;
    ASSERT_TRUE(doc.movimenti->SetRiga(2, riga));
    ASSERT_TRUE(doc.modello->SetCampoDati(
        2, doc.Indice(2, kDescrizione).column(), QStringLiteral("Sales south ").repeated(12), false));
    // Column positions, not field numbers, hence column().
    vista.multiLineColumns = {doc.Indice(0, kDescrizione).column()};
    // The width has to be set before updateRowHeights(), because it decides how many lines the 144
    // characters wrap into.
    vista.setColumnWidth(doc.Indice(0, kDescrizione).column(), 120);

    vista.updateRowHeights();
    const int base = vista.verticalHeader()->defaultSectionSize();
    EXPECT_GT(base, 0);
    // Rows 0 and 3 were not changed and serve as the measure for rows 1 and 2.
    EXPECT_EQ(vista.rowHeight(0), base);
    EXPECT_EQ(vista.rowHeight(3), base);
    EXPECT_GT(vista.rowHeight(1), base);
    EXPECT_GT(vista.rowHeight(2), 3 * base);

    // The scroll range follows the new heights: at its end the last row is
    // whole, one row earlier it is cut off.
    QScrollBar *scorrimento = vista.verticalScrollBar();
    // Without a scroll range the step to maximum() - 1 would be clamped and the check at the end
    // would be meaningless.
    ASSERT_GT(scorrimento->maximum(), 0);
    const QModelIndex ultima = doc.modello->index(doc.modello->rowCount() - 1, 0);
    const int fondo = vista.viewport()->height() - 1;
    scorrimento->setValue(scorrimento->maximum());
    EXPECT_LE(vista.visualRect(ultima).bottom(), fondo);
    scorrimento->setValue(scorrimento->maximum() - 1);
    EXPECT_GT(vista.visualRect(ultima).bottom(), fondo);
}

} // namespace
