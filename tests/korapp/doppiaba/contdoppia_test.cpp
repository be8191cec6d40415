/*
 * Builds double-entry documents in memory and checks how the application sets them up: flags and
 * tables per file type, column definitions, the fixed rows of the totals table and the case of
 * account codes. A second group puts values by hand into fields the document does not use, runs
 * CompletaStruttura and checks which fields were emptied, moved or kept. A third group completes
 * an empty transaction row from an open invoice, where the typed number and the previous text
 * together pick the invoice. The last test goes through a real file, with each document released
 * before its file is read back. Rows and fields are addressed by numeric table and column ids
 * throughout.
 */
#include "korapp/doppiaba/contdoppia.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/storiaundo.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/services/posizionecella.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/korapp/contbase/fatturetestsupport.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/strumentiprogramma.h"
#include "tests/support/testenvironment.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using contbasetest::Riga;
using contbasetest::T;

namespace {

// The support document plus a way to list its tables. The inherited constructors take the file
// type and up to two optional switches, which the tests below use to get the tables 106 and 107.
struct Documento : contdoppiatest::DocumentoDoppia
{
    using DocumentoDoppia::DocumentoDoppia;
    std::set<int> Tabelle() const
    {
        // A set sorts the ids and drops repeats, so the comparison with the expected tables does
        // not depend on the order in which the document lists them.
        std::set<int> ids;
        for (const KDTabDati *t : cartella->GetListaDataUnit(false, true))
            ids.insert(t->GetId());
        return ids;
    }
};

// One file type with what the document built from it must show. The budget flag is an input for
// the constructor, while iva, divise and tabelle are expected results.
struct TipoCase
{
    const char *nome;
    TipoFileApp tipo;
    bool budget;
    bool iva;
    bool divise;
    std::set<int> tabelle;
};

// Tables 100, 103, 120 and 150 are in every case. Currencies add 105, VAT adds 110 and 111, so
// type 130 with both expects {100, 103, 105, 110, 111, 120, 150}. The last two cases, another
// version number and a number with no meaning of its own (170), must behave like the plain type
// and not fail. A new file type needs a row here.
const TipoCase kTipi[] = {
    {"plain", T(100, 100), false, false, false, {100, 103, 120, 150}},
    {"plain_with_budget_and_items",
     T(100, 100),
     true,
     false,
     false,
     {100, 103, 106, 107, 120, 150}},
    {"vat", T(100, 110), false, true, false, {100, 103, 110, 111, 120, 150}},
    {"currencies", T(100, 120), false, false, true, {100, 103, 105, 120, 150}},
    {"vat_currencies", T(100, 130), false, true, true, {100, 103, 105, 110, 111, 120, 150}},
    {"currencies_140", T(100, 140), false, false, true, {100, 103, 105, 120, 150}},
    {"vat_currencies_150", T(100, 150), false, true, true, {100, 103, 105, 110, 111, 120, 150}},
    {"other_version", TipoFileApp(100, 100, 7), false, false, false, {100, 103, 120, 150}},
    {"unlisted_number", T(100, 170), false, false, false, {100, 103, 120, 150}},
};

class ContDoppiaTipi : public ::testing::TestWithParam<TipoCase>
{};

TEST_P(ContDoppiaTipi, flags_and_tables_follow_the_file_type)
{
    const TipoCase &c = GetParam();
    // One flag feeds both optional switches, so a case has 106 and 107 together or neither of
    // them.
    Documento doc(c.tipo, c.budget, c.budget);
    EXPECT_EQ(doc.app->datiBaseConta.tipoContabilita, ContBase::TIPO_DOPPIA);
    EXPECT_EQ(doc.app->datiBaseConta.conIva, c.iva);
    EXPECT_EQ(doc.app->datiBaseConta.conMultiDivisa, c.divise);
    // False is expected for the currency types too: a freshly built document never starts with
    // this flag on.
    EXPECT_FALSE(doc.app->divisa2Pronta);
    EXPECT_EQ(doc.cartella->GetIdTabellaIniziale(), ContBase::ID_TAB_MOVIMENTI);
    EXPECT_EQ(doc.Tabelle(), c.tabelle);
    // Linking has to succeed for each type, including the plain ones that have no currency table
    // 105 and no VAT tables 110 and 111.
    EXPECT_TRUE(doc.app->CollegaTabelle());
}

INSTANTIATE_TEST_SUITE_P(Tipi,
                         ContDoppiaTipi,
                         ::testing::ValuesIn(kTipi),
                         korvel::NomiCasi(&TipoCase::nome));

// One column and the definition it must have. The column is found by table and ncd together,
// because the same ncd occurs in several tables with different settings: 1010 is 100 wide in table
// 100 but 150 wide in table 150.
struct ColonnaCase
{
    const char *nome;
    int tabella;
    int ncd;
    const char *nomeXml;
    const char *intestazione;
    int larghezza;
    int tipo;
};

// Names and headings are compared exactly, so the space at the end of "Debit A/C " is part of the
// expected text. The XML name and the heading are separate values: 1058 is "BalanceCurrency2" by
// name but shows just "Balance", so two columns may share a heading while their names keep them
// apart.
const ColonnaCase kColonne[] = {
    {"accounts_group", 100, 1010, "Group", "Group", 100, TipoDefCampo::TESTO},
    {"accounts_disable", 100, 1021, "Disable", "Disable", 100, TipoDefCampo::NUMERO},
    {"accounts_exchange_diff_account",
     100,
     1062,
     "AccountExchangeDifference",
     "Exch. rate Diff. Acct.",
     250,
     TipoDefCampo::TESTO},
    {"accounts_debit", 100, 1026, "Debit", "Debit", 250, TipoDefCampo::IMPORTO},
    {"accounts_balance_currency2",
     100,
     1058,
     "BalanceCurrency2",
     "Balance",
     250,
     TipoDefCampo::IMPORTO},
    {"accounts_period_end", 100, 1033, "PeriodEnd", "Period End", 250, TipoDefCampo::IMPORTO},
    {"transactions_debit_account",
     103,
     1350,
     "AccountDebit",
     "Debit A/C ",
     140,
     TipoDefCampo::TESTO},
    {"transactions_rate", 103, 1372, "ExchangeRate", "Exchange Rate", 220, TipoDefCampo::NUMERO},
    {"transactions_formula_currency",
     103,
     1067,
     "FormulaAmountCurrency",
     "Formula Currency",
     300,
     TipoDefCampo::TESTO},
    {"transactions_total", 103, 1064, "AmountTotal", "Total", 250, TipoDefCampo::IMPORTO},
    {"card_contra_account", 120, 1355, "ContraAccount", "C-Acct.", 150, TipoDefCampo::TESTO},
    {"card_balance_currency",
     120,
     1377,
     "BalanceCurrency",
     "Balance Currency",
     220,
     TipoDefCampo::IMPORTO},
    {"totals_group", 150, 1010, "Group", "Group", 150, TipoDefCampo::TESTO},
    {"totals_balance", 150, 1025, "Balance", "Balance", 250, TipoDefCampo::IMPORTO},
    {"totals_keep", 150, 1019, "ReportKeepRows", "Keep", 200, TipoDefCampo::VEROFALSO},
};

class ContDoppiaColonne : public ::testing::TestWithParam<ColonnaCase>
{};

TEST_P(ContDoppiaColonne, column_from_its_text_entry)
{
    const ColonnaCase &c = GetParam();
    // Type 130 has both VAT and currencies on, so the currency columns among the cases, such as
    // 1058, 1372 and 1377, are checked in a document that uses them.
    Documento doc(T(100, 130));
    const KDTabDati *tabella = doc.cartella->GetDataUnit(c.tabella);
    ASSERT_NE(tabella, nullptr);
    const TipoColonna colonna = tabella->GetColonnaByNcd(c.ncd);
    // Stops here when the table has no such ncd, since the checks that follow would then describe
    // an invalid column.
    ASSERT_TRUE(colonna.IsValid());
    EXPECT_EQ(colonna.GetNomeCampoXML(), QLatin1String(c.nomeXml));
    EXPECT_EQ(colonna.GetIntestazione1(), QLatin1String(c.intestazione));
    EXPECT_EQ(colonna.GetLarghezza(), c.larghezza);
    EXPECT_EQ(colonna.GetDefCampo().tipo, c.tipo);
    EXPECT_TRUE(colonna.IsDiSistema());
}

INSTANTIATE_TEST_SUITE_P(Colonne,
                         ContDoppiaColonne,
                         ::testing::ValuesIn(kColonne),
                         korvel::NomiCasi(&ColonnaCase::nome));

// The totals table is filled when the document is made, so the test reads it straight away without
// adding rows or recalculating.
TEST(ContDoppia, totals_have_twelve_kept_rows_in_the_document_language)
{
    Documento doc(T(100, 100));
    const KDTabDati *totali = doc.cartella->GetDataUnit(ContBase::ID_TAB_TOTALI);
    ASSERT_NE(totali, nullptr);
    // This must be an ASSERT: the loop below reads rows by index up to the same constant, and both
    // text arrays need exactly that many entries.
    ASSERT_EQ(totali->GetRighe().Count(), ContDoppia::NUMERO_RIGHE_TOTALI);
    // Read the two arrays in parallel: gruppi[i] is the row's own group in 1010 and gr[i] the
    // group it is added to in 1014. Rows "1" and "2" go into "01", rows "3" and "4" into "02", and
    // "01" and "02" into "00". Row "00" and the classes 5 to 9 go nowhere, hence the empty texts.
    const char *gruppi[] = {"1", "2", "01", "3", "4", "02", "00", "5", "6", "7", "8", "9"};
    const char *gr[] = {"01", "01", "00", "02", "02", "00", "", "", "", "", "", ""};
    for (int i = 0; i < ContDoppia::NUMERO_RIGHE_TOTALI; ++i) {
        const TipoRiga &r = totali->GetRighe().At(i);
        EXPECT_EQ(r.CampoDatiGetString(1010), QLatin1String(gruppi[i])) << i;
        EXPECT_EQ(r.CampoDatiGetString(1014), QLatin1String(gr[i])) << i;
        EXPECT_EQ(r.CampoDatiGetString(1019), QStringLiteral("1")) << i;
    }
    EXPECT_EQ(totali->GetRighe().At(0).CampoDatiGetString(1012), QStringLiteral("Total Assets"));
    // Index 9 is class 7 and not class 9, because the three sum rows "01", "02" and "00" stand
    // among the classes.
    EXPECT_EQ(totali->GetRighe().At(9).CampoDatiGetString(1012), QStringLiteral("Total class 7"));
}

TEST(ContDoppia, account_and_group_columns_upper_case_unless_lower_case_allowed)
{
    for (const bool minuscolo : {false, true}) {
        Documento doc(T(100, 100));
        // The option is set before CreaTabConti because the new table takes the case of its code
        // columns from it. The checks look at that new table, not at the accounts table the
        // document already had.
        doc.app->datiBaseConta.conContiMinuscolo = minuscolo;
        const auto conti = doc.app->CreaTabConti();
        for (int ncd : {1010, 1011, 1014})
            EXPECT_EQ(conti->GetColonnaByNcd(ncd).GetDefCampo().maiuscolo, !minuscolo) << ncd;
        // The description column takes text as typed under either setting; the option concerns
        // just the account and group columns.
        EXPECT_FALSE(conti->GetColonnaByNcd(1012).GetDefCampo().maiuscolo);
        EXPECT_EQ(conti->GetColonnaByNcd(1011).GetNomeCampoXML(), QStringLiteral("Account"));
        EXPECT_EQ(conti->GetColonnaByNcd(1026).GetNomeCampoXML(), QStringLiteral("Debit"));
    }
}

TEST(ContDoppia, plain_document_loses_currency_fields)
{
    // The extra switch gives the document table 106, which is needed for the formula row added
    // below.
    Documento doc(T(100, 100), true);
    contbasetest::Aggiungi(doc.cartella.get(),
                           100,
                           Riga({{1011, "1000"},
                                 {1050, "EUR"},
                                 {1051, "5"},
                                 {1052, "6"},
                                 {1053, "1"},
                                 {1054, "2"},
                                 {1058, "7"}}));
    contbasetest::Aggiungi(doc.cartella.get(),
                           103,
                           Riga({{1352, "10"},
                                 {1370, "EUR"},
                                 {1371, "9"},
                                 {1372, "1.1"},
                                 {1401, "3"},
                                 {1403, "4"},
                                 {1208, "5"},
                                 {1210, "6"},
                                 {1212, "7"}}));
    // This row differs from the ones above: its formula sits in the currency formula field 1067
    // and must not be lost. CompletaStruttura moves "x*2" to 1066, the plain formula field, and
    // leaves 1067 empty.
    contbasetest::Aggiungi(doc.cartella.get(), 106, Riga({{1067, "x*2"}, {1370, "EUR"}}));
    doc.app->datiBaseConta.contoUtiliDiCambio = QStringLiteral("6949");
    EXPECT_TRUE(doc.app->CompletaStruttura(doc.cartella.get()));
    // Valori gives one text per row, and joining them without a separator yields an empty string
    // only if the field is blank in each row. The same trick below proves that "1000" and "10" are
    // the sole values left in their columns.
    for (int ncd : {1050, 1051, 1052, 1053, 1054, 1058})
        EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), 100, ncd).join(QString()), QString())
            << ncd;
    for (int ncd : {1370, 1371, 1372, 1401, 1403, 1208, 1210, 1212})
        EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), 103, ncd).join(QString()), QString())
            << ncd;
    EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), 100, 1011).join(QString()),
              QStringLiteral("1000"));
    EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), 103, 1370).join(QString()), QString());
    EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), 103, 1352).join(QString()),
              QStringLiteral("10"));
    EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), 106, 1066).join(QString()),
              QStringLiteral("x*2"));
    EXPECT_EQ(contbasetest::Valori(doc.cartella.get(), 106, 1067).join(QString()), QString());
    // The clean-up reaches the settings as well as the rows: the exchange profit account set to
    // 6949 has no use without currencies and is cleared.
    EXPECT_TRUE(doc.app->datiBaseConta.contoUtiliDiCambio.isEmpty());
}

