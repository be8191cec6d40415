/*
 * Runs the VAT report on small documents and compares the table it generates, row by row, as plain
 * text. Most behaviour is covered by a table of cases, each of which prepares transactions and
 * parameters on a fresh fixture and lists the rows expected from Calcola. The single tests cover
 * what those texts do not show: protection and origin of the rows, the untouched transactions
 * table, the period and its messages, the sort order, the second currency, saving and reopening,
 * and the cash book. The default result kPredefinito serves several of them as a common reference.
 */
#include "korapp/contbase/report/riassuntoiva.h"

#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/report/riassuntoiva_parametri.h"
#include "tests/korapp/contbase/docivatestsupport.h"
#include "tests/korapp/doppiaba/journal/journaltestsupport.h"
#include "tests/korapp/doppiaba/contcassatestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using journaltest::Campi;
using journaltest::DocDoppia;

constexpr int kIdMov = ContBase::ID_TAB_MOVIMENTI;
constexpr int kIdCodici = ContBase::ID_TAB_CODICIIVA;
constexpr int kIdRiassunto = ContBase::ID_TAB_RIASSUNTOIVA;

// Every data field of every transaction row, for comparison.
QStringList Celle(const KDTabDati *tabella)
{
    // One string per row, built from column=text pairs. The column number is part of the text, so
    // a value that is added, emptied or moved to another column makes two snapshots differ.
    QStringList celle;
    const RigaList &lista = tabella->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        QStringList riga;
        for (const ContCampo::Voce &voce : lista.At(i).campiDati.Voci())
            riga.append(QString::number(voce.colonna) + QLatin1Char('=') + voce.testo);
        celle.append(riga.join(QLatin1Char(' ')));
    }
    return celle;
}

using ivatest::DocIva;
using ivatest::RigheRiassunto;

using Lines = std::vector<const char *>;

QStringList Testi(const Lines &righe)
{
    QStringList testi;
    for (const char *r : righe)
        testi.append(QString::fromUtf8(r));
    return testi;
}

// Rows of the summary of one sale (V8) and one purchase (I25) under the
// default parameters.
const Lines kPredefinito = {
    "||||||",
    "|_c_V8|20240105|-100.00||8.00|-8.00",
    "_c_V8|_due_8.00|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
    "_due_8.00|_due_|Percentage total:8.00%|-100.00||8.00|-8.00",
    "|_due_|||||",
    "_due_|_tot_|Total due:|-100.00||8.00|-8.00",
    "|_tot_|||||",
    "|_c_I25|20240110|100.00|2.50||2.50",
    "_c_I25|_rec_2.50|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
    "_rec_2.50|_rec_|Percentage total:2.50%|100.00|2.50||2.50",
    "|_rec_|||||",
    "_rec_|_tot_|Total recoverable:|100.00|2.50||2.50",
    "|_tot_|||||",
    "_tot_||Overall total (Recoverable - Due):||2.50|8.00|-5.50",
};

// An expected row has seven parts between bars: the group the row totals, the group it is added
// to, the date or description, the taxable amount, the recoverable VAT, the due VAT and the
// balance. The balance is recoverable minus due, as in 2.50 - 8.00 = -5.50. A detail row has no
// group of its own, so its first part is empty.
struct SommarioCase
{
    // Becomes part of the test name through NomiCasi; GoogleTest needs these names to be unique
    // within the suite.
    const char *nome;
    // Transactions and parameter changes on top of the fixture.
    std::function<void(DocIva &, RiassuntoIva_Parametri &)> prepara;
    Lines attese;
};

