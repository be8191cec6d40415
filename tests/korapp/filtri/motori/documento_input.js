// @id = suite.input
// @inputformat = ac2
function exec(inData) { return typeof inData; }
