// @id = ch.korvel.filter.export.datev.buchungsstapel
// @description = DATEV Export / Buchungsdaten
// @doctype = *.*
// @task = export.file
// @exportfilename = EXTF_Buchungstapel_<Date>
// @exportfiletype = csv
// @inputdatasource = none
// @timeout = -1
// @encoding = Windows-1252
// @includejs = exportcommon.jsinc
//
// Posting batch (data category 21, format version 2) of the current journal
// in the DATEV format with the format mark "EXTF" and interface version 300.

var FORM_FILE = "ch.korvel.filter.export.datev.buchungsstapel.dialog.ui";
var GROUP_BOX = "zeitraumGroupBox";

// --- Fields and records ---

function amountForm(value)
{
    if (!value)
        return "";
    value = String(value);
    if (value.indexOf(".") < 0)
        return value + ",00";
    return value.replace(".", ",");
}

function rateForm(value)
{
    if (!value)
        return "";
    value = String(value).replace("'", "").replace(".", ",");
    var p = value.indexOf(",");
    if (p < 0)
        return value;
    if (value.length > 11 && p < value.length - 11)
        value = value.substr(0, 11);
    if (value.length - p >= 5)
        value = value.substr(0, p + 5);
    return value;
}

// True when the text reads as a calendar date of the form; the conversion
// library answers "today" for any other text.
function isReadableDate(text, format)
{
    var m;
    text = text ? String(text) : "";
    if (format === "DD.MM.YYYY")
        m = /^(\d\d)\.(\d\d)\.(\d\d\d\d)$/.exec(text);
    else
        m = /^(\d\d\d\d)-(\d\d)-(\d\d)$/.exec(text);
    if (!m)
        return false;
    var day = format === "DD.MM.YYYY" ? Number(m[1]) : Number(m[3]);
    var month = Number(m[2]);
    var year = format === "DD.MM.YYYY" ? Number(m[3]) : Number(m[1]);
    var d = new Date(year, month - 1, day);
    return d.getFullYear() === year && d.getMonth() === month - 1 && d.getDate() === day;
}

// --- Settings ---

function defaultSettings()
{
    return {
        "mandanten" : "",
        "berater" : "",
        "kontenzuordnungSelected" : "false",
        "wirtschaftsjahrSelected" : "true",
        "quartalSelected" : "false",
        "quartalValue" : "0",
        "monatSelected" : "false",
        "monatValue" : "0",
        "datumSelected" : "false",
        "vonDate" : "",
        "bisDate" : "",
        "selektionskriteriumValue" : "0",
        "periodSelected" : "false",
        "periodBegin" : "",
        "periodEnd" : ""
    };
}

// --- Dialog ---

var dialog = Korvel.Ui.createUi(FORM_FILE);

function updateEnabled()
{
    var quarter = widget("quartalRadioButton").checked;
    var month = widget("monatRadioButton").checked;
    var range = widget("datumRadioButton").checked;
    widget("quartalComboBox").enabled = quarter;
    widget("monatComboBox").enabled = month;
    widget("vonDateEdit").enabled = range;
    widget("bisDateEdit").enabled = range;
    widget("bisLabelText").enabled = range;
}

function checkFields()
{
    return checkNumbers();
}

if (dialog) {
    widget("buttonBox").accepted.connect(onAccepted);
    widget("buttonBox").helpRequested.connect(onHelp);
    var radios = [
        "wirtschaftsjahrRadioButton",
        "quartalRadioButton",
        "monatRadioButton",
        "datumRadioButton"
    ];
    for (var r = 0; r < radios.length; ++r)
        widget(radios[r]).clicked.connect(updateEnabled);
}

function inYear(date)
{
    return date.getFullYear() === accounting.year;
}

