// @includejs = b.js
// @includejs = a.js
var contaA = (typeof contaA === "undefined" ? 0 : contaA) + 1;
