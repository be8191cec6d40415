#include "testunit/tools/dlgtestparam.h"

#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "testunit/testparam.h"
#include "ui_dlgtestparam.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>

namespace {

void SetItems(QComboBox *combo, const QStringList &voci, const QString &testo)
{
    combo->clear();
    combo->addItems(voci);
    combo->setCurrentIndex(-1);
    combo->setEditText(testo);
}

QString SceltaCartella(QWidget *parent, const QString &titolo, const QString &inizio)
{
    return QFileDialog::getExistingDirectory(parent, titolo, inizio, QFileDialog::ShowDirsOnly);
}

} // namespace

DlgTestParam::DlgTestParam(TestParam &param, QWidget *parent)
    : DlgBase(parent)
    , m_ui(std::make_unique<Ui::DlgTestParam>())
    , m_param(param)
{
    m_ui->setupUi(this);
    m_testNameIniziale = m_param.testName;
    UpdateTestName();
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &DlgTestParam::LeggiDatiDialog);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->buttonBox, &QDialogButtonBox::helpRequested, this, &DlgBase::helpRequested);
    connect(
        m_ui->browseInputDirButton, &QPushButton::clicked, this, &DlgTestParam::CmBrowsenInputDir);
    connect(m_ui->browseReferenceDirButton,
            &QPushButton::clicked,
            this,
            &DlgTestParam::CmBrowseReferenceDir);
    connect(m_ui->buttonBox->button(QDialogButtonBox::Reset),
            &QPushButton::clicked,
            this,
            &DlgTestParam::SetOptionsForCompleteTest);
    AggiornaDatiDialog();
    QComboBox *subdir = m_ui->inputSubdirectryComboBox;
    connect(subdir, &QComboBox::editTextChanged, this, &DlgTestParam::UpdateTestName);
    connect(subdir, &QComboBox::editTextChanged, this, &DlgTestParam::UpdateOnlyTestedKeys);
    connect(subdir, QOverload<int>::of(&QComboBox::activated), this, &DlgTestParam::UpdateTestName);
    connect(subdir,
            QOverload<int>::of(&QComboBox::activated),
            this,
            &DlgTestParam::UpdateOnlyTestedKeys);
    connect(subdir, QOverload<int>::of(&QComboBox::activated), this, &DlgTestParam::UpdateCompare);
}

DlgTestParam::~DlgTestParam() = default;

void DlgTestParam::SetInputDirList(const QStringList &list)
{
    const QString testo =
        m_param.testDir.isEmpty() ? m_ui->inputDirectoryComboBox->currentText() : m_param.testDir;
    SetItems(m_ui->inputDirectoryComboBox, list, testo);
}

void DlgTestParam::SetInputSubdirList(const QStringList &list)
{
    const QString testo = m_param.testSubdir.isEmpty()
                              ? m_ui->inputSubdirectryComboBox->currentText()
                              : m_param.testSubdir;
    const QSignalBlocker blocco(m_ui->inputSubdirectryComboBox);
    SetItems(m_ui->inputSubdirectryComboBox, list, testo);
}

QString DlgTestParam::GetTestNamePrefix()
{
#ifdef Q_OS_WIN
    return QStringLiteral("WIN_");
#else
    return QStringLiteral("LINUX_");
#endif
}

QString DlgTestParam::GetTestNameSuffix(const QString &subdir)
{
    if (subdir.startsWith(QLatin1String("COMPLETE_TEST")))
        return QStringLiteral("_complete");
    if (subdir.startsWith(QLatin1String("QUICK_TEST")))
        return QStringLiteral("_veloce");
    QString testo = subdir;
    testo.replace(QRegularExpression(QStringLiteral("/?;")), QStringLiteral("_"));
    if (testo.endsWith(QLatin1Char('_')))
        testo.chop(1);
    testo.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QLatin1Char('_') + testo.toLower();
}

QString DlgTestParam::SubdirText() const
{
    return m_ui->inputSubdirectryComboBox->currentText();
}

