// @id = ch.korvel.filter.export.datev.debitorenkreditoren
// @description = DATEV Export / Kontendaten von Kunden und Lieferanten
// @doctype = *.*
// @task = export.file
// @exportfilename = EXTF_GP_Stamm_<Date>
// @exportfiletype = csv
// @inputdatasource = none
// @timeout = -1
// @encoding = Windows-1252
// @includejs = exportcommon.jsinc
//
// Master data of the customers' and suppliers' accounts (data category 16,
// format version 2) in the DATEV format with the format mark "EXTF" and
// interface version 300.

var FORM_FILE = "ch.korvel.filter.export.datev.debitorenkreditoren.dialog.ui";
var GROUP_BOX = "bereichGroupBox";

// --- Settings ---

function defaultSettings()
{
    return {
        "mandanten" : "",
        "berater" : "",
        "kontenzuordnungSelected" : "false",
        "debitorengruppe" : "",
        "debitorenkontoSelected" : "false",
        "debitorenvonkonto" : "10000",
        "debitorenbiskonto" : "69999",
        "kreditorengruppe" : "",
        "kreditorenkontoSelected" : "false",
        "kreditorenvonkonto" : "70000",
        "kreditorenbiskonto" : "99999"
    };
}

// --- Dialog ---

var dialog = Korvel.Ui.createUi(FORM_FILE);

function updateEnabled()
{
    var customers = widget("debitorenkontoCheckBox").checked;
    var suppliers = widget("kreditorenkontoCheckBox").checked;
    widget("debitorenkontoVonSpinBox").enabled = customers;
    widget("debitorenkontoBisSpinBox").enabled = customers;
    widget("debitorenkontoBisLabel").enabled = customers;
    widget("kreditorenkontoVonSpinBox").enabled = suppliers;
    widget("kreditorenkontoBisSpinBox").enabled = suppliers;
    widget("kreditorenkontoBisLabel").enabled = suppliers;
}

function setError(name, text)
{
    widget(name).text = text;
    return text.length === 0;
}

function checkFields()
{
    var valid = checkNumbers();
    valid = setError("debitorengruppeLabelError",
                     widget("debitorengruppeLineEdit").text
                         ? ""
                         : "Das Feld Debitorengruppe hat keinen Inhalt")
            && valid;
    valid = setError("kreditorengruppeLabelError",
                     widget("kreditorengruppeLineEdit").text
                         ? ""
                         : "Das Feld Kreditorengruppe hat keinen Inhalt")
            && valid;
    return valid;
}

if (dialog) {
    widget("buttonBox").accepted.connect(onAccepted);
    widget("buttonBox").helpRequested.connect(onHelp);
    widget("debitorenkontoCheckBox").clicked.connect(updateEnabled);
    widget("kreditorenkontoCheckBox").clicked.connect(updateEnabled);
}

function fillDialog(settings)
{
    fillNumbers(settings);
    widget("debitorengruppeLineEdit").text = settings["debitorengruppe"];
    widget("debitorenkontoCheckBox").checked = settings["debitorenkontoSelected"] === "true";
    widget("debitorenkontoVonSpinBox").value = Number(settings["debitorenvonkonto"]);
    widget("debitorenkontoBisSpinBox").value = Number(settings["debitorenbiskonto"]);
    widget("kreditorengruppeLineEdit").text = settings["kreditorengruppe"];
    widget("kreditorenkontoCheckBox").checked = settings["kreditorenkontoSelected"] === "true";
    widget("kreditorenkontoVonSpinBox").value = Number(settings["kreditorenvonkonto"]);
    widget("kreditorenkontoBisSpinBox").value = Number(settings["kreditorenbiskonto"]);
    var errors = [
        "mandantenLabelError",
        "beraterLabelError",
        "debitorengruppeLabelError",
        "kreditorengruppeLabelError"
    ];
    for (var i = 0; i < errors.length; ++i)
        widget(errors[i]).text = "";
}

function readDialog(settings)
{
    readNumbers(settings);
    settings["debitorengruppe"] = widget("debitorengruppeLineEdit").text.toUpperCase();
    settings["debitorenkontoSelected"] = String(widget("debitorenkontoCheckBox").checked);
    settings["debitorenvonkonto"] = String(widget("debitorenkontoVonSpinBox").value);
    settings["debitorenbiskonto"] = String(widget("debitorenkontoBisSpinBox").value);
    settings["kreditorengruppe"] = widget("kreditorengruppeLineEdit").text.toUpperCase();
    settings["kreditorenkontoSelected"] = String(widget("kreditorenkontoCheckBox").checked);
    settings["kreditorenvonkonto"] = String(widget("kreditorenkontoVonSpinBox").value);
    settings["kreditorenbiskonto"] = String(widget("kreditorenkontoBisSpinBox").value);
}

