var contaC = (typeof contaC === "undefined" ? 0 : contaC) + 1;
