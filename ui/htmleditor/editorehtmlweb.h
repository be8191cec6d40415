#pragma once

#include "ui/mainwindow/dialoghifinestra.h"

// The table cells' HTML and text editor on the web engine (DlgHtmlEditor).
class EditoreHtmlWeb : public IEditoreHtml
{
public:
    bool Modifica(KorCartella *cartella, int tipo, QString &testo, QWidget *genitore) override;
    void Visualizza(KorCartella *cartella, int tipo, const QString &testo, QWidget *genitore) override;
};

// Installs the editor for the table cells (DialoghiTabelleFinestra).
void InstallaEditoreHtml();
