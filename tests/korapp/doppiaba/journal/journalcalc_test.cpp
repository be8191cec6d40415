/*
 * Checks the journal calculation at two levels. The account cases and the column set test go
 * through a whole document and look at the finished journal, while the others drive a JournalCalc
 * directly and read back the rows it has collected. In the direct tests the calculator and the
 * test share one journal object, which supplies the options and receives the deepest segment
 * level. Together the cases fix how amounts are split into debit and credit, how currencies are
 * converted, how segments are cut up and when a missing date is noticed.
 */
#include "korapp/doppiaba/journal/journalcalc.h"

#include "base/table/tiporiga.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using J = JournalTransactions;
using journaltest::Campi;
using journaltest::DocDoppia;

// Both types must stay above the case tables, which copy them while the objects of this file are
// initialised in order of definition. kDoppia stands for documents with one currency, kDivise for
// those with several.
const TipoFileApp kDoppia = contbasetest::T(100, 100);
const TipoFileApp kDivise = contbasetest::T(100, 120);

// One journal row as the expected fields (an empty text: no field).
using Attesi = std::map<int, const char *>;

// Rows that the accounts produce: openings and previous-year amounts.
struct ContiCase
{
    const char *nome;
    TipoFileApp tipo;
    // An account needs both an account number in 1011 and an amount to give a row: a group, which
    // has only 1010, gives none even with 50.00 as its opening.
    std::vector<Campi> conti;
    // The rate used for previous-year amounts is the one in 1015, not 1014, and the sign of 1013
    // decides the direction. With 1 the amount is divided, 1000.00 / 1.5 = 666.67; with -1 it is
    // multiplied, 1000.00 * 1.5 = 1500.00. Without a rate row the amount is taken over unchanged.
    // With a rate row whose 1015 is blank the converted amount stays empty, and only the account
    // currency amount is kept.
    Campi cambio; // a rate row of table 105, or none
    // Openings come from column 1024 and are dated 20240101. A negative one, -100.00, keeps its
    // sign in J_AMOUNT but appears as 100.00 in the credit columns. The operation type is 1 for an
    // account whose 1013 is 1, but 3 for one whose 1013 is 4.
    bool aperture;
    // Previous-year amounts come from column 1037, are dated 20231231, the day before the
    // openings, and have P1 as origin file.
    bool annoPrecedente;
    // The option works differently on the two sources. Without it a cost centre's opening is
    // dropped, while its previous-year amount still gives a row, with account type 1. With it the
    // first character of the account decides the type of an opening: 2 for a dot, 4 for a comma, 8
    // for a semicolon.
    bool centriCosto;
    // Without this option the opening of a segment account gives no row. With it :A gives a row
    // with an empty J_ACCOUNT and A in J_SEGMENT1, but ::B, one level deeper, still gives nothing.
    bool segmenti;
    // An empty list is a real expectation: the journal must have no rows.
    std::vector<Attesi> righe;
};

