#include "ui/export/tabconvertto.h"

#include "base/convert/convertto_parametri.h"
#include "base/document/korcartella.h"
#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/toolmgr.h"
#include "base/table/korpairmodel.h"
#include "base/table/listacontcampo.h"
#include "system/apptext.h"
#include "ui_tabconverttoexcelbase.h"
#include "ui_tabconverttohtmlbase.h"
#include "ui_tabconverttohtmloptions.h"
#include "ui_tabconverttojcsvbase.h"
#include "ui_tabconverttopdfbase.h"
#include "ui_tabconverttoxmlbase.h"

namespace {

QString Filtro(int tipo)
{
    return AppCommonFileExt(tipo).GetFiltro();
}

QString Titolo(AppText::Id id)
{
    return AppText(id).GetText();
}

} // namespace

TabConvertToFile::TabConvertToFile(KorCartella *cartella,
                                   ConvertTo_Parametri *parametri,
                                   QWidget *parent)
    : TabWidgetBase(parent)
    , m_cartella(cartella)
    , m_parametri(parametri)
{}

void TabConvertToFile::Sfoglia(QLineEdit *edit,
                               const QString &titolo,
                               const QString &filtro,
                               bool salva)
{
    const QString inizio =
        m_cartella ? m_cartella->GetPercorsoAssoluto(edit->text()) : edit->text();
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    const QString scelto = salva ? dialoghi->getSaveFileName(titolo, inizio, filtro)
                                 : dialoghi->getOpenFileName(titolo, inizio, filtro);
    if (scelto.isEmpty())
        return;
    // Without a file of its own the document has no folder to be relative to.
    if (m_cartella && !m_cartella->GetNomeFile().isEmpty())
        edit->setText(m_cartella->GetPercorsoRelativo(scelto));
    else
        edit->setText(scelto);
}

void TabConvertToFile::MostraSoloSelezione(QCheckBox *box) const
{
    box->setChecked(m_parametri->soloSelezione);
    box->setEnabled(m_parametri->soloSelezione);
}

// HTML base

TabConvertToHtmlBase::TabConvertToHtmlBase(KorCartella *cartella,
                                           ConvertTo_Parametri *parametri,
                                           QWidget *parent)
    : TabConvertToFile(cartella, parametri, parent)
    , m_ui(std::make_unique<Ui::TabConvertToHtmlBase>())
    , m_filtro(Filtro(AppCommonFileExt::HTML))
{
    m_ui->setupUi(this);
    connect(
        m_ui->fileNameButton, &QPushButton::clicked, this, &TabConvertToHtmlBase::CmButtonSfoglia);
    AggiornaDatiDialog();
}

TabConvertToHtmlBase::~TabConvertToHtmlBase() = default;

void TabConvertToHtmlBase::AggiornaDatiDialog()
{
    m_ui->fileNameEdit->setText(m_parametri->csFileName);
    m_ui->displayFileImmediatelyCheckBox->setChecked(m_parametri->shellExecute);
    m_ui->header1Edit->setText(m_parametri->csIntestazione1);
    m_ui->header2Edit->setText(m_parametri->csIntestazione2);
    m_ui->header3Edit->setText(m_parametri->csIntestazione3);
    MostraSoloSelezione(m_ui->exportSelectionOnlyCheckBox);
}

