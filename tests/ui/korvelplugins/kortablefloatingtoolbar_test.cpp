// The floating toolbar over the current cell, and the link label.
#include "ui/korvelplugins/kortablefloatingtoolbar.h"

#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/korvelplugins/kordelegate.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/korlabel.h"
#include "ui/korvelplugins/kortableview.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

// Counts the paint events of a widget.
class ContaPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paint;
        return false;
    }
    int paint = 0;
};

class KorTableFloatingToolbarProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido());
        vista.setModel(doc.modello.get());
        barra = new KorTableFloatingToolbar(&vista);
        barra->addAction(QStringLiteral("Edit"));
        vista.resize(400, 300);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        // Exactly five whole rows visible out of sixteen.
        for (int i = 0; i < 3; ++i) {
            vista.resize(400, vista.height() - vista.viewport()->height() + 5 * vista.rowHeight(0));
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(vista.viewport()->height(), 5 * vista.rowHeight(0));
        // Row 6 in the middle of rows 4-8, in a column away from both side edges.
        vista.verticalScrollBar()->setValue(kRiga - 2);
        const int colonna = vista.columnAt(vista.viewport()->width() / 2);
        ASSERT_GT(colonna, vista.columnAt(0));
        ASSERT_LT(colonna, vista.columnAt(vista.viewport()->width() - 1));
        vista.setCurrentIndex(doc.modello->index(kRiga, colonna));
        ASSERT_EQ(vista.indexAt(QPoint(0, 0)).row(), kRiga - 2);
        MostraBarra();
    }

    void MostraBarra()
    {
        const QRect cella = vista.visualRect(vista.currentIndex());
        barra->requestMoveFromDelegate(cella.right(), cella.top());
        barra->adjustToSizeHint();
        barra->show();
        QCoreApplication::processEvents();
    }

    static constexpr int kRiga = 6;
    widgettest::DocumentoWidget doc;
    KorTableView vista;
    KorTableFloatingToolbar *barra = nullptr;
};

TEST_F(KorTableFloatingToolbarProva, scrolling_the_cell_to_an_edge_row_or_column_hides_the_toolbar)
{
    ASSERT_TRUE(vista.isCurrentCellInside());
    QScrollBar *verticale = vista.verticalScrollBar();
    QScrollBar *orizzontale = vista.horizontalScrollBar();
    const int alto = verticale->value();
    const int sinistra = orizzontale->value();
    // One row either way keeps the cell well inside.
    for (int passo : {1, -1}) {
        verticale->setValue(alto + passo);
        EXPECT_TRUE(barra->isVisible()) << "one row by " << passo;
        verticale->setValue(alto);
    }
    ASSERT_TRUE(barra->isVisible());

    const QModelIndex corrente = vista.currentIndex();
    struct Caso
    {
        const char *nome;
        QScrollBar *barraScorrimento;
        int valore;
        // Where the current cell must land: on the first visible row or column,
        // or on the last visible row.
        std::function<bool()> alBordo;
    };
    const int ultimaY = vista.viewport()->height() - 1;
    const Caso casi[] = {
        {"first row", verticale, kRiga, [&] { return vista.rowAt(0) == kRiga; }},
        {"last row", verticale, kRiga - 4, [&] { return vista.rowAt(ultimaY) == kRiga; }},
        {"first column",
         orizzontale,
         vista.horizontalHeader()->visualIndex(corrente.column()),
         [&] { return vista.columnAt(0) == corrente.column(); }},
    };
    for (const Caso &caso : casi) {
        verticale->setValue(alto);
        orizzontale->setValue(sinistra);
        MostraBarra();
        ASSERT_TRUE(barra->isVisible()) << caso.nome;
        ContaPaint conta;
        vista.viewport()->installEventFilter(&conta);
        caso.barraScorrimento->setValue(caso.valore);
        ASSERT_TRUE(caso.alBordo()) << caso.nome;
        EXPECT_FALSE(barra->isVisible()) << caso.nome;
        QCoreApplication::processEvents();
        EXPECT_GT(conta.paint, 0) << caso.nome;
        vista.viewport()->removeEventFilter(&conta);
    }
}

