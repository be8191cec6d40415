// The message and find panes on the offscreen platform, over double-entry
// documents saved with the file writer, driven with keys, clicks and actions.
#include "ui/panes/wdgmessagelist.h"

#include "base/document/korcartella.h"
#include "base/model/kortablemodel.h"
#include "base/services/korhelp.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/findmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/strufindreplace.h"
#include "korapp/contbase/contbase.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui/panes/wdgfindlist.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Feeds messages and search results to their managers and checks how the message pane and the find
// pane list, filter, copy and follow them. The fixture opens documents A and B, registers its
// tools on ToolMgr and puts each pane under a document area in a shown window, because clicks and
// scrolling need a real layout. Data goes from manager to pane to row: setFiltroCartella picks the
// document whose entries are listed, and nullptr lifts that filter. Documents and tools must
// outlive the panes and windows that use them, so teardown runs in the reverse order.
constexpr int kDescrizione = 1012;

// Row texts from top to bottom as displayed, so they include the document name that an unfiltered
// message pane puts in front.
QStringList Testi(const QListWidget &lista)
{
    QStringList testi;
    for (int i = 0; i < lista.count(); ++i)
        testi << lista.item(i)->text();
    return testi;
}

// Two open documents, A (the saved fixture) and B (a copy of its file), the
// document area with its window manager, the find results, the progress tool
// and the shared search record, all set on ToolMgr while it lives.
class PannelliProva : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        // B starts as a byte copy of A's saved file under its own name, so the two differ as
        // documents but not in content.
        ASSERT_TRUE(QFile::copy(doc.amb.Percorso(QStringLiteral("widgets.ac2")),
                                doc.amb.Percorso(QStringLiteral("b.ac2"))));
        b = doc.amb.Apri(QStringLiteral("b.ac2"));
        ASSERT_NE(b, nullptr);
        a = doc.cartella;
        // Drops whatever was reported while the documents were opened, so the tests can count
        // messages from zero.
        msgMgr().ClearList(true);

        ToolMgr::SetFindMgr(&trova);
        ToolMgr::SetWaitTool(&attesa);
        // The progress tool is registered in two places, on ToolMgr and as the WaitTool instance,
        // and TearDown has to undo both.
        WaitTool::SetInstance(&attesa);
        ToolMgr::SetStruFindReplace(&ricerca);
        // The panes sit under the document area in one window, as in the main window.
        area = new QMdiArea(&principale);
        layout = new QVBoxLayout(&principale);
        layout->addWidget(area, 1);
        principale.resize(900, 700);
        principale.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
        gestore = std::make_unique<KDWindowMangager>(area);
        ToolMgr::SetWindowManager(gestore.get());
    }
    void TearDown() override
    {
        // The windows show data of the documents, so they go while the manager and the tools are
        // still registered. subWindowList returns its own list, so deleting inside the loop
        // doesn't disturb the walk.
        for (QMdiSubWindow *s : area->subWindowList())
            delete s;
        // Withdrawn before the reset, so ToolMgr doesn't keep the address of a destroyed manager.
        ToolMgr::SetWindowManager(nullptr);
        gestore.reset();
        ToolMgr::SetStruFindReplace(nullptr);
        WaitTool::SetInstance(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetFindMgr(nullptr);
        // An empty portal replaces the one from the help test, whose callback refers to a local
        // list that is gone by now.
        SetHelpPortale(HelpPortale());
    }

    MsgMgr &msgMgr() { return doc.amb.msgMgr; }
    // The pane under the document area, with room for a few rows.
    template<typename Pane = WdgMessageList>
    std::unique_ptr<Pane> Pannello()
    {
        // The pane has a Qt parent and a unique_ptr as well. The pointer dies at the end of the
        // test, before the window, and the pane then leaves its parent, so it is deleted once.
        auto pane = std::make_unique<Pane>(&principale);
        pane->setFixedHeight(110);
        layout->addWidget(pane.get());
        pane->show();
        // Lets the layout settle, since tests read item rectangles and click on them right away.
        QCoreApplication::processEvents();
        return pane;
    }
    std::unique_ptr<WdgMessageList> Messaggi() { return Pannello<WdgMessageList>(); }

    // Members die in reverse order: the window manager first, then the window and the tools, and
    // the documents last, as the others refer to them.
    widgettest::DocumentoWidget doc;
    KorCartella *a = nullptr;
    KorCartella *b = nullptr;
    FindMgr trova;
    WaitTool attesa;
    StruFindReplace ricerca;
    QWidget principale;
    QMdiArea *area = nullptr;
    QVBoxLayout *layout = nullptr;
    std::unique_ptr<KDWindowMangager> gestore;
};

