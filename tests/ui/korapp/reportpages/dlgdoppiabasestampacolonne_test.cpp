// The Print Columns dialog over accounting files saved with the file
// writer, opened through the accounting answerer and driven with clicks
// and keys: the nodes by file kind and group, the check marks of the
// working list, and what Ok and Cancel leave in it.
#include "ui/korapp/reportpages/dlgdoppiabasestampacolonne.h"

#include "korapp/contbase/contbase.h"
#include "korapp/contbase/import/idialoghiconta.h"
#include "korapp/contbase/report/colonnareport.h"
#include "korapp/contbase/report/listacolonnereport.h"
#include "tests/support/guidamodale.h"
#include "tests/support/qstringprinter.h"
#include "tests/ui/korapp/reportpages/bilanciogruppiprova.h"
#include "ui/korapp/accounting/idialoghiconta.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <functional>

namespace {

using gruppitest::Trova;

// Returns the texts of the top-level nodes in display order. A tree without nodes gives an empty
// list, which is what the income and expense case with the group "NOTES" expects.
QStringList Nodi(const QTreeView *albero)
{
    QStringList testi;
    for (int i = 0; i < albero->model()->rowCount(); ++i)
        testi << albero->model()->index(i, 0).data().toString();
    return testi;
}

// Returns one entry per child row, so a position in the list is also the row in the model. The
// node must exist: an invalid parent index means the root, and the top-level rows would be listed
// instead of the children.
QStringList Ids(const QTreeView *albero, int nodo)
{
    QStringList ids;
    const QModelIndex padre = albero->model()->index(nodo, 0);
    for (int i = 0; i < albero->model()->rowCount(padre); ++i)
        ids << albero->model()
                   ->index(i, 0, padre)
                   .data(DlgDoppiabaseStampaColonne::RuoloId)
                   .toString();
    return ids;
}

// Finds the first child with this id, looking one level below the top nodes. An invalid index
// means that the column is not offered. The result is a plain QModelIndex, to be used while the
// dialog is open and its rows stay in place.
QModelIndex ConId(const QTreeView *albero, const QString &id)
{
    const QAbstractItemModel *m = albero->model();
    for (int n = 0; n < m->rowCount(); ++n) {
        const QModelIndex nodo = m->index(n, 0);
        for (int i = 0; i < m->rowCount(nodo); ++i) {
            const QModelIndex figlio = m->index(i, 0, nodo);
            if (figlio.data(DlgDoppiabaseStampaColonne::RuoloId).toString() == id)
                return figlio;
        }
    }
    return {};
}

// Turns each column into a short text that keeps group, id, visibility and order, for example
// "BALANCE:ACTUAL(hidden)". Headers are not included and have to be checked separately.
QStringList Colonne(const ListaColonneReport &lista)
{
    QStringList testi;
    for (const ColonnaReport &c : lista.listaColonne)
        testi << c.grColonna + QLatin1Char(':') + c.idColonna + (c.visibile ? "" : "(hidden)");
    return testi;
}

// The list is a member handed to the dialog at every Esegui, so within one test a second dialog
// starts from what the first one left. gtest builds a new fixture for each test, which therefore
// begins with an empty list.
class StampaColonne : public gruppitest::DocumentiBilancio
{
protected:
    // The answerer is registered globally but belongs to the fixture, so TearDown must unregister
    // it before the object is destroyed; gtest calls TearDown even after a fatal failure in the
    // test body.
    void SetUp() override { IDialoghiConta::Set(&reali); }
    void TearDown() override { IDialoghiConta::Set(nullptr); }

    // Opens the dialog through the answerer; passo runs on it.
    bool Esegui(ContBase *conta,
                const QString &gruppo,
                const std::function<void(QWidget *, QTreeView *)> &passo)
    {
        // Capturing passo by reference works because the guide lives no longer than this call. If
        // the tree is missing, the assertion ends the step and passo does not run.
        korvel::GuidaModale guida({[&passo](QWidget *d) {
            auto *albero = d->findChild<QTreeView *>(QStringLiteral("columnsTreeView"));
            ASSERT_NE(albero, nullptr);
            passo(d, albero);
        }});
        const bool accettato = IDialoghiConta::Get()->StampaColonne(conta, lista, gruppo, nullptr);
        // A non-fatal check, because the ASSERT macros can be used only in functions that return
        // void.
        EXPECT_EQ(guida.Eseguiti(), 1);
        return accettato;
    }
    static void Premi(QWidget *d, QDialogButtonBox::StandardButton pulsante)
    {
        // The button is taken by its standard role, not by its text, so the label plays no part.
        d->findChild<QDialogButtonBox *>()->button(pulsante)->click();
    }

