/*
 * Holds the one process-wide answerer for the main window's boxes, and carries out the real
 * answers with Qt's file and colour choosers and the About box. Callers reach it through Get,
 * which falls back to a shared object that cancels everything while Set has installed nothing.
 */
#include "ui/mainwindow/dialoghiprincipale.h"

#include "ui/mainwindow/dlgabout.h"

#include <QColorDialog>
#include <QFileDialog>

namespace {

IDialoghiPrincipale *s_dialoghi = nullptr;

} // namespace

IDialoghiPrincipale *IDialoghiPrincipale::Get()
{
    // Static, so the returned address stays valid after the call.
    static DialoghiPrincipaleNulli nulli;
    return s_dialoghi ? s_dialoghi : &nulli;
}

void IDialoghiPrincipale::Set(IDialoghiPrincipale *dialoghi)
{
    s_dialoghi = dialoghi;
}

QStringList DialoghiPrincipaleFinestra::getOpenFileNames(const QString &cartella,
                                                         const QString &filtro,
                                                         QWidget *genitore)
{
    return QFileDialog::getOpenFileNames(genitore, QString(), cartella, filtro);
}

QColor DialoghiPrincipaleFinestra::getColor(const QColor &iniziale, QWidget *genitore)
{
    return QColorDialog::getColor(iniziale, genitore, QString(), QColorDialog::DontUseNativeDialog);
}

void DialoghiPrincipaleFinestra::about(QWidget *genitore)
{
    DlgAbout dialogo(genitore);
    dialogo.exec();
}
