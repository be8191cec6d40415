/*
 * Builds invoices as JSON text in memory, so that callers need no files on disk. The three
 * functions take no arguments and share no state. The second repeats the items of the first
 * between total rows, while the third covers amounts at invoice level.
 */
#pragma once

#include <QByteArray>

// Invoices shared by the calculation tests and the fuzz seeds.
namespace jsoninvoicefixtures {

// Six items over two rates, three codes and two categories.
inline QByteArray SeiVoci()
{
    // Items 1 and 4 give a code without a rate, 3 and 6 a rate without a code, 2 and 5 both. Items
    // 1 to 3 are priced before VAT, 4 to 6 with VAT included: item 5 is 1.5 * 108.00 = 162.00, or
    // 150.00 net at 8%.
    return QByteArrayLiteral(R"({"document_info":{"decimals_amounts":2},"items":[
{"number":"1","quantity":"20","unit_price":{"amount_vat_exclusive":"5.25","vat_code":"V0"},"categories":["A"]},
{"number":"2","quantity":"4","unit_price":{"amount_vat_exclusive":"20.60","vat_rate":"8.00","vat_code":"V8"},"categories":["A","B"]},
{"number":"3","quantity":"15","unit_price":{"amount_vat_exclusive":"6.95","vat_rate":"2.50"}},
{"number":"4","quantity":"6.33","unit_price":{"amount_vat_inclusive":"5.00","vat_code":"V0-E"}},
{"number":"5","quantity":"1.5","unit_price":{"amount_vat_inclusive":"108.00","vat_rate":"8.00","vat_code":"V8"}},
{"number":"6","quantity":"1000","unit_price":{"amount_vat_inclusive":"0.21","vat_rate":"2.50"},"categories":["B"]}
]})");
}

// The same items closed by total rows of levels 3, 2, 1 and 0.
inline QByteArray ScalaTotali()
{
    // Total rows carry just a number and a type, and their numbers may equal an item's, as "1"
    // does. Item 7 repeats the amounts of item 6 and is followed directly by a total1, with no
    // total3 or total2 between.
    return QByteArrayLiteral(R"({"document_info":{"decimals_amounts":2},"items":[
{"number":"1","quantity":"20","unit_price":{"amount_vat_exclusive":"5.25","vat_code":"V0"},"categories":["A"]},
{"number":"2","quantity":"4","unit_price":{"amount_vat_exclusive":"20.60","vat_rate":"8.00","vat_code":"V8"},"categories":["A","B"]},
{"number":"1.1.1","item_type":"total3"},
{"number":"3","quantity":"15","unit_price":{"amount_vat_exclusive":"6.95","vat_rate":"2.50"}},
{"number":"1.1.2","item_type":"total3"},
{"number":"1.1","item_type":"total2"},
{"number":"1","item_type":"total1"},
{"number":"2.1.1","item_type":"total3"},
{"number":"4","quantity":"6.33","unit_price":{"amount_vat_inclusive":"5.00","vat_code":"V0-E"}},
{"number":"5","quantity":"1.5","unit_price":{"amount_vat_inclusive":"108.00","vat_rate":"8.00","vat_code":"V8"}},
{"number":"2.1.2","item_type":"total3"},
{"number":"2.1","item_type":"total2"},
{"number":"6","quantity":"1000","unit_price":{"amount_vat_inclusive":"0.21","vat_rate":"2.50"},"categories":["B"]},
{"number":"2.2.1","item_type":"total3"},
{"number":"7","quantity":"1000","unit_price":{"amount_vat_inclusive":"0.21","vat_rate":"2.50"},"categories":["B"]},
{"number":"2","item_type":"total1"},
{"number":"0","item_type":"total"}
]})");
}

// One item with an invoice discount, an advance payment and a rounding step.
inline QByteArray ScontoEArrotondamento()
{
    // 3 * 33.333 is 99.999, which has more digits than the two decimals of the document. The
    // advance is written as a negative amount.
    return QByteArrayLiteral(R"({"document_info":{"decimals_amounts":2,"rounding_total":"0.05"},
"customer_info":{"first_name":"Anna","last_name":"Muster","address":{"city":"Bern"}},
"billing_info":{"discount":{"percent":"10"},"total_advance_payment":"-100.00"},
"items":[{"number":"1","quantity":"3","unit_price":{"amount_vat_exclusive":"33.333","vat_rate":"7.7"},
"discount":{"amount":"1"}}]})");
}

} // namespace jsoninvoicefixtures
