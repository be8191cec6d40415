// @id = korvel.test.script.objectscb
// @api = 1.0
// @description = Accounting document object
// @includejs = korvel.test.script.checks.js

// The document korvel.test.script.objectscb.ac2, period 2017: 1000 Cassa
// opening 100.00; transactions 20170110 1000/3000 50.00, 20170520 4000/1000
// 30.00, 20170615 1000/2200 25.00.
function exec(inData) {
    var d = Korvel.document;
    verifica("start of period", d.startPeriod(), "2017-01-01");
    verifica("end of period", d.endPeriod(), "2017-12-31");
    // 100 + 50 - 30 + 25.
    var b = d.currentBalance("1000");
    verifica("1000 opening", Number(b.opening), 100);
    verifica("1000 debit", Number(b.debit), 75);
    verifica("1000 credit", Number(b.credit), 30);
    verifica("1000 balance", Number(b.balance), 145);
    verifica("1000 rows", b.rowCount, 3);
    // From 1 April the January transaction joins the opening: 150.
    var aprile = d.currentBalance("1000", "2017-04-01");
    verifica("1000 from April opening", Number(aprile.opening), 150);
    verifica("1000 from April rows", aprile.rowCount, 2);
    // Up to the end of January only the first one.
    verifica("1000 January", Number(d.currentBalance("1000", "2017-01-01", "2017-01-31").balance), 150);
    // Revenue: credited 50, its amount positive.
    var ricavi = d.currentBalance("3000");
    verifica("3000 balance", Number(ricavi.balance), -50);
    verifica("3000 amount", Number(ricavi.amount), 50);
    verifica("2200 balance", Number(d.currentBalance("2200").balance), -25);
    verifica("account description", d.accountDescription("4000"), "Spese");
    return esito();
}
