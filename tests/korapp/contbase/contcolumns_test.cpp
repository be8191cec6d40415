/*
 * Checks the catalogue of predefined accounting columns against a table with one row of expected
 * properties per kind. The parameterised test builds the column of each row for two document
 * settings and compares it property by property. The plain tests look at the catalogue as a whole,
 * at kinds outside it, and at one kind placed under two field numbers. The same table feeds the
 * parameterised test and the list check, so its rows and their order must match what the catalogue
 * reports.
 */
#include "korapp/contbase/contcolumns.h"

#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "tests/support/casename.h"
#include "tests/support/qstringprinter.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *text)
{
    return QString::fromUtf8(text);
}

constexpr int T = TipoDefCampo::TESTO;
constexpr int N = TipoDefCampo::NUMERO;
constexpr int I = TipoDefCampo::IMPORTO;
constexpr int D = TipoDefCampo::DATA;
constexpr int L = TipoColonna::SINISTRA;
constexpr int C = TipoColonna::CENTRO;
constexpr int R = TipoColonna::DESTRA;
// The column keeps the decimals of the document's amounts.
constexpr int kDoc = -1;

// One expected column. The kind in tipo is what the catalogue is asked for; it is not the
// data-field number of the finished column, which the caller of GetTipoColonna chooses. The key is
// checked twice, as the ending of the help id and as the comment of the definition.
struct ColonnaCase
{
    int tipo;
    const char *key;
    const char *nome;
    const char *intestazione;
    const char *descrizione;
    int tipoCampo;
    int larghezza;
    int allineamento;
    bool visibile;
    int decimali; // numeric columns only
    const char *formato;
};

// clang-format off
const ColonnaCase kColonne[] = {
    {1500, "CD_GENERAL_GRUPPO", "Group", " Group", " Group name", T, 100, L, true, 0, ""},
    {1501, "CD_GENERAL_CONTO", "Account", "Account", "Account number", T, 125, L, true, 0, ""},
    {1502, "CD_GENERAL_COD_IVA", "VatCode", "VAT code", "VAT/Sales tax code", T, 125, L, true, 0, ""},
    {1503, "CD_GENERAL_DESCRIPTION", "Description", "Description", "", T, 600, L, true, 0, ""},
    {1504, "CD_GENERAL_RAGR_GR0", "Gr", "Gr", "Belongs to group", T, 100, L, true, 0, ""},
    {1505, "CD_GENERAL_DISABLE", "Disable", "Disable", "Disable account or group", T, 100, L, false, 0, ""},
    {1506, "CD_GENERAL_SIGLA_DIVISA", "Currency", "Currency", "Currency", T, 125, L, true, 0, ""},
    {1507, "CD_GENERAL_ITEM_ID", "ItemsId", "Item", "Items Id", T, 150, R, false, 0, ""},
    {1508, "CD_GENERAL_ITEM_UNITREF", "ReferenceUnit", "Unit", "Reference unit", T, 100, C, false, 0, ""},
    {1509, "CD_GENERAL_QUANTITY_BEGIN", "QuantityBegin", "Begin Qt.", "Begin quantity", I, 125, R, false, 4, "0.00"},
    {1510, "CD_GENERAL_PRICE_BEGIN", "UnitPriceBegin", "Price Begin", "Begin unit price", I, 125, R, false, 4, "0.00"},
    {1511, "CD_GENERAL_VALUE_BEGIN", "ValueBegin", "Value.Begin", "Value begin", I, 250, R, true, kDoc, ""},
    {1512, "CD_GENERAL_EXCHANGE_BEGIN", "ExchangeBegin", "Exch. begin", "Exchange begin", N, 250, R, true, 12, ""},
    {1513, "CD_GENERAL_VALUE_BEGIN_CURRENCY", "ValueBeginCurrency", "V. begin currency", "Value begin currecy", I, 250, R, true, kDoc, ""},
    {1514, "CD_GENERAL_QUANTITY_CURRENT", "QuantityCurrent", "Current Qt.", "Current quantity", I, 125, R, false, 4, "0.00"},
    {1515, "CD_GENERAL_PRICE_CURRENT", "UnitPriceCurrent", "Price Current", "Current unit price", I, 125, R, false, 4, "0.00"},
    {1516, "CD_GENERAL_VALUE_CURRENT", "ValueCurrent", "Value Current", "Value current", I, 250, R, true, kDoc, ""},
    {1517, "CD_GENERAL_EXCHANGE_CURRENT", "ExchangeCurrent", "Exchange", "Exchange current", N, 250, R, true, 12, ""},
    {1518, "CD_GENERAL_VALUE_CURRENT_CURRENCY", "CurrencyCurrentValue", "Currency V.", "Currency current value", I, 250, R, true, kDoc, ""},
    {1519, "CD_GENERAL_ITEM_COST", "Cost", "Cost", "Product cost", I, 125, R, false, 4, "0.00"},
    {1520, "CD_GENERAL_ITEM_SELLINPRICE", "SellingPrice", "Selling", "Selling price", I, 125, R, false, 4, "0.00"},
    {1521, "CD_GENERAL_INVOICE_PRINTED", "InvoicePrinted", "Printed", "Invoice printed", T, 100, L, false, 0, ""},
    {1522, "CD_GENERAL_DATA_EXPECTED", "DateExpected", "Expected", "Date expected", D, 200, R, false, 0, ""},
    {1523, "CD_GENERAL_ITEM_QUANTITY", "Quantity", "Qt.", "Quantity", I, 125, R, false, 4, "0.00"},
    {1524, "CD_GENERAL_ITEM_UNITPRICE", "UnitPrice", "Unit/Price", "Unit price", I, 125, R, false, 4, "0.00"},
};
// clang-format on