TEST_F(KorTableFloatingToolbarProva, the_toolbar_moves_to_the_delegate_point_in_view_coordinates)
{
    barra->requestMoveFromDelegate(30, 40);
    EXPECT_EQ(barra->pos(), vista.viewport()->mapTo(&vista, QPoint(30, 40)));
    // The action has no icon: the asked size stays.
    barra->setButtonSize(32);
    EXPECT_EQ(barra->iconSize(), QSize(32, 16));
}

// The delegate places the toolbar while it paints the current cell and the
// page asks for it: at the cell's right end, straddling its top edge.
class BarraDelDelegate : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido());
        vista.setModel(doc.modello.get());
        delegate = new KorDelegate(&vista);
        vista.setItemDelegate(delegate);
        barra = new KorTableFloatingToolbar(&vista);
        barra->addAction(QStringLiteral("Edit"));
        barra->addAction(QStringLiteral("Show"));
        barra->hide();
        delegate->setFloatingToolbar(barra);
        // What the page does: the current cell is the toolbar's, and it answers the delegate.
        QObject::connect(vista.selectionModel(),
                         &QItemSelectionModel::currentChanged,
                         [this](const QModelIndex &corrente) {
                             delegate->setToolbarIndex(corrente);
                         });
        QObject::connect(delegate, &KorDelegate::paintedCurrentIndex, [this](bool &mostra) {
            ++domande;
            mostra = risposta;
        });
        vista.resize(700, 400);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        QApplication::setActiveWindow(&vista);
        vista.setFocus();
    }

    void Dipingi()
    {
        vista.viewport()->repaint();
        QCoreApplication::processEvents();
    }

    // Where the toolbar belongs over the current cell, in the view's coordinates.
    QRect Atteso() const
    {
        const QRect cella = vista.visualRect(vista.currentIndex());
        const QSize dimensione = barra->sizeHint();
        const int x =
            cella.width() < dimensione.width() ? cella.left() : cella.right() - dimensione.width();
        return QRect(vista.viewport()->mapTo(&vista, QPoint(x, cella.top() - dimensione.height() / 2)),
                     dimensione);
    }

    widgettest::DocumentoWidget doc;
    KorTableView vista;
    KorDelegate *delegate = nullptr;
    KorTableFloatingToolbar *barra = nullptr;
    bool risposta = true;
    int domande = 0;
};

TEST_F(BarraDelDelegate, the_toolbar_follows_the_current_cell_moved_by_keys)
{
    const QModelIndex inizio = doc.Indice(2, 1012);
    ASSERT_TRUE(inizio.isValid());
    doc.MostraSolo(vista, {1010, 1012, 1350, 1351, 1352});
    // The next shown column right of the start is narrower than the toolbar.
    QHeaderView *intestazione = vista.horizontalHeader();
    int stretta = -1;
    for (int v = intestazione->visualIndex(inizio.column()) + 1;
         stretta < 0 && v < intestazione->count();
         ++v) {
        if (!vista.isColumnHidden(intestazione->logicalIndex(v)))
            stretta = intestazione->logicalIndex(v);
    }
    ASSERT_GE(stretta, 0);
    vista.setColumnWidth(stretta, 12);
    vista.setColumnWidth(inizio.column(), 200);
    vista.setCurrentIndex(inizio);
    Dipingi();
    ASSERT_TRUE(barra->isVisible());
    ASSERT_GT(vista.columnWidth(inizio.column()), barra->sizeHint().width());
    const QRect cella = vista.visualRect(inizio);
    const QRect suCella(vista.viewport()->mapTo(&vista, cella.topLeft()), cella.size());
    EXPECT_EQ(barra->geometry(), Atteso());
    // Its right end inside the cell, its middle on the cell's top edge.
    EXPECT_LE(barra->geometry().right(), suCella.right());
    EXPECT_GT(barra->geometry().right(), suCella.right() - 3);
    EXPECT_LE(std::abs(barra->geometry().center().y() - suCella.top()), 1);

    struct Passo
    {
        const char *nome;
        Qt::Key tasto;
        int riga;
        bool sinistraCella; // the toolbar starts at the cell's left edge
    };
    const Passo passi[] = {
        {"down", Qt::Key_Down, 3, false},
        {"down again", Qt::Key_Down, 4, false},
        {"right into the narrow column", Qt::Key_Right, 4, true},
        {"up", Qt::Key_Up, 3, true},
        {"back left", Qt::Key_Left, 3, false},
        {"up to the first rows", Qt::Key_Up, 2, false},
    };
    for (const Passo &passo : passi) {
        QTest::keyClick(&vista, passo.tasto);
        Dipingi();
        const QModelIndex corrente = vista.currentIndex();
        ASSERT_EQ(corrente.row(), passo.riga) << passo.nome;
        EXPECT_TRUE(barra->isVisible()) << passo.nome;
        EXPECT_EQ(barra->geometry(), Atteso()) << passo.nome;
        const int sinistra = vista.viewport()->mapTo(&vista, vista.visualRect(corrente).topLeft()).x();
        EXPECT_EQ(barra->x() == sinistra, passo.sinistraCella) << passo.nome;
    }
}

