/*
 * Checks how invoice JSON is parsed and how amounts are worked out for single items, lists and
 * total rows. The item and list tests build their rows in code, call Calculate() and compare the
 * results with a JsonVatAmounts, whose three values read without VAT, VAT, with VAT. Items and
 * lists take a pointer to the rounding rule, so the rule is declared before them and outlives
 * them. VoceDellaLista() supplies both list tests, so a change to its table moves the expected
 * sums of both.
 */
#include "testunit/korapp/invoices/jsoninvoice_test.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <functional>
#include <initializer_list>

namespace {

// Rounding of every case: 2 decimals, half up.
CArrotonda DueDecimali()
{
    CArrotonda arrotonda;
    arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
    return arrotonda;
}

// The three totals and the triple of one calculated item; the expression text
// names the step and the item, so a failure says where the arithmetic went wrong.
bool ConfrontaTotali(const QByteArray &dove, const JsonInvoiceItem &voce, const JsonVatAmounts &attesi)
{
    // qCompare() is called directly because QCOMPARE would return without a value from this bool
    // function and would not name the step. The && stops at the first mismatch, so one failure is
    // reported and the caller has to return on false.
    return QTest::qCompare(voce.GetTotalAmountVatExclusive(), attesi.GetAmountVatExclusive(),
                           (dove + ".GetTotalAmountVatExclusive()").constData(), "without VAT",
                           __FILE__, __LINE__)
           && QTest::qCompare(voce.GetTotalAmountVatInclusive(), attesi.GetAmountVatInclusive(),
                              (dove + ".GetTotalAmountVatInclusive()").constData(), "with VAT",
                              __FILE__, __LINE__)
           && QTest::qCompare(voce.GetTotalVatAmount(), attesi.GetAmountVat(),
                              (dove + ".GetTotalVatAmount()").constData(), "VAT", __FILE__, __LINE__)
           && QTest::qCompare(voce.GetTotalAmounts(), attesi,
                              (dove + ".GetTotalAmounts()").constData(), "triple", __FILE__, __LINE__);
}

// The six items of the list cases (1 to 6), with their own results:
// 1: 105.00 / 0 / 105.00; 2: 82.40 / 6.59 / 88.99 (VAT 6.592); 3: 104.25 / 2.61 / 106.86;
// 4: 31.65 / 0 / 31.65; 5: 150.00 / 12.00 / 162.00; 6: 204.88 / 5.12 / 210.00 (VAT
// 210.00 x 2.5 / 102.5 = 5.1219...).
JsonInvoiceItem VoceDellaLista(int numero, const CArrotonda *arrotonda)
{
    // The kind of price decides the direction of the calculation. Item 5 has VAT in its price:
    // 108.00 x 1.5 = 162.00, of which 162.00 x 8 / 108 = 12.00 is VAT, leaving 150.00. Item 3 has
    // not: 6.95 x 15 = 104.25, and 2.5 percent of it, 2.60625, is added as 2.61.
    const struct
    {
        const char *prezzo;
        bool conIva;
        const char *quantita;
        const char *aliquota; // empty: no rate
        const char *codice;   // empty: no code
        std::initializer_list<const char *> gruppi;
    } voci[] = {
        {"5.25", false, "20", "", "V0", {"A"}},
        {"20.60", false, "4", "8.00", "V8", {"A", "B"}},
        {"6.95", false, "15", "2.50", "", {}},
        {"5.00", true, "6.33", "", "V0-E", {}},
        {"108.00", true, "1.5", "8.00", "V8", {}},
        {"0.21", true, "1000", "2.50", "", {"B"}},
    };
    // numero counts from 1 and must lie between 1 and 6; the callers' loop and literals keep to
    // that.
    const auto &v = voci[numero - 1];
    JsonInvoiceItem voce(arrotonda);
    if (v.conIva)
        voce.SetUnitPriceVatInclusive(CDecimal(v.prezzo));
    else
        voce.SetUnitPriceVatExclusive(CDecimal(v.prezzo));
    voce.SetQuantity(CDecimal(v.quantita));
    // The test is on the first character, not on the pointer: an empty string leaves the setter
    // uncalled, so the item has no rate at all.
    if (*v.aliquota)
        voce.SetVatRate(CDecimal(v.aliquota));
    if (*v.codice)
        voce.SetVatCode(QLatin1String(v.codice));
    for (const char *gruppo : v.gruppi)
        voce.AddCategory(QLatin1String(gruppo));
    return voce;
}

JsonInvoiceItem RigaTotale(const char *tipo, const char *numero, const CArrotonda *arrotonda)
{
    // No price, quantity or rate is set: only the type, which gives the level, and the number, by
    // which the test later fetches the row.
    JsonInvoiceItem voce(arrotonda);
    voce.SetItemType(QLatin1String(tipo));
    voce.SetNumber(QLatin1String(numero));
    return voce;
}

} // namespace

