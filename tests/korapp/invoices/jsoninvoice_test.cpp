/*
 * Checks the invoice kept as a JSON object: reading and writing it, and calculating its items,
 * total rows, VAT breakdowns, discounts and rounding. The tests go from the inside out, first
 * amounts and single items, then lists, then whole invoices, where Calculate writes its results
 * back into the same object. Calculated amounts are mostly compared as texts, because the number
 * of decimals and the empty text for zero are part of the result. Several tests calculate twice,
 * since results already stored in the object must not change the next calculation.
 */
#include "korapp/invoices/jsoninvoice.h"

#include "system/jsontesto.h"
#include "tests/korapp/invoices/jsoninvoicefixtures.h"
#include "tests/support/qstringprinter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

// Invalid JSON and a top level that is not an object both give an empty object, so a wrong test
// text appears as missing values.
QJsonObject Oggetto(const QString &testo)
{
    return QJsonDocument::fromJson(testo.toUtf8()).object();
}

// A missing key and a value that is not a string both read as an empty text. A check for an empty
// text therefore does not tell whether the key exists.
QString Testo(const QJsonObject &o, const char *chiave)
{
    return o.value(QLatin1String(chiave)).toString();
}

// Uses EXPECT because ASSERT works only in functions that return nothing. After a failed parse the
// function still goes on, and the text of the invoice is printed with the failure.
JsonInvoice Calcolata(const QByteArray &json)
{
    JsonInvoice fattura;
    EXPECT_TRUE(fattura.Parse(json)) << json.constData();
    fattura.Calculate();
    return fattura;
}

// Works on the stored object, so it shows the totals only after Calculate has written them.
QJsonObject Billing(const JsonInvoice &f)
{
    return f.GetJsonObject().value(QStringLiteral("billing_info")).toObject();
}

// The input, whether Parse succeeds, and the error code to be written when it does not.
struct ParseCase
{
    const char *testo;
    bool riuscito;
    const char *errore;
};

// An array is valid JSON and therefore gets another code than broken text. A failed parse leaves
// the invoice object empty, and ToJson then writes error and reason in place of the invoice.
TEST(JsonInvoiceParse, OnlyAnObjectIsAnInvoice)
{
    const ParseCase casi[] = {
        {"", false, "json_parse_error"},
        {"123", false, "json_parse_error"},
        {"[]", false, "json_missing_object"},
        {"{}", true, ""},
    };
    for (const ParseCase &c : casi) {
        JsonInvoice fattura;
        EXPECT_EQ(fattura.Parse(QString::fromLatin1(c.testo)), c.riuscito) << c.testo;
        EXPECT_EQ(fattura.HasErrors(), !c.riuscito) << c.testo;
        const QJsonObject scritto = Oggetto(fattura.ToJson(QJsonDocument::Compact));
        EXPECT_FALSE(scritto.contains(QStringLiteral("success"))) << c.testo;
        if (c.riuscito) {
            // An empty object is a valid invoice; in the written text it has just its type and
            // version. The keys come back sorted by name, so the order in the list is fixed.
            EXPECT_EQ(scritto.keys(), (QStringList{QStringLiteral("type"), QStringLiteral("version")}));
            EXPECT_EQ(Testo(scritto, "type"), QStringLiteral("invoice"));
            EXPECT_EQ(Testo(scritto, "version"), QStringLiteral("1.0"));
        } else {
            EXPECT_EQ(Testo(scritto, "error"), QLatin1String(c.errore)) << c.testo;
            EXPECT_FALSE(Testo(scritto, "reason").isEmpty()) << c.testo;
            EXPECT_TRUE(fattura.GetJsonObject().isEmpty()) << c.testo;
        }
    }
}

TEST(JsonInvoiceParse, ErrorNamesLineAndColumn)
{
    JsonInvoice fattura;
    EXPECT_FALSE(fattura.Parse(QByteArray("{\n 1}")));
    const QString motivo = Testo(Oggetto(fattura.ToJson(QJsonDocument::Compact)), "reason");
    EXPECT_TRUE(motivo.endsWith(QLatin1String(", line 2, column 3"))) << qPrintable(motivo);

    // Characters, not bytes, count: a two-byte letter is one column.
    EXPECT_FALSE(fattura.Parse(QStringLiteral("{\"a\":\"1\",\n\"\u00e9\"x\"2\"}")));
    const QString motivo2 = Testo(Oggetto(fattura.ToJson(QJsonDocument::Compact)), "reason");
    EXPECT_TRUE(motivo2.endsWith(QLatin1String(", line 2, column 5"))) << qPrintable(motivo2);

    // A later parse starts a new error list.
    EXPECT_TRUE(fattura.Parse(QByteArray("{}")));
    // The same object had failed twice before, so this shows that old errors do not stick to a
    // later success.
    EXPECT_FALSE(fattura.HasErrors());
}

