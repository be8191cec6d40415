// JsonInvoiceItemList::Calculate of 10,000 items with total rows of levels 0 to 3 between
// them (one level-3 total every 10 items, level 2 every 100, level 1 every 1,000, a
// level-0 total at the end). Target: under 100 ms.
#include "bench/benchsupport.h"
#include "korapp/invoices/jsoninvoice.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 10000;

// Builds the same list on each call, because every value comes from the item number. Item 7, for
// example, gets price 7.07 exclusive of VAT (7 % 3 is not 0), quantity 0.5, rate 7.70 and code V3.
// With the totals, the list has 10,000 + 1,000 + 100 + 10 + 1 = 11,111 rows.
JsonInvoiceItemList Voci(const CArrotonda *arrotonda)
{
    JsonInvoiceItemList lista(arrotonda);
    const char *const aliquote[] = {"", "2.50", "8.00", "7.70"};
    const auto totale = [&](const char *tipo, int numero) {
        JsonInvoiceItem riga(arrotonda);
        riga.SetItemType(QLatin1String(tipo));
        riga.SetNumber(QStringLiteral("T%1").arg(numero));
        lista.append(QJsonObject(riga));
    };
    for (int i = 1; i <= kItems; ++i) {
        JsonInvoiceItem voce(arrotonda);
        // The cents are padded to two digits, so item 5 costs 5.05 and not 5.5.
        const CDecimal prezzo(QStringLiteral("%1.%2").arg(i % 500).arg(i % 100, 2, 10, QLatin1Char('0')));
        if (i % 3)
            voce.SetUnitPriceVatExclusive(prezzo);
        else
            voce.SetUnitPriceVatInclusive(prezzo);
        voce.SetQuantity(CDecimal(QStringLiteral("%1.5").arg(i % 7)));
        // Tests the first character of the entry: an empty one leaves the item with a VAT code but
        // no rate set.
        if (*aliquote[i % 4])
            voce.SetVatRate(CDecimal(QLatin1String(aliquote[i % 4])));
        voce.SetVatCode(QStringLiteral("V%1").arg(i % 4));
        if (i % 11 == 0)
            voce.SetDiscountPercent(CDecimal(10));
        lista.append(QJsonObject(voce));
        // The lower level closes before the higher one, so after item 1,000 the rows are total3,
        // total2 and total1, all numbered T1000.
        if (i % 10 == 0)
            totale("total3", i);
        if (i % 100 == 0)
            totale("total2", i);
        if (i % 1000 == 0)
            totale("total1", i);
    }
    // T0 is the one total number that occurs once, which lets the check below find this row by its
    // number.
    totale("total", 0);
    return lista;
}

void BM_CalculateTenThousandItems(benchmark::State &state)
{
    const CArrotonda arrotonda(2, CArrotonda::ARROT_HALF_UP);
    const JsonInvoiceItemList prima = Voci(&arrotonda);
    const double carico = CaricoMacchina();
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass calculates a fresh copy, so none starts from amounts already worked out; the
        // copying is not timed.
        JsonInvoiceItemList lista = prima;
        state.ResumeTiming();
        lista.Calculate();
        // The zero test is needed beside the comparison, since two results that were both left at
        // zero would compare equal.
        state.PauseTiming();
        // The level-0 total holds every item.
        if (lista.GetItem(QStringLiteral("T0")).GetTotalAmounts() != lista.GetVatAmounts()
            || lista.GetVatInclusive().IsZero())
            state.SkipWithError("the totals do not hold the items");
        state.ResumeTiming();
    }
    state.counters["rows"] = double(prima.size());
    state.counters["load"] = carico;
}
BENCHMARK(BM_CalculateTenThousandItems)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
