// The fixed-asset register: value bookkeeping, depreciation run, journal.
#include "korapp/companions/assets/fassets.h"

#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "korapp/companions/assets/fassetscolumns.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "tests/korapp/companions/flex/flextestsupport.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

using namespace flextest;

namespace {

using A = FAssetsColumns;
using B = BaseColumns;
using C = FlexColumns;

QString U(const char *testo)
{
    return QString::fromUtf8(testo);
}

// Assertions that return cannot be used in a constructor, so a failed creation leaves app null and
// the tests begin by checking it.
class Registro : public ::testing::Test
{
protected:
    Registro()
    {
        documento = ambiente.Nuovo(Crea<FAssets>());
        app = documento ? qobject_cast<FAssets *>(documento->GetApplicazione()) : nullptr;
    }

    // Looks the table up through documento on each call, so the helpers follow when a test puts
    // another document there.
    KDTabDati *Beni() const { return documento->GetDataUnit(FAssets::ID_TAB_BENI); }
    KDTabDati *Movimenti() const { return documento->GetDataUnit(FAssets::ID_TAB_MOVIMENTI); }

    // Appends through the document, as pasting or importing rows does.
    void AggiungiBene(const Campi &campi)
    {
        RigaList righe;
        righe.AppendRiga(Riga(campi), false);
        // A failed ASSERT leaves just this helper; the calling test goes on and fails again at its
        // own checks.
        ASSERT_TRUE(documento->AggiungiRighe(Beni(), righe, true, TextDef()));
    }
    void AggiungiMovimento(const Campi &campi)
    {
        RigaList righe;
        righe.AppendRiga(Riga(campi), false);
        ASSERT_TRUE(documento->AggiungiRighe(Movimenti(), righe, true, TextDef()));
    }
    // Reads one field of the asset with the given row id. A missing asset gives "(none)", which
    // keeps it apart from an asset whose field is empty.
    QString Valore(const QString &id, int ncd) const
    {
        int indice = -1;
        if (!Beni()->GetRighe().TrovaRiga(B::CD_BASE_ROW_ID, id, indice))
            return U("(none)");
        return Beni()->GetRighe().At(indice).CampoDatiGetString(ncd);
    }
    // The asset's four values, purchase to fiscal.
    QStringList Valori(const QString &id) const
    {
        return {Valore(id, A::CD_PURCHASE_VALUE),
                Valore(id, A::CD_HISTORICAL_VALUE),
                Valore(id, A::CD_BOOK_VALUE),
                Valore(id, A::CD_FISCAL_VALUE)};
    }
    // Rows of the transactions table with a type, as "type variation ref % notes".
    QStringList Ammortamenti() const
    {
        QStringList righe;
        const RigaList &lista = Movimenti()->GetRighe();
        for (int i = 0; i < lista.Count(); ++i) {
            const TipoRiga &r = lista.At(i);
            const QString tipo = r.CampoDatiGetString(A::CD_TRANSACTION_TYPE);
            // Types 35 and 36 are the ones the depreciation run writes, the second for the
            // supplementary part. Transactions entered by the tests have neither and are skipped.
            if (tipo != U("35") && tipo != U("36"))
                continue;
            // Empty fields keep their place between the bars: a yearly row without notes reads
            // "a|35|-1800.00|9000.00|20.00|".
            righe << QStringList({r.CampoDatiGetString(C::CD_JOIN_ITEM_ID),
                                  tipo,
                                  r.CampoDatiGetString(A::CD_BOOK_VARIATION),
                                  r.CampoDatiGetString(A::CD_REFERENCE_AMOUNT),
                                  r.CampoDatiGetString(A::CD_AMORTISATION_PERC),
                                  r.CampoDatiGetString(B::CD_BASE_NOTES)})
                         .join(U("|"));
        }
        return righe;
    }