// In the built-in totals, _c_ plus the code marks a code, _due_ and _rec_ the two sides and _tot_
// the overall total; a percentage level puts the rate behind the side, as in _due_8.00. The
// overall total row leaves the taxable amount blank even when only one side has rows.
const SommarioCase kSommari[] = {
    {"one_due_one_recoverable_default",
     [](DocIva &d, RiassuntoIva_Parametri &) {
         d.Vendita();
         d.Acquisto();
     },
     kPredefinito},
    {"without_transaction_rows_the_totals_stay",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         d.Vendita();
         d.Acquisto();
         // Only the detail rows disappear. The totals keep the same amounts, so they do not depend
         // on the details being listed.
         p.includiMov = false;
     },
     {
         "||||||",
         "_c_V8|_due_8.00|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "_due_8.00|_due_|Percentage total:8.00%|-100.00||8.00|-8.00",
         "|_due_|||||",
         "_due_|_tot_|Total due:|-100.00||8.00|-8.00",
         "|_tot_|||||",
         "_c_I25|_rec_2.50|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
         "_rec_2.50|_rec_|Percentage total:2.50%|100.00|2.50||2.50",
         "|_rec_|||||",
         "_rec_|_tot_|Total recoverable:|100.00|2.50||2.50",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):||2.50|8.00|-5.50",
     }},
    {"code_without_rows_is_dropped",
     [](DocIva &d, RiassuntoIva_Parametri &) { d.Vendita(); },
     {
         "||||||",
         "|_c_V8|20240105|-100.00||8.00|-8.00",
         "_c_V8|_due_8.00|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "_due_8.00|_due_|Percentage total:8.00%|-100.00||8.00|-8.00",
         "|_due_|||||",
         "_due_|_tot_|Total due:|-100.00||8.00|-8.00",
         "|_tot_|||||",
         "_rec_|_tot_|Total recoverable:||||",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):|||8.00|-8.00",
     }},
    {"code_without_rows_kept_when_asked",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         d.Vendita();
         // The unused I25 now keeps its code and percentage totals with blank amounts; in the case
         // before, both were dropped. The Total recoverable row is there in either case, because
         // it does not depend on a code having rows.
         p.tieniGruppiVuoti = true;
     },
     {
         "||||||",
         "|_c_V8|20240105|-100.00||8.00|-8.00",
         "_c_V8|_due_8.00|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "_due_8.00|_due_|Percentage total:8.00%|-100.00||8.00|-8.00",
         "|_due_|||||",
         "_due_|_tot_|Total due:|-100.00||8.00|-8.00",
         "|_tot_|||||",
         "_c_I25|_rec_2.50|Total code: I25 Purchases 2.5%||||",
         "_rec_2.50|_rec_|Percentage total:2.50%||||",
         "|_rec_|||||",
         "_rec_|_tot_|Total recoverable:||||",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):|||8.00|-8.00",
     }},
    {"reversed_code_negates_the_posted_vat",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         // The minus in front of V8 and the swapped accounts turn the sale round. 108.00 at 8%
         // still splits into 100.00 and 8.00, but the taxable amount is now positive, the due VAT
         // is -8.00 and the balance 8.00.
         d.Movimento(
             {{1010, "20240105"}, {1350, "3000"}, {1351, "1000"}, {1352, "108.00"}, {1111, "-V8"}});
         // Without the percentage level the code total is added straight to _due_ instead of
         // _due_8.00.
         p.includiPerc = false;
     },
     {
         "||||||",
         "|_c_V8|20240105|100.00||-8.00|8.00",
         "_c_V8|_due_|Total code: V8 Sales 8%|100.00||-8.00|8.00",
         "_due_|_tot_|Total due:|100.00||-8.00|8.00",
         "|_tot_|||||",
         "_rec_|_tot_|Total recoverable:||||",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):|||-8.00|8.00",
     }},
    {"zero_rate_taxable_sign_by_due",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         // V0 sets column 1015 and lands under _due_; I0 leaves it out and lands under _rec_. With
         // no VAT amount to give a sign, the side decides it: 50.00 on V0 is shown as -50.00 and
         // 30.00 on I0 stays positive.
         d.Aggiungi(kIdCodici, {{1011, "V0"}, {1012, "Exempt sales"}, {1015, "1"}});
         d.Aggiungi(kIdCodici, {{1011, "I0"}, {1012, "Exempt purchases"}});
         d.Movimento(
             {{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "50.00"}, {1111, "V0"}});
         d.Movimento(
             {{1010, "20240106"}, {1350, "4000"}, {1351, "1000"}, {1352, "30.00"}, {1111, "I0"}});
         p.includiMov = false;
         p.includiPerc = false;
     },
     {
         "||||||",
         "_c_V0|_due_|Total code: V0 Exempt sales|-50.00|||",
         "_due_|_tot_|Total due:|-50.00|||",
         "|_tot_|||||",
         "_c_I0|_rec_|Total code: I0 Exempt purchases|30.00|||",
         "_rec_|_tot_|Total recoverable:|30.00|||",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):||||",
     }},
    {"single_codes_have_no_group_totals",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         // Shares the 2.50 rate with I25 but is not among the chosen codes. Were its 41.00 let in,
         // the percentage total for 2.50% would no longer be 100.00.
         d.Aggiungi(kIdCodici, {{1011, "V25"}, {1015, "1"}, {1016, "2.50"}});
         d.Vendita();
         d.Acquisto();
         d.Movimento(
             {{1010, "20240107"}, {1350, "1000"}, {1351, "3000"}, {1352, "41.00"}, {1111, "V25"}});
         p.singoloCodice = true;
         // The result lists I25 before V8, so the order of this text does not decide the order of
         // the rows. The percentage totals are keyed by the bare rate and are added to nothing, as
         // there is no side or overall total here.
         p.csSingoloCodice = QStringLiteral("V8;I25");
         p.includiMov = false;
     },
     {
         "||||||",
         "||||||",
         "_c_I25|2.50|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
         "2.50||Percentage total:2.50%|100.00|2.50||2.50",
         "_c_V8|8.00|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "8.00||Percentage total:8.00%|-100.00||8.00|-8.00",
     }},
    {"account_totals_within_the_code",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         d.Vendita();
         // A second sale on the same account and code: 54.00 splits into 50.00 and 4.00. The
         // balance runs on through the detail rows, from -8.00 to -12.00, and the account total
         // closes on that same -12.00.
         d.Movimento(
             {{1010, "20240108"}, {1350, "1000"}, {1351, "3000"}, {1352, "54.00"}, {1111, "V8"}});
         // Adds a level below the code. Its key joins account and code, _a_3000_c_V8, so the same
         // account under another code would get a separate total.
         p.includiConti = true;
         p.includiPerc = false;
         p.tieniGruppiVuoti = false;
     },
     {
         "||||||",
         "|_a_3000_c_V8|20240105|-100.00||8.00|-8.00",
         "|_a_3000_c_V8|20240108|-50.00||4.00|-12.00",
         "_a_3000_c_V8|_c_V8|Total for account: 3000 Sales|-150.00||12.00|-12.00",
         "_c_V8|_due_|Total code: V8 Sales 8%|-150.00||12.00|-12.00",
         "_due_|_tot_|Total due:|-150.00||12.00|-12.00",
         "|_tot_|||||",
         "_rec_|_tot_|Total recoverable:||||",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):|||12.00|-12.00",
     }},
    {"groups_of_the_vat_codes_table",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         d.Vendita();
         d.Acquisto();
         // The levels above the code now come from the groups in the VAT codes table and carry
         // their descriptions. The taxable amount of All codes is blank because -100.00 and 100.00
         // cancel out.
         p.gruppiUtente = true;
         p.includiMov = false;
     },
     {
         "_c_V8|GS8.00|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "GS8.00|GS|Percentage total:8.00%|-100.00||8.00|-8.00",
         "|GS|||||",
         "GS|GT|Sales group|-100.00||8.00|-8.00",
         "_c_I25|GP2.50|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
         "GP2.50|GP|Percentage total:2.50%|100.00|2.50||2.50",
         "|GP|||||",
         "GP|GT|Purchases group|100.00|2.50||2.50",
         "GT||All codes||2.50|8.00|-5.50",
     }},
    {"chosen_group_becomes_the_top",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         d.Vendita();
         d.Acquisto();
         p.gruppiUtente = true;
         p.singoloGruppo = true;
         // GS now ends the chain: its total is added to no further group, and the purchase, which
         // belongs to GP, does not appear.
         p.csSingoloGruppo = QStringLiteral("GS");
         p.includiMov = false;
     },
     {
         "_c_V8|GS8.00|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "GS8.00|GS|Percentage total:8.00%|-100.00||8.00|-8.00",
         "|GS|||||",
         "GS||Sales group|-100.00||8.00|-8.00",
     }},
    {"chosen_group_with_the_default_totals",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         d.Vendita();
         d.Acquisto();
         // gruppiUtente stays off, so choosing GT does not bring in the group rows; the codes
         // still run into the built-in _due_, _rec_ and _tot_ totals.
         p.singoloGruppo = true;
         p.csSingoloGruppo = QStringLiteral("GT");
         p.includiMov = false;
         p.includiPerc = false;
     },
     {
         "||||||",
         "_c_V8|_due_|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "_due_|_tot_|Total due:|-100.00||8.00|-8.00",
         "|_tot_|||||",
         "_c_I25|_rec_|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
         "_rec_|_tot_|Total recoverable:|100.00|2.50||2.50",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):||2.50|8.00|-5.50",
     }},
    {"locked_date_row_keeps_no_amounts",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         // The lock date falls between the two transactions. The sale of 20240105 is still listed
         // and keeps its code in the report, but it adds nothing to the totals; the purchase of
         // 20240110 counts in full.
         d.app->datiBaseConta.bloccoRegistrazioniData = QStringLiteral("20240107");
         d.Vendita();
         d.Acquisto();
         p.includiPerc = false;
     },
     {
         "||||||",
         "|_c_V8|20240105||||",
         "_c_V8|_due_|Total code: V8 Sales 8%||||",
         "_due_|_tot_|Total due:||||",
         "|_tot_|||||",
         "|_c_I25|20240110|100.00|2.50||2.50",
         "_c_I25|_rec_|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
         "_rec_|_tot_|Total recoverable:|100.00|2.50||2.50",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):||2.50||2.50",
     }},
    {"undated_row_with_cost_centre_keeps_no_amounts",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         // This row has a cost centre in 1022 and no date. It is listed with blank amounts,
         // whereas the dated purchase with the same cost centre in
         // transactions_table_is_never_changed counts in full.
         d.Movimento({{1350, "1000"}, {1351, "3000"}, {1352, "108.00"}, {1111, "V8"}, {1022, "P"}});
         d.Acquisto();
         p.includiPerc = false;
     },
     {
         "||||||",
         "|_c_V8|||||",
         "_c_V8|_due_|Total code: V8 Sales 8%||||",
         "_due_|_tot_|Total due:||||",
         "|_tot_|||||",
         "|_c_I25|20240110|100.00|2.50||2.50",
         "_c_I25|_rec_|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
         "_rec_|_tot_|Total recoverable:|100.00|2.50||2.50",
         "|_tot_|||||",
         "_tot_||Overall total (Recoverable - Due):||2.50||2.50",
     }},
    {"minus_in_front_of_a_group_subtracts",
     [](DocIva &d, RiassuntoIva_Parametri &p) {
         // Row 3 of the codes table is the GP group, as the GP|-GT row below shows. Its total
         // keeps its own signs and is subtracted one level up: the taxable amount of GT becomes
         // -100.00 - 100.00 = -200.00, the recoverable VAT -2.50 and the balance -2.50 - 8.00 =
         // -10.50.
         d.Tabella(kIdCodici)
             ->GetRigaList(RigaList::IdListaBase)
             .At(3)
             .CampoDatiSetString(1013, QStringLiteral("-GT"));
         d.Vendita();
         d.Acquisto();
         p.gruppiUtente = true;
         p.includiMov = false;
         p.includiPerc = false;
     },
     {
         "_c_V8|GS|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
         "GS|GT|Sales group|-100.00||8.00|-8.00",
         "_c_I25|GP|Total code: I25 Purchases 2.5%|100.00|2.50||2.50",
         "GP|-GT|Purchases group|100.00|2.50||2.50",
         "GT||All codes|-200.00|-2.50|8.00|-10.50",
     }},
};

