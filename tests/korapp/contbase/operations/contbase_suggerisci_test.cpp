/*
 * Tests the suggestion lists that the accounting application offers while a cell is being typed.
 * Most tests build a small document in memory, pass a cell address, the typed text and the cursor
 * to AggiornaRigaModificata, and compare the keys left in the list model with an expected list,
 * order included. Others call SuggerisciConti or SuggerisciDescrizione directly. Nearly the same
 * rows are built in a plain document and in a double-entry one, so that a case can be checked in
 * both. The last groups cover descriptions read from the previous year's file, dates completed
 * from the row above, and open invoices.
 */
#include "base/document/korcartella.h"
#include "base/table/korpairmodel.h"
#include "base/model/smartlistmodel.h"
#include "base/table/formatotesto.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using contbasetest::Riga;
using contbasetest::T;

constexpr int CONTI = ContBase::ID_TAB_CONTI;
constexpr int CATEGORIE = ContBase::ID_TAB_CATEGORIE;
constexpr int MOV = ContBase::ID_TAB_MOVIMENTI;
constexpr int ITEMS = ContBase::ID_TAB_ITEMS;
constexpr int IVA = ContBase::ID_TAB_CODICIIVA;

// Double entry with VAT: groups, cost centres, segments, VAT codes, items,
// transactions and recurring transactions.
struct Documento : contbasetest::DocumentoProva
{
    // The VAT flag is set before CollegaTabelle, so the tables are linked in a document that
    // already has VAT, and the rows come last. Many rows exist only to be left out: a group
    // starting with #, entries with a value in the disable column (1021 for accounts, 1027 for VAT
    // codes), the segment ":{}" and the level-two segment "::Z".
    Documento()
        : DocumentoProva(T(100, 110), {CONTI, CATEGORIE, MOV, ITEMS, IVA})
    {
        app->datiBaseConta.conIva = true;
        app->CollegaTabelle();
        Add(CONTI, Riga({{1010, "G1"}, {1012, "Assets"}}));
        Add(CONTI, Riga({{1010, "#HIDE"}, {1012, "Hidden"}}));
        Add(CONTI, Riga({{1010, "G2"}, {1012, "Old group"}, {1021, "1"}}));
        Add(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}}));
        Add(CONTI, Riga({{1011, "1020"}, {1012, "Bank"}}));
        Add(CONTI, Riga({{1011, "1030"}, {1012, "Closed"}, {1021, "2"}}));
        // The first character of an account number decides which column offers it: ".C1" appears
        // in 1020 and ",C2" in 1021, both without that character.
        Add(CONTI, Riga({{1011, ".C1"}, {1012, "Centre one"}}));
        Add(CONTI, Riga({{1011, ",C2"}, {1012, "Centre two"}}));
        Add(CONTI, Riga({{1011, ":A"}, {1012, "Segment A"}}));
        Add(CONTI, Riga({{1011, ":{}"}, {1012, "No segment"}}));
        Add(CONTI, Riga({{1011, "::Z"}, {1012, "Level two"}}));
        Add(CATEGORIE, Riga({{1010, "C9"}, {1012, "Costs"}}));
        Add(CATEGORIE, Riga({{1011, "3000"}, {1012, "Sales"}}));
        // V8 is added before V2, yet the tests expect V2 first, so VAT codes are offered in code
        // order and not in row order. This row also carries the group VG, which has to show up in
        // the group list alone.
        Add(IVA, Riga({{1010, "VG"}, {1011, "V8"}, {1012, "Standard"}}));
        Add(IVA, Riga({{1011, "V2"}, {1012, "Reduced"}}));
        Add(IVA, Riga({{1011, "VX"}, {1012, "Retired"}, {1027, "1"}}));
        Add(IVA, Riga({{1011, ":X"}, {1012, "Extra"}}));
        Add(ITEMS, Riga({{1010, "IG"}, {1011, "IT1"}, {1012, "Widget"}}));
        Add(MOV, Riga({{1010, "20260301"}, {1011, "5"}, {1012, "Rent"}, {1030, "10:A"}}));
        Add(MOV, Riga({{1010, "20260302"}, {1011, "6"}, {1012, "Rent March"}, {1030, "10:B"}}));
        Add(MOV, Riga({{1010, "20260305"}, {1011, "7"}, {1012, "Salary"}, {1030, "20:C"}}));
        // Fourth transaction added, so index 3: the blank row in which the tests type. The row
        // above it, dated 5 March 2026, is what date completion starts from. A transaction
        // inserted before this one would shift both.
        Add(MOV, Riga({{1010, ""}, {1012, ""}}));
        // R1 and R2 both have three rows. The star in the first description of R1 makes the whole
        // group count as one entry, while R2 without a star is offered once per row: typing "R"
        // gives R1, R2, R2, R2.
        AddRic(Riga({{1011, "R1"}, {1012, "*Monthly"}}));
        AddRic(Riga({{1011, "R1"}, {1012, "Part"}}));
        AddRic(Riga({{1011, "R1"}, {1012, "Part"}}));
        AddRic(Riga({{1011, "R2"}, {1012, "Weekly"}}));
        AddRic(Riga({{1011, "R2"}, {1012, "Part"}}));
        AddRic(Riga({{1011, "R2"}, {1012, "Part"}}));
        AddRic(Riga({{1011, "DOCNUM"}, {1012, "Template"}}));
    }
    void Add(int id, const TipoRiga &riga) { contbasetest::Aggiungi(cartella.get(), id, riga); }
    void AddRic(const TipoRiga &riga)
    {
        // Recurring transactions live in the same table as the ordinary ones but in a separate row
        // list, so they don't move the row indexes used by the tests.
        cartella->GetDataUnit(MOV)->GetRigaList(RigaList::IdListaTemplates).AppendRiga(riga, true);
    }
    // Sends one keystroke through the general entry point and returns the offered keys. The model
    // is new on each call, so nothing offered earlier can slip into the result.
    QStringList Chiavi(int id, int riga, int campo, const char *testo, int cursore, int modo = 1)
    {
        SmartListModel modello;
        app->AggiornaRigaModificata(
            FormatoTesto(id, riga, campo), QString::fromUtf8(testo), cursore, modo, &modello);
        return modello.korGetKeys();
    }
};

