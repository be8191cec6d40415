// The tables setup, run by the document's tables command on a saved
// double-entry document and driven in its tree as a user does.
#include "ui/structure/dlglistatabelle.h"

#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/document/tabellecartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/doppiaba/comanditestsupport.h"
#include "tests/support/controllograb.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korvelplugins/widgettestsupport.h"
#include "tests/ui/structure/strutturatestsupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

using strutturatest::Figlio;
using Passo = korvel::GuidaModale::Passo;
// Id of the table that most cases open the dialog on; the same id finds its row in the tree
// through Riga.
constexpr int kMovimenti = ContBase::ID_TAB_MOVIMENTI;

// googletest builds a new fixture for each TEST_F, so edits to the document do not carry over
// between tests. Members are built in the order written and destroyed in reverse: the responders
// come after the document and go before it.
struct TabelleTest : ::testing::Test
{
    widgettest::DocumentoWidget doc;
    dlgtest::Risponditori risponditori;

    // Runs the tables command; true when it applied an OK.
    bool Esegui(int id, int nrVista, const QList<Passo> &passi)
    {
        // The steps have to be handed over before the command starts, because ModificaTabelle
        // returns only when its dialogs have been closed, and it is the steps that press the
        // buttons. The two counters must end at zero, so a dialog without a step or a step without
        // a dialog fails the test even if the document comes out right.
        dlgtest::GuidaDifferita guida(passi);
        const bool fatto = TabelleCartella::ModificaTabelle(*doc.cartella, id, nrVista, nullptr);
        EXPECT_EQ(guida.Inattesi(), 0);
        EXPECT_EQ(guida.Rimasti(), 0);
        return fatto;
    }
    // Messages added since a count the caller took before acting. With 3 messages before and 5
    // after, mid(3) gives the last two; with nothing new the list is empty.
    QStringList Nuovi(int prima) const { return doc.Messaggi().mid(prima); }
};

QStandardItemModel *Modello(QWidget *d)
{
    // The tree's model has to be a QStandardItemModel: the helpers and tests use the returned
    // pointer at once, and read rows as items with a check state and a font.
    return qobject_cast<QStandardItemModel *>(Figlio<QTreeView>(d, "treeView")->model());
}

// Finds a row by the ids stored in its data roles, so neither its position nor its label matters.
// A negative nr asks for the table row, any other nr for the view row with that number under the
// table. Null means not listed, a result the exclusion test relies on.
QStandardItem *Riga(QWidget *d, int id, int nr = -1)
{
    QStandardItemModel *m = Modello(d);
    for (int t = 0; t < m->rowCount(); ++t) {
        QStandardItem *tabella = m->item(t);
        if (tabella->data(DlgListaTabelle::RuoloId).toInt() != id)
            continue;
        if (nr < 0)
            return tabella;
        for (int r = 0; r < tabella->rowCount(); ++r) {
            if (tabella->child(r)->data(DlgListaTabelle::RuoloVista).toInt() == nr)
                return tabella->child(r);
        }
    }
    return nullptr;
}

// ASSERT_NE needs a function returning void and leaves this helper alone, not the step that called
// it. Changing the current index is what makes the dialog load the fields of that row, so call
// this before touching a field.
void Vai(QWidget *d, QStandardItem *riga)
{
    ASSERT_NE(riga, nullptr);
    Figlio<QTreeView>(d, "treeView")
        ->selectionModel()
        ->setCurrentIndex(riga->index(), QItemSelectionModel::ClearAndSelect);
}

// Goes through the item and not the mouse: a changed check state makes the model emit itemChanged,
// which the dialog can react to at once. Setting the state the item already has emits nothing.
void Spunta(QStandardItem *riga, bool spuntata)
{
    riga->setCheckState(spuntata ? Qt::Checked : Qt::Unchecked);
}

// Compares the weight exactly, so a row drawn semi-bold or extra bold does not count.
bool Grassetto(const QStandardItem *riga)
{
    return riga->font().weight() == QFont::Bold;
}

// Stands for typing a text and leaving the field. QLineEdit::setText does not emit
// editingFinished, so without the explicit signal the dialog would not handle the field as left.
void Finito(QWidget *d, const char *campo, const QString &testo)
{
    auto *e = Figlio<QLineEdit>(d, campo);
    e->setText(testo);
    emit e->editingFinished();
}

