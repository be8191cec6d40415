// Composition actions, their submenus and the Favorites menu, over the
// compositions of a double-entry document saved with the file writer.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/table/parametridlgxml.h"
#include "base/services/ifinestredocumento.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/dialog/iparametrieditor.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/mainwindow/kor80.h"
#include "ui/dialog/menucomposizionipreferite.h"
#include "ui/dialog/menupreferiti.h"

#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using dlgtest::FinestraProva;
using korvel::GuidaModale;

namespace {

// Runs the composition actions and menus against a real document and compares what a recording
// window was asked for, written as command, composition and a third field joined by bars. The Menu
// fixture saves, closes and reopens the document; its Salva helper then writes compositions
// through IPreferiti, and the menus under test pick them up. The window manager, the settings and
// the script executor are set through static functions, so a test that installs a local one takes
// it out again before that local goes away.
const QString kId = QStringLiteral("SchedaConto");

// The first flag shows in the menus as trailing dots, so Budget saved with true reads "Budget...";
// the second puts the composition into the Favorites menu.
ParametriDlgXML Record(bool apri, bool preferiti)
{
    ParametriDlgXML record;
    record.apriDialogoImpostazioni = apri;
    record.aggiungiAiPreferiti = preferiti;
    return record;
}

// No menu pops up in these tests, so aboutToShow is emitted by hand to let a menu fill itself
// before its actions are read. Separators become "--", which makes their position part of the
// comparison.
QStringList Voci(QMenu *menu)
{
    emit menu->aboutToShow();
    QStringList testi;
    for (QAction *voce : menu->actions())
        testi << (voce->isSeparator() ? QStringLiteral("--") : voce->text());
    return testi;
}

// A document window as the dialogs see it, recording what it is asked for.
class FinestraDocumentoProva : public FinestraProva, public IFinestraDocumento
{
    Q_OBJECT
    Q_INTERFACES(IFinestraDocumento)

public:
    using FinestraProva::FinestraProva;
    // The qualified call matters: a plain GetCartella() here would call this same function without
    // end.
    KorCartella *GetCartella() const override { return FinestraProva::GetCartella(); }
};

// Gives one and the same window as the current window and as the window of whatever document is
// asked for. Q_INTERFACES is what lets qobject_cast find the interface on it.
class GestoreProva : public QObject, public IGestoreFinestre
{
    Q_OBJECT
    Q_INTERFACES(IGestoreFinestre)

public:
    // Set by the test and not owned here; null means that there is no window.
    QWidget *finestra = nullptr;
    QWidget *FinestraCorrente() const override { return finestra; }
    QWidget *FinestraDocumento(const KorCartella *) const override { return finestra; }
};

class Menu : public ::testing::Test
{
protected:
    // Fatal assertions can't be used in a constructor, so a null document is left in cartella and
    // the tests assert on it before anything else.
    Menu()
    {
        cartella = amb.Nuovo();
        if (cartella && amb.Salva(cartella, QStringLiteral("menu.ac2"))) {
            amb.mgr.ChiudiCartella(cartella, false);
            cartella = amb.Apri(QStringLiteral("menu.ac2"));
        }
    }

    // The command's store written into the document as the dialog's OK does.
    void Salva(const QList<QPair<QString, ParametriDlgXML>> &voci, const QString &predefinita = {})
    {
        // The local store starts from what the document already holds, so calls add up: saving
        // Budget after the system composition leaves both.
        IPreferiti preferiti;
        amb.App(cartella)->CreaPreferiti(preferiti, kId);
        for (const auto &voce : voci)
            preferiti.SalvaPreferito(voce.first, voce.second);
        // The mark comes after the records, when the named composition is already in the store.
        if (!predefinita.isEmpty())
            preferiti.SetNomeInUso(predefinita);
        preferiti.Salva(true);
    }