class RiassuntoIvaSommario : public ::testing::TestWithParam<SommarioCase>
{};

TEST_P(RiassuntoIvaSommario, rows_of_the_vat_report)
{
    const SommarioCase &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    DocIva doc;
    RiassuntoIva_Parametri parametri;
    c.prepara(doc, parametri);
    // Taken after the preparation, so messages raised while the rows were being entered do not
    // count; the calculation itself must add none.
    const QStringList messaggi = strumenti.Messaggi();
    bool riuscito = false;
    EXPECT_EQ(doc.Calcola(parametri, &riuscito), Testi(c.attese));
    EXPECT_TRUE(riuscito);
    EXPECT_EQ(strumenti.Messaggi(), messaggi);
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         RiassuntoIvaSommario,
                         ::testing::ValuesIn(kSommari),
                         korvel::NomiCasi(&SommarioCase::nome));

TEST(RiassuntoIva, second_run_replaces_the_rows_all_protected)
{
    contdoppiatest::StrumentiProva strumenti;
    DocIva doc;
    doc.Vendita();
    doc.Acquisto();
    RiassuntoIva_Parametri parametri;
    // The result is dropped on purpose: this run only fills the table, so that rows left over from
    // it would show up as extra rows or doubled totals in the next one.
    doc.Calcola(parametri);
    // A second run replaces the previous content.
    EXPECT_EQ(doc.Calcola(parametri), Testi(kPredefinito));
    const KDTabDati *tabella = doc.Tabella(kIdRiassunto);
    EXPECT_EQ(tabella->GetTabellaOrigine(), kIdMov);
    const RigaList &righe = tabella->GetRighe();
    // Covers blank separator rows and totals as well as details. The index is streamed into the
    // assertion so that a failure names the row.
    for (int i = 0; i < righe.Count(); ++i) {
        EXPECT_EQ(righe.At(i).protezione, 1) << i;
        EXPECT_FALSE(righe.At(i).CampoDatiGetRef(904).isEmpty()) << i;
    }
    // Generated rows are totals; detail rows keep their transaction kind.
    EXPECT_EQ(righe.At(0).tipoRiga, 2);
    EXPECT_EQ(righe.At(1).tipoRiga, 0);
    EXPECT_EQ(righe.At(2).tipoRiga, 2);
}