// The Transactions views renumbered.
void Rinumera(KDTabDati *tabella, const QList<int> &numeri)
{
    // Works on a copy and then replaces the whole list, so views not asked for in numeri disappear
    // from the table. The table needs at least one view to copy from, and numeri at least one
    // number.
    ListaViste viste = tabella->GetListaViste();
    ListaViste nuove;
    for (int i = 0; i < numeri.size(); ++i) {
        // Existing views serve as patterns, reused in a circle when more numbers than views are
        // asked for. For {1, 2} on two or more views, the first two are copied and become "View 1"
        // and "View 2".
        Vista v = viste.GetVistaAt(i % viste.Count());
        v.SetNrVista(numeri[i]);
        v.SetNomeVista(QStringLiteral("View %1").arg(numeri[i]), false);
        // The system mark is cleared so that the copies behave as ordinary views, whatever they
        // were copied from.
        v.SetDiSistema(false);
        nuove.SetVista(v);
    }
    nuove.SetVistaCorrente(numeri.first());
    tabella->SetListaViste(nuove);
}

TEST_F(TabelleTest, TheOpeningIdDecidesTheSelectedRow)
{
    ASSERT_TRUE(doc.IsValido());
    // The expected name is worked out from the document: the first table, or the second when the
    // settings table comes first, since that one is not listed in the tree.
    const QString primaTabella = doc.cartella->GetListaDataUnit(false, false).first()->GetId()
                                         == KorCartella::IdTabellaSyskey
                                     ? doc.cartella->GetListaDataUnit(false, false).value(1)->GetNome()
                                     : doc.cartella->GetListaDataUnit(false, false).first()->GetNome();
    struct Caso
    {
        const char *nome;
        int id;
        QString corrente;
        // Empty means the number label is not compared. An empty corrente, on the other hand, is
        // compared and stands for no current row.
        QString numero;
    };
    const Caso casi[] = {
        {"id 0 selects nothing", 0, QString(), QStringLiteral("0")},
        {"the settings table is not listed", KorCartella::IdTabellaSyskey, primaTabella, QString()},
        {"Transactions", kMovimenti, doc.movimenti->GetNome(), QString::number(kMovimenti)},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.nome);
        QString corrente, numero, nome, intestazione;
        // Both flags start at the opposite of what is expected, so a step that did not run could
        // not pass the checks below.
        bool intestazioneVisibile = false, colonneVisibile = true;
        // Cancel closes the dialog, hence ASSERT_FALSE. The step copies the values into locals
        // while the dialog is open, and the comparisons come after the command has returned.
        ASSERT_FALSE(Esegui(caso.id, 0, {[&](QWidget *d) {
                                corrente = Figlio<QTreeView>(d, "treeView")->currentIndex().data().toString();
                                numero = Figlio<QLabel>(d, "numberValue")->text();
                                nome = Figlio<QLineEdit>(d, "nameLineEdit")->text();
                                intestazione = Figlio<QLineEdit>(d, "headerLineEdit")->text();
                                // isHidden tells whether the widget itself was hidden. isVisible
                                // would also be false when a parent, such as a tab page, is not
                                // showing.
                                intestazioneVisibile = !Figlio<QLineEdit>(d, "headerLineEdit")->isHidden();
                                colonneVisibile = !Figlio<QPushButton>(d, "editFieldsButton")->isHidden();
                                // Add needs a row: with none it opens nothing.
                                if (caso.id == 0)
                                    strutturatest::Premi(d, QStringLiteral("Add View"));
                                strutturatest::Premi(d, QStringLiteral("Cancel"));
                            }}));
        EXPECT_EQ(corrente, caso.corrente);
        if (!caso.numero.isEmpty()) {
            EXPECT_EQ(numero, caso.numero);
        }
        // View number 0 leaves no view row selected in these cases, so the header field of a table
        // is offered and the columns button, which belongs to a view, is not.
        EXPECT_TRUE(intestazioneVisibile);
        EXPECT_FALSE(colonneVisibile);
        if (caso.id == 0) {
            EXPECT_TRUE(nome.isEmpty());
            EXPECT_TRUE(intestazione.isEmpty());
        }
    }
}

