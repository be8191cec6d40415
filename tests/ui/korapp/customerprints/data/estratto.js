// @id = ch.korvel.test.statement
// @api = 1.0
// @description = Test statement layout
// @task = report.customer.statement
// @timeout = 2000

// One statement per page: the customer, one line per invoice and the total.
function printDocument(json, report, stylesheet) {
  var statement = JSON.parse(json);
  var customer = statement.customer_info || {};
  if (statements > 0)
    report.addPageBreak();
  var page = report.addSection("page");
  statements++;
  page.addParagraph("Statement " + (customer.number || ""), "title");
  var items = statement.items || [];
  for (var i = 0; i < items.length; i++) {
    var item = items[i];
    if (item.item_type === "total")
      page.addParagraph("Total " + item.balance, "total");
    else
      page.addParagraph((item.number || "Opening") + " " + item.balance, "line");
  }
  return 0;
}

// Evaluated again before each document: the count carries over.
var statements;
statements = statements || 0;