TEST(RiassuntoIva, transactions_table_is_never_changed)
{
    contdoppiatest::StrumentiProva strumenti;
    DocIva doc;
    // Stored without their VAT fields: only the summary's copies get them.
    doc.Aggiungi(
        kIdMov,
        {{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "108.00"}, {1111, "V8"}});
    doc.Aggiungi(kIdMov,
                 {{1010, "20240110"},
                  {1350, "4000"},
                  {1351, "1000"},
                  {1352, "102.50"},
                  {1111, "I25"},
                  {1022, "P"}});
    KDTabDati *movimenti = doc.Tabella(kIdMov);
    // Entering the rows may have set the flag. Cleared here, it can only be set again by the
    // calculation, which is what the check after the run relies on.
    movimenti->SetModificato(false);
    const QStringList prima = Celle(movimenti);

    RiassuntoIva_Parametri parametri;
    EXPECT_EQ(doc.Calcola(parametri), Testi(kPredefinito));
    EXPECT_EQ(Celle(movimenti), prima);
    EXPECT_FALSE(movimenti->IsModificato());

    // The VAT numbers were completed on the copies: the credit account's,
    // then the third cost centre's.
    const RigaList &righe = doc.Tabella(kIdRiassunto)->GetRighe();
    // Rows 1 and 7 are the two detail rows of kPredefinito, the sale and the purchase.
    EXPECT_EQ(righe.At(1).CampoDatiGetString(1118), QStringLiteral("CHE-111"));
    EXPECT_EQ(righe.At(7).CampoDatiGetString(1118), QStringLiteral("CHE-333"));
    // The same column in the source row is still empty, which proves that the number was written
    // to a copy.
    EXPECT_TRUE(movimenti->GetRighe().At(0).CampoDatiGetRef(1118).isEmpty());
}