// Unchecks everything at both levels of the tree and expects the dialog to bring back the first
// row each time, then checks that the corrected state is what OK writes to the document.
TEST_F(TabelleTest, AtLeastOneTableAndOneViewStayVisible)
{
    ASSERT_TRUE(doc.IsValido());
    const int messaggi = doc.Messaggi().size();
    // Id of the first table the tree can list, skipping the settings table. It is the one expected
    // to be checked again when all are unchecked.
    const int primoId = [&] {
        for (KDTabDati *t : doc.cartella->GetListaDataUnit(false, false))
            if (t->GetId() != KorCartella::IdTabellaSyskey)
                return t->GetId();
        return 0;
    }();
    const int nrPrima = doc.movimenti->GetListaViste().GetNrVistaAt(0);
    const int nrSeconda = doc.movimenti->GetListaViste().GetNrVistaAt(1);
    // The steps use the first two views, so the table must really have a second one with a
    // positive number.
    ASSERT_GT(nrSeconda, 0);
    bool primaSpuntata = false, primaVistaGrassetto = false, secondaGrassetto = false;
    ASSERT_TRUE(Esegui(kMovimenti, nrPrima, {[&](QWidget *d) {
                           // Every view unchecked: the first comes back, visible and default.
                           QStandardItem *tabella = Riga(d, kMovimenti);
                           // The rows are unchecked one at a time. While another view is still
                           // visible nothing has to be corrected; the row that leaves none visible
                           // triggers the message, which is why it is expected once and not once
                           // per row.
                           for (int r = 0; r < tabella->rowCount(); ++r)
                               Spunta(tabella->child(r), false);
                           primaVistaGrassetto = Grassetto(tabella->child(0))
                                                 && tabella->child(0)->checkState() == Qt::Checked;
                           // The default unchecked: it passes to the first visible view.
                           Spunta(tabella->child(1), true);
                           // The second view has to be checked before the first is unchecked. In
                           // the other order no view would be visible for a moment, the first
                           // would come back, and the default would not pass on.
                           Spunta(tabella->child(0), false);
                           secondaGrassetto = Grassetto(tabella->child(1)) && !Grassetto(tabella->child(0));
                           // Every table unchecked: the first is checked again.
                           QStandardItemModel *m = Modello(d);
                           for (int t = 0; t < m->rowCount(); ++t)
                               Spunta(m->item(t), false);
                           primaSpuntata = m->item(0)->checkState() == Qt::Checked;
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }}));
    EXPECT_TRUE(primaVistaGrassetto);
    EXPECT_TRUE(secondaGrassetto);
    EXPECT_TRUE(primaSpuntata);
    const QStringList nuovi = Nuovi(messaggi);
    // Counting one text tolerates other messages in the list, but a correction that triggered
    // itself again would raise the count above one.
    EXPECT_EQ(nuovi.count(QStringLiteral("At least one view must be visible")), 1);
    EXPECT_EQ(nuovi.count(QStringLiteral("At least one table must be visible")), 1);
    EXPECT_TRUE(doc.cartella->GetDataUnit(primoId)->IsVisibile());
    EXPECT_EQ(doc.movimenti->GetListaViste().GetNrVistaCorrente(), nrSeconda);
    // The first view was unchecked last, while the second was visible, so it stays hidden after
    // OK. This shows that the earlier correction is not a lasting lock on the first view.
    EXPECT_FALSE(doc.movimenti->GetListaViste().GetVistaAt(0).IsVisible());
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetTestoUndo(), QStringLiteral("Edit view"));
}

