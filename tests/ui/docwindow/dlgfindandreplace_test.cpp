// The find and replace window, opened through the dialog answerer over a test
// table page that offers the page's find slots. The real page's search, its
// "Text not found" for find next and the document window's find list are
// checked where they are built; here: what the window sends them and shows.
#include "ui/docwindow/dlgfindandreplace.h"

#include "base/services/impostazionibase.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "system/appmsg.h"
#include "tests/support/controllograb.h"
#include "tests/support/qstringprinter.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/ui/docwindow/paginaricercaprova.h"
#include "ui/mainwindow/dialoghifinestra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Puts settings, wait tool, search record and list dialogs into the program-wide slots for each
// test and takes them out again. The window under test is a single instance reached through those
// slots, so anything left behind would leak into the next test.
class Ricerca : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWaitTool(&attesa);
        ToolMgr::SetStruFindReplace(&globale);
        m_prima = IDialoghiTabelle::Get();
        IDialoghiTabelle::Set(&tabelle);
        pagina.resize(400, 300);
        pagina.show();
        // Both finders give the same page and read conPagina at each call, so a test can take the
        // page away while the window is open. They capture this, which is why TearDown has to
        // clear them.
        DlgFindAndReplace::SetTrovaPagina([this]() -> QObject * { return conPagina ? &pagina : nullptr; });
        DlgFindAndReplace::SetTrovaFinestra([this]() -> QObject * { return conPagina ? &pagina : nullptr; });
    }
    void TearDown() override
    {
        // The window goes first, while the finders, settings and search record it works with are
        // still in place. It is deleted directly, not later, so that the next test starts without
        // an instance; a test may already have closed it.
        if (DlgFindAndReplace *dialogo = DlgFindAndReplace::Istanza())
            delete dialogo;
        DlgFindAndReplace::SetTrovaPagina({});
        DlgFindAndReplace::SetTrovaFinestra({});
        IDialoghiTabelle::Set(m_prima);
        ToolMgr::SetStruFindReplace(nullptr);
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // Opens the window the way the program does, through the installed list dialogs. A second call
    // refills the existing window and returns the same pointer.
    DlgFindAndReplace *Apri(const StruFindReplace &ricerca)
    {
        EXPECT_TRUE(IDialoghiTabelle::Get()->FindAndReplace(ricerca, nullptr));
        return DlgFindAndReplace::Istanza();
    }

    static StruFindReplace Record(const QString &testo, bool sostituisci)
    {
        StruFindReplace ricerca;
        ricerca.searchText = testo;
        ricerca.replaceMode = sostituisci;
        return ricerca;
    }

    static QStringList Voci(QComboBox *combo)
    {
        QStringList voci;
        for (int i = 0; i < combo->count(); ++i)
            voci << combo->itemText(i);
        return voci;
    }

    // The field is cleared explicitly because typing over a selection would leave the old text in
    // place when testo is empty.
    static void Scrivi(QComboBox *combo, const QString &testo)
    {
        combo->lineEdit()->selectAll();
        combo->lineEdit()->del();
        QTest::keyClicks(combo, testo);
    }

    // Texts of the program's message list.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (qulonglong id : strumenti.msgMgr.GetListaMessaggi())
        {
            const MsgItem messaggio = strumenti.msgMgr.GetMessaggio(id);
            testi << messaggio.testoExtra + QLatin1Char('|') + messaggio.testo;
        }
        return testi;
    }

    korvel::StrumentiProgramma<> strumenti;
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    StruFindReplace globale;
    DialoghiTabelleFinestra tabelle;
    // Ignoring case, "apple" matches at row 0 column 0, row 1 column 1 (as part of "apple pie"),
    // row 2 column 0 ("Apple") and row 2 column 2. The expected cells in the tests below come from
    // this grid.
    PaginaRicercaProva pagina{{{"apple", "pear", "plum"},
                               {"fig", "apple pie", "kiwi"},
                               {"Apple", "lime", "apple"}}};
    bool conPagina = true;

private:
    IDialoghiTabelle *m_prima = nullptr;
};

