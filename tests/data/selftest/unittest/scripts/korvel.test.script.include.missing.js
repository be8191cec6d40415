// @id = korvel.test.script.include.missing
// @description = Includes a file that is not there
// @includejs = korvel.test.script.include.absent.js

function exec(inData) {
    return "ran";
}
