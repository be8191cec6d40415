/*
 * Checks the message list: how messages are added, worded, found by id, dropped at the cap and
 * cleared. An adder of MsgMgr stores the message under an id, signals it and may beep or show a
 * dialog; the message works out its location text later, when asked, through the current
 * MsgContesto. The fixture puts a fake context into that program-wide place and a counter in place
 * of the beep, and Segnali records the signals so that ids can be compared with the list. Taking
 * an entry out of the fake's hashes plays the closing of a document or table.
 */
#include "base/services/msgmgr.h"

#include "system/appmsg.h"
#include "system/apptext.h"

#include <QHash>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Documents and tables stand in as distinct addresses; the list never
// dereferences them.
char g_oggetti[8];
// Documents use the addresses 0 to 3 and tables 4 to 7, so n has to stay below 4: Cartella(4)
// would be the same address as Tabella(0).
KorCartella *Cartella(int n)
{
    return reinterpret_cast<KorCartella *>(&g_oggetti[n]);
}
KorDataUnit *Tabella(int n)
{
    return reinterpret_cast<KorDataUnit *>(&g_oggetti[4 + n]);
}

// Answers from three hashes that a test may change at any moment. Being a key is what makes a
// document or table open, and a missing key gives a null document or an empty text.
class FakeContesto : public MsgContesto
{
public:
    bool IsCartellaAperta(const KorCartella *c) const override { return fileNames.contains(c); }
    bool IsDataUnitAperta(const KorDataUnit *t) const override { return tabelle.contains(t); }
    KorCartella *GetCartella(const KorDataUnit *t) const override { return tabelle.value(t); }
    QString GetNomeFileProposto(const KorCartella *c) const override { return fileNames.value(c); }
    QString GetIntestazione(const KorDataUnit *t) const override { return intestazioni.value(t); }
    QString GetNome(const KorDataUnit *) const override { return QStringLiteral("Transactions"); }
    QString GetNomeCampo(const KorDataUnit *, int colonna) const override
    {
        // Only column 7 has a name, so a test can also ask for a column that has none.
        return colonna == 7 ? QStringLiteral("Amount") : QString();
    }

    QHash<const KorCartella *, QString> fileNames;
    QHash<const KorDataUnit *, KorCartella *> tabelle;
    QHash<const KorDataUnit *, QString> intestazioni;
};

// Records the signals of one manager from its construction on; messages added earlier are not
// seen, which tests use to leave out their own preparation.
struct Segnali
{
    explicit Segnali(MsgMgr &mgr)
    {
        // The receiver context ends the connections with this recorder, which
        // is gone before the fixture's manager emits its last signals.
        QObject::connect(
            &mgr, &MsgMgr::MessageAdded, &contesto, [this](qulonglong id) { aggiunti << id; });
        QObject::connect(
            &mgr, &MsgMgr::MessageDeleted, &contesto, [this](qulonglong id) { tolti << id; });
        QObject::connect(&mgr, &MsgMgr::MessagesCleared, &contesto, [this] { ++svuotati; });
    }
    QObject contesto;
    QList<qulonglong> aggiunti;
    QList<qulonglong> tolti;
    int svuotati = 0;
};

class MsgMgrTest : public ::testing::Test
{
protected:
    MsgMgrTest()
    {
        mgr.SetFunzioneBeep([this] { ++beeps; });
        MsgContesto::SetCorrente(&contesto);
        contesto.fileNames.insert(Cartella(0), QStringLiteral("/data/a.ac2"));
        contesto.fileNames.insert(Cartella(1), QStringLiteral("/data/b.ac2"));
        // Table 1 is left out on purpose: it belongs to no document.
        contesto.tabelle.insert(Tabella(0), Cartella(0));
        contesto.intestazioni.insert(Tabella(0), QStringLiteral("Transactions"));
    }
    // The current context is a pointer to a member of this fixture, so it is taken back before the
    // members are destroyed.
    ~MsgMgrTest() override { MsgContesto::SetCorrente(nullptr); }

    FakeContesto contesto;
    MsgMgr mgr;
    int beeps = 0;
};
} // namespace

