// The extract and sort dialogs through their entries, and the select-rows
// dialog, on the Transactions of a saved double-entry document.
#include "ui/structure/dlgestrai.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/document/tabellecartella.h"
#include "base/table/estrairighe_parametri.h"
#include "base/table/kdtabdati.h"
#include "base/table/strurigheestrai.h"
#include "korapp/contbase/contbase.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "tests/ui/structure/strutturatestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using strutturatest::Figlio;
using Passo = korvel::GuidaModale::Passo;
// Column numbers, not positions: they are compared with campoChiave and passed to GetColonnaByNcd.
// The tests look up the caption for a number in the view instead of spelling it out.
constexpr int kData = 1010;
constexpr int kDescrizione = 1012;
constexpr int kImporto = 1352;

// gtest builds a new fixture for each test, so a table or a setting changed in one test does not
// reach the next.
struct EstraiTest : ::testing::Test
{
    widgettest::DocumentoWidget doc;
    dlgtest::Risponditori risponditori;

    // Only the table id is set; the other parameters keep their defaults, so a test states just
    // what it depends on.
    EstraiRighe_Parametri Nuovo(int id = ContBase::ID_TAB_MOVIMENTI) const
    {
        EstraiRighe_Parametri p;
        p.tabDatiId = id;
        return p;
    }
    // Returns whether the dialog was accepted, and p then carries the choices back. The steps run
    // while the dialog is open, so the guide has to exist before the entry is called. A dialog
    // that no step was meant for is counted by Inattesi and fails the test.
    bool Estrai(EstraiRighe_Parametri &p, const QList<Passo> &passi, bool selezione = false)
    {
        dlgtest::GuidaDifferita guida(passi);
        QString nome;
        const bool ok = IDialoghiTabelle::Get()->EstraiRighe(doc.cartella, p, selezione, nullptr, nome, nullptr);
        EXPECT_EQ(guida.Inattesi(), 0);
        return ok;
    }
    // Counterpart of Estrai for the sort entry. With selezione true the entry is told that rows
    // are selected, which decides whether the selected-rows box can be used.
    bool Ordina(EstraiRighe_Parametri &p, const QList<Passo> &passi, bool selezione = false)
    {
        dlgtest::GuidaDifferita guida(passi);
        QString nome;
        const bool ok = IDialoghiTabelle::Get()->OrdinaRighe(doc.cartella, p, selezione, nullptr, nome, nullptr);
        EXPECT_EQ(guida.Inattesi(), 0);
        return ok;
    }
    // Asks the view at the moment of the call, so the text matches what the column boxes list for
    // this document.
    QString NomeColonna(int ncd) const
    {
        return doc.movimenti->GetListaViste().GetVista().GetColonnaByNcd(ncd).GetNomeCampo();
    }
};

// Builds the object name from its parts: "field" and 1 give "field1ComboBox". The result is null
// when the dialog has no such row, and the tests use that to find out how many rows exist.
QComboBox *Combo(QWidget *d, const char *tipo, int k)
{
    return d->findChild<QComboBox *>(QLatin1String(tipo) + QString::number(k) + QStringLiteral("ComboBox"));
}

// Row 0 is "value0LineEdit". Null means the row is not there, as in Combo.
QLineEdit *Valore(QWidget *d, int k)
{
    return d->findChild<QLineEdit *>(QStringLiteral("value%1LineEdit").arg(k));
}

// findText compares the whole text and its case, so an entry must be given as shown, such as ">=
// Greater or equal". A failed ASSERT leaves only this helper: the calling step goes on, with the
// failure recorded.
void Scegli(QComboBox *combo, const QString &testo)
{
    ASSERT_NE(combo, nullptr);
    const int riga = combo->findText(testo);
    ASSERT_GE(riga, 0) << testo.toStdString();
    combo->setCurrentIndex(riga);
}

