// The floating toolbar over the current cell, and the link label.
#include "ui/korvelplugins/kortablefloatingtoolbar.h"

#include "tests/ui/korvelplugins/widgettestsupport.h"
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
