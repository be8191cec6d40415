// @id = ch.korvel.test.invoice
// @api = 1.0
// @description = Test invoice layout
// @task = report.customer.invoice
// @timeout = 2000

// One invoice per page: title, the item lines with quantity and amount, the
// VAT rates, the totals and the payments.
function printDocument(json, report, stylesheet) {
  var invoice = JSON.parse(json);
  var info = invoice.document_info || {};
  var billing = invoice.billing_info || {};
  if (printedPages > 0)
    report.addPageBreak();
  var page = report.addSection("page");
  printedPages++;
  page.addParagraph("Invoice " + info.number, "title");
  var table = page.addTable("items");
  var items = invoice.items || [];
  for (var i = 0; i < items.length; i++) {
    var item = items[i];
    var row = table.addRow();
    row.addCell(item.description || "");
    row.addCell("Qty " + (item.quantity || ""));
    row.addCell(item.total_amount_vat_exclusive || item.total || "");
  }
  var rates = billing.total_vat_rates || [];
  for (var r = 0; r < rates.length; r++)
    page.addParagraph("VAT " + Number(rates[r].vat_rate) + " % " + rates[r].total_vat_amount, "vat");
  page.addParagraph("Total " + billing.total_amount_vat_exclusive, "total");
  page.addParagraph("Total with VAT " + billing.total_amount_vat_inclusive, "total");
  var payments = invoice.transactions || [];
  for (var p = 0; p < payments.length; p++)
    page.addParagraph("Payment " + payments[p].balance, "payment");
  stylesheet.addStyle(".title", "font-size: 16pt; font-weight: bold");
  return 0;
}

// Evaluated again before each document: the count carries over.
var printedPages;
printedPages = printedPages || 0;
