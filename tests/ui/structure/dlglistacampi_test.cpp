// The columns setup, reached through its dialog entry on the Transactions view
// of a saved double-entry document; the result is applied as the table page does.
#include "ui/structure/dlglistacampi.h"

#include "base/document/idialoghitabelle.h"
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "system/cstringtesto.h"
#include "tests/support/controllograb.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "tests/ui/structure/strutturatestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using strutturatest::Figlio;
using Passo = korvel::GuidaModale::Passo;
using strutturatest::PosizioneElenco;

// Gives each test its own document and runs the dialog entry. The tests then compare the view they
// passed in with what the dialog did to it.
struct ListaCampiTest : ::testing::Test
{
    widgettest::DocumentoWidget doc;
    dlgtest::Risponditori risponditori;

    // Returned by value, so a test can insert columns without changing the view the document
    // holds.
    Vista VistaMovimenti() const { return doc.movimenti->GetListaViste().GetVista(); }

    // Runs the entry on vista with the steps; true when accepted.
    bool Apri(Vista &vista, int riga, const QList<Passo> &passi)
    {
        // Must be in place before the entry is called, since the steps run while the dialog is
        // open.
        dlgtest::GuidaDifferita guida(passi);
        // riga is a row of the dialog's list, not a column number; PosizioneElenco gives the row
        // for a number. vista is passed in and, after OK, holds the edited columns.
        const bool accettato = IDialoghiTabelle::Get()->ListaCampi(
            doc.movimenti, vista, riga, QStringLiteral("Transactions"), false, nullptr);
        EXPECT_EQ(guida.Inattesi(), 0);
        // No step may be left over either. Without this check, a dialog that closed too early
        // would leave later steps unrun and their results at the starting values.
        EXPECT_EQ(guida.Rimasti(), 0);
        return accettato;
    }
};

// Reads the names from the model in list order, so it shows what the user sees. Deleted columns
// are missing here although the view keeps them.
QStringList Elenco(QWidget *dialogo)
{
    QStringList testi;
    QAbstractItemModel *modello = Figlio<QListView>(dialogo, "fieldsList")->model();
    for (int r = 0; r < modello->rowCount(); ++r)
        testi << modello->index(r, 0).data().toString();
    return testi;
}

// Without a current row the index is invalid and its data converts to an empty text, which is how
// the tests recognise "no column shown".
QString Corrente(QWidget *dialogo)
{
    return Figlio<QListView>(dialogo, "fieldsList")->currentIndex().data().toString();
}

// Makes the named row current as a click would. The name must match exactly; if it is missing the
// test records a failure, but the calling step still continues.
void VaiA(QWidget *dialogo, const QString &nome)
{
    auto *lista = Figlio<QListView>(dialogo, "fieldsList");
    const int riga = Elenco(dialogo).indexOf(nome);
    ASSERT_GE(riga, 0) << nome.toStdString();
    // Moves the current row and the selection together, so the two cannot point at different
    // columns.
    lista->selectionModel()->setCurrentIndex(lista->model()->index(riga, 0),
                                             QItemSelectionModel::ClearAndSelect);
}

// setText does not emit editingFinished, so the signal is sent by hand to act like a user leaving
// the field.
void Finito(QLineEdit *campo, const QString &testo)
{
    campo->setText(testo);
    emit campo->editingFinished();
}


// Three user columns at the end of the view: Alpha, Beta, Gamma.
Vista ConColonneUtente(Vista vista)
{
    // The numbers follow the order of the names from 4096 on: Alpha is 4096, Beta 4097 and Gamma
    // 4098. The tests use these numbers directly.
    const char *nomi[] = {"Alpha", "Beta", "Gamma"};
    for (int i = 0; i < 3; ++i)
        vista.InserisciColonna(
            TipoColonna(QLatin1String(nomi[i]), 4096 + i, TipoDefCampo(TipoDefCampo::TESTO)));
    return vista;
}