struct CasoCella
{
    // Becomes the last part of the test name, so within one table it must be unique and made of
    // letters, digits and underscores.
    const char *nome;
    int tabella;
    int campo;
    const char *testo;
    // Position in testo, counted in characters. All the cases below put it at the end of the text,
    // as after plain typing.
    int cursore;
    // Compared as a whole: order, repeated keys and empty keys all count.
    QStringList chiavi;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of CasoCella. Without it a failing case would be shown as a dump of bytes.
void PrintTo(const CasoCella &caso, std::ostream *os)
{
    *os << caso.nome;
}

class SuggerimentiTabelle : public ::testing::TestWithParam<CasoCella>
{};

TEST_P(SuggerimentiTabelle, offers_the_keys_of_the_cell)
{
    const CasoCella &c = GetParam();
    Documento doc;
    const int riga = c.tabella == MOV ? 3 : 0;
    EXPECT_EQ(doc.Chiavi(c.tabella, riga, c.campo, c.testo, c.cursore), c.chiavi);
}

// Tables other than the transactions.
const CasoCella kAltreTabelle[] = {
    {"groups_skip_hash_and_disabled", CONTI, 1014, "", 0, {"G1"}},
    {"category_groups", CATEGORIE, 1014, "", 0, {"C9"}},
    {"account_vat_code_skips_disabled", CONTI, 1042, "V", 1, {"V2", "V8"}},
    {"item_vat_code", ITEMS, 1016, "V8", 2, {"V8"}},
    {"account_disable_list", CONTI, 1021, "", 0, {"", "1", "2"}},
    {"vat_disable_list", IVA, 1027, "x", 1, {"", "1", "2"}},
    {"item_disable_list", ITEMS, 1014, "", 0, {"", "1", "2"}},
    {"vat_account_offers_accounts", IVA, 1017, "1", 1, {"1000", "1020"}},
    {"item_account_offers_categories", ITEMS, 1015, "3", 1, {"3000"}},
    {"vat_groups", IVA, 1013, "", 0, {"VG"}},
    {"vat_amount_types", IVA, 1018, "", 0, {"0", "1", "2"}},
    {"item_groups", ITEMS, 1013, "", 0, {"IG"}},
};

// Fixed lists ignore what is typed: "x" in the VAT disable column still gives the empty key, 1 and
// 2. Lists taken from a table are narrowed: "V8" in the VAT column of the items leaves V8 and
// drops V2.
INSTANTIATE_TEST_SUITE_P(AltreTabelle,
                         SuggerimentiTabelle,
                         ::testing::ValuesIn(kAltreTabelle),
                         korvel::NomiCasi(&CasoCella::nome));

// GoogleTest treats a derived fixture as a suite of its own. It takes over the parameter type but
// not the TEST_P of its base, which is why the body is written again below.
class SuggerimentiMovimenti : public SuggerimentiTabelle
{};

TEST_P(SuggerimentiMovimenti, offers_the_keys_of_the_cell)
{
    const CasoCella &c = GetParam();
    Documento doc;
    EXPECT_EQ(doc.Chiavi(c.tabella, 3, c.campo, c.testo, c.cursore), c.chiavi);
}

// Columns of the transactions table.
const CasoCella kMovimenti[] = {
    {"vat_code_minus_gets_the_prefix", MOV, 1111, "-V", 2, {"-V2", "-V8"}},
    {"vat_code_never_colon_codes", MOV, 1111, "", 0, {"V2", "V8"}},
    // The level character leaves the offered key.
    {"vat_extra_only_colon_codes", MOV, 1110, "", 0, {"X"}},
    {"amount_type", MOV, 1131, "", 0, {"0", "1", "2"}},
    {"cost_centre_one", MOV, 1020, "", 0, {"C1"}},
    {"cost_centre_two_minus", MOV, 1021, "-", 1, {"-C2"}},
    {"doc_recurring_star_once", MOV, 1011, "R", 1, {"R1", "R2", "R2", "R2"}},
    {"description_newest_first", MOV, 1012, "RENT", 4, {"Rent March", "Rent"}},
    {"description_checkbalance", MOV, 1012, "#CH", 3, {"#checkbalance"}},
    {"doc_type_second_part_after_10", MOV, 1030, "10:", 3, {":A", ":B"}},
    {"repeat_list", MOV, 1061, "", 0, {"M", "3M", "6M", "Y", "D", "W", "ME", "3ME", "YE", ""}},
    {"new_year_list", MOV, 1062, "", 0, {"", "1", "2"}},
    {"items_minus_prefix", MOV, 1038, "-IT", 3, {"-IT1"}},
};

// A leading minus is set aside for the search and put back on the keys: "-V" gives -V2 and -V8.
// After "10:" the keys begin with the colon and leave out the 10. "RENT" finds both descriptions
// whatever their case, with the row of 2 March before that of 1 March.
INSTANTIATE_TEST_SUITE_P(Movimenti,
                         SuggerimentiMovimenti,
                         ::testing::ValuesIn(kMovimenti),
                         korvel::NomiCasi(&CasoCella::nome));

TEST(SuggerimentiConti, segments_after_the_colon_never_the_empty_one)
{
    Documento doc;
    KorPairModel modello;
    // The text ends in a colon, so segments are wanted and not accounts. Of the three segment rows
    // only ":A" qualifies: ":{}" stands for no segment and "::Z" belongs to the second level.
    doc.app->SuggerisciConti(QStringLiteral("1000:"), 5, true, true, &modello);
    EXPECT_EQ(modello.korGetKeys(), QStringList{QStringLiteral(":A")});
    // The model still holds ":A" from the call before. The exact comparison therefore also proves
    // that a call replaces the old content instead of adding to it. Account 1030 is missing
    // because it is disabled.
    doc.app->SuggerisciConti(QStringLiteral("1"), 1, true, true, &modello);
    EXPECT_EQ(modello.korGetKeys(), (QStringList{QStringLiteral("1000"), QStringLiteral("1020")}));
}

TEST(SuggerimentiConti, address_columns_searched_when_the_accounts_have_them)
{
    Documento doc;
    doc.Add(CONTI, Riga({{1011, "1100"}, {1012, "Smith"}, {1104, "Zurich"}}));
    KorPairModel modello;
    // "ZUR" occurs in neither the number nor the description of an account, only in column 1104 of
    // the new row. With the flag off nothing may be found; the second call differs in the flag
    // alone, so the match must come from the address column.
    doc.app->SuggerisciConti(QStringLiteral("ZUR"), 3, true, false, &modello);
    EXPECT_EQ(modello.rowCount(), 0);
    doc.app->datiBaseConta.conIndirizziInTabConti = true;
    doc.app->SuggerisciConti(QStringLiteral("ZUR"), 3, true, false, &modello);
    EXPECT_EQ(modello.korGetKeys(), QStringList{QStringLiteral("1100")});
}

TEST(SuggerimentiTipoDocumento, first_part_lists_the_types_and_used_codes)
{
    Documento doc;
    const QStringList chiavi = doc.Chiavi(MOV, 3, 1030, "", 0);
    // Fatal on purpose: first() and last() below need a list that isn't empty.
    ASSERT_EQ(chiavi.size(), 18);
    EXPECT_EQ(chiavi.first(), QStringLiteral("01"));
    EXPECT_EQ(chiavi.last(), QStringLiteral("29"));
    // The part before the colon filters the codes. ":A" and ":B" were used with 10 only, so 20
    // offers just ":C".
    EXPECT_EQ(doc.Chiavi(MOV, 3, 1030, "20:", 3), QStringList{QStringLiteral(":C")});
}

} // namespace

