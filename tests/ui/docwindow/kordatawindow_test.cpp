// The document window and its manager in a document area on the offscreen
// platform, over a double-entry document saved with the file writer.
#include "ui/docwindow/kordatawindow.h"

#include "base/services/idialoghi.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/table/strufindreplace.h"
#include "korapp/contbase/contbase.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "base/convert/convertertobase.h"
#include "base/convert/convertto_parametri.h"
#include "base/document/idialoghitabelle.h"
#include "base/document/ipreferiti.h"
#include "base/document/listapreferiti.h"
#include "base/model/kortablemodel.h"
#include "base/document/parametricartella.h"
#include "base/document/storiaundo.h"
#include "base/services/koraction.h"
#include "tests/support/formatoprova.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QBuffer>
#include <QDir>
#include <QMdiSubWindow>
#include <QPointer>
#include <QItemSelectionModel>
#include <QProcess>
#include <QRegExp>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// This is a field number, not a column position. Cells are addressed by first turning it into a
// position with GetPosByNcd, while CampoDatiGet, TrovaRiga and ShowKorDataUnit take the number
// itself.
constexpr int kDescrizione = 1012;

// Answers the close question and the file questions from prepared lists.
class DialoghiCopione : public DialoghiNulli
{
public:
    // Answers are used up in order, one for each question. With none left the reply is Cancel, so
    // a question that a test did not prepare for leaves the window open, and the recorded text
    // still gives it away.
    QMessageBox::StandardButton question(const QString &testo,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) override
    {
        domande.append(testo);
        return risposte.isEmpty() ? QMessageBox::Cancel : risposte.takeFirst();
    }
    // Unlike the close question, this answer is not consumed: okMsg stays in force for every later
    // message until the test changes it. Its default is a refusal.
    bool questionMsg(const TextMsgBase &item) override
    {
        domande.append(item.GetTextProgramma());
        return okMsg;
    }
    // The extra text goes first, on a line of its own, and the message follows. The export tests
    // depend on this order when they check that the question starts with the output path and then
    // "File already exists".
    bool questionMsgTesto(const TextMsgBase &item, const QString &testoExtra) override
    {
        domande.append(testoExtra + QLatin1Char('\n') + item.GetTextProgramma());
        return okMsg;
    }
    // Keeps the proposed path before answering, so a test can check what was suggested even when
    // the dialog is cancelled. An empty list of names gives an empty string, which stands for a
    // cancelled dialog.
    QString getSaveFileName(const QString &, const QString &percorso, const QString &) override
    {
        proposti.append(percorso);
        return nomi.isEmpty() ? QString() : nomi.takeFirst();
    }

    QList<QMessageBox::StandardButton> risposte;
    QStringList domande;
    bool okMsg = false;
    QStringList nomi;
    QStringList proposti;
};

class KorDataWindowProva : public ::testing::Test
{
protected:
    // A fatal failure here skips the test body but not TearDown, so TearDown has to cope with a
    // manager that was not created yet. The dialogs and the wait tool are installed before the
    // first window can ask for them.
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido()) << doc.Messaggi().join(QLatin1Char('\n')).toStdString();
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetWaitTool(&attesa);
        // Reading recalculates the fixture, which leaves it modified.
        doc.cartella->SetModificata(false);
        area.resize(1200, 800);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        gestore = std::make_unique<KDWindowMangager>(&area);
        ToolMgr::SetWindowManager(gestore.get());
    }
    // Takes things down from the outside in: the windows go while their manager and document are
    // still alive, then ToolMgr lets go of the manager before it is destroyed. The prepared
    // dialogs are replaced by those of the document fixture, because this fixture's own dialogs
    // are destroyed before doc is.
    void TearDown() override
    {
        // The list is returned by value, so the loop walks a copy, and deleting a window, which
        // changes the list held by the area, does not disturb the iteration.
        for (QMdiSubWindow *s : area.subWindowList())
            delete s;
        ToolMgr::SetWindowManager(nullptr);
        gestore.reset();
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetDialoghi(&doc.amb.dialoghi);
    }

    // The manager answers with a plain widget pointer. The cast gives null both when no window was
    // made and when the widget is of another class, so callers check just this one result.
    KorDataWindow *Apri()
    {
        return qobject_cast<KorDataWindow *>(gestore->showKorWindow(doc.cartella));
    }
    static QStringList Schede(const KorDataWindow *finestra)
    {
        QStringList testi;
        for (int i = 0; i < finestra->GetTabWidget()->count(); ++i)
            testi << finestra->GetTabWidget()->tabText(i);
        return testi;
    }
    // Builds the expected tab texts from the document, not from the window: the tables in the
    // document's own order, hidden ones left out. Comparing it with Schede therefore checks texts,
    // number and order at once.
    QStringList SchedeAttese() const
    {
        QStringList testi;
        for (KDTabDati *t : doc.cartella->GetListaDataUnit(false, false)) {
            if (t->IsVisibile())
                testi << t->GetIntestazioneONome();
        }
        return testi;
    }
    // The answer is -1 when the window has no current page, so a comparison with a table id simply
    // fails instead of reading through a null page.
    int IdPagina(const KorDataWindow *finestra) const
    {
        const TabDatiView *pagina = finestra->currentTabDatiView();
        return pagina ? pagina->GetTabDati()->GetId() : -1;
    }
    // Types a description into row 1 of the current page and commits it.
    void ModificaCella(KorDataWindow *finestra)
    {
        // The checks in this helper return from the helper alone. After a failure here the calling
        // test is marked as failed but goes on with its next line.
        TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_NE(pagina, nullptr);
        KorTableView *vista = pagina->GetTableView();
        vista->setFocus();
        const KorTableModel *modello = pagina->GetModello();
        vista->setCurrentIndex(
            modello->index(1, modello->GetVista().GetPosByNcd(kDescrizione)));
        // The key press goes to the table, which opens an editor for the current cell, and the
        // editor takes the focus. That is why the editor is then looked up as the focus widget and
        // Return is sent to it, not to the table.
        QTest::keyClicks(vista, QStringLiteral("x"));
        QCoreApplication::processEvents();
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        ASSERT_TRUE(doc.cartella->IsModificata());
    }

    // The order of these members matters, since they are destroyed from the last to the first: the
    // manager before the area it was given, and the document after everything that works on it.
    widgettest::DocumentoWidget doc;
    DialoghiCopione dialoghi;
    WaitTool attesa;
    QMdiArea area;
    std::unique_ptr<KDWindowMangager> gestore;
};

TEST_F(KorDataWindowProva, every_visible_table_gets_a_tab_in_document_order_with_the_main_table_current)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    // SetUp cleared the modified mark, so this shows that opening a window does not set it again.
    EXPECT_FALSE(doc.cartella->IsModificata());
    const QStringList attese = SchedeAttese();
    ASSERT_GE(attese.size(), 3);
    EXPECT_EQ(Schede(finestra), attese);
    EXPECT_EQ(IdPagina(finestra), doc.cartella->GetIdTabellaIniziale());
    EXPECT_EQ(finestra->windowTitle(), doc.cartella->GetTitolo(false));
}

TEST_F(KorDataWindowProva, a_hidden_table_loses_its_tab_and_returns_at_its_place)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    const QStringList prima = Schede(finestra);
    KDTabDati *movimenti = doc.cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    // A missing text would give -1 and the first tab 0. The check below refuses both, because the
    // table must have a tab before it for its return to the same place to mean anything.
    const int posto = prima.indexOf(movimenti->GetIntestazioneONome());
    ASSERT_GT(posto, 0);

    movimenti->SetVisibile(false);
    // The test sends the signal itself after changing the flag. The tabs are compared right
    // afterwards without running the event loop, so the window has to update them while the signal
    // is being delivered.
    emit doc.cartella->TabVisibilityChanged();
    QStringList senza = prima;
    senza.removeAt(posto);
    EXPECT_EQ(Schede(finestra), senza);

    movimenti->SetVisibile(true);
    emit doc.cartella->TabVisibilityChanged();
    EXPECT_EQ(Schede(finestra), prima);

    // With a hidden table before it, it still comes before the later tabs.
    QList<KDTabDati *> visibili;
    for (KDTabDati *t : doc.cartella->GetListaDataUnit(false, false)) {
        if (t->IsVisibile())
            visibili << t;
    }
    ASSERT_GE(visibili.size(), 3);
    // Takes the first two tabs away and brings back the second alone. With tabs A, B, C the bar
    // goes from C to B, C, which is the old list without its first entry. A place counted over all
    // tables, hidden ones included, would put B after C.
    visibili[0]->SetVisibile(false);
    visibili[1]->SetVisibile(false);
    emit doc.cartella->TabVisibilityChanged();
    visibili[1]->SetVisibile(true);
    emit doc.cartella->TabVisibilityChanged();
    EXPECT_EQ(Schede(finestra), prima.mid(1));
    visibili[0]->SetVisibile(true);
    emit doc.cartella->TabVisibilityChanged();
    EXPECT_EQ(Schede(finestra), prima);

    // Showing it again switches to the one tab and never makes a second.
    EXPECT_NE(finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, 3, kDescrizione), nullptr);
    EXPECT_EQ(Schede(finestra), prima);
    EXPECT_EQ(IdPagina(finestra), ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(finestra->currentTabDatiView()->GetPosizioneCorrente().first, 3);
    EXPECT_TRUE(finestra->IsPosizioneCorrente(ContBase::ID_TAB_MOVIMENTI, 3, kDescrizione));
    // An id that cannot be shown gives a null page.
    EXPECT_EQ(finestra->ShowKorDataUnit(987654), nullptr);
}