// Follows one condition row from empty to stored, and checks that the rows beside it stay as they
// were.
TEST_F(EstraiTest, ChoosingAColumnAndAComparisonEnablesItsRow)
{
    ASSERT_TRUE(doc.IsValido());
    EstraiRighe_Parametri p = Nuovo();
    QStringList schede;
    // Each flag starts at the opposite of the value expected below, so a step that never ran
    // cannot pass for a good result.
    bool operatore0Visibile = true, confronto1 = false, valore1 = false, confronto0 = true,
         confronto2 = true, valoreVuoto = true, fila3 = true;
    QString operatore1;
    ASSERT_TRUE(Estrai(p, {[&](QWidget *d) {
                           QTabWidget *tab = d->findChildren<QTabWidget *>().value(0);
                           ASSERT_NE(tab, nullptr);
                           for (int i = 0; i < tab->count(); ++i)
                               schede << tab->tabText(i);
                           // isHidden tells whether the box itself was hidden; isVisible would
                           // also be false for a box whose page or window is not showing. The
                           // first row has nothing before it to be joined to, hence no operator.
                           operatore0Visibile = !Combo(d, "operator", 0)->isHidden();
                           // With no stored conditions the dialog offers rows 0 to 2, so row 3
                           // must not be found.
                           fila3 = Combo(d, "field", 3) != nullptr;
                           // Picking the column is the only action taken here: the operator "And"
                           // and the enabled comparison and value fields have to follow from it.
                           Scegli(Combo(d, "field", 1), NomeColonna(kDescrizione));
                           operatore1 = Combo(d, "operator", 1)->currentText();
                           confronto1 = Combo(d, "condition", 1)->isEnabled();
                           valore1 = Valore(d, 1)->isEnabled();
                           confronto0 = Combo(d, "condition", 0)->isEnabled();
                           confronto2 = Combo(d, "condition", 2)->isEnabled();
                           // "Empty" compares with nothing, so choosing it must disable the value
                           // field that the column choice had just enabled.
                           Scegli(Combo(d, "condition", 1), QStringLiteral("Empty"));
                           valoreVuoto = Valore(d, 1)->isEnabled();
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }}));
    EXPECT_EQ(schede, QStringList({QStringLiteral("Extract"), QStringLiteral("Sort")}));
    EXPECT_FALSE(operatore0Visibile);
    EXPECT_FALSE(fila3);
    EXPECT_EQ(operatore1, QStringLiteral("And"));
    EXPECT_TRUE(confronto1);
    EXPECT_TRUE(valore1);
    EXPECT_FALSE(confronto0);
    EXPECT_FALSE(confronto2);
    EXPECT_FALSE(valoreVuoto);
    // Row 0 stays empty and stores nothing; row 1 keeps its index.
    ASSERT_EQ(p.NumeroCondizioni(), 1);
    // The conditions are keyed by dialog row. The one filled in was row 1, so it is read at key 1
    // although it is the only one.
    const EstraiRighe_Condizione &c = p.GetCondizioni().at(1);
    EXPECT_EQ(c.campoChiave, kDescrizione);
    // 1 is the stored form of the "And" shown in the row, and 9 below that of "Empty".
    EXPECT_EQ(c.tipoOperatore, 1);
    EXPECT_EQ(c.tipoConfronto, 9);
}

// Starts from stored conditions with a gap between them, then changes the number of rows and
// accepts.
TEST_F(EstraiTest, StoredConditionsShowTheirRowsAndAddAndClearChangeThem)
{
    ASSERT_TRUE(doc.IsValido());
    EstraiRighe_Parametri p = Nuovo();
    EstraiRighe_Condizione a;
    a.campoChiave = kDescrizione;
    a.tipoConfronto = 7;
    a.testoConfronto = QStringLiteral("Fee");
    // A copy of the first condition, so both rows must show the same column and differ only in
    // operator and text.
    EstraiRighe_Condizione b = a;
    b.tipoOperatore = 2;
    b.testoConfronto = QStringLiteral("Sales");
    // Keys 0 and 4 make the dialog open with five rows, of which 1, 2 and 3 are blank.
    p.mapCondizioni[0] = a;
    p.mapCondizioni[4] = b;
    QStringList valori, campi;
    bool dopoClear3 = true, dopoAdd6 = false;
    ASSERT_TRUE(Estrai(p, {[&](QWidget *d) {
                           for (int k = 0; k < 5; ++k) {
                               valori << (Valore(d, k) ? Valore(d, k)->text() : QStringLiteral("<none>"));
                               campi << (Combo(d, "field", k) ? Combo(d, "field", k)->currentText() : QStringLiteral("<none>"));
                           }
                           // Rows 0 to 4 exist, so two presses add rows 5 and 6. The check below
                           // looks for the last of them and for the value field of the one before.
                           strutturatest::Premi(d, QStringLiteral("Add"));
                           strutturatest::Premi(d, QStringLiteral("Add"));
                           dopoAdd6 = Combo(d, "field", 6) != nullptr && Valore(d, 5) != nullptr;
                           // The button is searched for inside the filter page only, so a button
                           // of the same name elsewhere in the dialog cannot be clicked instead.
                           QTest::mouseClick(Figlio<QWidget>(d, "TabEstraiFiltra")->findChild<QPushButton *>(QStringLiteral("clearPushButton")), Qt::LeftButton);
                           // Clearing goes back to the three starting rows. The flag is true if
                           // either row 3 or row 4 is still there.
                           dopoClear3 = Combo(d, "field", 3) != nullptr || Valore(d, 4) != nullptr;
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }}));
    const QString desc = NomeColonna(kDescrizione);
    EXPECT_EQ(valori, QStringList({QStringLiteral("Fee"), QString(), QString(), QString(), QStringLiteral("Sales")}));
    EXPECT_EQ(campi, QStringList({desc, QString(), QString(), QString(), desc}));
    EXPECT_TRUE(dopoAdd6);
    EXPECT_FALSE(dopoClear3);
    // Both conditions passed in are gone from the record too: accepting replaces the stored set
    // and does not merge into it.
    EXPECT_EQ(p.NumeroCondizioni(), 0);
}

