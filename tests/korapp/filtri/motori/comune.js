// Lines "name=value" gathered by the suite's scripts.
var righe = [];
function riga(nome, valore) {
    righe.push(nome + "=" + valore);
}
function prova(nome, funzione) {
    try {
        riga(nome, funzione());
    } catch (e) {
        riga(nome, "thrown " + typeof e + " " + e);
    }
}
// A Mime cell read as stored is its JSON text.
function allegato(testo) {
    return String(testo).indexOf("_attachements") >= 0 ? "stored json" : testo;
}