TEST(RiassuntoIva, period_filters_rows_and_unknown_codes_inside_it)
{
    contdoppiatest::StrumentiProva strumenti;
    DocIva doc;
    doc.Vendita("20240105");
    doc.Vendita("20240220");
    doc.Acquisto("20240110");
    // Unknown codes: outside the period silently ignored, inside reported.
    doc.Aggiungi(kIdMov, {{1010, "20240301"}, {1352, "10.00"}, {1111, "XX"}});
    // The row index is kept because the message is expected to point at this transaction.
    const int sconosciuto =
        doc.Aggiungi(kIdMov, {{1010, "20240115"}, {1352, "10.00"}, {1111, "[YY]"}});

    RiassuntoIva_Parametri parametri;
    parametri.includiPerc = false;
    // With both levels off, the detail rows are added directly to _due_ and _rec_. The sale of
    // 20240220 lies outside January, so the due VAT is 8.00 and not 16.00.
    parametri.includiCodici = false;
    parametri.periodo.ImpostaPeriodo(QStringLiteral("20240101"), QStringLiteral("20240131"));
    EXPECT_EQ(doc.Calcola(parametri),
              Testi({"||||||",
                     "|_due_|20240105|-100.00||8.00|-8.00",
                     "_due_|_tot_|Total due:|-100.00||8.00|-8.00",
                     "|_tot_|||||",
                     "|_rec_|20240110|100.00|2.50||2.50",
                     "_rec_|_tot_|Total recoverable:|100.00|2.50||2.50",
                     "|_tot_|||||",
                     "_tot_||Overall total (Recoverable - Due):||2.50|8.00|-5.50"}));
    // Exactly one message: the unknown code dated 20240301 raised none. The assertion stops the
    // test on failure, as the next statement takes the first entry of the list.
    ASSERT_EQ(strumenti.Messaggi(), QStringList{QStringLiteral("VAT/Sales tax code not found")});
    const MsgItem msg =
        strumenti.messaggi.GetMessaggio(strumenti.messaggi.GetListaMessaggi().at(0));
    // Row and column lead to the VAT code cell of the transaction, not to a row of the report.
    EXPECT_EQ(msg.riga, sconosciuto);
    EXPECT_EQ(msg.colonna, 1111);

    // The period reaches the table: the second header line of the VAT
    // columns and their period abbreviation.
    const KDTabDati *tabella = doc.Tabella(kIdRiassunto);
    const TipoColonna colonna = tabella->GetListaViste().GetVista(14).GetColonnaByNcd(1133);
    EXPECT_EQ(colonna.GetIntestazione2(), QStringLiteral("January 2024"));
    EXPECT_EQ(colonna.GetAttributo(102), QStringLiteral("2024M01"));
}

