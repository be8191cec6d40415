// @id = suite.lanciato

function exec() {
    throw new Error("Errore xyz");
}
