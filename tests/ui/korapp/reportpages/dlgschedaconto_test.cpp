// The account cards dialog and its pages over files saved with the file
// writer: the account page's ticks, search and filter, the options page and
// the refusal of an empty selection.
#include "ui/korapp/reportpages/dlgschedaconto.h"

#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/schedaconto_parametri.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/dialoghitestsupport.h"
#include "tests/ui/korapp/reportpages/paginereport.h"
#include "ui/korapp/reportpages/tabschedacontobase.h"
#include "ui/korapp/reportpages/tabschedacontoopzioni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

namespace {

using paginetest::Scegli;
using paginetest::Spunta;
using paginetest::Testi;

// Returns the ids in the order GetListaConti fills them in, so a test can compare the whole
// selection, order included, with one list.
QStringList Ids(const ListaConti &lista)
{
    QStringList ids;
    lista.GetListaConti(ids, QString());
    return ids;
}

// Compares the complete row text, so "1000" would not find "1000 Cash". The result is -1 when no
// row shows the text, which the tests use to prove a row absent, and otherwise serves as the model
// row.
int Riga(const QListView *vista, const QString &testo)
{
    return int(Testi(vista).indexOf(testo));
}

// Fixture around one record and one dialog. The dialog works on the address of parametri, so a
// test fills the record before Mostra and reads the outcome from the same object after Ok or a
// double click.
class SchedaConto : public paginetest::DocumentoPagine
{
protected:
    void Mostra(ContBase *conta, bool senzaOpzioni = false)
    {
        // With senzaOpzioni the options page is left out, giving two tabs instead of three.
        // Assigning here destroys the dialog of an earlier call, and with it the widgets that
        // lista and ricerca pointed to.
        dialogo = std::make_unique<DlgSchedaConto>(conta, &parametri, senzaOpzioni);
        dialogo->show();
        lista = dialogo->findChild<QListView *>(QStringLiteral("accountsListView"));
        ricerca = dialogo->findChild<QLineEdit *>(QStringLiteral("searchLineEdit"));
        ASSERT_TRUE(lista && ricerca);
    }
    // Clicks the real button, so the dialog's own checks run. A refusal opens a modal message
    // inside this click, so a test expecting one must set up its GuidaModale first.
    void Ok() { dialogo->GetButtonBox()->button(QDialogButtonBox::Ok)->click(); }
    // Replaces the search text with key events. The filter therefore also sees the steps in
    // between: "bank" arrives as "b", "ba", "ban", "bank", and the emptied field comes before
    // them.
    void Cerca(const QString &testo)
    {
        ricerca->setFocus();
        ricerca->selectAll();
        QTest::keyClick(ricerca, Qt::Key_Backspace);
        QTest::keyClicks(ricerca, testo);
    }

    dlgtest::Risponditori risponditori;
    SchedaConto_Parametri parametri;
    // Declared after parametri and so destroyed before it: the record the dialog points to
    // outlives the dialog.
    std::unique_ptr<DlgSchedaConto> dialogo;
    // Owned by the dialog, like ricerca, and found again by each Mostra.
    QListView *lista = nullptr;
    QLineEdit *ricerca = nullptr;
};

TEST_F(SchedaConto,
       a_ticked_account_hidden_by_the_search_is_not_selected_and_an_empty_selection_is_refused)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    Mostra(conta);
    QTabWidget *tab = dialogo->GetTabWidget();
    ASSERT_EQ(tab->count(), 3);
    EXPECT_EQ(tab->tabText(0), QStringLiteral("Accounts"));
    EXPECT_EQ(tab->tabText(1), QStringLiteral("Period"));
    EXPECT_EQ(tab->tabText(2), QStringLiteral("Options"));
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Account cards"));
    EXPECT_EQ(dialogo->findChild<QComboBox *>(QStringLiteral("filterComboBox"))->count(), 7);
    // Accounts, cost centres and segments; no segment level titles.
    EXPECT_EQ(Testi(lista).first(), QStringLiteral("(Select all)"));
    // One select-all row, five accounts, two cost centres and five segments make 13 rows, the
    // number expected again once the search is cleared.
    EXPECT_EQ(Testi(lista).size(), 1 + 5 + 2 + 5);
    EXPECT_EQ(Riga(lista, QStringLiteral(": Region")), -1);

