// The floating toolbar over the current cell, and the link label.
#include "ui/korvelplugins/kortablefloatingtoolbar.h"

#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/korvelplugins/korlabel.h"
#include "ui/korvelplugins/kortableview.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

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
        // Exactly five whole rows visible out of fifteen.
        for (int i = 0; i < 3; ++i) {
            vista.resize(400, vista.height() - vista.viewport()->height() + 5 * vista.rowHeight(0));
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(vista.viewport()->height(), 5 * vista.rowHeight(0));
        vista.setCurrentIndex(doc.modello->index(6, 1));
        vista.scrollTo(vista.currentIndex(), QAbstractItemView::PositionAtCenter);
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

    widgettest::DocumentoWidget doc;
    KorTableView vista;
    KorTableFloatingToolbar *barra = nullptr;
};

TEST_F(KorTableFloatingToolbarProva, DISABLED_scrolling_the_cell_to_an_edge_row_hides_the_toolbar)
{
    ASSERT_TRUE(vista.isCurrentCellInside());
    QScrollBar *scorrimento = vista.verticalScrollBar();
    // One row either way keeps the cell well inside.
    const int centro = scorrimento->value();
    scorrimento->setValue(centro + 1);
    EXPECT_TRUE(barra->isVisible());

    struct Caso
    {
        const char *nome;
        QAbstractItemView::ScrollHint posizione;
    };
    for (const Caso &caso : {Caso{"first row", QAbstractItemView::PositionAtTop},
                             Caso{"last row", QAbstractItemView::PositionAtBottom}}) {
        scorrimento->setValue(centro);
        MostraBarra();
        ASSERT_TRUE(barra->isVisible()) << caso.nome;
        ContaPaint conta;
        vista.viewport()->installEventFilter(&conta);
        vista.scrollTo(vista.currentIndex(), caso.posizione);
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

TEST(KorLabel, DISABLED_a_press_or_a_key_is_one_link_click)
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
    QTest::mouseDClick(etichetta, Qt::LeftButton);
    EXPECT_EQ(clic.count(), 3);
    for (Qt::Key tasto : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(etichetta, tasto);
    EXPECT_EQ(clic.count(), 6);
    QTest::keyClick(etichetta, Qt::Key_A);
    EXPECT_EQ(clic.count(), 6);

    etichetta->setLinkActive();
    EXPECT_EQ(etichetta->property("linkState").toInt(), 1);
    EXPECT_EQ(etichetta->cursor().shape(), Qt::PointingHandCursor);
    etichetta->setLinkInactive();
    EXPECT_EQ(etichetta->linkState(), 2);
    EXPECT_EQ(etichetta->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