// One combination of the two options. The flags serve twice, first as settings of the application
// and then as the expectation: a field must be empty exactly when its flag is off.
struct CampiNonUsatiCase
{
    const char *nome;
    bool iva;
    bool quantita;
};

// The VAT fields leave the transactions and budget rows of a document
// without VAT, the quantity fields the transactions of one without them;
// whatever the document uses stays, and the other fields too.
TEST(ContDoppia, unused_vat_and_quantity_fields_leave_the_transactions)
{
    const CampiNonUsatiCase casi[] = {
        {"neither", false, false},
        {"vat_only", true, false},
        {"quantities_only", false, true},
        {"both", true, true},
    };
    // VAT: 1100 1111 1205 1206; quantities: 1035 1038.
    constexpr int kIva[] = {1100, 1111, 1205, 1206};
    constexpr int kQuantita[] = {1035, 1038};
    for (const CampiNonUsatiCase &caso : casi) {
        // A new document for each case, since emptied fields would not come back for the next one.
        // The file type stays plain throughout and the flags are then set by hand, so the clean-up
        // is shown to follow the settings of the application: with iva on, the VAT fields stay
        // even in a 100,100 file.
        Documento doc(T(100, 100), true);
        doc.app->datiBaseConta.conIva = caso.iva;
        doc.app->datiBaseConta.conColonneQuantita = caso.quantita;
        const TipoRiga riga = Riga({{1010, "20260105"},
                                    {1035, "3"},
                                    {1038, "kg"},
                                    {1100, "V1"},
                                    {1111, "8.1"},
                                    {1205, "a"},
                                    {1206, "b"},
                                    {1350, "1000"},
                                    {1352, "10"}});
        // A row with none of them, before and after one with them.
        const int prima = doc.Aggiungi(103, Riga({{1010, "20260104"}, {1352, "5"}}));
        const int con = doc.Aggiungi(103, riga);
        const int dopo = doc.Aggiungi(103, Riga({{1010, "20260106"}, {1352, "6"}}));
        // The same row goes into transactions and budget because the rules differ. In the case
        // "vat_only" both tables keep 1100, but 1035 is emptied in 103 and still filled in 106.
        const int budget = doc.Aggiungi(106, riga);
        EXPECT_TRUE(doc.app->CompletaStruttura(doc.cartella.get()));
        for (const int ncd : kIva) {
            EXPECT_EQ(doc.Campo(103, con, ncd).isEmpty(), !caso.iva) << caso.nome << " " << ncd;
            EXPECT_EQ(doc.Campo(106, budget, ncd).isEmpty(), !caso.iva) << caso.nome << " " << ncd;
        }
        for (const int ncd : kQuantita) {
            EXPECT_EQ(doc.Campo(103, con, ncd).isEmpty(), !caso.quantita) << caso.nome << " " << ncd;
            // The budget keeps its quantities.
            EXPECT_FALSE(doc.Campo(106, budget, ncd).isEmpty()) << caso.nome << " " << ncd;
        }
        for (const int ncd : {1010, 1350, 1352})
            EXPECT_EQ(doc.Campo(103, con, ncd), riga.CampoDatiGetString(ncd)) << caso.nome << " " << ncd;
        // The neighbouring rows have nothing to remove and must come through untouched, which
        // would show a clean-up that writes to the wrong row or stops at the first row without
        // such fields.
        EXPECT_EQ(doc.Campo(103, prima, 1352), QStringLiteral("5")) << caso.nome;
        EXPECT_EQ(doc.Campo(103, dopo, 1352), QStringLiteral("6")) << caso.nome;
    }
}