// Tries one row of each kind, inside and outside the list, and reads which controls the shown
// column leaves open.
TEST_F(ListaCampiTest, TheInitialRowDecidesTheShownColumnAndWhatCanBeEdited)
{
    ASSERT_TRUE(doc.IsValido());
    const Vista vista = ConColonneUtente(VistaMovimenti());
    // Takes the first system column that is not deleted instead of a fixed number. It stays -1 if
    // there is none, and the assertion below then stops the test.
    int sistema = -1;
    for (const TipoColonna &c : vista.GetColonne()) {
        if (c.IsDiSistema() && !c.IsCancellata()) {
            sistema = c.GetNrCampoDati();
            break;
        }
    }
    ASSERT_GT(sistema, 0);
    enum Atteso { Sistema, Utente, Primo, Nessuna };
    struct Caso
    {
        const char *nome;
        int riga;
        Atteso atteso;
    };
    // Rows outside the list are not treated alike: a negative one falls back to the first column,
    // while one past the end shows no column.
    const Caso casi[] = {
        {"system column", PosizioneElenco(vista, sistema), Sistema},
        {"user column", PosizioneElenco(vista, 4097), Utente},
        {"negative row", -3, Primo},
        {"past the end", 10000, Nessuna},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The entry takes the view by reference, so each case gets its own copy and the original
        // remains for comparison.
        Vista copia = vista;
        QString corrente, numero, primo;
        bool nome = false, tipo = false, maiuscole = false, elimina = false, protetto = false;
        ASSERT_FALSE(Apri(copia, caso.riga, {[&](QWidget *d) {
                              corrente = Corrente(d);
                              primo = Elenco(d).value(0);
                              numero = Figlio<QLabel>(d, "ncdLabelValue")->text();
                              nome = Figlio<QLineEdit>(d, "nameLineEdit")->isEnabled();
                              tipo = Figlio<QComboBox>(d, "dataTypeComboBox")->isEnabled();
                              maiuscole = Figlio<QCheckBox>(d, "allCampsCheckBox")->isEnabled();
                              elimina = Figlio<QPushButton>(d, "deleteFieldButton")->isEnabled();
                              protetto = Figlio<QCheckBox>(d, "protectedCheckBox")->isEnabled();
                              strutturatest::Premi(d, QStringLiteral("Cancel"));
                          }}));
        // Cancel leaves the caller's view.
        EXPECT_TRUE(copia == vista);
        switch (caso.atteso) {
        case Primo:
            EXPECT_EQ(corrente, primo);
            break;
        case Nessuna:
            EXPECT_TRUE(corrente.isEmpty());
            // The label still has its placeholder text because no column was loaded into the page.
            EXPECT_EQ(numero, QStringLiteral("<columnnumber>"));
            break;
        case Sistema:
        case Utente: {
            // Name, type, the box for all fields and deletion are open for a user column and
            // closed for a system one.
            const bool modificabile = caso.atteso == Utente;
            const int ncd = modificabile ? 4097 : sistema;
            EXPECT_EQ(corrente, vista.GetColonnaByNcd(ncd).GetNomeCampo());
            EXPECT_EQ(numero, QString::number(ncd));
            EXPECT_EQ(nome, modificabile);
            EXPECT_EQ(tipo, modificabile);
            EXPECT_EQ(maiuscole, modificabile);
            EXPECT_EQ(elimina, modificabile);
            // Protection follows a rule of its own: what counts is whether the column is a
            // protected system one, so an ordinary system column can still have this box enabled.
            EXPECT_EQ(protetto, !vista.GetColonnaByNcd(ncd).IsDiSistemaProtetto());
            break;
        }
        }
    }
}

