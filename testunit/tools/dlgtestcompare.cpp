#include "testunit/tools/dlgtestcompare.h"

#include "ui_dlgtestcompare.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>

DlgTestCompare::DlgTestCompare(QWidget *parent)
    : DlgBase(parent)
    , m_ui(std::make_unique<Ui::DlgTestCompare>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(
        m_ui->browseInputDirButton, &QPushButton::clicked, this, &DlgTestCompare::CmBrowseInputDir);
    connect(m_ui->browseReferenceDirButton,
            &QPushButton::clicked,
            this,
            &DlgTestCompare::CmBrowseReferenceDir);
    connect(m_ui->browseOutputFileButton,
            &QPushButton::clicked,
            this,
            &DlgTestCompare::CmBrowseOutputFile);
    connect(m_ui->inputDirComboBox,
            &QComboBox::editTextChanged,
            this,
            &DlgTestCompare::UpdateOutputFileName);
}

DlgTestCompare::~DlgTestCompare() = default;

void DlgTestCompare::AddToHistory(QStringList &list, const QString &text)
{
    list.removeAll(text);
    list.prepend(text);
    while (list.size() > kMaxHistory)
        list.removeLast();
}

void DlgTestCompare::ReadSettings(QSettings &settings)
{
    m_resultHistory = settings.value(QStringLiteral("ResultFilesHistory")).toStringList();
    m_compareHistory = settings.value(QStringLiteral("CompareFilesHistory")).toStringList();
    const QSignalBlocker blocco(m_ui->inputDirComboBox);
    m_ui->inputDirComboBox->clear();
    m_ui->inputDirComboBox->addItems(m_resultHistory);
    m_ui->inputDirComboBox->setEditText(settings.value(QStringLiteral("ResultFile")).toString());
    m_ui->referenceDirComboBox->clear();
    m_ui->referenceDirComboBox->addItems(m_compareHistory);
    m_ui->referenceDirComboBox->setEditText(
        settings.value(QStringLiteral("CompareFile")).toString());
    m_ui->outputFileLineEdit->setText(settings.value(QStringLiteral("DiffFile")).toString());
    m_ui->compareOnlyTestedInputFilesCheckBox->setChecked(
        settings.value(QStringLiteral("CompareOnlyTestedKeys"), false).toBool());
    m_ui->groupMainKeysCheckBox->setChecked(
        settings.value(QStringLiteral("CompareGroupMainKeys"), false).toBool());
}

void DlgTestCompare::WriteSettings(QSettings &settings)
{
    settings.setValue(QStringLiteral("ResultFile"), GetResultDir());
    AddToHistory(m_resultHistory, GetResultDir());
    settings.setValue(QStringLiteral("ResultFilesHistory"), m_resultHistory);
    settings.setValue(QStringLiteral("CompareFile"), GetCompareDir());
    AddToHistory(m_compareHistory, GetCompareDir());
    settings.setValue(QStringLiteral("CompareFilesHistory"), m_compareHistory);
    settings.setValue(QStringLiteral("DiffFile"), GetDiffFile());
    settings.setValue(QStringLiteral("CompareOnlyTestedKeys"), GetCompareOnlyTestedKeys());
    settings.setValue(QStringLiteral("CompareGroupMainKeys"), GetCompareGroupMainKeys());
}

QString DlgTestCompare::GetResultDir() const
{
    return m_ui->inputDirComboBox->currentText();
}

QString DlgTestCompare::GetCompareDir() const
{
    return m_ui->referenceDirComboBox->currentText();
}

QString DlgTestCompare::GetDiffFile() const
{
    return m_ui->outputFileLineEdit->text();
}

bool DlgTestCompare::GetCompareOnlyTestedKeys() const
{
    return m_ui->compareOnlyTestedInputFilesCheckBox->isChecked();
}

bool DlgTestCompare::GetCompareGroupMainKeys() const
{
    return m_ui->groupMainKeysCheckBox->isChecked();
}

void DlgTestCompare::CmBrowseInputDir()
{
    const QString cartella = QFileDialog::getExistingDirectory(
        this, windowTitle(), GetResultDir(), QFileDialog::ShowDirsOnly);
    if (!cartella.isEmpty())
        m_ui->inputDirComboBox->setEditText(cartella);
}

void DlgTestCompare::CmBrowseReferenceDir()
{
    const QString cartella = QFileDialog::getExistingDirectory(
        this, windowTitle(), GetCompareDir(), QFileDialog::ShowDirsOnly);
    if (!cartella.isEmpty())
        m_ui->referenceDirComboBox->setEditText(cartella);
}

QString DlgTestCompare::CartellaBase() const
{
    return QFileInfo(GetResultDir()).path();
}

void DlgTestCompare::CmBrowseOutputFile()
{
    const QDir base(CartellaBase());
    QString inizio = QFileInfo(base.absoluteFilePath(GetDiffFile())).path();
    if (!QFileInfo(inizio).isDir())
        inizio = base.absolutePath();
    // A file to be written: the save chooser, so that a new name can be given.
    const QString scelto = QFileDialog::getSaveFileName(this, windowTitle(), inizio);
    if (!scelto.isEmpty())
        m_ui->outputFileLineEdit->setText(base.relativeFilePath(scelto));
}

void DlgTestCompare::UpdateOutputFileName()
{
    const QString ultima = QFileInfo(QDir::cleanPath(GetCompareDir())).fileName();
    m_ui->outputFileLineEdit->setText(QStringLiteral("test_diff_to_") + ultima.toLower()
                                      + QStringLiteral(".txt"));
}
