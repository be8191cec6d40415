/*
 * Shows one document as a tab widget with a page for each visible table and passes the commands of
 * the main window to the current page. The window holds a reference to the document from
 * constructor to destructor, and signals of the document drive its title, tabs and removal. Each
 * table has at most one tab, found by table id, whether it is opened by ShowKorDataUnit or by
 * AggiornaTabelle. Changes of title and of current cell pass through two short timers, while a
 * change of tab acts at once. Pages must let go of their tables before the document is released.
 */
#include "ui/docwindow/kordatawindow.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/idialoghi.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/findmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/strufindreplace.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "ui/dialog/actionpreferiti.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korvelplugins/korlineedit.h"
#include "ui/korvelplugins/kortableview.h"
#include "ui/korvelplugins/kortabwidget.h"
#include "ui/korvelplugins/uistylekorvel.h"
#include "ui/tablepage/korunitview.h"
#include "ui/tablepage/tabdatiview.h"
#include "ui_kordatawindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QRect>

namespace {

// Section and subsection of the document's own settings; saveWindowSettings and
// restoreWindowSettings must use the same pair to find each other's values.
const QString kSezione = QStringLiteral("MAINWINDOW");
const QString kSottosezione = QStringLiteral("PLACEMENT");

// The progress tool of the program, as the pages take it.
WaitTool *Attesa()
{
    // Falls back on the global instance when the tool manager has none, and may still be null;
    // callers test it.
    WaitTool *attesa = ToolMgr::GetWaitTool();
    return attesa ? attesa : WaitTool::Instance();
}

} // namespace

KorDataWindow::KorDataWindow(KorCartella *cartella, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_cartella(cartella)
    , m_ui(std::make_unique<Ui::KorDataWindow>())
{
    m_ui->setupUi(this);
    // Actions must exist before the menus take them and before CreaMenu sets their texts. The
    // qualified names call this class's versions: an override in a derived window does not run
    // from here.
    KorDataWindow::CreaActions();
    KorDataWindow::CreaMenuFinestra();
    KorDataWindow::CreaMenu();
    setObjectName(QStringLiteral("KorDataWindow"));

    // The form brings a first page as a placeholder. removeTab takes it out without deleting it,
    // so it is deleted separately.
    if (QWidget *segnaposto = m_ui->tabWidget->widget(0)) {
        m_ui->tabWidget->removeTab(0);
        segnaposto->deleteLater();
    }
    m_ui->verticalSpacer->changeSize(20, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    QFont carattere = m_ui->tabWidget->font();
    carattere.setWeight(75);
    m_ui->tabWidget->setFont(carattere);
    uiStyleKorvel::instance()->setWidgetStyle(m_ui->tabWidget, QStringLiteral("tabWidget.qss"));

    // This use of the document is given back in the destructor.
    if (m_cartella)
        m_cartella->AddRef();
    AggiornaWindowTitle();
    // The tabs are opened before the tab widget's currentChanged is connected, so filling the
    // window does not run those slots for each added page.
    if (m_cartella) {
        const QList<KDTabDati *> tabelle = m_cartella->GetListaDataUnit(false, false);
        for (KDTabDati *tabella : tabelle) {
            if (tabella->IsVisibile())
                ShowKorDataUnit(tabella, -1, 0);
        }
    }

    // Each start() begins the 50 ms again, so a burst of changes ends in one update: ten changes
    // 10 ms apart refresh the title once, 50 ms after the last.
    m_timerTitolo.setSingleShot(true);
    m_timerTitolo.setInterval(50);
    m_timerCorrente.setSingleShot(true);
    m_timerCorrente.setInterval(50);
    // The title is brought up to date before cartellaModified is emitted, so listeners read the
    // new caption.
    connect(&m_timerTitolo, &QTimer::timeout, this, &KorDataWindow::AggiornaWindowTitle);
    connect(&m_timerTitolo, &QTimer::timeout, this, &KorDataWindow::cartellaModified);
    connect(&m_timerCorrente, &QTimer::timeout, this, &KorDataWindow::currentChanged);
    if (m_cartella) {
        // The timer is the context of this connection, so disconnecting the window alone does not
        // remove it; the destructor disconnects the timer as well.
        connect(m_cartella, &KorCartella::CartellaModified, &m_timerTitolo, [this] {
            m_timerTitolo.start();
        });
        // A document closed under the window (program exit) takes the window with it.
        connect(m_cartella, &KorCartella::CartellaDeleted, this, [this] {
            // The pages drop their tables at once, because deleteLater removes the window only
            // when control is back in the event loop. With m_cartella cleared, the destructor does
            // not release a document that is already going away.
            for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
                if (auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i)))
                    pagina->RilasciaDataUnit();
            }
            m_cartella = nullptr;
            QWidget *cornice = qobject_cast<QMdiSubWindow *>(parentWidget());
            (cornice ? cornice : this)->deleteLater();
        });
        // A document closed while the window holds it: the window goes and gives its use
        // back, which frees the document once no other holder keeps it.
        connect(m_cartella, &KorCartella::CartellaChiusa, this, [this] {
            // Unlike the case above, m_cartella stays set, so that the destructor still gives the
            // reference back. The frame is deleted when there is one, since it owns this window.
            QWidget *cornice = qobject_cast<QMdiSubWindow *>(parentWidget());
            (cornice ? cornice : this)->deleteLater();
        });
        connect(m_cartella,
                &KorCartella::DefaultFontChanged,
                this,
                &KorDataWindow::RifareVisualizzazione);
        connect(
            m_cartella, &KorCartella::TabVisibilityChanged, this, &KorDataWindow::AggiornaTabelle);
    }
    // The slots run in the order of these connections: the edit bar is bound to the new page
    // before the focus moves into its table.
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &KorDataWindow::currentChanged);
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &KorDataWindow::currentUnitChanged);
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &KorDataWindow::AggiornaEditBar);
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, [this] { AggiornaViewActions(); });
    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, [this] { CurrentTabChanged(); });
}

