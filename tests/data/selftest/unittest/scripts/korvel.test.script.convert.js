// @id = korvel.test.script.convert
// @api = 1.0
// @description = Data-conversion functions
// @includejs = korvel.test.script.checks.js

// Run under the international settings of de_CH (apostrophe grouping, dates
// day.month.year). Each expected value is worked out by hand from its input.
function exec(inData) {
    var C = Korvel.Converter;
    // Two lines of two fields; a quoted separator stays inside its field.
    var csv = C.csvToArray("a,b\nc,d");
    verifica("csvToArray rows", csv.length, 2);
    verifica("csvToArray cell", csv[1][0], "c");
    verifica("csvToArray quoted", C.csvToArray("\"x,y\",z")[0].join("|"), "x,y|z");
    verifica("csvToArray separator and delimiter", C.csvToArray("'a;b';c", ";", "'")[0].join("|"), "a;b|c");
    // Fixed lengths 4, 4, 4 of "abcdefghij": the last field is short.
    verifica("flvToArray", C.flvToArray("abcdefghij", [4, 4, 4])[0].join("|"), "abcd|efgh|ij");
    // The empty line between is dropped.
    verifica("stringToLines", C.stringToLines("one\r\n\r\ntwo\n").join("|"), "one|two");
    verifica("stringToTitleCase", C.stringToTitleCase("hELLO wORLD"), "Hello world");
    verifica("stringToCamelCase", C.stringToCamelCase("ANNA MARIA"), "Anna Maria");
    verifica("objectsToTable", C.objectsToTable([{a: 1, b: "x"}], ["b", "a"])[0].join("|"), "x|1");
    verifica("arrayToObject", C.arrayToObject(["a", "b"], [["1", "2"]])[0].b, "2");
    verifica("changeDateFormat dotted", C.changeDateFormat("14.02.2014", "DD.MM.YYYY"), "20140214");
    verifica("changeDateFormat day and month", C.changeDateFormat("2014-02-14", "YYYY-MM-DD", "DDMM"), "1402");
    var d = C.toDate("20140214", "1434");
    verifica("toDate", [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes()].join("-"),
             "2014-2-14-14-34");
    // 30 February does not exist.
    verifica("toDate invalid day", C.toDate("20150230"), null);
    // A local date is read with the program's pattern, day.month.year under
    // de_CH, and comes back as an ISO date.
    verifica("toInternalDateFormat local", C.toInternalDateFormat("14.02.2014"), "2014-02-14");
    verifica("toInternalDateFormat pattern", C.toInternalDateFormat("02/14/2014", "mm/dd/yyyy"), "2014-02-14");
    // Grouping dropped, the given decimal separator becomes ".".
    verifica("toInternalNumberFormat", C.toInternalNumberFormat("1'234,50", ","), "1234.50");
    verifica("toInternalNumberFormat number zero", C.toInternalNumberFormat(0), "");
    // Natural order: 2 before 10.
    verifica("naturalCompare", C.naturalCompare("a2", "a10") < 0, true);
    return esito();
}