TEST_F(Ricerca, a_second_open_refills_the_same_window_in_its_mode_and_place)
{
    StruFindReplace trova = Record(QStringLiteral("apple"), false);
    trova.findHistory = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    DlgFindAndReplace *dialogo = Apri(trova);
    ASSERT_NE(dialogo, nullptr);
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Find"));
    EXPECT_TRUE(dialogo->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The history is stored oldest first and shown newest first, behind the current text: x, y
    // with "apple" searched gives apple, y, x.
    EXPECT_EQ(Voci(dialogo->SearchTextComboBox()),
              (QStringList{QStringLiteral("apple"), QStringLiteral("y"), QStringLiteral("x")}));
    EXPECT_TRUE(dialogo->FindPreviousButton()->isVisible());
    EXPECT_FALSE(dialogo->ReplaceWithComboBox()->isVisible());
    EXPECT_FALSE(dialogo->ReplaceAllButton()->isVisible());
    EXPECT_TRUE(dialogo->FindNextButton()->isDefault());
    EXPECT_FALSE(dialogo->SelectedAreaOnlyCheckBox()->isEnabled());
    EXPECT_EQ(korvel::ControllaGrab(dialogo,
                                    {"searchTextComboBox",
                                     "wholeWordsOnlyCheckBox",
                                     "matchCaseCheckBox",
                                     "findNextButton",
                                     "findAllButton"}),
              QStringList());
    dialogo->move(130, 90);
    // The position is read back instead of assuming 130, 90, since the window system may adjust a
    // move.
    const QPoint posizione = dialogo->pos();

    StruFindReplace sostituisci = Record(QStringLiteral("pear"), true);
    sostituisci.selectedAreaOnly = true;
    sostituisci.replaceWith = QStringLiteral("quince");
    EXPECT_EQ(Apri(sostituisci), dialogo);
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Find and replace"));
    EXPECT_EQ(dialogo->SearchTextComboBox()->currentText(), QStringLiteral("pear"));
    EXPECT_EQ(dialogo->ReplaceWithComboBox()->currentText(), QStringLiteral("quince"));
    EXPECT_FALSE(dialogo->FindPreviousButton()->isVisible());
    EXPECT_TRUE(dialogo->ReplaceAllButton()->isVisible());
    EXPECT_TRUE(dialogo->ReplaceButton()->isDefault());
    // This record asks for the selected area, and the check box is enabled with it, unlike in the
    // first opening.
    EXPECT_TRUE(dialogo->SelectedAreaOnlyCheckBox()->isEnabled());
    EXPECT_EQ(dialogo->pos(), posizione);
    EXPECT_EQ(korvel::ControllaGrab(dialogo, {"replaceWithComboBox", "replaceButton", "replaceAllButton"}),
              QStringList());
}

// The stored text holds x, y, width and height. "40 50 500 260 " gives a window of 500 by 260,
// while a place at -9000, -9000 is off the desktop, so the window falls back to 619 by 205.
TEST_F(Ricerca, the_stored_geometry_is_used_only_when_it_lies_on_the_desktop)
{
    struct Caso
    {
        QString geometria;
        QSize dimensione;
    };
    for (const Caso &caso : {Caso{QStringLiteral("40 50 500 260 "), QSize(500, 260)},
                             Caso{QStringLiteral("-9000 -9000 500 260 "), QSize(619, 205)},
                             Caso{QString(), QSize(619, 205)}}) {
        impostazioni.FindAndReplaceWindow = caso.geometria;
        DlgFindAndReplace *dialogo = Apri(Record(QStringLiteral("apple"), false));
        EXPECT_EQ(dialogo->size(), caso.dimensione) << qPrintable(caso.geometria);
        EXPECT_TRUE(DlgFindAndReplace::CloseDialog());
        // Closing only schedules the deletion, and no event loop runs here to carry it out.
        // Without this call Istanza() would still return the closed window, and the next case
        // would not start with a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(DlgFindAndReplace::Istanza(), nullptr);
        // Closing stores the place: four numbers, each followed by a blank.
        const QStringList parti = impostazioni.FindAndReplaceWindow.split(QLatin1Char(' '));
        // The blank after the last number makes a fifth, empty part when the text is split; part 2
        // is the width.
        EXPECT_EQ(parti.size(), 5) << qPrintable(impostazioni.FindAndReplaceWindow);
        EXPECT_EQ(parti.value(2).toInt(), caso.dimensione.width());
    }
}

// A searched text moves to the end of the history, where the newest stands: apple, kiwi, fig
// becomes kiwi, fig, apple when "apple" is searched again, while the new "lime" is simply added.
// An empty text leaves the list alone.
TEST_F(Ricerca, the_find_history_keeps_each_text_once_and_find_mode_leaves_the_replace_one)
{
    struct Caso
    {
        QString digitato;
        QStringList storia;
    };
    const QStringList prima{QStringLiteral("apple"), QStringLiteral("kiwi"), QStringLiteral("fig")};
    for (const Caso &caso : {Caso{QStringLiteral("apple"), {"kiwi", "fig", "apple"}},
                             Caso{QStringLiteral("lime"), {"apple", "kiwi", "fig", "lime"}},
                             Caso{QString(), prima}}) {
        StruFindReplace ricerca = Record(QStringLiteral("fig"), false);
        ricerca.findHistory = prima;
        ricerca.replaceHistory = QStringList{QStringLiteral("old")};
        ricerca.replaceWith = QStringLiteral("kept");
        DlgFindAndReplace *dialogo = Apri(ricerca);
        // The replace field is hidden in find mode. Text in it must not reach the record, so
        // replaceWith stays "kept" and the replace history stays as it was.
        Scrivi(dialogo->ReplaceWithComboBox(), QStringLiteral("typed"));
        Scrivi(dialogo->SearchTextComboBox(), caso.digitato);
        QTest::mouseClick(dialogo->FindNextButton(), Qt::LeftButton);
        EXPECT_EQ(dialogo->GetRicerca().findHistory, caso.storia) << qPrintable(caso.digitato);
        EXPECT_EQ(dialogo->GetRicerca().replaceHistory, QStringList{QStringLiteral("old")});
        EXPECT_EQ(dialogo->GetRicerca().replaceWith, QStringLiteral("kept"));
    }
}

TEST_F(Ricerca, find_next_and_previous_move_the_current_cell_and_continue_the_program_search)
{
    DlgFindAndReplace *dialogo = Apri(Record(QStringLiteral("apple"), false));
    const auto corrente = [this] {
        const QModelIndex i = pagina.vista->currentIndex();
        // QPoint takes the column first, so QPoint(0, 2) below means row 2, column 0.
        return QPoint(i.column(), i.row());
    };
    QTest::mouseClick(dialogo->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(corrente(), QPoint(1, 1));
    // globale is the program-wide record installed in SetUp. The window copies its search and the
    // row found into it, so that a search continued from elsewhere goes on from there.
    EXPECT_EQ(globale.start.riga, 1);
    EXPECT_EQ(globale.searchText, QStringLiteral("apple"));
    QTest::mouseClick(dialogo->FindNextButton(), Qt::LeftButton);
    EXPECT_EQ(corrente(), QPoint(0, 2)); // case ignored
    // The click goes near the left edge, onto the indicator, because the middle of the check box
    // may lie past its label.
    QTest::mouseClick(dialogo->MatchCaseCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(dialogo->FindPreviousButton(), Qt::LeftButton);
    EXPECT_EQ(corrente(), QPoint(1, 1));
    EXPECT_EQ(globale.matchCase, 1);
    Scrivi(dialogo->SearchTextComboBox(), QStringLiteral("cherry"));
    QTest::mouseClick(dialogo->FindNextButton(), Qt::LeftButton);
    // A search without a match leaves the current cell where it was.
    EXPECT_EQ(corrente(), QPoint(1, 1));
}

TEST_F(Ricerca, find_all_and_replace_all_report_a_text_not_found)
{
    DlgFindAndReplace *dialogo = Apri(Record(QStringLiteral("cherry"), true));
    QTest::mouseClick(dialogo->FindAllButton(), Qt::LeftButton);
    QTest::mouseClick(dialogo->ReplaceAllButton(), Qt::LeftButton);
    // Both requests do reach the page; it is their result that leads to the two equal messages,
    // each naming the text.
    EXPECT_EQ(pagina.chiamate, (QStringList{QStringLiteral("findAll"), QStringLiteral("replaceAll")}));
    const QStringList messaggi = Messaggi();
    ASSERT_EQ(messaggi.size(), 2) << qPrintable(messaggi.join(QLatin1Char('\n')));
    EXPECT_TRUE(messaggi.first().contains(QStringLiteral("cherry")));
    EXPECT_EQ(messaggi.first(), messaggi.last());

    Scrivi(dialogo->SearchTextComboBox(), QStringLiteral("apple"));
    Scrivi(dialogo->ReplaceWithComboBox(), QStringLiteral("pear"));
    QTest::mouseClick(dialogo->ReplaceAllButton(), Qt::LeftButton);
    // Only the matching part of a cell is replaced, so "apple pie" becomes "pear pie". "Apple" in
    // row 2 changes too, since case is ignored.
    EXPECT_EQ(pagina.Cella(1, 1), QStringLiteral("pear pie"));
    EXPECT_EQ(pagina.Cella(2, 0), QStringLiteral("pear"));
    // A successful replace adds no message, so the count stays at the two from before.
    EXPECT_EQ(Messaggi().size(), 2);
    EXPECT_EQ(globale.replaceHistory, QStringList{QStringLiteral("pear")});

    // Without a page the buttons do nothing and say nothing.
    conPagina = false;
    // Cleared so that an empty list afterwards proves that neither button called the page.
    pagina.chiamate.clear();
    QTest::mouseClick(dialogo->FindAllButton(), Qt::LeftButton);
    QTest::mouseClick(dialogo->ReplaceButton(), Qt::LeftButton);
    EXPECT_TRUE(pagina.chiamate.isEmpty());
    EXPECT_EQ(Messaggi().size(), 2);
}

TEST_F(Ricerca, replace_changes_the_current_match_and_moves_to_the_next)
{
    DlgFindAndReplace *dialogo = Apri(Record(QStringLiteral("apple"), true));
    Scrivi(dialogo->ReplaceWithComboBox(), QStringLiteral("plum"));
    // Replace works on the match in the current cell, so that cell is set by hand. Row 1 column 1
    // turns into "plum pie", and the next match is "Apple" at row 2 column 0.
    pagina.vista->setCurrentIndex(pagina.modello->index(1, 1));
    QTest::mouseClick(dialogo->ReplaceButton(), Qt::LeftButton);
    EXPECT_EQ(pagina.Cella(1, 1), QStringLiteral("plum pie"));
    EXPECT_EQ(pagina.vista->currentIndex(), pagina.modello->index(2, 0));
}

TEST_F(Ricerca, during_a_long_replace_a_click_is_ignored_and_a_close_cancels_and_is_refused)
{
    QWidget principale;
    ToolMgr::SetMainWidget(&principale);
    principale.show();
    DlgFindAndReplace *dialogo = Apri(Record(QStringLiteral("apple"), true));
    // Both flags start as true, so the test also fails if the page never runs the hook in the
    // middle of its replace.
    bool chiusoDialogo = true;
    bool chiusaPrincipale = true;
    // Runs inside the page's replaceAll, while the window is still waiting for it. The click on
    // Find next must be dropped, and both close() calls must return false while asking the replace
    // to stop.
    pagina.duranteSostituzione = [&] {
        QTest::mouseClick(dialogo->FindNextButton(), Qt::LeftButton);
        chiusoDialogo = dialogo->close();
        chiusaPrincipale = principale.close();
    };
    QTest::mouseClick(dialogo->ReplaceAllButton(), Qt::LeftButton);
    // Reset before the checks, because principale is a local and a failed ASSERT would leave the
    // test with the slot still pointing at it.
    ToolMgr::SetMainWidget(nullptr);
    EXPECT_EQ(pagina.chiamate, QStringList{QStringLiteral("replaceAll")});
    EXPECT_FALSE(chiusoDialogo);
    EXPECT_FALSE(chiusaPrincipale);
    EXPECT_TRUE(pagina.interrotta);
    // The first match is unchanged, so the cancelled replace did not go on to alter it.
    EXPECT_EQ(pagina.Cella(0, 0), QStringLiteral("apple"));
    EXPECT_TRUE(principale.isVisible());
    // The instance is compared before the pointer is used again, since dialogo would dangle if the
    // refused close had deleted the window.
    ASSERT_EQ(DlgFindAndReplace::Istanza(), dialogo);
    EXPECT_TRUE(dialogo->isVisible());
    // Once the replace is over the window closes.
    EXPECT_TRUE(DlgFindAndReplace::CloseDialog());
}

TEST_F(Ricerca, selected_area_only_follows_the_selection_when_the_mouse_enters)
{
    DlgFindAndReplace *dialogo = Apri(Record(QStringLiteral("apple"), false));
    EXPECT_FALSE(dialogo->SelectedAreaOnlyCheckBox()->isEnabled());
    pagina.vista->selectionModel()->select(
        QItemSelection(pagina.modello->index(0, 0), pagina.modello->index(1, 1)),
        QItemSelectionModel::ClearAndSelect);
    // Selecting cells in the table does not by itself update the open window; it looks at the
    // page's selection when the mouse enters, so the event is sent by hand.
    QEvent entra(QEvent::Enter);
    QCoreApplication::sendEvent(dialogo, &entra);
    EXPECT_TRUE(dialogo->SelectedAreaOnlyCheckBox()->isEnabled());

    // Searching the area keeps the selection and moves the current cell in it.
    QTest::mouseClick(dialogo->SelectedAreaOnlyCheckBox(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(dialogo->FindNextButton(), Qt::LeftButton);
    EXPECT_FALSE(dialogo->GetRicerca().allTables);
    // The area covers rows 0 and 1 of columns 0 and 1, and the search lands on "apple pie" inside
    // it. The cell checked next must still be selected, so moving the current cell may not clear
    // the selection as a plain setCurrentIndex would.
    EXPECT_EQ(pagina.vista->currentIndex(), pagina.modello->index(1, 1));
    EXPECT_TRUE(pagina.vista->selectionModel()->isSelected(pagina.modello->index(0, 1)));

    // A single selected cell does not count as an area, so the check box is disabled again at the
    // next enter event.
    pagina.vista->selectionModel()->select(pagina.modello->index(2, 2),
                                           QItemSelectionModel::ClearAndSelect);
    QCoreApplication::sendEvent(dialogo, &entra);
    EXPECT_FALSE(dialogo->SelectedAreaOnlyCheckBox()->isEnabled());
}

} // namespace