QTabWidget *KorDataWindow::GetTabWidget() const
{
    return m_ui->tabWidget;
}

KorDataWindow::~KorDataWindow()
{
    // Pages are child widgets and outlive this body, while the release below may free the
    // document; they must let go of their tables first.
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        if (auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i)))
            pagina->RilasciaDataUnit();
    }
    if (!m_cartella)
        return;
    // The pointer is cleared and the signals are cut before the release, because freeing the
    // document could otherwise call back into a window being destroyed.
    KorCartella *cartella = m_cartella;
    m_cartella = nullptr;
    disconnect(cartella, nullptr, this, nullptr);
    disconnect(cartella, nullptr, &m_timerTitolo, nullptr);
    // The manager does the release when there is one, so that it can follow the use of its
    // documents; otherwise the reference is dropped directly.
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(cartella);
    else
        cartella->Release();
}

KorAction *KorDataWindow::GetApplicazione() const
{
    return m_cartella ? m_cartella->GetApplicazione() : nullptr;
}

void KorDataWindow::SetNumeroFinestra(int numero)
{
    m_numeroFinestra = numero;
    AggiornaWindowTitle();
}

KorUnitView *KorDataWindow::currentUnitView() const
{
    // The cast gives null both for an empty tab widget and for a page of another kind, which is
    // why the callers test the result.
    return qobject_cast<KorUnitView *>(m_ui->tabWidget->currentWidget());
}

TabDatiView *KorDataWindow::currentTabDatiView() const
{
    return qobject_cast<TabDatiView *>(m_ui->tabWidget->currentWidget());
}

QList<TabDatiView *> KorDataWindow::PagineTabelle() const
{
    QList<TabDatiView *> pagine;
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        if (auto *pagina = qobject_cast<TabDatiView *>(m_ui->tabWidget->widget(i)))
            pagine.append(pagina);
    }
    return pagine;
}

int KorDataWindow::GetStileCorrente()
{
    KorUnitView *pagina = currentUnitView();
    return pagina ? pagina->GetStileCorrente() : 0;
}

bool KorDataWindow::IsPosizioneCorrente(int dataId, int row, int ncd) const
{
    const TabDatiView *pagina = currentTabDatiView();
    // The table is compared by id first, since the same row and field numbers exist in other
    // tables too.
    return pagina && pagina->GetTabDati() && pagina->GetTabDati()->GetId() == dataId
           && pagina->IsPosizioneCorrente(row, ncd);
}

bool KorDataWindow::IsRigaInSelezione(int dataId, int row) const
{
    TabDatiView *pagina = currentTabDatiView();
    return pagina && pagina->GetTabDati() && pagina->GetTabDati()->GetId() == dataId
           && pagina->IsRigaInSelezione(row);
}

