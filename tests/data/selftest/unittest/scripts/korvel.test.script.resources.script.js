// @id = korvel.test.script.resources.script.xkpa
// @description = The main.js of korvel.test.script.resources.script.xkpa

function exec(inData) {
    return "main";
}