TEST_F(PannelliProva,
       a_message_of_another_document_is_hidden_and_shown_with_its_document_name_unfiltered)
{
    auto pane = Messaggi();
    // Set before the messages are added, so this part tests rows appended under a filter; lifting
    // the filter below tests the rebuilt list.
    pane->setFiltroCartella(b);
    msgMgr().AggiungiMsgTesto(QStringLiteral("Message of A"), a);
    msgMgr().AggiungiMsgTesto(QStringLiteral("Message of B"), b);
    EXPECT_EQ(Testi(*pane), QStringList{QStringLiteral("Message of B")});
    // Checking again needs one document to work on, so the action is enabled with a filter and
    // disabled without one.
    EXPECT_TRUE(pane->GetActionRicontrolla()->isEnabled());

    pane->setFiltroCartella(nullptr);
    const QString nomeA = a->GetNomeFileProposto(true);
    ASSERT_FALSE(nomeA.isEmpty());
    const QStringList testi = Testi(*pane);
    ASSERT_EQ(testi.size(), 2);
    EXPECT_EQ(testi[0], QStringLiteral("[%1] Message of A").arg(nomeA)) << testi[0].toStdString();
    // Just the ending is compared here; the exact form of the prefix is checked on A's row above.
    EXPECT_TRUE(testi[1].endsWith(QStringLiteral("] Message of B"))) << testi[1].toStdString();
    EXPECT_FALSE(pane->GetActionRicontrolla()->isEnabled());

    // Clearing under a filter removes that document's messages only.
    pane->setFiltroCartella(a);
    pane->GetActionClear()->trigger();
    EXPECT_TRUE(Testi(*pane).isEmpty());
    pane->setFiltroCartella(nullptr);
    // B's message is the one left, which shows that clearing under A's filter spared it.
    EXPECT_EQ(Testi(*pane).size(), 1);
}

TEST_F(PannelliProva, coming_back_to_a_document_restores_its_row_with_two_rows_below_in_view)
{
    auto pane = Messaggi();
    for (int i = 0; i < 40; ++i)
        msgMgr().AggiungiMsgTesto(QStringLiteral("A %1").arg(i), a);
    msgMgr().AggiungiMsgTesto(QStringLiteral("B 0"), b);
    pane->setFiltroCartella(a);
    ASSERT_EQ(pane->count(), 40);
    pane->setCurrentRow(20);
    // Scrolling away from row 20 makes sure that the position seen later comes from the restore
    // and not from a view that never moved.
    pane->scrollToTop();

    pane->setFiltroCartella(b);
    EXPECT_EQ(Testi(*pane), QStringList{QStringLiteral("B 0")});
    pane->setFiltroCartella(a);
    EXPECT_EQ(pane->currentRow(), 20);
    // Item rectangles are in viewport coordinates, so this one rectangle serves all later checks
    // as long as the pane keeps its size.
    const QRect vista = pane->viewport()->rect();
    EXPECT_TRUE(vista.contains(pane->visualItemRect(pane->item(20))));
    // Row 20 is current, so rows 21 and 22 below it must be in view too.
    EXPECT_TRUE(vista.contains(pane->visualItemRect(pane->item(22))));

    // The last row has nothing below it to show.
    pane->setCurrentRow(39);
    pane->setFiltroCartella(b);
    pane->setFiltroCartella(a);
    EXPECT_EQ(pane->currentRow(), 39);
    EXPECT_TRUE(vista.contains(pane->visualItemRect(pane->item(39))));

    // B had no current row when left: nothing is restored for it.
    pane->setFiltroCartella(b);
    EXPECT_EQ(pane->currentRow(), -1);
}

