// The status-bar progress widget on the offscreen platform.
#include "ui/korvelplugins/wdgprogress.h"

#include "tests/support/controllograb.h"
#include "tests/support/qstringprinter.h"
#include "ui/korvelplugins/wdgstatustext.h"

#include <QEvent>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Event filter that counts the paint events of the object it is installed on.
class ContaPaint : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paint;
        // Returning false passes the event on, so the watched widget still paints itself.
        return false;
    }
    int paint = 0;
};

TEST(WdgProgress, repaints_the_text_only_when_it_changes_and_a_negative_progress_fills_the_bar)
{
    WdgProgress progresso;
    progresso.resize(394, 16);
    progresso.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progresso));
    WdgStatusText *testo =
        progresso.findChild<WdgStatusText *>(QStringLiteral("progressStatusLabel"));
    auto *barra = progresso.findChild<QProgressBar *>(QStringLiteral("progressStatusBar"));
    ASSERT_NE(testo, nullptr);
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(barra->maximum(), 1000);
    EXPECT_EQ(barra->size(), QSize(120, 16));
    progresso.SetProgress(QStringLiteral("Starting"), 500);
    const QStringList difetti = korvel::ControllaGrab(&progresso,
                                                      {QStringLiteral("cancelButton"),
                                                       QStringLiteral("progressStatusBar"),
                                                       QStringLiteral("progressStatusLabel")});
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(QLatin1Char('\n')).toStdString();
    // Lets the painting caused by the first text finish before the filter is installed; otherwise
    // it would be counted too.
    QCoreApplication::processEvents();

    ContaPaint conta;
    testo->installEventFilter(&conta);
    // The new text needs one repaint, while the second call changes the number alone. The wait
    // after each call keeps Qt from merging two repaints into one, so a count of 1 proves that the
    // second call asked for none.
    progresso.SetProgress(QStringLiteral("Recalculating"), 100);
    QTest::qWait(50);
    progresso.SetProgress(QStringLiteral("Recalculating"), 300);
    QTest::qWait(50);
    EXPECT_EQ(conta.paint, 1);
    EXPECT_EQ(barra->value(), 300);
    EXPECT_EQ(testo->text(), QStringLiteral("Recalculating"));

    // A negative progress shows as a full bar, so the value jumps from 300 to the maximum of 1000.
    progresso.SetProgress(QStringLiteral("Recalculating"), -1);
    EXPECT_EQ(barra->value(), 1000);

    // Clearing the text is a change and brings the second paint. The repeated call further down
    // finds the text already empty and must add none.
    progresso.Reset();
    QTest::qWait(50);
    EXPECT_EQ(conta.paint, 2);
    EXPECT_TRUE(testo->text().isEmpty());
    EXPECT_EQ(barra->value(), barra->minimum() - 1); // no value: an empty bar
    progresso.Reset();
    QTest::qWait(50);
    EXPECT_EQ(conta.paint, 2);

    // The text is drawn: the label's left part is not one flat colour.
    progresso.SetProgress(QStringLiteral("Recalculating"), 10);
    const QImage quadro = testo->grab().toImage();
    // The background is taken at the right edge, halfway down, where the short text does not
    // reach. Each pixel of the first 60 columns that differs from it counts as part of the text.
    const QColor fondo = quadro.pixelColor(quadro.width() - 1, quadro.height() / 2);
    int diversi = 0;
    for (int x = 0; x < 60; ++x) {
        for (int y = 0; y < quadro.height(); ++y)
            diversi += quadro.pixelColor(x, y) != fondo;
    }
    EXPECT_GT(diversi, 10);
}

TEST(WdgProgress, escape_and_the_cancel_button_ask_to_cancel_once_each)
{
    WdgProgress progresso;
    progresso.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progresso));
    // The spy keeps a running total, so the letter key must leave it at 1 and the button must
    // bring it to 2.
    QSignalSpy annulla(&progresso, &WdgProgress::canceledRequested);
    progresso.setFocus();
    QTest::keyClick(&progresso, Qt::Key_Escape);
    EXPECT_EQ(annulla.count(), 1);
    QTest::keyClick(&progresso, Qt::Key_A);
    EXPECT_EQ(annulla.count(), 1);

    auto *pulsante = progresso.findChild<QToolButton *>(QStringLiteral("cancelButton"));
    ASSERT_NE(pulsante, nullptr);
    EXPECT_EQ(pulsante->text(), QStringLiteral("X"));
    EXPECT_FALSE(pulsante->icon().isNull());
    QTest::mouseClick(pulsante, Qt::LeftButton);
    EXPECT_EQ(annulla.count(), 2);
}

} // namespace