TEST(JsonInvoiceAccessors, ReadWhatIsThereAndToleratesTheRest)
{
    JsonInvoice soloTotale(Oggetto(QStringLiteral(R"({"billing_info":{"total_amount_vat_inclusive":"1350.00"}})")));
    // There is no total_to_pay in this object, so the getter falls back to the total with VAT.
    // Missing texts read as empty and missing amounts as zero.
    EXPECT_EQ(soloTotale.GetTotalToPay(), CDecimal(QStringLiteral("1350.00")));
    EXPECT_TRUE(soloTotale.GetNumber().isEmpty());
    EXPECT_TRUE(soloTotale.GetRoundingTotal().IsZero());

    // Setters work on an invoice that was never parsed and create the inner objects they need.
    JsonInvoice fattura;
    fattura.SetStatus(QStringLiteral("sent"));
    fattura.SetNumber(QStringLiteral("7"));
    EXPECT_EQ(fattura.GetStatus(), QStringLiteral("sent"));
    EXPECT_EQ(fattura.GetNumber(), QStringLiteral("7"));

    JsonInvoice cliente(Oggetto(QString::fromUtf8(jsoninvoicefixtures::ScontoEArrotondamento())));
    EXPECT_EQ(cliente.GetCustomerDescription(), QStringLiteral("Anna Muster Bern"));
    JsonInvoice righe(Oggetto(QStringLiteral(R"({"customer_info":{"business_name":"A\nB","first_name":""}})")));
    // The line break inside the name becomes ", ", and the empty first name adds no separator of
    // its own.
    EXPECT_EQ(righe.GetCustomerDescription(), QStringLiteral("A, B"));
}

TEST(JsonVatAmountsTest, ComparesNumbersNotTexts)
{
    // Amounts written with different decimals are equal, and an empty text counts as zero. A
    // difference of one cent must still be seen.
    EXPECT_EQ(JsonVatAmounts("1250.00", "0", "1250.00"), JsonVatAmounts("1250.00", "0.00", "1250.00"));
    EXPECT_EQ(JsonVatAmounts("1250.00", "0", "1250.00"), JsonVatAmounts("1250.00", "", "1250.00"));
    EXPECT_NE(JsonVatAmounts("1250.00", "0", "1250.00"), JsonVatAmounts("1250.00", "0", "1250.01"));
    // With two arguments the amount with VAT is their sum, 1157.41 + 92.59 = 1250.00.
    EXPECT_EQ(JsonVatAmounts("1157.41", "92.59").GetAmountVatInclusive(), CDecimal(1250));
    // The operators work on the three amounts one by one: (1, 2, 3) x 2 = (2, 4, 6), minus (1, 1,
    // 2) gives (1, 3, 4).
    EXPECT_EQ(JsonVatAmounts("1", "2", "3") * CDecimal(2) - JsonVatAmounts("1", "1"), JsonVatAmounts("1", "3", "4"));
}

TEST(JsonInvoiceItemTest, SettersKeepTheRestOfTheObject)
{
    JsonInvoiceItem voce;
    voce.AddCategory(QStringLiteral("A"));
    // Adding a category twice must leave it in the list once.
    voce.AddCategory(QStringLiteral("A"));
    EXPECT_EQ(voce.GetCategories(), QStringList{QStringLiteral("A")});
    voce.SetVatCode(QStringLiteral("V8"));
    voce.SetUnitPriceVatExclusive(CDecimal(QStringLiteral("12.50")));
    // A unit price is stated either without or with VAT. Setting one removes the other, so the
    // calculation has a single starting amount, while the VAT code in the same object stays.
    voce.SetUnitPriceVatInclusive(CDecimal(QStringLiteral("13.50")));
    const QJsonObject prezzo = voce.value(QStringLiteral("unit_price")).toObject();
    EXPECT_FALSE(prezzo.contains(QStringLiteral("amount_vat_exclusive")));
    EXPECT_EQ(Testo(prezzo, "amount_vat_inclusive"), QStringLiteral("13.50"));
    EXPECT_EQ(Testo(prezzo, "vat_code"), QStringLiteral("V8"));
    voce.SetDiscountPercent(CDecimal(30));
    // Percent and amount exclude each other in the same way: the last one set is the only one left
    // in the discount.
    voce.SetDiscountAmount(CDecimal(QStringLiteral("2.5")));
    EXPECT_EQ(voce.value(QStringLiteral("discount")).toObject().keys(), QStringList{QStringLiteral("amount")});

    // Looking up items needs no rounding rule, so a null pointer is enough here. A number that is
    // not in the list gives an empty item.
    const JsonInvoiceItemList lista(QJsonDocument::fromJson(jsoninvoicefixtures::SeiVoci()).object().value(QStringLiteral("items")).toArray(), nullptr);
    EXPECT_TRUE(lista.GetItem(QStringLiteral("9.9")).isEmpty());
    EXPECT_EQ(lista.GetItem(QStringLiteral("5")).GetVatCode(), QStringLiteral("V8"));
}