TEST_F(PannelliProva, messages_wait_for_the_end_of_a_long_operation_and_test_mode_hides_them)
{
    auto pane = Messaggi();
    msgMgr().AggiungiMsgTesto(QStringLiteral("before"), a);
    attesa.Inizia(QStringLiteral("work"), 10);
    // Operations nest, and messages wait for the outermost end. The pane shows 1 row during the
    // work, still 1 after the inner Fine, and 3 after the second.
    attesa.Inizia(QStringLiteral("inner"), 2);
    msgMgr().AggiungiMsgTesto(QStringLiteral("during"), a);
    attesa.Fine();
    msgMgr().AggiungiMsgTesto(QStringLiteral("still during"), a);
    EXPECT_EQ(pane->count(), 1);
    attesa.Fine();
    ASSERT_EQ(pane->count(), 3);
    // No filter is set, so the row starts with the document name and just its ending is compared.
    EXPECT_TRUE(pane->item(2)->text().endsWith(QStringLiteral("still during")));

    msgMgr().SetTestMode(true);
    msgMgr().AggiungiMsgTesto(QStringLiteral("in test mode"), a);
    // Test mode hides the message but keeps it: the count stays at 3 and becomes 4 when the mode
    // is switched off.
    EXPECT_EQ(pane->count(), 3);
    msgMgr().SetTestMode(false);
    ASSERT_EQ(pane->count(), 4);
    EXPECT_TRUE(pane->item(3)->text().endsWith(QStringLiteral("in test mode")));
}

TEST_F(PannelliProva, messages_added_in_another_thread_are_listed_in_order)
{
    auto pane = Messaggi();
    // With a filter the rows carry no document name, so the texts can be compared whole.
    pane->setFiltroCartella(a);
    // The thread gets plain copies of the two pointers, so its function doesn't reach into the
    // fixture.
    KorCartella *documento = a;
    MsgMgr *msg = &msgMgr();
    std::unique_ptr<QThread> scrittore(QThread::create([msg, documento] {
        for (int i = 0; i < 100; ++i)
            msg->AggiungiMsgTesto(QStringLiteral("worker %1").arg(i), documento);
    }));
    scrittore->start();
    // Waiting blocks this thread without running its event loop. The rows are therefore awaited
    // afterwards with qWaitFor, which does run it.
    ASSERT_TRUE(scrittore->wait(10000));
    ASSERT_TRUE(QTest::qWaitFor([&pane] { return pane->count() == 100; }, 5000)) << pane->count();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(pane->item(i)->text(), QStringLiteral("worker %1").arg(i));

    // A rebuild before the worker's announcements arrive lists each message once.
    scrittore.reset(QThread::create([msg, documento] {
        for (int i = 100; i < 150; ++i)
            msg->AggiungiMsgTesto(QStringLiteral("worker %1").arg(i), documento);
    }));
    scrittore->start();
    ASSERT_TRUE(scrittore->wait(10000));
    // The rebuild takes all 150 messages from the manager while the announcements of the last 50
    // may still be queued. The wait after it delivers them, and a pane that appended blindly would
    // then reach 200.
    pane->aggiorna();
    EXPECT_EQ(pane->count(), 150);
    QTest::qWait(50);
    ASSERT_EQ(pane->count(), 150);
    EXPECT_EQ(pane->item(149)->text(), QStringLiteral("worker 149"));
}

