// @id = suite.sdecimale
// @includejs = comune.js
function exec(inData) {
    var D = Korvel.SDecimal;
    var due = {"decimals": 2};
    var pari = {"decimals": 2, "mode": D.HALF_EVEN};
    var casi = [
        ["0.1+0.2", D.add("0.1", "0.2")],
        ["1.50+1", D.add("1.50", "1")],
        ["1.5*2", D.multiply("1.5", "2")],
        ["10.13-3", D.subtract("10.13", "3")],
        ["10.13%3", D.remainder("10.13", "3")],
        ["-10.13%3", D.remainder("-10.13", "3")],
        ["1/3", D.divide("1", "3")],
        ["1/3 d2", D.divide("1", "3", due)],
        ["1/10000000", D.divide("1", "10000000")],
        ["1/0", "[" + D.divide("1", "0") + "]"],
        ["0/0", "[" + D.divide("0", "0") + "]"],
        ["1%0", "[" + D.remainder("1", "0") + "]"],
        ["round 1.005 d2", D.round("1.005", due)],
        ["round 1.005 d2 even", D.round("1.005", pari)],
        ["round 1.015 d2 even", D.round("1.015", pari)],
        ["round 2.5 d0 even", D.round("2.5", {"decimals": 0, "mode": D.HALF_EVEN})],
        ["round 2.5 d0 up", D.round("2.5", {"decimals": 0, "mode": D.HALF_UP})],
        ["round -2.5 d0 up", D.round("-2.5", {"decimals": 0})],
        ["round 1.23456", D.round("1.23456")],
        ["round 1.23456 other keys", D.round("1.23456", {"digits": 1})],
        ["round 0 d2", D.round("0", due)],
        ["round 0 d0", D.round("0", {"decimals": 0})],
        ["round 0.001 d2", D.round("0.001", due)],
        ["round 1.234 mode only", D.round("1.234", {"mode": D.HALF_UP})],
        ["round 1.234 d-2", D.round("1.234", {"decimals": -2})],
        ["round 2.5 d2", D.round("2.5", due)],
        ["round 1.5 d40", D.round("1.5", {"decimals": 40})],
        ["nearest 1.23 0.05", D.roundNearest("1.23", "0.05", due)],
        ["nearest 1.22 0.05", D.roundNearest("1.22", "0.05", due)],
        ["nearest 7 0", D.roundNearest("7", "0")],
        ["nearest 1.225 0.05 even", D.roundNearest("1.225", "0.05", {"mode": D.HALF_EVEN})],
        ["nearest 1.225 0.05 up", D.roundNearest("1.225", "0.05", {"mode": D.HALF_UP})],
        ["compare 1.0 1", D.compare("1.0", "1")],
        ["compare 2 10", D.compare("2", "10")],
        ["compare 10 2", D.compare("10", "2")],
        ["compare abc 1", D.compare("abc", "1")],
        ["compare 1 abc", D.compare("1", "abc")],
        ["isZero empty", D.isZero("")],
        ["isZero abc", D.isZero("abc")],
        ["sign -0.00", D.sign("-0.00")],
        ["sign -5.00", D.sign("-5.00")],
        ["sign abc", D.sign("abc")],
        ["invert 0", D.invert("0")],
        ["invert 1.50", D.invert("1.50")],
        ["abs -5.25", D.abs("-5.25")],
        ["max 1.0 1.00", D.max("1.0", "1.00")],
        ["min 1.0 1.00", D.min("1.0", "1.00")],
        ["max abc 2", D.max("abc", "2")],
        ["max 2 abc", "[" + D.max("2", "abc") + "]"],
        ["1,5+1", "[" + D.add("1,5", "1") + "]"],
        ["1 000+1", "[" + D.add("1 000", "1") + "]"],
        ["1E3+1", D.add("1E3", "1")],
        ["number argument", D.add(1.5, 1)],
        ["nan with context", "[" + D.add("x", "1", due) + "]"],
        ["constants", D.HALF_UP + " " + D.HALF_EVEN],
        ["types", typeof D.add("1", "1") + " " + typeof D.compare("1", "1") + " " + typeof D.isZero("1")]
    ];
    for (var i = 0; i < casi.length; i++)
        riga(casi[i][0], casi[i][1]);
    return righe.join("\n");
}
