// @id = korvel.test.script.createqml2
// @description = A QML dialog from its own package
// The QtScript engine's limit counts while the view loads and shows.
// @timeout = 30000

function exec(inData) {
    var vista = Korvel.Ui.createQml("Title", "korvel.test.script.createqml.qml");
    if (vista instanceof Error)
        throw vista;
    if (!vista)
        return "@Error: no QML view was built";
    return String(vista.exec());
}