// Adds three columns through the nested dialog and checks their proposed names, their place in the
// list and the defaults of one of them.
TEST_F(ListaCampiTest, AddProposesTheFirstFreeNewColumnNameAndInsertsAtTheCurrentRow)
{
    ASSERT_TRUE(doc.IsValido());
    Vista vista = ConColonneUtente(VistaMovimenti());
    QStringList proposti;
    // Goes back to Beta before each Add, so the three insertions share one reference row wherever
    // the previous one left the current row.
    const auto aggiungi = [&](QWidget *d) {
        VaiA(d, QStringLiteral("Beta"));
        strutturatest::Premi(d, QStringLiteral("Add"));
    };
    // Makes the step for the new-column dialog. tipo is captured by copy because the step runs
    // after this function has returned. The proposed name is read before OK, while it is still the
    // dialog's own suggestion.
    const auto nuovo = [&](const char *tipo) {
        return [&, tipo](QWidget *n) {
            proposti << Figlio<QLineEdit>(n, "nameLineEdit")->text();
            auto *tipi = Figlio<QComboBox>(n, "dataTypeComboBox");
            tipi->setCurrentIndex(tipi->findText(QLatin1String(tipo)));
            strutturatest::Premi(n, QStringLiteral("OK"));
        };
    };
    QStringList elenco;
    // The order of the steps matters. Add opens a second dialog while the first step is still
    // running, so each aggiungi must be followed by the nuovo that answers it.
    ASSERT_TRUE(Apri(vista,
                     0,
                     {aggiungi,
                      nuovo("Amount"),
                      aggiungi,
                      nuovo("Text"),
                      aggiungi,
                      nuovo("Date"),
                      [&](QWidget *d) {
                          elenco = Elenco(d);
                          strutturatest::Premi(d, QStringLiteral("OK"));
                      }}));
    // The first name has no number. The next ones count up because the columns just added already
    // take the earlier names.
    EXPECT_EQ(proposti,
              QStringList({QStringLiteral("NewColumn"),
                           QStringLiteral("NewColumn1"),
                           QStringLiteral("NewColumn2")}));
    // Each new column went in before Beta, the row that was current.
    const int beta = elenco.indexOf(QStringLiteral("Beta"));
    // Keeps the start of the slice below from being negative. With Beta at row 20 it would cover
    // rows 17 to 21: the three new columns, Beta and Gamma.
    ASSERT_GE(beta, 3);
    EXPECT_EQ(elenco.mid(beta - 3, 5),
              QStringList({QStringLiteral("NewColumn"),
                           QStringLiteral("NewColumn1"),
                           QStringLiteral("NewColumn2"),
                           QStringLiteral("Beta"),
                           QStringLiteral("Gamma")}));
    int ncd = 0;
    // The dialog assigned the column number itself, so it has to be found through the name.
    ASSERT_TRUE(vista.TrovaNcdDaNomeCampo(QStringLiteral("NewColumn"), ncd, true));
    const TipoColonna importo = vista.GetColonnaByNcd(ncd);
    EXPECT_EQ(importo.GetTipoCampo(), TipoDefCampo::IMPORTO);
    // The test chose only the type, so the width and alignment are the defaults for an amount: 250
    // units, that is 2.5 cm.
    EXPECT_EQ(importo.GetLarghezza(), 250);
    EXPECT_EQ(importo.GetAllineamento(), 1);
}

TEST_F(ListaCampiTest, AddWithEveryUserNumberTakenOnlyBeeps)
{
    ASSERT_TRUE(doc.IsValido());
    Vista vista = VistaMovimenti();
    // Both ends are included, so no user number is left for a new column.
    for (int ncd = Vista::NcdUtenteMin; ncd <= Vista::NcdUtenteMax; ++ncd)
        vista.InserisciColonna(TipoColonna(QStringLiteral("C%1").arg(ncd), ncd, TipoDefCampo()));
    // Taken after the filling, so the comparison at the end covers only what happened in the
    // dialog.
    const Vista prima = vista;
    int righe = 0, righeDopo = 0;
    // No new-column dialog may open: the guide would count it as unexpected.
    ASSERT_TRUE(Apri(vista, 0, {[&](QWidget *d) {
                         righe = Elenco(d).size();
                         strutturatest::Premi(d, QStringLiteral("Add"));
                         righeDopo = Elenco(d).size();
                         strutturatest::Premi(d, QStringLiteral("OK"));
                     }}));
    EXPECT_EQ(righeDopo, righe);
    // The dialog was accepted with OK, so an unchanged view means that Add really did nothing, not
    // that its result was thrown away.
    EXPECT_TRUE(vista == prima);
}

