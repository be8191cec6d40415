// @id = suite.errore
function exec() { return "@Error:  Errore xyz  "; }