    Spunta(lista, Riga(lista, QStringLiteral("1000 Cash")));
    // One ticked row among twelve leaves the select-all row partially checked.
    EXPECT_EQ(lista->model()->index(0, 0).data(Qt::CheckStateRole).toInt(),
              int(Qt::PartiallyChecked));
    Cerca(QStringLiteral("bank"));
    // The lower-case text finds "Bank", so case is ignored. With a single match the select-all row
    // goes away too, while two matches keep it, as the next test shows.
    EXPECT_EQ(Testi(lista), QStringList({QStringLiteral("1020 Bank")}));

    // Text in the search field no longer lets an empty selection through.
    QString testo;
    // Must exist before Ok(), because the message blocks inside the click. Its one step copies the
    // message text into testo and presses OK.
    korvel::GuidaModale guida({dlgtest::LeggiEPremi(&testo, QStringLiteral("OK"))});
    Ok();
    EXPECT_EQ(guida.Eseguiti(), 1);
    EXPECT_EQ(testo, QStringLiteral("No account selected.\nSelect at least one account."));
    // Visibility is what tells a refusal from a cancel here: QDialog::Rejected is 0 as well, so
    // the result alone would not separate them.
    EXPECT_TRUE(dialogo->isVisible());
    EXPECT_EQ(dialogo->result(), 0);

    // The clear button shows every row again; the hidden tick was dropped.
    ricerca->clear();
    EXPECT_EQ(Testi(lista).size(), 13);
    EXPECT_EQ(lista->model()
                  ->index(Riga(lista, QStringLiteral("1000 Cash")), 0)
                  .data(Qt::CheckStateRole)
                  .toInt(),
              int(Qt::Unchecked));

    // A double click ticks the row and accepts.
    paginetest::DoppioClic(lista, Riga(lista, QStringLiteral("1020 Bank")));
    EXPECT_EQ(guida.Inattesi(), 0);
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_FALSE(dialogo->isVisible());
    // Only the double-clicked account is stored. 1000, ticked before the search hid it, has not
    // come back.
    EXPECT_EQ(Ids(parametri.listaConti), QStringList({QStringLiteral("1020")}));
}

TEST_F(SchedaConto, select_all_under_a_search_ticks_only_the_rows_shown)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    Mostra(conta);
    // "Gr=10 Liquidity" contains "10" too, but groups are not listed under the default filter, so
    // only two accounts match.
    Cerca(QStringLiteral("10"));
    EXPECT_EQ(Testi(lista),
              QStringList({QStringLiteral("(Select all)"),
                           QStringLiteral("1000 Cash"),
                           QStringLiteral("1020 Bank")}));
    Spunta(lista, 0);
    // The search is cleared before the ticks are read, so that rows hidden while row 0 was clicked
    // are examined as well.
    ricerca->clear();
    QStringList spuntati;
    // Starts at 1 to skip the select-all row, which is not an account.
    for (int i = 1; i < lista->model()->rowCount(); ++i) {
        if (lista->model()->index(i, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            spuntati << lista->model()->index(i, 0).data().toString();
    }
    EXPECT_EQ(spuntati, QStringList({QStringLiteral("1000 Cash"), QStringLiteral("1020 Bank")}));
    Ok();
    EXPECT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(Ids(parametri.listaConti),
              QStringList({QStringLiteral("1000"), QStringLiteral("1020")}));
}

TEST_F(SchedaConto, stale_ids_are_dropped_and_without_a_budget_the_cards_show_actual_transactions)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    // The rest of the test depends on this: the change from budget to transactions is expected
    // because the file has no budget table.
    ASSERT_EQ(letto->GetDataUnit(ContBase::ID_TAB_BUDGET), nullptr);
    // Three kinds of id go in: 9999 is not among the file's accounts, 4000 is a listed account,
    // and Gr=10 exists but is a group the default filter hides. Only 4000 survives OK.
    parametri.listaConti.AggiungiConto(QStringLiteral("9999"));
    parametri.listaConti.AggiungiConto(QStringLiteral("4000"));
    parametri.listaConti.AggiungiConto(QStringLiteral("Gr=10"));
    parametri.originType = SchedaConto_Parametri::OrigineBudget;
    Mostra(conta);
    // isHidden reports that the frame itself was hidden. isVisible would also be false merely
    // because the options page is not in front.
    EXPECT_TRUE(dialogo->findChild<QFrame *>(QStringLiteral("frameTransactions"))->isHidden());
    // The origin is already corrected in the record once the dialog is shown, before OK is
    // pressed.
    EXPECT_EQ(parametri.originType, SchedaConto_Parametri::OrigineMovimenti);
    // The group is ticked but not shown under the default filter.
    EXPECT_EQ(Riga(lista, QStringLiteral("Gr=10 Liquidity")), -1);
    Ok();
    ASSERT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(Ids(parametri.listaConti), QStringList({QStringLiteral("4000")}));
    EXPECT_EQ(parametri.originType, SchedaConto_Parametri::OrigineMovimenti);
    // The groups never get a "(Select all)" row.
    Scegli(dialogo->findChild<QComboBox *>(QStringLiteral("filterComboBox")),
           QStringLiteral("Groups"));
    // The dialog was accepted above but its widgets still exist, and a new filter choice reaches
    // the record without another OK.
    EXPECT_EQ(parametri.tipoContiVisualizza, 192);
    EXPECT_EQ(Testi(lista),
              QStringList({QStringLiteral("Gr=10 Liquidity"),
                           QStringLiteral("Gr=20 Debts"),
                           QStringLiteral("Gr=30 Profit and loss")}));
}

