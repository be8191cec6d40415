#include "ui/export/dlgdatitab.h"

#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/tipofile.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "ui_dlgdatitabexport.h"
#include "ui_dlgdatitabimport.h"

#include <QStandardPaths>

DlgDatiTab::DlgDatiTab(const DefStrutDatiExport &parametri,
                       const QString &cartellaBase,
                       QWidget *parent)
    : DlgBase(parent)
    , m_parametri(parametri)
    , m_cartellaBase(cartellaBase)
    , m_formati(new KorPairModel(this))
{
    for (int formato : {DefStrutDatiExport::FORMATO_TESTO,
                        DefStrutDatiExport::FORMATO_ASCII,
                        DefStrutDatiExport::FORMATO_CSV})
        m_formati->korAddPair(QString::number(formato),
                              AppCommonFileExt(FiltroFileTesto(formato)).GetDescrizione());
}

void DlgDatiTab::ImpostaFormati(QComboBox *combo)
{
    if (combo->model() != m_formati) {
        combo->setModel(m_formati);
        combo->setModelColumn(1);
    }
    const int riga = m_formati->korFindRowFromKey(QString::number(m_parametri.formato));
    combo->setCurrentIndex(riga < 0 ? 0 : riga);
}

int DlgDatiTab::FormatoCorrente(const QComboBox *combo) const
{
    return m_formati->korGetKey(combo->currentIndex()).toInt();
}

// Export

DlgDatiTabExport::DlgDatiTabExport(const DefStrutDatiExport &parametri,
                                   const QString &cartellaBase,
                                   QWidget *parent)
    : DlgDatiTab(parametri, cartellaBase, parent)
    , m_ui(std::make_unique<Ui::DlgDatiTabExport>())
{
    m_ui->setupUi(this);
    AggiornaDatiDlg();
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(m_ui->fileNameButton, &QPushButton::clicked, this, &DlgDatiTabExport::CmBrowseFile);
    connect(this, &QDialog::accepted, this, &DlgDatiTabExport::LeggiDatiDialog);
}

DlgDatiTabExport::~DlgDatiTabExport() = default;

void DlgDatiTabExport::AggiornaDatiDlg()
{
    ImpostaFormati(m_ui->formatComboBox);
    m_ui->fileNameEdit->setText(m_parametri.nomeFile);
    m_ui->unicodeCheckBox->setChecked(m_parametri.utf8);
    m_ui->selectionOnlyCheckBox->setChecked(m_parametri.soloSelezione);
    m_ui->selectionOnlyCheckBox->setEnabled(m_parametri.soloSelezione);
    m_ui->visibleColumnsCheckBox->setChecked(m_parametri.soloColonneVisibili);
    m_ui->columnHeaderCheckBox->setChecked(m_parametri.conIntestazione);
    m_ui->displayFileImmediatelyCheckBox->setChecked(m_parametri.apriDopoEsportazione);
}

bool DlgDatiTabExport::LeggiDatiDialog()
{
    m_parametri.formato = FormatoCorrente(m_ui->formatComboBox);
    m_parametri.nomeFile = m_ui->fileNameEdit->text();
    m_parametri.utf8 = m_ui->unicodeCheckBox->isChecked();
    m_parametri.soloSelezione = m_ui->selectionOnlyCheckBox->isChecked();
    m_parametri.soloColonneVisibili = m_ui->visibleColumnsCheckBox->isChecked();
    m_parametri.conIntestazione = m_ui->columnHeaderCheckBox->isChecked();
    m_parametri.apriDopoEsportazione = m_ui->displayFileImmediatelyCheckBox->isChecked();
    return true;
}

void DlgDatiTabExport::CmBrowseFile()
{
    const AppCommonFileExt tipo(FiltroFileTesto(FormatoCorrente(m_ui->formatComboBox)));
    QString nome = TipoFile::AggiungiPath(m_ui->fileNameEdit->text(), m_cartellaBase);
    TipoFile::CambiaEstensione(nome, tipo.GetPrimaEstensione());
    const QString scelto =
        ToolMgr::GetDialoghi()->getSaveFileName(windowTitle(), nome, tipo.GetFiltro());
    if (!scelto.isEmpty())
        m_ui->fileNameEdit->setText(TipoFile::RimuoviPath(scelto, m_cartellaBase));
}

// Import

DlgDatiTabImport::DlgDatiTabImport(const DefStrutDatiExport &parametri,
                                   const QString &cartellaBase,
                                   QWidget *parent)
    : DlgDatiTab(parametri, cartellaBase, parent)
    , m_ui(std::make_unique<Ui::DlgDatiTabImport>())
{
    m_ui->setupUi(this);
    AggiornaDatiDlg();
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(m_ui->fileNameButton, &QPushButton::clicked, this, &DlgDatiTabImport::CmBrowseFile);
    connect(this, &QDialog::accepted, this, &DlgDatiTabImport::LeggiDatiDialog);
    connect(m_ui->importFromClipboardCheckBox,
            &QCheckBox::toggled,
            this,
            &DlgDatiTabImport::CmImportFromCliboardToggled);
}

DlgDatiTabImport::~DlgDatiTabImport() = default;

void DlgDatiTabImport::AggiornaDatiDlg()
{
    ImpostaFormati(m_ui->formatComboBox);
    m_ui->fileNameEdit->setText(m_parametri.nomeFile);
    m_ui->unicodeCheckBox->setChecked(m_parametri.utf8);
    m_ui->autocompleteValuesCheckBox->setChecked(m_parametri.notificaApplicazione);
    m_ui->columnHeaderCheckBox->setChecked(m_parametri.conIntestazione);
    m_ui->importFromClipboardCheckBox->setChecked(m_parametri.daAppunti);
    CmImportFromCliboardToggled(m_parametri.daAppunti);
}

bool DlgDatiTabImport::LeggiDatiDialog()
{
    m_parametri.formato = FormatoCorrente(m_ui->formatComboBox);
    m_parametri.nomeFile = m_ui->fileNameEdit->text();
    m_parametri.utf8 = m_ui->unicodeCheckBox->isChecked();
    m_parametri.notificaApplicazione = m_ui->autocompleteValuesCheckBox->isChecked();
    m_parametri.conIntestazione = m_ui->columnHeaderCheckBox->isChecked();
    m_parametri.daAppunti = m_ui->importFromClipboardCheckBox->isChecked();
    return true;
}

void DlgDatiTabImport::CmBrowseFile()
{
    const AppCommonFileExt tipo(FiltroFileTesto(FormatoCorrente(m_ui->formatComboBox)));
    QString cartella = m_cartellaBase;
    if (cartella.isEmpty())
        cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString inizio = TipoFile::AggiungiPath(m_ui->fileNameEdit->text(), cartella);
    const QString scelto =
        ToolMgr::GetDialoghi()->getOpenFileName(windowTitle(), inizio, tipo.GetFiltro());
    if (!scelto.isEmpty())
        m_ui->fileNameEdit->setText(TipoFile::RimuoviPath(scelto, m_cartellaBase));
}

void DlgDatiTabImport::CmImportFromCliboardToggled(bool checked)
{
    m_ui->fileNameEdit->setEnabled(!checked);
    m_ui->fileNameButton->setEnabled(!checked);
}