function fillDialog(settings)
{
    var conv = Korvel.Converter;
    fillNumbers(settings);
    widget("mandantenLabelError").text = "";
    widget("beraterLabelError").text = "";
    widget("wirtschaftsjahrLabel").text = String(accounting.year);
    widget("wirtschaftsjahrRadioButton").checked = settings["wirtschaftsjahrSelected"] === "true";
    widget("quartalRadioButton").checked = settings["quartalSelected"] === "true";
    widget("monatRadioButton").checked = settings["monatSelected"] === "true";
    widget("datumRadioButton").checked = settings["datumSelected"] === "true";
    widget("quartalComboBox").currentIndex = Number(settings["quartalValue"]) || 0;
    widget("monatComboBox").currentIndex = Number(settings["monatValue"]) || 0;
    widget("selektionskriteriumComboBox").currentIndex =
        Number(settings["selektionskriteriumValue"]) || 0;
    var von = conv.stringToDate(settings["vonDate"], "DD.MM.YYYY");
    var bis = conv.stringToDate(settings["bisDate"], "DD.MM.YYYY");
    if (!inYear(von) || !inYear(bis)) {
        von = conv.stringToDate(accounting.openingDate);
        bis = conv.stringToDate(accounting.closureDate);
    }
    widget("vonDateEdit").date = von;
    widget("bisDateEdit").date = bis;
}

function daysInMonth(month, year)
{
    if (month === 4 || month === 6 || month === 9 || month === 11)
        return 30;
    if (month === 2)
        return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0 ? 29 : 28;
    return 31;
}

function readDialog(settings)
{
    readNumbers(settings);
    settings["wirtschaftsjahrSelected"] = String(widget("wirtschaftsjahrRadioButton").checked);
    settings["quartalSelected"] = String(widget("quartalRadioButton").checked);
    settings["quartalValue"] = String(widget("quartalComboBox").currentIndex);
    settings["monatSelected"] = String(widget("monatRadioButton").checked);
    settings["monatValue"] = String(widget("monatComboBox").currentIndex);
    settings["datumSelected"] = String(widget("datumRadioButton").checked);
    settings["vonDate"] = widget("vonDateEdit").text;
    settings["bisDate"] = widget("bisDateEdit").text;
    settings["selektionskriteriumValue"] =
        String(widget("selektionskriteriumComboBox").currentIndex);

    var y = String(accounting.year);
    settings["periodSelected"] = "true";
    if (settings["datumSelected"] === "true") {
        settings["periodBegin"] = settings["vonDate"];
        settings["periodEnd"] = settings["bisDate"];
    } else if (settings["quartalSelected"] === "true") {
        var q = Number(settings["quartalValue"]);
        var ends = [ "31.03.", "30.06.", "30.09.", "31.12." ];
        settings["periodBegin"] = "01." + pad2(q * 3 + 1) + "." + y;
        settings["periodEnd"] = ends[q] + y;
    } else if (settings["monatSelected"] === "true") {
        var m = Number(settings["monatValue"]) + 1;
        settings["periodBegin"] = "01." + pad2(m) + "." + y;
        settings["periodEnd"] = daysInMonth(m, accounting.year) + "." + pad2(m) + "." + y;
    } else {
        settings["periodSelected"] = "false";
        settings["periodBegin"] = "";
        settings["periodEnd"] = "";
    }
}

// --- Messages ---

var MSG = {
    "ERR_DATEV_FIELDNOTFOUND" : "Das Feld %1 ist nicht vorhanden. Das Skript wird beendet.",
    "ERR_DATEV_LONGTEXT" :
        "Der Text vom Feld %1 ist zu lang und er wird geschnitten. Maximale Länge %2 Zeichen",
    "ERR_DATEV_NOAMOUNT" : "Buchung ohne Betrag. Diese Buchung wird ausgeschlossen.",
    "ERR_DATEV_NOACCOUNT" :
        "Betrag ohne Konto Soll und Konto Haben. Diese Buchung wird ausgeschlossen.",
    "ERR_DATEV_NODATE" : "Buchung ohne Datum. Diese Buchung wird ausgeschlossen.",
    "ERR_DATEV_PERIODNOTVALID" :
        "Das Datum ist in der Buchhaltungsperiode nicht inbegriffen. Diese Buchung wird ausgeschlossen.",
    "ERR_DATEV_PERIODDATE" : "Das Datum %1 des Zeitraums ist ungültig. Das Skript wird beendet."
};

