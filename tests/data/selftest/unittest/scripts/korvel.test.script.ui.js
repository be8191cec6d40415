// @id = korvel.test.script.ui
// @description = The dialogs of Korvel.Ui, one of each

function exec(inData) {
    var ui = Korvel.Ui;
    var risposte = [];
    risposte.push(ui.getDouble("Title", "Label", 5, -100, 100, 4));
    risposte.push(ui.getInt("Title", "Label", 10, -100, 100, 2));
    risposte.push(ui.getItem("Title", "Label", ["Item 1", "Item 2", "Item 3"], 2, false));
    risposte.push(ui.getText("Title", "Label", "Text"));
    var periodo = ui.getPeriod("Title", "20130101", "20131231", "20130301", "20130630", true);
    risposte.push(periodo ? [periodo.startDate, periodo.endDate, periodo.hasSelection].join("/")
                          : periodo);
    ui.showInformation("Title", "Information");
    risposte.push(ui.showQuestion("Title", "Question"));
    ui.showText("Title", "Text");
    var testi = [];
    for (var i = 0; i < risposte.length; ++i)
        testi.push(String(risposte[i]));
    return testi.join("|");
}