TEST_F(KorDataWindowProva, an_edit_marks_the_title_after_50_ms_and_saving_clears_it)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    const QString titolo = finestra->windowTitle();
    // Counts the signals, since the title alone cannot tell one refresh from several: after the
    // whole edit, with its typed key and its commit, the count has to be exactly 1.
    int modifiche = 0;
    QObject::connect(finestra, &KorDataWindow::cartellaModified, [&modifiche] { ++modifiche; });
    QElapsedTimer tempo;
    tempo.start();
    ModificaCella(finestra);
    // The refresh is coalesced: nothing yet, one refresh after the timer. On a
    // loaded machine the edit itself may outlast the 50 ms (a coarse timer may
    // fire 5 % early), and then the refresh has rightly run already.
    if (tempo.elapsed() < 40) {
        EXPECT_EQ(finestra->windowTitle(), titolo);
    }
    // The wait runs the event loop, which the refresh timer needs in order to fire. The 5000 ms
    // are only an upper limit, and the wait ends as soon as the title matches.
    EXPECT_TRUE(QTest::qWaitFor([&] { return finestra->windowTitle() == titolo + " (*)"; }, 5000))
        << finestra->windowTitle().toStdString();
    EXPECT_EQ(modifiche, 1);
    EXPECT_TRUE(finestra->GetAzioneFinestra()->text().endsWith(QLatin1String(" (*)")));

    // The document came without a file name, so saving asks for one.
    dialoghi.nomi = QStringList{doc.amb.Percorso(QStringLiteral("salvato.ac2"))};
    // The name prepared above answers the file dialog. After the save the title is the bare file
    // name without the mark, and as the title is refreshed later, it is waited for again.
    ASSERT_TRUE(finestra->SalvaFile());
    EXPECT_TRUE(QFile::exists(doc.amb.Percorso(QStringLiteral("salvato.ac2"))));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return finestra->windowTitle() == QLatin1String("salvato.ac2"); }, 5000))
        << finestra->windowTitle().toStdString();
}

TEST_F(KorDataWindowProva, two_windows_on_one_document_are_numbered_when_the_second_becomes_active)
{
    KorDataWindow *prima = Apri();
    ASSERT_NE(prima, nullptr);
    const QString titolo = prima->windowTitle();
    KorDataWindow *seconda = gestore->createNewKorWindow(doc.cartella);
    ASSERT_NE(seconda, nullptr);
    // Numbers are given out when the active window changes, not when a window is created.
    // Activating the second and then the first makes sure such a change happens and leaves the
    // first as the active one.
    gestore->setCurrentKorWindow(seconda);
    gestore->setCurrentKorWindow(prima);
    EXPECT_EQ(prima->windowTitle(), titolo + ":1");
    EXPECT_EQ(seconda->windowTitle(), titolo + ":2");
    EXPECT_EQ(gestore->findKorWindow(doc.cartella), prima);

    // The remaining window keeps its number until the active window changes again.
    delete seconda->parentWidget();
    EXPECT_EQ(prima->windowTitle(), titolo + ":1");
    gestore->setCurrentKorWindow(prima);
    KorDataWindow *terza = gestore->createNewKorWindow(doc.cartella);
    gestore->setCurrentKorWindow(terza);
    gestore->setCurrentKorWindow(prima);
    // The third window gets 2 and not 3: the number follows from the windows that are open now,
    // and the second one is gone.
    EXPECT_EQ(terza->windowTitle(), titolo + ":2");
    delete terza->parentWidget();
    // Any subwindow will do to change the active one, even a plain widget without a document. With
    // a single document window left, that change removes its number.
    QMdiSubWindow *altra = area.addSubWindow(new QWidget);
    altra->show();
    area.setActiveSubWindow(altra);
    EXPECT_EQ(prima->windowTitle(), titolo);
}

TEST_F(KorDataWindowProva, new_windows_cascade_by_20_and_follow_a_maximized_active_window)
{
    QList<QPoint> posti;
    for (int i = 0; i < 6; ++i) {
        KorDataWindow *finestra = gestore->createNewKorWindow(doc.cartella);
        ASSERT_NE(finestra, nullptr);
        posti << finestra->parentWidget()->pos();
        EXPECT_EQ(finestra->parentWidget()->size(), QSize(780, 460));
    }
    // Each window is placed 20 pixels further right and down than the one before. After five
    // places the sixth starts at the corner again. At the last step a window of 780 by 460 reaches
    // 860 by 540, still inside the area of 1200 by 800.
    const QList<QPoint> attesi{{0, 0}, {20, 20}, {40, 40}, {60, 60}, {80, 80}, {0, 0}};
    EXPECT_EQ(posti, attesi);

    // The new window takes its state from the active one, so maximizing the current frame is
    // enough for the next window to open maximized.
    area.currentSubWindow()->showMaximized();
    KorDataWindow *nuova = gestore->createNewKorWindow(doc.cartella);
    ASSERT_NE(nuova, nullptr);
    EXPECT_TRUE(nuova->parentWidget()->isMaximized());
}

TEST_F(KorDataWindowProva, a_stored_placement_outside_the_area_keeps_only_its_size)
{
    doc.cartella->ScriviImpostazione(QString(), "MAINWINDOW", "PLACEMENT", "IsMaximized");
    KorDataWindow *senza = gestore->createNewKorWindow(doc.cartella);
    bool massimizzata = true;
    QRect rettangolo;
    EXPECT_FALSE(senza->restoreWindowSettings(&massimizzata, &rettangolo));

    // The edges are inclusive, as in QRect: from 5000 to 5399 is a width of 400, and from 5000 to
    // 5299 a height of 300. The rectangle lies wholly outside the area of 1200 by 800, so its
    // position has to be dropped while the size of 400 by 300 is kept.
    for (auto [chiave, valore] : {std::pair{"PosLeft", 5000},
                                  std::pair{"PosTop", 5000},
                                  std::pair{"PosRight", 5399},
                                  std::pair{"PosBottom", 5299}})
        doc.cartella->ScriviImpostazioneInt(valore, "MAINWINDOW", "PLACEMENT", chiave);
    KorDataWindow *fuori = gestore->createNewKorWindow(doc.cartella);
    EXPECT_EQ(fuori->parentWidget()->size(), QSize(400, 300));
    // The window need not be wholly inside. It is enough that some part of it overlaps the area,
    // so that the user can reach it.
    EXPECT_TRUE(area.rect().intersects(fuori->parentWidget()->geometry()));
    EXPECT_FALSE(fuori->parentWidget()->isMaximized());
}

struct ChiusuraCaso
{
    // Becomes part of the test's name, so it must be unique in the list and made only of letters,
    // digits and underscores.
    const char *nome;
    QMessageBox::StandardButton risposta;
    // Only chooses which file name is prepared. It makes a difference when the answer is Save;
    // with Cancel and Discard the name is there but plays no part in the outcome.
    bool salvataggioRiesce;
    bool chiusa;
};

class KorDataWindowChiusura : public KorDataWindowProva,
                              public ::testing::WithParamInterface<ChiusuraCaso>
{};

