// The debug output pane as Qt's message handler, on the offscreen platform.
#include "ui/panes/wdgoutput.h"

#include "tests/support/qstringprinter.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {

// What reaches the handler installed before the pane.
QStringList g_ricevuti;
// Takes part as the last link of the handler chain. It keeps the bare text and drops level and
// context, so g_ricevuti holds "a warning" where the pane shows "Warning: a warning".
void Raccogli(QtMsgType, const QMessageLogContext &, const QString &testo)
{
    g_ricevuti << testo;
}

// Must be declared before the panes of a test. They then find Raccogli as the handler to pass
// messages on to, and locals die in reverse order, so the panes are gone before the destructor
// puts the older handler back.
class Precedente
{
public:
    Precedente()
    {
        // The list is global and outlives a test, so messages of the test before would otherwise
        // spoil the comparisons.
        g_ricevuti.clear();
        m_prima = qInstallMessageHandler(&Raccogli);
    }
    ~Precedente() { qInstallMessageHandler(m_prima); }

private:
    QtMessageHandler m_prima = nullptr;
};

QStringList Righe(const WdgOutput &pane)
{
    const QString testo = pane.toPlainText();
    // Splitting an empty string gives one empty string, so an empty pane is turned into an empty
    // list to keep the list size equal to the number of lines.
    return testo.isEmpty() ? QStringList() : testo.split(QLatin1Char('\n'));
}

TEST(WdgOutput, shows_by_level_and_passes_every_message_on)
{
    Precedente precedente;
    WdgOutput pane;
    pane.show();
    QSignalSpy conteggi(&pane, &WdgOutput::messageCountChanged);

    qDebug("hidden debug");
    qInfo("hidden info");
    qWarning("a warning");
    EXPECT_EQ(Righe(pane), QStringList{QStringLiteral("Warning: a warning")});
    EXPECT_EQ(g_ricevuti,
              (QStringList{QStringLiteral("hidden debug"),
                           QStringLiteral("hidden info"),
                           QStringLiteral("a warning")}));

    // The level actions exclude each other. Debug lets debug lines in but still holds back info
    // lines, which need the Info level. Changing the level does not bring back lines hidden
    // earlier: "hidden debug" stays absent below.
    pane.GetActionLevelDebug()->trigger();
    EXPECT_TRUE(pane.GetActionLevelDebug()->isChecked());
    EXPECT_FALSE(pane.GetActionLevelWarnings()->isChecked());
    qDebug("shown debug");
    qInfo("still hidden info");
    pane.GetActionLevelInfo()->trigger();
    qInfo("shown info");
    qCritical("a critical");
    EXPECT_EQ(Righe(pane),
              (QStringList{QStringLiteral("Warning: a warning"),
                           QStringLiteral("Debug: shown debug"),
                           QStringLiteral("Info: shown info"),
                           QStringLiteral("Critical: a critical")}));
    EXPECT_EQ(pane.messagesCount(), 4);
    // The critical line counts as a warning too: of the four lines shown, "a warning" and "a
    // critical" make 2.
    EXPECT_EQ(pane.warningsCount(), 2);
    // The signal came once for each line shown and not for the hidden messages.
    ASSERT_EQ(conteggi.count(), 4);
    EXPECT_EQ(conteggi.last().at(0).toInt(), 4);

    // An empty warning shows no line but still counts as a warning.
    qWarning("%s", "");
    EXPECT_EQ(pane.messagesCount(), 4);
    EXPECT_EQ(pane.warningsCount(), 3);
    EXPECT_EQ(conteggi.count(), 4);

    pane.GetActionClear()->trigger();
    EXPECT_TRUE(pane.toPlainText().isEmpty());
    EXPECT_EQ(pane.messagesCount(), 0);
    EXPECT_EQ(pane.warningsCount(), 0);
    EXPECT_EQ(conteggi.last().at(0).toInt(), 0);
}

class Scrittore : public QThread
{
public:
    void run() override
    {
        for (int i = 0; i < 200; ++i)
            qWarning("worker %d", i);
    }
};

TEST(WdgOutput, lines_from_another_thread_arrive_in_order)
{
    Precedente precedente;
    WdgOutput pane;
    Scrittore scrittore;
    scrittore.start();
    // The GUI thread writes meanwhile; its lines keep their place among the worker's.
    for (int i = 0; i < 50; ++i)
        qWarning("gui %d", i);
    ASSERT_TRUE(scrittore.wait(10000));
    // wait() blocks this thread without running its event loop, so lines from the worker can still
    // be pending here. qWaitFor runs the loop until 200 + 50 lines are in.
    ASSERT_TRUE(QTest::qWaitFor([&pane] { return pane.messagesCount() == 250; }, 10000))
        << pane.messagesCount();
    EXPECT_EQ(pane.warningsCount(), 250);
    const QStringList righe = Righe(pane);
    ASSERT_EQ(righe.size(), 250);
    EXPECT_EQ(QSet<QString>(righe.begin(), righe.end()).size(), 250);
    int prossimoWorker = 0;
    int prossimoGui = 0;
    // How the two threads interleave is left open. Each has its own counter, so the lines of one
    // thread must run 0, 1, 2 and so on without a gap.
    for (const QString &r : righe) {
        // The prefix is 16 characters long, so mid(16) leaves just the number: "Warning: worker 7"
        // gives 7.
        if (r.startsWith(QStringLiteral("Warning: worker ")))
            EXPECT_EQ(r.mid(16).toInt(), prossimoWorker++) << r.toStdString();
        else
            EXPECT_EQ(r, QStringLiteral("Warning: gui %1").arg(prossimoGui++));
    }
    // The handler saw them in the order the pane shows them.
    QStringList attese;
    // Cutting the 9 characters of "Warning: " gives back the text the handler received.
    for (const QString &r : righe)
        attese << r.mid(9);
    EXPECT_EQ(g_ricevuti, attese);
}

TEST(WdgOutput, destroying_the_panes_restores_the_handlers_before_them)
{
    Precedente precedente;
    auto primo = std::make_unique<WdgOutput>();
    auto secondo = std::make_unique<WdgOutput>();
    // The message goes from secondo to primo and then to Raccogli, so it is shown twice but
    // collected once.
    qWarning("to both");
    EXPECT_EQ(Righe(*primo), QStringList{QStringLiteral("Warning: to both")});
    EXPECT_EQ(Righe(*secondo), QStringList{QStringLiteral("Warning: to both")});
    EXPECT_EQ(g_ricevuti, QStringList{QStringLiteral("to both")});

    // The first one goes first: the second one now hands on to what the first did.
    primo.reset();
    qWarning("to the second");
    EXPECT_EQ(secondo->messagesCount(), 2);
    EXPECT_EQ(g_ricevuti.last(), QStringLiteral("to the second"));

    secondo.reset();
    qWarning("after the panes");
    EXPECT_EQ(g_ricevuti,
              (QStringList{QStringLiteral("to both"),
                           QStringLiteral("to the second"),
                           QStringLiteral("after the panes")}));
    // Qt has no getter for the handler: installing one returns the handler in force, which is how
    // it is read here. The null leaves Qt's default handler in place, so Raccogli is installed
    // again on the next line.
    EXPECT_EQ(qInstallMessageHandler(nullptr), &Raccogli);
    qInstallMessageHandler(&Raccogli);
}

} // namespace