// One unit price with the three totals expected for it. The price and the discount are pieces of
// JSON that go into the text as they are, so they bring their own quotes.
struct VoceCase
{
    const char *nome;
    const char *prezzo; // key and value of the unit price
    const char *aliquota;
    const char *sconto; // discount object, or empty
    const char *esclusa, *iva, *inclusa;
};

// The parameter supplies the whole case, and the class needs no state of its own.
class JsonInvoiceItemCalculate : public ::testing::TestWithParam<VoceCase>
{};

// With 100 units an error of a fraction of a cent per unit would show in the line total, so the
// cases also check that rounding happens on the line and not on the unit price.
TEST_P(JsonInvoiceItemCalculate, LineTotalsOfOneHundredUnits)
{
    const VoceCase &c = GetParam();
    QString json = QStringLiteral(R"({"quantity":"100","unit_price":{%1,"vat_rate":"%2"})")
                       .arg(QLatin1String(c.prezzo), QLatin1String(c.aliquota));
    // Without a discount the key is left out altogether, which is not the same input as an empty
    // discount object.
    if (*c.sconto)
        json += QStringLiteral(R"(,"discount":%1)").arg(QLatin1String(c.sconto));
    json += QLatin1Char('}');
    // Declared before the item that gets its address, so it is destroyed after it.
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    JsonInvoiceItem voce(Oggetto(json), &arrotonda);
    voce.Calculate();
    EXPECT_EQ(Testo(voce, "total_amount_vat_exclusive"), QLatin1String(c.esclusa)) << qPrintable(json);
    EXPECT_EQ(Testo(voce, "total_vat_amount"), QLatin1String(c.iva)) << qPrintable(json);
    EXPECT_EQ(Testo(voce, "total_amount_vat_inclusive"), QLatin1String(c.inclusa)) << qPrintable(json);
    // Calculating again gives the same item.
    const QJsonObject prima = voce;
    voce.Calculate();
    // Compares the whole object and not just the totals, so a helper value that changed on the
    // second pass would be found too.
    EXPECT_EQ(QJsonObject(voce), prima);
}

// The same 12.50 is used once without and once with VAT, so the cases show the difference between
// adding VAT and taking it out.
constexpr const char *kEscl = R"("amount_vat_exclusive":"12.50")";
constexpr const char *kIncl = R"("amount_vat_inclusive":"12.50")";
constexpr const char *kP30 = R"({"percent":"30"})";
// The amount is taken off each unit, not off the line: (12.50 - 2.50) x 100 = 1000.00.
constexpr const char *kA250 = R"({"amount":"2.50"})";

// Excluding VAT, 30 % off gives 8.75 x 100 = 875.00, and 8 % on it is 70.00. Including VAT, the
// tax is taken out of the total: 1250.00 x 8 / 108 = 92.59, which leaves 1157.41. The sign of a
// rate is ignored, so -8.00 works like 8.00, while a negative price makes all three amounts
// negative. A total of zero is written as an empty text, as is the VAT when there is no rate.
const VoceCase kVoci[] = {
    {"EsclusaSenzaIva", kEscl, "", "", "1250.00", "", "1250.00"},
    {"EsclusaSenzaIva30", kEscl, "", kP30, "875.00", "", "875.00"},
    {"EsclusaSenzaIvaImporto", kEscl, "", kA250, "1000.00", "", "1000.00"},
    {"Esclusa8", kEscl, "8.00", "", "1250.00", "100.00", "1350.00"},
    {"Esclusa8Per30", kEscl, "8.00", kP30, "875.00", "70.00", "945.00"},
    {"Esclusa8Importo", kEscl, "8.00", kA250, "1000.00", "80.00", "1080.00"},
    {"EsclusaMeno8", kEscl, "-8.00", "", "1250.00", "100.00", "1350.00"},
    {"PrezzoNegativo", R"("amount_vat_exclusive":"-12.50")", "8.00", "", "-1250.00", "-100.00", "-1350.00"},
    {"Inclusa8", kIncl, "8.00", "", "1157.41", "92.59", "1250.00"},
    {"Inclusa8Per30", kIncl, "8.00", kP30, "810.19", "64.81", "875.00"},
    {"Inclusa8Importo", kIncl, "8.00", kA250, "925.93", "74.07", "1000.00"},
    {"InclusaSenzaIva", kIncl, "", "", "1250.00", "", "1250.00"},
    {"ScontoTotale", kEscl, "8.00", R"({"percent":"100"})", "", "", ""},
    {"ScontoImportoOltreIlPrezzo", kEscl, "", R"({"amount":"12.50"})", "", "", ""},
    // More digits than fit at two decimals: no price, also when read again.
    {"PrezzoTroppoLungo", R"("amount_vat_exclusive":"66666666666666666666666666666666666.95")", "8.00", "", "", "", ""},
    // A JSON number in place of a decimal text reads as that number.
    {"PrezzoNumero", R"("amount_vat_exclusive":12.5)", "8.00", "", "1250.00", "100.00", "1350.00"},
};

