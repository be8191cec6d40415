// @id = korvel.test.script.createui
// @description = A form loaded from a .ui file beside the script

function exec(inData) {
    var form = Korvel.Ui.createUi("korvel.test.script.createui.ui");
    if (!form)
        return "@Error: the form did not load";
    // Read without showing it: the run waits on nobody.
    return form.windowTitle + "|" + form.objectName;
}