class ContColumnsVoce : public ::testing::TestWithParam<ColonnaCase>
{};

// Each entry built for documents with 2 and with 3 decimals, under a
// data-field number of the table's own.
TEST_P(ContColumnsVoce, entry_gives_its_column_under_the_tables_field_number)
{
    const ColonnaCase &c = GetParam();
    const ContColumns definizione(c.tipo);
    // Built from the kind alone, the definition reports that kind as its field number: 1500 stays
    // 1500 here, while the column made further down carries 1040.
    EXPECT_EQ(definizione.GetNrCampoDati(), c.tipo);
    EXPECT_EQ(definizione.GetHelpId(), U("ContColumns::") + U(c.key));
    EXPECT_STREQ(definizione.GetComment(), c.key);
    EXPECT_EQ(definizione.GetNumber(), -1);

    // Two settings are needed to tell a column that follows the document from one with fixed
    // decimals: with 2 alone, a column wrongly fixed at 2 would pass as following.
    for (const int decimaliDocumento : {2, 3}) {
        SCOPED_TRACE(decimaliDocumento);
        const ParametriColonne documento(
            CArrotonda(decimaliDocumento, CArrotonda::ARROT_HALF_EVEN));
        // 1040 lies outside the range 1500 to 1524, so a column that kept its kind instead of
        // taking the number passed in fails the check below.
        const TipoColonna colonna = ContColumns::GetTipoColonna(1040, c.tipo, documento);
        ASSERT_TRUE(colonna.IsValid());
        EXPECT_EQ(colonna.GetNrCampoDati(), 1040);
        EXPECT_EQ(colonna.GetNomeCampo(), U(c.nome));
        EXPECT_EQ(colonna.GetNomeCampoXML(), U(c.nome));
        EXPECT_EQ(colonna.GetIntestazione1(), U(c.intestazione));
        EXPECT_EQ(colonna.GetDescrizione(), U(c.descrizione));
        EXPECT_EQ(colonna.GetTipoCampo(), c.tipoCampo);
        EXPECT_EQ(colonna.GetLarghezza(), c.larghezza);
        EXPECT_EQ(colonna.GetAllineamento(), c.allineamento);
        EXPECT_EQ(colonna.IsVisible(), c.visibile);
        EXPECT_TRUE(colonna.IsDiSistema());
        EXPECT_FALSE(colonna.IsDiSistemaProtetto());
        EXPECT_FALSE(colonna.IsUserProtetto());
        EXPECT_EQ(colonna.GetFormato(), U(c.formato));
        if (colonna.GetDefCampo().IsNumerico()) {
            const CArrotonda &arrotonda = colonna.GetDefCampo().arrotondamento;
            // ValueBegin expects 2 and then 3, while QuantityBegin expects 4 and ExchangeBegin 12
            // in both passes. The mode checked next must be the document's even where the decimals
            // are fixed.
            EXPECT_EQ(arrotonda.GetDecimals(), c.decimali == kDoc ? decimaliDocumento : c.decimali);
            EXPECT_EQ(arrotonda.GetMode(), CArrotonda::ARROT_HALF_EVEN);
        }
    }
}

// The key also goes to the case namer. GoogleTest wants parameter names that are unique and made
// of letters, digits and underscores, so a new row needs a key that keeps to this.
INSTANTIATE_TEST_SUITE_P(Catalogo,
                         ContColumnsVoce,
                         ::testing::ValuesIn(kColonne),
                         korvel::NomiCasi(&ColonnaCase::key));

TEST(ContColumns, catalogue_holds_the_kinds_1500_to_1524)
{
    // The comparison covers count and order as well as content, so a kind added to the catalogue
    // needs its row at the matching place in the table.
    QVector<int> attesi;
    for (const ColonnaCase &c : kColonne)
        attesi.append(c.tipo);
    EXPECT_EQ(ContColumns::ElencoId(), attesi);
}

TEST(ContColumns, kinds_outside_the_catalogue_give_an_empty_column)
{
    const ParametriColonne documento(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    // 1499 and 1525 sit directly beside the two ends of the range and catch a bound that is off by
    // one.
    for (const int tipo : {1499, 1525, 0, -1, 1010}) {
        SCOPED_TRACE(tipo);
        const ContColumns definizione(tipo);
        EXPECT_EQ(definizione.GetNrCampoDati(), -1);
        EXPECT_STREQ(definizione.GetContext(), "ContColumns");
        EXPECT_EQ(definizione.GetSource(), nullptr);
        EXPECT_EQ(definizione.createColumn(documento), TipoColonna());
        // The result must equal a default-built column, so the field number 1035 passed in must
        // leave no trace in it.
        EXPECT_EQ(ContColumns::GetTipoColonna(1035, tipo, documento), TipoColonna());
    }
}

TEST(ContColumns, same_kind_under_two_field_numbers_differs_only_in_the_number)
{
    const ParametriColonne documento(CArrotonda(2, CArrotonda::ARROT_HALF_UP));
    const TipoColonna movimenti =
        ContColumns::GetTipoColonna(1035, ContColumns::CD_GENERAL_ITEM_QUANTITY, documento);
    TipoColonna items =
        ContColumns::GetTipoColonna(1050, ContColumns::CD_GENERAL_ITEM_QUANTITY, documento);
    EXPECT_EQ(movimenti.GetNrCampoDati(), 1035);
    EXPECT_EQ(items.GetNrCampoDati(), 1050);
    EXPECT_FALSE(movimenti == items);
    // Levels the one difference that is allowed. The comparison after it then shows that nothing
    // else operator== looks at depends on the field number.
    items.SetNrCampoDati(1035);
    EXPECT_EQ(movimenti, items);
}

} // namespace