TEST_F(ListaCampiTest, WidthsGoBetweenCentimetresAndUnitsRounded)
{
    ASSERT_TRUE(doc.IsValido());
    struct Caso
    {
        // One centimetre is 100 units in the view, so 2.5 is stored as 250.
        double cm;
        int unita;
    };
    // 1.13, 1.15 and 0.29 times 100 fall just below the whole number.
    const Caso casi[] = {{2.5, 250}, {1.13, 113}, {1.15, 115}, {0.29, 29}, {99.99, 9999}, {0.0, 0}};
    // 1.15 times 100 gives 114.999... in a double, so cutting off the decimals would store 114
    // where 115 is expected. The list also tries zero and a width just under 100 cm.
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.cm);
        // A new view for each width, so the value shown on opening is the default every time and
        // not the result of the previous case.
        Vista vista = ConColonneUtente(VistaMovimenti());
        double mostrata = 0;
        ASSERT_TRUE(Apri(vista, PosizioneElenco(vista, 4096), {[&](QWidget *d) {
                             auto *larghezza = Figlio<QDoubleSpinBox>(d, "widthDoubleSpinBox");
                             // Read before it is overwritten: this covers the way from units to
                             // centimetres, and the stored width checks the way back.
                             mostrata = larghezza->value();
                             larghezza->setValue(caso.cm);
                             strutturatest::Premi(d, QStringLiteral("OK"));
                         }}));
        EXPECT_DOUBLE_EQ(mostrata, 4.0); // a Text column's 400
        EXPECT_EQ(vista.GetColonnaByNcd(4096).GetLarghezza(), caso.unita);
    }
}

// The name is refused twice, once on leaving the field and once on OK, and the dialog must survive
// both without losing the header.
TEST_F(ListaCampiTest, ARefusedNameKeepsOkOpenAndTheOtherEditsPending)
{
    ASSERT_TRUE(doc.IsValido());
    Vista vista = ConColonneUtente(VistaMovimenti());
    // The name of an existing column is read from the view, so it is certain to be taken.
    const QString gia = vista.GetColonnaByNcd(1012).GetNomeCampo();
    bool apertoDopoOk = false;
    QString nomeDopoRifiuto;
    // The list of messages keeps growing, so the count at the start is used to pick out the ones
    // this dialog adds.
    const int messaggiPrima = doc.Messaggi().size();
    ASSERT_TRUE(Apri(vista, PosizioneElenco(vista, 4096), {[&](QWidget *d) {
                         // A header edit, then a name another column has, in other case.
                         auto *intestazione = Figlio<QLineEdit>(d, "headerLineEdit");
                         intestazione->clear();
                         // Typed key by key, so the field reports edits by the user, which setText
                         // alone would not do.
                         QTest::keyClicks(intestazione, QStringLiteral("Net"));
                         auto *nome = Figlio<QLineEdit>(d, "nameLineEdit");
                         // In lower case the name differs only by its letters' case, and it must
                         // still count as taken.
                         Finito(nome, gia.toLower());
                         nomeDopoRifiuto = nome->text();
                         // Typed again and OK pressed without leaving the field.
                         nome->setText(gia);
                         // No editingFinished was sent for this text, so OK has to check the name
                         // itself.
                         strutturatest::Premi(d, QStringLiteral("OK"));
                         apertoDopoOk = d->isVisible();
                         // A free name, again without leaving the field, must be picked up by the
                         // second OK.
                         nome->setText(QStringLiteral("Alpha2"));
                         strutturatest::Premi(d, QStringLiteral("OK"));
                     }}));
    // After the refusal the field goes back to the last accepted name.
    EXPECT_EQ(nomeDopoRifiuto, QStringLiteral("Alpha"));
    EXPECT_TRUE(apertoDopoOk);
    const QStringList messaggi = doc.Messaggi().mid(messaggiPrima);
    EXPECT_EQ(messaggi,
              QStringList({QStringLiteral("Name is empty or already exists"),
                           QStringLiteral("Name is empty or already exists")}));
    const TipoColonna colonna = vista.GetColonnaByNcd(4096);
    EXPECT_EQ(colonna.GetNomeCampo(), QStringLiteral("Alpha2"));
    // The header was typed before the first refusal and is stored with the new name, so a refused
    // name does not discard the other edits.
    EXPECT_EQ(colonna.GetIntestazione1(), QStringLiteral("Net"));
}