TEST_F(MsgMgrTest, MessageFromTextItem)
{
    Segnali s(mgr);
    mgr.AggiungiMsgTestoExtra(
        AppMsg(AppMsg::ERR_FILENONSCRIVE), QStringLiteral("a.ac2"), Cartella(0));
    ASSERT_EQ(s.aggiunti.size(), 1);
    const MsgItem msg = mgr.GetMessaggio(s.aggiunti.first());
    EXPECT_EQ(msg.cartella, Cartella(0));
    EXPECT_EQ(msg.dataUnit, nullptr);
    // A message without a place has row -1 but column 0: rows count from 0, while column 0 means
    // none.
    EXPECT_EQ(msg.riga, -1);
    EXPECT_EQ(msg.colonna, 0);
    EXPECT_EQ(msg.tipo, 1);
    EXPECT_EQ(msg.helpId, QStringLiteral("AppMsg::ERR_FILENONSCRIVE"));
    // The first flag puts the file name in front, the second sets the extra text on a line of its
    // own, ended by CR LF.
    EXPECT_EQ(msg.GetTestoCompleto(false, false),
              QStringLiteral("\"a.ac2\" Error: saving to disk not possible"));
    EXPECT_EQ(msg.GetTestoCompleto(false, true),
              QStringLiteral("\"a.ac2\"\r\nError: saving to disk not possible"));
    EXPECT_EQ(msg.GetTestoCompleto(true, false),
              QStringLiteral("[/data/a.ac2] \"a.ac2\" Error: saving to disk not possible"));

    // Messages that are not errors carry no help id.
    mgr.AggiungiMsgCartella(AppMsg(AppMsg::LETTURAFILE).Arg(QStringLiteral("a.ac2")));
    EXPECT_TRUE(mgr.GetMessaggio(s.aggiunti.last()).helpId.isEmpty());
    EXPECT_EQ(mgr.GetMessaggio(s.aggiunti.last()).testo, QStringLiteral("Reading file: a.ac2"));
}

TEST_F(MsgMgrTest, KindsOfTheAdders)
{
    const AppMsg err(AppMsg::ERR_VALNUMERICO);
    mgr.AggiungiMsgCartella(err);
    mgr.AggiungiMsgCartellaTipo2(err);
    mgr.AggiungiMsgTipo2(err, Tabella(0), 1, 7);
    mgr.AggiungiMsgRigaTipo3(err, QString(), Tabella(0), 2, 7);
    mgr.AggiungiMsgDebug("checkpoint", 3);
    QList<int> tipi;
    for (qulonglong id : mgr.GetListaMessaggi())
        tipi << mgr.GetMessaggio(id).tipo;
    // In the order of the calls above. The adder without a number in its name and the debug one
    // give kind 1, the others the kind in their name.
    EXPECT_EQ(tipi, (QList<int>{1, 2, 2, 3, 1}));
    const MsgItem debug = mgr.GetMessaggio(mgr.GetListaMessaggi().last());
    EXPECT_EQ(debug.testo, QStringLiteral("KOR_DEBUG :"));
    EXPECT_EQ(debug.testoExtra, QStringLiteral("checkpoint"));
    EXPECT_EQ(debug.cartella, nullptr);
    // The number passed to the debug adder is kept as the row.
    EXPECT_EQ(debug.riga, 3);
}

TEST_F(MsgMgrTest, CellLocationOnOneLine)
{
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_VALNUMERICO), Tabella(0), 4, 7);
    const MsgItem msg = mgr.GetMessaggio(mgr.GetListaMessaggi().first());
    // The document comes from the table.
    EXPECT_EQ(msg.cartella, Cartella(0));
    // The stored row 4 is shown as 5, since users count from 1, and column 7 is replaced by its
    // name.
    EXPECT_EQ(msg.GetTestoCompleto(false, false),
              QStringLiteral("[Transactions: Row 5, Column Amount] Must be a numeric value"));
    EXPECT_EQ(msg.GetTestoCompleto(true, false),
              QStringLiteral(
                  "[/data/a.ac2, Transactions: Row 5, Column Amount] Must be a numeric value"));
}

TEST_F(MsgMgrTest, LocationVariants)
{
    struct Case
    {
        int riga;
        int colonna;
        const char *atteso;
    };
    // Row -1 and column 0 are left out. A column without a name still opens the location, so
    // column 3 leaves just the colon and the space.
    const Case cases[] = {
        {-1, 0, "[Transactions] x"},
        {-1, 7, "[Transactions: Column Amount] x"},
        {-1, 3, "[Transactions: ] x"},
        {0, 0, "[Transactions: Row 1] x"},
    };
    contesto.intestazioni.insert(Tabella(0), QString()); // the name stands in for the header
    for (const Case &c : cases) {
        MsgItem msg;
        msg.dataUnit = Tabella(0);
        msg.riga = c.riga;
        msg.colonna = c.colonna;
        msg.testo = QStringLiteral("x");
        EXPECT_EQ(msg.GetTestoCompleto(false, false), QString::fromUtf8(c.atteso)) << c.atteso;
    }
}