bool TabConvertToHtmlBase::LeggiDatiDialog()
{
    m_parametri->csFileName = m_ui->fileNameEdit->text();
    m_parametri->shellExecute = m_ui->displayFileImmediatelyCheckBox->isChecked();
    m_parametri->csIntestazione1 = m_ui->header1Edit->text();
    m_parametri->csIntestazione2 = m_ui->header2Edit->text();
    m_parametri->csIntestazione3 = m_ui->header3Edit->text();
    m_parametri->soloSelezione = m_ui->exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToHtmlBase::CmButtonSfoglia()
{
    Sfoglia(m_ui->fileNameEdit, Titolo(AppText::CAPTION_SALVA_FILE), m_filtro, true);
}

// HTML options

TabConvertToHtmlOptions::TabConvertToHtmlOptions(KorCartella *cartella,
                                                 ConvertTo_Parametri *parametri,
                                                 QWidget *parent)
    : TabConvertToFile(cartella, parametri, parent)
    , m_ui(std::make_unique<Ui::TabConvertToHtmlOptions>())
    , m_filtro(Filtro(AppCommonFileExt::CSS))
{
    m_ui->setupUi(this);
    connect(m_ui->fileNameButton,
            &QPushButton::clicked,
            this,
            &TabConvertToHtmlOptions::CmButtonSfoglia);
    AggiornaDatiDialog();
}

TabConvertToHtmlOptions::~TabConvertToHtmlOptions() = default;

void TabConvertToHtmlOptions::AggiornaDatiDialog()
{
    m_ui->useStylesheetCheckBox->setChecked(m_parametri->useStyleSheet);
    m_ui->usePredefinedStylesheetCheckBox->setChecked(m_parametri->useInternalStyleSheet);
    m_ui->fileNameEdit->setText(m_parametri->csFileNameStyleSheet);
    m_ui->includeStylesheetCheckBox->setChecked(m_parametri->embedStyleSheet);
    m_ui->exportVisibleColumnsCheckBox->setChecked(m_parametri->soloColonneVisibili);
    m_ui->tableWithBordersCheckBox->setChecked(m_parametri->conTableBorder);
    m_ui->columnsWithHeadersCheckBox->setChecked(m_parametri->conTitoliColonne);
    m_ui->preservePageBreaksCheckBox->setChecked(m_parametri->conSaltoPagina);
    m_ui->exportAsDataCheckBox->setChecked(m_parametri->esportaComeDati);
}

bool TabConvertToHtmlOptions::LeggiDatiDialog()
{
    m_parametri->useStyleSheet = m_ui->useStylesheetCheckBox->isChecked();
    m_parametri->useInternalStyleSheet = m_ui->usePredefinedStylesheetCheckBox->isChecked();
    m_parametri->csFileNameStyleSheet = m_ui->fileNameEdit->text();
    m_parametri->embedStyleSheet = m_ui->includeStylesheetCheckBox->isChecked();
    m_parametri->soloColonneVisibili = m_ui->exportVisibleColumnsCheckBox->isChecked();
    m_parametri->conTableBorder = m_ui->tableWithBordersCheckBox->isChecked();
    m_parametri->conTitoliColonne = m_ui->columnsWithHeadersCheckBox->isChecked();
    m_parametri->conSaltoPagina = m_ui->preservePageBreaksCheckBox->isChecked();
    m_parametri->esportaComeDati = m_ui->exportAsDataCheckBox->isChecked();
    return true;
}

void TabConvertToHtmlOptions::CmButtonSfoglia()
{
    Sfoglia(m_ui->fileNameEdit, Titolo(AppText::CAPTION_SELEZIONA_FILE), m_filtro, true);
}

// PDF

TabConvertToPdfBase::TabConvertToPdfBase(KorCartella *cartella,
                                         ConvertTo_Parametri *parametri,
                                         const ListaContCampo &formati,
                                         QWidget *parent)
    : TabConvertToFile(cartella, parametri, parent)
    , m_ui(std::make_unique<Ui::TabConvertToPdfBase>())
    , m_formati(new KorPairModel(this))
    , m_filtro(Filtro(AppCommonFileExt::PDF))
{
    m_ui->setupUi(this);
    m_formati->korFillListaCc(formati);
    m_ui->pageSizeComboBox->setModel(m_formati);
    m_ui->pageSizeComboBox->setModelColumn(1);
    connect(
        m_ui->fileNameButton, &QPushButton::clicked, this, &TabConvertToPdfBase::CmButtonSfoglia);
    AggiornaDatiDialog();
}

TabConvertToPdfBase::~TabConvertToPdfBase() = default;

void TabConvertToPdfBase::AggiornaDatiDialog()
{
    m_ui->fileNameEdit->setText(m_parametri->csFileName);
    m_ui->displayFileImmediatelyCheckBox->setChecked(m_parametri->shellExecute);
    m_ui->header1Edit->setText(m_parametri->csIntestazione1);
    m_ui->header2Edit->setText(m_parametri->csIntestazione2);
    m_ui->header3Edit->setText(m_parametri->csIntestazione3);
    m_ui->includePageNumbersCheckBox->setChecked(m_parametri->conNumeroPagina);
    m_ui->restartNumberingCheckBox->setChecked(!m_parametri->numerazionePagineProgressiva);
    m_ui->includeDateCheckBox->setChecked(m_parametri->conData);
    const int riga = m_formati->korFindRowFromKey(m_parametri->formatoPagina);
    m_ui->pageSizeComboBox->setCurrentIndex(riga < 0 && m_formati->rowCount() > 0 ? 0 : riga);
    MostraSoloSelezione(m_ui->exportSelectionOnlyCheckBox);
}

bool TabConvertToPdfBase::LeggiDatiDialog()
{
    m_parametri->csFileName = m_ui->fileNameEdit->text();
    m_parametri->shellExecute = m_ui->displayFileImmediatelyCheckBox->isChecked();
    m_parametri->csIntestazione1 = m_ui->header1Edit->text();
    m_parametri->csIntestazione2 = m_ui->header2Edit->text();
    m_parametri->csIntestazione3 = m_ui->header3Edit->text();
    m_parametri->conNumeroPagina = m_ui->includePageNumbersCheckBox->isChecked();
    m_parametri->numerazionePagineProgressiva = !m_ui->restartNumberingCheckBox->isChecked();
    m_parametri->conData = m_ui->includeDateCheckBox->isChecked();
    QString chiave;
    QString testo;
    const int riga = m_ui->pageSizeComboBox->currentIndex();
    if (riga >= 0)
        m_formati->korGetPair(riga, chiave, testo);
    m_parametri->formatoPagina = chiave;
    m_parametri->soloSelezione = m_ui->exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToPdfBase::CmButtonSfoglia()
{
    Sfoglia(m_ui->fileNameEdit, Titolo(AppText::CAPTION_SALVA_FILE), m_filtro, true);
}

// JCsv

TabConvertToJCsvBase::TabConvertToJCsvBase(KorCartella *cartella,
                                           ConvertTo_Parametri *parametri,
                                           QWidget *parent)
    : TabConvertToFile(cartella, parametri, parent)
    , m_ui(std::make_unique<Ui::TabConvertToJCsvBase>())
    , m_filtro(Filtro(AppCommonFileExt::JCSV))
{
    m_ui->setupUi(this);
    connect(
        m_ui->fileNameButton, &QPushButton::clicked, this, &TabConvertToJCsvBase::CmButtonSfoglia);
    AggiornaDatiDialog();
}

TabConvertToJCsvBase::~TabConvertToJCsvBase() = default;

void TabConvertToJCsvBase::AggiornaDatiDialog()
{
    m_ui->fileNameEdit->setText(m_parametri->csFileName);
    m_ui->displayFileImmediatelyCheckBox->setChecked(m_parametri->shellExecute);
    m_ui->exportVisibleColumnsOnlyCheckBox->setChecked(m_parametri->soloColonneVisibili);
    m_ui->includeFileinfo->setChecked(m_parametri->includiFileInfo);
    m_ui->includeFieldsList->setChecked(m_parametri->includiFieldList);
    m_ui->includeViewListCheckBox->setChecked(m_parametri->includiViewList);
    m_ui->includeRowsAttributes->setChecked(m_parametri->includiRowAttributes);
    MostraSoloSelezione(m_ui->exportSelectionOnlyCheckBox);
}

bool TabConvertToJCsvBase::LeggiDatiDialog()
{
    m_parametri->csFileName = m_ui->fileNameEdit->text();
    m_parametri->shellExecute = m_ui->displayFileImmediatelyCheckBox->isChecked();
    m_parametri->soloColonneVisibili = m_ui->exportVisibleColumnsOnlyCheckBox->isChecked();
    m_parametri->includiFileInfo = m_ui->includeFileinfo->isChecked();
    m_parametri->includiFieldList = m_ui->includeFieldsList->isChecked();
    m_parametri->includiViewList = m_ui->includeViewListCheckBox->isChecked();
    m_parametri->includiRowAttributes = m_ui->includeRowsAttributes->isChecked();
    m_parametri->soloSelezione = m_ui->exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToJCsvBase::CmButtonSfoglia()
{
    Sfoglia(m_ui->fileNameEdit, Titolo(AppText::CAPTION_SALVA_FILE), m_filtro, true);
}

// Excel

TabConvertToExcelBase::TabConvertToExcelBase(KorCartella *cartella,
                                             ConvertTo_Parametri *parametri,
                                             QWidget *parent)
    : TabConvertToFile(cartella, parametri, parent)
    , m_ui(std::make_unique<Ui::TabConvertToExcelBase>())
    , m_filtro(Filtro(AppCommonFileExt::EXCEL))
{
    m_ui->setupUi(this);
    connect(
        m_ui->fileNameButton, &QPushButton::clicked, this, &TabConvertToExcelBase::CmButtonSfoglia);
    AggiornaDatiDialog();
}

TabConvertToExcelBase::~TabConvertToExcelBase() = default;

void TabConvertToExcelBase::AggiornaDatiDialog()
{
    m_ui->fileNameEdit->setText(m_parametri->csFileName);
    m_ui->displayFileImmediatelyCheckBox->setChecked(m_parametri->shellExecute);
    m_ui->createCellNamesCheckBox->setChecked(m_parametri->creaNomiCelle);
    m_ui->createTableNamesCheckBox->setChecked(m_parametri->creaNomiTabelle);
    m_ui->useNamesXmlCheckBox->setChecked(m_parametri->usaNomiXML);
    m_ui->protectTablesCheckBox->setChecked(m_parametri->proteggiTabelle);
    MostraSoloSelezione(m_ui->exportSelectionOnlyCheckBox);
}

bool TabConvertToExcelBase::LeggiDatiDialog()
{
    m_parametri->csFileName = m_ui->fileNameEdit->text();
    m_parametri->shellExecute = m_ui->displayFileImmediatelyCheckBox->isChecked();
    m_parametri->creaNomiCelle = m_ui->createCellNamesCheckBox->isChecked();
    m_parametri->creaNomiTabelle = m_ui->createTableNamesCheckBox->isChecked();
    m_parametri->usaNomiXML = m_ui->useNamesXmlCheckBox->isChecked();
    m_parametri->proteggiTabelle = m_ui->protectTablesCheckBox->isChecked();
    m_parametri->soloSelezione = m_ui->exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToExcelBase::CmButtonSfoglia()
{
    Sfoglia(m_ui->fileNameEdit, Titolo(AppText::CAPTION_SALVA_FILE), m_filtro, true);
}

// XML

TabConvertToXmlBase::TabConvertToXmlBase(KorCartella *cartella,
                                         ConvertTo_Parametri *parametri,
                                         QWidget *parent)
    : TabConvertToFile(cartella, parametri, parent)
    , m_ui(std::make_unique<Ui::TabConvertToXmlBase>())
    , m_filtro(Filtro(AppCommonFileExt::XML))
    , m_filtroXslt(Filtro(AppCommonFileExt::XSLT))
{
    m_ui->setupUi(this);
    connect(
        m_ui->fileNameButton, &QPushButton::clicked, this, &TabConvertToXmlBase::CmButtonSfoglia);
    connect(m_ui->stylesheetButton,
            &QPushButton::clicked,
            this,
            &TabConvertToXmlBase::CmButtonStylesheetSfoglia);
    AggiornaDatiDialog();
}

TabConvertToXmlBase::~TabConvertToXmlBase() = default;

void TabConvertToXmlBase::AggiornaDatiDialog()
{
    m_ui->fileNameEdit->setText(m_parametri->csFileName);
    m_ui->displayFileImmediatelyCheckBox->setChecked(m_parametri->shellExecute);
    m_ui->stylesheetEdit->setText(m_parametri->csFileNameStyleSheet);
    m_ui->exportVisibleColumnsOnlyCheckBox->setChecked(m_parametri->soloColonneVisibili);
    m_ui->includeViewListCheckBox->setChecked(m_parametri->includiViewList);
    m_ui->exportAsDataCheckBox->setChecked(m_parametri->esportaComeDati);
    MostraSoloSelezione(m_ui->exportSelectionOnlyCheckBox);
}

bool TabConvertToXmlBase::LeggiDatiDialog()
{
    m_parametri->csFileName = m_ui->fileNameEdit->text();
    m_parametri->shellExecute = m_ui->displayFileImmediatelyCheckBox->isChecked();
    m_parametri->csFileNameStyleSheet = m_ui->stylesheetEdit->text();
    m_parametri->soloColonneVisibili = m_ui->exportVisibleColumnsOnlyCheckBox->isChecked();
    m_parametri->includiViewList = m_ui->includeViewListCheckBox->isChecked();
    m_parametri->esportaComeDati = m_ui->exportAsDataCheckBox->isChecked();
    m_parametri->soloSelezione = m_ui->exportSelectionOnlyCheckBox->isChecked();
    return true;
}

void TabConvertToXmlBase::CmButtonSfoglia()
{
    Sfoglia(m_ui->fileNameEdit, Titolo(AppText::CAPTION_SALVA_FILE), m_filtro, true);
}

void TabConvertToXmlBase::CmButtonStylesheetSfoglia()
{
    Sfoglia(m_ui->stylesheetEdit, Titolo(AppText::CAPTION_SELEZIONA_FILE), m_filtroXslt, false);
}