TEST_F(PannelliProva, ctrl_c_copies_the_selected_entries_one_per_line_in_both_panes)
{
    auto pane = Messaggi();
    for (const char *t : {"one", "two", "three"})
        msgMgr().AggiungiMsgTesto(QString::fromLatin1(t), a);
    pane->setFiltroCartella(a);
    pane->setFocus();
    QTest::mouseClick(pane->viewport(),
                      Qt::LeftButton,
                      Qt::NoModifier,
                      pane->visualItemRect(pane->item(0)).center());
    // The Ctrl click adds row 2 and leaves row 1 out, so the copied text shows that the selection
    // counts and not the range between.
    QTest::mouseClick(pane->viewport(),
                      Qt::LeftButton,
                      Qt::ControlModifier,
                      pane->visualItemRect(pane->item(2)).center());
    // Emptied first, so text left from before can't satisfy the check.
    QApplication::clipboard()->clear();
    QTest::keyClick(pane.get(), Qt::Key_C, Qt::ControlModifier);
    // Each entry ends with a line break, the last one too.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one\nthree\n"));

    auto pannelloRisultati = Pannello<WdgFindList>();
    WdgFindList &risultati = *pannelloRisultati;
    risultati.setFiltroCartella(a);
    // Both results point into the same table, at rows 4 and 5, which makes two entries for the
    // copy.
    trova.AggiungiRisultato(
        InfoMessaggio(QStringLiteral("Fee"), QString(), a, doc.movimenti, 4, kDescrizione));
    trova.AggiungiRisultato(
        InfoMessaggio(QStringLiteral("Fee"), QString(), a, doc.movimenti, 5, kDescrizione));
    ASSERT_EQ(risultati.count(), 2);
    risultati.selectAll();
    QTest::keyClick(&risultati, Qt::Key_C, Qt::ControlModifier);
    const QStringList righe = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Two lines that each end in a break split into three parts, the last one empty.
    ASSERT_EQ(righe.size(), 3) << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(righe[0], risultati.item(0)->text());
    EXPECT_TRUE(righe[0].contains(QStringLiteral("\"Fee\""))) << righe[0].toStdString();
    EXPECT_EQ(righe[1], risultati.item(1)->text());
    EXPECT_TRUE(righe[2].isEmpty());
}

TEST_F(PannelliProva, a_click_on_the_help_icon_opens_the_help_and_selects_right_of_it_only_selects)
{
    QStringList aperti;
    HelpPortale portale;
    // Takes the place of the help viewer and notes each topic it is asked for. The list belongs to
    // the test, so it must outlive every call.
    portale.showHelpTopic = [&aperti](const QString &topic, const QString &, const QString &) {
        aperti << topic;
        return true;
    };
    SetHelpPortale(portale);
    auto pane = Messaggi();
    msgMgr().AggiungiMsgTesto(QStringLiteral("no help"), a);
    msgMgr().AggiungiMsgHelpId(
        QStringLiteral("AppMsg::ERR_X"), QStringLiteral("with help"), QString(), a);
    msgMgr().AggiungiMsgHelpId(
        QStringLiteral("AppMsg::ERR_Y"), QStringLiteral("other help"), QString(), a);
    ASSERT_EQ(pane->count(), 3);
    QCoreApplication::processEvents();

    // The icon is drawn where it answers: the square holds more than the background.
    const QImage quadro = pane->viewport()->grab().toImage();
    const QRect icona = pane->RettangoloHelp(1);
    ASSERT_FALSE(icona.isEmpty());
    // The background is read in the same row, 30 pixels past the icon. The later clicks select
    // rows and could change the colors, so the picture is taken before them.
    const QColor fondo = quadro.pixelColor(icona.right() + 30, icona.center().y());
    int diversi = 0;
    for (int x = icona.left(); x <= icona.right(); ++x) {
        for (int y = icona.top(); y <= icona.bottom(); ++y)
            diversi += quadro.pixelColor(x, y) != fondo;
    }
    // More than 10 differing pixels are enough to tell a drawn icon from an empty square, without
    // tying the test to its exact image.
    EXPECT_GT(diversi, 10);
    // Row 0 has no help topic, so the middle line of its square must be plain background.
    const QRect senza = pane->RettangoloHelp(0);
    int diversiSenza = 0;
    for (int x = senza.left(); x <= senza.right(); ++x)
        diversiSenza += quadro.pixelColor(x, senza.center().y()) != fondo;
    EXPECT_EQ(diversiSenza, 0);

    QTest::mouseClick(
        pane->viewport(), Qt::LeftButton, Qt::NoModifier, icona.center() + QPoint(-2, 0));
    EXPECT_EQ(aperti, QStringList{QStringLiteral("AppMsg::ERR_X")});
    // A click on the icon does both: it opens the topic and makes the row current.
    EXPECT_EQ(pane->currentRow(), 1);

    const QRect altra = pane->RettangoloHelp(2);
    QTest::mouseClick(pane->viewport(),
                      Qt::LeftButton,
                      Qt::NoModifier,
                      QPoint(altra.right() + 20, altra.center().y()));
    EXPECT_EQ(aperti.size(), 1);
    EXPECT_EQ(pane->currentRow(), 2);
    EXPECT_TRUE(pane->item(2)->isSelected());

    // "Open user's guide" opens the current entry's page; without one it refuses.
    EXPECT_TRUE(pane->openHelp());
    EXPECT_EQ(aperti.last(), QStringLiteral("AppMsg::ERR_Y"));
    pane->setCurrentRow(0);
    EXPECT_FALSE(pane->openHelp());
    // Still the two topics from before: the refused call on row 0 asked for nothing.
    EXPECT_EQ(aperti.size(), 2);
}