TEST_P(KorDataWindowChiusura, closing_a_modified_window_follows_the_answer)
{
    const ChiusuraCaso &c = GetParam();
    KorDataWindow *prima = Apri();
    // A second window on the same document: the question is expected even though the first window
    // would still show the modified document.
    KorDataWindow *seconda = gestore->createNewKorWindow(doc.cartella);
    ASSERT_NE(seconda, nullptr);
    gestore->setCurrentKorWindow(seconda);
    ModificaCella(seconda);
    // A save that fails: a folder that is a file.
    dialoghi.nomi = QStringList{c.salvataggioRiesce ? doc.amb.Percorso(QStringLiteral("chiusa.ac2"))
                                         : doc.amb.Percorso(QStringLiteral("widgets.ac2/x.ac2"))};
    dialoghi.risposte = {c.risposta};
    // Taken before closing, because a successful save gives the document a new name, while the
    // question was asked with the old one.
    const QString titolo = doc.cartella->GetTitolo(true);
    // The guarded pointer turns null when the frame is destroyed, which is how the test sees
    // whether the window really went. A plain pointer could not tell.
    QPointer<QMdiSubWindow> cornice = qobject_cast<QMdiSubWindow *>(seconda->parentWidget());
    cornice->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(dialoghi.domande.first().contains(titolo))
        << dialoghi.domande.first().toStdString();
    EXPECT_TRUE(dialoghi.domande.first().contains("has been modified"));
    // Unlike processEvents, the wait also delivers deferred deletions. Without it a closed frame
    // could still exist here, and the check below would see it as open.
    QTest::qWait(0);
    EXPECT_EQ(cornice.isNull(), c.chiusa) << c.nome;
    if (c.chiusa) {
        EXPECT_EQ(gestore->currentKorWindow(), prima);
    }
}

const ChiusuraCaso kChiusure[] = {
    {"cancel", QMessageBox::Cancel, true, false},
    {"save_fails", QMessageBox::Save, false, false},
    {"save", QMessageBox::Save, true, true},
    {"dont_save", QMessageBox::Discard, true, true},
};
INSTANTIATE_TEST_SUITE_P(Risposte,
                         KorDataWindowChiusura,
                         ::testing::ValuesIn(kChiusure),
                         [](const auto &info) { return std::string(info.param.nome); });

// The manager closes the document while a window shows it: the window still
// holds the live document, sees it closed and goes, giving its use back; the
// document stays until its last use goes.
TEST_F(KorDataWindowProva, a_document_closed_under_its_window_is_seen_closed_then_let_go)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    QPointer<QMdiSubWindow> cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget());
    // Guards the document as well, so that the checks below can tell a document that is closed
    // from one that is destroyed.
    const QPointer<KorCartella> documento(doc.cartella);
    const int usi = doc.cartella->GetRef();
    ASSERT_GE(usi, 2);

    ASSERT_TRUE(doc.amb.mgr.ChiudiCartella(doc.cartella, false));
    ASSERT_FALSE(documento.isNull());
    // Read after the close and before the window goes. Comparing with this number, not with the
    // one from before the close, ties the later drop to the window giving back its use.
    const int usiChiusa = documento->GetRef();
    ASSERT_EQ(finestra->GetCartella(), documento.data());
    EXPECT_TRUE(finestra->GetCartella()->IsChiusa());
    // Between the close and the next run of the event loop the window is still usable. Switching
    // the page and painting it must work on the closed document, since a paint event could arrive
    // in just this interval.
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    EXPECT_FALSE(pagina->grab().isNull());
    // The rows of the live table, and the empty row for a new one.
    EXPECT_EQ(pagina->GetModello()->rowCount(),
              documento->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->GetNumeroRighe() + 1);

    // The window removes itself only when events run. Before this line it is expected to be there,
    // after it to be gone.
    QTest::qWait(0);
    EXPECT_TRUE(cornice.isNull());
    ASSERT_FALSE(documento.isNull());
    EXPECT_LT(documento->GetRef(), usiChiusa);
    // The document now counts as closed but is still kept, because other uses remain.
    EXPECT_EQ(doc.amb.mgr.GetNumeroCartelleChiuse(), 1);
}

TEST_F(KorDataWindowProva, closing_is_ignored_silently_while_a_progress_level_is_open)
{
    KorDataWindow *finestra = Apri();
    ModificaCella(finestra);
    QPointer<QMdiSubWindow> cornice = qobject_cast<QMdiSubWindow *>(finestra->parentWidget());
    // Opens a progress level, which has to disable the file commands and make the window ignore a
    // close. The document was modified first, so a close that got through would show up as a
    // recorded question.
    attesa.Inizia(QStringLiteral("busy"), 10);
    EXPECT_FALSE(finestra->ListaAzioniMenuFile().first()->isEnabled());
    cornice->close();
    attesa.Fine();
    // Runs the pending deletions after the level is closed, so a close that was merely put off,
    // and not ignored, would be noticed here.
    QTest::qWait(0);
    EXPECT_FALSE(cornice.isNull());
    EXPECT_TRUE(dialoghi.domande.isEmpty());
    EXPECT_TRUE(finestra->ListaAzioniMenuFile().first()->isEnabled());
}

TEST_F(KorDataWindowProva, the_structure_command_that_adds_the_budget_shows_it_as_a_tab)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    // The fixture must start without this table. Otherwise the checks at the end could succeed
    // without the command having done anything.
    ASSERT_EQ(doc.cartella->GetDataUnit(ContBase::ID_TAB_BUDGET), nullptr);
    dialoghi.okMsg = true;
    ASSERT_TRUE(doc.app->EseguiModificaStruttura(QStringLiteral("tabBudgetAdd")));
    KDTabDati *budget = doc.cartella->GetDataUnit(ContBase::ID_TAB_BUDGET);
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(IdPagina(finestra), ContBase::ID_TAB_BUDGET);
    EXPECT_TRUE(Schede(finestra).contains(budget->GetIntestazioneONome()));
}

TEST_F(KorDataWindowProva, a_document_the_manager_does_not_hold_gets_no_window)
{
    // Built directly, so no document manager holds it, although a window manager is in place and
    // works. Neither way of asking for a window may leave an empty frame in the area.
    KorCartella estranea;
    EXPECT_EQ(gestore->showKorWindow(&estranea), nullptr);
    EXPECT_EQ(gestore->createNewKorWindow(&estranea), nullptr);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// The layers below reach the manager and the window by method name.
TEST_F(KorDataWindowProva, the_window_and_its_tables_are_reached_by_method_name)
{
    // Declared as the type that the method returns, because the call by name compares the return
    // type by its text. Asking for a KorDataWindow pointer would make the call fail.
    QWidget *finestra = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(gestore.get(),
                                          "showKorWindow",
                                          Qt::DirectConnection,
                                          Q_RETURN_ARG(QWidget *, finestra),
                                          Q_ARG(KorCartella *, doc.cartella)));
    ASSERT_NE(finestra, nullptr);
    KorCartella *attiva = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(
        gestore.get(), "currentKorCartella", Q_RETURN_ARG(KorCartella *, attiva)));
    EXPECT_EQ(attiva, doc.cartella);
    // Reaches the form of the method that takes a table pointer instead of an id. The argument
    // types decide which one is found, so row and field are passed as well.
    ASSERT_TRUE(QMetaObject::invokeMethod(finestra,
                                          "ShowKorDataUnit",
                                          Qt::DirectConnection,
                                          Q_ARG(KDTabDati *, doc.cartella->GetDataUnit(ContBase::ID_TAB_CONTI)),
                                          Q_ARG(int, -1),
                                          Q_ARG(int, 0)));
    EXPECT_EQ(IdPagina(static_cast<KorDataWindow *>(finestra)), ContBase::ID_TAB_CONTI);
}

TEST_F(KorDataWindowProva, previous_and_next_wrap_and_a_lone_window_stays_active)
{
    KorDataWindow *a = Apri();
    gestore->activateNextKorWindow();
    EXPECT_EQ(gestore->currentKorWindow(), a);
    gestore->activatePreviousKorWindow();
    EXPECT_EQ(gestore->currentKorWindow(), a);
    KorDataWindow *b = gestore->createNewKorWindow(doc.cartella);
    KorDataWindow *c = gestore->createNewKorWindow(doc.cartella);
    // The windows are in the order a, b, c, with c active. Next goes past the end to a, previous
    // goes back over the start to c, and one more previous gives b.
    gestore->setCurrentKorWindow(c);
    gestore->activateNextKorWindow();
    EXPECT_EQ(gestore->currentKorWindow(), a);
    gestore->activatePreviousKorWindow();
    EXPECT_EQ(gestore->currentKorWindow(), c);
    gestore->activatePreviousKorWindow();
    EXPECT_EQ(gestore->currentKorWindow(), b);
}

// A registered window class takes the documents its predicate accepts.
class FinestraProva : public KorDataWindow
{
public:
    using KorDataWindow::KorDataWindow;
};