    DialoghiContaFinestra reali;
    ListaColonneReport lista;
};

struct CasoNodi
{
    const char *nome;
    int documento; // 0 double entry, 1 two currencies, 2 income and expense
    const char *gruppo;
    QStringList nodi;
    bool valutaEstera; // ACTUAL_FOREIGNCURRENCY offered
};

class NodiColonne : public StampaColonne, public ::testing::WithParamInterface<CasoNodi>
{};

// The dialog is opened for one file and one group, inspected and cancelled, so the expected result
// of Esegui is false.
TEST_P(NodiColonne, the_tree_follows_the_file_kind_and_the_group)
{
    const CasoNodi &c = GetParam();
    // Values other than 0 and 1 open the income and expense file.
    ContBase *conta = c.documento == 0   ? ApriSezioni()
                      : c.documento == 1 ? ApriDueDivise()
                                         : ApriEntrateUscite();
    ASSERT_NE(conta, nullptr);
    EXPECT_FALSE(Esegui(conta, QLatin1String(c.gruppo), [&c](QWidget *d, QTreeView *albero) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Print Columns"));
        EXPECT_EQ(Nodi(albero), c.nodi);
        // The loop runs over the expected nodes; one that is missing gives an invalid index and is
        // reported as not expanded.
        for (int i = 0; i < c.nodi.size(); ++i)
            EXPECT_TRUE(albero->isExpanded(albero->model()->index(i, 0))) << i;
        EXPECT_EQ(ConId(albero, QStringLiteral("ACTUAL_FOREIGNCURRENCY")).isValid(),
                  c.valutaEstera);
        // The amounts are bold, their percentages plain.
        const QModelIndex attuale = ConId(albero, QStringLiteral("ACTUAL"));
        const QModelIndex percentuale = ConId(albero, QStringLiteral("ACTUAL_ROWPERCENTAGE"));
        // With the group "NOTES" there are no amount nodes, so ACTUAL is absent and there are no
        // fonts to compare.
        if (attuale.isValid()) {
            EXPECT_TRUE(attuale.data(Qt::FontRole).value<QFont>().bold());
            EXPECT_FALSE(percentuale.data(Qt::FontRole).value<QFont>().bold());
        }
        Premi(d, QDialogButtonBox::Cancel);
    }));
}

// The file decides the name of the first node, accounts or categories, and the group decides
// whether the amounts follow. With "NOTES" the double-entry file keeps its accounts node, while
// the income and expense file has none at all.
const CasoNodi kCasiNodi[] = {
    {"double_entry_notes_has_only_the_accounts", 0, "NOTES", {"Accounts Table Columns"}, false},
    {"double_entry_balance_without_foreign_currency",
     0,
     "BALANCE",
     {"Accounts Table Columns", "Accounting Amounts [A]", "Budget Amounts [B]"},
     false},
    {"two_currencies_balance_offers_the_foreign_currency",
     1,
     "BALANCE",
     {"Accounts Table Columns", "Accounting Amounts [A]", "Budget Amounts [B]"},
     true},
    {"income_and_expense_pl_has_categories_and_amounts",
     2,
     "PL",
     {"Categories Table Columns", "Accounting Amounts [A]", "Budget Amounts [B]"},
     false},
    {"income_and_expense_notes_is_empty", 2, "NOTES", {}, false},
};

INSTANTIATE_TEST_SUITE_P(Casi, NodiColonne, ::testing::ValuesIn(kCasiNodi), [](const auto &info) {
    return std::string(info.param.nome);
});

TEST_F(StampaColonne, the_account_field_stands_for_the_account_then_the_account_and_group)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    Esegui(conta, QStringLiteral("NOTES"), [](QWidget *d, QTreeView *albero) {
        // With this file and group the accounts node is the only one, so it is node 0.
        const QStringList ids = Ids(albero, 0);
        const int conto = ids.indexOf(QStringLiteral("VIRTUAL_ACCOUNT"));
        // indexOf gives -1 for a missing id; this check and the next one keep at(conto + 1) inside
        // the list.
        ASSERT_GE(conto, 0) << ids.join(' ').toStdString();
        ASSERT_LT(conto + 1, ids.size());
        EXPECT_EQ(ids.at(conto + 1), QStringLiteral("VIRTUAL_ACCOUNTGROUP"));
        EXPECT_TRUE(ids.contains(QStringLiteral("VIRTUAL_DESCRIPTION")));
        EXPECT_TRUE(ids.contains(QStringLiteral("TEXT_COLUMN::Group")));
        // The shown text of the account child is the field's name.
        const QModelIndex padre = albero->model()->index(0, 0);
        // The position found in the ids serves as the row, since Ids adds one entry per child.
        EXPECT_EQ(albero->model()->index(conto, 0, padre).data().toString(),
                  QStringLiteral("Account"));
        Premi(d, QDialogButtonBox::Cancel);
    });
}

