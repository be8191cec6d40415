// The single-entry journal's settings on the offscreen platform, over a
// double-entry file saved with the file writer: a composition opened from the
// compositions menu, its dialog driven by clicks, the journal table built.
#include "base/document/ipreferiti.h"
#include "base/document/korcartella.h"
#include "base/services/idialoghi.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "korapp/contbase/selection/singleentryjournalbuilder.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/accounting/finestrecontaprova.h"
#include "ui/dialog/menucomposizionipreferite.h"
#include "ui/korapp/accounting/contabasewindow.h"
#include "ui/korapp/accounting/idialoghiconta.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using journaltest::AmbienteFile;
using korvel::GuidaModale;
namespace K = CampiConti;
namespace M = CampiMov;
namespace MD = CampiMovDoppia;

// Column id of the journal's date. SetUp stores it as the sort field, the dialog's list shows it
// as the text "1010", and the test reads the built rows' dates through it.
constexpr int kData = 1010;

QByteArray Leggi(const QString &nome)
{
    QFile file(nome);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Each test starts from a file made here: two accounts, three transactions and a stored
// composition "Q1", saved and opened in an accounting window. ApriQ1 then runs the real dialog
// from the menu, and the result is read from two places: the journal table in cartella and the
// composition through Composizione.
class SingleEntryJournalFinestra : public FinestreContaProva
{
protected:
    SingleEntryJournalFinestra() : FinestreContaProva(QStringLiteral("singleentry")) {}
    void SetUp() override
    {
        PreparaArea(&dialoghi);
        // The accounting dialogs go through this global service. With reali installed, the menu
        // entry opens the real settings dialog, which the steps passed to ApriQ1 then answer.
        IDialoghiConta::Set(&reali);
        KorCartella *d = amb.Nuovo();
        ASSERT_NE(d, nullptr);
        // Both tables are cleared first, because the test compares the journal with an exact list
        // of rows; a row left over from the new file would turn up there.
        d->GetDataUnit(ContBase::ID_TAB_CONTI)->RigheCancella(0, 0);
        d->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)->RigheCancella(0, 0);
        AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, {{K::Account, "1000"}, {K::BClass, "1"}});
        AmbienteFile::Aggiungi(d, ContBase::ID_TAB_CONTI, {{K::Account, "3000"}, {K::BClass, "4"}});
        // Out of date order, one row after the quarter.
        for (const auto &m : {std::pair<const char *, const char *>{"20240215", "B"},
                              {"20240110", "A"},
                              {"20240410", "C"}})
            AmbienteFile::Aggiungi(d, ContBase::ID_TAB_MOVIMENTI,
                                   {{M::Date, m.first}, {M::Description, m.second},
                                    {MD::AccountDebit, "1000"}, {MD::AccountCredit, "3000"},
                                    {MD::Amount, "10.00"}});
        AmbienteFile::App(d)->Ricalcola();
        IPreferiti preferiti(d, SingleEntryJournal_Param::IdPreferiti(), QStringLiteral("Single entry journal"));
        SingleEntryJournal_Param record;
        record.Inizializza();
        record.aggiungiAiPreferiti = true; // listed in the compositions menu
        // The range takes in 20240110 and 20240215 and leaves out 20240410, so transaction C must
        // not reach the journal.
        record.periodo.periodoSpecificato = true;
        record.periodo.csPeriodo_DataInizio = QStringLiteral("20240101");
        record.periodo.csPeriodo_DataFine = QStringLiteral("20240331");
        record.periodo.ncdCampoPerSort = kData;
        ASSERT_TRUE(preferiti.SalvaPreferito(QStringLiteral("Q1"), record));
        // The composition has to be in the document before SalvaEApri writes it, as the tests work
        // on the file opened from that save.
        preferiti.Salva(false);
        finestra = qobject_cast<ContaBaseWindow *>(SalvaEApri(d, QStringLiteral("conta.ac2"), true));
        // A fatal failure in SetUp keeps the test body from running, so the tests use finestra
        // without checking it again. The cast also gives null when the opened window is of another
        // class.
        ASSERT_NE(finestra, nullptr);
    }
    void TearDown() override
    {
        // The area is closed while reali is still installed. The global pointer is then cleared
        // because reali is a member of the fixture and is destroyed with it.
        ChiudiArea();
        IDialoghiConta::Set(nullptr);
    }

    // The composition "Q1" picked in the compositions menu; passo answers the dialog.
    void ApriQ1(const GuidaModale::Passo &passo)
    {
        MenuComposizioniPreferite menu(&area);
        menu.SetDataWindow(finestra);
        // The menu is never popped up here. Emitting the signal by hand stands in for its opening,
        // after the window is set and before the actions are read.
        emit menu.aboutToShow();
        QAction *voce = nullptr;
        QStringList testi;
        for (QAction *a : menu.actions()) {
            // The texts are collected for the failure message alone, to show what the menu offered
            // when "Q1" is not among them.
            testi << a->text();
            if (a->text().contains(QLatin1String("Q1")))
                voce = a;
        }
        // ASSERT in a helper leaves just this helper. The calling test goes on, so its later
        // checks can fail as a consequence of this one.
        ASSERT_NE(voce, nullptr) << testi.join('|').toStdString();
        // The step must be queued before trigger(), which returns only when the modal dialog has
        // closed; nothing after it could answer the dialog.
        GuidaModale guida({passo});
        voce->trigger();
        EXPECT_EQ(guida.Eseguiti(), 1);
        EXPECT_EQ(guida.Inattesi(), 0);
    }
    // The sort page made current by a click on its tab; its list.
    static QListView *ListaOrdine(QWidget *d)
    {
        auto *lista = d->findChild<QListView *>(QStringLiteral("fieldsList"));
        auto *schede = d->findChild<QTabWidget *>();
        // indexOf finds the page only when the list's direct parent is the page itself; otherwise
        // it gives -1 and the check below reports it.
        const int indice = schede->indexOf(lista->parentWidget());
        EXPECT_GE(indice, 0);
        QTest::mouseClick(schede->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          schede->tabBar()->tabRect(indice).center());
        // A widget on a page that is not current is not visible, so this proves that the click
        // really changed the page.
        EXPECT_TRUE(lista->isVisible());
        return lista;
    }
    // Reads "Q1" back through a new IPreferiti on the open document, so the result is what was
    // stored there and not what a dialog still holds.
    SingleEntryJournal_Param Composizione() const
    {
        IPreferiti preferiti(cartella, SingleEntryJournal_Param::IdPreferiti(), QString());
        SingleEntryJournal_Param record;
        EXPECT_TRUE(preferiti.LeggiPreferito(QStringLiteral("Q1"), record));
        return record;
    }

    DialoghiNulli dialoghi;
    DialoghiContaFinestra reali;
    ContaBaseWindow *finestra = nullptr;
};