#include "korapp/contbase/contatext.h"
#include "tests/korapp/doppiaba/contdoppiatestsupport.h"

namespace {

constexpr int BUDGET = ContBase::ID_TAB_BUDGET;

// The same rows in a double-entry document with the application's own
// tables (VAT, budget, items; no categories): columns with their real types
// and the double-entry application answering first.
struct DocumentoReale : contdoppiatest::DocumentoDoppia
{
    // Compared with Documento, two accounts also have a VAT number in 1040, the first transaction
    // has a link and an amount, and there is a budget table. The order of the transactions is the
    // same, so row 3 is again the blank one.
    DocumentoReale()
        : DocumentoDoppia(T(100, 110), true, true)
    {
        Aggiungi(CONTI, Riga({{1010, "G1"}, {1012, "Assets"}}));
        Aggiungi(CONTI, Riga({{1010, "#HIDE"}, {1012, "Hidden"}}));
        Aggiungi(CONTI, Riga({{1010, "G2"}, {1012, "Old group"}, {1021, "1"}}));
        Aggiungi(CONTI, Riga({{1011, "1000"}, {1012, "Cash"}, {1040, "CHE-1"}}));
        Aggiungi(CONTI, Riga({{1011, "1020"}, {1012, "Bank"}, {1040, "CHE-2"}}));
        Aggiungi(CONTI, Riga({{1011, "1030"}, {1012, "Closed"}, {1021, "2"}}));
        Aggiungi(CONTI, Riga({{1011, ".C1"}, {1012, "Centre one"}}));
        Aggiungi(CONTI, Riga({{1011, ",C2"}, {1012, "Centre two"}}));
        Aggiungi(CONTI, Riga({{1011, ":A"}, {1012, "Segment A"}}));
        Aggiungi(CONTI, Riga({{1011, ":{}"}, {1012, "No segment"}}));
        Aggiungi(CONTI, Riga({{1011, "::Z"}, {1012, "Level two"}}));
        Aggiungi(IVA, Riga({{1010, "VG"}, {1011, "V8"}, {1012, "Standard"}}));
        Aggiungi(IVA, Riga({{1011, "V2"}, {1012, "Reduced"}}));
        Aggiungi(IVA, Riga({{1011, "VX"}, {1012, "Retired"}, {1027, "1"}}));
        Aggiungi(IVA, Riga({{1011, ":X"}, {1012, "Extra"}}));
        Aggiungi(ITEMS, Riga({{1010, "IG"}, {1011, "IT1"}, {1012, "Widget"}}));
        Aggiungi(MOV,
                 Riga({{1010, "20260301"},
                       {1011, "5"},
                       {1012, "Rent"},
                       {1030, "10:A"},
                       {1024, "LINK-1"},
                       {1352, "100.00"}}));
        Aggiungi(MOV,
                 Riga({{1010, "20260302"}, {1011, "6"}, {1012, "Rent March"}, {1030, "10:B"}}));
        Aggiungi(MOV, Riga({{1010, "20260305"}, {1011, "7"}, {1012, "Salary"}, {1030, "20:C"}}));
        Aggiungi(MOV, Riga({{1010, ""}, {1012, ""}}));
        // B4 is the number from which the next one, B5, is derived. The empty row after it has
        // index 1 and is the one the budget cases edit.
        Aggiungi(BUDGET, Riga({{1010, "20260101"}, {1011, "B4"}, {1012, "Plan"}}));
        Aggiungi(BUDGET, Riga({}));
        RigaList ricorrenti;
        // Only the first element names std::pair. It fixes the element type of the initializer
        // list, and the bare braces after it are converted to that type.
        for (const auto &[doc, des] : {std::pair{"R1", "*Monthly"},
                                       {"R1", "Part"},
                                       {"R1", "Part"},
                                       {"R2", "Weekly"},
                                       {"R2", "Part"},
                                       {"R2", "Part"},
                                       {"DOCNUM", "Template"}})
            ricorrenti.AppendRiga(Riga({{1011, doc}, {1012, des}}), true);
        // SetRigaList takes no identifier, so the list itself must say that it holds the templates
        // before it is handed over.
        ricorrenti.idLista = RigaList::IdListaTemplates;
        Tabella(MOV)->SetRigaList(ricorrenti);
    }
    // Returns the member model, not a copy. A later call fills the same object, so a reference
    // kept from an earlier call then shows the new list: finish the checks on one result before
    // asking for the next.
    SmartListModel &Suggerisci(int id, int riga, int campo, const char *testo, int cursore)
    {
        app->AggiornaRigaModificata(
            FormatoTesto(id, riga, campo), QString::fromUtf8(testo), cursore, 1, &modello);
        return modello;
    }