TEST_F(MsgMgrTest, ClosedTableShowsFileAndRowOnly)
{
    mgr.AggiungiMsgRiga(AppMsg(AppMsg::ERR_DATAINESATTA), QString(), Tabella(0), 2, 7);
    // The message took its document from the table when it was added and keeps it, so the file is
    // still known afterwards. Header and column name need the open table and are dropped, and the
    // row moves outside the brackets.
    contesto.tabelle.remove(Tabella(0));
    const MsgItem msg = mgr.GetMessaggio(mgr.GetListaMessaggi().first());
    EXPECT_EQ(msg.GetTestoCompleto(true, false),
              QStringLiteral("[/data/a.ac2] Row 3 Invalid date"));
    EXPECT_EQ(msg.GetTestoCompleto(false, false), QStringLiteral("Row 3 Invalid date"));
    // With the document closed as well there is no file name to show, even when it is asked for.
    contesto.fileNames.remove(Cartella(0));
    EXPECT_EQ(msg.GetTestoCompleto(true, false), QStringLiteral("Row 3 Invalid date"));
}

TEST_F(MsgMgrTest, WithoutContextNothingIsLookedUp)
{
    // Set before the message is added, so no document can be found for the table either, and only
    // the row number remains.
    MsgContesto::SetCorrente(nullptr);
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_VALNUMERICO), Tabella(0), 0, 7);
    const MsgItem msg = mgr.GetMessaggio(mgr.GetListaMessaggi().first());
    EXPECT_EQ(msg.cartella, nullptr);
    EXPECT_EQ(msg.GetTestoCompleto(true, false), QStringLiteral("Row 1 Must be a numeric value"));
    EXPECT_EQ(mgr.GetTestoMessaggi(), QStringLiteral("Row 1 Must be a numeric value\r\n"));
}

TEST_F(MsgMgrTest, ListsPerDocument)
{
    mgr.AggiungiMsgTesto(QStringLiteral("a1"), Cartella(0));
    mgr.AggiungiMsgTesto(QStringLiteral("b1"), Cartella(1));
    mgr.AggiungiMsgTesto(QStringLiteral("none"));
    // No document is passed here; it comes from the table, so this message belongs to the list of
    // document 0 next to a1.
    mgr.AggiungiMsgTestoCartella(QStringLiteral("a2"), Tabella(0), 1);
    const QList<qulonglong> tutti = mgr.GetListaMessaggi();
    ASSERT_EQ(tutti.size(), 4);
    EXPECT_EQ(mgr.GetListaMessaggi(Cartella(0)), (QList<qulonglong>{tutti[0], tutti[3]}));
    EXPECT_EQ(mgr.GetListaMessaggi(Cartella(1)), (QList<qulonglong>{tutti[1]}));
    // In the order of adding, each message ended by CR LF, the last one too, and without file
    // names.
    EXPECT_EQ(mgr.GetTestoMessaggi(),
              QStringLiteral("a1\r\nb1\r\nnone\r\n[Transactions: Row 2] a2\r\n"));
}

TEST_F(MsgMgrTest, UnknownIdGivesEmptyMessage)
{
    mgr.AggiungiMsgTesto(QStringLiteral("a"));
    const qulonglong id = mgr.GetListaMessaggi().first();
    EXPECT_NE(id, 0u);
    // Two ids that are not in the list: zero, and the one after the last given out.
    for (qulonglong other : {qulonglong(0), id + 1}) {
        const MsgItem msg = mgr.GetMessaggio(other);
        EXPECT_EQ(msg.cartella, nullptr);
        // The empty message has row 0, not the -1 of a stored message without a row, so the row
        // does not tell that the id was unknown.
        EXPECT_EQ(msg.riga, 0);
        EXPECT_EQ(msg.colonna, 0);
        EXPECT_EQ(msg.tipo, 1);
        EXPECT_TRUE(msg.testo.isEmpty());
    }
}

