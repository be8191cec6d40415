// @id = korvel.test.script.resources.script2.js
// @description = Script 2 of the resource packages

function exec(inData) {
    return "script2";
}
