/*
 * Covers what posting does to the rows: finding an account, adding an amount to it or taking it
 * back, spreading it over segments, copying descriptions and updating item quantities. The main
 * fixture builds a document with accounts, categories and an exchange rate table and links them
 * before any row exists; the tests then add rows, call the application and read the fields back as
 * text from the document's tables. Results are thus compared in their stored, rounded form, where
 * a zero shows as an empty field.
 */
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/contcolumns.h"
#include "korapp/contbase/tipomovbase.h"
#include "tests/korapp/contbase/contbasetestsupport.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

using namespace contbasetest;

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The posting mode decides which of these change: mode 1 the debit or credit together with the
// balance, mode 2 the beginning of the period, mode 3 the period debit or credit.
constexpr int kDare = 1026;
constexpr int kAvere = 1027;
constexpr int kSaldo = 1025;
constexpr int kInizioPeriodo = 1030;
constexpr int kPeriodoDare = 1031;
constexpr int kPeriodoAvere = 1032;
constexpr int kQuantitaCorrente = 1050;

// An income and expense document (accounts and categories) with 2 decimals,
// its tables linked.
class ContBaseRegistra : public ::testing::Test
{
protected:
    // The document starts without tables, since they need the column list kCampiConti.
    // CollegaTabelle comes after all three have been added, so that Conti() and Categorie() can
    // find them.
    ContBaseRegistra()
        : doc(T(110, 100), {})
    {
        KorCartella *c = doc.cartella.get();
        AggiungiTabella(c, ContBase::ID_TAB_CONTI, kCampiConti);
        AggiungiTabella(c, ContBase::ID_TAB_CATEGORIE, kCampiConti);
        AggiungiTabella(c, ContBase::ID_TAB_CAMBI);
        doc.app->CollegaTabelle();
    }

    // The name is overloaded: without arguments it answers the linked accounts table, with a list
    // of ids it appends rows to it.
    KDTabDati *Conti() const { return doc.app->Conti(); }
    KDTabDati *Categorie() const { return doc.app->Categorie(); }
    // Reads through the document by table id and not through the application's pointers. A field
    // without a value comes back as an empty text.
    QString Campo(int idTabella, int riga, int ncd) const
    {
        QString testo;
        doc.cartella->GetDataUnit(idTabella)->CampoDatiGet(riga, ncd, testo);
        return testo;
    }
    // Accounts from row 0 on, in the order given.
    void Conti(std::initializer_list<const char *> ids)
    {
        for (const char *id : ids)
            Aggiungi(doc.cartella.get(), ContBase::ID_TAB_CONTI, Riga({{1011, id}}));
    }

    DocumentoProva doc;
};

TEST_F(ContBaseRegistra, lookup_prefers_the_category_and_answers_its_table)
{
    // Account 3000 exists in both tables and must be found as a category, while 1000 exists only
    // among the accounts and is found there.
    Conti({"1000", "3000"});
    Aggiungi(doc.cartella.get(), 101, Riga({{1011, "2000"}}));
    Aggiungi(doc.cartella.get(), 101, Riga({{1011, "3000"}}));

    // Values that no lookup would give, so the expectations prove that both outputs were written.
    int tabella = -5;
    int riga = -5;
    EXPECT_TRUE(doc.app->TrovaConto(U("3000"), tabella, riga));
    EXPECT_EQ(tabella, 101);
    EXPECT_EQ(riga, 1);
    EXPECT_TRUE(doc.app->TrovaConto(U("1000"), tabella, riga));
    EXPECT_EQ(tabella, 100);
    EXPECT_EQ(riga, 0);
    EXPECT_FALSE(doc.app->TrovaConto(U("9999"), tabella, riga));
    // A failed search resets the outputs to 0 and -1; the position of the search before it does
    // not survive.
    EXPECT_EQ(tabella, 0);
    EXPECT_EQ(riga, -1);

    // These two lookups stay within one table each: 3000 is found among the accounts despite the
    // category of the same name, and 1000 is not found among the categories.
    EXPECT_TRUE(doc.app->TrovaRigaConto(U("3000"), riga));
    EXPECT_EQ(riga, 1);
    EXPECT_FALSE(doc.app->TrovaRigaCategoria(U("1000"), riga));
    EXPECT_EQ(riga, -1);
    EXPECT_TRUE(doc.app->TrovaRigaCategoria(U("2000"), riga));
    EXPECT_EQ(riga, 0);

    // A null table is an ordinary miss, and the row is still set to -1.
    riga = 3;
    EXPECT_FALSE(TrovaRigaChiave(nullptr, U("1000"), riga));
    EXPECT_EQ(riga, -1);
}

