// The developer menu's missing-amounts tool on a two-currency file saved with
// the file writer, run from the "Test" menu of the main window over the
// document's accounting window.
#include "app/menutest.h"
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/impostazionibase.h"
#include "base/services/testmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/contdoppia.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/doppiaba/docduedivise.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korapp/accounting/finestreapplicazioni.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/mainwindow/kor80.h"
#include "ui/tablepage/tabdatiview.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using journaltest::AmbienteFile;
namespace M = CampiMovDoppia;
using Campi = std::vector<std::pair<int, const char *>>;

const QString kVoce = QStringLiteral("Riempi importi moneta mancanti");
const QString kDifferenza =
    QStringLiteral("Vi è una differenza del risultato contabile dopo l'inserimento degli "
                   "importi in moneta.");

// What the tool reads and writes of a row: ExchangeCurrency, AmountCurrency, Amount.
QStringList Importi(const KDTabDati *tabella, int riga)
{
    const TipoRiga &r = tabella->GetRighe().At(riga);
    return {r.CampoDatiGetString(M::ExchangeCurrency),
            r.CampoDatiGetString(M::AmountCurrency),
            r.CampoDatiGetString(M::Amount)};
}

QList<QStringList> TuttiImporti(const KDTabDati *tabella)
{
    QList<QStringList> righe;
    for (int i = 0; i < tabella->GetRighe().Count(); ++i)
        righe << Importi(tabella, i);
    return righe;
}

class ImportiMonetaMancanti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        amb.msgMgr.SetMsgDisplay(false);
        impostazioni.CheckForProgramUpdate = false;
        impostazioni.DownloadNews = false;
        ToolMgr::SetImpostazioniBase(&impostazioni);
        ToolMgr::SetWaitTool(&attesa);
        RegistraFinestreApplicazioni();
        finestra = std::make_unique<kor80>();
        finestra->initMainWindow();
        finestra->resize(1000, 700);
        CollegaMenuTest(finestra.get());
        ToolMgr::SetMainWidget(finestra.get());
        finestra->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));
        TestMgr::Instance()->showTestMenu();
    }
    void TearDown() override
    {
        ToolMgr::SetMainWidget(nullptr);
        finestra.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TestMgr::DestroyInstance();
        KDWindowMangager::AzzeraRegistro();
        ToolMgr::SetWaitTool(nullptr);
        ToolMgr::SetImpostazioniBase(nullptr);
    }

    // The two-currency fixture with the extra transactions, saved, opened in
    // the main window on its Transactions.
    KorDataWindow *Apri(const QList<Campi> &righe)
    {
        const auto originale = contdoppiatest::CreaDocDueDivise();
        {
            // The recalculation shows its row notices; closed unread.
            korvel::GuidaModale avvisi;
            AmbienteFile::App(originale.get())->Ricalcola();
        }
        // Added after it, as an import leaves them: not completed.
        for (const Campi &campi : righe)
            contbasetest::Aggiungi(
                originale.get(), ContBase::ID_TAB_MOVIMENTI, contbasetest::Riga(campi));
        if (!amb.Salva(originale.get(), QStringLiteral("duedivise.ac2")))
            return nullptr;
        const QString percorso = documenti.filePath(QStringLiteral("duedivise.ac2"));
        if (!QFile::copy(amb.Percorso(QStringLiteral("duedivise.ac2")), percorso)
            || !finestra->open(percorso))
            return nullptr;
        KorDataWindow *kdw = finestra->GetWindowManager()->korWindowList().value(0);
        if (kdw) {
            kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
            amb.msgMgr.ClearList(true);
            amb.msgMgr.SetMsgDisplay(false);
        }
        QCoreApplication::processEvents();
        return kdw;
    }

    void Esegui()
    {
        QMenu *menu = nullptr;
        for (QAction *a : finestra->menuBar()->actions())
            if (a->text() == QLatin1String("Test"))
                menu = a->menu();
        ASSERT_NE(menu, nullptr);
        for (QAction *a : menu->actions()) {
            if (a->text() == kVoce) {
                a->trigger();
                QCoreApplication::processEvents();
                return;
            }
        }
        FAIL() << "no entry";
    }

    void Annulla(KorDataWindow *kdw)
    {
        TabDatiView *pagina = kdw->ShowKorDataUnit(ContBase::ID_TAB_MOVIMENTI);
        ASSERT_NE(pagina, nullptr);
        QApplication::setActiveWindow(finestra.get());
        pagina->GetTableView()->setFocus();
        QTest::keyClick(pagina->GetTableView(), Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }

    AmbienteFile amb;
    QTemporaryDir documenti{QDir::currentPath() + QStringLiteral("/monetamancante-")};
    ImpostazioniBase impostazioni;
    WaitTool attesa;
    std::unique_ptr<kor80> finestra;
};