    SmartListModel modello;
};

class SuggerimentiDocumentoReale : public ::testing::TestWithParam<CasoCella>
{};

TEST_P(SuggerimentiDocumentoReale, offers_the_keys_of_the_cell)
{
    const CasoCella &c = GetParam();
    DocumentoReale doc;
    // Transactions and budget are edited in their blank rows, 3 and 1, the other tables in row 0.
    const int riga = c.tabella == MOV ? 3 : c.tabella == BUDGET ? 1 : 0;
    EXPECT_EQ(doc.Suggerisci(c.tabella, riga, c.campo, c.testo, c.cursore).korGetKeys(), c.chiavi);
}

// The cases of both dispatch tables that a double-entry document reaches.
const CasoCella kDocumentoReale[] = {
    {"groups_skip_hash_and_disabled", CONTI, 1014, "", 0, {"G1"}},
    {"item_vat_code", ITEMS, 1016, "V8", 2, {"V8"}},
    {"account_disable_list", CONTI, 1021, "", 0, {"", "1", "2"}},
    {"vat_disable_list", IVA, 1027, "x", 1, {"", "1", "2"}},
    {"item_disable_list", ITEMS, 1014, "", 0, {"", "1", "2"}},
    {"account_vat_numbers", CONTI, 1040, "CHE", 3, {"CHE-1", "CHE-2"}},
    {"vat_account_offers_accounts", IVA, 1017, "1", 1, {"1000", "1020"}},
    {"item_account_offers_accounts", ITEMS, 1015, "1", 1, {"1000", "1020"}},
    {"vat_groups", IVA, 1013, "", 0, {"VG"}},
    {"vat_amount_types", IVA, 1018, "", 0, {"0", "1", "2"}},
    {"item_groups", ITEMS, 1013, "", 0, {"IG"}},
    {"vat_code_minus_gets_the_prefix", MOV, 1111, "-V", 2, {"-V2", "-V8"}},
    {"vat_code_never_colon_codes", MOV, 1111, "", 0, {"V2", "V8"}},
    {"vat_extra_only_colon_codes", MOV, 1110, "", 0, {"X"}},
    {"amount_type", MOV, 1131, "", 0, {"0", "1", "2"}},
    {"cost_centre_one", MOV, 1020, "", 0, {"C1"}},
    {"cost_centre_two_minus", MOV, 1021, "-", 1, {"-C2"}},
    {"doc_recurring_star_once", MOV, 1011, "R", 1, {"R1", "R2", "R2", "R2"}},
    {"doc_next_number_and_recurring", MOV, 1011, "", 0, {"8", "R1", "R2", "R2", "R2"}},
    {"description_newest_first", MOV, 1012, "RENT", 4, {"Rent March", "Rent"}},
    {"description_checkbalance", MOV, 1012, "#CH", 3, {"#checkbalance"}},
    {"doc_type_second_part_after_10", MOV, 1030, "10:", 3, {":A", ":B"}},
    {"debit_accounts", MOV, 1350, "1", 1, {"1000", "1020"}},
    {"debit_segments_never_the_empty_one", MOV, 1350, "1000:", 5, {":A"}},
    {"text_column_values", MOV, 1024, "L", 1, {"LINK-1"}},
    {"amount_column_has_no_list", MOV, 1352, "1", 1, {}},
    {"budget_doc_progressive_numbers", BUDGET, 1011, "", 0, {"B5"}},
    {"budget_repeat_list",
     BUDGET,
     1061,
     "",
     0,
     {"M", "3M", "6M", "Y", "D", "W", "ME", "3ME", "YE", ""}},
    {"budget_new_year_list", BUDGET, 1062, "", 0, {"", "1", "2"}},
    {"budget_items_minus_prefix", BUDGET, 1038, "-IT", 3, {"-IT1"}},
};

// This document has no categories, so the account column of the items offers accounts here, where
// Documento offers category 3000. Document numbers 5, 6 and 7 make 8 the first proposal for empty
// text; typing "R" drops it and leaves the recurring ones. The amount column stays empty for "1"
// although a row holds 100.00 there.
INSTANTIATE_TEST_SUITE_P(Doppia,
                         SuggerimentiDocumentoReale,
                         ::testing::ValuesIn(kDocumentoReale),
                         korvel::NomiCasi(&CasoCella::nome));

TEST(SuggerimentiDocumentoRealeNumeri, progressive_numbers_carry_the_accounting_caption)
{
    DocumentoReale doc;
    const SmartListModel &modello = doc.Suggerisci(MOV, 3, 1011, "", 0);
    ASSERT_GE(modello.rowCount(), 1);
    EXPECT_EQ(modello.korGetKey(0), QStringLiteral("8"));
    // Checked against the text table and against the literal, so that a changed entry in the table
    // is noticed too.
    EXPECT_EQ(modello.korGetValue(0),
              ContaText(ContaText::TXT_INS_NUMPROGRESSIVO).GetTextProgramma());
    EXPECT_EQ(modello.korGetValue(0), QStringLiteral("Automatic progressive number"));
    // Refers to the same object as modello above, which from here on describes the budget list.
    const SmartListModel &budget = doc.Suggerisci(BUDGET, 1, 1011, "", 0);
    ASSERT_EQ(budget.rowCount(), 1);
    EXPECT_EQ(budget.korGetValue(0), QStringLiteral("Automatic progressive number"));
}

} // namespace

