// Journal rows selected by column conditions and a period, carried forward,
// and grouped by account and invoice with total rows and running balances.
#include "korapp/contbase/selection/journalbaseselection.h"

#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QSharedPointer>

#include <gtest/gtest.h>

namespace {

using S = JournalBaseSelection;
using journaltest::Campi;

// Builds the source list in the given order, which matters to the tests of running balances and of
// texts taken from a group's last row.
RigaList Righe(const std::vector<Campi> &righe)
{
    RigaList lista;
    for (const Campi &campi : righe)
        lista.AppendRiga(journaltest::Riga(campi), true);
    return lista;
}

// Members are built in the order written: the journal needs the application of doc, and the
// selection needs the journal, so they must not be reordered. The journal has no rows of its own
// but must exist, since a selection without a journal selects nothing.
struct Fixture : ::testing::Test
{
    journaltest::DocDoppia doc;
    QSharedPointer<JournalTransactions> journal{new JournalTransactions(doc.app)};
    S selezione{journal};

    QStringList Colonna(int ncd) const { return journaltest::Colonna(selezione.GetRows(), ncd); }
};

struct CasoFiltro
{
    const char *nome;
    bool allKeys;
    int giorni; // 0: no days-past-due condition
    QStringList attese;
};

class Filtro : public Fixture, public ::testing::WithParamInterface<CasoFiltro>
{};

TEST_P(Filtro, SelectsByStatusAndDaysPastDue)
{
    // Two values of one column are alternatives, while different columns must both match. With 30
    // days, "a" (open, 45) and "b" (due, 30) pass, so the limit itself counts. "c" fails for lack
    // of a number of days and "d" because its status is paid, despite its 90 days.
    const CasoFiltro &c = GetParam();
    const RigaList sorgente = Righe({
        {{S::JDescription, "a"}, {S::JInvoiceStatus, "open"}, {S::JInvoiceDaysPastDue, "45"}},
        {{S::JDescription, "b"}, {S::JInvoiceStatus, "due"}, {S::JInvoiceDaysPastDue, "30"}},
        {{S::JDescription, "c"}, {S::JInvoiceStatus, "open"}},
        {{S::JDescription, "d"}, {S::JInvoiceStatus, "paid"}, {S::JInvoiceDaysPastDue, "90"}},
    });
    JournalSelectionFilter filtro;
    filtro.allKeys = c.allKeys;
    // With 0 days the status conditions are left out too, so the filter is empty. An empty filter
    // takes every row when all conditions are required and no row when any one would do.
    if (c.giorni > 0) {
        filtro.addKeyValue(S::JInvoiceStatus, QStringLiteral("open"));
        filtro.addKeyValue(S::JInvoiceStatus, QStringLiteral("due"));
        filtro.addKeyValue(S::JInvoiceDaysPastDue, QString::number(c.giorni));
    }
    selezione.selectPeriod(sorgente, filtro, true);
    EXPECT_EQ(Colonna(S::JDescription), c.attese);
}

INSTANTIATE_TEST_SUITE_P(
    Casi,
    Filtro,
    ::testing::Values(CasoFiltro{"Days30", true, 30, {"a", "b"}},
                      CasoFiltro{"Days45", true, 45, {"a"}},
                      CasoFiltro{"NoConditions", true, 0, {"a", "b", "c", "d"}},
                      CasoFiltro{"AnyKeyWithoutConditions", false, 0, {}}),
    [](const ::testing::TestParamInfo<CasoFiltro> &info) { return std::string(info.param.nome); });

TEST_F(Fixture, CarryForwardGoesToTheFrontWithTheCreditSide)
{
    // The row before the period and the one without a date are both carried forward: -100.00 -
    // 50.00 = -150.00. The row of 2018 lies after the period and is neither listed nor added.
    const RigaList sorgente = Righe({
        {{S::JDate, "20161231"}, {S::JAmount, "-100.00"}, {S::JAmountAccountCurrency, "-100.00"}},
        {{S::JAmount, "-50.00"}, {S::JAmountAccountCurrency, "-50.00"}},
        {{S::JDate, "20170105"}, {S::JAmount, "20.00"}, {S::JDescription, "in"}},
        {{S::JDate, "20180105"}, {S::JAmount, "30.00"}, {S::JDescription, "after"}},
    });
    JournalSelectionFilter filtro;
    filtro.carryForward = true;
    filtro.period.ImpostaPeriodo(QStringLiteral("20170101"), QStringLiteral("20171231"));
    selezione.selectPeriod(sorgente, filtro, true);
    EXPECT_EQ(Colonna(S::JDescription), QStringList({"CarryForward", "in"}));
    const TipoRiga &riporto = selezione.GetRows().At(0);
    EXPECT_EQ(riporto.CampoDatiGetString(S::JAmount), QStringLiteral("-150.00"));
    // A negative amount goes to the credit side without its sign, and the debit side stays empty.
    // The account currency follows the same rule.
    EXPECT_EQ(riporto.CampoDatiGetString(S::JCreditAmount), QStringLiteral("150.00"));
    EXPECT_EQ(riporto.CampoDatiGetString(S::JCreditAmountAccountCurrency),
              QStringLiteral("150.00"));
    EXPECT_TRUE(riporto.CampoDatiGetString(S::JDebitAmount).isEmpty());
}

// Account 1000 with invoice 12 (two rows, the later dated earlier), account
// 100 with invoice 12 and account 1001 with invoice 2: the last two would
// share "10012" as a plain concatenation.
std::vector<Campi> RigheFatture()
{
    return {
        {{S::JAccount, "1000"},
         {S::JAccountDescription, "Customer A"},
         {S::DocInvoice, "12"},
         {S::Date, "20240310"},
         {S::JDebitAmount, "100.00"},
         {S::JAmount, "100.00"},
         {S::JInvoiceDaysPastDue, "45"}},
        {{S::JAccount, "1000"},
         {S::DocInvoice, "12"},
         {S::Date, "20240301"},
         {S::JCreditAmount, "40.00"},
         {S::JAmount, "-40.00"},
         {S::JInvoiceDaysPastDue, "7"}},
        {{S::JAccount, "100"},
         {S::JAccountDescription, "Customer B"},
         {S::DocInvoice, "12"},
         {S::Date, "20240401"},
         {S::JDebitAmount, "5.00"},
         {S::JAmount, "5.00"},
         {S::JInvoiceDaysPastDue, "30"}},
        {{S::JAccount, "1001"},
         {S::JAccountDescription, "Customer C"},
         {S::DocInvoice, "2"},
         {S::Date, "20240501"},
         {S::JDebitAmount, "9.00"},
         {S::JAmount, "9.00"}},
    };
}

TEST_F(Fixture, GroupsByAccountAndInvoice)
{
    selezione.selectPeriod(Righe(RigheFatture()), JournalSelectionFilter(), true);
    JournalGroupingParam raggruppa;
    raggruppa.addGroupField(S::JAccount, QStringLiteral("Account"));
    raggruppa.addGroupField(S::DocInvoice, QStringLiteral("Invoice"));
    // A group field with column number 0 is skipped and takes no level, so the keys below still
    // have two levels.
    raggruppa.addGroupField(0, QStringLiteral("ignored"));
    selezione.groupRows(raggruppa);

    const RigaList &righe = selezione.GetRows();
    // Total rows are those with a filled JGroup. The pointer leads into the rows of the selection
    // and is good only until they are changed, and it is null when no total has that key.
    const auto totale = [&righe](const char *chiave) -> const TipoRiga * {
        for (int i = 0; i < righe.Count(); ++i)
            if (righe.At(i).CampoDatiGetRef(S::JGroup) == QLatin1String(chiave))
                return &righe.At(i);
        return nullptr;
    };
    // A detail row has an empty JGroup and names the group it belongs to in JGr. The key is
    // written from the deepest level outwards, so invoice 12 comes before account 1000.
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        if (r.CampoDatiGetRef(S::JGroup).isEmpty()
            && r.CampoDatiGetRef(S::JAccount) == QLatin1String("1000")) {
            EXPECT_EQ(r.CampoDatiGetString(S::JGr), QStringLiteral("_L2_12_L1_1000"));
        }
    }
    const TipoRiga *fattura = totale("_L2_12_L1_1000");
    ASSERT_NE(fattura, nullptr);
    // A total row also has a JGr, naming the group one level up. This is how the invoice total
    // hangs below its account.
    EXPECT_EQ(fattura->CampoDatiGetString(S::JGr), QStringLiteral("_L1_1000"));
    // Two rows make up this total: 100.00 - 40.00 = 60.00.
    EXPECT_EQ(fattura->CampoDatiGetString(S::JAmount), QStringLiteral("60.00"));
    // Debit minus credit of its own.
    EXPECT_EQ(fattura->CampoDatiGetString(S::JBalance), QStringLiteral("60.00"));
    // The date is the earlier of the two although its row comes second, and the days past due are
    // 45, not the 7 of that second row.
    EXPECT_EQ(fattura->CampoDatiGetString(S::Date), QStringLiteral("20240301"));
    EXPECT_EQ(fattura->CampoDatiGetString(S::JInvoiceDaysPastDue), QStringLiteral("45"));
    EXPECT_EQ(fattura->CampoDatiGetString(S::JAccountDescription), QStringLiteral("Customer A"));
    // The text is built from "Total", the field's title, the value and a description. This row has
    // no description, so the space before it remains at the end.
    EXPECT_EQ(fattura->CampoDatiGetString(S::JDescription), QStringLiteral("Total Invoice 12 "));
    // Keyed by the pair: 100 with 12 keeps its own data.
    const TipoRiga *altra = totale("_L2_12_L1_100");
    // The invoice number alone would mix this row with those of account 1000, whose date is
    // 20240301 and whose days are 45.
    ASSERT_NE(altra, nullptr);
    EXPECT_EQ(altra->CampoDatiGetString(S::JInvoiceDaysPastDue), QStringLiteral("30"));
    EXPECT_EQ(altra->CampoDatiGetString(S::Date), QStringLiteral("20240401"));
    const TipoRiga *conto = totale("_L1_1000");
    ASSERT_NE(conto, nullptr);
    // The total text is that of the group's last member row, which has no
    // account description; the description column comes from the account map.
    EXPECT_EQ(conto->CampoDatiGetString(S::JDescription), QStringLiteral("Total Account 1000 "));
    EXPECT_EQ(conto->CampoDatiGetString(S::JAccountDescription), QStringLiteral("Customer A"));
    const TipoRiga *altroConto = totale("_L1_100");
    ASSERT_NE(altroConto, nullptr);
    EXPECT_EQ(altroConto->CampoDatiGetString(S::JDescription),
              QStringLiteral("Total Account 100 Customer B"));
    EXPECT_EQ(conto->CampoDatiGetString(S::JAccount), QStringLiteral("1000"));

