// @id = suite.tabella
// @includejs = comune.js
function exec(inData) {
    var t = Korvel.document.table("Transactions");
    riga("isValid", t.isValid);
    riga("name", t.name);
    riga("headers equal columnNames", String(t.headers) === String(t.columnNames));
    riga("rowCount", t.rowCount);
    riga("listName", t.listName);
    riga("listNames", String(t.listNames));
    var modelli = t.list("Templates");
    riga("Templates rowCount", modelli.rowCount);
    riga("Templates value 3", modelli.value(3, "Description"));
    riga("Templates row 3 uniqueId > 0", modelli.row(3).uniqueId > 0);
    riga("list _7", typeof t.list("_7"));
    riga("list _0 _x unknown", typeof t.list("_0") + " " + typeof t.list("_x") + " " + typeof t.list("Nope"));
    riga("findRows 1", t.findRows(function () { return 1; }).length);
    riga("findRows true", t.findRows(function (r, i, tab) { return i !== 1 && tab.name === "Transactions"; }).length);
    riga("findRows throwing", t.findRows(function () { throw "x"; }).length);
    riga("findRows not a function", t.findRows("x").length);
    riga("findRowByValue iso date", t.findRowByValue("Date", "2015-02-01").rowNr);
    riga("findRowByValue none", typeof t.findRowByValue("Date", "2001-01-01"));
    riga("time without ms", t.value(0, "Time"));
    riga("time with ms", t.value(2, "Time"));
    riga("amount", t.value(0, "Amount"));
    riga("text attachment", allegato(t.value(0, "Attachment")));
    riga("text attachment of the row", allegato(t.row(0).value("Attachment")));
    riga("text attachment in tsv", t.toTsv(["Attachment"]).split("\n")[1]);
    riga("tsv first row", t.toTsv(["Date", "Description"]).split("\n")[1]);
    riga("json empty row", t.toJSON(["Description"]).replace(/\s+/g, " "));
    riga("json no empties", t.toJSON(["Description"], false).replace(/\s+/g, " "));
    riga("html negative", t.toHtml(["Amount"], true).indexOf('class="amount negative" align="right"') >= 0);
    var r = t.row(-1);
    riga("row -1", r.rowNr + " " + r.isEmpty + " " + r.uniqueId + " " + typeof r.value("Date"));
    riga("row past end", typeof t.row(t.rowCount));
    riga("row 1 empty", t.row(1).isEmpty + " [" + t.row(1).toJSON() + "]");
    riga("row 0 json", t.row(0).toJSON(["Date"]).replace(/\s+/g, " "));
    return righe.join("\n");
}