TEST_F(KorDataWindowProva, the_window_class_table_picks_the_first_matching_row)
{
    // The table belongs to the class and is shared by all managers, so it is emptied first to
    // leave only the two rows registered here.
    KDWindowMangager::AzzeraRegistro();
    QStringList provate;
    // This row accepts every document and notes that it was tried. As it is registered first, it
    // would win if the order of registration counted.
    KDWindowMangager::RegistraFinestra(
        KDWindowMangager::OrdineFlex,
        [&provate](KorAction *) { provate << "flex"; return true; },
        [](KorCartella *c, QWidget *p, Qt::WindowFlags f) -> KorDataWindow * {
            return new KorDataWindow(c, p, f);
        });
    KDWindowMangager::RegistraFinestra<ContBase, FinestraProva>(KDWindowMangager::OrdineContDoppia);
    KorDataWindow *finestra = Apri();
    // Emptied before the first check that can leave the test, because the predicate above holds a
    // reference to a local list, which must not stay in the shared table after the test ends.
    KDWindowMangager::AzzeraRegistro();
    ASSERT_NE(finestra, nullptr);
    EXPECT_TRUE(dynamic_cast<FinestraProva *>(finestra));
    // The row of the double-entry documents comes first by its order value and matches, so the
    // search stops there without asking the flexible row at all.
    EXPECT_TRUE(provate.isEmpty());
}

// The tab widget.

// A corner widget that asks for the size it was given.
class AngoloProva : public QWidget
{
public:
    // A plain widget without a layout has no valid size hint, and the tab widget asks its corner
    // widget for one when it lays itself out.
    QSize sizeHint() const override { return size(); }
};

TEST(KorTabWidget, a_close_button_past_the_last_tab_is_refused_and_one_closes_its_own_page)
{
    KorTabWidget tabs;
    auto *a = new QWidget;
    auto *b = new QWidget;
    tabs.addTab(a, "a");
    tabs.addTab(b, "b");
    // The side of the close button depends on the style, so it is asked for instead of being
    // assumed. Looking on the wrong side would give null even when the button is there.
    const auto lato = static_cast<QTabBar::ButtonPosition>(
        tabs.style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, tabs.tabBar()));
    // With two tabs the valid indexes are 0 and 1, so 2 is the first one past the end. The last
    // tab is then checked, to see that the request did not slip onto it.
    tabs.setTabClosable(2, true);
    EXPECT_EQ(tabs.tabBar()->tabButton(1, lato), nullptr);
    tabs.setTabClosable(0, true);
    auto *pulsante = qobject_cast<CloseTabButton *>(tabs.tabBar()->tabButton(0, lato));
    ASSERT_NE(pulsante, nullptr);
    EXPECT_EQ(pulsante->toolTip(), QStringLiteral("Close Tab"));
    // The button follows its page, not its index.
    tabs.tabBar()->moveTab(0, 1);
    ASSERT_EQ(tabs.widget(1), a);
    QPointer<QWidget> chiusa = a;
    pulsante->click();
    // The page is deleted later and not within the click, and no event loop is running here, so
    // the deferred deletion has to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(chiusa.isNull());
    ASSERT_EQ(tabs.count(), 1);
    EXPECT_EQ(tabs.widget(0), b);
}

TEST(KorTabWidget, four_tabs_and_a_corner_widget_share_500_pixels)
{
    KorTabWidget tabs;
    for (const char *t : {"one", "two", "three", "four"})
        tabs.addTab(new QWidget, t);
    auto *angolo = new AngoloProva;
    // A child widget does not normally paint its own background. Without this the red of the
    // palette would not appear in the picture, and the pixel checks below would have nothing to
    // find.
    angolo->setAutoFillBackground(true);
    QPalette tavolozza = angolo->palette();
    tavolozza.setColor(QPalette::Window, Qt::red);
    angolo->setPalette(tavolozza);
    angolo->resize(10, 20);
    tabs.setCornerWidget(angolo, Qt::TopRightCorner);
    tabs.resize(500, 200);
    // The corner widget counts as one more share: 500 pixels over four tabs and the corner give
    // 100 each. The corner started at a width of 10, so it has to be widened.
    tabs.setEqualTabWidths(true);
    tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tabs));
    QCoreApplication::processEvents();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs.tabBar()->tabRect(i).width(), 100) << i;
    EXPECT_EQ(angolo->width(), 100);
    // The red corner widget spans the last fifth of the picture.
    const QImage foto = tabs.grab().toImage();
    const int y = angolo->geometry().center().y();
    EXPECT_EQ(foto.pixelColor(angolo->geometry().left() + 1, y), QColor(Qt::red));
    // With shares of 100 the corner covers x from 400 to 499, so 498 is inside it, near the right
    // edge, while 398 still belongs to the fourth tab.
    EXPECT_EQ(foto.pixelColor(498, y), QColor(Qt::red));
    EXPECT_NE(foto.pixelColor(398, y), QColor(Qt::red));
}

// Commands.

// A writer that puts a fixed text for every table, or fails.
class ScrittoreProva : public ConverterToBase
{
public:
    ScrittoreProva(const ConvertTo_Parametri &parametri, bool riesce)
        : ConverterToBase(parametri)
        , m_riesce(riesce)
    {}
    // The text is written before the result is given, so a failing writer has already put out part
    // of its data. This lets the export test show that such a partial output does not reach the
    // old file.
    bool AggiungiTabella(QTextStream &stream, KDTabDati *tabella, int) override
    {
        stream << "table " << tabella->GetId() << "\n";
        return m_riesce;
    }

private:
    bool m_riesce;
};

// Answers the list boxes with a prepared id and keeps what they offered.
class TabelleCopione : public DialoghiTabelleNulli
{
public:
    // The list pairs an id with the text shown. The texts are kept in offerti, replaced at each
    // call, while the answer is an id from scelte and is not compared with the list. No prepared
    // id means a cancelled box.
    bool SceltaLista(const QString &titolo,
                     const QString &,
                     const QList<QPair<QString, QString>> &valori,
                     bool,
                     QStringList &selezionati) override
    {
        titoli << titolo;
        offerti.clear();
        for (const auto &v : valori)
            offerti << v.second;
        if (scelte.isEmpty())
            return false;
        selezionati = QStringList{scelte.takeFirst()};
        return true;
    }
    // The page is recorded even when the dialog is cancelled, so a test can see where the dialog
    // was opened without changing anything.
    bool ProprietaFile(KorCartella *, ParametriCartella &parametri, int tabIndex, QWidget *) override
    {
        pagine << tabIndex;
        if (intestazione.isEmpty())
            return false;
        parametri.Intestazione1 = intestazione;
        return true;
    }
    // The sort dialog: the keys it was given are kept, a set key replaces the first.
    bool OrdinaRighe(KorCartella *,
                     EstraiRighe_Parametri &parametri,
                     bool,
                     IPreferiti *,
                     QString &,
                     QWidget *) override
    {
        // Recorded before the replacement below, so the list shows the key that the caller offered
        // and not the one chosen here.
        chiaviOrdina << parametri.struSort.campoChiave[0];
        if (chiaveOrdina > 0)
            parametri.struSort.campoChiave[0] = chiaveOrdina;
        return accettaOrdina;
    }
    bool EstraiRighe(KorCartella *,
                     EstraiRighe_Parametri &,
                     bool,
                     IPreferiti *,
                     QString &,
                     QWidget *genitore) override
    {
        // Keeps the parent of the dialog, which tells the tests which of several windows handled
        // the request.
        genitoriEstrai << genitore;
        return accettaEstrai;
    }
    // The export options: an accepted dialog stores the record under the name,
    // its target replaced, as the composition page does.
    bool OpzioniEsporta(KorCartella *,
                        ConvertTo_Parametri &parametri,
                        bool mostraInclude,
                        IPreferiti *preferiti,
                        QString &nomePreferito,
                        QWidget *) override
    {
        formatiEsporta << parametri.tipoEsportazione;
        conInclude = mostraInclude;
        // Without a list of compositions there is nowhere to store the choice, so the dialog then
        // counts as cancelled, just as it does without a file name.
        if (fileEsporta.isEmpty() || !preferiti)
            return false;
        parametri.csFileName = fileEsporta;
        preferiti->SalvaPreferito(nomePreferito, parametri);
        preferiti->Salva(false);
        return true;
    }
    QStringList titoli;
    QStringList offerti;
    QStringList scelte;
    QList<int> pagine;
    QString intestazione; // empty cancels the properties
    QList<int> chiaviOrdina;
    int chiaveOrdina = 0;
    bool accettaOrdina = false;
    QList<QWidget *> genitoriEstrai;
    bool accettaEstrai = false;
    QList<int> formatiEsporta;
    bool conInclude = false;
    QString fileEsporta; // empty cancels the export options
};