TEST_F(PannelliProva, a_burst_of_messages_gives_one_count_signal)
{
    auto pane = Messaggi();
    QSignalSpy conteggi(pane.get(), &WdgMessageList::messageCountChanged);
    for (int i = 0; i < 5000; ++i)
        msgMgr().AggiungiMsgTesto(QStringLiteral("m %1").arg(i), a);
    EXPECT_EQ(pane->count(), 5000);
    // The rows are there at once, but the signal waits for the event loop, which hasn't run during
    // the loop above.
    EXPECT_TRUE(conteggi.isEmpty());
    ASSERT_TRUE(conteggi.wait(5000));
    // Two full delays leave time for a second signal to show up, if the burst had caused one.
    QTest::qWait(2 * WdgMessageList::kRitardoConteggioMs);
    EXPECT_EQ(conteggi.count(), 1);
}

TEST_F(PannelliProva, removing_a_message_keeps_the_current_row_and_a_double_click_goes_to_its_cell)
{
    auto pane = Messaggi();
    msgMgr().AggiungiMsgTesto(QStringLiteral("first"), a);
    // No document is passed; the message is tied to a table, row and column of A, and A's filter
    // lists it all the same.
    msgMgr().AggiungiMsgTestoRiga(
        QStringLiteral("bad amount"), QString(), doc.movimenti, 5, kDescrizione);
    msgMgr().AggiungiMsgTesto(QStringLiteral("third"), a);
    pane->setFiltroCartella(a);
    ASSERT_EQ(pane->count(), 3);
    pane->setCurrentRow(1);
    EXPECT_TRUE(pane->GetActionGoToRow()->isEnabled());
    // Removes the two plain messages and leaves the one tied to a table, which moves from row 1 to
    // row 0.
    msgMgr().ClearList(a, nullptr, false);
    ASSERT_EQ(pane->count(), 1);
    EXPECT_TRUE(pane->item(0)->text().endsWith(QStringLiteral("bad amount")));

    // A double click: its first press and release, then the second press.
    const QPoint voce = pane->visualItemRect(pane->item(0)).center();
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, voce);
    QTest::mouseDClick(pane->viewport(), Qt::LeftButton, Qt::NoModifier, voce);
    // No document window has been opened so far, so the double click has to open it as well as
    // move to the cell.
    KorDataWindow *finestra = gestore->currentKorWindow();
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->GetCartella(), a);
    TabDatiView *pagina = finestra->currentTabDatiView();
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->GetTabDati()->GetId(), ContBase::ID_TAB_MOVIMENTI);
    const QModelIndex cella = pagina->GetTableView()->currentIndex();
    EXPECT_EQ(cella.row(), 5);
    // kDescrizione is a column code and not a position, so the view translates it into the column
    // shown.
    EXPECT_EQ(cella.column(), pagina->GetModello()->GetVista().GetPosByNcd(kDescrizione));

    // A message of a closed document leads nowhere.
    msgMgr().AggiungiMsgTesto(QStringLiteral("of B"), b);
    pane->setFiltroCartella(nullptr);
    doc.amb.mgr.ChiudiCartella(b, false);
    // The document is closed, so the fixture's pointer is cleared to keep later code from using
    // it.
    b = nullptr;
    const int finestre = area->subWindowList().size();
    pane->setCurrentRow(pane->count() - 1);
    pane->GetActionGoToRow()->trigger();
    // The same number of windows before and after shows that the action opened nothing.
    EXPECT_EQ(area->subWindowList().size(), finestre);
}

