// The main window following the active document window: connections,
// enabled states, caption, information pane, status bar, pane filters, the
// edit bar, zoom and mark colours.
#include "base/document/korcartella.h"
#include "base/document/storiaundo.h"
#include "base/services/impostazionibase.h"
#include "base/services/infomessages.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/stileriga.h"
#include "system/apptext.h"
#include "system/cprogrversion.h"
#include "system/cstringnumero.h"
#include "ui/dialog/menucomposizionipreferite.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/uistylekorvel.h"
#include "ui/mainwindow/dialoghiprincipale.h"
#include "ui/mainwindow/kor80.h"
#include "ui/preview/dlgprintpreview2.h"
#include "ui_kor80.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>

void kor80::korWindowCreated(KorDataWindow *kdWin)
{
    if (!kdWin)
        return;
    connect(kdWin, &KorDataWindow::currentChanged, this, &kor80::updateInfoWindow);
    connect(kdWin, &KorDataWindow::currentChanged, this, &kor80::updateStyleActions);
    connect(kdWin, &KorDataWindow::cartellaModified, this, &kor80::updateInfoWindow);
    connect(kdWin, &KorDataWindow::captionChanged, this, &kor80::updateCaption);
    connect(kdWin, &KorDataWindow::currentUnitChanged, this, &kor80::updateMenus);
    connect(kdWin, &KorDataWindow::currentUnitChanged, this, &kor80::updateUndoRedoActions);
    connect(kdWin, &KorDataWindow::cartellaModified, this, &kor80::updateSaveActions);
    if (KorCartella *cartella = kdWin->GetCartella()) {
        if (StoriaUndo *storia = cartella->GetStoriaUndo())
            connect(storia,
                    &StoriaUndo::undoChanged,
                    this,
                    &kor80::updateUndoRedoActions,
                    Qt::UniqueConnection);
    }
    if (QAction *azione = kdWin->GetAzioneFinestra())
        AggiungiAzioneFinestra(azione);
}

void kor80::subWindowActivated(QMdiSubWindow *)
{
    if (!m_windowManager)
        return;
    for (KorDataWindow *finestra : m_windowManager->korWindowList())
        finestra->resetEditBarElements();
    updateCaption();
    updateActions();
    updateMenus();
    updateInfoWindow();
    updateMessageList();
    updateFindList();
    updateMessageListLabel();
    updateUndoRedoActions();
    updateEditBar();
}

void kor80::updateEditBar()
{
    if (!m_editBar)
        return;
    if (KorDataWindow *finestra = currentWindow()) {
        finestra->setEditBarElements(m_editBar);
    } else {
        m_editBar->clear();
        m_editBar->setStartingText(QString());
    }
}

void kor80::setCurrentKorWindow(QWidget *window)
{
    if (auto *finestra = qobject_cast<QMdiSubWindow *>(window))
        m_ui->mdiArea->setActiveSubWindow(finestra);
}

void kor80::updateActions()
{
    if (!m_actNew)
        return;
    KorDataWindow *finestra = currentWindow();
    const bool u = finestra && !IsOperazioneInCorso();
    const bool sottoFinestra = m_ui->mdiArea->currentSubWindow() != nullptr;
    m_actClose->setEnabled(sottoFinestra || u);
    m_actCloseAll->setEnabled(sottoFinestra || u);
    for (QAction *azione :
         {m_actFileProperties, m_actExportPdf,   m_actPageSetup,     m_actPrint,
          m_actPrintAsPdf,     m_actPreview,     m_actSendEmail,     m_actCut,
          m_actCopy,           m_actPaste,       m_actCopyFromAbove, m_actAddRow,
          m_actColumnsSetup,   m_actRecheck,     m_actFind,          m_actFindNext,
          m_actHighlightColor, m_actFontColor,   m_actFileInfo,      m_actAddFunctionalities,
          m_actCreateFileCopy, m_actConvertFile, m_actFileMerge,     m_actNewWindow,
          m_actZoomIn,         m_actZoomOut})
        azione->setEnabled(u);
    m_zoomSlider->setEnabled(u);
    m_zoomEditor->setEnabled(u);
    m_actOpenContainingFolder->setEnabled(finestra && finestra->GetCartella()
                                          && !finestra->GetCartella()->GetNomeFile().isEmpty());
    updateSaveActions();
    updateUndoRedoActions();
    updateStyleActions();
}

