// The touch list and tree, the wait overlay and the combo box with keys, as
// a user meets them on the offscreen platform.
#include "base/table/korpairmodel.h"
#include "tests/support/qstringprinter.h"
#include "ui/korvelplugins/korcombobox.h"
#include "ui/korvelplugins/korlistwidget.h"
#include "ui/korvelplugins/waitwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QScroller>
#include <QSignalSpy>
#include <QTest>
#include <QTouchDevice>

#include <gtest/gtest.h>

namespace {

// The device is created at the first call, when the application already exists, and the same one
// then serves all the tests.
QTouchDevice *Schermo()
{
    static QTouchDevice *schermo = QTest::createTouchDevice();
    return schermo;
}

// Dark pixels of the picture inside the rectangle.
int PixelScuri(const QImage &immagine, const QRect &zona)
{
    // QRect's bottom() and right() are the last pixels inside, so the loops include them: a 100 by
    // 20 rectangle gives 2000 pixels. The rectangle must lie within the picture.
    int scuri = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            if (qGray(immagine.pixel(x, y)) < 128)
                ++scuri;
        }
    }
    return scuri;
}

// A shown list of three items that records each itemTapped in toccate. The record is never
// cleared, so the counts in a test add up from its start.
class Touch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *testo : {"one", "two", "three"})
            lista.addItem(QLatin1String(testo));
        QObject::connect(
            &lista, &KorListWidget::itemTapped, [this](QListWidgetItem *v) { toccate << v; });
        // Tall enough to leave free space under the three items, which the tap on nothing needs.
        lista.resize(200, 300);
        lista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    }

    // In viewport coordinates, so the touches name the viewport as their widget.
    QPoint Centro(int riga) { return lista.visualItemRect(lista.item(riga)).center(); }

    KorListWidget lista;
    QList<QListWidgetItem *> toccate;
};

} // namespace

TEST_F(Touch, a_short_touch_taps_the_item_under_it)
{
    // The sequence object sends its points when it is destroyed at the end of the statement. Press
    // and release therefore stand in two statements and arrive as two events.
    QTest::touchEvent(lista.viewport(), Schermo()).press(0, Centro(1), lista.viewport());
    QTest::touchEvent(lista.viewport(), Schermo()).release(0, Centro(1), lista.viewport());
    // Fatal, because at(0) on an empty list would abort the whole run.
    ASSERT_EQ(toccate.size(), 1);
    QListWidgetItem *voce = toccate.at(0);
    EXPECT_EQ(voce, lista.item(1));
    EXPECT_EQ(lista.itemRow(voce), 1);
    EXPECT_EQ(lista.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(lista.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // Empty space below the items.
    QTest::touchEvent(lista.viewport(), Schermo()).press(0, QPoint(100, 280), lista.viewport());
    QTest::touchEvent(lista.viewport(), Schermo()).release(0, QPoint(100, 280), lista.viewport());
    // Still the one tap from before: a touch that hits no item reports nothing.
    EXPECT_EQ(toccate.size(), 1);
}

TEST_F(Touch, a_drag_and_two_fingers_give_no_tap)
{
    // A touch that becomes a kinetic scroll.
    QTest::touchEvent(lista.viewport(), Schermo()).press(0, Centro(0), lista.viewport());
    // Announces the drag by hand instead of moving a finger. scroller() returns the one scroller
    // belonging to the viewport, so whoever listens to it sees the state change. The release comes
    // at the same point as the press, so only this state sets the touch apart from a tap.
    emit QScroller::scroller(lista.viewport())->stateChanged(QScroller::Dragging);
    QTest::touchEvent(lista.viewport(), Schermo()).release(0, Centro(0), lista.viewport());
    EXPECT_EQ(toccate.size(), 0);

    // Two fingers.
    QTest::touchEvent(lista.viewport(), Schermo())
        .press(0, Centro(0), lista.viewport())
        .press(1, Centro(2), lista.viewport());
    // Chained points travel in one event, so both fingers lift together, as they were pressed
    // together above.
    QTest::touchEvent(lista.viewport(), Schermo())
        .release(0, Centro(0), lista.viewport())
        .release(1, Centro(2), lista.viewport());
    EXPECT_EQ(toccate.size(), 0);

    // The next short touch taps again: the scroll flag starts afresh.
    QTest::touchEvent(lista.viewport(), Schermo()).press(0, Centro(2), lista.viewport());
    QTest::touchEvent(lista.viewport(), Schermo()).release(0, Centro(2), lista.viewport());
    // The first tap counted in this test, as the drag and the two fingers added none.
    EXPECT_EQ(toccate.size(), 1);
}

TEST(TouchTree, the_empty_text_shows_while_every_top_item_is_hidden)
{
    KorTreeWidget albero;
    albero.setHeaderHidden(true);
    albero.resize(240, 200);
    // The tree owns the item through its parent argument, so the test does not delete it.
    auto *voce = new QTreeWidgetItem(&albero, QStringList{QStringLiteral("item")});
    albero.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&albero));
    albero.setEmptyViewText(QStringLiteral("Nothing to show"));
    // A box of 100 by 20 around the middle, away from the single item in the top row. In a
    // viewport of 240 by 200 it would start at (70, 90).
    const QRect centro(
        albero.viewport()->width() / 2 - 50, albero.viewport()->height() / 2 - 10, 100, 20);
    // Lets pending events run, then paints the viewport into a picture and counts the dark pixels
    // in the box; any text there gives more than zero.
    const auto scuri = [&] {
        QTest::qWait(10);
        return PixelScuri(albero.viewport()->grab().toImage(), centro);
    };
    // The text is set but an item is visible, so nothing is drawn.
    EXPECT_EQ(scuri(), 0);
    voce->setHidden(true);
    EXPECT_GT(scuri(), 0);
    albero.setEmptyViewText(QString());
    // The item is still hidden here, so it is the cleared text alone that empties the view.
    EXPECT_EQ(scuri(), 0);
}