// The completion text of an open invoice, as the invoice column offers it.
QString TestoFattura(ContBase *app, const QString &chiave)
{
    // Column 903 holds the key, the invoice number followed by the account in brackets, as in
    // "F1[1100]". The row index is used only after a successful search, and an empty result means
    // that no open invoice has that key.
    const RigaList fatture = app->GetListaFatture();
    int indice = -1;
    return fatture.TrovaRiga(903, chiave, indice) ? fatture.At(indice).CampoDatiGetString(904)
                                                  : QString();
}

TEST(ContDoppia, payment_completed_from_open_invoice)
{
    fatturetest::DocFatture doc;
    // A customer invoice, and a cost centre as the suppliers' account.
    doc.Aggiungi(ContBase::ID_TAB_CONTI, {{1011, ".P1"}, {1012, "Project"}});
    doc.Movimento(
        {{1031, "F1"}, {1012, "Invoice"}, {1350, "1100"}, {1351, "3000"}, {1352, "100.00"}});
    doc.Movimento({{1031, "F2"},
                   {1012, "Invoice"},
                   {1350, "1000"},
                   {1351, "3000"},
                   {1352, "20.00"},
                   {1020, "-P1"}});
    doc.Gruppi(QStringLiteral("1100"), QStringLiteral(".P1"));
    const int nuova = doc.Movimento({});
    ContDoppia *app = doc.app;
    // The target is the invoice column 1031 of the still empty row in table 103.
    const PosizioneCella pos(103, 1, nuova, 1031, 0);
    KDTabDati *mov = doc.Tabella(103);
    // Taken now because it is needed later as typed text. It starts with the account in brackets,
    // then the account's description and the invoice's own.
    const QString testoF2 = TestoFattura(app, QStringLiteral("F2[.P1]"));
    ASSERT_TRUE(testoF2.startsWith(QStringLiteral("[.P1];Project;Invoice;")))
        << qPrintable(testoF2);

    // Three refusals: a cell outside the transactions table, a number no invoice has, and a call
    // while a recalculation runs. The third uses the very arguments that succeed further down, so
    // the flag alone causes the refusal, and it has to be reset before the next call.
    EXPECT_FALSE(app->CompletaRigaDaTesto(
        PosizioneCella(100, 1, 0, 1031, 0), QStringLiteral("F1"), QString()));
    EXPECT_FALSE(app->CompletaRigaDaTesto(pos, QStringLiteral("NONE"), QString()));
    app->ricalcoloInCorso = true;
    EXPECT_FALSE(app->CompletaRigaDaTesto(pos, QStringLiteral("F1"), QStringLiteral("[1100];x")));
    app->ricalcoloInCorso = false;

    ASSERT_NE(doc.cartella->GetStoriaUndo(), nullptr);
    ASSERT_TRUE(doc.cartella->GetStoriaUndo()->IsAbilitato());
    // Counted just before the completion, to show below that filling several fields of the row
    // adds a single undo step.
    const int undoPrima = doc.cartella->GetStoriaUndo()->GetNumeroUndo();
    ASSERT_TRUE(app->CompletaRigaDaTesto(pos, QStringLiteral("F1"), QStringLiteral("[1100];x")));
    TipoRiga r;
    mov->GetRiga(nuova, r);
    // F1 debited the customer 1100 with 100.00, so its payment has 1100 on the credit side with
    // the same amount. The description puts "Payment" before the invoice's own text.
    EXPECT_EQ(r.CampoDatiGetString(1351), QStringLiteral("1100"));
    EXPECT_EQ(r.CampoDatiGetString(1352), QStringLiteral("100.00"));
    EXPECT_EQ(r.CampoDatiGetString(1031), QStringLiteral("F1"));
    EXPECT_EQ(r.CampoDatiGetString(1012), QStringLiteral("Payment Invoice"));
    EXPECT_EQ(doc.cartella->GetStoriaUndo()->GetNumeroUndo(), undoPrima + 1);
    // The payment closed F1.
    EXPECT_TRUE(TestoFattura(app, QStringLiteral("F1[1100]")).isEmpty());

    // Found through its completion text; a cost centre goes to 1020, the
    // amount already there stays.
    ASSERT_TRUE(app->CompletaRigaDaTesto(pos, testoF2, QString()));
    mov->GetRiga(nuova, r);
    // F2 was posted to "-P1", so its payment carries the cost centre with the opposite sign, "P1".
    // The row still holds 100.00 from the first completion, and F2's 20.00 does not replace it.
    EXPECT_EQ(r.CampoDatiGetString(1020), QStringLiteral("P1"));
    EXPECT_EQ(r.CampoDatiGetString(1352), QStringLiteral("100.00"));
}

