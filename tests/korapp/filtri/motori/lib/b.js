// @includejs = a.js
var contaB = (typeof contaB === "undefined" ? 0 : contaB) + 1;