const ContiCase kConti[] = {
    {"negative_opening_goes_to_credit",
     kDoppia,
     {{{1011, "1000"}, {1013, "1"}, {1024, "-100.00"}}},
     {},
     true,
     false,
     false,
     false,
     {{{J::J_ACCOUNT, "1000"},
       {J::J_AMOUNT, "-100.00"},
       {J::J_CREDIT_AMOUNT, "100.00"},
       {J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY, "100.00"},
       {J::J_DEBIT_AMOUNT, ""},
       {J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, ""},
       {J::J_OPERATION_TYPE, "1"},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_DESCRIPTION, "Initial balance"},
       {J::J_DATE, "20240101"},
       {J::J_ORIGIN_FILE, "C"}}}},
    {"profit_and_loss_opening_counts_as_movement",
     kDoppia,
     {{{1011, "3000"}, {1013, "4"}, {1024, "50.00"}}},
     {},
     true,
     false,
     false,
     false,
     {{{J::J_ACCOUNT, "3000"},
       {J::J_OPERATION_TYPE, "3"},
       {J::J_DEBIT_AMOUNT, "50.00"},
       {J::J_DESCRIPTION, "Initial balance"}}}},
    {"groups_and_empty_openings_give_nothing",
     kDoppia,
     {{{1010, "1"}, {1024, "50.00"}}, {{1011, "1000"}}},
     {},
     true,
     false,
     false,
     false,
     {}},
    {"cost_centre_opening_without_option",
     kDoppia,
     {{{1011, ".C1"}, {1024, "20.00"}}},
     {},
     true,
     false,
     false,
     false,
     {}},
    {"cost_centre_opening_with_option",
     kDoppia,
     {{{1011, ".C1"}, {1024, "20.00"}},
      {{1011, ",C2"}, {1024, "21.00"}},
      {{1011, ";C3"}, {1024, "22.00"}}},
     {},
     true,
     false,
     true,
     false,
     {{{J::J_ACCOUNT, ".C1"}, {J::J_ACCOUNT_TYPE, "2"}},
      {{J::J_ACCOUNT, ",C2"}, {J::J_ACCOUNT_TYPE, "4"}},
      {{J::J_ACCOUNT, ";C3"}, {J::J_ACCOUNT_TYPE, "8"}}}},
    {"segment_opening_needs_segments",
     kDoppia,
     {{{1011, ":A"}, {1024, "5.00"}}},
     {},
     true,
     false,
     false,
     false,
     {}},
    {"segment_opening_carries_the_segment_only",
     kDoppia,
     {{{1011, ":A"}, {1024, "5.00"}}},
     {},
     true,
     false,
     false,
     true,
     {{{J::J_ACCOUNT, ""},
       {J::J_ACCOUNT_COMPLETE, ":A"},
       {J::J_SEGMENT1, "A"},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_AMOUNT, "5.00"}}}},
    {"deeper_segment_opening_gives_nothing",
     kDoppia,
     {{{1011, "::B"}, {1024, "5.00"}}},
     {},
     true,
     false,
     false,
     true,
     {}},
    {"cost_centre_prior_without_option",
     kDoppia,
     {{{1011, ".C1"}, {1037, "30.00"}}},
     {},
     false,
     true,
     false,
     false,
     {{{J::J_ACCOUNT, ".C1"},
       {J::J_ACCOUNT_TYPE, "1"},
       {J::J_AMOUNT, "30.00"},
       {J::J_OPERATION_TYPE, "3"},
       {J::J_DESCRIPTION, "Previous year amount"},
       {J::J_ORIGIN_FILE, "P1"},
       {J::J_DATE, "20231231"}}}},
    {"cost_centre_prior_with_option",
     kDoppia,
     {{{1011, ".C1"}, {1037, "30.00"}}},
     {},
     false,
     true,
     true,
     false,
     {{{J::J_ACCOUNT, ".C1"}, {J::J_ACCOUNT_TYPE, "2"}}}},
    {"prior_in_currency_multiplier_1",
     kDivise,
     {{{1011, "1000"}, {1050, "EUR"}, {1037, "1000.00"}}},
     {{1010, "EUR"}, {1018, "CHF"}, {1013, "1"}, {1014, "1.4"}, {1015, "1.5"}},
     false,
     true,
     false,
     false,
     {{{J::J_AMOUNT, "666.67"},
       {J::J_AMOUNT_ACCOUNT_CURRENCY, "1000.00"},
       {J::J_ACCOUNT_CURRENCY, ""}}}},
    {"prior_in_currency_multiplier_minus_1",
     kDivise,
     {{{1011, "1000"}, {1050, "EUR"}, {1037, "1000.00"}}},
     {{1010, "EUR"}, {1018, "CHF"}, {1013, "-1"}, {1014, "1.4"}, {1015, "1.5"}},
     false,
     true,
     false,
     false,
     {{{J::J_AMOUNT, "1500.00"}, {J::J_AMOUNT_ACCOUNT_CURRENCY, "1000.00"}}}},
    {"prior_in_currency_without_rate_row",
     kDivise,
     {{{1011, "1000"}, {1050, "USD"}, {1037, "1000.00"}}},
     {},
     false,
     true,
     false,
     false,
     {{{J::J_AMOUNT, "1000.00"}, {J::J_AMOUNT_ACCOUNT_CURRENCY, "1000.00"}}}},
    {"prior_in_currency_zero_opening_rate",
     kDivise,
     {{{1011, "1000"}, {1050, "EUR"}, {1037, "1000.00"}}},
     {{1010, "EUR"}, {1018, "CHF"}, {1013, "1"}, {1014, "1.4"}},
     false,
     true,
     false,
     false,
     {{{J::J_AMOUNT, ""}, {J::J_AMOUNT_ACCOUNT_CURRENCY, "1000.00"}}}},
};

