/*
 * Edits the name of the file to write without its folder and joins the two again when the name is
 * read. A name typed by hand and one chosen in BrowseFile() end up in the same edit, so
 * GetFileName() needs only that text and the folder given to the constructor. Nothing is written
 * or opened here; the two getters hand over the answers.
 */
#include "ui/preview/dlgsaveanddisplay.h"

#include "base/services/idialoghi.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "system/apptext.h"
#include "ui_dlgsaveanddisplay.h"

DlgSaveAndDisplay::DlgSaveAndDisplay(const QString &fileName,
                                     const QString &filter,
                                     const QString &folder,
                                     QWidget *parent)
    : DlgBase(parent)
    , m_ui(std::make_unique<Ui::DlgSaveAndDisplay>())
{
    m_ui->setupUi(this);
    m_ui->displayAfterSaveCheckBox->setChecked(true);
    // The parameters hide the members of the same names, hence this->.
    this->filter = filter;
    this->folder = folder;
    m_ui->fileNameEdit->setText(TipoFile::RimuoviPath(fileName, folder));
    // The form connects the button box's signals by name only when asked;
    // these are the dialog's own.
    connect(m_ui->fileNameButton, &QPushButton::clicked, this, &DlgSaveAndDisplay::BrowseFile);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
}

// Defined here, where the Ui class is complete, as unique_ptr needs that to delete it.
DlgSaveAndDisplay::~DlgSaveAndDisplay() = default;

QString DlgSaveAndDisplay::GetFileName() const
{
    const QString testo = m_ui->fileNameEdit->text();
    if (folder.isEmpty())
        return testo;
    return TipoFile::AggiungiPath(testo, folder);
}

bool DlgSaveAndDisplay::IsDisplayChecked() const
{
    return m_ui->displayAfterSaveCheckBox->isChecked();
}

void DlgSaveAndDisplay::BrowseFile()
{
    const QString start = TipoFile::AggiungiPath(m_ui->fileNameEdit->text(), folder);
    const QString caption = AppText(AppText::CAPTION_SALVA_FILE).GetTextProgramma();
    const QString scelto = ToolMgr::GetDialoghi()->getSaveFileName(caption, start, filter);
    // An empty answer from the file dialog keeps the name as it was.
    if (!scelto.isEmpty())
        m_ui->fileNameEdit->setText(TipoFile::RimuoviPath(scelto, folder));
}

void DlgSaveAndDisplay::AggiornaDatiDlg() {}
