// @id = suite.membri
// @includejs = comune.js
// The members each engine's objects show, where the two engines differ.
function exec(inData) {
    var doc = Korvel.Report.newReport("T");
    riga("excludeFromTest", typeof doc.excludeFromTest);
    riga("excludeFromTest of a nested node", typeof doc.addParagraph("p").excludeFromTest);
    riga("createUi", typeof Korvel.Ui.createUi);
    riga("createQml", typeof Korvel.Ui.createQml);
    riga("getPeriod", typeof Korvel.Ui.getPeriod);
    var oggetti = {report: Korvel.Report, node: doc, ui: Korvel.Ui, io: Korvel.IO,
                   xml: Korvel.Xml, application: Korvel.application, test: Korvel.Test};
    for (var nome in oggetti)
        riga("objectName of " + nome, typeof oggetti[nome].objectName);
    riga("progressBar", typeof Korvel.application.progressBar.step);
    riga("sheet rule", typeof Korvel.Report.newStyleSheet().addStyle(".a").setAttribute);
    return righe.join("\n");
}