class KorDataWindowComandi : public KorDataWindowProva
{
protected:
    void SetUp() override
    {
        KorDataWindowProva::SetUp();
        IDialoghiTabelle::Set(&tabelle);
        percorso = doc.amb.Percorso(QStringLiteral("comandi.ac2"));
        // Gives the document a file name and writes it to disk, so that in these tests a plain
        // save has a file to go to and does not ask for a name.
        ASSERT_TRUE(doc.cartella->SalvaFile(percorso, false, false));
        finestra = Apri();
        ASSERT_NE(finestra, nullptr);
    }
    void TearDown() override
    {
        // The table dialogs belong to this class and are destroyed before the members of the base
        // class, so their pointer is withdrawn first, before the windows are closed.
        IDialoghiTabelle::Set(nullptr);
        KorDataWindowProva::TearDown();
    }
    // Stores the composition "Prova" of the format's export with that target.
    void Composizione(int formato, const QString &nomeFile)
    {
        // Works on a list of its own and saves it, so the window has to find the composition in
        // the store and not in an object shared with the test.
        IPreferiti preferiti;
        doc.app->InitPreferitiEsporta(preferiti, formato);
        ConvertTo_Parametri parametri(formato, doc.cartella);
        parametri.csFileName = nomeFile;
        parametri.shellExecute = false;
        ASSERT_TRUE(preferiti.SalvaPreferito(QStringLiteral("Prova"), parametri));
        ASSERT_TRUE(preferiti.Salva(false));
    }
    static QByteArray Leggi(const QString &nome)
    {
        QFile file(nome);
        // The marker stands for a file that cannot be opened. An empty file gives an empty array,
        // so the two cases stay apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static void Scrivi(const QString &nome, const QByteArray &dati)
    {
        QFile file(nome);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dati);
    }

    TabelleCopione tabelle;
    QString percorso;
    KorDataWindow *finestra = nullptr;
};

struct EsportaCaso
{
    const char *nome;
    bool esiste;     // a file is there before
    bool ok;         // the answer to the overwrite question
    bool riesce;     // the writer succeeds
    bool risultato;
    // Tells whether the output holds the new contents at the end, so it is also true for a file
    // that was not there before.
    bool sovrascritto;
};

class KorDataWindowEsporta : public KorDataWindowComandi,
                             public ::testing::WithParamInterface<EsportaCaso>
{};

TEST_P(KorDataWindowEsporta, the_xml_composition_exports_and_an_old_file_survives_a_refusal)
{
    const EsportaCaso &c = GetParam();
    // Copied into a local so that the writer factory below can capture it by value.
    const bool riesce = c.riesce;
    FormatoProva formato(ConvertTo_Parametri::FORMATO_XML, [riesce](const ConvertTo_Parametri &p) {
        return std::make_unique<ScrittoreProva>(p, riesce);
    });
    Composizione(ConvertTo_Parametri::FORMATO_XML, QStringLiteral("out.xml"));
    const QString uscita = doc.amb.Percorso(QStringLiteral("out.xml"));
    const QByteArray vecchio("old contents");
    if (c.esiste)
        Scrivi(uscita, vecchio);
    dialoghi.okMsg = c.ok;

    // With 2 the composition runs directly. The tests that pass 3 go through the options dialog,
    // which here would count as cancelled and answer false.
    EXPECT_EQ(finestra->PreferitiVisualizza("ArchiviaXml", "Prova", 2), c.risultato) << c.nome;
    const QByteArray dopo = Leggi(uscita);
    if (c.sovrascritto)
        EXPECT_TRUE(dopo.contains("table 103")) << dopo.constData();
    else
        EXPECT_EQ(dopo, c.esiste ? vecchio : QByteArray("<none>"));
    // The question depends only on the old file being there. It is asked even when the writer
    // fails afterwards.
    EXPECT_EQ(dialoghi.domande.size(), c.esiste ? 1 : 0);
    if (c.esiste) {
        EXPECT_TRUE(dialoghi.domande.first().startsWith(uscita + "\nFile already exists"))
            << dialoghi.domande.first().toStdString();
    }
    // Nothing but the output is left in the folder.
    EXPECT_EQ(QDir(doc.amb.cartella).entryList({"out.xml*"}, QDir::Files | QDir::Hidden).size(),
              c.esiste || c.sovrascritto ? 1 : 0);
}

