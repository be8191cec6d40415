// @id = suite.includemancante
// @includejs = lib/manca.js
function exec() { return "ran"; }
