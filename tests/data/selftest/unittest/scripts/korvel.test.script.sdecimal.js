// @id = korvel.test.script.sdecimal
// @api = 1.0
// @description = Decimal arithmetic object
// @includejs = korvel.test.script.checks.js

// The document korvel.test.script.sdecimal.halfup2.ac2 rounds amounts to two
// decimals, half up.
function exec(inData) {
    var D = Korvel.SDecimal;
    var r = Korvel.document.rounding;
    verifica("document decimals", r.decimals, 2);
    verifica("document mode", r.mode, D.HALF_UP);
    var documento = {"decimals": r.decimals, "mode": r.mode};
    // Exact decimal sums, no binary fraction.
    verifica("0.1 + 0.2", D.add("0.1", "0.2"), "0.3");
    verifica("10.13 - 3", D.subtract("10.13", "3"), "7.13");
    verifica("1.5 x 2", D.multiply("1.5", "2"), "3.0");
    // 1/3 to two decimals; 2/3 rounds up.
    verifica("1 / 3", D.divide("1", "3", documento), "0.33");
    verifica("2 / 3", D.divide("2", "3", documento), "0.67");
    // Ties: half up goes away from zero, half even to the even digit.
    verifica("round 1.005", D.round("1.005", documento), "1.01");
    verifica("round -2.675", D.round("-2.675", documento), "-2.68");
    verifica("round 1.005 even", D.round("1.005", {"decimals": 2, "mode": D.HALF_EVEN}), "1.00");
    verifica("round 1.015 even", D.round("1.015", {"decimals": 2, "mode": D.HALF_EVEN}), "1.02");
    // Nearest 0.05: 1.23 -> 1.25, 1.22 -> 1.20.
    verifica("nearest 1.23", D.roundNearest("1.23", "0.05", documento), "1.25");
    verifica("nearest 1.22", D.roundNearest("1.22", "0.05", documento), "1.20");
    verifica("compare 1.0 1", D.compare("1.0", "1"), 0);
    verifica("compare 2 10", D.compare("2", "10"), -1);
    verifica("sign", D.sign("-0.01"), -1);
    verifica("zero", D.isZero("0.00"), true);
    verifica("abs", D.abs("-4.50"), "4.50");
    return esito();
}