TEST(ContBaseTrova, without_account_tables_nothing_is_found)
{
    DocumentoProva doc(T(100, 100), {});
    // Linking a document that has neither account table must leave lookups that answer false, with
    // the outputs reset.
    doc.app->CollegaTabelle();
    int tabella = 7;
    int riga = 7;
    EXPECT_FALSE(doc.app->TrovaConto(U("1000"), tabella, riga));
    EXPECT_EQ(tabella, 0);
    EXPECT_EQ(riga, -1);
    riga = 7;
    EXPECT_FALSE(doc.app->TrovaRigaConto(U("1000"), riga));
    EXPECT_EQ(riga, -1);
    riga = 7;
    EXPECT_FALSE(doc.app->TrovaRigaCategoria(U("1000"), riga));
    EXPECT_EQ(riga, -1);
}

// One posting and the six fields after it. The same starting row is put in both account tables, so
// the expected texts hold for either of them.
struct RegistraCase
{
    const char *nome;
    const char *importo;
    bool add;
    int modo;
    int tabella;
    bool risposta;
    // Debit, Credit, Balance, PeriodBegin, PeriodDebit, PeriodCredit after
    // posting into a row with Debit 100.00, Balance 100.00, PeriodBegin 10.00.
    const char *attesi[6];
};

// WithParamInterface is used instead of TestWithParam, because the fixture already derives from
// testing::Test and a second Test base would be ambiguous.
class ContBaseRegistraImporto : public ContBaseRegistra,
                                public ::testing::WithParamInterface<RegistraCase>
{};

TEST_P(ContBaseRegistraImporto, posts_into_the_fields_of_the_mode)
{
    const RegistraCase &c = GetParam();
    const TipoRiga riga =
        Riga({{1011, "1000"}, {kDare, "100.00"}, {kSaldo, "100.00"}, {kInizioPeriodo, "10.00"}});
    Aggiungi(doc.cartella.get(), 100, riga);
    Aggiungi(doc.cartella.get(), 101, riga);

    // The sign of the amount picks the field and add picks the direction. Adding -150.00 gives
    // credit 150.00 and balance 100.00 - 150.00 = -50.00. Taking it back gives credit -150.00 and
    // balance 250.00, still in the credit field. An empty amount answers true even for table 105,
    // whereas a real amount there, or mode 4, answers false and changes nothing.
    EXPECT_EQ(doc.app->RegistraImportoConto(U(c.importo), c.tabella, 0, c.add, c.modo), c.risposta);
    const int campi[] = {kDare, kAvere, kSaldo, kInizioPeriodo, kPeriodoDare, kPeriodoAvere};
    // Table 105 has no account row to look at, so for those cases table 100 is inspected, and it
    // must be unchanged.
    const int idTabella = c.tabella == 101 ? 101 : 100;
    const int altra = idTabella == 101 ? 100 : 101;
    // Checking all six fields also catches amounts in the wrong place: in mode 3 an amount of -20
    // must appear unsigned as period credit 20.00, with debit, credit and balance as they were. In
    // mode 1, 0.125 on top of 100.00 gives 100.12, as the tie goes to the even digit.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(campi[i]);
        EXPECT_EQ(Campo(idTabella, 0, campi[i]), U(c.attesi[i]));
    }
    // The other account table is never touched.
    EXPECT_EQ(Campo(altra, 0, kDare), U("100.00"));
    EXPECT_EQ(Campo(altra, 0, kAvere), U(""));
}

