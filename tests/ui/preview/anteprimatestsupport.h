#pragma once

#include "base/document/idialoghitabelle.h"
#include "ui/preview/dlgprintpreview2.h"

#include <QAction>
#include <QFile>
#include <QString>
#include <QTest>

// The print preview as the report window tests meet it: waited for until its
// pages are laid out, saved as PDF through its own command.
namespace anteprimatest {

// The save dialog of an export answered with file, not shown afterwards.
class SalvaFile : public DialoghiTabelleNulli
{
public:
    bool DlgSaveAndDisplay(
        QString &nomeFile, bool &visualizza, const QString &, const QString &, QWidget *) override
    {
        nomeFile = file;
        visualizza = false;
        return true;
    }
    QString file;
};

// The open preview once it has pages and its layout is complete; null when
// none is open or it does not get there within ten seconds.
inline DlgPrintPreview2 *AnteprimaPronta()
{
    DlgPrintPreview2 *anteprima = DlgPrintPreview2::previewWindow();
    if (anteprima
        && !QTest::qWaitFor(
            [anteprima] {
                return anteprima->GetNumeroPagine() > 0 && anteprima->IsLayoutComplete();
            },
            10000))
        return nullptr;
    return anteprima;
}

// The preview's PDF command run with the save dialog answering file; whether
// the file was written.
inline bool SalvaPdf(DlgPrintPreview2 *anteprima, const QString &file)
{
    SalvaFile salva;
    salva.file = file;
    IDialoghiTabelle *prima = IDialoghiTabelle::Get();
    IDialoghiTabelle::Set(&salva);
    anteprima->pdfAction()->trigger();
    IDialoghiTabelle::Set(prima);
    return QFile::exists(file);
}

} // namespace anteprimatest