// The first row has a refusal prepared and still expects success, which shows that a new file is
// written without a question. In the last row the user agrees but the writer fails, and the old
// contents must survive.
const EsportaCaso kEsportazioni[] = {
    {"new_file", false, false, true, true, true},
    {"cancel_keeps_the_file", true, false, true, false, false},
    {"ok_overwrites", true, true, true, true, true},
    {"failing_writer_keeps_the_file", true, true, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Casi,
                         KorDataWindowEsporta,
                         ::testing::ValuesIn(kEsportazioni),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(KorDataWindowComandi, a_stored_target_outside_the_folder_is_written_only_once_confirmed)
{
    FormatoProva formato(ConvertTo_Parametri::FORMATO_HTML, [](const ConvertTo_Parametri &p) {
        return std::make_unique<ScrittoreProva>(p, true);
    });
    Composizione(ConvertTo_Parametri::FORMATO_HTML, QStringLiteral("../out.html"));
    const QString fuori = QDir(doc.amb.cartella).absoluteFilePath(QStringLiteral("../out.html"));
    // Removes a file left by an earlier run, since the later checks rely on its absence.
    QFile::remove(fuori);

    // No name is prepared, so the file dialog counts as cancelled and the export must stop without
    // writing.
    EXPECT_FALSE(finestra->PreferitiVisualizza("ArchiviaHtml", "Prova", 2));
    ASSERT_EQ(dialoghi.proposti.size(), 1);
    EXPECT_EQ(QDir::cleanPath(dialoghi.proposti.first()), QDir::cleanPath(fuori));
    EXPECT_FALSE(QFile::exists(fuori));

    // The user picks a name of the folder instead.
    const QString scelto = doc.amb.Percorso(QStringLiteral("scelto.html"));
    dialoghi.nomi = QStringList{scelto};
    EXPECT_TRUE(finestra->PreferitiVisualizza("ArchiviaHtml", "Prova", 2));
    EXPECT_TRUE(Leggi(scelto).contains("table"));
    EXPECT_FALSE(QFile::exists(fuori));

    // A target inside the folder is not asked about.
    Composizione(ConvertTo_Parametri::FORMATO_HTML, QStringLiteral("inside.html"));
    EXPECT_TRUE(finestra->PreferitiVisualizza("ArchiviaHtml", "Prova", 2));
    // The count is still 2, one for the cancelled dialog and one for the confirmed one. The third
    // export added none.
    EXPECT_EQ(dialoghi.proposti.size(), 2);
}

TEST_F(KorDataWindowComandi, unknown_and_misspelt_composition_ids_answer_false_without_a_dialog)
{
    // The first two differ from real ids only in their capitals, so the ids are compared with
    // case. With 3 a recognised id would go on to its dialog.
    for (const char *id : {"ordinarighe", "archiviaxml", "Nothing"})
        EXPECT_FALSE(finestra->PreferitiVisualizza(id, "__default__", 3)) << id;
    EXPECT_TRUE(dialoghi.domande.isEmpty());
    EXPECT_TRUE(dialoghi.proposti.isEmpty());
    EXPECT_TRUE(tabelle.titoli.isEmpty());
}

TEST_F(KorDataWindowComandi, an_older_format_file_asks_before_it_is_replaced)
{
    const QByteArray prima = Leggi(percorso);
    // Gives the save something new to write, so that the file's contents differ once the
    // replacement is accepted.
    ModificaCella(finestra);
    doc.cartella->SetConvertita(true);
    dialoghi.okMsg = false;
    EXPECT_FALSE(finestra->SalvaFile());
    ASSERT_EQ(dialoghi.domande.size(), 1);
    EXPECT_TRUE(dialoghi.domande.first().startsWith("Replace file with new version?"));
    EXPECT_EQ(Leggi(percorso), prima);
    dialoghi.okMsg = true;
    EXPECT_TRUE(finestra->SalvaFile());
    EXPECT_NE(Leggi(percorso), prima);
    EXPECT_FALSE(doc.cartella->IsModificata());
}

TEST_F(KorDataWindowComandi, save_as_refuses_the_name_of_another_open_file_and_asks_again)
{
    KorCartella *altra = doc.amb.Nuovo();
    ASSERT_NE(altra, nullptr);
    const QString nomeAltra = doc.amb.Percorso(QStringLiteral("altra.ac2"));
    ASSERT_TRUE(altra->SalvaFile(nomeAltra, false, false));
    const QByteArray contenutoAltra = Leggi(nomeAltra);
    const QString nuovo = doc.amb.Percorso(QStringLiteral("nuovo.ac2"));
    // The first name belongs to the other open document and must be refused, the second is free.
    // Both are used up by a single call, which shows that the question is repeated within it.
    dialoghi.nomi = QStringList{nomeAltra, nuovo};

    EXPECT_TRUE(finestra->SalvaFileConNome());
    // After the refusal the document's own path is proposed again, not the name that was just
    // turned down.
    EXPECT_EQ(dialoghi.proposti, (QStringList{percorso, percorso}));
    EXPECT_TRUE(doc.Messaggi().contains(
        QStringLiteral("Impossible to give a file the same name as an open file")))
        << doc.Messaggi().join('|').toStdString();
    EXPECT_EQ(Leggi(nomeAltra), contenutoAltra);
    EXPECT_EQ(doc.cartella->GetNomeFile(), nuovo);
    EXPECT_TRUE(QFile::exists(nuovo));
    doc.amb.mgr.RilasciaCartella(altra, false);
}

TEST_F(KorDataWindowComandi, optional_tables_offer_the_documents_table_then_its_removal)
{
    const QString aggiungiSemplice = QStringLiteral("Add new simple table");
    const QString aggiungiDocumenti = QStringLiteral("Add Documents table");
    const QString rimuoviDocumenti = QStringLiteral("Remove Documents table");
    tabelle.scelte = QStringList{QStringLiteral("addTableDocuments")};
    dialoghi.okMsg = true;
    finestra->AggiungiFunzionalita();
    EXPECT_EQ(tabelle.titoli, QStringList{QStringLiteral("Add new functionality")});
    EXPECT_TRUE(tabelle.offerti.contains(aggiungiSemplice));
    EXPECT_TRUE(tabelle.offerti.contains(aggiungiDocumenti));
    EXPECT_FALSE(tabelle.offerti.contains(rimuoviDocumenti));
    EXPECT_FALSE(tabelle.offerti.contains(QStringLiteral("Remove simple table")));
    EXPECT_LT(tabelle.offerti.indexOf(aggiungiSemplice), tabelle.offerti.indexOf(aggiungiDocumenti));
    ASSERT_NE(doc.cartella->GetDataUnit(KorCartella::IdTabellaDocumenti), nullptr);
    EXPECT_EQ(IdPagina(finestra), KorCartella::IdTabellaDocumenti);

    // No choice is prepared for this second call, so the box is cancelled and only its offers
    // matter. The table now exists, so its removal has taken the place of its addition.
    finestra->AggiungiFunzionalita();
    EXPECT_TRUE(tabelle.offerti.contains(rimuoviDocumenti));
    EXPECT_FALSE(tabelle.offerti.contains(aggiungiDocumenti));
}

TEST_F(KorDataWindowComandi, one_file_out_of_a_tar_archive_is_taken_alone_or_chosen)
{
    const QString cartella = doc.amb.Percorso(QStringLiteral("tar"));
    QDir().mkpath(cartella);
    Scrivi(cartella + "/a.ac2", "first");
    Scrivi(cartella + "/b.ac2", "second");
    Scrivi(cartella + "/note.txt", "text");
    const QString archivio = doc.amb.Percorso(QStringLiteral("pack.tgz"));
    QProcess tar;
    // Run inside the folder, the archive gets bare member names without a path, which is how they
    // are then listed and chosen.
    tar.setWorkingDirectory(cartella);
    tar.start("tar", {"czf", archivio, "a.ac2", "b.ac2", "note.txt"});
    ASSERT_TRUE(tar.waitForFinished(30000));
    ASSERT_EQ(tar.exitCode(), 0);

    QBuffer uscita;
    uscita.open(QIODevice::WriteOnly);
    // One member matches, so it is written out without a list being shown.
    EXPECT_TRUE(EstraiFileDaArchivio(&uscita, archivio, QRegExp("*.txt", Qt::CaseInsensitive, QRegExp::Wildcard)));
    EXPECT_EQ(uscita.data(), QByteArray("text"));
    EXPECT_TRUE(tabelle.titoli.isEmpty());

    // Two matches: the user chooses; cancelling gives nothing.
    const QRegExp documenti("*.ac2", Qt::CaseInsensitive, QRegExp::Wildcard);
    QBuffer scelta;
    scelta.open(QIODevice::WriteOnly);
    tabelle.scelte = QStringList{QStringLiteral("b.ac2")};
    EXPECT_TRUE(EstraiFileDaArchivio(&scelta, archivio, documenti));
    EXPECT_EQ(tabelle.offerti, (QStringList{"a.ac2", "b.ac2"}));
    EXPECT_EQ(scelta.data(), QByteArray("second"));
    // The prepared choice has been used up, so the box is cancelled before anything is written,
    // and no output device is needed.
    EXPECT_FALSE(EstraiFileDaArchivio(nullptr, archivio, documenti));

    EXPECT_FALSE(EstraiFileDaArchivio(nullptr, archivio, QRegExp("*.pdf", Qt::CaseInsensitive, QRegExp::Wildcard)));
    EXPECT_FALSE(EstraiFileDaArchivio(nullptr, cartella + "/a.ac2", QRegExp()));
}

TEST_F(KorDataWindowComandi, resetting_the_default_extraction_on_a_cell_extracts_its_value)
{
    int rigaRent = -1;
    ASSERT_TRUE(doc.movimenti->TrovaRiga(kDescrizione, QStringLiteral("Rent"), rigaRent));
    TabDatiView *pagina =
        finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, rigaRent, kDescrizione);
    ASSERT_NE(pagina, nullptr);
    ASSERT_EQ(pagina->GetPosizioneCorrente(), qMakePair(rigaRent, kDescrizione));
    const QString id = QStringLiteral("EstraiRighe_%1").arg(ContBase::ID_TAB_MOVIMENTI);
    // The reset belongs to the direct run, 2. With 3 the same request is refused, and the call on
    // the next line then succeeds.
    EXPECT_FALSE(finestra->PreferitiVisualizza(id, "__defaultreset__", 3));
    ASSERT_TRUE(finestra->PreferitiVisualizza(id, "__defaultreset__", 2));
    ASSERT_EQ(IdPagina(finestra), KorCartella::IdTabellaLavoro);
    const KDTabDati *estratta = finestra->currentTabDatiView()->GetTabDati();
    QStringList descrizioni;
    for (int riga = 0; riga < estratta->GetRighe().Count(); ++riga) {
        QString testo;
        estratta->CampoDatiGet(riga, kDescrizione, testo);
        descrizioni << testo;
    }
    EXPECT_EQ(descrizioni.count(QStringLiteral("Rent")), 1) << descrizioni.join('|').toStdString();
    EXPECT_FALSE(descrizioni.contains(QStringLiteral("Sales north")));
}

// Declared ahead because tests that come before its definition use it.
QStringList Colonna(const KDTabDati *tabella, int ncd);

// The default extraction of a table as the page's action stores it.
EstraiRighe_Parametri DefaultEstrazione(KorAction *app, const KDTabDati *tabella)
{
    // A list of its own, read from the store, so the tests look at what was really saved and not
    // at a copy held by the page.
    IPreferiti preferiti;
    app->InitPreferitiEstraiRighe(preferiti, QStringLiteral("EstraiRighe_") + tabella->GetNomeXml());
    EstraiRighe_Parametri parametri;
    preferiti.LeggiPreferito(ListaPreferiti::NomeRiservato(), parametri);
    return parametri;
}

TEST_F(KorDataWindowComandi, resetting_on_an_amount_cell_matches_the_stored_amount_not_its_display)
{
    constexpr int kImporto = 1352;
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, 2, kImporto);
    ASSERT_NE(pagina, nullptr);
    KorTableModel *modello = pagina->GetModello();
    const QModelIndex cella = modello->index(2, modello->GetVista().GetPosByNcd(kImporto));
    ASSERT_TRUE(modello->setData(cella, QStringLiteral("1000"), Qt::EditRole));
    QString memorizzato;
    ASSERT_TRUE(doc.movimenti->CampoDatiGet(2, kImporto, memorizzato));
    // The cell shows the amount with a thousands separator, unlike its stored form.
    ASSERT_NE(modello->data(cella, Qt::DisplayRole).toString(), memorizzato);
    pagina->GetTableView()->setCurrentIndex(cella);
    ASSERT_EQ(pagina->GetPosizioneCorrente(), qMakePair(2, kImporto));

    const QString id = QStringLiteral("EstraiRighe_") + doc.movimenti->GetNomeXml();
    ASSERT_TRUE(finestra->PreferitiVisualizza(id, "__defaultreset__", 2));
    ASSERT_EQ(IdPagina(finestra), KorCartella::IdTabellaLavoro);
    // Just one row is expected, with the description of row 2, where the amount was entered. A
    // condition built from the displayed text, with its separator, would not match the stored
    // amount.
    EXPECT_EQ(Colonna(finestra->currentTabDatiView()->GetTabDati(), kDescrizione),
              QStringList{Colonna(doc.movimenti, kDescrizione).at(2)});
    const EstraiRighe_Parametri salvati = DefaultEstrazione(doc.app, doc.movimenti);
    ASSERT_EQ(salvati.NumeroCondizioni(), 1);
    EXPECT_EQ(salvati.GetCondizioni().at(0).testoConfronto, memorizzato);
}

