// @id = suite.report_celle
// @includejs = comune.js
// Rows and cells made with each form of their arguments; every cell of the
// table's one row is described by the test that reads the preview.
function exec(inData) {
    var R = Korvel.Report;
    var doc = R.newReport("Cells");
    var t = doc.addTable("cells");
    riga("rows", t.addRow().getTag() + " " + t.addRow("odd").getTag());
    var r = t.addRow("body");
    var forme = [
        ["none", function () { return r.addCell(); }],
        ["text", function () { return r.addCell("a"); }],
        ["empty text", function () { return r.addCell(""); }],
        ["span", function () { return r.addCell(3); }],
        ["fraction", function () { return r.addCell(2.7); }],
        ["negative", function () { return r.addCell(-1); }],
        ["text and class", function () { return r.addCell("b", "amount"); }],
        ["text, class and span", function () { return r.addCell("c", "x y", 2); }],
        ["number text", function () { return r.addCell("7"); }],
        ["number and class", function () { return r.addCell(5, "k"); }],
        ["text and number class", function () { return r.addCell("d", 4); }],
        ["span as text", function () { return r.addCell("e", "", "2"); }],
        ["undefined", function () { return r.addCell(undefined); }],
        ["null", function () { return r.addCell(null); }],
        ["boolean", function () { return r.addCell(true); }],
        ["object", function () { return r.addCell({}); }],
        ["four", function () { return r.addCell("f", "g", 1, 9); }],
        ["row with a number", function () { return t.addRow(12); }],
        ["row with two", function () { return t.addRow("p", "q"); }]
    ];
    for (var i = 0; i < forme.length; i++) {
        prova(forme[i][0], function () {
            var nodo = forme[i][1]();
            return typeof nodo + " " + (nodo && nodo.getTag ? nodo.getTag() : nodo);
        });
    }
    var c = r.addCell("last");
    c.addClass("end");
    c.setStyleAttribute("color", "red");
    riga("chained", r.addCell("z").addParagraph("inner").getTag());
    riga("cell names", typeof c.addCell + " " + typeof c.addRow + " " + typeof c.objectName);
    R.preview(doc, R.newStyleSheet());
    return righe.join("\n");
}