TEST(ContDoppia, open_invoice_sought_by_number_and_account_of_the_previous_text)
{
    // The two invoices differ in amount, 50.00 for account 2000 and 70.00 for account 1100, so the
    // amount in the completed row tells which one was picked.
    fatturetest::DocFatture doc;
    // Same number, two counterparts.
    doc.Movimento({{1031, "F9"}, {1350, "4000"}, {1351, "2000"}, {1352, "50.00"}});
    doc.Movimento({{1031, "F9"}, {1350, "1100"}, {1351, "3000"}, {1352, "70.00"}});
    doc.Gruppi(QStringLiteral("CUST"), QStringLiteral("SUPP"));
    const int nuova = doc.Movimento({});
    const PosizioneCella pos(103, 1, nuova, 1031, 0);
    KDTabDati *mov = doc.Tabella(103);
    TipoRiga r;

    // The account in brackets at the start of the previous text settles which F9 is meant; the
    // rest of that text, "x" here, plays no part in the choice.
    ASSERT_TRUE(
        doc.app->CompletaRigaDaTesto(pos, QStringLiteral("F9"), QStringLiteral("[1100];x")));
    mov->GetRiga(nuova, r);
    EXPECT_EQ(r.CampoDatiGetString(1352), QStringLiteral("70.00"));
    EXPECT_EQ(r.CampoDatiGetString(1351), QStringLiteral("1100"));

    // The row must be emptied first. An amount already present is kept, so 70.00 would remain and
    // hide which invoice the second completion found.
    mov->SetRiga(nuova, TipoRiga());
    ASSERT_TRUE(
        doc.app->CompletaRigaDaTesto(pos, QStringLiteral("F9"), QStringLiteral("[2000];y")));
    mov->GetRiga(nuova, r);
    EXPECT_EQ(r.CampoDatiGetString(1352), QStringLiteral("50.00"));
    // A supplier's open invoice is paid from the debit side.
    EXPECT_EQ(r.CampoDatiGetString(1350), QStringLiteral("2000"));

    // The number alone names no invoice.
    mov->SetRiga(nuova, TipoRiga());
    EXPECT_FALSE(doc.app->CompletaRigaDaTesto(pos, QStringLiteral("F9"), QString()));
}