// Tabs.

TabDatiView *KorDataWindow::AggiungiTab(KDTabDati *tabDati, int index, int row, int ncd)
{
    // Once per table, however often its page is added.
    disconnect(tabDati, &KorDataUnit::AboutToDelete, this, nullptr);
    connect(tabDati, &KorDataUnit::AboutToDelete, this, [this, tabDati] {
        RimuoviKorDataUnit(tabDati);
    });
    auto *pagina = new TabDatiView(tabDati, m_ui->tabWidget);
    const QString titolo = pagina->GetTitolo();
    // A negative index appends the page. Both calls answer the final position, which
    // setTabClosable needs.
    if (index < 0)
        index = m_ui->tabWidget->addTab(pagina, titolo);
    else
        index = m_ui->tabWidget->insertTab(index, pagina, titolo);
    if (pagina->IsChiudibile())
        m_ui->tabWidget->setTabClosable(index, true);
    pagina->SetBarraSuperioreVisibile(m_flagBarraSuperiore == 0);
    // The stored position is restored first, so that an explicitly requested row, 0 or more, has
    // the last word.
    pagina->RipristinaPosizione();
    if (row >= 0)
        pagina->VaiAllaCella(row, ncd);

    // Connected after the positioning above, so that placing the cursor does not start the timer.
    // Rapid cursor movement then gives one currentChanged of the window, 50 ms after the last
    // step.
    connect(pagina, &TabDatiView::currentChanged, &m_timerCorrente, [this] {
        m_timerCorrente.start();
    });
    connect(pagina, &TabDatiView::currentChanged, this, [this] { AggiornaViewActions(); });
    connect(pagina, &TabDatiView::headerChanged, this, &KorDataWindow::AggiornaTabHeaders);
    connect(pagina, &TabDatiView::gotoTab, this, &KorDataWindow::handleGotoTab);
    // Favourites requests are queued: the slot runs from the event loop after the page's own
    // handler has returned, so it may open dialogs or change tabs without the page still being in
    // the middle of its work.
    connect(pagina,
            &TabDatiView::PreferitoAggiornaRequested,
            this,
            &KorDataWindow::PreferitiAggiorna,
            Qt::QueuedConnection);
    connect(
        pagina,
        &TabDatiView::PreferitoVisualizzaRequested,
        this,
        [this](const QString &id, const QString &nome) { PreferitiVisualizzaDaTabView(id, nome); },
        Qt::QueuedConnection);
    connect(pagina,
            &TabDatiView::PreferitoModificaRequested,
            this,
            &KorDataWindow::PreferitiModifica,
            Qt::QueuedConnection);
    connect(pagina,
            &TabDatiView::SchedaContoRequested,
            this,
            [this](int dataId, int riga, int ncdCella, const QString &testo) {
                SchedaVisualizza(dataId, riga, ncdCella, testo);
            });
    connect(
        pagina,
        &TabDatiView::ShowKorDataUnitRequested,
        this,
        [this](int dataId, int riga, int ncdCella) { ShowKorDataUnit(dataId, riga, ncdCella); });
    connect(pagina,
            &TabDatiView::DocInvoiceOpenRequested,
            this,
            [this](int dataId, int riga, int ncdCella, const QString &testo) {
                DocInvoiceOpen(dataId, riga, ncdCella, testo);
            });
    connect(pagina, &TabDatiView::ManageTagsRequested, this, [this](int indice) {
        ProprietaFileModifica(indice);
    });
    // A page added after setEditBarElements gets the bar here; otherwise it would stay without one
    // until the next change of tab.
    if (m_editBar)
        pagina->SetEditBar(m_editBar);
    else
        pagina->ResetEditBar();
    return pagina;
}

TabDatiView *KorDataWindow::ShowKorDataUnit(KDTabDati *tabDati, int row, int ncd)
{
    if (!tabDati)
        return nullptr;
    // The editor open on the current cell is closed before the tab changes, so it does not stay
    // open on a page that is no longer shown.
    if (TabDatiView *corrente = currentTabDatiView()) {
        KorTableView *vista = corrente->GetTableView();
        if (vista && vista->currentIndex().isValid())
            vista->closePersistentEditor(vista->currentIndex());
    }
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        auto *pagina = qobject_cast<TabDatiView *>(m_ui->tabWidget->widget(i));
        if (!pagina || !pagina->GetTabDati() || pagina->GetTabDati()->GetId() != tabDati->GetId())
            continue;
        // With a negative row an existing page keeps the cell it was on and just comes to the
        // front.
        if (row >= 0)
            pagina->VaiAllaCella(row, ncd);
        m_ui->tabWidget->setCurrentIndex(i);
        return pagina;
    }
    // A new tab is made only for a table of this window's own document.
    if (tabDati->GetDocumento() != m_cartella)
        return nullptr;
    TabDatiView *pagina = AggiungiTab(tabDati, -1, row, ncd);
    m_ui->tabWidget->setCurrentWidget(pagina);
    return pagina;
}