TEST_F(MsgMgrTest, CapDropsOldestMessage)
{
    mgr.SetSuonoOn(false);
    Segnali s(mgr);
    // The loop includes the cap itself and so adds one message too many, which must push out
    // exactly the first.
    for (int i = 0; i <= MsgMgr::kMaxMessaggi; ++i)
        mgr.AggiungiMsgTesto(QStringLiteral("m"));
    EXPECT_EQ(mgr.Count(), MsgMgr::kMaxMessaggi);
    ASSERT_EQ(s.tolti.size(), 1);
    EXPECT_EQ(s.tolti.first(), s.aggiunti.first());
    EXPECT_EQ(mgr.GetListaMessaggi().first(), s.aggiunti.at(1));
    EXPECT_EQ(mgr.GetListaMessaggi().last(), s.aggiunti.last());
}

TEST_F(MsgMgrTest, ContinuousLogKeepsMessagesUnlessForced)
{
    mgr.AggiungiMsgTesto(QStringLiteral("a"), Cartella(0));
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_VALNUMERICO), Tabella(0), 1);
    mgr.SetLogContinuo(true);
    Segnali s(mgr);
    // All four forms, from the whole list down to one row, must do nothing while the log is
    // continuous, and send no signal.
    mgr.ClearList();
    mgr.ClearList(Cartella(0));
    mgr.ClearList(Cartella(0), Tabella(0));
    mgr.ClearList(Cartella(0), Tabella(0), 1);
    EXPECT_EQ(mgr.Count(), 2);
    EXPECT_EQ(s.svuotati, 0);
    EXPECT_TRUE(s.tolti.isEmpty());
    // The flag forces the clear although the continuous log is still on.
    mgr.ClearList(true);
    EXPECT_EQ(mgr.Count(), 0);
    EXPECT_EQ(s.svuotati, 1);
    mgr.ClearList(true);
    EXPECT_EQ(s.svuotati, 2); // also on an empty list
}

TEST_F(MsgMgrTest, ClearsByDocumentAndTable)
{
    mgr.AggiungiMsgTesto(QStringLiteral("a"), Cartella(0));
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_VALNUMERICO), Tabella(0), 1);
    mgr.AggiungiMsgTesto(QStringLiteral("b"), Cartella(1));
    mgr.AggiungiMsgTesto(QStringLiteral("none"));
    Segnali s(mgr);

    mgr.ClearListDebugMsg(Cartella(0), Tabella(0)); // no adder gives kind 0
    EXPECT_EQ(mgr.Count(), 4);
    // Takes only the message of the table. Text a belongs to the same document but to no table,
    // and stays.
    mgr.ClearList(Cartella(0), Tabella(0));
    EXPECT_EQ(mgr.Count(), 3);
    EXPECT_EQ(s.svuotati, 1);
    // Nothing is left to remove, so no signal is sent, unlike the clear of the whole list, which
    // announces itself even when empty.
    mgr.ClearList(Cartella(0), Tabella(0));
    EXPECT_EQ(s.svuotati, 1);
    // Null selects the messages that have no document, not all of them. The cast picks the
    // overload that takes a document.
    mgr.ClearList(static_cast<KorCartella *>(nullptr));
    EXPECT_EQ(mgr.Count(), 2);
    mgr.ClearList(Cartella(1), true);
    EXPECT_EQ(mgr.Count(), 1);
    EXPECT_EQ(s.svuotati, 3);
    EXPECT_EQ(mgr.GetMessaggio(mgr.GetListaMessaggi().first()).testo, QStringLiteral("a"));
}

TEST_F(MsgMgrTest, RowClearAnnouncesEachMessageBeforeRemoving)
{
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_VALNUMERICO), Tabella(0), 1);
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_DATAINESATTA), Tabella(0), 2);
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_ORAINESATTA), Tabella(0), 1, 7);
    Segnali s(mgr);
    QStringList testi;
    // Reads the message from within the signal. If it were removed first, the lookup would give
    // the empty message and the texts below would be missing.
    QObject::connect(
        &mgr, &MsgMgr::MessageDeleted, [&](qulonglong id) { testi << mgr.GetMessaggio(id).testo; });
    // No message has row 5, so nothing happens.
    mgr.ClearList(Cartella(0), Tabella(0), 5);
    EXPECT_TRUE(s.tolti.isEmpty());
    // Both messages of row 1 go, with and without a column, and row 2 stays. A row clear announces
    // each message singly and does not send MessagesCleared.
    mgr.ClearList(Cartella(0), Tabella(0), 1);
    EXPECT_EQ(s.tolti.size(), 2);
    EXPECT_EQ(
        testi,
        (QStringList{QStringLiteral("Must be a numeric value"), QStringLiteral("Invalid time")}));
    EXPECT_EQ(s.svuotati, 0);
    EXPECT_EQ(mgr.Count(), 1);
}