void kor80::updateSaveActions()
{
    if (!m_actSave)
        return;
    KorDataWindow *finestra = currentWindow();
    const bool u = finestra && !IsOperazioneInCorso();
    m_actSaveAs->setEnabled(u);
    m_actSaveAll->setEnabled(u);
    m_actSave->setEnabled(u && finestra->GetCartella() && finestra->GetCartella()->IsModificata());
}

void kor80::updateStyleActions()
{
    if (!m_actBold)
        return;
    KorDataWindow *finestra = currentWindow();
    const bool u = finestra && !IsOperazioneInCorso();
    m_actBold->setEnabled(u);
    m_actBold->setChecked(u && StileRiga::IsGrassetto(finestra->GetStileCorrente()));
}

void kor80::updateUndoRedoActions()
{
    if (!m_actUndo)
        return;
    KorDataWindow *finestra = currentWindow();
    const bool operazione = IsOperazioneInCorso();
    QString testo;
    if (finestra && finestra->UndoEnabled(testo)) {
        m_actUndo->setEnabled(!operazione);
        m_actUndo->setText(testo);
    } else {
        m_actUndo->setEnabled(false);
        m_actUndo->setText(AppText(AppText::UNDO_NIENTE).GetText());
    }
    testo.clear();
    if (finestra && finestra->RedoEnabled(testo)) {
        m_actRedo->setEnabled(!operazione);
        m_actRedo->setText(testo);
    } else {
        m_actRedo->setEnabled(false);
        m_actRedo->setText(AppText(AppText::REDO_NIENTE).GetText());
    }
}

void kor80::updateCaption()
{
    QString titolo = CProgrVersion::GetProgramName();
    if (titolo.isEmpty())
        titolo = QStringLiteral("Korvel");
    if (QMdiSubWindow *finestra = m_ui->mdiArea->currentSubWindow())
        titolo += QStringLiteral(" - [") + finestra->windowTitle() + QLatin1Char(']');
    setWindowTitle(titolo);
}

void kor80::updateWindowMenu()
{
    m_actPreviewWindow->setEnabled(DlgPrintPreview2::GetInstance() != nullptr);
    m_actStartPage->setVisible(!m_startPage);
}

void kor80::updateInfoWindow()
{
    if (!m_statusLabel)
        return;
    if (KorDataWindow *finestra = currentWindow()) {
        InfoMessages info;
        finestra->RecuperaInfo(&info);
        m_ui->infoWidget->setHtml(info.GetHtml());
        if (!IsOperazioneInCorso() && !m_messageHoldTimer.isActive()) {
            const QString stato = info.GetStatusText();
            if (stato.isEmpty())
                statusBar()->clearMessage();
            else
                statusBar()->showMessage(stato);
        }
        m_statusLabel->setText(info.GetLabelText());
    } else {
        statusBar()->clearMessage();
        m_ui->infoWidget->setHtml(QString());
        m_statusLabel->clear();
    }
}

void kor80::showMessageInStatusBar(qulonglong msgId)
{
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!messaggi || messaggi->IsMsgDisplay() || IsOperazioneInCorso())
        return;
    const QString testo = messaggi->GetMessaggio(msgId).GetTestoCompleto(false, false);
    if (testo.isEmpty())
        return;
    statusBar()->showMessage(testo);
    m_messageHoldTimer.start();
}

void kor80::updateMessageList()
{
    KorDataWindow *finestra = currentWindow();
    FiltraPannello(m_messagePane, finestra ? finestra->GetCartella() : nullptr);
}

void kor80::updateFindList()
{
    if (!m_findPane)
        return;
    KorDataWindow *finestra = currentWindow();
    FiltraPannello(m_findPane, finestra ? finestra->GetCartella() : nullptr);
}

void kor80::updateMessageListLabel()
{
    if (!m_messagePane)
        return;
    const int voci = ContaPannelloMessaggi();
    m_ui->tabWidget->setTabText(m_ui->tabWidget->indexOf(m_messagePane),
                                voci > 0 ? tr("Messages (%1)").arg(voci) : tr("Messages"));
}