// Focus in the name field with a taken name, then a click on OK: the click takes
// the focus from the field, the refusal shows and the dialog stays open.
TEST_F(ListaCampiTest, AClickOnOkLeavingARefusedNameKeepsTheDialogOpen)
{
    ASSERT_TRUE(doc.IsValido());
    Vista vista = ConColonneUtente(VistaMovimenti());
    const int messaggiPrima = doc.Messaggi().size();
    bool apertoDopoOk = false;
    QString nomeDopoOk;
    ASSERT_TRUE(Apri(vista, PosizioneElenco(vista, 4096), {[&](QWidget *d) {
                         // Focus changes reach the field only in an active window. Without the
                         // wait, OK might not take the focus from it and the case would not arise.
                         d->activateWindow();
                         ASSERT_TRUE(QTest::qWaitForWindowActive(d));
                         auto *nome = Figlio<QLineEdit>(d, "nameLineEdit");
                         nome->setFocus(Qt::MouseFocusReason);
                         // Selecting the text makes the typing replace it; otherwise the field
                         // could end up with both names, such as "AlphaBeta".
                         nome->selectAll();
                         QTest::keyClicks(nome, QStringLiteral("Beta"));
                         strutturatest::Premi(d, QStringLiteral("OK"));
                         apertoDopoOk = d->isVisible();
                         nomeDopoOk = nome->text();
                         // The refusal has put "Alpha" back in the field, so this second press
                         // finds a valid name and closes the dialog.
                         strutturatest::Premi(d, QStringLiteral("OK"));
                     }}));
    EXPECT_TRUE(apertoDopoOk);
    EXPECT_EQ(nomeDopoOk, QStringLiteral("Alpha"));
    // Exactly one message: losing the focus and pressing OK must not both report the same name.
    EXPECT_EQ(doc.Messaggi().mid(messaggiPrima),
              QStringList({QStringLiteral("Name is empty or already exists")}));
    EXPECT_EQ(vista.GetColonnaByNcd(4096).GetNomeCampo(), QStringLiteral("Alpha"));
}

