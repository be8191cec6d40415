// Included by korvel.test.script.method.include2.js; includes the text itself.
Korvel.include("korvel.test.script.include.text.js");

function testoParte() {
    return testoIncluso();
}