struct OrdineCase
{
    const char *nome;
    const char *colonna;
    // Dates of the detail rows from top to bottom; each date occurs once and so identifies its
    // transaction.
    Lines date;
};

const OrdineCase kOrdini[] = {
    {"date_by_default", "", {"20240103", "20240105", "20240107"}},
    {"document_column", "Doc", {"20240105", "20240107", "20240103"}},
    {"unknown_column_keeps_date_order", "Nope", {"20240103", "20240105", "20240107"}},
};

class RiassuntoIvaOrdine : public ::testing::TestWithParam<OrdineCase>
{};

TEST_P(RiassuntoIvaOrdine, detail_rows_sorted)
{
    const OrdineCase &c = GetParam();
    contdoppiatest::StrumentiProva strumenti;
    DocIva doc;
    // Entered in an order that is neither the date order nor the document order, so an unsorted
    // result fails every case. By document the numbers compare by value, 9 before 10, and the text
    // B comes last, which gives 20240105, 20240107, 20240103.
    for (const auto &m : {std::pair<const char *, const char *>{"20240105", "9"},
                          {"20240103", "B"},
                          {"20240107", "10"}})
        doc.Movimento({{1010, m.first},
                       {1011, m.second},
                       {1350, "1000"},
                       {1351, "3000"},
                       {1352, "108.00"},
                       {1111, "V8"}});
    RiassuntoIva_Parametri parametri;
    // An empty name and a name that matches no column both end in date order; the unknown name is
    // not an error.
    parametri.csColonnaOrdinamento = QString::fromUtf8(c.colonna);
    doc.Calcola(parametri);
    QStringList date;
    const RigaList &righe = doc.Tabella(kIdRiassunto)->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        // Type 2 marks the generated rows, separators included. They are skipped, since only the
        // transactions show the sort order.
        if (righe.At(i).tipoRiga != 2)
            date.append(righe.At(i).CampoDatiGetString(1010));
    }
    EXPECT_EQ(date, Testi(c.date));
}

INSTANTIATE_TEST_SUITE_P(Casi,
                         RiassuntoIvaOrdine,
                         ::testing::ValuesIn(kOrdini),
                         korvel::NomiCasi(&OrdineCase::nome));