#include "tests/korapp/doppiaba/journal/journaltestsupport.h"

namespace {

using journaltest::AmbienteFile;

class SuggerimentiAnnoPrecedente : public ::testing::Test
{
protected:
    // p1.ac2 with two transactions, and the current document naming it.
    void Prepara(const char *nomePrecedente = "p1.ac2")
    {
        KorCartella *p1 = amb.Nuovo(T(100, 100));
        ASSERT_NE(p1, nullptr);
        AmbienteFile::Aggiungi(p1, MOV, {{1010, "20250110"}, {1012, "Insurance"}});
        AmbienteFile::Aggiungi(p1, MOV, {{1010, "20250111"}, {1012, "Interest"}});
        ASSERT_TRUE(amb.Salva(p1, QStringLiteral("p1.ac2")));
        // Released before the current document exists, so the suggestions have to open the file
        // themselves and can't find it among the open documents.
        amb.mgr.RilasciaCartella(p1, false);
        corrente = amb.Nuovo();
        app = AmbienteFile::App(corrente);
        app->datiBaseConta.nomeFileAnnoPrecedente = QString::fromUtf8(nomePrecedente);
        app->datiBaseConta.riprendiDesMovAnnoPrec = true;
        ASSERT_TRUE(amb.Salva(corrente, QStringLiteral("c.ac2")));
        // Added after the save, so this description is present only in the open document, not in
        // c.ac2.
        AmbienteFile::Aggiungi(corrente, MOV, {{1012, "Invoice"}});
    }
    // corrente is still null if the preparation stopped early. amb is a member and is destroyed
    // after this body, so its manager can still be used here.
    ~SuggerimentiAnnoPrecedente() override
    {
        if (corrente)
            amb.mgr.RilasciaCartella(corrente, false);
    }
    // Calls the description search directly, with a new model each time. Whatever is remembered
    // between two calls is therefore held by the application.
    QStringList Descrizioni(const char *testo)
    {
        KorPairModel modello;
        app->SuggerisciDescrizione(QString::fromUtf8(testo), &modello, -1);
        return modello.korGetKeys();
    }

