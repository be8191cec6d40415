// @id = korvel.test.script.include
// @api = 1.0
// @description = Description éäè
// @includejs = korvel.test.script.include.text.js

// Run as a file and as the main.js of korvel.test.script.include.rcc: the
// included file is found beside it in both.
function exec(inData) {
    return testoIncluso();
}