void DlgTestParam::AggiornaDatiDialog()
{
    SetItems(m_ui->inputDirectoryComboBox, QStringList(), m_param.testDir);
    {
        const QSignalBlocker blocco(m_ui->inputSubdirectryComboBox);
        m_ui->inputSubdirectryComboBox->setCurrentIndex(-1);
        m_ui->inputSubdirectryComboBox->setEditText(m_param.testSubdir);
    }
    m_ui->optionDontAskToContinueCheckBox->setChecked(
        m_param.HasOption(QLatin1String(TestParam::kDontAskToContinue)));
    m_ui->optionsLineEdit->setText(m_param.GetOtherOptions());
    SetItems(m_ui->filtroUnitTestingComboBox,
             QStringList(QString()) + m_param.GetTestFilterHistory(),
             m_param.testFilter);
    m_ui->testNameComboBox->setEditText(m_param.testName);
    m_ui->compareResultsGroupBox->setChecked(m_param.compareResults);
    SetItems(m_ui->referenceDirComboBox,
             QStringList(QString()) + m_param.GetCompareFilesHistory(),
             m_param.compareFile);
    m_ui->compareOnlyTestedKeysCheckBox->setChecked(m_param.compareOnlyTestedKeys);
    m_ui->groupMainKeysCheckBox->setChecked(m_param.compareGroupMainKeys);
}

bool DlgTestParam::LeggiDatiDialog()
{
    m_param.testDir = m_ui->inputDirectoryComboBox->currentText();
    m_param.testSubdir = SubdirText();
    m_param.SetOption(QLatin1String(TestParam::kDontAskToContinue),
                      m_ui->optionDontAskToContinueCheckBox->isChecked());
    m_param.SetOtherOptions(m_ui->optionsLineEdit->text());
    m_param.testFilter = m_ui->filtroUnitTestingComboBox->currentText();
    m_param.testName = m_ui->testNameComboBox->currentText();
    m_param.compareResults = m_ui->compareResultsGroupBox->isChecked();
    m_param.compareFile = m_ui->referenceDirComboBox->currentText();
    m_param.compareOnlyTestedKeys = m_ui->compareOnlyTestedKeysCheckBox->isChecked();
    m_param.compareGroupMainKeys = m_ui->groupMainKeysCheckBox->isChecked();
    return true;
}

void DlgTestParam::CmBrowsenInputDir()
{
    const QString cartella =
        SceltaCartella(this, windowTitle(), m_ui->inputDirectoryComboBox->currentText());
    if (!cartella.isEmpty())
        m_ui->inputDirectoryComboBox->setEditText(cartella);
}

void DlgTestParam::CmBrowseReferenceDir()
{
    const QString cartella =
        SceltaCartella(this, windowTitle(), m_ui->referenceDirComboBox->currentText());
    if (!cartella.isEmpty())
        m_ui->referenceDirComboBox->setEditText(cartella);
}

void DlgTestParam::SetOptionsForCompleteTest()
{
    for (QComboBox *combo : {m_ui->inputDirectoryComboBox,
                             m_ui->inputSubdirectryComboBox,
                             m_ui->filtroUnitTestingComboBox,
                             m_ui->testNameComboBox}) {
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    }
    m_ui->optionDontAskToContinueCheckBox->setChecked(false);
    m_ui->optionsLineEdit->clear();
    m_ui->compareResultsGroupBox->setChecked(true);
    m_ui->referenceDirComboBox->setEditText(
        QDir(m_ui->inputDirectoryComboBox->currentText())
            .absoluteFilePath(QStringLiteral("results/reference")));
    m_ui->compareOnlyTestedKeysCheckBox->setChecked(false);
    m_ui->groupMainKeysCheckBox->setChecked(false);
    UpdateTestName();
}

void DlgTestParam::UpdateCompare()
{
    m_ui->compareResultsGroupBox->setChecked(SubdirText() != QLatin1String("UNITTEST/;"));
}

void DlgTestParam::UpdateOnlyTestedKeys()
{
    m_ui->compareOnlyTestedKeysCheckBox->setChecked(
        !SubdirText().startsWith(QLatin1String("COMPLETE_TEST")));
}

void DlgTestParam::UpdateTestName()
{
    const QString v = GetTestNamePrefix() + CProgrVersion::GetProgramVersion();
    const QString d = CDate::Oggi();
    const QString suffisso = GetTestNameSuffix(SubdirText());
    QStringList nomi{v + QLatin1Char('_') + d + suffisso,
                     v + QLatin1Char('_') + d + suffisso + QStringLiteral("_temp"),
                     v + suffisso};
    if (!suffisso.isEmpty())
        nomi.append(v);
    if (!m_testNameIniziale.isEmpty() && !nomi.contains(m_testNameIniziale))
        nomi.append(m_testNameIniziale);
    m_ui->testNameComboBox->clear();
    m_ui->testNameComboBox->addItems(nomi);
    m_ui->testNameComboBox->setCurrentIndex(0);
}