    QString importo;
    QString divisa;
    selezione.sumAmounts(importo, divisa);
    EXPECT_FALSE(importo.isEmpty());
    // None of the rows has an invoice status, so there is nothing to add and the sum is empty, not
    // zero.
    EXPECT_TRUE(selezione.sumColumn(S::JInvoiceStatus, true).isEmpty());
}

TEST_F(Fixture, RunningBalanceOfTheDetailRows)
{
    selezione.selectPeriod(Righe(RigheFatture()), JournalSelectionFilter(), true);
    JournalGroupingParam raggruppa;
    raggruppa.addGroupField(S::JAccount, QStringLiteral("Account"));
    selezione.groupRows(raggruppa);
    QStringList saldi;
    const RigaList &righe = selezione.GetRows();
    for (int i = 0; i < righe.Count(); ++i)
        if (righe.At(i).CampoDatiGetRef(S::JAccount) == QLatin1String("1000"))
            saldi.append(righe.At(i).CampoDatiGetString(S::JBalance));
    // The two detail rows give 100.00 and then 100.00 - 40.00 = 60.00. The third value is that of
    // the total row, which carries the account number too and so passes the same test.
    EXPECT_EQ(saldi, QStringList({"100.00", "60.00", "60.00"}));
}

TEST_F(Fixture, TotalsOnlyKeepDescriptionsAndInvoiceData)
{
    selezione.selectPeriod(Righe(RigheFatture()), JournalSelectionFilter(), true);
    JournalGroupingParam raggruppa;
    raggruppa.totalsOnly = true;
    raggruppa.addGroupField(S::JAccount, QStringLiteral("Account"));
    raggruppa.addGroupField(S::DocInvoice, QStringLiteral("Invoice"));
    selezione.groupRows(raggruppa);
    const RigaList &righe = selezione.GetRows();
    // The loop below would pass without checking anything if no rows were left.
    ASSERT_GT(righe.Count(), 0);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &r = righe.At(i);
        ASSERT_FALSE(r.CampoDatiGetRef(S::JGroup).isEmpty());
        // The detail rows are gone from the result, yet each total still shows the account
        // description and, for the invoice, the earlier date. These must therefore be gathered
        // before the details are dropped.
        EXPECT_FALSE(r.CampoDatiGetRef(S::JAccountDescription).isEmpty())
            << r.CampoDatiGetString(S::JGroup).toStdString();
        if (r.CampoDatiGetRef(S::JGroup) == QLatin1String("_L2_12_L1_1000")) {
            EXPECT_EQ(r.CampoDatiGetString(S::Date), QStringLiteral("20240301"));
        }
    }
}

