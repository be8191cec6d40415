// @id = suite.report_argomenti
// @includejs = comune.js
// QtScript only: the members of a report node called with each kind of
// argument, each call on a node of a report of its own, which the test reads
// from the preview. A line names the call and gives its answer and how often
// the script's own conversions of the arguments ran.
var conversioni = 0;
var convertibile = {
    toString: function () { conversioni++; return "x"; },
    valueOf: function () { conversioni++; return 7; }
};
var rotto = { toString: function () { throw new Error("boom"); } };
var altroNodo = Korvel.Report.newReport("other").addSection("other");

var singoli = [
    ["", []],
    ["'a'", ["a"]],
    ["''", [""]],
    ["'2'", ["2"]],
    ["3", [3]],
    ["2.7", [2.7]],
    ["-1", [-1]],
    ["NaN", [NaN]],
    ["1e10", [1e10]],
    ["undefined", [undefined]],
    ["null", [null]],
    ["true", [true]],
    ["{}", [{}]],
    ["[1, 2]", [[1, 2]]],
    ["new String('s')", [new String("s")]],
    ["convertible", [convertibile]],
    ["throwing", [rotto]],
    ["node", [altroNodo]],
    ["function", [function () {}]]
];
var pochi = [singoli[0], singoli[1], singoli[4], singoli[9], singoli[12]];
var coppie = [
    ["'a', 'b'", ["a", "b"]],
    ["3, 4", [3, 4]],
    ["'a', 3", ["a", 3]]
];
var multipli = coppie.concat([
    ["'a', ''", ["a", ""]],
    ["'', 'b'", ["", "b"]],
    ["3, 'b'", [3, "b"]],
    ["2.5, -1", [2.5, -1]],
    ["'a', 'b', 'c'", ["a", "b", "c"]],
    ["'a', 'b', 2", ["a", "b", 2]],
    ["'a', 'b', '2'", ["a", "b", "2"]],
    ["'a', 3, 2", ["a", 3, 2]],
    ["3, 'b', 2", [3, "b", 2]],
    ["1, 2, 3", [1, 2, 3]],
    ["'a', 'b', 'c', 'd'", ["a", "b", "c", "d"]],
    ["'a', 'b', 2, 9", ["a", "b", 2, 9]],
    ["1, 2, 3, 4", [1, 2, 3, 4]],
    ["'a', 'b', 'c', 'd', 'e'", ["a", "b", "c", "d", "e"]],
    ["'a', undefined", ["a", undefined]],
    ["undefined, 'b'", [undefined, "b"]],
    ["'a', 'b', undefined", ["a", "b", undefined]],
    ["'a', 'b', null", ["a", "b", null]],
    ["'a', true", ["a", true]],
    ["'a', {}", ["a", {}]],
    ["'a', 'b', convertible", ["a", "b", convertibile]]
]);

// The node a member is called on, in a report of its own.
var ospiti = {
    document: function (d) { return d; },
    section: function (d) { return d.addSection("h"); },
    table: function (d) { return d.addTable("h"); },
    row: function (d) { return d.addTable("h").addRow("h"); },
    image: function (d) { return d.addImage("i.png"); }
};

function descrivi(valore) {
    if (valore && typeof valore.getTag === "function")
        return typeof valore + " " + valore.getTag();
    return typeof valore + " " + valore;
}

// One line and one report: what the call answered or threw.
function chiama(testo, ospite, funzione) {
    var R = Korvel.Report;
    var d = R.newReport("T");
    var nodo = ospiti[ospite](d);
    conversioni = 0;
    var esito;
    try {
        esito = descrivi(funzione(nodo));
    } catch (e) {
        esito = "thrown " + String(e).replace(/\n */g, " / ");
    }
    riga(testo + " on " + ospite, esito + (conversioni ? " [" + conversioni + " conversions]" : ""));
    R.preview(d, R.newStyleSheet());
}

