// The main window's progress display and its network checks: the program
// version (on request and at start), the "Updates available" action and the
// update of the extension catalogues at start.
#include "base/portal/addonsupdater.h"
#include "base/portal/korvelportal.h"
#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "system/appmsg.h"
#include "system/cdate.h"
#include "system/cprogrversion.h"
#include "system/cprogrversionnum.h"
#include "ui/mainwindow/kor80.h"
#include "ui_kor80.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>

namespace {

// "A/B" split at the slash; B empty without one.
QPair<QString, QString> Dividi(const QString &testo)
{
    const int barra = testo.indexOf(QLatin1Char('/'));
    if (barra < 0)
        return {testo, QString()};
    return {testo.left(barra), testo.mid(barra + 1)};
}

QString VersionePortale()
{
    return KorvelPortal::Instance()->readLastProgramVersion().trimmed();
}

} // namespace

void kor80::progressBarShowDelayed()
{
    WaitTool *attesa = ToolMgr::GetWaitTool();
    if (!attesa || !attesa->IsActive())
        return;
    if (attesa->TimeToCompletion() >= 2000 || attesa->TimeElapsed() >= 2000) {
        m_showDelayTimer.stop();
        progressBarShow();
        return;
    }
    m_showDelayTimer.start(200);
}

void kor80::progressBarShow()
{
    statusBar()->clearMessage();
    if (m_progress)
        m_progress->show();
}

void kor80::progressBarUpdate(const QString &text, int progress)
{
    if (!m_progressGuard.tryAcquire())
        return;
    ImpostaProgresso(text, progress);
    // Painting and the cancel button: presses elsewhere are refused meanwhile,
    // and document work of timers and queued calls waits for the operation's end
    // (WaitTool::EseguiFuoriAttesa).
    WaitTool *attesa = ToolMgr::GetWaitTool();
    if (attesa)
        qApp->installEventFilter(attesa);
    QCoreApplication::processEvents();
    if (attesa)
        qApp->removeEventFilter(attesa);
    m_progressGuard.release();
}

void kor80::progressBarHide(const QString &operation)
{
    m_showDelayTimer.stop();
    if (m_progress)
        m_progress->hide();
    // An operation without a name leaves no "'' done." behind.
    if (m_messageHoldTimer.isActive() || operation.trimmed().isEmpty())
        return;
    const WaitTool *attesa = ToolMgr::GetWaitTool();
    if (attesa && attesa->IsCanceled())
        statusBar()->showMessage(tr("'%1' canceled.", "'Operation' canceled.").arg(operation));
    else if (attesa && attesa->IsScaduto())
        statusBar()->showMessage(
            tr("'%1' stopped by its time limit.", "'Operation' stopped...").arg(operation));
    else
        statusBar()->showMessage(tr("'%1' done.", "'Operation' done.").arg(operation));
    m_messageHoldTimer.start();
}

void kor80::IniziaControlloRete()
{
    ++m_controlliRete;
    if (QSettings *log = LogProcesso()) {
        log->setValue(QLatin1String(Pr2App::CHIAVE_CHECKUPDATE), true);
        log->sync();
    }
}

void kor80::FineControlloRete()
{
    // Two checks may overlap: the marker stays until the last one ends.
    if (m_controlliRete > 0)
        --m_controlliRete;
    if (m_controlliRete > 0)
        return;
    if (QSettings *log = LogProcesso()) {
        log->remove(QLatin1String(Pr2App::CHIAVE_CHECKUPDATE));
        log->sync();
    }
}

void kor80::updateProgramVersion()
{
    QProgressDialog dialogo(this, Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialogo.setObjectName(QStringLiteral("versionCheck"));
    dialogo.setWindowTitle(CProgrVersion::GetProgramName());
    dialogo.setWindowModality(Qt::WindowModal);
    dialogo.setLabelText(QStringLiteral("Check for updates..."));
    dialogo.setRange(0, 12);
    dialogo.setMinimumDuration(INT_MAX);
    dialogo.setAutoReset(false);
    dialogo.setAutoClose(false);
    dialogo.reset();

    KorvelPortal *portale = KorvelPortal::Instance();
    QEventLoop attesa;
    bool arrivata = false;
    connect(portale, &KorvelPortal::lastProgramVersionUpdated, &dialogo, &QProgressDialog::cancel);
    connect(portale, &KorvelPortal::lastProgramVersionUpdated, this, &kor80::verifyProgramVersion);
    const QMetaObject::Connection fine =
        connect(portale, &KorvelPortal::lastProgramVersionUpdated, &attesa, [&] {
            arrivata = true;
            attesa.quit();
        });
    connect(&dialogo, &QProgressDialog::canceled, &attesa, &QEventLoop::quit);
    portale->updateLastProgramVersion();

    // Sleeps in the event loop until the answer, a cancel or the time-out;
    // a timer ticks once a second for the dialog's value.
    QElapsedTimer trascorso;
    trascorso.start();
    QTimer secondi;
    secondi.setInterval(1000);
    connect(&secondi, &QTimer::timeout, &dialogo, [&] {
        const int s = int(trascorso.elapsed() / 1000);
        dialogo.setValue(qMin(s, 12));
        if (s > 2 && !dialogo.isVisible())
            dialogo.show();
    });
    QTimer limite;
    limite.setSingleShot(true);
    // A coarse timer may end up to 5 % early; the wait is the full time.
    limite.setTimerType(Qt::PreciseTimer);
    connect(&limite, &QTimer::timeout, &attesa, &QEventLoop::quit);
    if (!arrivata && !dialogo.wasCanceled()) {
        secondi.start();
        limite.start(kAttesaVersioneMs);
        attesa.exec();
    }
    const bool scaduto = !arrivata && !dialogo.wasCanceled();
    secondi.stop();
    dialogo.setValue(12);
    dialogo.hide();
    disconnect(fine);
    disconnect(portale, nullptr, this, nullptr);
    disconnect(portale, nullptr, &dialogo, nullptr);
    if (scaduto) {
        m_ultimoMessaggio = AppMsg(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE).GetText();
        ToolMgr::GetDialoghi()->informationMsg(AppMsg(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE));
    }
}

void kor80::verifyProgramVersion()
{
    disconnect(KorvelPortal::Instance(), nullptr, this, nullptr);
    const QString versione = VersionePortale();
    IDialoghi *dialoghi = ToolMgr::GetDialoghi();
    if (versione.isEmpty()) {
        m_ultimoMessaggio = AppMsg(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE).GetText();
        dialoghi->informationMsg(AppMsg(AppMsg::VERSIONEPIURECENTEIMPVERIFICARE));
        return;
    }
    if (CProgrVersionNum(Dividi(versione).first) > CProgrVersion::GetProgramVersionNum()) {
        m_ultimoMessaggio = AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE).GetText();
        if (dialoghi->questionYesNoCancelMsg(AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE))
            == QMessageBox::Yes)
            openUpdatePage();
    } else {
        m_ultimoMessaggio = AppMsg(AppMsg::VERSIONEPIURECENTEINSTALLATA).GetText();
        dialoghi->informationMsg(AppMsg(AppMsg::VERSIONEPIURECENTEINSTALLATA));
    }
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase()) {
        impostazioni->DateLastVersionUpdate = CDate::Oggi();
        impostazioni->LastNotifiedAppVersion = versione;
    }
}