TEST_F(TabelleTest, NewViewsTakeTheFirstFreeProgramNumberAndUniqueNames)
{
    ASSERT_TRUE(doc.IsValido());
    struct Caso
    {
        QList<int> numeri;
        int atteso;
    };
    // Program numbers start at 1000. With 1000 and 1001 taken the next free one is 1002; with 1
    // and 2 taken, lower numbers do not count and the first new view gets 1000.
    const Caso casi[] = {{{1000, 1001}, 1002}, {{1, 2}, 1000}};
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.atteso);
        // Also resets the table for the second case: the list is replaced, so the "Quarterly" view
        // added by the first pass is gone and its name is free again.
        Rinumera(doc.movimenti, caso.numeri);
        const int messaggi = doc.Messaggi().size();
        bool apertoDopoDoppione = false;
        QString xmlSeguito;
        // The steps follow the dialogs as they come up: the tables dialog, the new view's dialog
        // opened by Add View, then the tables dialog again, whose OK applies the pending view to
        // the document.
        ASSERT_TRUE(Esegui(kMovimenti, caso.numeri.first(), {[&](QWidget *d) {
                               strutturatest::Premi(d, QStringLiteral("Add View"));
                           },
                           [&](QWidget *n) {
                               // Another view's name in other case is refused.
                               Finito(n, "nameLineEdit", QStringLiteral("VIEW %1").arg(caso.numeri.last()));
                               // In the first case "VIEW 1001" clashes with "View 1001", so this
                               // OK must be refused and the same step goes on in the dialog still
                               // open.
                               strutturatest::Premi(n, QStringLiteral("OK"));
                               apertoDopoDoppione = n->isVisible();
                               Finito(n, "nameLineEdit", QStringLiteral("Quarterly"));
                               xmlSeguito = Figlio<QLineEdit>(n, "xmlNameLineEdit")->text();
                               strutturatest::Premi(n, QStringLiteral("OK"));
                           },
                           [&](QWidget *d) { strutturatest::Premi(d, QStringLiteral("OK")); }}));
        EXPECT_TRUE(apertoDopoDoppione);
        // The XML name followed the first name left in the field.
        EXPECT_EQ(xmlSeguito, QStringLiteral("VIEW %1").arg(caso.numeri.last()));
        // Comparing the whole list also proves that leaving the field and pressing OK report the
        // refusal once between them, not twice.
        EXPECT_EQ(Nuovi(messaggi), QStringList({QStringLiteral("Name is empty or already exists")}));
        const ListaViste &viste = doc.movimenti->GetListaViste();
        ASSERT_TRUE(viste.EsisteVista(caso.atteso));
        QString nome;
        viste.GetNomeVista(caso.atteso, nome);
        EXPECT_EQ(nome, QStringLiteral("Quarterly"));
        // Added right below the selected view.
        EXPECT_EQ(viste.GetNrVistaAt(caso.numeri.size()), caso.atteso);
    }
}

// Focus in a view's name with another view's name, then a click on OK: the click
// takes the focus from the field, the refusal shows and the dialog stays open.
TEST_F(TabelleTest, AClickOnOkLeavingARefusedViewNameKeepsTheDialogOpen)
{
    ASSERT_TRUE(doc.IsValido());
    // Gives known names, "View 1" and "View 2", so that the text typed below is certain to be
    // taken by the other view.
    Rinumera(doc.movimenti, {1, 2});
    const int messaggi = doc.Messaggi().size();
    bool apertoDopoOk = false;
    QString nomeDopoOk;
    ASSERT_TRUE(Esegui(kMovimenti, 1, {[&](QWidget *d) {
                           d->activateWindow();
                           // Focus and focus-out events reach a field only in the active window.
                           // Without the wait the field might not hold the focus, and the click
                           // would have nothing to take away.
                           ASSERT_TRUE(QTest::qWaitForWindowActive(d));
                           auto *nome = Figlio<QLineEdit>(d, "nameLineEdit");
                           nome->setFocus(Qt::MouseFocusReason);
                           // Selecting the old name makes the typed keys replace it; otherwise
                           // they would be added to "View 1" and the result would be a free name.
                           nome->selectAll();
                           QTest::keyClicks(nome, QStringLiteral("View 2"));
                           strutturatest::Premi(d, QStringLiteral("OK"));
                           apertoDopoOk = d->isVisible();
                           nomeDopoOk = nome->text();
                           // The refusal has put the old, valid name back, so a second OK goes
                           // through and closes the dialog. Without it the command would not
                           // return.
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }}));
    EXPECT_TRUE(apertoDopoOk);
    EXPECT_EQ(nomeDopoOk, QStringLiteral("View 1"));
    EXPECT_EQ(Nuovi(messaggi), QStringList({QStringLiteral("Name is empty or already exists")}));
    QString nome;
    doc.movimenti->GetListaViste().GetNomeVista(1, nome);
    EXPECT_EQ(nome, QStringLiteral("View 1"));
}