function provaMembro(membro, ospite, liste) {
    for (var i = 0; i < liste.length; i++) {
        var argomenti = liste[i][1];
        chiama(membro + "(" + liste[i][0] + ")", ospite, function (nodo) {
            return nodo[membro].apply(nodo, argomenti);
        });
    }
}

function exec(inData) {
    var tutti = singoli.concat(coppie);
    var ogni = singoli.concat(multipli);
    provaMembro("addClass", "section", tutti);
    provaMembro("addSection", "section", pochi);
    provaMembro("addParagraph", "section", ogni);
    provaMembro("addText", "section", ogni);
    provaMembro("addTable", "section", pochi);
    provaMembro("addColumn", "table", pochi);
    provaMembro("addColumn", "section", pochi);
    provaMembro("addRow", "table", tutti);
    provaMembro("addCell", "row", ogni);
    provaMembro("addLineBreak", "section", pochi);
    provaMembro("addPageBreak", "section", pochi);
    provaMembro("addImage", "section", ogni);
    provaMembro("addFieldPageNr", "section", pochi);
    provaMembro("getWatermark", "document", pochi);
    provaMembro("getHeader", "table", pochi);
    provaMembro("getFooter", "document", pochi);
    provaMembro("getCaption", "table", pochi);
    provaMembro("getTag", "row", tutti);
    provaMembro("getTitle", "document", pochi);
    provaMembro("setTitle", "document", pochi);
    provaMembro("setOutline", "section", tutti);
    provaMembro("setBookmark", "section", pochi);
    provaMembro("setLink", "section", pochi);
    provaMembro("setUrlLink", "section", pochi);
    provaMembro("setPageBreakBefore", "section", pochi);
    provaMembro("setSize", "image", ogni);
    provaMembro("setStyleAttribute", "section", ogni);
    provaMembro("setStyleAttribute", "section", [
        ["'color', 'red'", ["color", "red"]],
        ["'font-weight', 700", ["font-weight", 700]],
        ["'margin', '1mm', 'x'", ["margin", "1mm", "x"]]
    ]);
    provaMembro("setStyleAttributes", "section", pochi.concat([
        ["'color: red; font-weight: bold'", ["color: red; font-weight: bold"]]
    ]));
    provaMembro("excludeFromTest", "section", tutti);

    // What a script sees of the members themselves.
    chiama("members", "row", function (nodo) {
        var nomi = [];
        for (var nome in nodo)
            nomi.push(nome);
        return nomi.join(",");
    });
    chiama("own names of the prototype", "row", function (nodo) {
        return Object.getOwnPropertyNames(Object.getPrototypeOf(nodo)).join(",");
    });
    chiama("addCell itself", "row", function (nodo) {
        var f = nodo.addCell;
        return [f.name, f.length, String(f).replace(/\n */g, " "), f === altroNodo.addCell,
                nodo.hasOwnProperty("addCell"), Object.getPrototypeOf(nodo).hasOwnProperty("addCell")]
            .join(" ");
    });

    // Calls whose this is not the node the member was read from.
    var R = Korvel.Report;
    var modi = [
        ["alone", function (f, nodo) { return f("a"); }],
        ["on another node", function (f, nodo) { return f.call(altroNodo, "a"); }],
        ["on an object", function (f, nodo) { return f.call({}, "a"); }],
        ["on a number", function (f, nodo) { return f.call(5, "a"); }],
        ["on the report engine", function (f, nodo) { return f.call(R, "a"); }],
        ["on the prototype", function (f, nodo) { return f.call(Object.getPrototypeOf(nodo), "a"); }],
        ["by apply", function (f, nodo) { return f.apply(nodo, ["a", "b", 2]); }]
    ];
    var membri = ["addCell", "addRow", "getTag", "setTitle", "excludeFromTest"];
    for (var m = 0; m < membri.length; m++) {
        for (var i = 0; i < modi.length; i++) {
            var membro = membri[m];
            var modo = modi[i][1];
            chiama(membro + " " + modi[i][0], "row", function (nodo) {
                return modo(nodo[membro], nodo);
            });
        }
    }
    return righe.join("\n");
}