// Goes both ways: from the shown text to the stored value on OK, and from the stored value to the
// shown text when the dialog opens again.
TEST_F(EstraiTest, TypedValuesAreStoredInTheColumnTypesForm)
{
    ASSERT_TRUE(doc.IsValido());
    const Vista vista = doc.movimenti->GetListaViste().GetVista();
    // The column definition and the document's language turn 20240115 into the text a user would
    // type, so the test does not depend on a date format.
    const QString dataMostrata =
        vista.GetColonnaByNcd(kData).GetDefCampo().ValoreInTesto(QStringLiteral("20240115"), doc.cartella->GetLangModule());
    EstraiRighe_Parametri p = Nuovo();
    ASSERT_TRUE(Estrai(p, {[&](QWidget *d) {
                           Scegli(Combo(d, "field", 0), NomeColonna(kData));
                           Scegli(Combo(d, "condition", 0), QStringLiteral(">= Greater or equal"));
                           Valore(d, 0)->setText(dataMostrata);
                           Scegli(Combo(d, "field", 1), NomeColonna(kDescrizione));
                           Scegli(Combo(d, "condition", 1), QStringLiteral("Starts with"));
                           Valore(d, 1)->setText(QStringLiteral("Fee o"));
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }}));
    ASSERT_EQ(p.NumeroCondizioni(), 2);
    // The typed date comes back as the raw 20240115, while the text of the other row is stored
    // unchanged.
    EXPECT_EQ(p.GetCondizioni().at(0).testoConfronto, QStringLiteral("20240115"));
    // The flag follows the column type, with no choice made in the dialog: set for the date, clear
    // for the description.
    EXPECT_TRUE(p.GetCondizioni().at(0).confrontoNumerico);
    EXPECT_EQ(p.GetCondizioni().at(1).testoConfronto, QStringLiteral("Fee o"));
    EXPECT_FALSE(p.GetCondizioni().at(1).confrontoNumerico);

    // Shown again as the user typed it.
    QString mostrato;
    // The same record is passed in again. Cancel makes the entry return false, hence ASSERT_FALSE
    // on a run that went well.
    ASSERT_FALSE(Estrai(p, {[&](QWidget *d) {
                            mostrato = Valore(d, 0)->text();
                            strutturatest::Premi(d, QStringLiteral("Cancel"));
                        }}));
    EXPECT_EQ(mostrato, dataMostrata);
}

TEST_F(EstraiTest, ATableWithoutAmountsHasNoTotalRow)
{
    ASSERT_TRUE(doc.IsValido());
    // A newly added user table stands for the one without amount columns; the Transactions table
    // is the opposite case.
    KDTabDati *utente = TabelleCartella::AggiungiTabellaUtente(*doc.cartella, QStringLiteral("Projects"), QString());
    ASSERT_NE(utente, nullptr);
    struct Caso
    {
        int id;
        bool abilitato;
    };
    for (const Caso &caso : {Caso{utente->GetId(), false}, Caso{ContBase::ID_TAB_MOVIMENTI, true}}) {
        SCOPED_TRACE(caso.id);
        EstraiRighe_Parametri p = Nuovo(caso.id);
        // The total row is requested beforehand in both cases, so the run shows what the dialog
        // does with a request it cannot meet.
        p.aggiungiRigaTotale = true;
        // Starts at the wrong answer, so the check fails if the step does not run.
        bool abilitato = !caso.abilitato;
        ASSERT_FALSE(Estrai(p, {[&](QWidget *d) {
                                abilitato = Figlio<QCheckBox>(d, "totalRowCheckBox")->isEnabled();
                                strutturatest::Premi(d, QStringLiteral("Cancel"));
                            }}));
        EXPECT_EQ(abilitato, caso.abilitato);
        // The dialog was cancelled, yet the request is dropped from the record for the table
        // without amounts. For Transactions it is kept.
        EXPECT_EQ(p.aggiungiRigaTotale, caso.abilitato);
    }
}