TEST(RiassuntoIva, second_currency_columns_in_a_multi_currency_document)
{
    contdoppiatest::StrumentiProva strumenti;
    DocIva doc(contbasetest::T(100, 130));
    // Stops here if the document type does not handle several currencies, as the columns read
    // below would then have no meaning.
    ASSERT_TRUE(doc.app->datiBaseConta.conMultiDivisa);
    // Currency 2 is the basic currency: its amounts are the basic ones.
    doc.app->datiBaseConta.divisa2 = QStringLiteral("CHF");
    doc.Vendita();
    doc.Acquisto();
    RiassuntoIva_Parametri parametri;
    parametri.includiPerc = false;
    doc.Calcola(parametri);
    QStringList righe;
    const RigaList &lista = doc.Tabella(kIdRiassunto)->GetRighe();
    for (int i = 0; i < lista.Count(); ++i) {
        const TipoRiga &r = lista.At(i);
        // 1135 gives the group of the row; the other four are taxable, recoverable, due and
        // balance in the second currency. As that currency is the basic one here, the amounts are
        // those of the other tests, for example -100.00, blank, 8.00 and -8.00 for the sale.
        righe.append(QStringList{r.CampoDatiGetString(1135),
                                 r.CampoDatiGetString(1137),
                                 r.CampoDatiGetString(1138),
                                 r.CampoDatiGetString(1139),
                                 r.CampoDatiGetString(1140)}
                         .join(QLatin1Char('|')));
    }
    EXPECT_EQ(righe,
              Testi({"||||",
                     "|-100.00||8.00|-8.00",
                     "_c_V8|-100.00||8.00|-8.00",
                     "_due_|-100.00||8.00|-8.00",
                     "||||",
                     "|100.00|2.50||2.50",
                     "_c_I25|100.00|2.50||2.50",
                     "_rec_|100.00|2.50||2.50",
                     "||||",
                     "_tot_||2.50|8.00|-5.50"}));
}

TEST(RiassuntoIva, saved_and_reopened_report_is_identical)
{
    journaltest::AmbienteFile amb;
    KorCartella *documento = amb.Nuovo(contbasetest::T(100, 110));
    ASSERT_NE(documento, nullptr);
    ContDoppia *app = journaltest::AmbienteFile::App(documento);
    app->datiBaseConta.contoIva = QStringLiteral("2200");
    for (const char *conto : {"1000", "2200", "3000", "4000"})
        journaltest::AmbienteFile::Aggiungi(documento, ContBase::ID_TAB_CONTI, {{1011, conto}});
    journaltest::AmbienteFile::Aggiungi(
        documento, kIdCodici, {{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}});
    journaltest::AmbienteFile::Aggiungi(
        documento, kIdCodici, {{1011, "I25"}, {1012, "Purchases 2.5%"}, {1016, "2.50"}});
    for (const Campi &movimento :
         {Campi{{1010, "20240105"}, {1350, "1000"}, {1351, "3000"}, {1352, "108.00"}, {1111, "V8"}},
          Campi{{1010, "20240110"},
                {1350, "4000"},
                {1351, "1000"},
                {1352, "102.50"},
                {1111, "I25"}}}) {
        const int riga = journaltest::AmbienteFile::Aggiungi(documento, kIdMov, movimento);
        // Uses the index just returned by Aggiungi, so each transaction is recalculated right
        // after it is entered and before the next one is added.
        app->RicalcolaMovimento(true, PosizioneCella(kIdMov, RigaList::IdListaBase, riga, -1, 0));
    }
    RiassuntoIva riassunto(app, RiassuntoIva_Parametri());
    ASSERT_TRUE(riassunto.Calcola());
    const QStringList calcolate = RigheRiassunto(documento->GetDataUnit(kIdRiassunto));
    // Checked against the known rows first; otherwise two empty tables would pass the comparisons
    // after reopening.
    ASSERT_EQ(calcolate, Testi(kPredefinito));
    ASSERT_TRUE(amb.Salva(documento, QStringLiteral("iva.ac2")));
    // From here on documento and app are no longer used. calcolate holds its own texts and stays
    // usable for the comparison.
    amb.mgr.RilasciaCartella(documento, false);

    KorCartella *riaperto = amb.Apri(QStringLiteral("iva.ac2"));
    ASSERT_NE(riaperto, nullptr);
    const KDTabDati *tabella = riaperto->GetDataUnit(kIdRiassunto);
    ASSERT_NE(tabella, nullptr);
    // Read before anything is recalculated, so these rows can only come from the saved file.
    EXPECT_EQ(RigheRiassunto(tabella), calcolate);
    EXPECT_EQ(tabella->GetRighe().At(1).protezione, 1);
    // Recomputed on the reopened document: the same rows.
    RiassuntoIva ancora(journaltest::AmbienteFile::App(riaperto), RiassuntoIva_Parametri());
    ASSERT_TRUE(ancora.Calcola());
    EXPECT_EQ(RigheRiassunto(tabella), calcolate);
    amb.mgr.RilasciaCartella(riaperto, false);
}

