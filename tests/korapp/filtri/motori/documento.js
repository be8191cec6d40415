// @id = suite.documento
// @includejs = comune.js
function exec(inData) {
    var d = Korvel.document;
    riga("isValid", d.isValid);
    riga("tableNames has Syskey", String(d.tableNames).indexOf("Syskey") >= 0);
    riga("tableNames has Transactions", String(d.tableNames).indexOf("Transactions") >= 0);
    riga("table Syskey", typeof d.table("Syskey"));
    riga("table lower case", typeof d.table("transactions"));
    riga("table Templates list", d.table("Transactions", "Templates").rowCount);
    riga("table unknown list", typeof d.table("Transactions", "_x"));
    riga("value date", d.value("Transactions", 0, "Date"));
    riga("value text attachment", allegato(d.value("Transactions", 0, "Attachment")));
    riga("value unknown column", typeof d.value("Transactions", 0, "Nope"));
    riga("value row out of range", typeof d.value("Transactions", 99, "Date"));
    riga("settings before", "[" + d.scriptReadSettings() + "]");
    d.scriptSaveSettings('{"a": 1}');
    riga("settings after", d.scriptReadSettings());
    riga("info unknown", typeof d.info("Base", "Nope"));
    riga("rounding", d.rounding.decimals + " " + d.rounding.mode);
    d.addMessage("plain");
    d.addMessage("with id", "E1");
    return righe.join("\n");
}
