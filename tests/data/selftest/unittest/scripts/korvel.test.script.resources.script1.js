// @id = korvel.test.script.resources.script1.js
// @description = Script 1 of the resource packages

function exec(inData) {
    return "script1";
}
