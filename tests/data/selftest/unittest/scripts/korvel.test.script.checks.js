// Checks shared by the object-model test scripts: every wrong value is kept
// with the name of its check, and the result makes the run fail with them.
var errori = [];
function verifica(nome, attuale, atteso) {
    if (String(attuale) !== String(atteso))
        errori.push(nome + ": '" + attuale + "' instead of '" + atteso + "'");
}
function esito() {
    return errori.length ? "@Error: " + errori.join("; ") : "ok";
}
