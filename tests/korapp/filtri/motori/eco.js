// @id = suite.eco
function exec( inData) { return inData;};
