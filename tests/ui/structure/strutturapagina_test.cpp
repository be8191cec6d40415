// The table-structure dialogs reached through the table page's commands and
// the row editors, the real desktop dialogs driven as a user does, over a
// double-entry document saved and read back.
#include "base/document/korcartella.h"
#include "base/document/parametricartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/model/kortablemodel.h"
#include "base/table/defstrutabstampa.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/comanditestsupport.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "tests/ui/structure/strutturatestsupport.h"
#include "ui/structure/dlglistatabelle.h"
#include "ui/docwindow/editoririghe.h"
#include "ui/tablepage/tabdatiview.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using strutturatest::Figlio;
using Passo = korvel::GuidaModale::Passo;
// These are field numbers, not positions: the tests turn them into a column with GetPosByNcd, so
// they don't depend on the order of the columns in a view.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
// Must be the field that ConColonnaNote fills, since the tests read back its "Note <row>" texts.
constexpr int kNote = strutturatest::kNcdNote;

// The Transactions page of the saved document in a shown window, with the
// program's real dialogs.
struct ComandiPaginaTest : ::testing::Test
{
    // A failed ASSERT here makes gtest skip the test body, so the tests can use cartella,
    // movimenti and pagina unchecked. movimenti is taken from the reopened document; doc.movimenti
    // is the table that was filled before the save.
    void SetUp() override
    {
        ASSERT_TRUE(doc.IsValido());
        cartella = strutturatest::ConColonnaNote(doc);
        ASSERT_NE(cartella, nullptr);
        movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI);
        auto *layout = new QVBoxLayout(&finestra);
        pagina = new TabDatiView(movimenti, &finestra);
        layout->addWidget(pagina);
        finestra.resize(900, 500);
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        cartella->AggiornaApplicazione();
    }
    // Deleting the page also takes it out of finestra's children, so the window won't delete it a
    // second time. When SetUp stopped early the pointer is still null and the delete does nothing.
    void TearDown() override { delete pagina; }

    // Triggers the page's action with the steps on the dialogs it opens.
    void Azione(const char *nome, const QList<Passo> &passi)
    {
        // An ASSERT in this helper leaves only the helper; the test that called it goes on to its
        // own checks.
        QAction *azione = pagina->GetAction(QString::fromLatin1(nome));
        ASSERT_NE(azione, nullptr) << nome;
        // The guide has to exist before the trigger: the dialog is modal and trigger() returns
        // only after it has closed, so the steps must run from inside that call.
        dlgtest::GuidaDifferita guida(passi);
        azione->trigger();
        QCoreApplication::processEvents();
        // Both counts must be zero, so neither a dialog the test did not plan for nor a planned
        // step that found no dialog goes unnoticed.
        EXPECT_EQ(guida.Inattesi(), 0) << nome;
        EXPECT_EQ(guida.Rimasti(), 0) << nome;
    }
    QByteArray Salvato() const { return comanditest::SalvaInBytes(cartella); }
    // Takes the message count noted before the command, and so returns just what was reported
    // since.
    QStringList Nuovi(int prima) const { return doc.Messaggi().mid(prima); }

    // Declared first and therefore destroyed last: members go in reverse order, and the window
    // must not outlive the document it shows.
    widgettest::DocumentoWidget doc;
    dlgtest::Risponditori risponditori;
    KorCartella *cartella = nullptr;
    KDTabDati *movimenti = nullptr;
    QWidget finestra;
    TabDatiView *pagina = nullptr;
};

// setText alone does not make a QLineEdit emit editingFinished, so the signal is sent by hand for
// a dialog that takes the value over when editing ends.
void Finito(QWidget *d, const char *campo, const QString &testo)
{
    auto *e = Figlio<QLineEdit>(d, campo);
    ASSERT_NE(e, nullptr) << campo;
    e->setText(testo);
    emit e->editingFinished();
}

// Types the text over the field's content, as the user does.
void Scrivi(QLineEdit *campo, const QString &testo)
{
    ASSERT_NE(campo, nullptr);
    // Without the selection the keys would be added to the old text instead of replacing it.
    campo->selectAll();
    QTest::keyClicks(campo, testo);
}