// Runs the same clicks twice, ending once with Cancel and once with OK, so the final button is the
// only difference.
TEST_F(EstraiTest, SortDirectionsReachTheRecordOnlyOnOk)
{
    ASSERT_TRUE(doc.IsValido());
    EstraiRighe_Parametri p = Nuovo();
    p.struSort.campoChiave[0] = kData;
    p.struSort.campoChiave[1] = kDescrizione;
    const EstraiRighe_Parametri prima = p;
    bool ancoraSpuntato = false;
    // Builds the step list around the closing action. fine is captured by copy because the step
    // runs after this function has returned; the flag is captured by reference and lives in the
    // test body.
    const auto discendente = [&](const Passo &fine) {
        return QList<Passo>({[&, fine](QWidget *d) {
            auto *giu = Figlio<QRadioButton>(d, "descendingRadioButton_2");
            // The second click lands on a button already checked. It must stay checked, with its
            // ascending partner off, as in an exclusive pair. The suffix _2 is the second key,
            // index 1 in the record.
            QTest::mouseClick(giu, Qt::LeftButton);
            QTest::mouseClick(giu, Qt::LeftButton);
            ancoraSpuntato = giu->isChecked() && !Figlio<QRadioButton>(d, "ascendingRadioButton_2")->isChecked();
            fine(d);
        }});
    };
    ASSERT_FALSE(Ordina(p, discendente(korvel::GuidaModale::Premi(QStringLiteral("Cancel")))));
    EXPECT_TRUE(ancoraSpuntato);
    EXPECT_TRUE(p.struSort.ascendente[1]);
    // The comparison of the XML text also covers the stored fields that the line above does not
    // name.
    EXPECT_EQ(strutturatest::TestoXml(p), strutturatest::TestoXml(prima));

    ASSERT_TRUE(Ordina(p, discendente(korvel::GuidaModale::Premi(QStringLiteral("OK")))));
    EXPECT_FALSE(p.struSort.ascendente[1]);
    // Only the key that was clicked turns descending; the first one keeps its direction.
    EXPECT_TRUE(p.struSort.ascendente[0]);
}

// The keys cover three cases: a number the view lacks, a text column and an amount column.
TEST_F(EstraiTest, SortKeysShowTheirColumnAndTheNumberBoxFollowsTheType)
{
    ASSERT_TRUE(doc.IsValido());
    EstraiRighe_Parametri p = Nuovo();
    p.struSort.campoChiave[0] = 999; // not in the view
    p.struSort.campoChiave[1] = kDescrizione;
    p.struSort.campoChiave[2] = kImporto;
    QString primo;
    bool numero2 = false, numero3 = true, selezioneVisibile = false, selezioneAbilitata = true;
    int voci = 0;
    ASSERT_TRUE(Ordina(p, {[&](QWidget *d) {
                           // A key with no matching column must leave the box on its empty entry,
                           // not on some other column.
                           primo = Figlio<QComboBox>(d, "fieldComboBox")->currentText();
                           // A text column may be compared as text or as numbers, so its box can
                           // be used and starts checked. For the amount column below there is no
                           // choice and the box is disabled.
                           numero2 = Figlio<QCheckBox>(d, "compairAsNumberCheckBox_2")->isEnabled()
                                     && Figlio<QCheckBox>(d, "compairAsNumberCheckBox_2")->isChecked();
                           numero3 = Figlio<QCheckBox>(d, "compairAsNumberCheckBox_3")->isEnabled();
                           auto *selezione = Figlio<QCheckBox>(d, "selectedRowsOnlyCheckBox");
                           // Without a selection the box is still shown, only disabled, so the two
                           // states are read separately.
                           selezioneVisibile = !selezione->isHidden();
                           selezioneAbilitata = selezione->isEnabled();
                           // After clearing, the second and third keys are chosen again and the
                           // first is left empty on purpose.
                           strutturatest::Premi(d, QStringLiteral("Clear all"));
                           voci = Figlio<QComboBox>(d, "fieldComboBox")->count();
                           Scegli(Figlio<QComboBox>(d, "fieldComboBox_2"), NomeColonna(kDescrizione));
                           Scegli(Figlio<QComboBox>(d, "fieldComboBox_3"), NomeColonna(kImporto));
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }}));
    EXPECT_TRUE(primo.isEmpty());
    EXPECT_TRUE(numero2);
    EXPECT_FALSE(numero3);
    EXPECT_TRUE(selezioneVisibile);
    EXPECT_FALSE(selezioneAbilitata);
    // Each column once, after the empty entry.
    EXPECT_EQ(voci, doc.movimenti->GetListaViste().GetVista().Count() + 1);
    // An empty key is stored as 0 in its own place: the later keys do not move up, and the 999
    // passed in is gone.
    EXPECT_EQ(p.struSort.campoChiave[0], 0);
    EXPECT_EQ(p.struSort.campoChiave[1], kDescrizione);
    // The test never ticks this box after clearing: choosing the text column again is enough to
    // set it.
    EXPECT_TRUE(p.struSort.stringNumeric[1]);
    EXPECT_EQ(p.struSort.campoChiave[2], kImporto);
    EXPECT_FALSE(p.struSort.stringNumeric[2]);

    // With a selection the box is enabled, and its choice is the partial sort.
    ASSERT_TRUE(Ordina(p, {[&](QWidget *d) {
                           auto *selezione = Figlio<QCheckBox>(d, "selectedRowsOnlyCheckBox");
                           EXPECT_TRUE(selezione->isEnabled());
                           selezione->setChecked(true);
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }},
                       true));
    // One check box sets both flags, so code that reads either of them sees the same choice.
    EXPECT_TRUE(p.copiaSelezione);
    EXPECT_TRUE(p.struSort.sortParziale);
}