// A deleted column keeps its place in the view but not in the list, so a move by one row in the
// list may be a longer one in the view.
TEST_F(ListaCampiTest, MovesLandWhereTheListShowsThemPastDeletedColumns)
{
    ASSERT_TRUE(doc.IsValido());
    Vista vista = ConColonneUtente(VistaMovimenti());
    QStringList dopoElimina, dopoGiu, dopoSu, primaUltimo, dopoUltimo;
    QString correnteDopoGiu;
    ASSERT_TRUE(Apri(vista, 0, {[&](QWidget *d) {
                         VaiA(d, QStringLiteral("Beta"));
                         strutturatest::Premi(d, QStringLiteral("Delete"));
                         // The three user columns are at the end, so the last two rows are enough
                         // to see the effect of each step.
                         dopoElimina = Elenco(d).mid(Elenco(d).size() - 2);
                         VaiA(d, QStringLiteral("Alpha"));
                         // The view still has the deleted Beta between Alpha and Gamma. To land
                         // after Gamma, as the list shows, Alpha has to pass both.
                         strutturatest::Premi(d, QStringLiteral("Move Down"));
                         dopoGiu = Elenco(d).mid(Elenco(d).size() - 2);
                         // The moved column stays current, so the Move Up that follows acts on
                         // Alpha again without selecting it.
                         correnteDopoGiu = Corrente(d);
                         strutturatest::Premi(d, QStringLiteral("Move Up"));
                         dopoSu = Elenco(d).mid(Elenco(d).size() - 2);
                         // The last row does not move down, the first not up.
                         primaUltimo = Elenco(d);
                         VaiA(d, primaUltimo.last());
                         strutturatest::Premi(d, QStringLiteral("Move Down"));
                         VaiA(d, primaUltimo.first());
                         strutturatest::Premi(d, QStringLiteral("Move Up"));
                         // Compared as a whole with the list from before, so a change at either
                         // end would show.
                         dopoUltimo = Elenco(d);
                         strutturatest::Premi(d, QStringLiteral("OK"));
                     }}));
    EXPECT_EQ(dopoElimina, QStringList({QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    EXPECT_EQ(dopoGiu, QStringList({QStringLiteral("Gamma"), QStringLiteral("Alpha")}));
    EXPECT_EQ(correnteDopoGiu, QStringLiteral("Alpha"));
    EXPECT_EQ(dopoSu, QStringList({QStringLiteral("Alpha"), QStringLiteral("Gamma")}));
    EXPECT_EQ(dopoUltimo, primaUltimo);
    // The deleted column stays in the view, renamed, hidden and marked.
    const TipoColonna beta = vista.GetColonnaByNcd(4097);
    // Deletion marks the column and takes it out of sight, and its number can still be looked up
    // afterwards.
    EXPECT_TRUE(beta.IsCancellata());
    EXPECT_FALSE(beta.IsVisible());
    // The expected name goes through GetValidIdName too, since a column name may not keep these
    // characters as written.
    EXPECT_EQ(beta.GetNomeCampo(), CStringTesto::GetValidIdName(QStringLiteral("- - - -")));
}

// Two things are tried on a system column: deleting it, which must be refused, and hiding it from
// the list, which must work.
TEST_F(ListaCampiTest, ASystemColumnCannotGoAndAListCheckHidesWithoutMarking)
{
    ASSERT_TRUE(doc.IsValido());
    Vista vista = VistaMovimenti();
    const int riga = PosizioneElenco(vista, 1012);
    ASSERT_TRUE(vista.GetColonnaByNcd(1012).IsDiSistema());
    // The starting visibility is read, not assumed, and the test then switches to the opposite.
    const bool eraVisibile = vista.GetColonnaByNcd(1012).IsVisible();
    bool casella = eraVisibile;
    const int messaggiPrima = doc.Messaggi().size();
    ASSERT_TRUE(Apri(vista, riga, {[&](QWidget *d) {
                         auto *elimina = Figlio<QPushButton>(d, "deleteFieldButton");
                         // Disabled for a user; the slot itself refuses too.
                         QMetaObject::invokeMethod(d, "CancellaCampo");
                         // The slot was called by name because a disabled button would not pass a
                         // click on to it.
                         EXPECT_FALSE(elimina->isEnabled());
                         auto *lista = Figlio<QListView>(d, "fieldsList");
                         // Writes the check state through the model, as ticking the box beside the
                         // row would, without touching the check box on the page.
                         lista->model()->setData(lista->currentIndex(),
                                                 eraVisibile ? Qt::Unchecked : Qt::Checked,
                                                 Qt::CheckStateRole);
                         // The check box of the page has to follow the list while the dialog is
                         // still open, not only after OK.
                         casella = Figlio<QCheckBox>(d, "visibleCheckBox")->isChecked();
                         strutturatest::Premi(d, QStringLiteral("OK"));
                     }}));
    EXPECT_EQ(doc.Messaggi().mid(messaggiPrima),
              QStringList({QStringLiteral("System column: cannot delete")}));
    EXPECT_EQ(casella, !eraVisibile);
    EXPECT_EQ(vista.GetColonnaByNcd(1012).IsVisible(), !eraVisibile);
    // Hiding a column must not be mistaken for deleting it: only the visibility may change.
    EXPECT_FALSE(vista.GetColonnaByNcd(1012).IsCancellata());
}

// Checks how the dialog looks rather than what it stores, so it ends with Cancel.
TEST_F(ListaCampiTest, TheDialogShowsItsListAndBothTabs)
{
    ASSERT_TRUE(doc.IsValido());
    Vista vista = ConColonneUtente(VistaMovimenti());
    QStringList difetti;
    QString titolo;
    ASSERT_FALSE(Apri(vista, 0, {[&](QWidget *d) {
                          titolo = d->windowTitle();
                          auto *schede = Figlio<QTabWidget>(d, "tabWidget");
                          // The findings for both tabs are collected in one list, so a failure
                          // prints them together.
                          difetti << korvel::ControllaGrab(d, {"fieldsList", "headerLineEdit", "widthDoubleSpinBox", "buttonBox"});
                          // The second tab has to be current before its fields are checked, since
                          // a tab widget shows one page at a time.
                          schede->setCurrentIndex(1);
                          difetti << korvel::ControllaGrab(d, {"fieldsList", "nameLineEdit", "dataTypeComboBox"});
                          strutturatest::Premi(d, QStringLiteral("Cancel"));
                      }}));
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(';').toStdString();
    // The title joins the table name given to the entry by Apri with the name of the view being
    // edited.
    EXPECT_EQ(titolo,
              QStringLiteral("Columns setup [Transactions - %1]").arg(vista.GetNomeVista()));
}

} // namespace