TabDatiView *KorDataWindow::ShowKorDataUnit(KorDataUnit *du, int row, int ncd)
{
    // The static_cast below relies on this test: units of type 1 are taken to be KDTabDati.
    if (!du || du->GetTipoDataUnit() != 1)
        return nullptr;
    return ShowKorDataUnit(static_cast<KDTabDati *>(du), row, ncd);
}

TabDatiView *KorDataWindow::ShowKorDataUnit(int dataID, int row, int ncd)
{
    if (!m_cartella)
        return nullptr;
    return ShowKorDataUnit(m_cartella->TrovaDataUnitId(dataID), row, ncd);
}

void KorDataWindow::AggiornaTabelle()
{
    if (!m_cartella)
        return;
    const QList<KDTabDati *> tabelle = m_cartella->GetListaDataUnit(false, false);
    // Tabs kept so far: a new tab goes after those of the tables before it,
    // whatever hidden tables lie between.
    int posizione = 0;
    for (KDTabDati *tabella : tabelle) {
        int trovata = -1;
        // Looks for the table's present tab by id on each round, because earlier rounds may have
        // inserted or removed tabs and shifted the indices.
        for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
            auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i));
            if (pagina && pagina->GetDataUnit()
                && pagina->GetDataUnit()->GetId() == tabella->GetId())
                trovata = i;
        }
        if (tabella->IsVisibile() && trovata >= 0) {
            qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(trovata))->RifareVisualizzazione();
            ++posizione;
        } else if (tabella->IsVisibile()) {
            // With tabs A and C and table B between them becoming visible, A raises the position
            // to 1, B is inserted at 1 and C is then found at 2. Tables that stay hidden do not
            // raise the position.
            AggiungiTab(tabella, qMin(posizione, m_ui->tabWidget->count()), -1, 0);
            ++posizione;
        } else if (trovata >= 0) {
            QWidget *pagina = m_ui->tabWidget->widget(trovata);
            // removeTab leaves the page alive as a child of the tab widget, so it has to be
            // deleted as well.
            m_ui->tabWidget->removeTab(trovata);
            pagina->deleteLater();
        }
    }
}

void KorDataWindow::RimuoviKorDataUnit(KorDataUnit *du)
{
    if (!du)
        return;
    const int id = du->GetId();
    // Runs from the last tab to the first, since removing one shifts the indices of those after
    // it.
    for (int i = m_ui->tabWidget->count() - 1; i >= 0; --i) {
        auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i));
        if (!pagina || !pagina->GetDataUnit() || pagina->GetDataUnit()->GetId() != id)
            continue;
        // Painting is held back while the tab is taken out, so no half-updated state is drawn.
        setUpdatesEnabled(false);
        m_ui->tabWidget->removeTab(i);
        // The table is about to be deleted, but deleteLater takes effect later; without this
        // release the page would keep a dangling table until then.
        pagina->RilasciaDataUnit();
        pagina->deleteLater();
        setUpdatesEnabled(true);
    }
}

void KorDataWindow::AggiornaTabHeaders()
{
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i));
        if (pagina && pagina->GetDataUnit())
            m_ui->tabWidget->setTabText(i, pagina->GetDataUnit()->GetIntestazioneONome());
    }
}

void KorDataWindow::handleGotoTab(bool next)
{
    const int indice = m_ui->tabWidget->currentIndex() + (next ? 1 : -1);
    // There is no wrap: a step before the first or past the last tab is ignored.
    if (indice >= 0 && indice < m_ui->tabWidget->count())
        m_ui->tabWidget->setCurrentIndex(indice);
}