TEST(ContDoppia, file_saved_as_100_130_reopens_with_a_double_entry_application)
{
    korvel::StrumentiProgramma<> strumenti;
    KorCartMgr &mgr = strumenti.mgr;
    // Declared after strumenti, so it is destroyed before the manager, and both stay alive until
    // the last document has been read and released.
    contdoppiatest::ApplicazioniRegistrate applicazioni;
    const QString cartella =
        QDir(TestEnvironment::TempFolder()).filePath(QStringLiteral("contdoppia"));
    QDir().mkpath(cartella);
    const QString percorso = QDir(cartella).filePath(QStringLiteral("doppia.ac2"));

    KorCartella *nuovo = mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(T(100, 130)), false);
    ASSERT_NE(nuovo, nullptr);
    ASSERT_NE(dynamic_cast<ContDoppia *>(nuovo->GetApplicazione()), nullptr);
    contbasetest::Aggiungi(nuovo, 100, Riga({{1011, "1000"}, {1050, "EUR"}}));
    EXPECT_TRUE(nuovo->SalvaFile(percorso, false, false));
    // Released before the read, so that the checks below concern what came from the file. The
    // pointer is not used again.
    mgr.RilasciaCartella(nuovo, false);
    KorCartella *letto = mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(letto, nullptr);
    // The reader is not told which application to create. The cast succeeds only if a ContDoppia
    // was attached to the document, and its VAT and currency flags must match type 130 again.
    auto *app = dynamic_cast<ContDoppia *>(letto->GetApplicazione());
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->datiBaseConta.conIva);
    EXPECT_TRUE(app->datiBaseConta.conMultiDivisa);
    EXPECT_TRUE(contbasetest::Valori(letto, 100, 1050).contains(QStringLiteral("EUR")));
    // Must come before the second half, which saves another document under the same path and uses
    // this pointer again.
    mgr.RilasciaCartella(letto, false);

    // A plain file that still holds currency data reopens without it.
    KorCartella *semplice =
        mgr.CreaNuovaCartellaDialogo(ParametriNuovaCartella(T(100, 100)), false);
    ASSERT_NE(semplice, nullptr);
    contbasetest::Aggiungi(semplice, 100, Riga({{1011, "1000"}, {1050, "EUR"}, {1052, "3"}}));
    EXPECT_TRUE(semplice->SalvaFile(percorso, false, false));
    mgr.RilasciaCartella(semplice, false);
    letto = mgr.LeggiDaFile(percorso, QString(), false, false, false, false, false);
    ASSERT_NE(letto, nullptr);
    // The account code 1000 survives while its currency and currency amount are gone. The check
    // covers saving and reading together and does not tell which of them empties the fields.
    EXPECT_EQ(contbasetest::Valori(letto, 100, 1050).join(QString()), QString());
    EXPECT_EQ(contbasetest::Valori(letto, 100, 1052).join(QString()), QString());
    EXPECT_TRUE(contbasetest::Valori(letto, 100, 1011).contains(QStringLiteral("1000")));
    mgr.RilasciaCartella(letto, false);

    // Comes after the last release, when no document read from the folder is in use any more.
    QDir(cartella).removeRecursively();
}

} // namespace
