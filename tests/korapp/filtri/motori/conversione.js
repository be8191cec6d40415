// @id = suite.conversione
// @includejs = comune.js
function tabella(t) {
    var righe = [];
    for (var i = 0; i < t.length; i++)
        righe.push("[" + t[i].join("|") + "]");
    return t.length + ":" + righe.join("");
}
function ora(d) {
    function due(n) { return (n < 10 ? "0" : "") + n; }
    var ms = d.getMilliseconds();
    return d.getFullYear() + "-" + due(d.getMonth() + 1) + "-" + due(d.getDate()) + " "
           + due(d.getHours()) + ":" + due(d.getMinutes()) + ":" + due(d.getSeconds()) + "."
           + (ms < 10 ? "00" : ms < 100 ? "0" : "") + ms;
}
function exec(inData) {
    var C = Korvel.Converter;
    var csv = [
        ["crlf", "a,b\r\nc,d\r\n"],
        ["lf", "a,b\nc,d"],
        ["empty line", "a\n\nb"],
        ["quoted separator and break", "\"x,y\",\"1\n2\"\nz"],
        ["escaped delimiter", "\"say \\\"hi\\\"\",b"],
        ["after closing delimiter", "\"ab\"cd,e"],
        ["empty values", ",,\n"],
        ["empty", ""]
    ];
    for (var i = 0; i < csv.length; i++)
        riga("csvToArray " + csv[i][0], tabella(C.csvToArray(csv[i][1])));
    riga("csvToArray ; '", tabella(C.csvToArray("'a;b';c", ";", "'")));
    riga("arrayToCsv", C.arrayToCsv([["a,\"b\"", "c\"d", "e"]]));
    prova("arrayToCsv number", function () { return C.arrayToCsv([[1]]); });
    riga("stringToLines", tabella([C.stringToLines("one\r\n\r\ntwo\n")]));
    riga("stringToLines none", C.stringToLines("\n\r").length);
    riga("flvToArray 4,4,4", tabella(C.flvToArray("abcdefghij\n12345", [4, 4, 4])));
    riga("camel case", C.stringToCamelCase("ANNA-MARIA O'NEIL b2B mcDONALD"));
    riga("title case", C.stringToTitleCase("hELLO wORLD"));
    prova("title case empty", function () { return C.stringToTitleCase(""); });
    riga("arrayToTsv", C.arrayToTsv([["a\tb", 1], ["c\nd", ""]], "_").replace(/\t/g, "<T>").replace(/\n/g, "<N>"));
    riga("stringToDate iso", ora(C.stringToDate("2014-02-14")));
    riga("stringToDate dotted", ora(C.stringToDate("14.02.2014", "DD.MM.YYYY")));
    riga("stringToDate internal", ora(C.stringToDate("20140214", "YYYYMMDD")));
    var adesso = new Date();
    var oggi = C.stringToDate("14.02.201", "DD.MM.YYYY");
    riga("stringToDate 9 characters is now", Math.abs(oggi.getTime() - adesso.getTime()) < 60000);
    riga("changeDateFormat DDMM", C.changeDateFormat("2014-02-14", "YYYY-MM-DD", "DDMM"));
    riga("changeDateFormat default", C.changeDateFormat("2014-02-14"));
    riga("changeDateFormat dotted", C.changeDateFormat("14.02.2014", "DD.MM.YYYY"));
    riga("changeDateFormat other output", "[" + C.changeDateFormat("2014-02-14", "YYYY-MM-DD", "MMDD") + "]");
    riga("changeDateFormat short", "[" + C.changeDateFormat("2014-02", "YYYY-MM-DD", "DDMM") + "]");
    riga("objectsToTable", tabella(C.objectsToTable([{a: 1, b: "x"}, {b: "y"}], ["a", "b"])));
    riga("objectsToTable no fields", C.objectsToTable([{a: 1}], []).length);
    riga("toDate nine digits", ora(C.toDate("20140214", "143401123")));
    riga("toDate hh:mm", ora(C.toDate("20140214", "14:34")));
    riga("toDate hh:mm:ss.zzz", ora(C.toDate("2014-02-14", "14:34:01.123")));
    riga("toDate hhmm", ora(C.toDate("20140214", "1434")));
    riga("toDate no time", ora(C.toDate("2014-02-14")));
    riga("toDate invalid day", C.toDate("20150230"));
    riga("toDate local form", C.toDate("12.03.2015"));
    riga("toDate seven digits", C.toDate("2015312"));
    riga("toDate empty", C.toDate(""));
    riga("objectArrayToCsv", C.objectArrayToCsv(["a", "b"], [{a: "x;y", b: "q\"r"}, {a: "1,2"}], ";").replace(/\n/g, "<N>"));
    var oggetti = C.arrayToObject(["a", "b"], [["1"], [], ["", ""], ["2", "3"]]);
    riga("arrayToObject", oggetti.length + " " + oggetti[0].a + "/[" + oggetti[0].b + "] " + oggetti[3].b);
    riga("arrayToObject skipVoid", C.arrayToObject(["a", "b"], [["1"], [], ["", ""], ["2", "3"]], true).length);
    return righe.join("\n");
}