    AmbienteFile amb;
    KorCartella *corrente = nullptr;
    ContDoppia *app = nullptr;
};

TEST_F(SuggerimentiAnnoPrecedente, descriptions_include_the_previous_year_released_at_once)
{
    Prepara();
    // Taken before the search, so that the later comparison shows the previous year's document was
    // closed again within the call.
    const int aperti = amb.mgr.GetNumeroCartelle();
    // The current document comes first, then the previous year from its latest row backwards:
    // Interest of 11 January before Insurance of 10 January.
    EXPECT_EQ(Descrizioni("IN"),
              (QStringList{QStringLiteral("Invoice"),
                           QStringLiteral("Interest"),
                           QStringLiteral("Insurance")}));
    EXPECT_EQ(amb.mgr.GetNumeroCartelle(), aperti);
    const int letti = app->GetMovimentiAnnoPrecedente().Count();
    EXPECT_GE(letti, 2);
    // Read once: a second keystroke keeps the same list.
    EXPECT_EQ(Descrizioni("INT"), QStringList{QStringLiteral("Interest")});
    // An unchanged count shows that the second search did not append the rows again.
    EXPECT_EQ(app->GetMovimentiAnnoPrecedente().Count(), letti);
    EXPECT_TRUE(amb.Messaggi().isEmpty());
}

TEST_F(SuggerimentiAnnoPrecedente, missing_file_is_reported_once)
{
    Prepara("missing.ac2");
    EXPECT_EQ(Descrizioni("IN"), QStringList{QStringLiteral("Invoice")});
    // The first search has already reported the file and switched riprendiDesMovAnnoPrec off, so
    // this one neither looks for it nor adds a second message. The current document's descriptions
    // are offered all the same.
    EXPECT_EQ(Descrizioni("I"), QStringList{QStringLiteral("Invoice")});
    const QStringList messaggi = amb.Messaggi();
    ASSERT_EQ(messaggi.size(), 1);
    // Only the start is compared; the rest of the message may vary.
    EXPECT_TRUE(messaggi.first().startsWith(
        QStringLiteral("Smart Fill: previous year file not available or not valid")))
        << messaggi.first().toStdString();
    EXPECT_FALSE(app->datiBaseConta.riprendiDesMovAnnoPrec);
}

} // namespace