TEST_F(PannelliProva, find_again_does_nothing_without_a_window_and_reports_a_text_not_found)
{
    auto pannello = Pannello<WdgFindList>();
    WdgFindList &pane = *pannello;
    // The action takes its text from this shared record, so a test sets the search here and needs
    // no dialog.
    ricerca.searchText = QStringLiteral("Sales");
    pane.GetActionSearchAgain()->trigger();
    EXPECT_EQ(trova.Count(), 0);
    // Without a window there is nothing to search, and that must not be reported as a text not
    // found.
    EXPECT_EQ(msgMgr().Count(), 0);

    // Without a filter the list is empty after a rebuild.
    KorDataWindow *finestra = qobject_cast<KorDataWindow *>(gestore->showKorWindow(a));
    ASSERT_NE(finestra, nullptr);
    pane.GetActionSearchAgain()->trigger();
    ASSERT_GT(trova.Count(), 0);
    EXPECT_EQ(pane.count(), trova.Count()); // appended while unfiltered
    pane.setFiltroCartella(b);
    // The results belong to A, so B's filter hides them all; A's filter then brings back the full
    // number.
    EXPECT_EQ(pane.count(), 0);
    pane.setFiltroCartella(a);
    ASSERT_EQ(pane.count(), trova.Count());
    for (const QString &t : Testi(pane))
        EXPECT_TRUE(t.contains(QStringLiteral("\"Sales"))) << t.toStdString();

    // "Go to row" takes the current result to its cell.
    int riga = -1;
    // Looks for a result in the table already on display, recognized by its title in the row text.
    // The cell can then be checked in the current view.
    for (int i = 0; i < pane.count() && riga < 0; ++i) {
        if (pane.item(i)->text().contains(
                finestra->currentTabDatiView()->GetTabDati()->GetIntestazioneONome()))
            riga = i;
    }
    ASSERT_GE(riga, 0);
    pane.setCurrentRow(riga);
    pane.GetActionGoToRow()->trigger();
    EXPECT_TRUE(finestra->currentTabDatiView()->GetTableView()->currentIndex().data().toString().contains(
        QStringLiteral("Sales")));

    ricerca.searchText = QStringLiteral("zzzz");
    pane.GetActionSearchAgain()->trigger();
    // A search that finds nothing also removes the results of the one before.
    EXPECT_EQ(pane.count(), 0);
    const QList<qulonglong> ids = msgMgr().GetListaMessaggi();
    // The count was 0 before, and the successful search added no message, so this one comes from
    // the failed search.
    ASSERT_EQ(ids.size(), 1);
    const MsgItem msg = msgMgr().GetMessaggio(ids[0]);
    EXPECT_EQ(msg.testo, QStringLiteral("Text not found"));
    // The text searched for is kept apart from the message itself, in the extra field, and the
    // message belongs to no document.
    EXPECT_EQ(msg.testoExtra, QStringLiteral("zzzz"));
    EXPECT_EQ(msg.cartella, nullptr);

    pane.GetActionClear()->trigger();
    EXPECT_EQ(pane.count(), 0);
}

} // namespace