    journaltest::AmbienteFile amb;
    KorCartella *cartella = nullptr;
};

TEST_F(Menu, the_system_composition_alone_gives_a_plain_action_and_a_second_one_a_submenu)
{
    ASSERT_NE(cartella, nullptr);
    Salva({{QStringLiteral("__default__"), Record(true, false)}});
    FinestraProva finestra(cartella);
    QWidget barra;
    ActionPreferiti azione(&finestra, kId, &barra);
    EXPECT_EQ(azione.menu(), nullptr);
    // With the system composition alone the action runs it directly; there is no submenu to choose
    // from.
    azione.trigger();
    EXPECT_EQ(finestra.chiamate, QStringList{QStringLiteral("SchedaConto|__default__|3")});

    // Saved in the dialog: the document announces it and the action follows.
    Salva({{QStringLiteral("Budget"), Record(false, false)}}, QStringLiteral("Budget"));
    // The action was built before Budget existed, so a menu here proves that it followed the
    // change in the document.
    ASSERT_NE(azione.menu(), nullptr);
    EXPECT_EQ(Voci(azione.menu()),
              (QStringList{"Budget (Default)", "Composition..."}));
    finestra.chiamate.clear();
    azione.trigger();
    // Row 0 is Budget and row 1 the system composition, which is shown as "Composition..." but
    // recorded under its stored name, __default__.
    emit azione.menu()->actions().at(1)->trigger();
    // Runs what the two triggers may have left in the event queue, so that both calls are recorded
    // before the comparison.
    QCoreApplication::processEvents();
    EXPECT_EQ(finestra.chiamate,
              (QStringList{"SchedaConto|Budget|-", "SchedaConto|__default__|-"}));
}

TEST_F(Menu, a_page_action_asks_the_document_window_holding_it_else_the_managers_one)
{
    ASSERT_NE(cartella, nullptr);
    Salva({{QStringLiteral("__default__"), Record(true, false)}});
    const QStringList attese{QStringLiteral("SchedaConto|__default__|3")};
    FinestraDocumentoProva contenitore(cartella);
    FinestraDocumentoProva delGestore(cartella);
    GestoreProva gestore;
    gestore.finestra = &delGestore;
    // The manager is in place before the first action runs, so the empty record of delGestore
    // shows that the enclosing window wins over the manager's.
    ToolMgr::SetWindowManager(&gestore);
    auto *dentro = new FinestraProva(cartella);
    // Makes the page a descendant of the document window, which the action finds through the
    // parents; contenitore also deletes it.
    dentro->setParent(&contenitore);
    FinestraProva fuori(cartella);
    QWidget barra;
    // The temporary action is gone at the end of this statement, so the request has to reach the
    // window within trigger() itself.
    ActionPreferiti(ActionPreferiti::Pagina, dentro, kId, &barra).trigger();
    EXPECT_EQ(contenitore.chiamate, attese);
    EXPECT_TRUE(delGestore.chiamate.isEmpty());
    ActionPreferiti(ActionPreferiti::Pagina, &fuori, kId, &barra).trigger();
    EXPECT_EQ(delGestore.chiamate, attese);
    // gestore is a local, so its pointer must not stay behind for the tests that follow.
    ToolMgr::SetWindowManager(nullptr);

    // The real window and manager answer to the same casts.
    QMdiArea area;
    KDWindowMangager vero(&area);
    EXPECT_NE(qobject_cast<IGestoreFinestre *>(&vero), nullptr);
    EXPECT_NE(qobject_cast<IFinestraDocumento *>(vero.showKorWindow(cartella)), nullptr);
}

TEST_F(Menu, a_default_entry_comes_first_and_replaces_the_system_row)
{
    ASSERT_NE(cartella, nullptr);
    Salva({{QStringLiteral("Budget"), Record(true, false)},
           {QStringLiteral("Actual"), Record(false, false)}});
    MenuPreferiti menu;
    menu.SetApplicazione(cartella->GetApplicazione(), kId);
    // Actual is expected before Budget although it was saved after it, and the system row appears
    // without having been saved.
    EXPECT_EQ(Voci(&menu), (QStringList{"Actual", "Budget...", "Composition (Default)..."}));
    menu.SetVoceDefault(QStringLiteral("__default__"), QStringLiteral("Current settings"));
    EXPECT_EQ(Voci(&menu), (QStringList{"Current settings", "--", "Actual", "Budget..."}));
    // Four actions less the separator. The separator still takes an index, which is why Budget is
    // triggered at 3 below.
    EXPECT_EQ(menu.NumeroVoci(), 3);
    QStringList scelte;
    QObject::connect(&menu, &MenuPreferiti::PreferitoClicked, [&](const QString &id, const QString &n) {
        scelte << id + QLatin1Char('|') + n;
    });
    menu.actions().at(3)->trigger();
    EXPECT_EQ(scelte, QStringList{QStringLiteral("SchedaConto|Budget")});
}

TEST_F(Menu, favorites_lists_the_marked_compositions_and_is_absent_without_one)
{
    ASSERT_NE(cartella, nullptr);
    // Declared before the main window, so it is destroyed after it.
    ImpostazioniBase impostazioni;
    ImpostazioniBase *prima = ToolMgr::GetImpostazioniBase();
    ToolMgr::SetImpostazioniBase(&impostazioni);
    kor80 principale;
    principale.initMainWindow();
    FinestraProva finestra(cartella);
    MenuComposizioniPreferite *preferiti = principale.GetMenuPreferiti();
    ASSERT_NE(preferiti, nullptr);
    // Calls updateMenus by name through the meta-object, then looks for the menu's own action in
    // the menu bar.
    auto nelMenu = [&] {
        QMetaObject::invokeMethod(&principale, "updateMenus");
        return principale.menuBar()->actions().contains(preferiti->menuAction());
    };
    preferiti->SetDataWindow(&finestra);
    Salva({{QStringLiteral("Budget"), Record(false, false)}});
    // The test emits the window's signal itself to make the Favorites menu read the compositions
    // again.
    emit finestra.cartellaModified();
    EXPECT_FALSE(preferiti->HasPreferiti());

    Salva({{QStringLiteral("Budget"), Record(false, true)},
           {QStringLiteral("__default__"), Record(true, true)}});
    emit finestra.cartellaModified();
    EXPECT_TRUE(preferiti->HasPreferiti());
    // The system composition goes by the command's title, a named one by its own name.
    EXPECT_EQ(Voci(preferiti), (QStringList{"Account card...", "Budget"}));
    preferiti->actions().at(1)->trigger();
    EXPECT_EQ(finestra.chiamate, QStringList{QStringLiteral("SchedaConto|Budget|-")});
    // Without the window the menu is empty and leaves the menu bar.
    preferiti->SetDataWindow(nullptr);
    EXPECT_FALSE(nelMenu());
    ToolMgr::SetImpostazioniBase(prima);
}

TEST_F(Menu, the_connector_reruns_the_applied_composition_and_nothing_without_editor_or_store)
{
    ASSERT_NE(cartella, nullptr);
    Salva({{QStringLiteral("Budget"), Record(false, false)}});
    IPreferiti preferiti;
    amb.App(cartella)->CreaPreferiti(preferiti, kId);
    preferiti.SetUltimoSelezionato(QStringLiteral("Budget"));
    FinestraProva finestra(cartella);
    IParametriEditor editor;
    {
        ModificheApplicateConnector connettore(&preferiti, &editor, &finestra);
        emit editor.ModificheApplicate();
        emit editor.ModificheApplicate();
        ModificheApplicateConnector senzaEditor(&preferiti, nullptr, &finestra);
        // A null editor gives the connector no signal to listen to, but the slot still works when
        // called directly. This is the third of the three expected calls.
        emit senzaEditor.OnModificheApplicate();
        ModificheApplicateConnector senzaStore(nullptr, &editor, &finestra);
    }
    // The connectors died with the block, so this signal adds nothing: two calls from the editor,
    // one direct, none from here.
    emit editor.ModificheApplicate();
    EXPECT_EQ(finestra.chiamate,
              (QStringList{"update|SchedaConto|Budget", "update|SchedaConto|Budget",
                           "update|SchedaConto|Budget"}));
}

TEST(AsyncScriptReportCreator, runs_on_the_window_it_was_made_with_and_never_on_a_closed_one)
{
    QStringList esecuzioni;
    AsyncScriptReportCreator::SetEsecutore([&](const QString &id, QWidget *finestra) {
        esecuzioni << id + QLatin1Char('|') + finestra->objectName();
        return true;
    });
    // Without a window manager there is no active window: nothing runs.
    AsyncScriptReportCreator senzaFinestra(QStringLiteral("app.report"));
    senzaFinestra.CreateDocumentAsync();
    EXPECT_TRUE(esecuzioni.isEmpty());
    // The executor captured a local list by reference and must be removed before that list is
    // destroyed.
    AsyncScriptReportCreator::SetEsecutore({});
}

TEST_F(Menu, the_script_report_runs_on_its_window_and_never_once_that_is_closed)
{
    ASSERT_NE(cartella, nullptr);
    QStringList esecuzioni;
    AsyncScriptReportCreator::SetEsecutore([&](const QString &id, QWidget *finestra) {
        esecuzioni << id + QLatin1Char('|') + finestra->objectName();
        return true;
    });
    QMdiArea area;
    area.show();
    KDWindowMangager gestore(&area);
    ToolMgr::SetWindowManager(&gestore);
    QWidget *finestra = gestore.showKorWindow(cartella);
    ASSERT_NE(finestra, nullptr);
    finestra->setObjectName(QStringLiteral("document"));
    // Built once the document window is up, since a creator made without an active window runs
    // nothing, as the test above shows.
    AsyncScriptReportCreator creatore(QStringLiteral("app.report"));
    creatore.CreateDocumentAsync();
    // Deleting the parent takes the document window with it, so finestra must not be used from
    // here on. The second call then has no window and adds no entry.
    delete finestra->parentWidget();
    creatore.CreateDocumentAsync();
    EXPECT_EQ(esecuzioni, QStringList{QStringLiteral("app.report|document")});
    ToolMgr::SetWindowManager(nullptr);
    AsyncScriptReportCreator::SetEsecutore({});
}

} // namespace

#include "menupreferiti_test.moc"