function addMessage(table, row, column, id, arg1, arg2)
{
    if (!table)
        return;
    var text = MSG[id];
    if (arg1 !== undefined)
        text = text.replace("%1", arg1);
    if (arg2 !== undefined)
        text = text.replace("%2", arg2);
    table.addMessage(text, row, column, id);
}

// --- Export ---

var tables = {};
var missingColumnsReported = {};
var stopExport = false;

function hasColumn(table, column)
{
    return table && table.columnNames.indexOf(column) >= 0;
}

// Checks a column of a table once per run; a missing one is reported once.
function requireColumn(table, column)
{
    if (hasColumn(table, column))
        return true;
    var key = (table ? table.name : "") + "/" + column;
    if (!missingColumnsReported[key]) {
        missingColumnsReported[key] = true;
        addMessage(table, -1, column, "ERR_DATEV_FIELDNOTFOUND", column);
    }
    return false;
}

function datevAccount(id)
{
    if (!id)
        return "";
    if (!requireColumn(tables.accounts, "DatevAccount")) {
        stopExport = true;
        return "";
    }
    var row = tables.accounts.findRowByValue("Account", id);
    var value = row ? row.value("DatevAccount") : "";
    return value ? value : id;
}

function isAutomatic(id)
{
    if (!id || !requireColumn(tables.accounts, "DatevAuto"))
        return false;
    var row = tables.accounts.findRowByValue("Account", id);
    return row ? row.value("DatevAuto") === "1" : false;
}

function vatCodeRow(code)
{
    if (!code || !tables.vatCodes)
        return null;
    return tables.vatCodes.findRowByValue("VatCode", code) || null;
}

function excludesVat(row)
{
    var vatRow = vatCodeRow(row.value("VatCode"));
    if (!vatRow || !requireColumn(tables.vatCodes, "AmountType"))
        return false;
    return vatRow.value("AmountType") === "1";
}

// The tax key, or null when the transaction is to be skipped.
function taxKey(row)
{
    var code = row.value("VatCode") || "";
    var reversal = false;
    if (code.charAt(0) === "-") {
        reversal = true;
        code = code.substr(1);
    }
    var vatRow = vatCodeRow(code);
    if (!vatRow)
        return "";
    var automatic =
        isAutomatic(row.value("AccountDebit")) || isAutomatic(row.value("AccountCredit"));
    if (!requireColumn(tables.vatCodes, "Gr1"))
        return automatic ? "" : null;
    var key = vatRow.value("Gr1") || "";
    if (!key)
        return "";
    if (key !== "40" && reversal) {
        var n = Number(key);
        if (key.length > 0 && !isNaN(n)) {
            if (n >= 10 && n <= 19)
                key = String(n + 50);
            else if (n < 10)
                key = "2" + key;
        }
    }
    return automatic ? "" : key;
}

function cut(text, limit, column, rowOrigin)
{
    text = text || "";
    if (text.length <= limit)
        return text;
    addMessage(tables.transactions, rowOrigin, column, "ERR_DATEV_LONGTEXT", column, limit);
    return text.substr(0, limit);
}

function journalRowSelected(row, index, table)
{
    var operation = row.value("JOperationType");
    if (operation && Number(operation) !== Korvel.document.OPERATIONTYPE_TRANSACTION)
        return false;
    if (row.value("JVatIsVatOperation"))
        return false;
    var contraType = row.value("JContraAccountType");
    if (contraType === "8" || contraType === "2")
        return false;
    if (contraType === "1" && index > 0) {
        var previous = table.row(index - 1);
        if (previous && previous.value("JContraAccountType") === "1"
            && previous.value("JRowOrigin") === row.value("JRowOrigin"))
            return false;
    }
    if (!row.value("AccountDebit") && !row.value("AccountCredit") && !row.value("Date")
        && !row.value("Amount") && !row.value("AmountCurrency"))
        return false;
    return true;
}