// The case name becomes part of the test name, where the framework allows only letters, digits and
// underscores; names in the table have to keep to that and must differ.
INSTANTIATE_TEST_SUITE_P(Casi, JsonInvoiceItemCalculate, ::testing::ValuesIn(kVoci),
                         [](const ::testing::TestParamInfo<VoceCase> &info) { return std::string(info.param.nome); });

TEST(JsonInvoiceItemCalculateNumbers, NumericQuantityCountsAndTextsAreWrittenBack)
{
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    JsonInvoiceItem voce(Oggetto(QStringLiteral(R"({"quantity":2,"unit_price":{"amount_vat_inclusive":12.5}})")), &arrotonda);
    voce.Calculate();
    // Quantity and price are JSON numbers here and still count: 2 x 12.50 = 25.00. The price is
    // written back as text with two decimals, the quantity keeps its JSON type.
    EXPECT_EQ(Testo(voce, "total_amount_vat_inclusive"), QStringLiteral("25.00"));
    EXPECT_EQ(Testo(voce.value(QStringLiteral("unit_price")).toObject(), "amount_vat_inclusive"), QStringLiteral("12.50"));
    EXPECT_TRUE(voce.value(QStringLiteral("quantity")).isDouble());

    // Without a rounding rule the item gets no totals at all. The missing quantity is not the
    // cause, as an item without one counts as a single unit in the invoice tests below.
    JsonInvoiceItem senzaArrotondamento(Oggetto(QStringLiteral(R"({"unit_price":{"amount_vat_exclusive":"1"}})")), nullptr);
    senzaArrotondamento.Calculate();
    EXPECT_FALSE(senzaArrotondamento.contains(QStringLiteral("total_amount_vat_exclusive")));
}