TEST_F(MsgMgrTest, RowClearFollowsMessagesTheCapAndOtherClearsRemoved)
{
    mgr.SetSuonoOn(false);
    mgr.SetMsgDisplay(false);
    // Row i of table 0 gets one message each; the cap pushes out rows 0 to 5.
    for (int riga = 0; riga < MsgMgr::kMaxMessaggi + 5; ++riga)
        mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_VALNUMERICO), Tabella(0), riga);
    // The fill went 5 over the cap and this message is the sixth, so it is the one that pushes out
    // row 5.
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_DATAINESATTA), Tabella(1), 7);
    // Made after the fill, so that the messages dropped by the cap are not counted.
    Segnali s(mgr);
    // The message of row 3 has already left through the cap; its row must not lead to an id that
    // no longer exists.
    mgr.ClearList(Cartella(0), Tabella(0), 3);
    EXPECT_TRUE(s.tolti.isEmpty());
    mgr.ClearList(Cartella(0), Tabella(0), 5);
    EXPECT_TRUE(s.tolti.isEmpty());
    mgr.ClearList(Cartella(0), Tabella(0), 10);
    EXPECT_EQ(s.tolti.size(), 1);
    // A second clear of the same row finds nothing and announces nothing.
    mgr.ClearList(Cartella(0), Tabella(0), 10);
    EXPECT_EQ(s.tolti.size(), 1);

    // A clear of the whole table leaves no row entry behind.
    mgr.ClearList(Cartella(0), Tabella(0));
    // What remains is the message of table 1, which has no document and so was not touched.
    EXPECT_EQ(mgr.Count(), 1);
    // Row 6 had a message before the table was cleared. If its old entry were still kept, the next
    // clear would announce two ids and the count below would be 3 instead of 2.
    mgr.AggiungiMsgRecord(AppMsg(AppMsg::ERR_ORAINESATTA), Tabella(0), 6);
    mgr.ClearList(Cartella(0), Tabella(0), 6);
    EXPECT_EQ(s.tolti.size(), 2);
    EXPECT_EQ(mgr.Count(), 1);
    // The other table's row, with no document, is cleared under its own key.
    mgr.ClearList(nullptr, Tabella(1), 7);
    EXPECT_EQ(mgr.Count(), 0);
}

TEST_F(MsgMgrTest, DestructorClearsAndAnnounces)
{
    // Declared outside the block because the signal arrives while the manager is being destroyed.
    int svuotati = 0;
    {
        MsgMgr local;
        local.SetSuonoOn(false);
        local.AggiungiMsgTesto(QStringLiteral("a"));
        QObject::connect(&local, &MsgMgr::MessagesCleared, [&] { ++svuotati; });
    }
    EXPECT_EQ(svuotati, 1);
}

TEST_F(MsgMgrTest, SettingsAndTheirSignals)
{
    QList<bool> display;
    QList<bool> suono;
    QList<bool> test;
    QObject::connect(&mgr, &MsgMgr::MsgDisplayChanged, [&](bool b) { display << b; });
    QObject::connect(&mgr, &MsgMgr::SuonoOnChanged, [&](bool b) { suono << b; });
    QObject::connect(&mgr, &MsgMgr::TestModeChanged, [&](bool b) { test << b; });
    EXPECT_TRUE(mgr.IsMsgDisplay());
    EXPECT_TRUE(mgr.IsSuonoOn());
    // The display is already on, and setting it again is announced all the same: the list below
    // begins with true.
    mgr.SetMsgDisplay(true);
    mgr.SetMsgDisplay(false);
    EXPECT_EQ(display, (QList<bool>{true, false}));
    EXPECT_FALSE(mgr.IsMsgDisplay());

    // The test mode also switches the continuous log on and the sound off; leaving it undoes both.
    mgr.SetTestMode(true);
    EXPECT_TRUE(mgr.IsTestMode());
    EXPECT_TRUE(mgr.IsLogContinuo());
    EXPECT_FALSE(mgr.IsSuonoOn());
    mgr.SetTestMode(false);
    EXPECT_FALSE(mgr.IsLogContinuo());
    EXPECT_TRUE(mgr.IsSuonoOn());
    EXPECT_EQ(test, (QList<bool>{true, false}));
    EXPECT_TRUE(suono.isEmpty()); // the test mode switches the sound silently
    mgr.SetSuonoOn(false);
    EXPECT_EQ(suono, (QList<bool>{false}));

    EXPECT_FALSE(mgr.IsSenzaDialoghi());
    EXPECT_FALSE(mgr.SaltaDialoghi());
    // A continuous log keeps dialogs away as well, but does not count as the setting without
    // dialogs.
    mgr.SetLogContinuo(true);
    EXPECT_FALSE(mgr.IsSenzaDialoghi());
}