#include "tests/system/fixedinternationalsettings.h"

namespace {

struct CasoData
{
    const char *nome;
    // Row being edited: 3 has a dated transaction above it, 0 has none.
    int riga;
    const char *digitato;
    const char *atteso;
};

void PrintTo(const CasoData &caso, std::ostream *os)
{
    *os << caso.nome;
}

class SuggerimentiData : public ::testing::TestWithParam<CasoData>
{
protected:
    // The fixed settings come first and the date format is laid over them. The fixture is
    // constructed before the test body, so the document is already built under these settings, and
    // the dots in the expected texts come from this format.
    SuggerimentiData()
    {
        m_scope.SetFixed();
        m_scope.Settings().SetDateFormat(QStringLiteral("dd.mm.yyyy"));
    }
    InternationalSettingsScope m_scope;
};

TEST_P(SuggerimentiData, completes_from_the_row_above_following_the_typing)
{
    const CasoData &c = GetParam();
    Documento doc;
    // Used only where there is no row above: "15" in row 0 takes month and year from it and
    // becomes 15.01.2025.
    doc.app->datiBaseConta.dataInizio = QStringLiteral("20250101");
    EXPECT_EQ(doc.Chiavi(MOV, c.riga, 1010, c.digitato, int(qstrlen(c.digitato))),
              QStringList{QString::fromUtf8(c.atteso)});
}

// The row above row 3 is dated 5 March 2026. What was typed is kept character by character and
// only the missing end is added: "7" gets ".03.2026" without a leading zero, "07" keeps its own,
// and "7/4" already has a month and gets only ".2026".
const CasoData kDate[] = {
    {"day_alone_under_march", 3, "7", "7.03.2026"},
    // Only the typed separator replaces the formatted one.
    {"day_and_month_typed_with_slash", 3, "7/4", "7/4.2026"},
    {"leading_zero_typed_kept", 3, "07", "07.03.2026"},
    {"no_row_above_uses_the_opening_date", 0, "15", "15.01.2025"},
};

INSTANTIATE_TEST_SUITE_P(Date,
                         SuggerimentiData,
                         ::testing::ValuesIn(kDate),
                         korvel::NomiCasi(&CasoData::nome));

} // namespace

