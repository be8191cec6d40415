Korvel.include("c.js");
var annidato = "nested " + contaC;