TEST_F(MsgMgrTest, DialogShownWhileDisplayIsOn)
{
    QStringList mostrati;
    bool nonAvvisare = false;
    // The return value is the user's wish to see no more dialogs; true turns the display off.
    mgr.SetFunzioneDialogo([&](const MsgItem &msg) {
        mostrati << msg.testo;
        return nonAvvisare;
    });
    QList<bool> display;
    QObject::connect(&mgr, &MsgMgr::MsgDisplayChanged, [&](bool b) { display << b; });

    mgr.AggiungiMsgTesto(QStringLiteral("one"));
    mgr.SetLogContinuo(true); // no dialogs while commands run
    mgr.AggiungiMsgTesto(QStringLiteral("two"));
    mgr.SetLogContinuo(false);
    // The dialog for three is still shown and answers true, which switches the display off and
    // signals it once. So four opens no dialog, and two was held back by the continuous log.
    nonAvvisare = true;
    mgr.AggiungiMsgTesto(QStringLiteral("three"));
    mgr.AggiungiMsgTesto(QStringLiteral("four"));
    EXPECT_EQ(mostrati, (QStringList{QStringLiteral("one"), QStringLiteral("three")}));
    EXPECT_EQ(display, (QList<bool>{false}));
    EXPECT_FALSE(mgr.IsMsgDisplay());
}

TEST_F(MsgMgrTest, BurstBeepsOnce)
{
    // Waits longer than the interval, so that the first message is free to beep; the other four
    // then fall inside the interval and stay silent.
    QThread::msleep(MsgMgr::kIntervalloBeepMs + 20);
    for (int i = 0; i < 5; ++i)
        mgr.AggiungiMsgTesto(QStringLiteral("m"));
    EXPECT_EQ(beeps, 1);
    mgr.SetSuonoOn(false);
    // The interval is over again, so the silence that follows comes from the sound being off.
    QThread::msleep(MsgMgr::kIntervalloBeepMs + 20);
    mgr.AggiungiMsgTesto(QStringLiteral("m"));
    EXPECT_EQ(beeps, 1);
}

TEST_F(MsgMgrTest, MessagesFromWorkerThreadsAreStoredQuietly)
{
    int dialoghi = 0;
    mgr.SetFunzioneDialogo([&](const MsgItem &) {
        ++dialoghi;
        return false;
    });
    // With the interval over, a message from the main thread would beep, so a count of 0 is due to
    // the worker thread.
    QThread::msleep(MsgMgr::kIntervalloBeepMs + 20);
    std::unique_ptr<QThread> worker(QThread::create([this] {
        for (int i = 0; i < 200; ++i)
            mgr.AggiungiMsgTesto(QStringLiteral("w"));
    }));
    worker->start();
    // Reads the list while the worker adds to it, so that both threads use the manager at the same
    // time.
    for (int i = 0; i < 200; ++i)
        mgr.GetListaMessaggi();
    // The worker must have finished before the counts are read, and before the fixture it writes
    // to goes away.
    worker->wait();
    EXPECT_EQ(mgr.Count(), 200);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(dialoghi, 0);
}

TEST_F(MsgMgrTest, HelpOnMessageByPosition)
{
    QStringList aperti;
    mgr.SetFunzioneHelp([&](const QString &helpId) { aperti << helpId; });
    mgr.AggiungiMsgCartella(AppMsg(AppMsg::ERR_FILENONVALIDO));
    // Adding the message may have beeped already, so the count is taken from here.
    const int prima = beeps;
    mgr.GetHelpOnMessage(0);
    EXPECT_EQ(aperti, (QStringList{QStringLiteral("AppMsg::ERR_FILENONVALIDO")}));
    // Positions 1 and -1 lie outside a list of one. Each beeps, even in quick succession, and
    // opens no help.
    mgr.GetHelpOnMessage(1);
    mgr.GetHelpOnMessage(-1);
    EXPECT_EQ(beeps, prima + 2);
    EXPECT_EQ(aperti.size(), 1);
}