// clang-format off
const RegistraCase kRegistra[] = {
    {"negative_into_credit", "-150.00", true, 1, 100, true, {"100.00", "150.00", "-50.00", "10.00", "", ""}},
    {"positive_into_debit", "25.5", true, 1, 100, true, {"125.50", "", "125.50", "10.00", "", ""}},
    {"category_row", "25.5", true, 1, 101, true, {"125.50", "", "125.50", "10.00", "", ""}},
    {"removed_to_zero_leaves_empty", "100", false, 1, 100, true, {"", "", "", "10.00", "", ""}},
    {"negative_removed", "-150", false, 1, 100, true, {"100.00", "-150.00", "250.00", "10.00", "", ""}},
    {"rounded_half_even_as_the_document", "0.125", true, 1, 100, true, {"100.12", "", "100.12", "10.00", "", ""}},
    {"zero", "0", true, 1, 100, true, {"100.00", "", "100.00", "10.00", "", ""}},
    {"empty", "", true, 1, 100, true, {"100.00", "", "100.00", "10.00", "", ""}},
    {"empty_into_another_table", "", true, 1, 105, true, {"100.00", "", "100.00", "10.00", "", ""}},
    {"exchange_rates_table", "5", true, 1, 105, false, {"100.00", "", "100.00", "10.00", "", ""}},
    {"period_begin_signed", "-30", true, 2, 100, true, {"100.00", "", "100.00", "-20.00", "", ""}},
    {"period_begin_removed", "10", false, 2, 100, true, {"100.00", "", "100.00", "", "", ""}},
    {"period_debit", "20", true, 3, 100, true, {"100.00", "", "100.00", "10.00", "20.00", ""}},
    {"period_credit_unsigned", "-20", true, 3, 100, true, {"100.00", "", "100.00", "10.00", "", "20.00"}},
    {"period_credit_removed", "-20", false, 3, 100, true, {"100.00", "", "100.00", "10.00", "", "-20.00"}},
    {"unknown_mode", "20", true, 4, 100, false, {"100.00", "", "100.00", "10.00", "", ""}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Importi,
                         ContBaseRegistraImporto,
                         ::testing::ValuesIn(kRegistra),
                         korvel::NomiCasi(&RegistraCase::nome));

TEST_F(ContBaseRegistra, posting_back_restores_the_row)
{
    Conti({"1000"});
    // The mode is left to its default here, and the amount goes to credit and balance.
    ASSERT_TRUE(doc.app->RegistraImportoConto(U("-150.00"), 100, 0, true));
    EXPECT_EQ(Campo(100, 0, kAvere), U("150.00"));
    EXPECT_EQ(Campo(100, 0, kSaldo), U("-150.00"));
    ASSERT_TRUE(doc.app->RegistraImportoConto(U("-150.00"), 100, 0, false));
    ASSERT_TRUE(doc.app->RegistraImportoConto(U("100"), 100, 0, true));
    ASSERT_TRUE(doc.app->RegistraImportoConto(U("100"), 100, 0, false));
    // The fields must have no value at all after returning to zero, not merely read as empty or
    // "0.00".
    const TipoRiga &riga = Conti()->GetRighe().At(0);
    for (const int ncd : {kDare, kAvere, kSaldo})
        EXPECT_FALSE(riga.campiDati.HasValore(ncd)) << ncd;
    // The table stays marked as modified even though the amounts are back where they began.
    EXPECT_TRUE(Conti()->IsModificato());
}

TEST_F(ContBaseRegistra, a_row_outside_the_table_is_not_posted)
{
    Conti({"1000"});
    // The three refusals are a negative row, the row just past the only one, and row 0 of a
    // category table without rows. None of them may mark the table as modified.
    EXPECT_FALSE(doc.app->RegistraImportoConto(U("10"), 100, -1, true));
    EXPECT_FALSE(doc.app->RegistraImportoConto(U("10"), 100, 1, true));
    EXPECT_FALSE(doc.app->RegistraImportoConto(U("10"), 101, 0, true));
    EXPECT_FALSE(Conti()->IsModificato());
}

TEST_F(ContBaseRegistra, segments_of_the_account_text_receive_the_amount)
{
    Conti({"1000", ":A", "::B", ":B"});
    // The number of colons in a row's id is the segment level. For "1000:A:B", A is level 1 and
    // reaches ":A", B is level 2 and reaches "::B". The row ":B" has the right name at the wrong
    // level and stays empty, and so does the account 1000 itself.
    EXPECT_TRUE(doc.app->RegistraImportoSegmenti(U("1000:A:B"), U("10"), true));
    EXPECT_EQ(Valori(doc.cartella.get(), 100, kDare), QStringList({"", "10.00", "10.00", ""}));

    // The option changes how the text is split, not the ids in the table, which keep their colons.
    // The balances go from 10.00 to 6.00.
    doc.app->datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti = true;
    EXPECT_TRUE(doc.app->RegistraImportoSegmenti(U("1000-A-B"), U("-4"), true));
    EXPECT_EQ(Valori(doc.cartella.get(), 100, kSaldo), QStringList({"", "6.00", "6.00", ""}));
    // With the minus separator the colon is part of the account.
    EXPECT_TRUE(doc.app->RegistraImportoSegmenti(U("1000:A:B"), U("1"), true));
    EXPECT_EQ(Valori(doc.cartella.get(), 100, kSaldo), QStringList({"", "6.00", "6.00", ""}));
}

TEST_F(ContBaseRegistra, missing_and_empty_segments_are_skipped)
{
    Conti({":A", "::C"});
    // The empty level 1 is passed over but still counts, so X is looked up as "::X" and C as
    // ":::C". Neither exists, and the row "::C" is not used instead. The answer is true all the
    // same.
    EXPECT_TRUE(doc.app->RegistraImportoSegmenti(U("1000::X:C"), U("5"), true));
    EXPECT_TRUE(doc.app->RegistraImportoSegmenti(U(""), U("5"), true));
    EXPECT_EQ(Valori(doc.cartella.get(), 100, kDare), QStringList({"", ""}));
}

TEST_F(ContBaseRegistra, at_most_ten_segment_levels_are_posted)
{
    QString testo = U("1000");
    for (int livello = 1; livello <= 12; ++livello) {
        const QString parte = QStringLiteral("S%1").arg(livello);
        testo += QLatin1Char(':') + parte;
        // The temporary string behind qPrintable lives until the whole Aggiungi call ends, so the
        // pointer is still valid when Riga reads it.
        Aggiungi(doc.cartella.get(),
                 100,
                 Riga({{1011, qPrintable(TipoCampoConParti::ConstructId(parte, livello))}}));
    }
    EXPECT_TRUE(doc.app->RegistraImportoSegmenti(testo, U("3"), true));
    // Levels 1 to 10 get 3.00; rows S11 and S12 exist but stay empty, and the answer above is
    // still true.
    QStringList attesi;
    for (int livello = 1; livello <= 12; ++livello)
        attesi.append(livello <= 10 ? U("3.00") : QString());
    EXPECT_EQ(Valori(doc.cartella.get(), 100, kDare), attesi);
}

struct MancantiCase
{
    const char *testo;
    bool risposta;
    const char *mancanti; // joined by blanks
};

class ContBaseSegmentiMancanti : public ContBaseRegistra,
                                 public ::testing::WithParamInterface<MancantiCase>
{};

TEST_P(ContBaseSegmentiMancanti, lists_segments_without_a_row)
{
    const MancantiCase &c = GetParam();
    Conti({":A", ":{}", "::B"});
    // The list already has an entry, to show that missing segments are appended and earlier
    // content is kept; it is removed again before the comparison.
    QStringList mancanti(U("before"));
    EXPECT_EQ(doc.app->GetSegmentiMancanti(U(c.testo), mancanti), c.risposta);
    mancanti.removeFirst();
    EXPECT_EQ(mancanti.join(QLatin1Char(' ')), U(c.mancanti));
}

// The answer is true when something is missing. In "1000:X:B:Y" the middle segment exists as
// "::B", so ":X" and ":::Y" are listed. ":{}" is listed although it has a row, and empty segments
// are not. The last case reaches level 11, so the limit of ten that holds for posting does not
// apply here.
const MancantiCase kMancanti[] = {
    {"1000:A:B", false, ""},
    {"1000:{}", true, ":{}"},
    {"1000::", false, ""},
    {"1000:X:B:Y", true, ":X :::Y"},
    {"1000", false, ""},
    {"", false, ""},
    {"1000:A:B:C:D:E:F:G:H:I:J:K",
     true,
     ":::C ::::D :::::E ::::::F :::::::G ::::::::H :::::::::I "
     "::::::::::J :::::::::::K"},
};

INSTANTIATE_TEST_SUITE_P(Testi,
                         ContBaseSegmentiMancanti,
                         ::testing::ValuesIn(kMancanti),
                         korvel::NomiCasi(&MancantiCase::testo));

TEST_F(ContBaseRegistra, account_description_goes_into_the_target_row)
{
    Aggiungi(doc.cartella.get(), 100, Riga({{1011, "1000"}, {1012, "Cash"}}));
    Aggiungi(doc.cartella.get(), 101, Riga({{1011, "3000"}, {1012, "Sales"}}));
    // A free row that belongs to no table; the description is written into whatever row the caller
    // passes.
    TipoRiga movimento;
    EXPECT_TRUE(doc.app->AggiornaDescrizioneConto(0, 100, movimento, 1040));
    EXPECT_EQ(movimento.CampoDatiGetString(1040), U("Cash"));
    // The answer tells whether the field changed, so writing "Cash" a second time gives false.
    EXPECT_FALSE(doc.app->AggiornaDescrizioneConto(0, 100, movimento, 1040));
    EXPECT_TRUE(doc.app->AggiornaDescrizioneConto(0, 101, movimento, 1040));
    EXPECT_EQ(movimento.CampoDatiGetString(1040), U("Sales"));
    // No account: the description is empty and the field goes.
    EXPECT_TRUE(doc.app->AggiornaDescrizioneConto(-1, 101, movimento, 1040));
    EXPECT_FALSE(movimento.campiDati.HasValore(1040));
    EXPECT_FALSE(doc.app->AggiornaDescrizioneConto(0, 105, movimento, 1040));
}

class ContBaseQuantitaItem : public ContBaseRegistra
{
protected:
    ContBaseQuantitaItem()
    {
        KDTabDati *items = AggiungiTabella(doc.cartella.get(), ContBase::ID_TAB_ITEMS, {1011});
        // The column takes its definition from ContColumns with the document's rounding, because
        // the stored format of the quantity is part of what is compared.
        items->AggiungiCampo(
            ContColumns::GetTipoColonna(kQuantitaCorrente,
                                        ContColumns::CD_GENERAL_QUANTITY_CURRENT,
                                        ParametriColonne(doc.cartella->GetParametri().arrotonda)));
        Aggiungi(doc.cartella.get(), 107, Riga({{1011, "W1"}, {kQuantitaCorrente, "1.5"}}));
        // The base fixture linked the tables before this one existed, so they have to be linked
        // again.
        doc.app->CollegaTabelle();
        movimento.item.riga = 0;
        movimento.item.importo = U("2.25");
    }
    QString Quantita() const { return Campo(ContBase::ID_TAB_ITEMS, 0, kQuantitaCorrente); }

    TipoMovBase movimento;
};

TEST_F(ContBaseQuantitaItem, quantity_is_added_and_taken_back_with_four_decimals)
{
    // 1.5 + 2.25 = 3.75, stored as 3.7500.
    EXPECT_TRUE(doc.app->AggiornaQuantitaItem(movimento, true));
    EXPECT_EQ(Quantita(), U("3.7500"));
    // Taking back a negative quantity adds it: 3.75 + 0.00015 = 3.75015, which becomes 3.7502 with
    // four decimals. Removing exactly 3.7502 then leaves the field empty.
    movimento.item.importo = U("-0.00015");
    EXPECT_TRUE(doc.app->AggiornaQuantitaItem(movimento, false));
    EXPECT_EQ(Quantita(), U("3.7502"));
    movimento.item.importo = U("3.7502");
    EXPECT_TRUE(doc.app->AggiornaQuantitaItem(movimento, false));
    EXPECT_EQ(Quantita(), U(""));
}

TEST_F(ContBaseQuantitaItem, transaction_without_item_or_quantity_changes_nothing)
{
    // Copies are altered, so each has just one thing missing: the item row in the first, the
    // quantity in the second.
    TipoMovBase senzaItem = movimento;
    senzaItem.item.riga = -1;
    EXPECT_FALSE(doc.app->AggiornaQuantitaItem(senzaItem, true));
    TipoMovBase senzaQuantita = movimento;
    senzaQuantita.item.importo.clear();
    EXPECT_FALSE(doc.app->AggiornaQuantitaItem(senzaQuantita, true));
    // The text is still "1.5" as entered; even a rewrite of the same quantity would show as
    // "1.5000".
    EXPECT_EQ(Quantita(), U("1.5"));
    EXPECT_FALSE(doc.cartella->GetDataUnit(ContBase::ID_TAB_ITEMS)->IsModificato());
}

TEST_F(ContBaseRegistra, no_items_table_no_quantity_update)
{
    // The transaction names an item row and a quantity, so the lack of an items table in this
    // fixture is what makes the answer false.
    TipoMovBase movimento;
    movimento.item.riga = 0;
    movimento.item.importo = U("1");
    EXPECT_FALSE(doc.app->AggiornaQuantitaItem(movimento, true));
}

} // namespace
