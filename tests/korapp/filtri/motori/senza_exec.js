// @id = suite.senzaexec
Korvel.retValue = "top level ran";
var a = 1;