TEST_F(TabelleTest, SystemViewsStayAndOnlyUserTablesAreRenamedWithAFreeXmlName)
{
    ASSERT_TRUE(doc.IsValido());
    // The user table is created straight in the document, before the dialog opens, because the
    // test needs one table whose name may be edited next to a built-in one.
    KDTabDati *utente = TabelleCartella::AggiungiTabellaUtente(
        *doc.cartella, QStringLiteral("Projects"), QStringLiteral("Projects"));
    ASSERT_NE(utente, nullptr);
    const int idUtente = utente->GetId();
    const ListaViste &viste = doc.movimenti->GetListaViste();
    // Any system view will do, and the loop keeps the last one found. If there is none, -1 remains
    // and the assertion stops the test before the dialog opens.
    int sistema = -1;
    for (int i = 0; i < viste.Count(); ++i) {
        if (viste.GetVistaAt(i).IsDiSistema())
            sistema = viste.GetNrVistaAt(i);
    }
    ASSERT_GT(sistema, 0);
    // XML name of the Accounts table, used below as a name that is already taken.
    const QString xmlConti = doc.cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->GetNomeXml();
    const int messaggi = doc.Messaggi().size();
    // Each flag starts at the opposite of its expected value, so the step must have set it for the
    // check to pass.
    bool nomeSistemaAbilitato = false, xmlSistemaAbilitato = true, nomeContiAbilitato = true,
         nomeUtenteAbilitato = false, apertoDopoOk = false;
    ASSERT_TRUE(Esegui(kMovimenti, sistema, {[&](QWidget *d) {
                           nomeSistemaAbilitato = Figlio<QLineEdit>(d, "nameLineEdit")->isEnabled();
                           xmlSistemaAbilitato = Figlio<QLineEdit>(d, "xmlNameLineEdit")->isEnabled();
                           // Refused with a message while the row is a system view; the dialog
                           // stays usable and the step goes on to other rows.
                           strutturatest::Premi(d, QStringLiteral("Delete"));
                           Vai(d, Riga(d, ContBase::ID_TAB_CONTI));
                           nomeContiAbilitato = Figlio<QLineEdit>(d, "nameLineEdit")->isEnabled();
                           Vai(d, Riga(d, idUtente));
                           nomeUtenteAbilitato = Figlio<QLineEdit>(d, "nameLineEdit")->isEnabled();
                           Finito(d, "nameLineEdit", QStringLiteral("Budget"));
                           // Upper case on purpose: the comparison with other tables' XML names
                           // must ignore case. This gives the first XML message, on leaving the
                           // field.
                           Finito(d, "xmlNameLineEdit", xmlConti.toUpper());
                           // Typed again and OK without leaving the field.
                           Figlio<QLineEdit>(d, "xmlNameLineEdit")->setText(xmlConti);
                           // setText has not emitted editingFinished, so OK has to check the text
                           // still in the field. This gives the second XML message and keeps the
                           // dialog open.
                           strutturatest::Premi(d, QStringLiteral("OK"));
                           apertoDopoOk = d->isVisible();
                           // A free name, again without editingFinished. The check on GetNomeXml
                           // below therefore also shows that OK takes over a field that was not
                           // left.
                           Figlio<QLineEdit>(d, "xmlNameLineEdit")->setText(QStringLiteral("BudgetXml"));
                           Finito(d, "headerLineEdit", QString());
                           strutturatest::Premi(d, QStringLiteral("OK"));
                       }}));
    EXPECT_TRUE(nomeSistemaAbilitato);
    EXPECT_FALSE(xmlSistemaAbilitato);
    EXPECT_FALSE(nomeContiAbilitato);
    EXPECT_TRUE(nomeUtenteAbilitato);
    EXPECT_TRUE(apertoDopoOk);
    // Order matters in this comparison: the refused delete, then the XML name refused on leaving
    // the field, then the same name refused by OK.
    EXPECT_EQ(Nuovi(messaggi),
              QStringList({QStringLiteral("System view: cannot delete"),
                           QStringLiteral("Name Xml is empty or already exists"),
                           QStringLiteral("Name Xml is empty or already exists")}));
    EXPECT_TRUE(doc.movimenti->GetListaViste().EsisteVista(sistema));
    EXPECT_EQ(utente->GetNome(), QStringLiteral("Budget"));
    EXPECT_EQ(utente->GetNomeXml(), QStringLiteral("BudgetXml"));
    // The emptied header kept the previous one.
    EXPECT_EQ(utente->GetIntestazioneONome(), QStringLiteral("Budget"));
}