TEST_F(BarraDelDelegate, the_toolbar_hides_when_the_page_does_not_ask_for_it)
{
    vista.setCurrentIndex(doc.Indice(3, 1012));
    Dipingi();
    ASSERT_TRUE(barra->isVisible());
    const QRect prima = barra->geometry();

    // The page says no, as while a cell is being edited.
    risposta = false;
    QTest::keyClick(&vista, Qt::Key_Down);
    Dipingi();
    EXPECT_FALSE(barra->isVisible());

    // Yes again: it shows over the new cell.
    risposta = true;
    QTest::keyClick(&vista, Qt::Key_Down);
    Dipingi();
    EXPECT_TRUE(barra->isVisible());
    EXPECT_EQ(barra->geometry(), Atteso());
    EXPECT_NE(barra->geometry(), prima);

    // Without a toolbar cell nobody is asked and the toolbar stays as it is.
    delegate->setToolbarIndex(QModelIndex());
    const int chieste = domande;
    Dipingi();
    EXPECT_EQ(domande, chieste);
    EXPECT_TRUE(barra->isVisible());
}

TEST(KorLabel, a_press_or_a_key_is_one_link_click)
{
    QWidget finestra;
    auto *etichetta = new KorLabel(&finestra);
    etichetta->setText(QStringLiteral("View 1"));
    etichetta->setGeometry(5, 5, 80, 20);
    finestra.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
    QSignalSpy clic(etichetta, &KorLabel::linkClicked);
    QTest::mouseClick(etichetta, Qt::LeftButton);
    EXPECT_EQ(clic.count(), 1);
    // Through the window, so that the second press arrives as a double click
    // (press, release, double click, release), as from a real mouse.
    QWindow *schermo = finestra.windowHandle();
    ASSERT_NE(schermo, nullptr);
    QTest::mouseDClick(schermo, Qt::LeftButton, {}, etichetta->geometry().center());
    EXPECT_EQ(clic.count(), 3);
    struct Tasto
    {
        Qt::Key tasto;
        int clic;
    };
    for (const Tasto &caso : {Tasto{Qt::Key_Space, 1},
                              Tasto{Qt::Key_Return, 1},
                              Tasto{Qt::Key_Enter, 1},
                              Tasto{Qt::Key_A, 0}}) {
        const int prima = clic.count();
        QTest::keyClick(etichetta, caso.tasto);
        EXPECT_EQ(clic.count() - prima, caso.clic) << QKeySequence(caso.tasto).toString().toStdString();
    }

    etichetta->setLinkActive();
    EXPECT_EQ(etichetta->property("linkState").toInt(), 1);
    EXPECT_EQ(etichetta->cursor().shape(), Qt::PointingHandCursor);
    etichetta->setLinkInactive();
    EXPECT_EQ(etichetta->linkState(), 2);
    EXPECT_EQ(etichetta->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