TEST_F(SchedaConto, a_typed_account_shows_the_list_filtered_by_it)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    // Both the flag and the text are set before Mostra, because the dialog takes the typed text
    // over into its search field when it opens.
    parametri.usaTestoInputConti = true;
    parametri.csTestoInputConti = QStringLiteral("rent");
    Mostra(conta, true);
    EXPECT_EQ(dialogo->GetTabWidget()->count(), 2);
    EXPECT_EQ(ricerca->text(), QStringLiteral("rent"));
    ASSERT_EQ(Testi(lista), QStringList({QStringLiteral("4000 Rent")}));
    // Row 0 is the account itself, since a single match has no select-all row above it.
    paginetest::DoppioClic(lista, 0);
    ASSERT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(Ids(parametri.listaConti), QStringList({QStringLiteral("4000")}));
    // Accepting uses up the typed text: flag and text are reset, so the same record does not start
    // the next dialog filtered by "rent".
    EXPECT_FALSE(parametri.usaTestoInputConti);
    EXPECT_TRUE(parametri.csTestoInputConti.isEmpty());
}

TEST_F(SchedaConto, the_search_matches_the_typed_text_literally)
{
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    Mostra(conta);
    // As a pattern "." would match every row.
    Cerca(QStringLiteral(".P"));
    EXPECT_EQ(Testi(lista), QStringList({QStringLiteral(".P1 Project one")}));
    Cerca(QStringLiteral("(1"));
    // "(1" is not even a valid regular expression. Taken literally it occurs in no row, and the
    // select-all row disappears as well.
    EXPECT_TRUE(Testi(lista).isEmpty());
}

TEST_F(SchedaConto, an_income_and_expense_file_names_accounts_and_categories)
{
    ParametriNuovaCartella nuova(TipoFileApp(110, 100, 100));
    nuova.lingua = QLocale(QLocale::English, QLocale::UnitedStates);
    KorCartella *doc = amb.mgr.CreaNuovaCartellaDialogo(nuova, false);
    ASSERT_NE(doc, nullptr);
    contcassatest::FixtureEntrateUscite(doc);
    // The file is written and opened again, so the dialog works on a document read from disk and
    // not on the one just filled.
    ASSERT_TRUE(amb.Salva(doc, QStringLiteral("eu.ac2")));
    KorCartella *eu = amb.Apri(QStringLiteral("eu.ac2"));
    ASSERT_NE(eu, nullptr);
    auto *conta = qobject_cast<ContBase *>(eu->GetApplicazione());
    ASSERT_TRUE(conta && conta->IsContCassa());
    Mostra(conta, true);
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Account/Category cards"));
    EXPECT_EQ(dialogo->GetTabWidget()->tabText(0), QStringLiteral("Accounts/Categories"));
    auto *filtro = dialogo->findChild<QComboBox *>(QStringLiteral("filterComboBox"));
    // Fatal on a mismatch, so itemText(1) is read only from a filter list of the expected size.
    // The double-entry file above offers seven filters, this one six.
    ASSERT_EQ(filtro->count(), 6);
    EXPECT_EQ(filtro->itemText(1), QStringLiteral("Accounts/Categories; Cost centers"));
}