TEST(WaitOverlay, covers_its_parent_with_the_message_and_the_animation)
{
    QWidget genitore;
    genitore.resize(300, 200);
    genitore.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&genitore));
    // Owned by genitore, which deletes it at the end of the test.
    auto *attesa = new WaitWidget(&genitore);
    // Hidden explicitly, so that showMessage() has to bring the overlay up itself.
    attesa->hide();
    attesa->showMessage(QStringLiteral("Loading"));
    EXPECT_TRUE(attesa->isVisible());
    // A child's geometry is relative to its parent, so covering it means exactly (0, 0, 300, 200).
    EXPECT_EQ(attesa->geometry(), genitore.rect());
    ASSERT_TRUE(attesa->messageLabel());
    EXPECT_EQ(attesa->messageLabel()->text(), QStringLiteral("Loading"));
    ASSERT_TRUE(attesa->movie());
    // Fails if the animation cannot be loaded, which the pointer check alone would not show.
    EXPECT_TRUE(attesa->movie()->isValid());
    EXPECT_EQ(attesa->movie()->state(), QMovie::Running);
    attesa->hide();
    // Paused and stopped are both accepted; the movie just must not run while nobody sees it.
    EXPECT_NE(attesa->movie()->state(), QMovie::Running);
    attesa->showMessage(QStringLiteral("Still loading"));
    EXPECT_EQ(attesa->messageLabel()->text(), QStringLiteral("Still loading"));
}

TEST(KorCombo, data_mode_keys_follow_the_typed_text)
{
    KorComboBox combo;
    combo.setEditable(true);
    combo.addItem(QStringLiteral("Alpha"), 1);
    combo.addItem(QStringLiteral("Beta"), 2);
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    combo.setCurrentIndex(0);
    struct Caso
    {
        const char *testo;
        int dato;
    };
    // "be" and "BE" both lead to Beta, so case does not matter and a beginning is enough. "x" fits
    // no item and gives 1, although the case before it gave 2.
    for (const Caso &c : {Caso{"be", 2}, Caso{"BE", 2}, Caso{"x", 1}, Caso{"alp", 1}}) {
        // Typed keys are added to what is there: without clearing, the second case would read
        // "beBE".
        combo.lineEdit()->clear();
        QTest::keyClicks(combo.lineEdit(), QLatin1String(c.testo));
        EXPECT_EQ(combo.currentKeyData().toInt(), c.dato) << c.testo;
    }
    combo.lineEdit()->clear();
    combo.setCurrentKeyData(2);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.lineEdit()->selectedText(), QStringLiteral("Beta"));
    // The item's number 2 comes back as text.
    EXPECT_EQ(combo.currentKey(), QStringLiteral("2"));
    // Pair calls do nothing without a pair model.
    combo.setCurrentKey(QStringLiteral("1"));
    // Had the call worked on the data, the index would now be 0.
    EXPECT_EQ(combo.currentIndex(), 1);

    KorComboBox vuota;
    // With no items there is no data to give, and the result is an invalid QVariant.
    EXPECT_FALSE(vuota.currentKeyData().isValid());
}

TEST(KorCombo, pair_mode_shows_the_texts_and_gives_the_keys)
{
    KorComboBox combo;
    // Key and text differ in each pair, so a mix-up of the two shows at once.
    combo.addPair(QStringLiteral(";"), QStringLiteral("Semicolon"));
    combo.addPair(QStringLiteral(","), QStringLiteral("Comma"));
    combo.addPair(QStringLiteral(" "), QStringLiteral("Space"));
    ASSERT_TRUE(combo.pairModel());
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    // The first pair added becomes the current one without any call to select it.
    EXPECT_EQ(combo.currentText(), QStringLiteral("Semicolon"));
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Comma"));
    EXPECT_EQ(combo.currentKey(), QStringLiteral(","));
    EXPECT_EQ(combo.currentValue(), QStringLiteral("Comma"));
    QString chiave;
    QString testo;
    combo.currentPair(chiave, testo);
    // Joining the two outputs checks both and their order: swapped, they would read "Comma,".
    EXPECT_EQ(chiave + testo, QStringLiteral(",Comma"));

    combo.setCurrentKey(QStringLiteral("|"));
    // An unknown key leaves the current pair as it was.
    EXPECT_EQ(combo.currentKey(), QStringLiteral(","));
    combo.setCurrentKey(QStringLiteral(" "));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Space"));
    combo.setCurrentValue(QStringLiteral("Semicolon"));
    EXPECT_EQ(combo.currentKey(), QStringLiteral(";"));

    // A model from outside stays the caller's.
    KorPairModel esterno;
    esterno.korAddPair(QStringLiteral("k"), QStringLiteral("Key"));
    combo.setPairModel(&esterno);
    // The new model replaces the three pairs, and its first pair becomes current.
    EXPECT_EQ(combo.currentText(), QStringLiteral("Key"));
    EXPECT_EQ(combo.currentKey(), QStringLiteral("k"));
}
