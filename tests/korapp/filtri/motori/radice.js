// @id = suite.radice
// @includejs = comune.js
// @includejs = lib/a.js
// @includejs = lib/b.js
// Includes at top level: the caller's scope is the global one on both engines.
Korvel.include("lib/c.js");
Korvel.include("lib/c.js");
Korvel.include("lib/annidato.js");

function exec(inData) {
    riga("includes", contaA + " " + contaB);
    prova("compare 1.0 1.0.0.0", function () { return Korvel.compareVersion("1.0", "1.0.0.0"); });
    prova("compare 1.10 1.9", function () { return Korvel.compareVersion("1.10", "1.9"); });
    prova("compare 2 10", function () { return Korvel.compareVersion("2", "10"); });
    riga("include once", contaC);
    riga("include nested in its folder", annidato);
    prova("include missing", function () { Korvel.include("lib/nessuno.js"); return "no throw"; });
    prova("include quote", function () {
        Korvel.include("x\"); Korvel.retValue = \"code\"; (\"");
        return "no throw";
    });
    riga("retValue after quote", Korvel.retValue);
    prova("include protocol", function () { Korvel.include("ftp:x.js"); return "no throw"; });
    riga("typeof include", typeof Korvel.include);
    riga("document", typeof Korvel.document);
    riga("SDecimal.sign", Korvel.SDecimal.sign("-5.00"));
    return righe.join("\n");
}