void kor80::updateDebugOutputTabLabel(int count)
{
    if (!m_debugPane)
        return;
    const int indice = m_ui->tabWidget->indexOf(m_debugPane);
    if (count < 1) {
        m_ui->tabWidget->setTabText(indice, tr("Debug output"));
        m_ui->tabWidget->setTabIcon(indice, QIcon());
        return;
    }
    m_ui->tabWidget->setTabText(indice, tr("Debug output (%1)").arg(count));
    m_ui->tabWidget->setTabIcon(
        indice,
        AvvisiPannelloDebug() >= 1 ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
}

int kor80::GetZoom() const
{
    const ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase();
    return impostazioni ? impostazioni->Zoom : 100;
}

void kor80::SetZoom(int zoom)
{
    if (ImpostazioniBase *impostazioni = ToolMgr::GetImpostazioniBase())
        impostazioni->Zoom = qBound(20, zoom, 400);
}

void kor80::updateZoomEditor()
{
    if (!m_zoomEditor)
        return;
    const int zoom = GetZoom();
    m_zoomEditor->setText(QString::number(zoom));
    disconnect(m_zoomSlider, &QSlider::valueChanged, this, &kor80::zoomSliderChanged);
    m_zoomSlider->setValue(zoom <= 100 ? zoom : 100 + int((zoom - 100) / 3.75));
    connect(m_zoomSlider, &QSlider::valueChanged, this, &kor80::zoomSliderChanged);
}

void kor80::zoomSliderChanged()
{
    zoomPercChanged(m_zoomSlider);
}

void kor80::zoomPercChanged(QObject *mittente)
{
    int v = GetZoom();
    if (m_zoomEditor && mittente == m_zoomEditor) {
        v = CStringNumero::ConvToi(m_zoomEditor->text());
    } else if (m_zoomSlider && mittente == m_zoomSlider) {
        v = m_zoomSlider->value();
        if (v > 100)
            v = int((v - 100) * 3.75 + 100);
    } else if (m_actZoomIn && mittente == m_actZoomIn) {
        v = v - v % 20 + 20;
    } else if (m_actZoomOut && mittente == m_actZoomOut) {
        v = v % 20 != 0 ? v - v % 20 : v - 20;
    }
    SetZoom(v);
    updateZoomEditor();
    if (m_windowManager)
        m_windowManager->RifareZoom();
    if (m_zoomSlider && mittente == m_zoomSlider)
        return;
    if (KorDataWindow *finestra = currentWindow()) {
        if (QWidget *fuoco = finestra->focusWidget())
            fuoco->setFocus(Qt::OtherFocusReason);
        else
            finestra->setFocus(Qt::OtherFocusReason);
    } else if (m_startPage) {
        m_startPage->setFocus(Qt::OtherFocusReason);
    }
}

void kor80::setMarkDetail(QAction *azione)
{
    KorDataWindow *finestra = currentWindow();
    if (!finestra || !azione)
        return;
    const QString nome = azione->property("color").toString();
    const QString tipo = azione->property("type").toString();
    const QColor colore = nome.isEmpty() ? QColor() : QColor(nome);
    if (tipo == QLatin1String("font")) {
        m_actFontColor->setIcon(uiStyleKorvel::textColorIcon(colore));
        m_actFontColor->setProperty("color", nome);
        finestra->SetMarkColor(colore, MarksDetails::foreColor);
    } else {
        m_actHighlightColor->setIcon(uiStyleKorvel::rowHighlightIcon(colore));
        m_actHighlightColor->setProperty("color", nome);
        finestra->SetMarkColor(colore, MarksDetails::backgroundColor);
    }
}

void kor80::colorChange(QAction *voce)
{
    const QColor colore = IDialoghiPrincipale::Get()->getColor(QColor(Qt::white), this);
    if (!colore.isValid())
        return;
    QAction *azione = voce && voce->property("type").toString() == QLatin1String("font")
                          ? m_actFontColor
                          : m_actHighlightColor;
    azione->setProperty("color", colore.name());
    azione->setData(colore);
    azione->trigger();
}
