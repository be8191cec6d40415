// @id = suite.eccezione
function exec( inData) { var test = []; return test.xxxx();};