namespace {

TEST(SuggerimentiFattura, open_invoices_of_the_list_with_the_typed_start)
{
    Documento doc;
    RigaList fatture;
    fatture.AppendRiga(Riga({{1031, "2026-1"},
                             {903, "2026-1[1100]"},
                             {904, "[1100];Smith"},
                             {2015, "1100"},
                             {1012, "Smith"}}),
                       true);
    fatture.AppendRiga(Riga({{1031, "2026-2"},
                             {903, "2026-2[1100]"},
                             {904, "[1100];Jones"},
                             {2015, "1100"},
                             {1012, "Jones"}}),
                       true);
    fatture.AppendRiga(Riga({{1031, "B-7"},
                             {903, "B-7[2100]"},
                             {904, "[2100];Supplier"},
                             {2015, "2100"},
                             {1012, "Supplier"}}),
                       true);
    // The invoices are handed to the application directly, so the test depends on this list and
    // not on the transactions of the document.
    doc.app->ImpostaFattureAperte(fatture);
    SmartListModel modello;
    doc.app->AggiornaRigaModificata(
        FormatoTesto(MOV, 0, 1031), QStringLiteral("2026"), 4, 1, &modello);
    // B-7 is left out because it doesn't start with 2026; the other two keep the order of the
    // list.
    EXPECT_EQ(modello.korGetKeys(),
              (QStringList{QStringLiteral("2026-1"), QStringLiteral("2026-2")}));
    EXPECT_TRUE(modello.korGetValue(0).contains(QStringLiteral("Smith")))
        << modello.korGetValue(0).toStdString();
    // No transaction row, no invoices.
    doc.app->AggiornaRigaModificata(FormatoTesto(MOV, 99, 1031), QString(), 0, 1, &modello);
    // The model held two invoices from the call before, so zero rows also shows that it is emptied
    // when there is nothing to offer.
    EXPECT_EQ(modello.rowCount(), 0);
}

} // namespace