TEST_F(KorDataWindowComandi, resetting_on_the_extraction_page_refines_the_source_tables_default)
{
    constexpr int kImporto = 1352;
    int rigaRent = -1;
    ASSERT_TRUE(doc.movimenti->TrovaRiga(kDescrizione, QStringLiteral("Rent"), rigaRent));
    ASSERT_NE(finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, rigaRent, kDescrizione), nullptr);
    const QString id = QStringLiteral("EstraiRighe_") + doc.movimenti->GetNomeXml();
    ASSERT_TRUE(finestra->PreferitiVisualizza(id, "__defaultreset__", 2));
    TabDatiView *estratta = finestra->currentTabDatiView();
    ASSERT_EQ(IdPagina(finestra), KorCartella::IdTabellaLavoro);
    ASSERT_EQ(estratta->GetTabDati()->GetTabellaOrigine(), ContBase::ID_TAB_MOVIMENTI);

    // The second reset starts from an amount cell in the first row of the extracted rows, on the
    // work table's own page.
    estratta->GetTableView()->setCurrentIndex(
        estratta->GetModello()->index(0, estratta->GetModello()->GetVista().GetPosByNcd(kImporto)));
    // The id names the work table, yet the default that changes is that of the table the rows came
    // from. Otherwise the earlier condition on the description would be lost.
    const QString idLavoro = QStringLiteral("EstraiRighe_") + estratta->GetTabDati()->GetNomeXml();
    ASSERT_TRUE(finestra->PreferitiVisualizza(idLavoro, "__defaultreset__", 2));

    // The source table's default keeps its condition and gains the amount.
    const EstraiRighe_Parametri salvati = DefaultEstrazione(doc.app, doc.movimenti);
    EXPECT_EQ(salvati.tabDatiId, ContBase::ID_TAB_MOVIMENTI);
    ASSERT_EQ(salvati.NumeroCondizioni(), 2);
    EXPECT_EQ(salvati.GetCondizioni().at(0).campoChiave, kDescrizione);
    EXPECT_EQ(salvati.GetCondizioni().at(1).campoChiave, kImporto);
    const KDTabDati *risultato = finestra->currentTabDatiView()->GetTabDati();
    EXPECT_EQ(risultato->GetTabellaOrigine(), ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(Colonna(risultato, kDescrizione), QStringList{QStringLiteral("Rent")});
}

TEST_F(KorDataWindowComandi, resetting_on_a_block_of_cells_drops_every_condition)
{
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, 0, kDescrizione);
    ASSERT_NE(pagina, nullptr);
    const QString id = QStringLiteral("EstraiRighe_") + doc.movimenti->GetNomeXml();
    // Stores one condition from a single cell first, so the later count of 0 shows that it was
    // removed and not merely absent.
    ASSERT_TRUE(finestra->PreferitiVisualizza(id, "__defaultreset__", 2));
    ASSERT_EQ(DefaultEstrazione(doc.app, doc.movimenti).NumeroCondizioni(), 1);

    pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    const KorTableModel *modello = pagina->GetModello();
    const int colonna = modello->GetVista().GetPosByNcd(kDescrizione);
    // The current cell is set before the block, because setting it changes the selection and would
    // undo the block. The block covers rows 1 to 3 in two columns, six cells.
    pagina->GetTableView()->setCurrentIndex(modello->index(1, colonna));
    pagina->GetTableView()->selectionModel()->select(
        QItemSelection(modello->index(1, colonna), modello->index(3, colonna + 1)),
        QItemSelectionModel::ClearAndSelect);
    ASSERT_TRUE(finestra->PreferitiVisualizza(id, "__defaultreset__", 2));
    EXPECT_EQ(DefaultEstrazione(doc.app, doc.movimenti).NumeroCondizioni(), 0);
    // Without conditions every row passes, so the extraction has as many rows as its source.
    EXPECT_EQ(finestra->currentTabDatiView()->GetTabDati()->GetRighe().Count(),
              doc.movimenti->GetRighe().Count());
}

TEST_F(KorDataWindowComandi, the_file_properties_change_the_headers_as_one_undo_step)
{
    const QString prima = doc.cartella->GetParametri().Intestazione1;
    // No header is prepared, so the dialog counts as cancelled. It was opened at page 0, and the
    // document must stay unmodified.
    finestra->ProprietaFileModifica();
    EXPECT_EQ(tabelle.pagine, QList<int>{0});
    EXPECT_FALSE(doc.cartella->IsModificata());

    // The tags request of a page opens the properties at its page.
    tabelle.intestazione = QStringLiteral("Company Ltd");
    emit finestra->currentTabDatiView()->ManageTagsRequested(2);
    EXPECT_EQ(tabelle.pagine, (QList<int>{0, 2}));
    EXPECT_EQ(doc.cartella->GetParametri().Intestazione1, QStringLiteral("Company Ltd"));
    EXPECT_TRUE(doc.cartella->IsModificata());
    ASSERT_TRUE(doc.cartella->GetStoriaUndo()->IsAbilitato());
    QString testo;
    ASSERT_TRUE(finestra->UndoEnabled(testo));
    EXPECT_EQ(testo, QStringLiteral("&Undo: Edit basic data"));
    finestra->Undo();
    EXPECT_EQ(doc.cartella->GetParametri().Intestazione1, prima);
}

// The texts of one field of a table, row by row.
QStringList Colonna(const KDTabDati *tabella, int ncd)
{
    QStringList testi;
    for (int riga = 0; riga < tabella->GetRighe().Count(); ++riga) {
        QString testo;
        tabella->CampoDatiGet(riga, ncd, testo);
        testi << testo;
    }
    return testi;
}

TEST_F(KorDataWindowComandi, the_sort_action_of_a_page_sorts_its_table_by_the_current_column_as_one_undo_step)
{
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI, 1, kDescrizione);
    ASSERT_NE(pagina, nullptr);
    auto *ordina = pagina->findChild<QAction *>(QStringLiteral("SortRows"));
    ASSERT_NE(ordina, nullptr);
    const QStringList prima = Colonna(doc.movimenti, kDescrizione);
    QStringList attese = prima;
    // The expected order ignores case, as the sort of the table must do too.
    std::sort(attese.begin(), attese.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    ASSERT_NE(prima, attese);

    // Cancelled: the dialog was offered the current column, nothing moves.
    ordina->trigger();
    // The list holds the key that the dialog was given. It is the description because that is the
    // column of the current cell.
    EXPECT_EQ(tabelle.chiaviOrdina, QList<int>{kDescrizione});
    EXPECT_EQ(Colonna(doc.movimenti, kDescrizione), prima);
    EXPECT_FALSE(doc.cartella->IsModificata());

    tabelle.accettaOrdina = true;
    ordina->trigger();
    EXPECT_EQ(Colonna(doc.movimenti, kDescrizione), attese);
    const KorTableModel *modello = pagina->GetModello();
    EXPECT_EQ(modello->data(modello->index(0, modello->GetVista().GetPosByNcd(kDescrizione)))
                  .toString(),
              attese.first());
    QString testo;
    ASSERT_TRUE(finestra->UndoEnabled(testo));
    finestra->Undo();
    EXPECT_EQ(Colonna(doc.movimenti, kDescrizione), prima);
    // Nothing is left to undo after one step, so the whole sort was recorded as a single step.
    EXPECT_FALSE(finestra->UndoEnabled(testo));
}

TEST_F(KorDataWindowComandi, a_page_action_answers_through_the_window_holding_the_page)
{
    KorDataWindow *seconda = gestore->createNewKorWindow(doc.cartella);
    ASSERT_NE(seconda, nullptr);
    // Makes the first window the active one while the page belongs to the second. An action that
    // went to the active window would then open its result in the wrong place.
    gestore->setCurrentKorWindow(finestra);
    TabDatiView *pagina = seconda->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    auto *estrai = pagina->findChild<QAction *>(QStringLiteral("ExtractSortRows"));
    ASSERT_NE(estrai, nullptr);
    const int schedePrima = finestra->GetTabWidget()->count();
    tabelle.accettaEstrai = true;
    estrai->trigger();
    ASSERT_EQ(tabelle.genitoriEstrai, QList<QWidget *>{seconda});
    EXPECT_EQ(IdPagina(seconda), KorCartella::IdTabellaLavoro);
    EXPECT_EQ(finestra->GetTabWidget()->count(), schedePrima);
}

