#include "testunit/tools/dlgapplicascript.h"

#include "base/services/appcommonfileext.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "ui_dlgapplicascript.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

namespace {

void ApriGruppo(QSettings &settings)
{
    settings.beginGroup(ImpostazioniBase::GetChiaveGruppo(ImpostazioniBase::GRUPPO_TEST));
    settings.beginGroup(QStringLiteral("DlgApplicaScript"));
}

} // namespace

DlgApplicaScript::DlgApplicaScript(QWidget *parent)
    : DlgBase(parent)
    , ui(new Ui::DlgApplicaScript)
{
    ui->setupUi(this);
    QSettings settings;
    ApriGruppo(settings);
    resize(settings.value(QStringLiteral("dialogsize"), QSize(400, 400)).toSize());
    move(settings.value(QStringLiteral("dialogpos"), QPoint(200, 200)).toPoint());
    ui->scriptLineEdit->setText(settings.value(QStringLiteral("script")).toString());
    ui->cartellaLineEdit->setText(settings.value(QStringLiteral("cartella")).toString());

    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DlgApplicaScript::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DlgApplicaScript::reject);
    connect(ui->scriptBrowseButton, &QPushButton::clicked, this, &DlgApplicaScript::CmBrowseScript);
    connect(
        ui->cartellaBrowseButton, &QPushButton::clicked, this, &DlgApplicaScript::CmBrowseFolder);
}

DlgApplicaScript::~DlgApplicaScript()
{
    delete ui;
}

QString DlgApplicaScript::GetScript() const
{
    return ui->scriptLineEdit->text();
}

QString DlgApplicaScript::GetCartella() const
{
    return ui->cartellaLineEdit->text();
}

void DlgApplicaScript::CmBrowseScript()
{
    const QString scelto = ToolMgr::GetDialoghi()->getOpenFileName(
        QStringLiteral("Select script"),
        ui->scriptLineEdit->text(),
        AppCommonFileExt(AppCommonFileExt::SCRIPT).GetFiltro());
    if (!scelto.isEmpty())
        ui->scriptLineEdit->setText(scelto);
}

void DlgApplicaScript::CmBrowseFolder()
{
    QString inizio = ui->cartellaLineEdit->text();
    if (inizio.isEmpty())
        inizio = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString scelta =
        ToolMgr::GetDialoghi()->getExistingDirectory(QStringLiteral("Select folder"), inizio);
    if (!scelta.isEmpty())
        ui->cartellaLineEdit->setText(scelta);
}

void DlgApplicaScript::ScriviImpostazioni() const
{
    QSettings settings;
    ApriGruppo(settings);
    settings.setValue(QStringLiteral("dialogsize"), size());
    settings.setValue(QStringLiteral("dialogpos"), pos());
    settings.setValue(QStringLiteral("script"), ui->scriptLineEdit->text());
    settings.setValue(QStringLiteral("cartella"), ui->cartellaLineEdit->text());
}

void DlgApplicaScript::accept()
{
    // OK closes the dialog without a close event: the lines are kept here too.
    ScriviImpostazioni();
    DlgBase::accept();
}

void DlgApplicaScript::closeEvent(QCloseEvent *event)
{
    ScriviImpostazioni();
    event->accept();
}

DlgOpenDirExt::DlgOpenDirExt(QWidget *parent, Qt::WindowFlags flags)
    : QFileDialog(parent, flags)
{
    connect(this, &QFileDialog::currentChanged, this, &DlgOpenDirExt::currentFileChanged);
}

DlgOpenDirExt::DlgOpenDirExt(QWidget *parent,
                             const QString &caption,
                             const QString &directory,
                             const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
{
    connect(this, &QFileDialog::currentChanged, this, &DlgOpenDirExt::currentFileChanged);
}

void DlgOpenDirExt::currentFileChanged(const QString &path)
{
    setFileMode(QFileInfo(path).isDir() ? QFileDialog::Directory : QFileDialog::AnyFile);
}
