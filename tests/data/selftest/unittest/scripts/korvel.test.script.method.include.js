// @id = korvel.test.script.method.include
// @description = Include through the root object

Korvel.include("korvel.test.script.include.text.js");

function exec(inData) {
    return testoIncluso();
}
