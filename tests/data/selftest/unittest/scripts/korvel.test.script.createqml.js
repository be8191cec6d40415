// @id = korvel.test.script.createqml
// @description = A QML dialog from a plain script file, which is refused

function exec(inData) {
    // The QtScript engine throws; the JavaScript engine answers an Error.
    var vista = Korvel.Ui.createQml("Title", "korvel.test.script.createqml.qml");
    if (vista instanceof Error)
        throw vista;
    return "@Error: a QML view was built outside a package";
}