void TestJSonInvoice::testParseInvoice()
{
    JsonInvoice jsonInvoice;
    QJsonDocument jsonAnswer;
    QJsonParseError parseError;

    // A QCOMPARE inside the lambda returns from the lambda alone, so the test function asks
    // currentTestFailed() after each call before it goes on. The answer is the invoice written out
    // and parsed again, as the last Parse() left it.
    const auto controllaRisposta = [&](bool rifiutato) {
        jsonAnswer = QJsonDocument::fromJson(jsonInvoice.ToJson(QJsonDocument::Compact).toUtf8(),
                                             &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        QCOMPARE(jsonAnswer.object().value("success").toBool(), false);
        QCOMPARE(jsonAnswer.object().value("error").toString().isEmpty(), !rifiutato);
        // toBool() is false for a missing key as well; this line is what requires the key to be
        // absent.
        QCOMPARE(jsonAnswer.object().contains("success"), false);
    };

    // A whole document is only an object or an array: "123" is a parse error.
    QVERIFY(!jsonInvoice.Parse(QString("")));
    controllaRisposta(true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(jsonAnswer.object().value("error").toString(), QString("json_parse_error"));

    // "[]" is valid JSON, so it passes the parser and is refused for its kind, with another error
    // than the texts that do not parse.
    QVERIFY(!jsonInvoice.Parse(QString("[]")));
    controllaRisposta(true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(jsonAnswer.object().value("error").toString(), QString("json_missing_object"));
    QCOMPARE(jsonAnswer.object().value("reason").toString(),
             QString("json is not an object, line 1, column 1"));

    QVERIFY(!jsonInvoice.Parse(QString("123")));
    controllaRisposta(true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(jsonAnswer.object().value("error").toString(), QString("json_parse_error"));

    // The errors of the earlier texts are gone; the empty object gets its type and version.
    QVERIFY(jsonInvoice.Parse(QString("{}")));
    controllaRisposta(false);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(jsonAnswer.object().value("type").toString(), QString("invoice"));
    QCOMPARE(jsonAnswer.object().value("version").toString(), QString("1.0"));
}

void TestJSonInvoice::testInvoiceItem()
{
    CArrotonda arrotonda = DueDecimali();
    JsonInvoiceItem invoiceItem(&arrotonda);
    JsonInvoiceItem invoiceItem2(&arrotonda);

    // One step: the item to calculate, its name for messages, the change made beforehand and the
    // totals expected after it. Price, quantity, rate and discount stay set from one step to the
    // next, so steps cannot be reordered or dropped singly.
    struct Passo
    {
        JsonInvoiceItem *voce;
        const char *nome;
        std::function<void()> cambia;
        JsonVatAmounts attesi;
    };
    // With VAT in the price (steps 10 to 12) the VAT is taken out of the total:
    // 1250.00 x 8 / 108 = 92.5925... gives 92.59 and 1250.00 - 92.59 = 1157.41;
    // 875.00 x 8 / 108 = 64.81; 1000.00 x 8 / 108 = 74.07.
    // The changes the steps repeat.
    const auto sconto30 = [&] { invoiceItem.SetDiscountPercent(CDecimal("30")); };
    // 12.50 - 2.50 a unit, not off the total.
    const auto scontoImporto = [&] {
        // Drops the 30 percent set by the step before; then (12.50 - 2.50) x 100 = 1000.00.
        invoiceItem.RemoveDiscount();
        invoiceItem.SetDiscountAmount(CDecimal("2.50"));
    };
    const auto aliquota8 = [&] {
        invoiceItem.RemoveDiscount();
        invoiceItem.SetVatRate(CDecimal("8.00"));
    };
    // Returns the change instead of making it. The two texts are captured by value, since the
    // parameters are gone when the closure runs; the item is captured by reference.
    const auto prezzo2 = [&](const char *prezzo, const char *aliquota) {
        return [&invoiceItem2, prezzo, aliquota] {
            invoiceItem2.SetUnitPriceVatExclusive(CDecimal(prezzo));
            invoiceItem2.SetVatRate(CDecimal(aliquota));
        };
    };
    // Step 7 assigns a fresh item into the same object, so this pointer stays valid.
    JsonInvoiceItem *const uno = &invoiceItem;
    JsonInvoiceItem *const due = &invoiceItem2;
    const Passo passi[] = {
        {uno, "invoiceItem",
         [&] {
             invoiceItem.SetUnitPriceVatExclusive(CDecimal("12.50"));
             invoiceItem.SetQuantity(CDecimal("100"));
         },
         JsonVatAmounts("1250.00", "0", "1250.00")},
        {uno, "invoiceItem", sconto30, JsonVatAmounts("875.00", "0", "875.00")},
        {uno, "invoiceItem", scontoImporto, JsonVatAmounts("1000.00", "0", "1000.00")},
        {uno, "invoiceItem", aliquota8, JsonVatAmounts("1250.00", "100.00", "1350.00")},
        // The item reads the rule at each calculation.
        {uno, "invoiceItem",
         [&] {
             // The 8 percent of step 4 still holds: 1250.00 less 30 percent is 875.00, and its VAT
             // is 70.00.
             sconto30();
             arrotonda = CArrotonda(2, CArrotonda::ARROT_HALF_UP);
         },
         JsonVatAmounts("875.00", "70.00", "945.00")},
        {uno, "invoiceItem", scontoImporto, JsonVatAmounts("1000.00", "80.00", "1080.00")},
        {uno, "invoiceItem",
         [&] {
             invoiceItem.RemoveDiscount();
             // The new item has no rate, so VAT is 0 until step 10 sets one; its price now
             // includes VAT.
             invoiceItem = JsonInvoiceItem(&arrotonda);
             invoiceItem.SetUnitPriceVatInclusive(CDecimal("12.50"));
             invoiceItem.SetQuantity(CDecimal("100"));
         },
         JsonVatAmounts("1250.00", "0.00", "1250.00")},
        {uno, "invoiceItem", sconto30, JsonVatAmounts("875.00", "0.00", "875.00")},
        {uno, "invoiceItem", scontoImporto, JsonVatAmounts("1000.00", "0.00", "1000.00")},
        {uno, "invoiceItem", aliquota8, JsonVatAmounts("1157.41", "92.59", "1250.00")},
        {uno, "invoiceItem", sconto30, JsonVatAmounts("810.19", "64.81", "875.00")},
        {uno, "invoiceItem", scontoImporto, JsonVatAmounts("925.93", "74.07", "1000.00")},
        {due, "invoiceItem2",
         [&] {
             invoiceItem.RemoveDiscount();
             invoiceItem2.SetQuantity(CDecimal("100"));
             prezzo2("12.50", "8.00")();
         },
         JsonVatAmounts("1250.00", "100.00", "1350.00")},
        // The sign of the rate does not count; the sign of the price does.
        {due, "invoiceItem2", prezzo2("12.50", "-8.00"), JsonVatAmounts("1250.00", "100.00", "1350.00")},
        {due, "invoiceItem2", prezzo2("-12.50", "8.00"), JsonVatAmounts("-1250.00", "-100.00", "-1350.00")},
        {due, "invoiceItem2", prezzo2("-12.50", "-8.00"), JsonVatAmounts("-1250.00", "-100.00", "-1350.00")},
    };
    int numero = 0;
    for (const Passo &p : passi) {
        ++numero;
        p.cambia();
        // The change comes first, then the calculation, then the comparison. The first failed step
        // ends the test, as later ones rest on its state.
        p.voce->Calculate();
        if (!ConfrontaTotali("step " + QByteArray::number(numero) + ": " + p.nome, *p.voce,
                             p.attesi))
            return;
    }
}

void TestJSonInvoice::testInvoiceItemList()
{
    const CArrotonda arrotonda = DueDecimali();
    JsonInvoiceItemList itemList(&arrotonda);
    // Item n enters as a QJsonObject; the sums below are read only after Calculate() on the whole
    // list.
    for (int n = 1; n <= 6; ++n)
        itemList.append(QJsonObject(VoceDellaLista(n, &arrotonda)));
    itemList.Calculate();

    enum Tipo { Tutte, Aliquota, Codice, Gruppo };
    // The expected sums add the items' rounded results: at 2.5 percent items 3 and 6 give 104.25 +
    // 204.88 = 309.13 and VAT 2.61 + 5.12 = 7.73. Item 2 counts in both groups, so A and B
    // together exceed the sum of their distinct items.
    struct Selezione
    {
        Tipo tipo;
        const char *argomento; // null: the rate CDecimal()
        JsonVatAmounts attesi;
    };
    // Rates match numerically ("2.5" selects "2.50", no argument the items without a
    // rate); codes match whole ("V0" leaves "V0-E" out); item 2 is in both groups.
    const Selezione selezioni[] = {
        {Tutte, "", JsonVatAmounts("678.18", "26.32", "704.50")},
        {Aliquota, nullptr, JsonVatAmounts("136.65", "0.00", "136.65")},
        {Aliquota, "2.5", JsonVatAmounts("309.13", "7.73", "316.86")},
        {Aliquota, "8.00", JsonVatAmounts("232.40", "18.59", "250.99")},
        {Codice, "V0", JsonVatAmounts("105.00", "0.00", "105.00")},
        {Codice, "V8", JsonVatAmounts("232.40", "18.59", "250.99")},
        {Gruppo, "A", JsonVatAmounts("187.40", "6.59", "193.99")},
        {Gruppo, "B", JsonVatAmounts("287.28", "11.71", "298.99")},
    };
    for (const Selezione &s : selezioni) {
        const QString testo = QLatin1String(s.argomento);
        // A null argument becomes the default CDecimal(), which selects items 1 and 4: 105.00 +
        // 31.65 = 136.65.
        const CDecimal aliquota = s.argomento ? CDecimal(s.argomento) : CDecimal();
        CDecimal incl, escl, iva;
        JsonVatAmounts terna;
        QByteArray chiamata;
        switch (s.tipo) {
        case Tutte:
            incl = itemList.GetVatInclusive();
            escl = itemList.GetVatExclusive();
            iva = itemList.GetVatAmount();
            terna = itemList.GetVatAmounts();
            chiamata = "itemList.GetVatAmounts()";
            break;
        case Aliquota:
            incl = itemList.GetVatInclusiveByVatRate(aliquota);
            escl = itemList.GetVatExclusiveByVatRate(aliquota);
            iva = itemList.GetVatAmountByVatRate(aliquota);
            terna = itemList.GetVatAmountsByVatRate(aliquota);
            chiamata = "itemList.GetVatAmountsByVatRate(" + QByteArray(s.argomento ? s.argomento : "") + ")";
            break;
        case Codice:
            incl = itemList.GetVatInclusiveByVatCode(testo);
            escl = itemList.GetVatExclusiveByVatCode(testo);
            iva = itemList.GetVatAmountByVatCode(testo);
            terna = itemList.GetVatAmountsByVatCode(testo);
            chiamata = "itemList.GetVatAmountsByVatCode(" + testo.toLatin1() + ")";
            break;
        case Gruppo:
            incl = itemList.GetVatInclusiveByGroup(testo);
            escl = itemList.GetVatExclusiveByGroup(testo);
            iva = itemList.GetVatAmountByGroup(testo);
            terna = itemList.GetVatAmountsByGroup(testo);
            chiamata = "itemList.GetVatAmountsByGroup(" + testo.toLatin1() + ")";
            break;
        }
        // The single parts first, then the triple that holds them.
        if (!QTest::qCompare(incl, s.attesi.GetAmountVatInclusive(), (chiamata + " with VAT").constData(),
                             "with VAT", __FILE__, __LINE__)
            || !QTest::qCompare(escl, s.attesi.GetAmountVatExclusive(),
                                (chiamata + " without VAT").constData(), "without VAT", __FILE__, __LINE__)
            || !QTest::qCompare(iva, s.attesi.GetAmountVat(), (chiamata + " VAT").constData(), "VAT",
                                __FILE__, __LINE__)
            || !QTest::qCompare(terna, s.attesi, chiamata.constData(), "triple", __FILE__, __LINE__))
            return;
    }

    // Each value once, without the empty code and the zero rate.
    const QStringList vatCodes = itemList.GetVatCodes();
    // V0 is item 1, V8 items 2 and 5, V0-E item 4; the count and the contains() checks fix the set
    // without fixing its order.
    QCOMPARE(vatCodes.count(), 3);
    QVERIFY(vatCodes.contains("V0"));
    QVERIFY(vatCodes.contains("V0-E"));
    QVERIFY(vatCodes.contains("V8"));
    const QList<CDecimal> vatRates = itemList.GetVatRates();
    QCOMPARE(vatRates.count(), 2);
    QVERIFY(vatRates.contains(CDecimal("2.50")));
    QVERIFY(vatRates.contains(CDecimal("8.00")));
    const QStringList groups = itemList.GetGroups();
    QCOMPARE(groups.count(), 2);
    QVERIFY(groups.contains("A"));
    QVERIFY(groups.contains("B"));
}

void TestJSonInvoice::testInvoiceItemListTotals()
{
    const CArrotonda arrotonda = DueDecimali();
    JsonInvoiceItemList itemList(&arrotonda);
    const auto voce = [&](int n) { itemList.append(QJsonObject(VoceDellaLista(n, &arrotonda))); };
    const auto totale = [&](const char *tipo, const char *numero) {
        itemList.append(QJsonObject(RigaTotale(tipo, numero, &arrotonda)));
    };
    // The order of the rows is what gives a total its content, so moving one changes the expected
    // amounts below.
    voce(1);
    voce(2);
    totale("total3", "1.1.1");
    voce(3);
    totale("total3", "1.1.2");
    totale("total2", "1.1");
    totale("total1", "1");
    totale("total3", "2.1.1");
    voce(4);
    voce(5);
    totale("total3", "2.1.2");
    totale("total2", "2.1");
    // This item 6 comes after total 2.1, so it counts in 2.2.1 and not in 2.1.
    voce(6);
    totale("total3", "2.2.1");
    // The same item again, with no level 3 or level 2 total after it, so total 2 takes it
    // directly: 204.88 + 204.88 + 181.65 = 591.41.
    voce(6);
    totale("total1", "2");
    totale("total", "0");
    QCOMPARE(itemList.size(), 17);
    itemList.Calculate();

    // The seven item rows; total rows never count.
    QCOMPARE(itemList.GetVatExclusive(), CDecimal("883.06"));
    // The six items' 704.50 and the second item 6, 210.00, make 914.50; adding the total rows
    // would count items again.
    QCOMPARE(itemList.GetVatInclusive(), CDecimal("914.50"));
    QCOMPARE(itemList.GetVatAmount(), CDecimal("31.44"));
    QCOMPARE(itemList.GetVatAmounts(), JsonVatAmounts("883.06", "31.44", "914.50"));

    const struct
    {
        const char *numero;
        JsonVatAmounts attesi;
    } totali[] = {
        {"1.1.1", JsonVatAmounts("187.40", "6.59", "193.99")}, // items 1, 2
        {"1.1.2", JsonVatAmounts("104.25", "2.61", "106.86")}, // item 3
        {"1.1", JsonVatAmounts("291.65", "9.20", "300.85")},   // the two level-3 totals
        {"1", JsonVatAmounts("291.65", "9.20", "300.85")},     // total 1.1
        // Right after a level-1 total with nothing of its own: empty amounts.
        {"2.1.1", JsonVatAmounts("", "", "")},
        {"2.1.2", JsonVatAmounts("181.65", "12.00", "193.65")}, // items 4, 5
        {"2.1", JsonVatAmounts("181.65", "12.00", "193.65")},   // totals 2.1.2 and 2.1.1
        {"2.2.1", JsonVatAmounts("204.88", "5.12", "210.00")},  // item 6
        // The second item 6 without a deeper total, then totals 2.2.1 and 2.1.
        {"2", JsonVatAmounts("591.41", "22.24", "613.65")},
        {"0", JsonVatAmounts("883.06", "31.44", "914.50")}, // totals 2 and 1: every item
    };
    JsonInvoiceItem invoiceItem(&arrotonda);
    for (const auto &t : totali) {
        // VoceDellaLista() gives its items no number, so the row fetched by number is a total row.
        invoiceItem = itemList.GetItem(QLatin1String(t.numero));
        // A missing row fails here. Total 2.1.1 passes although its amounts are empty, because the
        // row still has its type and number.
        QVERIFY2(!invoiceItem.isEmpty(), t.numero);
        if (!ConfrontaTotali("total " + QByteArray(t.numero) + ": invoiceItem", invoiceItem, t.attesi))
            return;
    }
}