void KorDataWindow::CurrentTabChanged()
{
    TabDatiView *pagina = currentTabDatiView();
    // A view that is not visible yet gets no focus here; showEvent gives it to the page once the
    // window appears.
    if (pagina && pagina->GetTableView() && pagina->GetTableView()->isVisible())
        pagina->GetTableView()->setFocus(Qt::OtherFocusReason);
}

// Title.

QString KorDataWindow::TitoloLungo() const
{
    // The caller must have checked m_cartella, which is used here without a test.
    QString titolo = m_cartella->GetTitolo(true);
    if (m_numeroFinestra > 0)
        titolo += QLatin1Char(':') + QString::number(m_numeroFinestra);
    if (m_cartella->IsModificata())
        titolo += QStringLiteral(" (*)");
    return titolo;
}

void KorDataWindow::AggiornaWindowTitle()
{
    if (!m_cartella)
        return;
    // Window 2 of a modified document titled Conti reads "Conti:2 (*)"; number 0, a lone window,
    // adds no suffix. The caption uses the title obtained with false, the window's menu action the
    // one obtained with true.
    QString breve = m_cartella->GetTitolo(false);
    if (m_numeroFinestra > 0)
        breve += QLatin1Char(':') + QString::number(m_numeroFinestra);
    if (m_cartella->IsModificata())
        breve += QStringLiteral(" (*)");
    setWindowTitle(breve);
    if (m_azioneFinestra)
        m_azioneFinestra->setText(TitoloLungo());
    emit captionChanged();
}

// Placement.

bool KorDataWindow::restoreWindowSettings(bool *maximized, QRect *rect)
{
    // The first value that cannot be read ends the reading with false. By then the outputs may be
    // partly filled, so the caller has to set its own values, as createNewKorWindow does.
    if (!m_cartella || !maximized || !rect)
        return false;
    if (!m_cartella->LeggiImpostazioneBool(
            maximized, kSezione, kSottosezione, QStringLiteral("IsMaximized")))
        return false;
    int valore = 0;
    if (!m_cartella->LeggiImpostazioneInt(
            &valore, kSezione, kSottosezione, QStringLiteral("PosLeft")))
        return false;
    // The four edges are set one by one, each without moving the others. Left 0 and right 779 make
    // a width of 780, because QRect counts its right edge as inside; saving writes right() and so
    // matches.
    rect->setLeft(valore);
    if (!m_cartella->LeggiImpostazioneInt(
            &valore, kSezione, kSottosezione, QStringLiteral("PosTop")))
        return false;
    rect->setTop(valore);
    if (!m_cartella->LeggiImpostazioneInt(
            &valore, kSezione, kSottosezione, QStringLiteral("PosRight")))
        return false;
    rect->setRight(valore);
    if (!m_cartella->LeggiImpostazioneInt(
            &valore, kSezione, kSottosezione, QStringLiteral("PosBottom")))
        return false;
    rect->setBottom(valore);
    return true;
}

void KorDataWindow::saveWindowSettings()
{
    if (!m_cartella)
        return;
    // The frame is measured and not this inner widget, since createNewKorWindow gives the stored
    // rectangle to the frame.
    QWidget *cornice = parentWidget() ? parentWidget() : this;
    m_cartella->ScriviImpostazione(cornice->isMaximized() ? QStringLiteral("1") : QString(),
                                   kSezione,
                                   kSottosezione,
                                   QStringLiteral("IsMaximized"));
    // A minimized or maximized window does not overwrite the edges, so the last normal placement
    // stays stored.
    if (!cornice->isMinimized() && !cornice->isMaximized()) {
        const QRect g = cornice->geometry();
        m_cartella->ScriviImpostazioneInt(
            g.left(), kSezione, kSottosezione, QStringLiteral("PosLeft"));
        m_cartella->ScriviImpostazioneInt(
            g.top(), kSezione, kSottosezione, QStringLiteral("PosTop"));
        m_cartella->ScriviImpostazioneInt(
            g.right(), kSezione, kSottosezione, QStringLiteral("PosRight"));
        m_cartella->ScriviImpostazioneInt(
            g.bottom(), kSezione, kSottosezione, QStringLiteral("PosBottom"));
    }
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        // Each page stores its position too, which RipristinaPosizione takes up when the tab is
        // next created.
        if (auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i)))
            pagina->SalvaPosizione();
    }
}

// Menus and actions.