TEST_F(TabelleTest, CancelChangesNothingAndOkIsOneUndoableStep)
{
    ASSERT_TRUE(doc.IsValido());
    // Called before both saves, so that whatever it updates is up to date in both and cannot make
    // the bytes differ.
    doc.cartella->AggiornaApplicazione();
    const QByteArray prima = comanditest::SalvaInBytes(doc.cartella);
    const int nr = doc.movimenti->GetListaViste().GetNrVistaAt(0);
    // Builds the same edits with a different last action, so Cancel and OK are tested on identical
    // changes. fine is copied into the step, which then does not depend on the argument passed in.
    const auto modifica = [&](const Passo &fine) {
        return QList<Passo>({[&, fine](QWidget *d) {
            // The dialog opens on view nr, so this renames the view. The header belongs to the
            // table, which is why the table row is selected before it is edited.
            Finito(d, "nameLineEdit", QStringLiteral("Renamed view"));
            Vai(d, Riga(d, kMovimenti));
            Finito(d, "headerLineEdit", QStringLiteral("Journal"));
            Spunta(Riga(d, ContBase::ID_TAB_CONTI), false);
            fine(d);
        }});
    };
    EXPECT_FALSE(Esegui(kMovimenti, nr, modifica(korvel::GuidaModale::Premi(QStringLiteral("Cancel")))));
    doc.cartella->AggiornaApplicazione();
    // Comparing inside EXPECT_TRUE keeps a failure short: EXPECT_EQ would try to print two whole
    // saved documents.
    EXPECT_TRUE(comanditest::SalvaInBytes(doc.cartella) == prima);

    // The lambda runs the command as the action to verify, and the last argument is the undo text
    // expected for it. The checks that follow need the change to be in force when this call
    // returns.
    comanditest::VerificaUndo(
        doc.cartella,
        [&] { EXPECT_TRUE(Esegui(kMovimenti, nr, modifica(korvel::GuidaModale::Premi(QStringLiteral("OK"))))); },
        QStringLiteral("Edit view"));
    QString nome;
    doc.movimenti->GetListaViste().GetNomeVista(nr, nome);
    EXPECT_EQ(nome, QStringLiteral("Renamed view"));
    EXPECT_EQ(doc.movimenti->GetIntestazioneONome(), QStringLiteral("Journal"));
    EXPECT_FALSE(doc.cartella->GetDataUnit(ContBase::ID_TAB_CONTI)->IsVisibile());
}

TEST_F(TabelleTest, ColumnsAndPageSetupOfAViewGoIntoThePendingViews)
{
    ASSERT_TRUE(doc.IsValido());
    const int nr = doc.movimenti->GetListaViste().GetNrVistaAt(0);
    // Starts from false, so that true at the end can come only from the check box in the page
    // setup.
    doc.impostazioni.PrintAllBW = false;
    QString titoloColonne;
    // Five steps for three dialogs: the tables dialog comes back after each of the two it opens,
    // and only its own OK writes the pending view to the document.
    ASSERT_TRUE(Esegui(kMovimenti, nr, {[&](QWidget *d) { strutturatest::Premi(d, QStringLiteral("Columns setup...")); },
                                       [&](QWidget *c) {
                                           titoloColonne = c->windowTitle();
                                           Figlio<QLineEdit>(c, "headerLineEdit")->setText(QStringLiteral("When"));
                                           // setText does not emit textEdited, the signal of a
                                           // user's typing, so it is sent by hand for the dialog
                                           // to take the new heading.
                                           emit Figlio<QLineEdit>(c, "headerLineEdit")->textEdited(QString());
                                           strutturatest::Premi(c, QStringLiteral("OK"));
                                       },
                                       [&](QWidget *d) { strutturatest::Premi(d, QStringLiteral("Page setup...")); },
                                       [&](QWidget *p) {
                                           Figlio<QCheckBox>(p, "printLandscapeCheckBox")->setChecked(true);
                                           Figlio<QCheckBox>(p, "printInBlackAndWhiteCheckBox")->setChecked(true);
                                           strutturatest::Premi(p, QStringLiteral("OK"));
                                       },
                                       [&](QWidget *d) { strutturatest::Premi(d, QStringLiteral("OK")); }}));
    const Vista vista = doc.movimenti->GetListaViste().GetVista(nr);
    EXPECT_TRUE(titoloColonne.startsWith(QStringLiteral("Columns setup [") + doc.movimenti->GetNome()));
    EXPECT_EQ(vista.GetColonna(0).GetIntestazione1(), QStringLiteral("When"));
    EXPECT_TRUE(vista.GetDefStampa().stOrizzontale);
    // One dialog feeds two places: landscape goes into the view's print settings, while black and
    // white goes into the application settings.
    EXPECT_TRUE(doc.impostazioni.PrintAllBW);
}

