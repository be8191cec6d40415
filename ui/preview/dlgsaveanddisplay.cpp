#include "ui/preview/dlgsaveanddisplay.h"

#include "base/services/idialoghi.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "system/apptext.h"

DlgSaveAndDisplay::DlgSaveAndDisplay(const QString &fileName,
                                     const QString &filter,
                                     const QString &folder,
                                     QWidget *parent)
    : DlgBase(parent)
{
    setupUi(this);
    displayAfterSaveCheckBox->setChecked(true);
    this->filter = filter;
    this->folder = folder;
    fileNameEdit->setText(TipoFile::RimuoviPath(fileName, folder));
    // The form connects the button box's signals by name only when asked;
    // these are the dialog's own.
    connect(fileNameButton, &QPushButton::clicked, this, &DlgSaveAndDisplay::BrowseFile);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
}

QString DlgSaveAndDisplay::GetFileName() const
{
    const QString testo = fileNameEdit->text();
    if (folder.isEmpty())
        return testo;
    return TipoFile::AggiungiPath(testo, folder);
}

bool DlgSaveAndDisplay::IsDisplayChecked() const
{
    return displayAfterSaveCheckBox->isChecked();
}

void DlgSaveAndDisplay::BrowseFile()
{
    const QString start = TipoFile::AggiungiPath(fileNameEdit->text(), folder);
    const QString caption = AppText(AppText::CAPTION_SALVA_FILE).GetTextProgramma();
    const QString scelto = ToolMgr::GetDialoghi()->getSaveFileName(caption, start, filter);
    if (!scelto.isEmpty())
        fileNameEdit->setText(TipoFile::RimuoviPath(scelto, folder));
}

void DlgSaveAndDisplay::AggiornaDatiDlg() {}