    Ambiente ambiente;
    KorCartella *documento = nullptr;
    FAssets *app = nullptr;
};

TEST_F(Registro, the_values_follow_the_opening_amount_and_each_changed_variation)
{
    ASSERT_TRUE(app);
    AggiungiBene({{B::CD_BASE_ROW_ID, U("a1")}, {A::CD_VALUE_BEGIN, U("1000")}});
    // The opening amount alone, with no transaction entered, fills all four values.
    EXPECT_EQ(Valori(U("a1")), QStringList({"1000.00", "1000.00", "1000.00", "1000.00"}));

    AggiungiMovimento({{C::CD_DATE, U("20240301")},
                       {C::CD_JOIN_ITEM_ID, U("a1")},
                       {A::CD_BOOK_VARIATION, U("-200")}});
    // A book variation moves the book and fiscal values, 1000 - 200 = 800, and leaves purchase and
    // historical values as they were.
    EXPECT_EQ(Valori(U("a1")), QStringList({"1000.00", "1000.00", "800.00", "800.00"}));
    EXPECT_EQ(Valore(U("a1"), A::CD_BOOK_VARIATION), U("-200.00"));

    // The old variation comes off before the new one goes on.
    const int riga = Movimenti()->GetNumeroRighe() - 1;
    // A copy is changed and handed to ModificaRiga, so the table still holds the old row, whose
    // variation has to be taken off.
    TipoRiga nuova = Movimenti()->GetRighe().At(riga);
    nuova.CampoDatiSetString(A::CD_BOOK_VARIATION, U("-250"));
    ASSERT_TRUE(documento->ModificaRiga(Movimenti(), riga, nuova));
    // 800 + 200 - 250 = 750. Adding the new variation without removing the old one would give 550.
    EXPECT_EQ(Valori(U("a1")), QStringList({"1000.00", "1000.00", "750.00", "750.00"}));

    // A transaction of an unknown asset changes no asset.
    AggiungiMovimento({{C::CD_DATE, U("20240302")},
                       {C::CD_JOIN_ITEM_ID, U("zz")},
                       {A::CD_PURCHASE_VARIATION, U("500")}});
    EXPECT_EQ(Valori(U("a1")), QStringList({"1000.00", "1000.00", "750.00", "750.00"}));

    // The full recalculation rebuilds the same values.
    app->Ricalcola();
    EXPECT_EQ(Valori(U("a1")), QStringList({"1000.00", "1000.00", "750.00", "750.00"}));
}

// A group row carries its code in the FORSUM column, and the assets name that code in their SUMIN
// column. Here 1000 and 300 add up to 1300 in the group's book value and opening amount.
TEST_F(Registro, group_rows_sum_their_assets)
{
    ASSERT_TRUE(app);
    AggiungiBene({{C::CD_GROUPING_GROUP_FORSUM, U("G")}, {B::CD_BASE_DESCRIPTION, U("Total")}});
    AggiungiBene({{B::CD_BASE_ROW_ID, U("a1")},
                  {A::CD_VALUE_BEGIN, U("1000")},
                  {C::CD_GROUPING_GROUP_SUMIN, U("G")}});
    AggiungiBene({{B::CD_BASE_ROW_ID, U("a2")},
                  {A::CD_VALUE_BEGIN, U("300")},
                  {C::CD_GROUPING_GROUP_SUMIN, U("G")}});
    // A second recalculation finds the group's total opening amount and must
    // not book it into the group row.
    app->Ricalcola();
    app->Ricalcola();
    int gruppo = -1;
    // The group row has no row id, so it is found by its group code.
    ASSERT_TRUE(Beni()->GetRighe().TrovaRiga(C::CD_GROUPING_GROUP_FORSUM, U("G"), gruppo));
    const TipoRiga &totale = Beni()->GetRighe().At(gruppo);
    EXPECT_EQ(totale.CampoDatiGetString(A::CD_BOOK_VALUE), U("1300.00"));
    EXPECT_EQ(totale.CampoDatiGetString(A::CD_VALUE_BEGIN), U("1300.00"));
    // Purchase values are not summed.
    EXPECT_EQ(totale.CampoDatiGetString(A::CD_PURCHASE_VALUE), QString());
}

// One asset with the transactions expected from the run, written in the form that Ammortamenti
// returns.
struct CasoAmmortamento
{
    const char *nome;
    Campi bene;
    const char *variazioneContabile; // brings B below H
    // True asks for a twelfth of the yearly amount, with "Monthly" in the notes.
    bool mensile;
    QStringList righe;
};

// On the historical value, the residual value comes off before the percentage: (10000 - 1000) x
// 20% = 1800 a year, or 150 a month. The earlier book variation of -1000 does not change the
// reference amount of 9000.
TEST_F(Registro, the_depreciation_run_computes_each_kind_of_asset)
{
    ASSERT_TRUE(app);
    // On the book value, 500 x 40% = 200, while 150 x 200% = 300 is cut to the 150 that is left.
    // Three months in the first year give 1200 x 3 / 12 = 300. First-year and specified amounts
    // carry no reference or percentage. An asset of type 00, or one that begins after the run
    // date, gets no row.
    const QList<CasoAmmortamento> casi = {
        {"historical yearly",
         {{A::CD_VALUE_BEGIN, U("10000")},
          {A::CD_RESIDUAL_VALUE, U("1000")},
          {A::CD_AMORTISATION_TYPE, U("10")},
          {A::CD_AMORTISATION_PERC, U("20")}},
         "-1000",
         false,
         {"a|35|-1800.00|9000.00|20.00|"}},
        {"historical monthly",
         {{A::CD_VALUE_BEGIN, U("10000")},
          {A::CD_RESIDUAL_VALUE, U("1000")},
          {A::CD_AMORTISATION_TYPE, U("10")},
          {A::CD_AMORTISATION_PERC, U("20")}},
         "-1000",
         true,
         {"a|35|-150.00|9000.00|20.00|Monthly"}},
        {"book value",
         {{A::CD_VALUE_BEGIN, U("500")},
          {A::CD_AMORTISATION_TYPE, U("11")},
          {A::CD_AMORTISATION_PERC, U("40")}},
         "",
         false,
         {"a|35|-200.00|500.00|40.00|"}},
        {"book value limited to residual",
         {{A::CD_VALUE_BEGIN, U("150")},
          {A::CD_AMORTISATION_TYPE, U("11")},
          {A::CD_AMORTISATION_PERC, U("200")}},
         "",
         false,
         {"a|35|-150.00|150.00|200.00|Limited to residual"}},
        {"first year",
         {{A::CD_VALUE_BEGIN, U("1200")},
          {C::CD_DATE_BEGIN, U("20240301")},
          {A::CD_AMORTISATION_MONTHFIRSYEAR, U("3")},
          {A::CD_AMORTISATION_TYPE, U("01")}},
         "",
         false,
         {"a|35|-300.00|||First year"}},
        {"specified amount",
         {{A::CD_VALUE_BEGIN, U("1200")},
          {A::CD_AMORTISATION_TYPE, U("02")},
          {A::CD_AMORTISATION_AMOUNT, U("99.5")}},
         "",
         false,
         {"a|35|-99.50|||"}},
        {"supplementary",
         {{A::CD_VALUE_BEGIN, U("10000")},
          {A::CD_AMORTISATION_TYPE, U("10")},
          {A::CD_AMORTISATION_PERC, U("20")},
          {A::CD_AMORTISATION_PERC2, U("10")}},
         "",
         false,
         {"a|35|-2000.00|10000.00|20.00|", "a|36|-1000.00|10000.00|10.00|"}},
        {"supplementary cut to what remains",
         {{A::CD_VALUE_BEGIN, U("10000")},
          {A::CD_AMORTISATION_TYPE, U("10")},
          {A::CD_AMORTISATION_PERC, U("20")},
          {A::CD_AMORTISATION_PERC2, U("10")}},
         "-7500",
         false,
         {"a|35|-2000.00|10000.00|20.00|", "a|36|-500.00|10000.00|10.00|"}},
        {"no amortisation",
         {{A::CD_VALUE_BEGIN, U("1000")}, {A::CD_AMORTISATION_TYPE, U("00")}},
         "",
         false,
         {}},
        {"not yet begun",
         {{A::CD_VALUE_BEGIN, U("1000")},
          {C::CD_DATE_BEGIN, U("20250101")},
          {A::CD_AMORTISATION_TYPE, U("01")}},
         "",
         false,
         {}},
    };
    for (const CasoAmmortamento &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each case gets its own document, so assets and transactions of earlier cases cannot add
        // rows. Both fixture pointers have to be changed together, as the helpers use one and the
        // run the other.
        KorCartella *c = ambiente.Nuovo(Crea<FAssets>());
        ASSERT_TRUE(c);
        documento = c;
        app = qobject_cast<FAssets *>(c->GetApplicazione());
        // The case is const, so the row id is put in front of a copy.
        Campi bene = caso.bene;
        bene.prepend({B::CD_BASE_ROW_ID, U("a")});
        AggiungiBene(bene);
        // An empty string means no variation. Otherwise it is booked before the run, which then
        // finds the lower book value.
        if (*caso.variazioneContabile)
            AggiungiMovimento({{C::CD_DATE, U("20240101")},
                               {C::CD_JOIN_ITEM_ID, U("a")},
                               {A::CD_BOOK_VARIATION, U(caso.variazioneContabile)}});
        app->CreaRigheAmmortamento(U("20241231"), caso.mensile);
        // The supplementary row takes what the ordinary one leaves: 10000 - 7500 = 2500, less 2000
        // leaves 500, so the 1000 due at 10% is cut to 500.
        EXPECT_EQ(Ammortamenti(), caso.righe);
    }
}

// Asset a belongs to G, and G to T. A setting missing on the asset is looked for in its group,
// then in the group's own group. X and Y name each other, so a search without a stop would not
// end.
TEST_F(Registro, settings_come_from_the_group_chain_and_a_cycle_gives_nothing)
{
    ASSERT_TRUE(app);
    AggiungiBene({{C::CD_GROUPING_GROUP_FORSUM, U("G")},
                  {A::CD_AMORTISATION_TYPE, U("11")},
                  {C::CD_GENERAL_ACCOUNT, U("1500")},
                  {C::CD_GROUPING_GROUP_SUMIN, U("T")}});
    AggiungiBene({{C::CD_GROUPING_GROUP_FORSUM, U("T")}, {A::CD_AMORTISATION_PERC, U("40")}});
    // The group code is written with spaces around it and must still match G.
    AggiungiBene({{B::CD_BASE_ROW_ID, U("a")},
                  {A::CD_VALUE_BEGIN, U("500")},
                  {C::CD_GROUPING_GROUP_SUMIN, U(" G ")}});
    AggiungiBene({{C::CD_GROUPING_GROUP_FORSUM, U("X")}, {C::CD_GROUPING_GROUP_SUMIN, U("Y")}});
    AggiungiBene({{C::CD_GROUPING_GROUP_FORSUM, U("Y")}, {C::CD_GROUPING_GROUP_SUMIN, U("X")}});
    AggiungiBene({{B::CD_BASE_ROW_ID, U("c")}, {C::CD_GROUPING_GROUP_SUMIN, U("X")}});
    AggiungiBene({{B::CD_BASE_ROW_ID, U("m")}, {C::CD_GROUPING_GROUP_SUMIN, U("nowhere")}});

    EXPECT_EQ(app->GetValoreEreditato(U("a"), A::CD_AMORTISATION_TYPE), U("11"));
    // G has no percentage, so the value comes from T, one step further up.
    EXPECT_EQ(app->GetValoreEreditato(U("a"), A::CD_AMORTISATION_PERC), U("40"));
    EXPECT_EQ(app->GetValoreEreditato(U("c"), A::CD_AMORTISATION_TYPE), QString());
    EXPECT_EQ(app->GetValoreEreditato(U("m"), A::CD_AMORTISATION_TYPE), QString());
    EXPECT_EQ(app->GetValoreEreditato(U("unknown"), A::CD_AMORTISATION_TYPE), QString());

    app->CreaRigheAmmortamento(U("20241231"), false);
    // The run uses the inherited settings: 500 x 40% = 200. Assets c and m inherit no depreciation
    // type and get no row.
    EXPECT_EQ(Ammortamenti(), QStringList({"a|35|-200.00|500.00|40.00|"}));
    const TipoRiga &riga = Movimenti()->GetRighe().At(Movimenti()->GetNumeroRighe() - 1);
    // The account is inherited from G too, and is written into the new transaction.
    EXPECT_EQ(riga.CampoDatiGetString(C::CD_GENERAL_ACCOUNT), U("1500"));
}

// The return value tells whether the run booked anything. A repeat on the same date must return
// false and leave both the rows and the book value alone, or the depreciation would be counted
// twice.
TEST_F(Registro, a_second_run_on_the_same_date_adds_nothing)
{
    ASSERT_TRUE(app);
    AggiungiBene({{B::CD_BASE_ROW_ID, U("a")},
                  {A::CD_VALUE_BEGIN, U("1000")},
                  {A::CD_AMORTISATION_TYPE, U("11")},
                  {A::CD_AMORTISATION_PERC, U("10")}});
    EXPECT_TRUE(app->CreaRigheAmmortamento(U("20241231"), false));
    EXPECT_EQ(Valore(U("a"), A::CD_BOOK_VALUE), U("900.00"));
    // Kept for two checks: the repeated run must not change this count, and undoing the later run
    // must return to it.
    const int righe = Movimenti()->GetNumeroRighe();
    EXPECT_FALSE(app->CreaRigheAmmortamento(U("20241231"), false));
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe);
    EXPECT_EQ(Valore(U("a"), A::CD_BOOK_VALUE), U("900.00"));
    // Another date books again, on the lower value.
    EXPECT_TRUE(app->CreaRigheAmmortamento(U("20251231"), false));
    // 10% of the 900 left by the first run is 90, so 810 remains.
    EXPECT_EQ(Valore(U("a"), A::CD_BOOK_VALUE), U("810.00"));
    // The run is one undo step.
    ASSERT_TRUE(documento->GetStoriaUndo()->Annulla());
    // One undo takes back both the transaction row and its effect on the asset; the first run's
    // result of 900 stays.
    EXPECT_EQ(Valore(U("a"), A::CD_BOOK_VALUE), U("900.00"));
    EXPECT_EQ(Movimenti()->GetNumeroRighe(), righe);
}