// The three rates together make up the whole: 136.65 + 309.13 + 232.40 = 678.18 without VAT, and
// 7.73 + 18.59 = 26.32 VAT.
TEST(JsonInvoiceItemListTest, SumsAndBreakdownsOfSixItems)
{
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    JsonInvoiceItemList lista(
        QJsonDocument::fromJson(jsoninvoicefixtures::SeiVoci()).object().value(QStringLiteral("items")).toArray(),
        &arrotonda);
    lista.Calculate();
    EXPECT_EQ(lista.GetVatAmounts(), JsonVatAmounts("678.18", "26.32", "704.50"));
    // A default decimal is zero and selects the items without VAT.
    EXPECT_EQ(lista.GetVatAmountsByVatRate(CDecimal()), JsonVatAmounts("136.65", "0", "136.65"));
    EXPECT_EQ(lista.GetVatAmountsByVatRate(CDecimal(QStringLiteral("2.5"))), JsonVatAmounts("309.13", "7.73", "316.86"));
    EXPECT_EQ(lista.GetVatAmountsByVatRate(CDecimal(8)), JsonVatAmounts("232.40", "18.59", "250.99"));
    EXPECT_EQ(lista.GetVatInclusiveByVatCode(QStringLiteral("V0")), CDecimal(105));
    EXPECT_EQ(lista.GetVatAmountsByVatCode(QStringLiteral("V8")), JsonVatAmounts("232.40", "18.59", "250.99"));
    // The two groups add up to less than the list, 187.40 + 287.28 = 474.68 of 678.18, because
    // items without a group are in neither.
    EXPECT_EQ(lista.GetVatAmountsByGroup(QStringLiteral("A")), JsonVatAmounts("187.40", "6.59", "193.99"));
    EXPECT_EQ(lista.GetVatAmountsByGroup(QStringLiteral("B")), JsonVatAmounts("287.28", "11.71", "298.99"));
    // The list of rates leaves out zero, although items without VAT exist and can be asked for.
    // The codes include those of items without VAT.
    EXPECT_EQ(lista.GetVatRates(), (QList<CDecimal>{CDecimal(QStringLiteral("8.00")), CDecimal(QStringLiteral("2.50"))}));
    EXPECT_EQ(lista.GetVatCodes(), (QStringList{QStringLiteral("V0"), QStringLiteral("V8"), QStringLiteral("V0-E")}));
    EXPECT_EQ(lista.GetGroups(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(JsonInvoiceItemListTest, TotalRowsCloseTheirLevels)
{
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    JsonInvoiceItemList lista(
        QJsonDocument::fromJson(jsoninvoicefixtures::ScalaTotali()).object().value(QStringLiteral("items")).toArray(),
        &arrotonda);
    lista.Calculate();
    const struct
    {
        const char *numero;
        JsonVatAmounts importi;
    } attesi[] = {
        {"1.1.1", JsonVatAmounts("187.40", "6.59", "193.99")},
        {"1.1.2", JsonVatAmounts("104.25", "2.61", "106.86")},
        {"1.1", JsonVatAmounts("291.65", "9.20", "300.85")},
        {"1", JsonVatAmounts("291.65", "9.20", "300.85")},
        {"2.1.1", JsonVatAmounts()},
        {"2.1.2", JsonVatAmounts("181.65", "12.00", "193.65")},
        {"2.1", JsonVatAmounts("181.65", "12.00", "193.65")},
        {"2.2.1", JsonVatAmounts("204.88", "5.12", "210.00")},
        {"2", JsonVatAmounts("591.41", "22.24", "613.65")},
        {"0", JsonVatAmounts("883.06", "31.44", "914.50")},
    };
    for (const auto &a : attesi) {
        // Item "1" comes before total "1": look the total row up by position.
        JsonInvoiceItem riga;
        // Looks at the type as well as the number, because the search by number alone would stop
        // at the item.
        for (const QJsonValue &v : lista) {
            const JsonInvoiceItem voce(v.toObject(), &arrotonda);
            if (voce.IsTotal() && voce.GetNumber() == QLatin1String(a.numero))
                riga = voce;
        }
        EXPECT_EQ(riga.GetTotalAmounts(), a.importi) << a.numero;
    }
    // No item stands between this total row and the one before it, so its amounts are zero and
    // written as empty texts.
    const JsonInvoiceItem vuota = lista.GetItem(QStringLiteral("2.1.1"));
    EXPECT_TRUE(Testo(vuota, "total_amount_vat_inclusive").isEmpty());
    // The sum of the list equals the row "0". Total rows are left out of it, or each amount would
    // count several times.
    EXPECT_EQ(lista.GetVatAmounts(), JsonVatAmounts("883.06", "31.44", "914.50"));
}

// Parts that round across a half cent. Each total is made of the rounded parts, so
// without VAT plus VAT is the total with VAT on every item and every total row; rounded
// alone, the first case would give 0.13 + 0.03 but 0.15.
TEST(JsonInvoiceItemListTest, RoundedPartsAddUpOnItemsAndTotalRows)
{
    // The expected amounts are in the order without VAT, VAT, with VAT.
    const struct
    {
        const char *prezzo; // key and value of the unit price
        const char *quantita;
        const char *aliquota;
        JsonVatAmounts attesi;
    } voci[] = {
        // 0.125 at 20 %: VAT 0.025.
        {R"("amount_vat_exclusive":"0.25")", "0.5", "20", JsonVatAmounts("0.13", "0.03", "0.16")},
        // 0.0625 at 20 %: VAT 0.0125; alone the total 0.075 would be 0.08.
        {R"("amount_vat_exclusive":"12.50")", "0.005", "20", JsonVatAmounts("0.06", "0.01", "0.07")},
        {R"("amount_vat_exclusive":"-0.25")", "0.5", "20", JsonVatAmounts("-0.13", "-0.03", "-0.16")},
        // 0.125 with VAT at 20 %: VAT 0.0208; alone without VAT 0.1042 would be 0.10.
        {R"("amount_vat_inclusive":"0.25")", "0.5", "20", JsonVatAmounts("0.11", "0.02", "0.13")},
        // 0.005 with VAT: VAT 0.0008 is 0, so all of the cent is without VAT.
        {R"("amount_vat_inclusive":"1.00")", "0.005", "20", JsonVatAmounts("0.01", "0", "0.01")},
        {R"("amount_vat_inclusive":"-0.25")", "0.5", "20", JsonVatAmounts("-0.11", "-0.02", "-0.13")},
        {R"("amount_vat_exclusive":"0.25")", "0.5", "", JsonVatAmounts("0.13", "0", "0.13")},
    };
    // One total row follows each item, with the levels mixed, so that sums of rounded parts are
    // checked on inner and outer totals. The plain "total" at the end is level 0.
    const char *const totali[] = {"total3", "total2", "total3", "total1", "total3", "total2", "total"};
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    JsonInvoiceItemList lista(&arrotonda);
    for (int i = 0; i < int(std::size(voci)); ++i) {
        const QString json = QStringLiteral(R"({"quantity":"%1","unit_price":{%2,"vat_rate":"%3"}})")
                                 .arg(QLatin1String(voci[i].quantita), QLatin1String(voci[i].prezzo),
                                      QLatin1String(voci[i].aliquota));
        // Items land on even positions and their total rows on odd ones; the checks below find the
        // case of an item by i / 2.
        lista.append(Oggetto(json));
        JsonInvoiceItem totale(&arrotonda);
        totale.SetItemType(QLatin1String(totali[i]));
        totale.SetNumber(QStringLiteral("T%1").arg(i));
        lista.append(QJsonObject(totale));
    }
    lista.Calculate();
    ASSERT_EQ(lista.size(), 2 * int(std::size(voci)));
    // Writes the three amounts in one bracket for the failure messages only.
    const auto terna = [](const JsonVatAmounts &a) {
        return QStringLiteral("[%1,%2,%3]")
            .arg(a.GetAmountVatExclusive().GetAsQString(true), a.GetAmountVat().GetAsQString(true),
                 a.GetAmountVatInclusive().GetAsQString(true));
    };
    for (int i = 0; i < lista.size(); ++i) {
        const JsonInvoiceItem riga(lista.at(i).toObject(), &arrotonda);
        const JsonVatAmounts importi = riga.GetTotalAmounts();
        // The comparison is exact and runs on items and total rows alike. A total rounded on its
        // own would miss the sum of its parts by a cent.
        EXPECT_TRUE(importi.GetAmountVatExclusive() + importi.GetAmountVat() == importi.GetAmountVatInclusive())
            << "row " << i << " " << qPrintable(QJsonDocument(riga).toJson(QJsonDocument::Compact));
        if (i % 2 == 0) {
            EXPECT_TRUE(importi == voci[i / 2].attesi)
                << "item " << i / 2 << ": " << qPrintable(terna(importi)) << ", expected "
                << qPrintable(terna(voci[i / 2].attesi));
        }
    }
    // The level-0 total holds every item; the negative items cancel their positive twins.
    EXPECT_TRUE(lista.GetItem(QStringLiteral("T6")).GetTotalAmounts() == lista.GetVatAmounts());
    // Case by case the amounts with VAT are 0.16 + 0.07 - 0.16 + 0.13 + 0.01 - 0.13 + 0.13 = 0.21,
    // and the VAT that remains is 0.01.
    EXPECT_TRUE(lista.GetVatAmounts() == JsonVatAmounts("0.20", "0.01", "0.21"))
        << qPrintable(terna(lista.GetVatAmounts()));
}

TEST(JsonInvoiceCalculate, BillingTotalsAndBreakdowns)
{
    const JsonInvoice fattura = Calcolata(jsoninvoicefixtures::SeiVoci());
    const QJsonObject b = Billing(fattura);
    EXPECT_EQ(Testo(b, "total_amount_vat_exclusive"), QStringLiteral("678.18"));
    EXPECT_EQ(Testo(b, "total_vat_amount"), QStringLiteral("26.32"));
    EXPECT_EQ(Testo(b, "total_amount_vat_inclusive"), QStringLiteral("704.50"));
    EXPECT_EQ(Testo(b, "total_to_pay"), QStringLiteral("704.50"));
    // No discount and no rounding step are set, so both results are empty texts and not "0.00".
    EXPECT_TRUE(Testo(b, "total_discount_percent").isEmpty());
    EXPECT_TRUE(Testo(b, "total_rounding_difference").isEmpty());
    const QJsonArray aliquote = b.value(QStringLiteral("total_vat_rates")).toArray();
    // Two rates but three codes: the items without VAT have codes and appear there, yet add no
    // entry for a zero rate.
    ASSERT_EQ(aliquote.size(), 2);
    EXPECT_EQ(Testo(aliquote.at(0).toObject(), "vat_rate"), QStringLiteral("8.00"));
    EXPECT_EQ(Testo(aliquote.at(0).toObject(), "total_vat_amount"), QStringLiteral("18.59"));
    EXPECT_EQ(Testo(aliquote.at(1).toObject(), "total_amount_vat_inclusive"), QStringLiteral("316.86"));
    EXPECT_EQ(b.value(QStringLiteral("total_vat_codes")).toArray().size(), 3);
    const QJsonArray categorie = b.value(QStringLiteral("total_categories")).toArray();
    ASSERT_EQ(categorie.size(), 2);
    EXPECT_EQ(Testo(categorie.at(1).toObject(), "category"), QStringLiteral("B"));
    EXPECT_EQ(Testo(categorie.at(1).toObject(), "total_amount_vat_exclusive"), QStringLiteral("287.28"));

    // Calculating again changes nothing.
    JsonInvoice ancora(fattura.GetJsonObject());
    ancora.Calculate();
    EXPECT_EQ(ancora.GetJsonObject(), fattura.GetJsonObject());
}

TEST(JsonInvoiceCalculate, RoundingStepOfTheTotalToPay)
{
    const struct
    {
        const char *prezzo, *passo, *daPagare, *differenza;
    } casi[] = {
        {"1234.57", "0.05", "1234.55", "-0.02"},
        {"1234.58", "0.05", "1234.60", "0.02"},
        {"1234.58", "-0.05", "1234.60", "0.02"},
        {"1234.58", "", "1234.58", ""},
    };
    for (const auto &c : casi) {
        // The item has neither quantity nor VAT rate, so it counts once and the price is the total
        // in each of the amounts.
        const QByteArray json = QStringLiteral(R"({"document_info":{"rounding_total":"%1"},"items":[{"unit_price":{"amount_vat_exclusive":"%2"}}]})")
                                    .arg(QLatin1String(c.passo), QLatin1String(c.prezzo))
                                    .toUtf8();
        const QJsonObject b = Billing(Calcolata(json));
        EXPECT_EQ(Testo(b, "total_to_pay"), QLatin1String(c.daPagare)) << json.constData();
        EXPECT_EQ(Testo(b, "total_rounding_difference"), QLatin1String(c.differenza)) << json.constData();
        // Rounding changes only what has to be paid; the total with VAT keeps the exact amount,
        // and the difference is stored beside it.
        EXPECT_EQ(Testo(b, "total_amount_vat_inclusive"), QLatin1String(c.prezzo)) << json.constData();
    }
}

TEST(JsonInvoiceCalculate, InvoiceDiscounts)
{
    const struct
    {
        const char *sconto;
        const char *percento, *scontoIncl, *esclusa, *inclusa;
    } casi[] = {
        {R"({"percent":"10"})", "10.00", "135.00", "1125.00", "1215.00"},
        {R"({"amount":"135.00"})", "10.00", "135.00", "1125.00", "1215.00"},
        // Both set: not applied at all.
        {R"({"percent":"10","amount":"135.00"})", "", "", "1250.00", "1350.00"},
    };
    for (const auto &c : casi) {
        const QByteArray json = QStringLiteral(R"({"document_info":{"decimals_amounts":2},"billing_info":{"discount":%1},
            "items":[{"quantity":"100","unit_price":{"amount_vat_exclusive":"12.50","vat_rate":"8"}}]})")
                                    .arg(QLatin1String(c.sconto))
                                    .toUtf8();
        const QJsonObject b = Billing(Calcolata(json));
        EXPECT_EQ(Testo(b, "total_discount_percent"), QLatin1String(c.percento)) << c.sconto;
        EXPECT_EQ(Testo(b, "total_discount_vat_inclusive"), QLatin1String(c.scontoIncl)) << c.sconto;
        EXPECT_EQ(Testo(b, "total_amount_vat_exclusive"), QLatin1String(c.esclusa)) << c.sconto;
        EXPECT_EQ(Testo(b, "total_amount_vat_inclusive"), QLatin1String(c.inclusa)) << c.sconto;
        // The total before the discount is written in all cases, also when the discount is not
        // applied.
        EXPECT_EQ(Testo(b, "total_amount_vat_inclusive_before_discount"), QStringLiteral("1350.00")) << c.sconto;
    }
}

// The share of the discount would be 10 divided by a total of 0. The discount is dropped instead,
// and the amounts per VAT code stay at 100.00 and -100.00.
TEST(JsonInvoiceCalculate, AmountDiscountOnAZeroTotalLeavesTheAmounts)
{
    // The two items cancel out: there is nothing to spread the discount over.
    const QJsonObject b = Billing(Calcolata(QByteArray(R"({"document_info":{"decimals_amounts":2},
        "billing_info":{"discount":{"amount":"10"}},"items":[
        {"unit_price":{"amount_vat_exclusive":"100","vat_code":"X"}},
        {"unit_price":{"amount_vat_exclusive":"-100","vat_code":"Y"}}]})")));
    EXPECT_TRUE(Testo(b, "total_discount_vat_inclusive").isEmpty());
    EXPECT_TRUE(Testo(b, "total_discount_percent").isEmpty());
    EXPECT_TRUE(Testo(b, "total_to_pay").isEmpty());
    const QJsonArray codici = b.value(QStringLiteral("total_vat_codes")).toArray();
    ASSERT_EQ(codici.size(), 2);
    EXPECT_EQ(Testo(codici.at(0).toObject(), "total_amount_vat_exclusive"), QStringLiteral("100.00"));
    EXPECT_EQ(Testo(codici.at(1).toObject(), "total_amount_vat_exclusive"), QStringLiteral("-100.00"));
}

TEST(JsonInvoiceCalculate, DiscountAdvanceAndRoundingTogether)
{
    const JsonInvoice fattura = Calcolata(jsoninvoicefixtures::ScontoEArrotondamento());
    const QJsonObject b = Billing(fattura);
    // 3 x (33.33 - 1) = 96.99, VAT 7.47, 104.46; 10 % off: 94.014; step 0.05: 94.00; advance -100.
    EXPECT_EQ(Testo(b, "total_amount_vat_inclusive_before_discount"), QStringLiteral("104.46"));
    // The total after the discount is already rounded to cents, 94.01, so the step of 0.05 adds a
    // difference of -0.01. The advance comes last: 94.00 - 100.00 = -6.00.
    EXPECT_EQ(Testo(b, "total_amount_vat_inclusive"), QStringLiteral("94.01"));
    EXPECT_EQ(Testo(b, "total_rounding_difference"), QStringLiteral("-0.01"));
    EXPECT_EQ(Testo(b, "total_to_pay"), QStringLiteral("-6.00"));
    const QJsonObject prezzo = fattura.GetJsonObject().value(QStringLiteral("items")).toArray().at(0).toObject().value(QStringLiteral("unit_price")).toObject();
    EXPECT_EQ(Testo(prezzo, "amount_vat_exclusive"), QStringLiteral("33.33"));
    // The price of the item keeps its original value, and the reduced one gets a key of its own.
    // It holds only the item's discount of 1; the 10 % of the invoice are not spread over the unit
    // prices.
    EXPECT_EQ(Testo(prezzo, "discounted_amount_vat_exclusive"), QStringLiteral("32.33"));
}

// The only entry is a text and not an object, so it adds nothing. The totals are then empty texts
// and the list of rates has no entries.
TEST(JsonInvoiceCalculate, NoItemsGivesEmptyTotals)
{
    const QJsonObject b = Billing(Calcolata(QByteArray(R"({"document_info":{"number":"1"},"items":["x"]})")));
    for (const char *chiave : {"total_amount_vat_exclusive", "total_vat_amount", "total_amount_vat_inclusive", "total_to_pay"})
        EXPECT_TRUE(Testo(b, chiave).isEmpty()) << chiave;
    EXPECT_TRUE(b.value(QStringLiteral("total_vat_rates")).toArray().isEmpty());
}

} // namespace

namespace {

// CalculateItemTexts must give the same results as Calculate, but it returns the items as written
// texts and leaves those in the invoice as they were. The odd items in the last case make sure
// both ways treat unusual input alike.
TEST(JsonInvoiceCalculate, ItemTextsAreTheCalculatedItemsWritten)
{
    const QByteArray casi[] = {
        jsoninvoicefixtures::SeiVoci(),
        jsoninvoicefixtures::ScalaTotali(),
        jsoninvoicefixtures::ScontoEArrotondamento(),
        // Not an object, a price that is not an object, results of an earlier
        // calculation, a number as price, a discount, a total with a category.
        QByteArray(R"({"document_info":{"decimals_amounts":2},"items":["x",
            {"number":"1","unit_price":"12"},
            {"number":"2","quantity":"3","total_vat_amount":"9","unit_price":{"amount_vat_inclusive":"10.00",
             "calculated_amount_vat_exclusive":"1","discounted_amount_vat_inclusive":"2","vat_rate":"-7.7"}},
            {"number":"3","quantity":2,"unit_price":{"amount_vat_exclusive":4.125,"vat_code":"\u00e4"}},
            {"number":"4","discount":{"percent":"10"},"unit_price":{"amount_vat_exclusive":"1.005","vat_rate":"8"}},
            {"number":"5","item_type":"total","categories":["C"]}]})"),
    };
    for (const QByteArray &json : casi) {
        JsonInvoice calcolata;
        ASSERT_TRUE(calcolata.Parse(json)) << json.constData();
        // The copy is taken before Calculate, so both ways start from the same parsed invoice.
        JsonInvoice perTesti = calcolata;
        calcolata.Calculate();
        std::vector<JsonInvoiceItemText> testi;
        perTesti.CalculateItemTexts(testi);

        QJsonObject attesa = calcolata.GetJsonObject();
        // Taking the items out of both objects leaves the totals and the other data, which must be
        // equal. The items are compared separately because only Calculate stores its results
        // there.
        const QJsonArray voci = attesa.take(QStringLiteral("items")).toArray();
        QJsonObject resto = perTesti.GetJsonObject();
        const QJsonArray prima = resto.take(QStringLiteral("items")).toArray();
        EXPECT_EQ(resto, attesa) << json.constData();
        // A fresh parse of the same text shows that the stored items were not touched.
        EXPECT_EQ(prima, JsonInvoice(QString::fromUtf8(json)).GetJsonObject().value(QStringLiteral("items")).toArray());
        // There is one text per entry, even for an entry that is not an object, so the position
        // links text and item.
        ASSERT_EQ(int(testi.size()), voci.size()) << json.constData();
        for (int i = 0; i < voci.size(); ++i) {
            const QJsonObject voce = voci.at(i).toObject();
            // The text must match character for character, including the order of the keys and the
            // escapes. The total with VAT is also handed over on its own and must be the one
            // inside the text.
            EXPECT_EQ(testi[size_t(i)].text, JsonTesto::Compatto(voce)) << json.constData() << " item " << i;
            EXPECT_EQ(testi[size_t(i)].totalAmountVatInclusive, Testo(voce, "total_amount_vat_inclusive"))
                << json.constData() << " item " << i;
        }
    }
}

} // namespace