// Each transaction gives two account rows, one for the debit and one for the credit. A and B lie
// in the quarter, which makes four rows, and they come out as A, A, B, B although B was entered
// first. The second run shows that choosing no sort column replaces the stored 1010 with 0.
TEST_F(SingleEntryJournalFinestra, ok_builds_the_quarter_sorted_by_its_date_column_and_none_stores_0)
{
    ApriQ1([&](QWidget *d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Single entry journal"));
        QListView *lista = ListaOrdine(d);
        // Column 0 of the model holds the field's number as text. The current index may be on
        // another column, so just its row is used.
        EXPECT_EQ(lista->model()->index(lista->currentIndex().row(), 0).data().toString(), QStringLiteral("1010"));
        QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    KDTabDati *giornale = cartella->GetDataUnit(SingleEntryJournalBuilder::ID_TAB);
    ASSERT_NE(giornale, nullptr);
    ASSERT_NE(finestra->currentTabDatiView(), nullptr);
    QStringList righe;
    const RigaList &lista = giornale->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < lista.Count(); ++i) {
        // The transactions' account rows; the total rows have no description.
        const QString descrizione = lista.At(i).CampoDatiGetString(M::Description);
        if (!descrizione.isEmpty())
            righe << lista.At(i).CampoDatiGetString(kData) + QLatin1Char(' ') + descrizione;
    }
    EXPECT_EQ(righe, (QStringList{"20240110 A", "20240110 A", "20240215 B", "20240215 B"}));
    EXPECT_EQ(Composizione().periodo.ncdCampoPerSort, kData);

    // "None" and OK: the composition stores 0.
    ApriQ1([&](QWidget *d) {
        QListView *lista = ListaOrdine(d);
        // A list view displays a single model column and has a rectangle for that column alone,
        // hence modelColumn() and not 0. The rectangle is in viewport coordinates, so the click
        // goes to the viewport.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, Qt::NoModifier,
                          lista->visualRect(lista->model()->index(0, lista->modelColumn())).center());
        EXPECT_EQ(lista->currentIndex().row(), 0);
        QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(Composizione().periodo.ncdCampoPerSort, 0);
}

// Changes a setting in the dialog and cancels, then looks for traces in three places: the journal
// table, the bytes of the saved file and the stored composition.
TEST_F(SingleEntryJournalFinestra, cancel_keeps_the_composition_and_builds_nothing)
{
    // The reference copy is saved from the opened document with the same arguments as the later
    // one, so a difference between the two can come only from what happened in between.
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("prima.ac2")), false, false));
    ApriQ1([&](QWidget *d) {
        auto *apertura = d->findChild<QCheckBox *>(QStringLiteral("includiAperturaCheckBox"));
        ASSERT_NE(apertura, nullptr);
        // A check box reacts on its indicator and text, not over its full width. A point 6 pixels
        // from the left edge hits the indicator even when the layout stretches the box.
        QTest::mouseClick(apertura, Qt::LeftButton, Qt::NoModifier, QPoint(6, apertura->height() / 2));
        // Without this check the test could pass because the click missed: the stored value would
        // be false in either case.
        EXPECT_TRUE(apertura->isChecked());
        ListaOrdine(d);
        QTest::mouseClick(d->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_EQ(cartella->GetDataUnit(SingleEntryJournalBuilder::ID_TAB), nullptr);
    ASSERT_TRUE(cartella->SalvaFile(Percorso(QStringLiteral("dopo.ac2")), false, false));
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("dopo.ac2"))), Leggi(Percorso(QStringLiteral("prima.ac2"))));
    EXPECT_FALSE(Composizione().includiApertura);
}

} // namespace