void KorDataWindow::CreaActions()
{
    m_azioneFinestra = new QAction(this);
    m_azioneFinestra->setCheckable(true);
    // Choosing the action shows the window first and focuses it afterwards, since a hidden widget
    // cannot take the focus.
    connect(m_azioneFinestra, &QAction::triggered, this, &QWidget::show);
    connect(m_azioneFinestra, &QAction::triggered, this, [this] { setFocus(); });
    m_azioneEsportaFile = new QAction(this);
    m_azioneExcel = new ActionPreferiti(this, QStringLiteral("ArchiviaExcel"), this);
    m_azioneHtml = new ActionPreferiti(this, QStringLiteral("ArchiviaHtml"), this);
    m_azioneJCsv = new ActionPreferiti(this, QStringLiteral("ArchiviaJCsv"), this);
    m_azioneXml = new ActionPreferiti(this, QStringLiteral("ArchiviaXml"), this);
    m_azionePdf = new ActionPreferiti(this, QStringLiteral("ArchiviaPdf"), this);
    m_azionePdf->setIcon(Pr2App::GetIcon(QStringLiteral("pdfex")));
    // Start and end of a long operation refresh the enabled state of the actions, so the exports
    // cannot be chosen while one runs.
    if (WaitTool *attesa = Attesa()) {
        connect(attesa, &WaitTool::started, this, [this] {
            AggiornaActions();
            AggiornaViewActions();
        });
        connect(attesa, &WaitTool::finished, this, [this] {
            AggiornaActions();
            AggiornaViewActions();
        });
    }
}

void KorDataWindow::CreaMenuFinestra()
{
    m_listaAzioniMenuFile.append(m_azionePdf);
    auto *menu = new QMenu(this);
    m_azioneEsportaFile->setMenu(menu);
    menu->addAction(m_azioneHtml);
    menu->addAction(m_azioneExcel);
    menu->addAction(m_azioneXml);
    menu->addAction(m_azioneJCsv);
    m_listaAzioniMenuFile.append(m_azioneEsportaFile);
}

void KorDataWindow::CreaMenu()
{
    // Sets texts only and creates nothing, so it can run again at each change of language.
    m_azioneEsportaFile->setText(tr("Export f&ile"));
    const QString esporta = AppText(AppText::ARCHIVIA_TO).GetTextProgramma();
    m_azioneExcel->setText(esporta.arg(QStringLiteral("Excel")) + QStringLiteral("..."));
    m_azioneHtml->setText(esporta.arg(QStringLiteral("Html")) + QStringLiteral("..."));
    m_azioneJCsv->setText(esporta.arg(QStringLiteral("JCsv")) + QStringLiteral("..."));
    m_azioneXml->setText(esporta.arg(QStringLiteral("Xml")) + QStringLiteral("..."));
    m_azionePdf->setText(AppText(AppText::SALVA_FILE_PDF).GetTextProgramma()
                         + QStringLiteral("..."));
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        if (auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i)))
            pagina->CreaMenu();
    }
}

void KorDataWindow::AggiornaActions()
{
    const WaitTool *attesa = Attesa();
    const bool attivo = !(attesa && attesa->IsActive());
    // The casts give the braced list a single element type, whatever class each member has.
    for (QAction *azione : {static_cast<QAction *>(m_azioneEsportaFile),
                            static_cast<QAction *>(m_azioneExcel),
                            static_cast<QAction *>(m_azioneHtml),
                            static_cast<QAction *>(m_azioneJCsv),
                            static_cast<QAction *>(m_azioneXml),
                            static_cast<QAction *>(m_azionePdf)}) {
        if (azione)
            azione->setEnabled(attivo);
    }
}

void KorDataWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        CreaMenu();
    QWidget::changeEvent(event);
}

QList<QMenu *> KorDataWindow::ListaMenuVista()
{
    KorUnitView *pagina = currentUnitView();
    return pagina ? pagina->ListaMenu() : QList<QMenu *>();
}

// Edit bar.

void KorDataWindow::setEditBarElements(KorLineEdit *textEdit)
{
    m_editBar = textEdit;
    if (TabDatiView *pagina = currentTabDatiView()) {
        // Without a bar the page keeps its present binding and is just asked to update;
        // resetEditBarElements is the way to unbind the pages.
        if (textEdit)
            pagina->SetEditBar(textEdit);
        pagina->editBarUpdate();
    }
}