TEST_F(Registro, the_journal_splits_variations_and_runs_the_values_per_asset)
{
    ASSERT_TRUE(app);
    AggiungiBene({{B::CD_BASE_ROW_ID, U("a")},
                  {B::CD_BASE_DESCRIPTION, U("Car")},
                  {C::CD_DATE_BEGIN, U("20230101")},
                  {A::CD_VALUE_BEGIN, U("1000")}});
    AggiungiMovimento({{C::CD_DATE, U("20240201")},
                       {C::CD_JOIN_ITEM_ID, U("a")},
                       {A::CD_BOOK_VARIATION, U("50")}});
    // Entered after the February transaction though dated earlier, so the journal has to sort by
    // date and not follow the table order.
    AggiungiMovimento({{C::CD_DATE, U("20240101")},
                       {C::CD_JOIN_ITEM_ID, U("a")},
                       {A::CD_PURCHASE_VARIATION, U("-300")}});
    RigaList journal;
    app->CreaRigheJournal(journal);
    // Opening row first, then by date; the empty starting row sorts first.
    QStringList visti;
    for (int i = 0; i < journal.Count(); ++i) {
        const TipoRiga &r = journal.At(i);
        // Rows without an asset, such as the empty starting row, are not part of the comparison.
        if (r.CampoDatiGetRef(C::CD_JOIN_ITEM_ID).isEmpty())
            continue;
        visti << QStringList({r.CampoDatiGetString(C::CD_DATE),
                              r.CampoDatiGetString(A::CD_TRANSACTION_TYPE),
                              r.CampoDatiGetString(A::CD_TRANSACTION_TYPE_DESCRIPTION),
                              r.CampoDatiGetString(A::CD_PURCHASE_DECREASE),
                              r.CampoDatiGetString(A::CD_BOOK_INCREASE)})
                     .join(U("|"));
    }
    // Signed variations go into separate columns without their sign: the purchase variation of
    // -300 shows as a decrease of 300.00, the book variation of 50 as an increase of 50.00.
    EXPECT_EQ(
        visti,
        QStringList({"20230101|01|Initial value||", "20240101|||300.00|", "20240201||||50.00"}));

    // The period starts between the two transactions, so the opening row and the January one count
    // as before it and the February one falls inside.
    SelezioneJournalAssets selezione;
    selezione.inizio = U("20240115");
    selezione.fine = U("20241231");
    selezione.idBeni = QStringList{U("a")};
    app->CalcolaJournalPeriodo(journal, selezione);
    ASSERT_EQ(selezione.righe.Count(), 1);
    EXPECT_EQ(selezione.righe.At(0).CampoDatiGetString(A::CD_BOOK_VALUE), U("750.00"));
    // Before the period: 1000 - 300 = 700, as the purchase variation lowers the book value too.
    // The 50 of February then brings it to 750.
    EXPECT_EQ(selezione.primaDelPeriodo.CampoDatiGetString(A::CD_BOOK_VALUE), U("700.00"));
    EXPECT_EQ(selezione.primaDelPeriodo.CampoDatiGetString(A::CD_PURCHASE_DECREASE), U("300.00"));
    EXPECT_EQ(selezione.nelPeriodo.CampoDatiGetString(A::CD_BOOK_INCREASE), U("50.00"));
    // The increase of the period row covers just the period, but its book value is the running one
    // at the end, not the 50 that was added.
    EXPECT_EQ(selezione.nelPeriodo.CampoDatiGetString(A::CD_BOOK_VALUE), U("750.00"));

    ASSERT_TRUE(app->ShowJournal());
    const RigaList &tabella = documento->GetDataUnit(FAssets::ID_TAB_GIORNALE)->GetRighe();
    // Three rows of the asset, its sums, an empty row.
    ASSERT_EQ(tabella.Count(), 5);
    EXPECT_EQ(tabella.At(2).CampoDatiGetString(A::CD_BOOK_VALUE), U("750.00"));
    // The sums row repeats the last running book value; adding the running values of the three
    // rows would be meaningless.
    EXPECT_EQ(tabella.At(3).CampoDatiGetString(A::CD_BOOK_VALUE), U("750.00"));
    // The opening amount counts as a purchase increase in the sums.
    EXPECT_EQ(tabella.At(3).CampoDatiGetString(A::CD_PURCHASE_INCREASE), U("1000.00"));
    EXPECT_TRUE(tabella.At(4).IsVuota());
}