TEST_F(KorDataWindowComandi, sort_compositions_without_a_table_page_or_a_table_answer_false)
{
    // The dialog would accept, so if the sort got that far the rows would change. A cancelling
    // dialog could hide such a mistake.
    tabelle.accettaOrdina = true;
    // The id names no table and the composition none: no dialog, no sort.
    const QStringList prima = Colonna(doc.movimenti, kDescrizione);
    for (const char *id : {"OrdinaRighe_0", "OrdinaRighe_x"})
        EXPECT_FALSE(finestra->PreferitiVisualizza(id, "__default__", 3)) << id;
    EXPECT_TRUE(tabelle.chiaviOrdina.isEmpty());
    EXPECT_EQ(Colonna(doc.movimenti, kDescrizione), prima);
}

TEST_F(KorDataWindowComandi, alt_clicking_a_cell_opens_the_rows_with_its_value_at_that_row)
{
    int rigaRent = -1;
    ASSERT_TRUE(doc.movimenti->TrovaRiga(kDescrizione, QStringLiteral("Rent"), rigaRent));
    TabDatiView *pagina = finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_NE(pagina, nullptr);
    const KorTableModel *modello = pagina->GetModello();
    const QModelIndex cella =
        modello->index(rigaRent, modello->GetVista().GetPosByNcd(kDescrizione));
    // Brings the cell into view, so that its rectangle lies in the visible part of the table. The
    // click goes to the viewport because item views take mouse events there, and visualRect uses
    // its coordinates.
    pagina->GetTableView()->scrollTo(cella);
    QTest::mouseClick(pagina->GetTableView()->viewport(),
                      Qt::LeftButton,
                      Qt::AltModifier,
                      pagina->GetTableView()->visualRect(cella).center());
    QCoreApplication::processEvents();

    ASSERT_EQ(IdPagina(finestra), KorCartella::IdTabellaLavoro);
    TabDatiView *scheda = finestra->currentTabDatiView();
    const QStringList descrizioni = Colonna(scheda->GetTabDati(), kDescrizione);
    // Checked first, because the comparison below also holds for an empty list, with 0 equal to 0.
    EXPECT_FALSE(descrizioni.isEmpty());
    EXPECT_EQ(descrizioni.count(QStringLiteral("Rent")), descrizioni.size())
        << descrizioni.join('|').toStdString();
    const QPair<int, int> posizione = scheda->GetPosizioneCorrente();
    ASSERT_GE(posizione.first, 0);
    QString testo;
    scheda->GetTabDati()->CampoDatiGet(posizione.first, kDescrizione, testo);
    EXPECT_EQ(testo, QStringLiteral("Rent"));
}

TEST_F(KorDataWindowComandi, each_export_id_opens_the_options_of_its_format)
{
    struct Caso
    {
        const char *id;
        int formato;
    };
    const Caso casi[] = {{"ArchiviaHtml", ConvertTo_Parametri::FORMATO_HTML},
                         {"ArchiviaXml", ConvertTo_Parametri::FORMATO_XML},
                         {"ArchiviaExcel", ConvertTo_Parametri::FORMATO_EXCEL},
                         {"ArchiviaPdf", ConvertTo_Parametri::FORMATO_PDF},
                         {"ArchiviaJCsv", ConvertTo_Parametri::FORMATO_JCSV}};
    for (const Caso &c : casi) {
        // Emptied for each case, so the comparison sees only the dialog opened by this id.
        tabelle.formatiEsporta.clear();
        // Cancelled in the dialog: nothing written, nothing asked.
        EXPECT_FALSE(finestra->PreferitiVisualizza(c.id, "__default__", 3)) << c.id;
        EXPECT_EQ(tabelle.formatiEsporta, QList<int>{c.formato}) << c.id;
        EXPECT_TRUE(tabelle.conInclude) << c.id;
    }
    EXPECT_TRUE(dialoghi.domande.isEmpty());
    EXPECT_TRUE(dialoghi.proposti.isEmpty());
}

TEST_F(KorDataWindowComandi, the_xml_export_with_its_dialog_writes_the_target_chosen_there)
{
    FormatoProva formato(ConvertTo_Parametri::FORMATO_XML, [](const ConvertTo_Parametri &p) {
        return std::make_unique<ScrittoreProva>(p, true);
    });
    Composizione(ConvertTo_Parametri::FORMATO_XML, QStringLiteral("out.xml"));
    // The dialog replaces the stored target out.xml by this name. The export must use the new one
    // and leave no file under the old.
    tabelle.fileEsporta = QStringLiteral("edited.xml");

    EXPECT_TRUE(finestra->PreferitiVisualizza("ArchiviaXml", "Prova", 3));
    EXPECT_TRUE(Leggi(doc.amb.Percorso(QStringLiteral("edited.xml"))).contains("table 103"));
    EXPECT_FALSE(QFile::exists(doc.amb.Percorso(QStringLiteral("out.xml"))));
    // The edited target stays in the composition.
    IPreferiti preferiti;
    doc.app->InitPreferitiEsporta(preferiti, ConvertTo_Parametri::FORMATO_XML);
    ConvertTo_Parametri letti(ConvertTo_Parametri::FORMATO_XML, doc.cartella);
    ASSERT_TRUE(preferiti.LeggiPreferito(QStringLiteral("Prova"), letti));
    EXPECT_EQ(letti.csFileName, QStringLiteral("edited.xml"));
}

TEST_F(KorDataWindowComandi, find_all_counts_the_matches_of_the_current_page_or_of_every_page)
{
    ASSERT_NE(finestra->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI), nullptr);
    // Works out the expected number independently of the search, by counting the descriptions that
    // contain the text in any case. The search is given a capital letter, so it has to ignore case
    // as well.
    const int nellaPagina = Colonna(doc.movimenti, kDescrizione)
                                .filter(QStringLiteral("sales"), Qt::CaseInsensitive)
                                .size();
    ASSERT_GT(nellaPagina, 0);
    StruFindReplace dati(ContBase::ID_TAB_MOVIMENTI, false);
    dati.searchText = QStringLiteral("Sales");
    dati.allTables = false;
    EXPECT_EQ(finestra->TestoFindAll(dati), nellaPagina);
    // The find window calls it by name.
    int perNome = -1;
    // The reference is part of the argument type that the call by name compares, so it is written
    // out here too.
    ASSERT_TRUE(QMetaObject::invokeMethod(finestra,
                                          "TestoFindAll",
                                          Qt::DirectConnection,
                                          Q_RETURN_ARG(int, perNome),
                                          Q_ARG(StruFindReplace &, dati)));
    EXPECT_EQ(perNome, nellaPagina);
    // The accounts table holds one more.
    dati.allTables = true;
    EXPECT_GT(finestra->TestoFindAll(dati), nellaPagina);
    dati.searchText = QStringLiteral("no such text");
    EXPECT_EQ(finestra->TestoFindAll(dati), 0);
}

// Without a page the forwarded commands answer nothing.
TEST_F(KorDataWindowProva, without_a_page_the_page_commands_answer_false_and_empty)
{
    KorDataWindow *finestra = Apri();
    ASSERT_NE(finestra, nullptr);
    // Hiding every table leaves the window open without a single page, which is the state the
    // forwarded commands have to cope with.
    for (KDTabDati *tabella : doc.cartella->GetListaDataUnit(false, false))
        tabella->SetVisibile(false);
    emit doc.cartella->TabVisibilityChanged();
    ASSERT_EQ(finestra->GetTabWidget()->count(), 0);
    QString testo;
    EXPECT_FALSE(finestra->OpenHelp());
    EXPECT_FALSE(finestra->UndoEnabled(testo));
    EXPECT_FALSE(finestra->RedoEnabled(testo));
    EXPECT_TRUE(finestra->ListaMenuVista().isEmpty());
    EXPECT_EQ(finestra->GetStileCorrente(), 0);
    EXPECT_FALSE(finestra->EstraiRigheVisualizza("EstraiRighe", "__default__", 2));
    // These two return nothing that could be checked. They only have to come back without a page,
    // and running the events afterwards covers work they may have put off.
    finestra->EditCopy();
    finestra->TestoFind();
    QCoreApplication::processEvents();
}

} // namespace
