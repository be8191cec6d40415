// @id = korvel.test.script.method.include2
// @description = Include through the root object, twice nested

// The included file includes the text in turn, relative to its own folder.
Korvel.include("korvel.test.script.method.include2.part.js");

function exec(inData) {
    return testoParte();
}
