// @id = suite.report_nodi
// @includejs = comune.js
// Nodes a script keeps while it makes many others, and a node used after the
// script let its report go; the test that reads the preview checks the rows.
function collect() {
    // Only QtScript offers the collector to scripts.
    if (typeof gc === "function")
        gc();
}
function exec(inData) {
    var R = Korvel.Report;
    var doc = R.newReport("Nodes");
    var t = doc.addTable("t");
    var kept = t.addRow("kept");
    for (var i = 0; i < 3000; i++)
        t.addRow("n").addCell("c" + i);
    collect();
    kept.addCell("after");
    riga("kept row", kept.getTag() + " " + kept.addCell("again").getTag());
    riga("same node", (kept === kept) + " " + (t.getHeader() === t.getHeader()));
    riga("each call a new value", t.addRow("x") === t.addRow("y"));
    var cell = kept.addCell("late");
    R.preview(doc, R.newStyleSheet());
    doc = null;
    t = null;
    collect();
    riga("after the report", cell.addParagraph("inner").getTag());
    prova("detached", function () {
        var add = kept.addCell;
        return add("z").getTag();
    });
    riga("called on another node", kept.addCell.call(cell, "w").getTag());
    return righe.join("\n");
}