void KorDataWindow::resetEditBarElements()
{
    for (TabDatiView *pagina : PagineTabelle())
        pagina->ResetEditBar();
    // Pages added or shown from now on find no bar and are reset instead of bound.
    m_editBar = nullptr;
}

void KorDataWindow::AggiornaEditBar()
{
    // Every table page lets go of the bar before the current one takes it, so two pages never
    // write to the same line edit.
    for (TabDatiView *pagina : PagineTabelle())
        pagina->ResetEditBar();
    if (TabDatiView *pagina = currentTabDatiView()) {
        if (m_editBar)
            pagina->SetEditBar(m_editBar);
        pagina->editBarUpdate();
    }
}

// Forwarding.

bool KorDataWindow::OpenHelp()
{
    // The commands from here to SelectAll work on any KorUnitView and do nothing, or answer false,
    // when no such page is current.
    KorUnitView *pagina = currentUnitView();
    return pagina && pagina->OpenHelp();
}

void KorDataWindow::Redo()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->Redo();
}

bool KorDataWindow::RedoEnabled(QString &caption)
{
    KorUnitView *pagina = currentUnitView();
    return pagina && pagina->RedoEnabled(caption);
}

void KorDataWindow::Undo()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->Undo();
}

bool KorDataWindow::UndoEnabled(QString &caption)
{
    KorUnitView *pagina = currentUnitView();
    return pagina && pagina->UndoEnabled(caption);
}

void KorDataWindow::Anteprima()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->Anteprima();
}

void KorDataWindow::FormatoPaginaModifica()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->FormatoPaginaModifica();
}

void KorDataWindow::Stampa()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->Stampa();
}

void KorDataWindow::RecuperaInfo(InfoMessages *info)
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->RecuperaInfo(info);
}

void KorDataWindow::EditCopy()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->EditCopy();
}

void KorDataWindow::EditCut()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->EditCut();
}

void KorDataWindow::EditPaste()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->EditPaste();
}

void KorDataWindow::SelectAll()
{
    if (KorUnitView *pagina = currentUnitView())
        pagina->SelectAll();
}

void KorDataWindow::CampoRiprendiDaSopra()
{
    // From here to TestoReplace the commands need a table page; on a page of another kind they do
    // nothing or answer false.
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->CampoRiprendiDaSopra();
}

void KorDataWindow::EseguiMacro()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->EseguiMacro();
}

void KorDataWindow::EseguiMacro(QString &inputText)
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->EseguiMacro(inputText, QString());
}

bool KorDataWindow::EseguiMacroEnabled(QString &inputText)
{
    TabDatiView *pagina = currentTabDatiView();
    return pagina && pagina->EseguiMacroEnabled(inputText);
}

void KorDataWindow::ListaCampiModifica()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->ListaCampiModifica();
}

void KorDataWindow::RigheAddOne()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->RigheAddOne();
}

void KorDataWindow::SetMarkColor(QColor toSet, MarksDetails::colorTypes detail)
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->SetMarkColor(toSet, detail);
}

void KorDataWindow::FindNextMark()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->FindNextMark();
}

void KorDataWindow::StileSetBold()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->StileSetBold();
}

void KorDataWindow::StampaInPdf()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->RigheEsportaPdf();
}

void KorDataWindow::TestoFind()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->TestoFind();
}

void KorDataWindow::TestoFindNext()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->TestoFindNext();
}

void KorDataWindow::TestoReplace()
{
    if (TabDatiView *pagina = currentTabDatiView())
        pagina->TestoReplace();
}

int KorDataWindow::TestoFindAll(StruFindReplace &datiFiRe)
{
    // The hits of the previous search are cleared first, so that repeating a search does not add
    // to the old list.
    if (FindMgr *trova = ToolMgr::GetFindMgr())
        trova->ClearList(m_cartella);
    if (!m_cartella)
        return 0;
    auto trovaInPagina = [&datiFiRe](TabDatiView *pagina) {
        return pagina ? pagina->TestoFindAll(datiFiRe) : 0;
    };
    if (!datiFiRe.allTables)
        return trovaInPagina(currentTabDatiView());
    int totale = 0;
    // Covers the tables that have a tab; a hidden table has no page and contributes nothing to the
    // total.
    for (TabDatiView *pagina : PagineTabelle())
        totale += trovaInPagina(pagina);
    return totale;
}

