/*
 * Checks how invoices are gathered from journal rows for one side, customers or suppliers, and
 * returned either as a map or as a list of totals. The fixture fills a journal anew for each test
 * and holds one parameter record per side, whose group decides which accounts count. Each test
 * hands an application and a record to a short-lived ClientiFornitoriDati and compares the result.
 * The map keeps paid invoices while the totals drop them, so the two are checked separately.
 */
#include "korapp/rubrica/clientifornitoridati.h"

#include "base/table/tiporiga.h"
#include "korapp/invoices/clientifornitori_parametri.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/fatturetestsupport.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using fatturetest::DocFatture;
using journaltest::Colonna;
using Mappa = QMap<QString, QPair<QString, QString>>;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Invoice 1 of customer 1100 in two parts and partly paid, invoice 2 paid,
// invoice 3 of customer 1101 without description, a supplier invoice and a
// revenue line that carries an invoice number.
class ClientiFornitoriDatiTest : public ::testing::Test
{
protected:
    ClientiFornitoriDatiTest()
    {
        // Entered first but dated two days after the next row: the expected date 20240105 is that
        // of the first row entered, not the earliest one.
        doc.Movimento(
            {{1010, "20240105"}, {1031, "1"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
        doc.Movimento({{1010, "20240103"},
                       {1031, "1"},
                       {1012, "Sale 1"},
                       {1350, "1100"},
                       {1351, "3001"},
                       {1352, "20.00"}});
        // The customer now stands in 1351 instead of 1350, which lowers the balance: 100.00 +
        // 20.00 - 30.00 = 90.00.
        doc.Movimento({{1010, "20240110"},
                       {1031, "1"},
                       {1012, "Part payment"},
                       {1350, "1000"},
                       {1351, "1100"},
                       {1352, "30.00"}});
        doc.Movimento({{1010, "20240111"},
                       {1031, "2"},
                       {1012, "Sale 2"},
                       {1350, "1100"},
                       {1351, "3000"},
                       {1352, "50.00"}});
        doc.Movimento({{1010, "20240112"},
                       {1031, "2"},
                       {1012, "Payment 2"},
                       {1350, "1000"},
                       {1351, "1100"},
                       {1352, "50.00"}});
        doc.Movimento(
            {{1010, "20240104"}, {1031, "3"}, {1350, "1101"}, {1351, "3000"}, {1352, "10.00"}});
        // The supplier stands in 1351, so its open balance comes out negative, -40.00.
        doc.Movimento({{1010, "20240106"},
                       {1031, "S1"},
                       {1012, "Purchase"},
                       {1350, "4000"},
                       {1351, "2000"},
                       {1352, "40.00"}});
        clienti.csGruppo = U("CUST");
        fornitori.csGruppo = U("SUPP");
    }

    DocFatture doc;
    Clienti_Parametri clienti;
    Fornitori_Parametri fornitori;
};

TEST_F(ClientiFornitoriDatiTest, map_holds_every_invoice_of_the_side_with_date_and_balance)
{
    // A key is the account followed by the invoice number, 1100 and 1 giving 11001. QMap returns
    // keys in ascending order, whatever the order of entry.
    const Mappa mappa = ClientiFornitoriDati(doc.app, &clienti).MappaFattureAperte();
    // Paid invoice 2 stays, with an empty balance; the revenue lines never enter.
    EXPECT_EQ(mappa.keys(), QStringList({U("11001"), U("11002"), U("11013")}));
    EXPECT_EQ(mappa.value(U("11001")), qMakePair(U("20240105"), U("90.00")));
    EXPECT_EQ(mappa.value(U("11002")), qMakePair(U("20240111"), QString()));
    EXPECT_EQ(mappa.value(U("11013")), qMakePair(U("20240104"), U("10.00")));

    const Mappa mappaFornitori = ClientiFornitoriDati(doc.app, &fornitori).MappaFattureAperte();
    EXPECT_EQ(mappaFornitori.keys(), QStringList({U("2000S1")}));
    EXPECT_EQ(mappaFornitori.value(U("2000S1")).second, U("-40.00"));
}

TEST_F(ClientiFornitoriDatiTest, totals_give_one_row_per_open_invoice)
{
    const RigaList totali = ClientiFornitoriDati(doc.app, &clienti).ListaTotaliFatture();
    // Invoice 2 nets to 50.00 - 50.00 = 0, so it has no row here.
    EXPECT_EQ(Colonna(totali, 2015), QStringList({U("1100"), U("1101")}));
    EXPECT_EQ(Colonna(totali, 1031), QStringList({U("1"), U("3")}));
    EXPECT_EQ(Colonna(totali, 2034), QStringList({U("90.00"), U("10.00")}));
    EXPECT_EQ(Colonna(totali, 2038), QStringList({U("90.00"), U("10.00")}));
    // 2030 adds up the amounts with the customer in 1350, 100.00 + 20.00, and 2031 those with it
    // in 1351. Without such amounts the field is empty, not 0.00.
    EXPECT_EQ(Colonna(totali, 2030), QStringList({U("120.00"), U("10.00")}));
    EXPECT_EQ(Colonna(totali, 2031), QStringList({U("30.00"), QString()}));
    EXPECT_EQ(Colonna(totali, 2055), QStringList({U("20240105"), U("20240104")}));
    // The first description found; none at all leaves the field empty.
    EXPECT_EQ(Colonna(totali, 1012), QStringList({U("Sale 1"), QString()}));
    EXPECT_EQ(Colonna(totali, 2018), QStringList({U("Customer A"), U("Customer B")}));
    EXPECT_EQ(Colonna(totali, 2058), QStringList({U("1"), U("1")}));

    const RigaList fornitoriTotali = ClientiFornitoriDati(doc.app, &fornitori).ListaTotaliFatture();
    EXPECT_EQ(Colonna(fornitoriTotali, 2034), QStringList({U("-40.00")}));
    // 2058 tells the sides apart: 1 on the customer rows, 2 on the supplier row.
    EXPECT_EQ(Colonna(fornitoriTotali, 2058), QStringList({U("2")}));
}

TEST_F(ClientiFornitoriDatiTest, a_single_account_as_group_selects_only_that_account)
{
    // The group field takes an account number as well as a group name; the invoices of account
    // 1100 must then drop out.
    clienti.csGruppo = U("1101");
    EXPECT_EQ(ClientiFornitoriDati(doc.app, &clienti).MappaFattureAperte().keys(),
              QStringList({U("11013")}));
}

TEST_F(ClientiFornitoriDatiTest, without_group_application_or_record_there_are_no_invoices)
{
    // Each missing input gives an empty result on its own. The supplier record still has its
    // group, so only the null application can empty the third result.
    clienti.csGruppo.clear();
    EXPECT_TRUE(ClientiFornitoriDati(doc.app, &clienti).MappaFattureAperte().isEmpty());
    EXPECT_EQ(ClientiFornitoriDati(doc.app, &clienti).ListaTotaliFatture().Count(), 0);
    EXPECT_TRUE(ClientiFornitoriDati(nullptr, &fornitori).MappaFattureAperte().isEmpty());
    EXPECT_EQ(ClientiFornitoriDati(doc.app, nullptr).ListaTotaliFatture().Count(), 0);
}

TEST_F(ClientiFornitoriDatiTest, an_opening_transaction_with_an_invoice_counts)
{
    DocFatture vuoto;
    // This row has no date in 1010 and carries 01 in 1030, yet it must yield the key 1100 + A.
    vuoto.Movimento({{1031, "A"}, {1030, "01"}, {1350, "1100"}, {1351, "3000"}, {1352, "5.00"}});
    clienti.csGruppo = U("CUST");
    EXPECT_EQ(ClientiFornitoriDati(vuoto.app, &clienti).MappaFattureAperte().keys(),
              QStringList({U("1100A")}));
}

} // namespace
