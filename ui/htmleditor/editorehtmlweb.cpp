/*
 * Runs the HTML editor dialog on the caller's stack, either to change a cell's text or to show it,
 * and registers one shared editor with DialoghiTabelleFinestra.
 */
#include "ui/htmleditor/editorehtmlweb.h"

#include "ui/htmleditor/dlghtmleditor.h"

bool EditoreHtmlWeb::Modifica(KorCartella *cartella, int tipo, QString &testo, QWidget *genitore)
{
    DlgHtmlEditor dialogo(cartella, genitore);
    dialogo.setText(testo, tipo);
    // Any result but Accepted leaves testo exactly as the caller passed it.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    testo = dialogo.getText();
    return true;
}

void EditoreHtmlWeb::Visualizza(KorCartella *cartella,
                                int tipo,
                                const QString &testo,
                                QWidget *genitore)
{
    DlgHtmlEditor dialogo(cartella, genitore);
    dialogo.viewOrRun(testo, tipo);
}

void InstallaEditoreHtml()
{
    // Static because its address is handed on and must outlive this call.
    static EditoreHtmlWeb editore;
    DialoghiTabelleFinestra::SetEditoreHtml(&editore);
}