function header(settings, periodBegin, periodEnd)
{
    var conv = Korvel.Converter;
    var f = [
        quoted("EXTF"),
        "300",
        "21",
        quoted("Buchungsstapel"),
        "2",
        creationTime(),
        "",
        quoted(""),
        quoted(""),
        quoted(""),
        bare(settings["berater"]),
        bare(settings["mandanten"]),
        conv.changeDateFormat(accounting.openingDate),
        "4",
        periodBegin,
        periodEnd,
        "",
        "",
        "1",
        "",
        "",
        quoted("EUR"),
        "",
        "",
        "",
        ""
    ];
    return record(f);
}

function columnNames()
{
    var names = [
        "Umsatz (ohne Soll/Haben-Kz)",
        "Soll/Haben-Kennzeichen",
        "WKZ Umsatz",
        "Kurs",
        "Basis-Umsatz",
        "WKZ Basis-Umsatz",
        "Konto",
        "Gegenkonto (ohne BU-Schlüssel)",
        "BU-Schlüssel",
        "Belegdatum",
        "Belegfeld 1",
        "Belegfeld 2",
        "Skonto",
        "Buchungstext",
        "Postensperre",
        "Diverse Adressnummer",
        "Geschäftspartnerbank",
        "Sachverhalt",
        "Zinssperre",
        "Beleglink"
    ];
    var n;
    for (n = 1; n <= 8; ++n)
        names.push("Beleginfo - Art " + n, "Beleginfo - Inhalt " + n);
    names.push("KOST1 - Kostenstelle",
               "KOST2 - Kostenstelle",
               "Kost-Menge",
               "EU-Land u. UStID",
               "EU-Steuersatz",
               "Abw. Versteuerungsart",
               "Sachverhalt L+L",
               "Funktionsergänzung L+L",
               "BU 49 Hauptfunktionstyp",
               "BU 49 Hauptfunktionsnummer",
               "BU 49 Funktionsergänzung");
    for (n = 1; n <= 20; ++n)
        names.push("Zusatzinformation - Art " + n, "Zusatzinformation- Inhalt " + n);
    names.push("Stück",
               "Gewicht",
               "Zahlweise",
               "Forderungsart",
               "Veranlagungsjahr",
               "Zugeordnete Fälligkeit");
    return record(names);
}

function repeat(array, value, count)
{
    for (var i = 0; i < count; ++i)
        array.push(value);
}

