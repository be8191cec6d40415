// The customer and supplier data service: the invoice map and totals of the
// accounting document, the invoice card rows, the total-row levels and the
// invoices tables.
#include "korapp/contbase/customers/clientifornitoridati.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/clientifornitori_parametri.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "system/clock.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/support/qstringprinter.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

using fatturetest::DocFatture;
using journaltest::Campi;
using journaltest::Colonna;
using Mappa = QMap<QString, QPair<QString, QString>>;

constexpr int kDescrizione = 1012;
constexpr int kFattura = 1031;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

std::string Testo(const QStringList &righe)
{
    return righe.join(QLatin1Char('\n')).toStdString();
}

// Invoice 1 of customer 1100 in two parts and partly paid, invoice 2 paid,
// invoice 3 of customer 1101 without description, a supplier invoice and a
// revenue line that carries an invoice number.
class ClientiFornitoriDatiTest : public ::testing::Test
{
protected:
    ClientiFornitoriDatiTest()
    {
        doc.Movimento(
            {{1010, "20240105"}, {1031, "1"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
        doc.Movimento({{1010, "20240103"},
                       {1031, "1"},
                       {1012, "Sale 1"},
                       {1350, "1100"},
                       {1351, "3001"},
                       {1352, "20.00"}});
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
        doc.Movimento({{1010, "20240106"},
                       {1031, "S1"},
                       {1012, "Purchase"},
                       {1350, "4000"},
                       {1351, "2000"},
                       {1352, "40.00"}});
        doc.app->Ricalcola();
        clienti.csGruppo = U("CUST");
        fornitori.csGruppo = U("SUPP");
    }

    DocFatture doc;
    Clienti_Parametri clienti;
    Fornitori_Parametri fornitori;
};

TEST_F(ClientiFornitoriDatiTest, map_holds_every_invoice_of_the_side_with_date_and_balance)
{
    const Mappa mappa = ClientiFornitoriDati(doc.app, &clienti).MappaFattureAperte();
    // Paid invoice 2 stays, with an empty balance; the revenue lines never
    // enter; the issue date is the invoice's earliest.
    EXPECT_EQ(mappa.keys(), QStringList({U("11001"), U("11002"), U("11013")}));
    EXPECT_EQ(mappa.value(U("11001")), qMakePair(U("20240103"), U("90.00")));
    EXPECT_EQ(mappa.value(U("11002")), qMakePair(U("20240111"), QString()));
    EXPECT_EQ(mappa.value(U("11013")), qMakePair(U("20240104"), U("10.00")));

    const Mappa mappaFornitori = ClientiFornitoriDati(doc.app, &fornitori).MappaFattureAperte();
    EXPECT_EQ(mappaFornitori.keys(), QStringList({U("2000S1")}));
    EXPECT_EQ(mappaFornitori.value(U("2000S1")).second, U("-40.00"));

    // The base record is the customers' side.
    ClientiFornitori_Parametri base;
    base.csGruppo = U("CUST");
    EXPECT_EQ(ClientiFornitoriDati(doc.app, &base).MappaFattureAperte(), mappa);
}

TEST_F(ClientiFornitoriDatiTest, two_suppliers_invoice_with_one_number_keep_their_own_balances)
{
    doc.Aggiungi(ContBase::ID_TAB_CONTI,
                 {{1011, "2001"}, {1012, "Supplier B"}, {1013, "2"}, {1014, "SUPP"}});
    doc.Movimento(
        {{1010, "20240107"}, {1031, "S1"}, {1350, "4000"}, {1351, "2001"}, {1352, "25.00"}});
    doc.Movimento(
        {{1010, "20240108"}, {1031, "S1"}, {1350, "2000"}, {1351, "1000"}, {1352, "40.00"}});
    doc.app->Ricalcola();
    const Mappa mappa = ClientiFornitoriDati(doc.app, &fornitori).MappaFattureAperte();
    EXPECT_EQ(mappa.value(U("2000S1")).second, QString());
    EXPECT_EQ(mappa.value(U("2001S1")).second, U("-25.00"));
}

TEST_F(ClientiFornitoriDatiTest, totals_give_the_open_invoices_and_their_accounts)
{
    const RigaList totali = ClientiFornitoriDati(doc.app, &clienti).ListaTotaliFatture();
    // Invoice 1, the account 1100, invoice 3, the account 1101: the paid
    // invoice 2 drops out.
    EXPECT_EQ(Colonna(totali, 2015), QStringList({U("1100"), U("1100"), U("1101"), U("1101")}));
    EXPECT_EQ(Colonna(totali, kFattura), QStringList({U("1"), QString(), U("3"), QString()}));
    EXPECT_EQ(Colonna(totali, 2034), QStringList({U("90.00"), U("90.00"), U("10.00"), U("10.00")}));
    EXPECT_EQ(Colonna(totali, 2030),
              QStringList({U("120.00"), U("120.00"), U("10.00"), U("10.00")}));
    EXPECT_EQ(Colonna(totali, 2031), QStringList({U("30.00"), U("30.00"), QString(), QString()}));
    // The first description of the invoice's rows; none leaves it empty.
    EXPECT_EQ(Colonna(totali, kDescrizione),
              QStringList({U("Sale 1"), QString(), QString(), QString()}));
    EXPECT_EQ(Colonna(totali, 2055).first(), U("20240103"));

    // The document's completion list keeps the invoices.
    doc.Gruppi(U("CUST"), U("SUPP"));
    const RigaList lista = doc.app->GetListaFatture();
    EXPECT_EQ(Colonna(lista, 903), QStringList({U("1[1100]"), U("3[1101]"), U("S1[2000]")}));
}

TEST_F(ClientiFornitoriDatiTest, a_reused_journal_gives_every_list_as_a_fresh_one)
{
    ClientiFornitoriDati riusato(doc.app, &clienti);
    riusato.SetRiusaGiornale(true);
    const RigaList prima = riusato.SelezionaRighe(false);
    const JournalTransactions *journal = riusato.GetGiornale().GetJournal().data();
    // The steps append rows: the second list neither reloads nor computes
    // again.
    const RigaList totali = riusato.ListaTotaliFatture();
    EXPECT_EQ(riusato.GetGiornale().GetJournal().data(), journal);
    EXPECT_EQ(Colonna(riusato.SelezionaRighe(false), kFattura), Colonna(prima, kFattura));
    ClientiFornitoriDati nuovo(doc.app, &clienti);
    EXPECT_EQ(Colonna(totali, 2034), Colonna(nuovo.ListaTotaliFatture(), 2034));
    EXPECT_EQ(Colonna(prima, 2050), Colonna(nuovo.SelezionaRighe(false), 2050));
    EXPECT_EQ(prima.Count(), nuovo.SelezionaRighe(false).Count());
}

TEST_F(ClientiFornitoriDatiTest, the_single_filters_apply_only_with_a_value)
{
    clienti.filtraSingoloConto = true;
    clienti.filtraSingoloDocumento = true;
    clienti.csSingoloDocumento = U("1");
    ClientiFornitoriDati dati(doc.app, &clienti);
    // No account given: every account's invoice 1.
    EXPECT_EQ(Colonna(dati.SelezionaRighe(true), 2015),
              QStringList({U("1100"), U("1100"), U("1100")}));
    clienti.csSingoloConto = U("1101");
    EXPECT_EQ(dati.SelezionaRighe(true).Count(), 0);
    // Without filtriSingoli the filters do not apply.
    EXPECT_EQ(dati.SelezionaRighe(false).Count(), 6);
}

TEST_F(ClientiFornitoriDatiTest, the_card_gives_the_invoices_rows_then_its_total_without_number)
{
    clienti.filtraSingoloConto = true;
    clienti.csSingoloConto = U("1100");
    clienti.filtraSingoloDocumento = true;
    clienti.csSingoloDocumento = U("1");
    const RigaList righe = ClientiFornitoriDati(doc.app, &clienti).RigheSchedaFattura();
    EXPECT_EQ(Colonna(righe, kFattura), QStringList({U("1"), U("1"), U("1"), QString()}));
    EXPECT_EQ(Colonna(righe, 2034), QStringList({U("20.00"), U("120.00"), U("90.00"), U("90.00")}));
}

TEST_F(ClientiFornitoriDatiTest, a_single_account_as_group_selects_only_that_account)
{
    clienti.csGruppo = U("1101");
    EXPECT_EQ(ClientiFornitoriDati(doc.app, &clienti).MappaFattureAperte().keys(),
              QStringList({U("11013")}));
}

TEST_F(ClientiFornitoriDatiTest, without_group_application_or_record_there_are_no_invoices)
{
    clienti.csGruppo.clear();
    EXPECT_TRUE(ClientiFornitoriDati(doc.app, &clienti).MappaFattureAperte().isEmpty());
    EXPECT_EQ(ClientiFornitoriDati(doc.app, &clienti).ListaTotaliFatture().Count(), 0);
    EXPECT_TRUE(ClientiFornitoriDati(nullptr, &fornitori).MappaFattureAperte().isEmpty());
    EXPECT_EQ(ClientiFornitoriDati(doc.app, nullptr).ListaTotaliFatture().Count(), 0);
    EXPECT_FALSE(ClientiFornitoriDati(nullptr, &fornitori).CalcolaGiornale());
    EXPECT_EQ(ClientiFornitoriDati(nullptr, &fornitori).TabellaFattureAperte(false, false),
              nullptr);
}

TEST_F(ClientiFornitoriDatiTest, an_opening_transaction_counts_as_the_accounts_opening)
{
    DocFatture vuoto;
    vuoto.Movimento({{1031, "A"}, {1030, "01"}, {1350, "1100"}, {1351, "3000"}, {1352, "5.00"}});
    vuoto.app->Ricalcola();
    const Mappa mappa = ClientiFornitoriDati(vuoto.app, &clienti).MappaFattureAperte();
    EXPECT_EQ(mappa.keys(), QStringList({U("1100openBalance")}));
    EXPECT_EQ(mappa.value(U("1100openBalance")).second, U("5.00"));
}

TEST(LivelloTotale, the_level_between_L_and_the_next_underscore)
{
    const struct
    {
        const char *gruppo;
        int livello;
    } casi[] = {
        {"_L2_x", 2},
        {"_L12_1100_L2_5", 12},
        {"_Lx_y", 0},
        {"_L_x", -1},
        {"_L2", -1},
        {"L2_x", -1},
        {"_l2_x", -1},
        {"", -1},
    };
    for (const auto &c : casi) {
        TipoRiga riga;
        riga.CampoDatiSetString(2005, U(c.gruppo));
        EXPECT_EQ(ClientiFornitoriDati::LivelloTotale(riga), c.livello) << c.gruppo;
    }
}

// The invoices tables.

// Description, DocInvoice, JBalance and bold per row.
QStringList Righe(const KDTabDati *tabella)
{
    QStringList righe;
    if (!tabella)
        return righe;
    for (int i = 0; i < tabella->GetNumeroRighe(); ++i) {
        const TipoRiga &r = tabella->GetRighe().At(i);
        righe << QStringList{r.CampoDatiGetString(kDescrizione),
                             r.CampoDatiGetString(kFattura),
                             r.CampoDatiGetString(2034),
                             r.stile == 1024 ? U("B") : QString()}
                     .join(QLatin1Char('|'));
    }
    return righe;
}

class TabelleFatture : public ::testing::Test
{
protected:
    TabelleFatture()
    {
        CClock::SetFixed(QDate(2024, 5, 1));
        clienti.csGruppo = U("CUST");
    }
    ~TabelleFatture() override { CClock::Reset(); }
    void Vendita(const char *data,
                 const char *fattura,
                 const char *conto,
                 const char *importo,
                 const char *descrizione = "",
                 const char *scadenza = "")
    {
        doc.Movimento({{1010, data},
                       {1016, scadenza},
                       {1031, fattura},
                       {1012, descrizione},
                       {1350, conto},
                       {1351, "3000"},
                       {1352, importo}});
    }
    DocFatture doc;
    Clienti_Parametri clienti;
};

TEST_F(TabelleFatture, one_customer_invoices_by_issue_date_and_no_overall_total)
{
    Vendita("20240420", "A", "1100", "10.00", "Sale A");
    Vendita("20240410", "B", "1100", "20.00", "Sale B");
    doc.app->Ricalcola();
    ClientiFornitoriDati dati(doc.app, &clienti);
    const KDTabDati *tabella = dati.TabellaFattureAperte(false, false);
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(Righe(tabella),
              (QStringList{U("Customer A|||B"),
                           U("Sale B|B|20.00|"),
                           U("Sale A|A|10.00|"),
                           U("Total Customer A||30.00|B")}))
        << Testo(Righe(tabella));
    EXPECT_EQ(tabella->GetProprieta(17), U("CUST"));
    EXPECT_EQ(tabella->GetId(), ContBase::ID_TAB_FATTURE);
}

TEST_F(TabelleFatture, two_customers_give_two_blocks_and_the_overall_total)
{
    Vendita("20240410", "A", "1100", "10.00", "Sale A");
    Vendita("20240411", "B", "1101", "20.00", "Sale B");
    doc.app->Ricalcola();
    ClientiFornitoriDati dati(doc.app, &clienti);
    EXPECT_EQ(Righe(dati.TabellaFattureAperte(false, false)),
              (QStringList{U("Customer A|||B"),
                           U("Sale A|A|10.00|"),
                           U("Total Customer A||10.00|B"),
                           U("|||"),
                           U("Customer B|||B"),
                           U("Sale B|B|20.00|"),
                           U("Total Customer B||20.00|B"),
                           U("|||"),
                           U("Overall total||30.00|B")}));
}

TEST_F(TabelleFatture, overdue_only_leaves_out_what_is_not_yet_due)
{
    Vendita("20240301", "A", "1100", "10.00", "Overdue");
    Vendita("20240410", "B", "1100", "20.00", "Due today", "20240501");
    Vendita("20240415", "C", "1100", "30.00", "Due later", "20240601");
    doc.app->Ricalcola();
    ClientiFornitoriDati dati(doc.app, &clienti);
    EXPECT_EQ(
        Righe(dati.TabellaFattureAperte(false, true)),
        (QStringList{U("Customer A|||B"), U("Overdue|A|10.00|"), U("Total Customer A||10.00|B")}));
}

TEST_F(TabelleFatture, by_due_date_one_period_header_rows_its_total_and_the_overall_total)
{
    // Due 31 March and 26 March: 31 and 36 days past due.
    Vendita("20240301", "A", "1100", "10.00", "Sale A");
    Vendita("20240225", "B", "1101", "20.00", "Sale B");
    doc.app->Ricalcola();
    ClientiFornitoriDati dati(doc.app, &clienti);
    const KDTabDati *tabella = dati.TabellaFattureApertePerScadenza();
    ASSERT_NE(tabella, nullptr);
    EXPECT_EQ(Righe(tabella),
              (QStringList{U("31-60|||B"),
                           U("Sale A|A|10.00|"),
                           U("Sale B|B|20.00|"),
                           U("Total 31-60||30.00|B"),
                           U("|||"),
                           U("Overall total||30.00|B")}))
        << Testo(Righe(tabella));
    // The period's total shows no due date; the invoices theirs.
    EXPECT_EQ(tabella->GetRighe().At(3).CampoDatiGetString(2051), QString());
    EXPECT_EQ(tabella->GetRighe().At(1).CampoDatiGetString(2051), U("20240331"));
}

TEST_F(TabelleFatture, the_vat_prefix_and_the_empty_invoice_key_are_not_shown)
{
    Vendita("20240410", "A", "1100", "10.00", "[VAT/Sales tax] Sale A");
    Vendita("20240411", "", "1100", "5.00", "No number");
    doc.app->Ricalcola();
    ClientiFornitoriDati dati(doc.app, &clienti);
    const QStringList righe = Righe(dati.TabellaFattureAperte(false, false));
    EXPECT_EQ(righe,
              (QStringList{U("Customer A|||B"),
                           U("Sale A|A|10.00|"),
                           U("No number||5.00|"),
                           U("Total Customer A||15.00|B")}))
        << Testo(righe);
}

TEST_F(TabelleFatture, the_statement_without_grouping_lists_every_invoice_by_number)
{
    Vendita("20240410", "B", "1100", "10.00", "Sale B");
    Vendita("20240411", "A", "1101", "20.00", "Sale A");
    doc.app->Ricalcola();
    ClientiFornitoriDati dati(doc.app, &clienti);
    KDTabDati *tabella = dati.TabellaDettaglioFatture();
    ASSERT_NE(tabella, nullptr);
    dati.RimuoviRaggruppamentoConti(tabella);
    EXPECT_EQ(
        Righe(tabella),
        (QStringList{U("Sale A|A|20.00|"), U("Sale B|B|10.00|"), U("Overall total||30.00|B")}));
}

} // namespace