// Finds the row by its displayed name and makes it current through the selection model, so the
// dialog's fields turn to that column before a step edits them. A missing name is a non-fatal
// failure: the step still runs on and can close the dialog.
void VaiAColonna(QWidget *d, const QString &nome)
{
    auto *lista = Figlio<QListView>(d, "fieldsList");
    QAbstractItemModel *modello = lista->model();
    for (int r = 0; r < modello->rowCount(); ++r) {
        if (modello->index(r, 0).data().toString() == nome) {
            lista->selectionModel()->setCurrentIndex(modello->index(r, 0),
                                                     QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
    ADD_FAILURE() << "no column " << nome.toStdString();
}

// The same rename runs twice. Ended with Cancel it must leave the saved bytes identical; ended
// with OK it must give one step named "Edit view".
TEST_F(ComandiPaginaTest, TablesSetupCancelKeepsTheFileAndOkIsOneUndoableStep)
{
    const QByteArray prima = Salvato();
    const auto rinomina = [](const Passo &fine) {
        // The closing step is captured by value because the returned list outlives the call that
        // received it.
        return QList<Passo>({[fine](QWidget *d) {
            Finito(d, "nameLineEdit", QStringLiteral("Renamed view"));
            fine(d);
        }});
    };
    Azione("TablesSetup", rinomina(korvel::GuidaModale::Premi(QStringLiteral("Cancel"))));
    // SetUp made this same call before the first snapshot, so both saves are taken from a document
    // in the same settled state.
    cartella->AggiornaApplicazione();
    EXPECT_TRUE(Salvato() == prima);

    const int nr = pagina->GetModello()->GetNrVista();
    // The name read afterwards is the new one, so VerificaUndo has to leave the change applied
    // when it returns.
    comanditest::VerificaUndo(
        cartella,
        [&] { Azione("TablesSetup", rinomina(korvel::GuidaModale::Premi(QStringLiteral("OK")))); },
        QStringLiteral("Edit view"));
    QString nome;
    movimenti->GetListaViste().GetNomeVista(nr, nome);
    EXPECT_EQ(nome, QStringLiteral("Renamed view"));
}

// A name already used by the accounts table must be refused with the dialog still open, and a free
// name typed into that same dialog must then be accepted.
TEST_F(ComandiPaginaTest, TablesSetupRefusesAnotherTablesXmlName)
{
    KDTabDati *utente = TabelleCartella::AggiungiTabellaUtente(
        *cartella, QStringLiteral("Projects"), QStringLiteral("Projects"));
    ASSERT_NE(utente, nullptr);
    // The dialog's tree carries the table id under RuoloId, so the row is found by id and not by
    // its title or place.
    const int idUtente = utente->GetId();
    const QString xmlConti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetNomeXml();
    const int messaggi = doc.Messaggi().size();
    // Noted inside the step and checked after it, because the second OK has closed the dialog by
    // the time Azione returns.
    bool apertoDopoOk = false;
    Azione("TablesSetup", {[&](QWidget *d) {
               auto *albero = Figlio<QTreeView>(d, "treeView");
               auto *modello = qobject_cast<QStandardItemModel *>(albero->model());
               ASSERT_NE(modello, nullptr);
               QModelIndex riga;
               for (int t = 0; t < modello->rowCount(); ++t) {
                   if (modello->item(t)->data(DlgListaTabelle::RuoloId).toInt() == idUtente)
                       riga = modello->item(t)->index();
               }
               ASSERT_TRUE(riga.isValid());
               // The row has to be current before typing, or the XML name would go to whichever
               // table the dialog opened on.
               albero->selectionModel()->setCurrentIndex(riga, QItemSelectionModel::ClearAndSelect);
               Scrivi(Figlio<QLineEdit>(d, "xmlNameLineEdit"), xmlConti);
               strutturatest::Premi(d, QStringLiteral("OK"));
               apertoDopoOk = d->isVisible();
               Scrivi(Figlio<QLineEdit>(d, "xmlNameLineEdit"), QStringLiteral("ProjectsXml"));
               strutturatest::Premi(d, QStringLiteral("OK"));
           }});
    EXPECT_TRUE(apertoDopoOk);
    // Exactly one message is expected: the first OK gives it and the second adds none.
    EXPECT_EQ(Nuovi(messaggi), QStringList({QStringLiteral("Name Xml is empty or already exists")}));
    EXPECT_EQ(utente->GetNomeXml(), QStringLiteral("ProjectsXml"));
}

// Deletion has to reach the data of the rows and every view of the table, not just the view on
// screen, and a single undo has to bring all of it back.
TEST_F(ComandiPaginaTest, ColumnsSetupDeletingAColumnEmptiesEveryRowAndViewAndOneUndoPutsThemBack)
{
    // With a single view the loop over the views would prove nothing about the ones not shown.
    ASSERT_GE(movimenti->GetListaViste().Count(), 2);
    // Puts the current cell in the very column that is about to disappear.
    pagina->GetTableView()->setCurrentIndex(
        pagina->GetModello()->index(0, pagina->GetModello()->GetVista().GetPosByNcd(kNote)));
    comanditest::VerificaUndo(
        cartella,
        [&] {
            Azione("ColumnsSetup", {[&](QWidget *d) {
                       VaiAColonna(d, QStringLiteral("UserNotes"));
                       ASSERT_TRUE(Figlio<QPushButton>(d, "deleteFieldButton")->isEnabled());
                       strutturatest::Premi(d, QStringLiteral("Delete"));
                       strutturatest::Premi(d, QStringLiteral("OK"));
                   }});
            const RigaList &righe = movimenti->GetRighe();
            // Keeps the loop from passing on an empty table and guarantees the row 1 that is read
            // after the undo.
            ASSERT_GT(righe.Count(), 1);
            for (int r = 0; r < righe.Count(); ++r)
                EXPECT_TRUE(righe.At(r).CampoDatiGetString(kNote).isEmpty()) << r;
            const ListaViste &viste = movimenti->GetListaViste();
            for (int i = 0; i < viste.Count(); ++i)
                EXPECT_FALSE(viste.GetVistaAt(i).NcdExist(kNote)) << i;
            // A negative position means that the view does not have the field.
            EXPECT_LT(pagina->GetModello()->GetVista().GetPosByNcd(kNote), 0);
        },
        QStringLiteral("Edit view"));
    // Undone from the page, which shows the column and its data again.
    QAction *annulla = pagina->GetAction(QStringLiteral("Undo"));
    ASSERT_NE(annulla, nullptr);
    annulla->trigger();
    QCoreApplication::processEvents();
    // The position is looked up again, since the column was out of the view in between.
    const int colonna = pagina->GetModello()->GetVista().GetPosByNcd(kNote);
    ASSERT_GE(colonna, 0);
    // Rows count from 0 and ConColonnaNote wrote "Note %1" with the row number, so row 1 holds
    // "Note 1". The model and the stored row are checked separately.
    EXPECT_EQ(pagina->GetModello()->index(1, colonna).data().toString(), QStringLiteral("Note 1"));
    EXPECT_EQ(movimenti->GetRighe().At(1).CampoDatiGetString(kNote), QStringLiteral("Note 1"));
}

TEST_F(ComandiPaginaTest, ColumnsSetupKeepsOkOpenOnARefusedNameAndAppliesTheMendedOne)
{
    // The clashing name is read from the Description column itself, so the test doesn't depend on
    // how that column is called.
    const QString gia = movimenti->GetListaViste().GetVista().GetColonnaByNcd(kDescrizione).GetNomeCampo();
    const int messaggi = doc.Messaggi().size();
    // OK is pressed twice but the count may grow by one: the refused attempt must record nothing.
    const int passi = cartella->GetStoriaUndo()->GetNumeroUndo();
    bool apertoDopoOk = false;
    Azione("ColumnsSetup", {[&](QWidget *d) {
               VaiAColonna(d, QStringLiteral("UserNotes"));
               auto *nome = Figlio<QLineEdit>(d, "nameLineEdit");
               Scrivi(nome, gia);
               strutturatest::Premi(d, QStringLiteral("OK"));
               apertoDopoOk = d->isVisible();
               Scrivi(nome, QStringLiteral("Remarks"));
               strutturatest::Premi(d, QStringLiteral("OK"));
           }});
    EXPECT_TRUE(apertoDopoOk);
    EXPECT_EQ(Nuovi(messaggi), QStringList({QStringLiteral("Name is empty or already exists")}));
    EXPECT_EQ(cartella->GetStoriaUndo()->GetNumeroUndo(), passi + 1);
    EXPECT_EQ(movimenti->GetListaViste().GetVista(pagina->GetModello()->GetNrVista())
                  .GetColonnaByNcd(kNote)
                  .GetNomeCampo(),
              QStringLiteral("Remarks"));
}

TEST_F(ComandiPaginaTest, TheDefaultStylePickerSetsTheDocumentsStyle)
{
    // The starting style must differ from the one picked, or the check after Cancel could not tell
    // a kept style from an applied one.
    ASSERT_EQ(cartella->GetParametri().StileDefault, 0);
    const QByteArray prima = Salvato();
    const auto scegli = [](const QString &voce, const Passo &fine) {
        return QList<Passo>({[voce, fine](QWidget *d) {
            auto *lista = Figlio<QListWidget>(d, "styleList");
            ASSERT_NE(lista, nullptr);
            // value(0) gives null on an empty result, so a missing entry fails the assert below
            // instead of reading past the list. The exact match keeps longer entries with the same
            // beginning out.
            QListWidgetItem *trovata = lista->findItems(voce, Qt::MatchExactly).value(0);
            ASSERT_NE(trovata, nullptr) << voce.toStdString();
            lista->setCurrentItem(trovata);
            fine(d);
        }});
    };
    Azione("ModifyDefaultStyle",
           scegli(QStringLiteral("10 points bold"), korvel::GuidaModale::Premi(QStringLiteral("Cancel"))));
    EXPECT_EQ(cartella->GetParametri().StileDefault, 0);
    cartella->AggiornaApplicazione();
    EXPECT_TRUE(Salvato() == prima);

    comanditest::VerificaUndo(
        cartella,
        [&] {
            Azione("ModifyDefaultStyle",
                   scegli(QStringLiteral("10 points bold"), korvel::GuidaModale::Premi(QStringLiteral("OK"))));
            EXPECT_EQ(cartella->GetParametri().StileDefault, 1124);
        },
        QStringLiteral("Edit basic data"));
}

TEST_F(ComandiPaginaTest, PageSetupShowsAndStoresTheViewsMarginsInHundredthsOfACentimetre)
{
    const int nr = pagina->GetModello()->GetNrVista();
    // The list, the view and the print definition are all edited as local copies, so each one has
    // to be put back into its owner, from the inside out, before the table has the new margin.
    ListaViste viste = movimenti->GetListaViste();
    Vista vista = viste.GetVista(nr);
    DefStruTabStampa definizione = vista.GetDefStampa();
    definizione.margineSin = 255;
    vista.SetDefStampa(definizione);
    viste.SetVista(vista);
    movimenti->SetListaViste(viste);

    double mostrato = -1;
    // Built by hand instead of through Azione because the test needs the return value of
    // FormatoPaginaModifica.
    dlgtest::GuidaDifferita guida({[&](QWidget *d) {
        auto *sinistro = Figlio<QDoubleSpinBox>(d, "marginLeftSpinBox");
        mostrato = sinistro->value();
        // 1.13 is chosen with care: in binary, 1.13 * 100 is 112.99999999999999, so a conversion
        // that truncates would store 112. Only rounding gives the 113 checked below. In the other
        // direction 255 must show as 2.55.
        sinistro->setValue(1.13);
        strutturatest::Premi(d, QStringLiteral("OK"));
    }});
    ASSERT_TRUE(pagina->FormatoPaginaModifica());
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_DOUBLE_EQ(mostrato, 2.55);
    EXPECT_EQ(movimenti->GetListaViste().GetVista(nr).GetDefStampa().margineSin, 113);
    QString testo;
    ASSERT_TRUE(pagina->UndoEnabled(testo));
    EXPECT_EQ(testo, QStringLiteral("&Undo: Edit view"));
}

// The editor is driven without a page action. ModificaParametri returns whether the dialog was
// accepted, and the record may change only in that case.
TEST_F(ComandiPaginaTest, TheSortEditorsDirectionsReachItsRecordOnlyOnOk)
{
    EditorOrdinaRighe editore(cartella, false);
    EstraiRighe_Parametri *record = editore.GetParametri();
    record->tabDatiId = ContBase::ID_TAB_MOVIMENTI;
    // Two keys are set so that the change can be shown to touch one of them: the button ending in
    // _2 belongs to campoChiave[1].
    record->struSort.campoChiave[0] = kData;
    record->struSort.campoChiave[1] = kDescrizione;
    const QString prima = strutturatest::TestoXml(*record);
    const auto discendente = [](const Passo &fine) {
        return QList<Passo>({[fine](QWidget *d) {
            auto *giu = Figlio<QRadioButton>(d, "descendingRadioButton_2");
            ASSERT_NE(giu, nullptr);
            QTest::mouseClick(giu, Qt::LeftButton);
            fine(d);
        }});
    };
    {
        // The block ends the first guide before the second one is made, so the two never wait for
        // the same dialog.
        dlgtest::GuidaDifferita guida(discendente(korvel::GuidaModale::Premi(QStringLiteral("Cancel"))));
        EXPECT_FALSE(editore.ModificaParametri(&finestra));
        EXPECT_EQ(guida.Rimasti(), 0);
    }
    // Comparing the whole record as XML also catches a change in a field the test doesn't name.
    EXPECT_EQ(strutturatest::TestoXml(*editore.GetParametri()), prima);
    {
        dlgtest::GuidaDifferita guida(discendente(korvel::GuidaModale::Premi(QStringLiteral("OK"))));
        EXPECT_TRUE(editore.ModificaParametri(&finestra));
        EXPECT_EQ(guida.Rimasti(), 0);
    }
    // Only the second key turned to descending; the first keeps its direction.
    EXPECT_FALSE(editore.GetParametri()->struSort.ascendente[1]);
    EXPECT_TRUE(editore.GetParametri()->struSort.ascendente[0]);
}

TEST_F(ComandiPaginaTest, TheExtractEditorKeepsItsRecordOnCancel)
{
    EditorEstraiRighe editore(cartella, false);
    editore.GetParametri()->tabDatiId = ContBase::ID_TAB_MOVIMENTI;
    const QString prima = strutturatest::TestoXml(*editore.GetParametri());
    // The combo box lists the fields by name, so the name is taken from the view.
    const QString colonna =
        movimenti->GetListaViste().GetVista().GetColonnaByNcd(kDescrizione).GetNomeCampo();
    const auto condizione = [&](const Passo &fine) {
        return QList<Passo>({[&, fine](QWidget *d) {
            auto *campo = d->findChild<QComboBox *>(QStringLiteral("field1ComboBox"));
            ASSERT_NE(campo, nullptr);
            // Choosing a field is enough of a change: it must be gone after Cancel and must show
            // in the XML after OK.
            campo->setCurrentIndex(campo->findText(colonna));
            fine(d);
        }});
    };
    {
        dlgtest::GuidaDifferita guida(condizione(korvel::GuidaModale::Premi(QStringLiteral("Cancel"))));
        EXPECT_FALSE(editore.ModificaParametri(&finestra));
    }
    EXPECT_EQ(strutturatest::TestoXml(*editore.GetParametri()), prima);
    {
        dlgtest::GuidaDifferita guida(condizione(korvel::GuidaModale::Premi(QStringLiteral("OK"))));
        EXPECT_TRUE(editore.ModificaParametri(&finestra));
    }
    EXPECT_NE(strutturatest::TestoXml(*editore.GetParametri()), prima);
}

} // namespace