// The record of a journal row, or "" when it is skipped.
function transactionRecord(row, settings, period)
{
    var conv = Korvel.Converter;
    var rowOrigin = Number(row.value("JRowOrigin"));
    var dateColumn = settings["selektionskriteriumValue"] === "1" ? "DateDocument" : "Date";
    var date = row.value(dateColumn);
    if (!date) {
        addMessage(tables.transactions, rowOrigin, dateColumn, "ERR_DATEV_NODATE");
        return "";
    }
    var day = conv.stringToDate(date);
    if (day < period.begin || day > period.end) {
        if (!period.selected)
            addMessage(tables.transactions, rowOrigin, dateColumn, "ERR_DATEV_PERIODNOTVALID");
        return "";
    }
    var amount = row.value("AmountCurrency") || row.value("Amount");
    if (!amount) {
        addMessage(tables.transactions, rowOrigin, "Amount", "ERR_DATEV_NOAMOUNT");
        return "";
    }
    if (excludesVat(row)) {
        var sd = Korvel.SDecimal;
        amount =
            sd.add(sd.abs(row.value("VatTaxable") || "0"), sd.abs(row.value("VatAmount") || "0"));
    }
    var debit = row.value("AccountDebit");
    var credit = row.value("AccountCredit");
    var account = debit ? datevAccount(debit) : datevAccount(credit);
    if (stopExport)
        return "";
    if (!account) {
        addMessage(tables.transactions, rowOrigin, "AccountDebit", "ERR_DATEV_NOACCOUNT");
        return "";
    }
    var contra = datevAccount(row.value("JContraAccount"));
    if (stopExport)
        return "";

    var currency = row.value("ExchangeCurrency") || "";
    var differs = currency !== accounting.basicCurrency;
    var rate = row.value("ExchangeRate") || "";
    if (!differs && parseInt(rate, 10) === 1)
        rate = "";
    var documentDate = row.value("DateDocument") || row.value("Date");
    var key = taxKey(row);
    if (key === null)
        return "";

    var f = [];
    f.push(amountForm(amount));
    f.push(quoted(debit ? "S" : "H"));
    f.push(quoted(cut(currency, 3, "ExchangeCurrency", rowOrigin)));
    f.push(bare(rateForm(rate)));
    f.push(bare(differs ? amountForm(row.value("Amount")) : ""));
    f.push(quoted(differs ? accounting.basicCurrency : ""));
    f.push(bare(account));
    f.push(bare(contra));
    f.push(quoted(key));
    f.push(bare(conv.changeDateFormat(documentDate, "YYYY-MM-DD", "DDMM")));
    f.push(quoted(row.value("Doc")));
    f.push(quoted(row.value("DocInvoice")));
    f.push("");
    f.push(quoted(cut(row.value("Description"), 60, "Description", rowOrigin)));
    f.push("");
    f.push(quoted(""));
    repeat(f, "", 3);
    repeat(f, quoted(""), 19);
    f.push("");
    f.push(quoted(row.value("VatNumber")));
    f.push("");
    f.push(quoted(""));
    repeat(f, "", 5);
    repeat(f, quoted(""), 40);
    repeat(f, "", 3);
    f.push(quoted(""));
    repeat(f, "", 2);
    return record(f);
}

function exportTransactions(settings)
{
    var conv = Korvel.Converter;
    var doc = Korvel.document;
    var period = {selected : settings["periodSelected"] === "true"};
    var begin = period.selected ? settings["periodBegin"] : accounting.openingDate;
    var end = period.selected ? settings["periodEnd"] : accounting.closureDate;
    var format = period.selected ? "DD.MM.YYYY" : "YYYY-MM-DD";
    var dates = [ begin, end ];
    for (var d = 0; d < dates.length; ++d) {
        if (!isReadableDate(dates[d], format)) {
            var text = MSG["ERR_DATEV_PERIODDATE"].replace("%1", "'" + (dates[d] || "") + "'");
            doc.addMessage(text, "ERR_DATEV_PERIODDATE");
            return "@Error: " + text;
        }
    }
    period.begin = conv.stringToDate(begin, format);
    period.end = conv.stringToDate(end, format);
    var out = header(settings,
                     conv.changeDateFormat(begin, format, "YYYYMMDD"),
                     conv.changeDateFormat(end, format, "YYYYMMDD"));

    tables.accounts = doc.table("Accounts");
    tables.transactions = doc.table("Transactions");
    tables.vatCodes = doc.table("VatCodes");
    var journal = null;
    if (tables.accounts && tables.transactions && doc.journal)
        journal = doc.journal(doc.ORIGINTYPE_CURRENT, doc.ACCOUNTTYPE_NORMAL);
    if (!journal)
        return out;
    var rows = journal.findRows(journalRowSelected);
    out += columnNames();
    var progress = Korvel.application.progressBar;
    progress.start(rows.length);
    for (var i = 0; i < rows.length; ++i) {
        out += transactionRecord(rows[i], settings, period);
        if (stopExport) {
            progress.finish();
            return "@Cancel";
        }
        progress.step();
    }
    progress.finish();
    return out;
}

function exec(inData)
{
    if (!Korvel.document)
        return "@Cancel";
    readAccountingData();
    var settings;
    if (inData && String(inData).length > 0) {
        settings = JSON.parse(inData);
    } else {
        settings = dialogExec();
        if (!settings)
            return "@Cancel";
    }
    return exportTransactions(settings);
}