// --- Export ---

function header(settings)
{
    var f = [
        quoted("EXTF"),
        "300",
        "16",
        quoted("Debitoren/Kreditoren"),
        "2",
        creationTime(),
        "",
        quoted(""),
        quoted(""),
        quoted(""),
        bare(settings["berater"]),
        bare(settings["mandanten"]),
        Korvel.Converter.changeDateFormat(accounting.openingDate),
        "5",
        "",
        "",
        quoted(""),
        quoted(""),
        "",
        "",
        "",
        quoted(""),
        "",
        "",
        "",
        ""
    ];
    return record(f);
}

function bankBlock(names, n)
{
    names.push("Bankleitzahl " + n,
               "Bankbezeichnung " + n,
               "Bank-Kontonummer " + n,
               "Länderkennzeichen " + n,
               "IBAN-Nr. " + n,
               "IBAN" + n + " korrekt",
               "SWIFT-Code " + n,
               "Abw. Kontoinhaber " + n,
               "Kennz. Hauptbankverb. " + n,
               "Bankverb " + n + " Gültig von",
               "Bankverb " + n + " Gültig bis");
}

function columnNames()
{
    var names = [
        "Konto",
        "Name (Adressattyp Unternehmen)",
        "Unternehmensgegenstand",
        "Name (Adressattyp natürl. Person)",
        "Vorname (Adressattyp natürl. Person)",
        "Name (Adressattyp keine Angabe)",
        "Adressattyp",
        "Kurzbezeichnung",
        "EU-Land",
        "EU-UStID",
        "Anrede",
        "Titel/Akad. Grad",
        "Adelstitel",
        "Namensvorsatz",
        "Adressart",
        "Strasse",
        "Postfach",
        "Postleitzahl",
        "Ort",
        "Land",
        "Versandzusatz",
        "Adresszusatz",
        "Abweichende Anrede",
        "Abw. Zustellbezeichnung 1",
        "Abw. Zustellbezeichnung 2",
        "Kennz. Korrespondenzadresse",
        "Adresse Gültig von",
        "Adresse Gültig bis",
        "Telefon",
        "Bemerkung (Telefon)",
        "Telefon GL",
        "Bemerkung (Telefon GL)",
        "E-Mail",
        "Bemerkung (E-Mail)",
        "Internet",
        "Bemerkung (Internet)",
        "Fax",
        "Bemerkung (Fax)",
        "Sonstige",
        "Bemerkung (Sonstige)"
    ];
    var n;
    for (n = 1; n <= 5; ++n)
        bankBlock(names, n);
    names.push("Leerfeld",
               "Briefanrede",
               "Grussformel",
               "Kundennummer",
               "Steuernummer",
               "Sprache",
               "Ansprechpartner",
               "Vertreter",
               "Sachbearbeiter",
               "Diverse-Konto",
               "Ausgabeziel",
               "Währungssteuerung",
               "Kreditlimit (Debitor)",
               "Zahlungsbedingung",
               "Fälligkeit in Tagen (Debitor)",
               "Skonto in Prozent (Debitor)",
               "Kreditoren-Ziel 1 Tg.",
               "Kreditoren-Skonto 1 %",
               "Kreditoren-Ziel 2 Tg.",
               "Kreditoren-Skonto 2 %",
               "Kreditoren-Ziel 3 Brutto Tg.",
               "Kreditoren-Ziel 4 Tg.",
               "Kreditoren-Skonto 4 %",
               "Kreditoren-Ziel 5 Tg.",
               "Kreditoren-Skonto 5 %",
               "Mahnung",
               "Kontoauszug",
               "Mahntext 1",
               "Mahntext 2",
               "Mahntext 3",
               "Kontoauszugstext",
               "Mahnlimit Betrag",
               "Mahnlimit %",
               "Zinsberechnung",
               "Mahnzinssatz 1",
               "Mahnzinssatz 2",
               "Mahnzinssatz 3",
               "Lastschrift",
               "Verfahren",
               "Mandantenbank",
               "Zahlungsträger");
    for (n = 1; n <= 15; ++n)
        names.push("Indiv. Feld " + n);
    names.push("Abweichende Anrede (Rechnungsadresse)",
               "Adressart (Rechnungsadresse)",
               "Straße (Rechnungsadresse)",
               "Postfach (Rechnungsadresse)",
               "Postleitzahl (Rechnungsadresse)",
               "Ort (Rechnungsadresse)",
               "Land (Rechnungsadresse)",
               "Versandzusatz (Rechnungsadresse)",
               "Adresszusatz (Rechnungsadresse)",
               "Abw. Zustellbezeichnung 1 (Rechnungsadresse)",
               "Abw. Zustellbezeichnung 2 (Rechnungsadresse)",
               "Adresse Gültig von (Rechnungsadresse)",
               "Adresse Gültig bis (Rechnungsadresse)");
    for (n = 6; n <= 10; ++n)
        bankBlock(names, n);
    names.push("Nummer Fremdsystem");
    return record(names);
}