// The options page.

struct CasoOpzioni
{
    // Becomes part of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char *nome;
    // This and the next two values are put into the record before the dialog opens; the three at
    // the end are expected in it after OK.
    int linee;
    int ordine;
    int vista;
    const char *lineeDigitate; // empty: left as shown
    const char *ordineScelto;  // empty: left as shown
    const char *ordineMostrato;
    const char *vistaMostrata;
    int lineeAttese;
    int ordineAtteso;
    int vistaAttesa;
};

// Googletest builds a new fixture for each case, so no record or dialog carries over from one case
// to the next.
class OpzioniScheda : public SchedaConto, public ::testing::WithParamInterface<CasoOpzioni>
{};

TEST_P(OpzioniScheda, the_options_page_shows_and_stores_the_record)
{
    const CasoOpzioni &c = GetParam();
    ContBase *conta = Apri();
    ASSERT_NE(conta, nullptr);
    parametri.lineeMinSez = c.linee;
    parametri.periodo.ncdCampoPerSort = c.ordine;
    parametri.nrVistaSelezionata = c.vista;
    // A selected account is needed because OK refuses an empty selection and would never store the
    // options.
    parametri.listaConti.AggiungiConto(QStringLiteral("1000"));
    Mostra(conta);
    auto *spin = dialogo->findChild<QSpinBox *>(QStringLiteral("linesbeforeSpinBox"));
    auto *ordine = dialogo->findChild<QComboBox *>(QStringLiteral("sortComboBox"));
    auto *vista = dialogo->findChild<QComboBox *>(QStringLiteral("viewComboBox"));
    ASSERT_TRUE(spin && ordine && vista);
    EXPECT_TRUE(
        dialogo->findChild<QCheckBox *>(QStringLiteral("includePreviousYearCheckBox"))->isHidden());
    EXPECT_EQ(ordine->currentText(), QLatin1String(c.ordineMostrato));
    EXPECT_EQ(vista->currentText(), QLatin1String(c.vistaMostrata));
    // Looks at the first character: an empty string skips the typing, so the value shown goes back
    // unchanged.
    if (*c.lineeDigitate) {
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QLatin1String(c.lineeDigitate));
    }
    if (*c.ordineScelto)
        Scegli(ordine, QLatin1String(c.ordineScelto));
    Ok();
    ASSERT_EQ(dialogo->result(), QDialog::Accepted);
    EXPECT_EQ(parametri.lineeMinSez, c.lineeAttese);
    EXPECT_EQ(parametri.periodo.ncdCampoPerSort, c.ordineAtteso);
    EXPECT_EQ(parametri.nrVistaSelezionata, c.vistaAttesa);
}

// The first case types 25 over 3 and expects 20. The second picks "None", turning sort column 1010
// into 0, and keeps 0 lines. The third starts from view 7, which is shown as "(Default)" and
// stored as -1.
const CasoOpzioni kCasiOpzioni[] = {
    {"more_than_twenty_lines_are_stored_as_twenty",
     3,
     1010,
     -1,
     "25",
     "",
     "Date [Date]",
     "(Default)",
     20,
     1010,
     -1},
    {"none_stores_no_sort_column", 0, 1010, -1, "", "None", "Date [Date]", "(Default)", 0, 0, -1},
    {"an_unknown_view_shows_the_default_one",
     3,
     1010,
     7,
     "",
     "",
     "Date [Date]",
     "(Default)",
     3,
     1010,
     -1},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         OpzioniScheda,
                         ::testing::ValuesIn(kCasiOpzioni),
                         [](const ::testing::TestParamInfo<CasoOpzioni> &info) {
                             return info.param.nome;
                         });

} // namespace