void kor80::updateProgramVersionAtStartup()
{
    IniziaControlloRete();
    KorvelPortal *portale = KorvelPortal::Instance();
    connect(portale,
            &KorvelPortal::lastProgramVersionUpdated,
            this,
            &kor80::verifyProgramVersionAtStartup,
            Qt::UniqueConnection);
    portale->updateLastProgramVersion();
}

void kor80::verifyProgramVersionAtStartup()
{
    FineControlloRete();
    disconnect(KorvelPortal::Instance(), nullptr, this, nullptr);
    const QString versione = VersionePortale();
    if (versione.isEmpty())
        return;
    ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    const auto [a, b] = Dividi(versione);
    const auto [c, d] = Dividi(impostazioni ? impostazioni->LastNotifiedAppVersion : QString());
    const bool piuRecente = CProgrVersionNum(a) > CProgrVersion::GetProgramVersionNum()
                            || CProgrVersionNum(b) > CProgrVersionNum(d);
    if (piuRecente && (a != c || b != d)) {
        m_ultimoMessaggio = AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE).GetText();
        if (ToolMgr::GetDialoghi()->questionYesNoCancelMsg(
                AppMsg(AppMsg::VERSIONEPIURECENTEDISPONIBILE))
            == QMessageBox::Yes)
            openUpdatePage();
    }
    updateUpdatesAction();
    if (impostazioni) {
        impostazioni->DateLastVersionUpdate = CDate::Oggi();
        impostazioni->LastNotifiedAppVersion = versione;
    }
}

void kor80::updateUpdatesAction()
{
    if (!m_actUpdates)
        return;
    const QString versione = VersionePortale();
    bool mostra = false;
    if (!versione.isEmpty()) {
        const auto [a, b] = Dividi(versione);
        const CProgrVersionNum nuova(a);
        if (nuova > CProgrVersion::GetProgramVersionNum()) {
            m_actUpdates->setText(tr("Update %1 available").arg(nuova.GetVersionString()));
            mostra = true;
        } else {
            m_actUpdates->setText(tr("Updates available"));
            mostra = CProgrVersionNum(b).IsValid();
        }
    }
    const bool presente = m_ui->mainToolBar->actions().contains(m_actUpdates);
    if (mostra && !presente) {
        m_updatesSeparator = m_ui->mainToolBar->addSeparator();
        m_ui->mainToolBar->addAction(m_actUpdates);
    } else if (!mostra && presente) {
        m_ui->mainToolBar->removeAction(m_actUpdates);
        if (m_updatesSeparator) {
            m_ui->mainToolBar->removeAction(m_updatesSeparator);
            m_updatesSeparator = nullptr;
        }
    }
}

void kor80::updateFiltersAtStartup()
{
    IniziaControlloRete();
    m_catalogueUpdater = new AddOnsUpdater(KorvelPortal::filtersListUrl());
    m_catalogueUpdater->setParent(this);
    m_catalogueUpdater->SetDir(Pr2App::GetPath(Pr2App::PATH_FILTRI_UTENTE));
    connect(
        m_catalogueUpdater, &AddOnsUpdater::finished, this, &kor80::updateFiltersAtStartupFinished);
    m_catalogueUpdater->Start();
}

void kor80::updateFiltersAtStartupFinished()
{
    FineControlloRete();
    if (!m_catalogueUpdater)
        return;
    if (m_catalogueUpdater->GetError() == AddOnsUpdater::RESULT_OK) {
        if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
            impostazioni->DateLastFiltersUpdate = CDate::Oggi();
    }
    m_catalogueUpdater->deleteLater();
    m_catalogueUpdater = nullptr;
}