TEST_F(StampaColonne, ok_adds_and_removes_only_and_cancel_keeps_the_list)
{
    ContBase *conta = ApriSezioni();
    ASSERT_NE(conta, nullptr);
    // Hidden and with a header of its own, this column shows whether Ok keeps an existing entry or
    // replaces it with a default one.
    ColonnaReport nascosta =
        ColonnaReport::CreaColonnaPredefinita(QStringLiteral("ACTUAL"), "BALANCE", nullptr, false);
    nascosta.intestazione1 = QStringLiteral("My header");
    // ACTUAL appears twice, in "BALANCE" and in "PL". The dialog is opened for "BALANCE", so the
    // second entry reveals any change that looks at the id without the group.
    lista.listaColonne = {
        ColonnaReport::CreaColonnaPredefinita(
            QStringLiteral("VIRTUAL_DESCRIPTION"), "BALANCE", nullptr, true),
        nascosta,
        ColonnaReport::CreaColonnaPredefinita(QStringLiteral("BUDGET"), "BALANCE", nullptr, true),
        ColonnaReport::CreaColonnaPredefinita(QStringLiteral("ACTUAL"), "PL", nullptr, true),
    };
    const QStringList prima = Colonne(lista);

    // Cancel after changes: the list as it was.
    EXPECT_FALSE(Esegui(conta, QStringLiteral("BALANCE"), [](QWidget *d, QTreeView *albero) {
        const QModelIndex attuale = ConId(albero, QStringLiteral("ACTUAL"));
        // The mark says that the column is in the list, not that it is visible: ACTUAL is hidden
        // and still ticked.
        EXPECT_EQ(attuale.data(Qt::CheckStateRole).toInt(), Qt::Checked);
        // BUDGET is in the list and loses its mark, VIRTUAL_ACCOUNT is not and gets one, so both a
        // removal and an addition are pending at Cancel.
        gruppitest::SpuntaIndice(albero, ConId(albero, QStringLiteral("BUDGET")));
        gruppitest::SpuntaIndice(albero, ConId(albero, QStringLiteral("VIRTUAL_ACCOUNT")));
        Premi(d, QDialogButtonBox::Cancel);
    }));
    EXPECT_EQ(Colonne(lista), prima);

    // Ok: the budget goes, the account comes first, the hidden actual stays
    // hidden with its header, the other group is not touched.
    EXPECT_TRUE(Esegui(conta, QStringLiteral("BALANCE"), [](QWidget *d, QTreeView *albero) {
        // Ticked again in the new dialog: the change cancelled before has left nothing behind.
        const QModelIndex budget = ConId(albero, QStringLiteral("BUDGET"));
        EXPECT_EQ(budget.data(Qt::CheckStateRole).toInt(), Qt::Checked);
        gruppitest::SpuntaIndice(albero, budget);
        EXPECT_EQ(budget.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        gruppitest::SpuntaIndice(albero, ConId(albero, QStringLiteral("VIRTUAL_ACCOUNT")));
        gruppitest::SpuntaIndice(albero, ConId(albero, QStringLiteral("ACTUAL_OPENING")));
        Premi(d, QDialogButtonBox::Ok);
    }));
    // The list was description, hidden actual, budget, then the "PL" actual. Budget is removed,
    // the account enters before the description and the opening after the actual: added columns
    // take the place they have in the tree instead of going to the end.
    EXPECT_EQ(Colonne(lista),
              QStringList({"BALANCE:VIRTUAL_ACCOUNT",
                           "BALANCE:VIRTUAL_DESCRIPTION",
                           "BALANCE:ACTUAL(hidden)",
                           "BALANCE:ACTUAL_OPENING",
                           "PL:ACTUAL"}));
    // Position 2 is the hidden ACTUAL; Colonne does not show headers, so the kept entry is checked
    // here.
    EXPECT_EQ(lista.listaColonne.at(2).intestazione1, QStringLiteral("My header"));
}

} // namespace