TEST_F(ImportiMonetaMancanti, fills_by_the_accounts_currency_leaves_the_rest_and_undoes_in_one_step)
{
    KorDataWindow *kdw = Apri({
        // Both accounts in the basic currency: the amount is copied.
        {{1010, "20260201"},
         {M::AccountDebit, "3000"},
         {M::AccountCredit, "1000"},
         {M::Amount, "40.00"}},
        // The debit account is held in GBP: the basic currency is set.
        {{1010, "20260202"},
         {M::AccountDebit, "1010"},
         {M::AccountCredit, "4000"},
         {M::Amount, "60.00"}},
        // The credit account is held in GBP.
        {{1010, "20260203"},
         {M::AccountDebit, "3000"},
         {M::AccountCredit, "1010"},
         {M::Amount, "5.00"}},
        // Already has an amount in currency; no amount; a currency set.
        {{1010, "20260204"},
         {M::AccountDebit, "3000"},
         {M::AccountCredit, "1000"},
         {M::Amount, "10.00"},
         {M::AmountCurrency, "11.00"}},
        {{1010, "20260205"},
         {M::AccountDebit, "3000"},
         {M::AccountCredit, "1000"},
         {1012, "no amount"}},
    });
    ASSERT_NE(kdw, nullptr);
    KorCartella *doc = kdw->GetCartella();
    KDTabDati *movimenti = doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    ASSERT_GE(movimenti->GetRighe().Count(), 8);
    const QList<QStringList> prima = TuttiImporti(movimenti);

    korvel::GuidaModale avvisi;
    Esegui();

    const QList<QStringList> dopo = TuttiImporti(movimenti);
    // The empty first row and the fixture's rows, which carry their
    // currency: untouched.
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(dopo.at(r), prima.at(r)) << r;
    // Basic-currency accounts: the amount copied (the recalculation then
    // completes the row's currency).
    EXPECT_EQ(dopo.at(4).at(1), QStringLiteral("40.00"));
    EXPECT_EQ(dopo.at(4).at(2), QStringLiteral("40.00"));
    // A GBP account on either side: the basic currency.
    EXPECT_EQ(dopo.at(5).at(0), QStringLiteral("EUR"));
    EXPECT_EQ(dopo.at(6).at(0), QStringLiteral("EUR"));
    // An amount in currency of its own is kept; a row without amount gets none.
    EXPECT_EQ(dopo.at(7).at(1), QStringLiteral("11.00"));
    EXPECT_EQ(dopo.at(8).at(1), QString());
    // The expense rows change the Totals: the message is added.
    EXPECT_TRUE(amb.Messaggi().contains(kDifferenza)) << amb.Messaggi().join('|').toStdString();
    EXPECT_TRUE(doc->IsModificata());

    // One undo takes back every write of the tool (the restored rows are
    // checked again by the application, as after any undo).
    Annulla(kdw);
    const QList<QStringList> annullati = TuttiImporti(movimenti);
    EXPECT_EQ(annullati.at(4), prima.at(4));
    EXPECT_NE(annullati.at(5).at(0), QStringLiteral("EUR"));
    EXPECT_NE(annullati.at(6).at(0), QStringLiteral("EUR"));
}

TEST_F(ImportiMonetaMancanti,
       balances_that_stay_the_same_add_no_message_and_nothing_to_fill_no_undo_step)
{
    // Between an asset and a liability: neither the expenses nor the result move.
    KorDataWindow *kdw = Apri({
        {{1010, "20260201"},
         {M::AccountDebit, "1000"},
         {M::AccountCredit, "2000"},
         {M::Amount, "40.00"}},
    });
    ASSERT_NE(kdw, nullptr);
    KDTabDati *movimenti = kdw->GetCartella()->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
    korvel::GuidaModale avvisi;
    Esegui();
    EXPECT_EQ(Importi(movimenti, 4).mid(1), QStringList({"40.00", "40.00"}));
    EXPECT_FALSE(amb.Messaggi().contains(kDifferenza)) << amb.Messaggi().join('|').toStdString();

    // A second run finds nothing: its empty step is not kept, so one undo
    // still takes back the first run.
    Esegui();
    Annulla(kdw);
    EXPECT_EQ(Importi(movimenti, 4), QStringList({"", "", "40.00"}));
}

TEST_F(ImportiMonetaMancanti, a_totals_table_without_its_rows_reads_empty_balances)
{
    KorDataWindow *kdw = Apri({
        {{1010, "20260201"},
         {M::AccountDebit, "1000"},
         {M::AccountCredit, "2000"},
         {M::Amount, "40.00"}},
    });
    ASSERT_NE(kdw, nullptr);
    KorCartella *doc = kdw->GetCartella();
    KDTabDati *totali = doc->GetDataUnit(ContBase::ID_TAB_TOTALI);
    ASSERT_NE(totali, nullptr);
    totali->GetRigaList(RigaList::IdListaBase).Clear();
    korvel::GuidaModale avvisi;
    Esegui();
    EXPECT_EQ(Importi(doc->GetDataUnit(ContBase::ID_TAB_MOVIMENTI), 4).at(1),
              QStringLiteral("40.00"));
}

} // namespace