// Works on the dialog object directly, without an entry or a guide.
TEST_F(EstraiTest, SelectRowsDialog)
{
    ASSERT_TRUE(doc.IsValido());
    const Vista vista = doc.movimenti->GetListaViste().GetVista();
    {
        // The dialog is given a pointer to r. Declared first, r is destroyed last and outlives the
        // dialog.
        StruRigheEstrai r;
        r.tutteLeRighe = true;
        DlgSelezionaRighe dialogo(&r, doc.cartella, vista);
        // show returns at once, where a modal run would block, so the lines below can act on the
        // dialog themselves.
        dialogo.show();
        EXPECT_TRUE(Figlio<QRadioButton>(&dialogo, "allRowsRadioButton")->isChecked());
        auto *gruppo = Figlio<QGroupBox>(&dialogo, "filterRowsGroupBox");
        // With all rows chosen the filter fields do not apply. Clicking the other radio button has
        // to enable them at once.
        EXPECT_FALSE(gruppo->isEnabled());
        Figlio<QRadioButton>(&dialogo, "filterRowsRadioButton")->click();
        EXPECT_TRUE(gruppo->isEnabled());
    }
    struct Caso
    {
        bool maiuscole;
        bool insensibile;
    };
    // The check box asks for matching case while the record stores the reverse, so checked must
    // give false and unchecked true.
    for (const Caso &caso : {Caso{true, false}, Caso{false, true}}) {
        SCOPED_TRACE(caso.maiuscole);
        StruRigheEstrai r;
        r.campoChiave = kImporto;
        // 3 is the stored form of "> Greater", checked both when the dialog opens and after OK.
        r.tipoConfronto = 3;
        DlgSelezionaRighe dialogo(&r, doc.cartella, vista);
        dialogo.show();
        EXPECT_EQ(Figlio<QComboBox>(&dialogo, "fieldComboBox")->currentText(), NomeColonna(kImporto));
        EXPECT_EQ(Figlio<QComboBox>(&dialogo, "conditionComboBox")->currentText(), QStringLiteral("> Greater"));
        Figlio<QLineEdit>(&dialogo, "valueLineEdit")->setText(QStringLiteral("1+2"));
        Figlio<QCheckBox>(&dialogo, "matchCaseCheckBox")->setChecked(caso.maiuscole);
        strutturatest::Premi(&dialogo, QStringLiteral("OK"));
        ASSERT_EQ(dialogo.result(), QDialog::Accepted);
        EXPECT_EQ(r.campoChiave, kImporto);
        EXPECT_EQ(r.tipoConfronto, 3);
        // A formula typed in an amount is stored as its value.
        EXPECT_EQ(r.testoConfronto,
                  vista.GetColonnaByNcd(kImporto).GetDefCampo().TestoInValore(QStringLiteral("3"), doc.cartella->GetLangModule()));
        // Makes sure that the formula itself was not stored, whatever form the amount 3 takes in
        // this column.
        EXPECT_NE(r.testoConfronto, QStringLiteral("1+2"));
        EXPECT_TRUE(r.confrontoNumerico);
        EXPECT_EQ(r.findCaseInsenstive, caso.insensibile);
        // Accepting with the filter in use leaves the all-rows and the selection choices off.
        EXPECT_FALSE(r.tutteLeRighe);
        EXPECT_FALSE(r.copiaSelezione);
    }
}

} // namespace
