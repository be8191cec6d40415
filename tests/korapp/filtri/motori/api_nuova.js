// @api = 9.1 
// @id = suite.api
var eseguito = true;
function exec() { return "ran"; }
