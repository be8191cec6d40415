// @id = ch.korvel.test.richiamo
// @api = 1.0
// @description = Reminder test layout
// @task = report.customer.reminder
function printDocument(json, report, stylesheet) {
  var doc = JSON.parse(json);
  report.addParagraph('Reminder for ' + doc.customer_info.number);
  for (var i = 0; i < doc.items.length; i++) {
    var item = doc.items[i];
    if (item.item_type !== 'total')
      report.addParagraph('Item ' + item.number + ' status ' + item.status);
  }
  return 0;
}