class JournalCalcConti : public ::testing::TestWithParam<ContiCase>
{};

TEST_P(JournalCalcConti, rows_from_the_accounts)
{
    const ContiCase &c = GetParam();
    DocDoppia doc(c.tipo);
    // Keeps the table index of each account, so that the origin of a journal row can be compared
    // with what Aggiungi returned and not with fixed numbers.
    QStringList indici;
    for (const Campi &conto : c.conti)
        indici.append(QString::number(doc.Aggiungi(ContBase::ID_TAB_CONTI, conto)));
    // An empty cambio means that no rate row is added, which is not the same as adding a blank
    // one.
    if (!c.cambio.empty())
        doc.Aggiungi(ContBase::ID_TAB_CAMBI, c.cambio);

    JournalTransactionsParam param;
    param.addOpeningAmounts = c.aperture;
    param.includiAnnoPrecedente = c.annoPrecedente;
    param.addSeparateLineForCostCenters = c.centriCosto;
    param.addSegmenti = c.segmenti;
    const auto journal = doc.Journal(param);
    const RigaList &righe = journal->GetRighe();
    // Stops a case with a wrong row count before the loop can index past the expected rows.
    ASSERT_EQ(righe.Count(), int(c.righe.size()));
    for (int i = 0; i < righe.Count(); ++i) {
        for (const auto &campo : c.righe[size_t(i)])
            EXPECT_EQ(righe.At(i).CampoDatiGetString(campo.first), QString::fromUtf8(campo.second))
                << "row " << i << " field " << campo.first;
        // Ids count from 1 in the order of the rows, one more than the index.
        EXPECT_EQ(righe.At(i).id, i + 1);
        // The origin is compared only for openings, and as one of the added accounts, since some
        // accounts may give no row.
        if (c.aperture) {
            EXPECT_TRUE(indici.contains(righe.At(i).CampoDatiGetString(J::J_ROW_ORIGIN)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalCalcConti,
                         ::testing::ValuesIn(kConti),
                         korvel::NomiCasi(&ContiCase::nome));

// The account, amount and segment columns of one row.
struct RigaContoCase
{
    const char *nome;
    TipoFileApp tipo;
    bool segmenti;
    bool separatoreMeno;
    // The sign picks the side: a negative amount goes to credit without its sign, while zero and
    // empty go to debit. Zero is written there as 0.00, and empty leaves the column empty.
    const char *importo;
    // Counts only in a document with several currencies. There -9.00 is kept and gives 9.00 in
    // credit; with one currency 99.00 is ignored and the plain amount, 10.00, takes its place.
    const char *importoDivisa;
    // The account with its segments, from which the segment columns are cut. The position of a
    // part decides its column: 1000::B leaves J_SEGMENT1 empty and puts B in the next one. Parts
    // after the tenth are dropped.
    const char *completo;
    Attesi attesi;
    // The deepest level filled, not the number of segments: 1000::B gives 2 although it has one
    // segment, twelve parts give 10, and with the option off it stays 0.
    int maxLivello;
};

const RigaContoCase kRigaConto[] = {
    {"empty_amount_goes_to_debit_and_stays_empty",
     kDoppia,
     false,
     false,
     "",
     "",
     "",
     {{J::J_DEBIT_AMOUNT, ""}, {J::J_CREDIT_AMOUNT, ""}, {J::J_AMOUNT, ""}},
     0},
    {"zero_amount_goes_to_debit",
     kDoppia,
     false,
     false,
     "0.00",
     "",
     "",
     {{J::J_DEBIT_AMOUNT, "0.00"},
      {J::J_DEBIT_AMOUNT_ACCOUNT_CURRENCY, "0.00"},
      {J::J_CREDIT_AMOUNT, ""}},
     0},
    {"one_currency_takes_the_amount_for_the_account_currency",
     kDoppia,
     false,
     false,
     "10.00",
     "99.00",
     "",
     {{J::J_AMOUNT_ACCOUNT_CURRENCY, "10.00"}},
     0},
    {"multi_currency_keeps_the_account_currency_amount",
     kDivise,
     false,
     false,
     "-10.00",
     "-9.00",
     "",
     {{J::J_AMOUNT_ACCOUNT_CURRENCY, "-9.00"},
      {J::J_CREDIT_AMOUNT_ACCOUNT_CURRENCY, "9.00"},
      {J::J_CREDIT_AMOUNT, "10.00"}},
     0},
    {"two_segments",
     kDoppia,
     true,
     false,
     "1.00",
     "",
     "1000:A:B",
     {{J::J_SEGMENT1, "A"},
      {J::J_SEGMENT1 + 1, "B"},
      {J::J_SEGMENT1 + 2, ""},
      {J::J_ACCOUNT_COMPLETE, "1000:A:B"}},
     2},
    {"segments_need_the_option",
     kDoppia,
     false,
     false,
     "1.00",
     "",
     "1000:A:B",
     {{J::J_SEGMENT1, ""}},
     0},
    {"empty_part_is_skipped",
     kDoppia,
     true,
     false,
     "1.00",
     "",
     "1000::B",
     {{J::J_SEGMENT1, ""}, {J::J_SEGMENT1 + 1, "B"}},
     2},
    {"minus_separator", kDoppia, true, true, "1.00", "", "1000-A", {{J::J_SEGMENT1, "A"}}, 1},
    {"parts_after_the_tenth_are_dropped",
     kDoppia,
     true,
     false,
     "1.00",
     "",
     "1000:a:b:c:d:e:f:g:h:i:j:k:l",
     {{J::J_SEGMENT1, "a"}, {J::J_SEGMENT1 + 9, "j"}, {2080, ""}, {2081, ""}, {2100, ""}},
     10},
};

class JournalCalcRigaConto : public ::testing::TestWithParam<RigaContoCase>
{};

TEST_P(JournalCalcRigaConto, account_amounts_and_segments)
{
    const RigaContoCase &c = GetParam();
    DocDoppia doc(c.tipo);
    doc.app->datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti = c.separatoreMeno;
    J journal(doc.app);
    // The option belongs to the journal handed to the calculator, and the same object is asked for
    // maxLivelloSegmento afterwards.
    journal.param.addSegmenti = c.segmenti;
    JournalCalc calc(doc.app, &journal, QStringLiteral("C"));
    TipoRiga riga;
    calc.AggiungiRigaConto(riga,
                           QStringLiteral("1000"),
                           QStringLiteral("EUR"),
                           QString::fromUtf8(c.importo),
                           QString::fromUtf8(c.importoDivisa),
                           QString::fromUtf8(c.completo));
    ASSERT_EQ(calc.GetRighe().Count(), 1);
    // The result is read from the calculator's own list, because the row passed in is cleared of
    // its segments for further use.
    const TipoRiga &scritta = calc.GetRighe().At(0);
    for (const auto &campo : c.attesi)
        EXPECT_EQ(scritta.CampoDatiGetString(campo.first), QString::fromUtf8(campo.second))
            << "field " << campo.first;
    // These hold for every case: the account stays 1000 even when the complete text has segments,
    // and the origin file is the text given to the constructor.
    EXPECT_EQ(scritta.CampoDatiGetString(J::J_ACCOUNT), QStringLiteral("1000"));
    EXPECT_EQ(scritta.CampoDatiGetString(J::J_ACCOUNT_CURRENCY), QStringLiteral("EUR"));
    EXPECT_EQ(scritta.CampoDatiGetString(J::J_ORIGIN_FILE), QStringLiteral("C"));
    EXPECT_EQ(journal.maxLivelloSegmento, c.maxLivello);
    // The caller's row starts clean for its next line.
    for (int n = 0; n < J::NumeroSegmenti; ++n)
        EXPECT_TRUE(riga.CampoDatiGetString(J::J_SEGMENT1 + n).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalCalcRigaConto,
                         ::testing::ValuesIn(kRigaConto),
                         korvel::NomiCasi(&RigaContoCase::nome));

// The transaction-currency columns.
struct DivisaCase
{
    const char *nome;
    TipoFileApp tipo;
    // Mixes columns of the transaction (1370 currency, 1352 amount, 1371 amount in that currency)
    // with journal columns already filled in for the line.
    Campi riga;
    // The transaction's currency comes first if it is foreign, then the account's currency, then
    // the basic one, CHF here. A document with one currency gives CHF even when the transaction
    // says EUR.
    const char *divisa;
    // For a foreign transaction the line's amount is converted and keeps its sign: -200.00 with
    // 150.00 for 200.00 gives -150.00. If 1352 is missing there is nothing to convert with, and
    // both amount and rate stay empty.
    const char *importo;
    // The transaction's own ratio with twelve decimals, 150.00 / 200.00 = 0.750000000000. It stays
    // empty when the amount is taken from the account currency or the basic currency.
    const char *cambio;
    // The field whose text the amount in the transaction's currency is
    // shared with; 0: a text of its own.
    int condiviso = 0;
};

const DivisaCase kDivisa[] = {
    {"foreign_transaction_rate_from_its_amounts",
     kDivise,
     {{1370, "EUR"}, {1352, "200.00"}, {1371, "150.00"}, {J::J_AMOUNT, "-200.00"}},
     "EUR",
     "-150.00",
     "0.750000000000"},
    {"foreign_transaction_without_amount",
     kDivise,
     {{1370, "EUR"}, {1371, "150.00"}, {J::J_AMOUNT, "-200.00"}},
     "EUR",
     "",
     ""},
    {"account_currency_otherwise",
     kDivise,
     {{1370, "CHF"},
      {J::J_AMOUNT, "10.00"},
      {J::J_ACCOUNT_CURRENCY, "USD"},
      {J::J_AMOUNT_ACCOUNT_CURRENCY, "9.00"}},
     "USD",
     "9.00",
     ""},
    {"foreign_amount_as_in_the_account_currency",
     kDivise,
     {{1370, "EUR"},
      {1352, "200.00"},
      {1371, "150.00"},
      {J::J_AMOUNT, "200.00"},
      {J::J_ACCOUNT_CURRENCY, "EUR"},
      {J::J_AMOUNT_ACCOUNT_CURRENCY, "150.00"}},
     "EUR",
     "150.00",
     "0.750000000000",
     J::J_AMOUNT_ACCOUNT_CURRENCY},
    {"foreign_amount_as_the_transaction_holds_it",
     kDivise,
     {{1370, "EUR"},
      {1352, "200.00"},
      {1371, "150.00"},
      {J::J_AMOUNT, "200.00"},
      {J::J_ACCOUNT_CURRENCY, "CHF"},
      {J::J_AMOUNT_ACCOUNT_CURRENCY, "200.00"}},
     "EUR",
     "150.00",
     "0.750000000000",
     1371},
    {"foreign_amount_of_the_other_sign_is_its_own",
     kDivise,
     {{1370, "EUR"},
      {1352, "200.00"},
      {1371, "150.00"},
      {J::J_AMOUNT, "-200.00"},
      {J::J_ACCOUNT_CURRENCY, "EUR"},
      {J::J_AMOUNT_ACCOUNT_CURRENCY, "-150.50"}},
     "EUR",
     "-150.00",
     "0.750000000000"},
    {"basic_currency", kDivise, {{J::J_AMOUNT, "10.00"}}, "CHF", "10.00", ""},
    {"one_currency_document",
     kDoppia,
     {{1370, "EUR"}, {1352, "200.00"}, {1371, "150.00"}, {J::J_AMOUNT, "10.00"}},
     "CHF",
     "10.00",
     ""},
};

class JournalCalcDivisa : public ::testing::TestWithParam<DivisaCase>
{};

TEST_P(JournalCalcDivisa, transaction_currency_columns)
{
    const DivisaCase &c = GetParam();
    DocDoppia doc(c.tipo);
    J journal(doc.app);
    JournalCalc calc(doc.app, &journal, QStringLiteral("C"));
    TipoRiga riga = journaltest::Riga(c.riga);
    calc.AggiungiRiga(riga);
    // Takes no row, so it works on what the calculator already holds and has to follow
    // AggiungiRiga.
    calc.AggiungiDatiDivisaMovimento();
    const TipoRiga &scritta = calc.GetRighe().At(0);
    EXPECT_EQ(scritta.CampoDatiGetString(J::J_TRANSACTION_CURRENCY), QString::fromUtf8(c.divisa));
    EXPECT_EQ(scritta.CampoDatiGetString(J::J_AMOUNT_TRANSACTION_CURRENCY),
              QString::fromUtf8(c.importo));
    EXPECT_EQ(scritta.CampoDatiGetString(J::J_TRANSACTION_CURRENCY_CONVERSION_RATE),
              QString::fromUtf8(c.cambio));
    if (c.condiviso != 0) {
        // Compares the addresses of the characters, not the texts. QString copies share their
        // buffer until one is changed, so an equal text built anew would pass the checks above and
        // fail here.
        EXPECT_EQ(scritta.CampoDatiGetRef(J::J_AMOUNT_TRANSACTION_CURRENCY).constData(),
                  scritta.CampoDatiGetRef(c.condiviso).constData());
    }
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         JournalCalcDivisa,
                         ::testing::ValuesIn(kDivisa),
                         korvel::NomiCasi(&DivisaCase::nome));

TEST(JournalCalc, undated_movement_is_noticed)
{
    DocDoppia doc;
    J journal(doc.app);
    JournalCalc calc(doc.app, &journal, QStringLiteral("C"));
    // An opening, operation type 1, may lack a date without being noticed; the movement below,
    // type 3, may not. Checking the flag after each row shows which of the two sets it.
    TipoRiga apertura = contbasetest::Riga({{J::J_OPERATION_TYPE, "1"}});
    calc.AggiungiRigaConto(
        apertura, QStringLiteral("1000"), QString(), QStringLiteral("1.00"), QString(), QString());
    EXPECT_FALSE(calc.HasMovimentiSenzaData());
    TipoRiga movimento = contbasetest::Riga({{J::J_OPERATION_TYPE, "3"}});
    calc.AggiungiRigaConto(
        movimento, QStringLiteral("1000"), QString(), QStringLiteral("1.00"), QString(), QString());
    EXPECT_TRUE(calc.HasMovimentiSenzaData());
    // Noticing the missing date changes nothing in the rows: both are kept, and both dates stay
    // empty.
    EXPECT_EQ(journaltest::Colonna(calc.GetRighe(), J::J_DATE), QStringList({"", ""}));
}

TEST(JournalCalc, column_set_is_the_transactions_then_the_journal_columns)
{
    DocDoppia doc;
    // No option is set here, yet the columns must be complete: the set does not depend on rows
    // being there.
    JournalTransactionsParam param;
    const auto journal = doc.Journal(param);
    const Vista &colonne = journal->GetColonne();
    EXPECT_TRUE(colonne.NcdExist(1010));
    EXPECT_TRUE(colonne.NcdExist(1350));
    EXPECT_TRUE(colonne.NcdExist(J::J_AMOUNT));
    EXPECT_TRUE(colonne.NcdExist(J::J_VAT_TAXABLE));
    // Position matters as well as presence: a transaction column has to come before a journal
    // column.
    EXPECT_LT(colonne.GetPosByNcd(1010), colonne.GetPosByNcd(J::J_DATE));
    // An empty journal still counts as complete.
    EXPECT_EQ(journal->GetRighe().Count(), 0);
    EXPECT_TRUE(journal->IsCompleto());
}

} // namespace
