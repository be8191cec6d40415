// @id = korvel.test.script.objects
// @api = 1.0
// @description = Document, table, row and cursor objects
// @includejs = korvel.test.script.checks.js

// The document korvel.test.script.objects.ac2: Accounts rows 0 1000 Cassa
// (opening 500.00, +200.00), 1 1020 Banca (1500.00, -50.00), 2 group 10,
// 3 group 1, 4 2800 Capitale (-2000.00), 5 group 2, 6 3000 Ricavi (-200.00),
// 7 4000 Costi (+50.00), 8 group 02, 9 group 00; two transactions. The run's
// cursor is Accounts, row 7, column Balance, rows 2 to 7 selected.
function exec(inData) {
    var d = Korvel.document;
    verifica("tables", String(d.tableNames).indexOf("Accounts") >= 0 && String(d.tableNames).indexOf("Transactions") >= 0, true);
    var c = d.cursor;
    verifica("cursor table", c.tableName, "Accounts");
    verifica("cursor row", c.rowNr, 7);
    verifica("cursor column", c.columnName, "Balance");
    verifica("cursor selection", c.selectionTop + "-" + c.selectionBottom, "2-7");

    var t = d.table(c.tableName);
    verifica("accounts rows", t.rowCount, 10);
    verifica("transactions rows", d.table("Transactions").rowCount, 2);
    // Balances: 500 + 200, 1500 - 50; the groups add them up.
    verifica("balance 1000", Number(t.value(0, "Balance")), 700);
    verifica("balance 1020", Number(t.value(1, "Balance")), 1450);
    verifica("balance group 10", Number(t.value(2, "Balance")), 2150);
    verifica("cell at the cursor", Number(t.value(c.rowNr, c.columnName)), 50);
    // The selected rows 2 to 7: 2150 + 2150 - 2000 - 2150 - 200 + 50 = 0,
    // where the rows 2 to 6 alone give -50.
    var somma = 0;
    for (var i = c.selectionTop; i <= c.selectionBottom; i++)
        somma += Number(t.value(i, c.columnName));
    verifica("selection sum", somma, 0);
    verifica("selection sum without the cursor row", somma - Number(t.value(c.rowNr, c.columnName)), -50);
    var r = t.row(4);
    verifica("row value", r.value("Description"), "Capitale");
    verifica("row number", r.rowNr, 4);
    verifica("row past the end", typeof t.row(t.rowCount), "undefined");
    verifica("findRowByValue", t.findRowByValue("Account", "4000").rowNr, 7);
    verifica("findRows", t.findRows(function (riga) { return riga.value("BClass") === "1"; }).length, 2);
    verifica("document value", d.value("Accounts", 6, "Account"), "3000");

    // A document opened by the script is given back when the run ends.
    var altro = Korvel.application.openDocument("korvel.test.script.objectscb.ac2");
    verifica("opened document", typeof altro, "object");
    if (altro)
        verifica("opened document's accounts", altro.table("Accounts").rowCount, 9);
    return esito();
}