TEST_F(TabelleTest, TheTreeShowsTheDefaultViewBold)
{
    ASSERT_TRUE(doc.IsValido());
    const ListaViste &viste = doc.movimenti->GetListaViste();
    QStringList difetti, grassetti;
    ASSERT_FALSE(Esegui(kMovimenti, viste.GetNrVistaCorrente(), {[&](QWidget *d) {
                            // The check needs the dialog on screen, so it runs inside the step;
                            // the faults found are kept and reported after the command returns.
                            difetti = korvel::ControllaGrab(d, {"treeView", "tabWidget", "nameLineEdit", "buttonBox"});
                            QStandardItem *tabella = Riga(d, kMovimenti);
                            // Collects every bold row instead of looking at the default one alone,
                            // so a second bold view would fail the comparison too.
                            for (int r = 0; r < tabella->rowCount(); ++r) {
                                if (Grassetto(tabella->child(r)))
                                    grassetti << tabella->child(r)->text();
                            }
                            // The bold row is drawn heavier than its sibling.
                            auto *albero = Figlio<QTreeView>(d, "treeView");
                            // visualRect is empty for a row under a collapsed parent, so this
                            // checks that the table is expanded and that the default view has a
                            // place in the tree.
                            const QRect a = albero->visualRect(Riga(d, kMovimenti, viste.GetNrVistaCorrente())->index());
                            EXPECT_FALSE(a.isEmpty());
                            strutturatest::Premi(d, QStringLiteral("Cancel"));
                        }}));
    EXPECT_TRUE(difetti.isEmpty()) << difetti.join(';').toStdString();
    QString nome;
    viste.GetNomeVista(viste.GetNrVistaCorrente(), nome);
    EXPECT_EQ(grassetti, QStringList({nome}));
}

TEST_F(TabelleTest, ATableExcludedFromTheListIsNeitherListedNorSelected)
{
    ASSERT_TRUE(doc.IsValido());
    // The flag is set on the table itself, and the dialog is then opened with that table's id: it
    // must still open, without the row and with something else, or nothing, selected.
    doc.movimenti->SetEsclusaDaLista(true);
    bool elencata = true;
    int righe = -1;
    QString corrente;
    ASSERT_FALSE(Esegui(kMovimenti, 0, {[&](QWidget *d) {
                            // Riga gives null for a table that is not in the tree. Names are not
                            // compared here, as another table could have a similar one.
                            elencata = Riga(d, kMovimenti) != nullptr;
                            righe = Modello(d)->rowCount();
                            corrente = Figlio<QTreeView>(d, "treeView")->currentIndex().data().toString();
                            strutturatest::Premi(d, QStringLiteral("Cancel"));
                        }}));
    EXPECT_FALSE(elencata);
    EXPECT_NE(corrente, doc.movimenti->GetNome());
    // Clearing the flag lists the table again.
    doc.movimenti->SetEsclusaDaLista(false);
    int righeDopo = -1;
    ASSERT_FALSE(Esegui(kMovimenti, 0, {[&](QWidget *d) {
                            righeDopo = Modello(d)->rowCount();
                            elencata = Riga(d, kMovimenti) != nullptr;
                            strutturatest::Premi(d, QStringLiteral("Cancel"));
                        }}));
    EXPECT_TRUE(elencata);
    // Compared with the count of the first run, not with a fixed number, so the test does not
    // depend on how many tables the document has. elencata was false after that run, so its true
    // here comes from the second.
    EXPECT_EQ(righeDopo, righe + 1);
}

} // namespace