// Field numbers (from 1) that stay bare when empty.
var bareFields = (function() {
    var set = {};
    var add = function(from, to) {
        for (var i = from; i <= to; ++i)
            set[i] = true;
    };
    add(26, 28);
    add(49, 51);
    add(96, 96);
    add(101, 101);
    add(105, 132);
    add(135, 135);
    add(163, 164);
    for (var n = 2; n <= 10; ++n) {
        var start = n <= 5 ? 41 + 11 * (n - 1) : 165 + 11 * (n - 6);
        add(start + 2, start + 2);
        add(start + 8, start + 10);
    }
    return set;
})();

// Field numbers of the account columns that fill them, all as text.
var filledFields = {
    2 : "Company",
    4 : "LastName",
    5 : "FirstName",
    11 : "Salutation",
    16 : "Address1",
    18 : "Zip",
    19 : "Town",
    20 : "Country",
    29 : "Phone",
    33 : "Email",
    35 : "Www",
    37 : "Fax",
    40 : "Notes",
    42 : "BankName",
    43 : "BankAccount",
    45 : "BankClearing"
};

function text(row, column)
{
    var value = row.value(column);
    return value ? String(value) : "";
}

function addressType(row)
{
    if (text(row, "FirstName") || text(row, "LastName"))
        return "1";
    return text(row, "Company") ? "2" : "0";
}

function inRange(number, from, to)
{
    from = Number(from);
    to = Number(to);
    if (from > to) {
        var t = from;
        from = to;
        to = t;
    }
    return number >= from && number <= to;
}

function isIncluded(account, settings)
{
    var number = parseInt(account, 10);
    if (settings["debitorenkontoSelected"] === "true" && number >= 10000 && number <= 69999)
        return inRange(number, settings["debitorenvonkonto"], settings["debitorenbiskonto"]);
    if (settings["kreditorenkontoSelected"] === "true" && number >= 70000 && number <= 99999)
        return inRange(number, settings["kreditorenvonkonto"], settings["kreditorenbiskonto"]);
    return true;
}

function accountRecord(row, settings)
{
    var account = text(row, "Account");
    if (!account || !isIncluded(account, settings))
        return "";
    var f = [ bare(account) ];
    for (var i = 2; i <= 220; ++i) {
        if (i === 7)
            f.push(quoted(addressType(row)));
        else if (filledFields[i])
            f.push(quoted(text(row, filledFields[i])));
        else
            f.push(bareFields[i] ? "" : quoted(""));
    }
    return record(f);
}

function extractGroup(accounts, group, title, settings)
{
    if (!group)
        return "";
    accounts.extractRows(function(row) { return row.value("Gr") === group; }, title);
    var extract = Korvel.document.table("Extract");
    var out = "";
    if (!extract)
        return out;
    for (var i = 0; i < extract.rowCount; ++i)
        out += accountRecord(extract.row(i), settings);
    return out;
}

function exportAccounts(settings)
{
    var out = header(settings) + columnNames();
    var accounts = Korvel.document.table("Accounts");
    if (accounts) {
        out += extractGroup(accounts, settings["debitorengruppe"], "Customers' accounts", settings);
        out +=
            extractGroup(accounts, settings["kreditorengruppe"], "Suppliers' accounts", settings);
    }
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
    return exportAccounts(settings);
}