TEST(RiassuntoIva, document_without_vat_tables_is_refused)
{
    contdoppiatest::StrumentiProva strumenti;
    DocDoppia doc(contbasetest::T(100, 100));
    RiassuntoIva riassunto(doc.app, RiassuntoIva_Parametri());
    // Calcola reports the refusal through its result, while Esegui returns true for the same
    // document. The null table is what tells a caller that no report was made.
    EXPECT_FALSE(riassunto.Calcola());
    EXPECT_TRUE(riassunto.Esegui());
    EXPECT_EQ(riassunto.GetTabella(), nullptr);
}

TEST(RiassuntoIva, code_argument_replaces_the_chosen_codes)
{
    contdoppiatest::StrumentiProva strumenti;
    DocIva doc;
    RiassuntoIva_Parametri parametri;
    parametri.csSingoloCodice = QStringLiteral("V8");
    // The code given as third argument takes the place of the V8 in the parameters; the two are
    // not joined.
    RiassuntoIva riassunto(doc.app, parametri, QStringLiteral("I25"));
    EXPECT_EQ(riassunto.GetParametri().csSingoloCodice, QStringLiteral("I25"));
    // A filled text lets the checks tell "left alone" from "emptied": when nothing is found,
    // NumeroIvaConto does not touch its output.
    QString numero = QStringLiteral("kept");
    riassunto.NumeroIvaConto(QStringLiteral("9999"), numero);
    EXPECT_EQ(numero, QStringLiteral("kept"));
    riassunto.NumeroIvaConto(QStringLiteral("P"), numero);
    EXPECT_EQ(numero, QStringLiteral("kept"));
    // The semicolon makes the difference: plain P finds nothing, ;P finds the cost centre and
    // returns the number that the purchase with P in column 1022 received above.
    riassunto.NumeroIvaConto(QStringLiteral(";P"), numero);
    EXPECT_EQ(numero, QStringLiteral("CHE-333"));
}

TEST(RiassuntoIva, cash_book_income_and_expenses)
{
    contdoppiatest::StrumentiProva strumenti;
    contcassatest::DocCassa doc(contbasetest::T(110, 110));
    doc.app->datiBaseConta.contoIva = QStringLiteral("2200");
    KDTabDati *codici = doc.Tab(kIdCodici);
    contcassatest::ImpostaRighe(
        codici,
        {contbasetest::Riga({{1011, "V8"}, {1012, "Sales 8%"}, {1015, "1"}, {1016, "8.00"}})});
    KDTabDati *movimenti = doc.Tab(kIdMov);
    // In this kind of document 1351 holds the amount, not an account as in the rows with 1352
    // above. 108.00 again splits into 100.00 taxable and 8.00 VAT.
    contcassatest::ImpostaRighe(
        movimenti,
        {contbasetest::Riga({{1010, "20240105"}, {1350, "1000"}, {1351, "108.00"}, {1111, "V8"}})});
    const QStringList prima = Celle(movimenti);
    RiassuntoIva_Parametri parametri;
    parametri.includiPerc = false;
    RiassuntoIva riassunto(doc.app, parametri);
    ASSERT_TRUE(riassunto.Calcola());
    // The codes table was given no recoverable code, yet the Total recoverable row is present with
    // blank amounts.
    EXPECT_EQ(RigheRiassunto(doc.Tab(kIdRiassunto)),
              Testi({"||||||",
                     "|_c_V8|20240105|-100.00||8.00|-8.00",
                     "_c_V8|_due_|Total code: V8 Sales 8%|-100.00||8.00|-8.00",
                     "_due_|_tot_|Total due:|-100.00||8.00|-8.00",
                     "|_tot_|||||",
                     "_rec_|_tot_|Total recoverable:||||",
                     "|_tot_|||||",
                     "_tot_||Overall total (Recoverable - Due):|||8.00|-8.00"}));
    // The cash book rows must stay as entered too, just like the double-entry ones.
    EXPECT_EQ(Celle(movimenti), prima);
}

} // namespace