TEST_F(Fixture, EmptyKeysAndDeepLevels)
{
    selezione.selectPeriod(Righe({{{S::JAccount, "1000"}}}), JournalSelectionFilter(), true);
    JournalGroupingParam raggruppa;
    raggruppa.addGroupField(S::DocInvoice, QStringLiteral("Invoice"));
    selezione.groupRows(raggruppa);
    // An empty invoice is grouped under the text "_void_1031", so its rows still get a level and a
    // total row. Row 0 is the detail and row 1 its total.
    EXPECT_EQ(selezione.GetRows().At(0).CampoDatiGetString(S::JGr),
              QStringLiteral("_L1__void_1031"));
    EXPECT_EQ(selezione.GetRows().At(1).CampoDatiGetString(S::JDescription),
              QStringLiteral("Total Invoice _void_1031 "));

    // Level markers of ten and more read back whole.
    QString chiave;
    // Each turn puts a deeper level in front, which gives "_L11_v11_L10_v10" and so on down to
    // "_L1_v1". A search for level 1 that stopped at "_L1" would meet level 11 first.
    for (int livello = 1; livello <= 11; ++livello)
        chiave = QStringLiteral("_L%1_v%1").arg(livello) + chiave;
    EXPECT_EQ(S::ValoreLivello(chiave, 10), QStringLiteral("v10"));
    EXPECT_EQ(S::ValoreLivello(chiave, 11), QStringLiteral("v11"));
    EXPECT_EQ(S::ValoreLivello(chiave, 1), QStringLiteral("v1"));
    // A level that the key does not hold gives an empty text.
    EXPECT_EQ(S::ValoreLivello(chiave, 12), QString());
}

TEST(JournalBaseSelectionSenzaJournal, SelectsNothing)
{
    // The shared pointer is null, and each call below has to cope with it: no rows, no table, and
    // no access to the journal.
    S selezione{QSharedPointer<JournalTransactions>()};
    selezione.selectPeriod(Righe({{{S::JAccount, "1000"}}}), JournalSelectionFilter(), true);
    EXPECT_EQ(selezione.GetRows().Count(), 0);
    EXPECT_EQ(selezione.createJournalTable(), nullptr);
    // The texts start filled to show that sumAmounts clears them even when there is nothing to
    // sum.
    QString a = QStringLiteral("x");
    QString b = QStringLiteral("y");
    selezione.sumAmounts(a, b);
    EXPECT_TRUE(a.isEmpty() && b.isEmpty());
}

} // namespace