// Deletion is refused for rows with a built-in code and for an empty row while the table ends with
// one. The same empty row is judged differently for the two tables, since the answer depends on
// how each table ends.
TEST_F(Registro, code_rows_and_a_needed_empty_last_row_stay)
{
    ASSERT_TRUE(app);
    KDTabDati *tipi = documento->GetDataUnit(FAssets::ID_TAB_TIPI_MOVIMENTO);
    ASSERT_TRUE(tipi);
    TipoRiga primo = tipi->GetRighe().At(0);
    EXPECT_EQ(primo.CampoDatiGetString(B::CD_BASE_ROW_ID), U("01"));
    EXPECT_FALSE(app->ConsentiCancella(tipi, primo));
    TipoRiga vuota;
    // The types table ends with an empty row: an empty row must stay.
    EXPECT_FALSE(app->ConsentiCancella(tipi, vuota));
    AggiungiMovimento({{C::CD_DATE, U("20240101")}});
    TipoRiga movimento = Movimenti()->GetRighe().At(Movimenti()->GetNumeroRighe() - 1);
    // An ordinary transaction has no such code and may go.
    EXPECT_TRUE(app->ConsentiCancella(Movimenti(), movimento));
    // The transactions now end with a row that is not empty.
    EXPECT_TRUE(app->ConsentiCancella(Movimenti(), vuota));
}

// The link succeeds while all tables are there and fails once one is removed. Both calls use the
// same application, so CollegaTabelle has to look the tables up again and not rely on what it
// found the first time.
TEST_F(Registro, a_register_missing_a_table_is_refused)
{
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->CollegaTabelle());
    ASSERT_TRUE(documento->RimuoviDataUnitId(FAssets::ID_TAB_TIPI_AMMORTAMENTO, false));
    EXPECT_FALSE(app->CollegaTabelle());
}

} // namespace