void KorDataWindow::RifareVisualizzazione()
{
    // The progress counts tabs, one step each. When called for every window in turn, this level
    // lies inside the one opened by the window manager.
    WaitToolGuard attesa(AppText(AppText::WAIT_OPERAZIONEINCORSO), m_ui->tabWidget->count());
    WaitTool *strumento = attesa.GetWaitTool();
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        if (auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i)))
            pagina->RifareVisualizzazione();
        // After a cancel the remaining pages keep their old display.
        if (strumento && !strumento->Step())
            break;
    }
}

void KorDataWindow::RifareZoom()
{
    for (int i = 0; i < m_ui->tabWidget->count(); ++i) {
        if (auto *pagina = qobject_cast<KorUnitView *>(m_ui->tabWidget->widget(i)))
            pagina->RifareZoom();
    }
}

void KorDataWindow::notImplemented()
{
    QMessageBox::information(this,
                             QStringLiteral("Information"),
                             QStringLiteral("This function is not yet implemented"),
                             QMessageBox::Ok);
}

void KorDataWindow::PreferitiAggiorna(QString id, QString nome)
{
    PreferitiVisualizza(id, nome, 2);
}

void KorDataWindow::PreferitiModifica(QString id, QString nome)
{
    PreferitiVisualizza(id, nome, 3);
}

void KorDataWindow::DocInvoiceOpen(int, int, int, QString) {}

bool KorDataWindow::SchedaContoVisualizza(const QString &, int)
{
    return false;
}

void KorDataWindow::SchedaFatturaVisualizza(int, int, int, QString) {}

// Activation and display.

void KorDataWindow::AboutToActivate()
{
    if (m_azioneFinestra)
        m_azioneFinestra->setChecked(true);
    TabDatiView *pagina = currentTabDatiView();
    if (pagina && pagina->GetTableView()) {
        KorTableView *vista = pagina->GetTableView();
        // When the mouse is over the table, the activation probably comes from a click there; the
        // view then suspends editing on click for a moment, so that bringing the window forward
        // does not also open a cell editor.
        if (vista->rect().contains(vista->mapFromGlobal(QCursor::pos())))
            vista->StartTemporaryDisableEditOnClick();
    }
}

void KorDataWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The focus goes to the page after the base class has handled the event, so typing reaches the
    // table without a click.
    if (KorUnitView *pagina = currentUnitView())
        pagina->setFocus(Qt::OtherFocusReason);
}

void KorDataWindow::SoftwareKeyboardChanged(int height)
{
    // The spacer under the tabs takes the height of the on-screen keyboard and lifts the table
    // above it; height 0 closes the gap again.
    m_ui->verticalSpacer->changeSize(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A layout does not notice a changed spacer by itself, so it is invalidated; processing the
    // events applies the new geometry before the caller goes on.
    m_ui->verticalLayout->invalidate();
    QCoreApplication::processEvents();
}

// Closing.

void KorDataWindow::closeEvent(QCloseEvent *event)
{
    const WaitTool *attesa = Attesa();
    // No closing during a long operation, which may still be working on the pages or the document.
    if (attesa && attesa->IsActive()) {
        event->ignore();
        return;
    }
    if (m_cartella) {
        // The lock is a test for a save in progress: tryLock does not wait, a held mutex refuses
        // the close, and a free one is unlocked at once because the question below may itself lead
        // to a save.
        if (!m_cartella->GetMutexSalvataggio().tryLock()) {
            event->ignore();
            return;
        }
        m_cartella->GetMutexSalvataggio().unlock();
    }
    if (m_cartella && m_cartella->IsModificata()) {
        const QString testo =
            AppMsg(AppMsg::SALVAREKORAPP).GetTextProgramma().arg(m_cartella->GetTitolo(true));
        const QMessageBox::StandardButton risposta = ToolMgr::GetDialoghi()->question(
            testo,
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
            QMessageBox::Save);
        if (risposta == QMessageBox::Save) {
            // A failed or abandoned save keeps the window open, so the changes are not lost.
            if (!SalvaFile()) {
                event->ignore();
                return;
            }
        } else if (risposta != QMessageBox::Discard) {
            // Any answer other than Save and Discard, including a dismissed question, counts as
            // Cancel.
            event->ignore();
            return;
        }
    }
    // The neighbour is activated while this window is still in the list, because the step back is
    // counted from its position. With a single window the step wraps round to the window itself.
    if (auto *finestre = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager()))
        finestre->activatePreviousKorWindow();
    event->accept();
}
