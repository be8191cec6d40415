/*
 * Keeps a list widget in step with the message manager: new ids are appended, deleted ones
 * removed, and a cleared list, a new filter or the end of a block leads to a rebuild from the
 * manager's ids. Two switches hold updates back: m_bloccato, between the progress tool's start and
 * finish, and test mode, which drops the manager connections. Rows keep only text, message id and
 * help topic, so a jump to a cell asks the manager for the message again.
 */
#include "ui/panes/wdgmessagelist.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/koraction.h"
#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/pr2app.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kordataunit.h"
#include "system/apptext.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/korvelplugins/risorseui.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace PannelliMessaggi {

// A message can outlive its document, so the document is checked with the manager before a window
// is shown. A null cartella is looked up from tabella.
void VaiACella(KorCartella *cartella, KorDataUnit *tabella, int riga, int ncd)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!mgr)
        return;
    KorCartella *documento = cartella;
    if (!documento && tabella)
        documento = mgr->GetCartellaDi(tabella);
    if (!documento || !mgr->EsisteCartella(documento))
        return;
    auto *finestre = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager());
    if (!finestre)
        return;
    // tabella is dereferenced only after the manager ties it to this same document; otherwise the
    // window opens without a position.
    if (tabella && mgr->GetCartellaDi(tabella) == documento)
        finestre->showKorWindow(documento, tabella->GetId(), riga, ncd);
    else
        finestre->showKorWindow(documento);
}

QString TestoSelezione(const QListWidget *lista)
{
    QString testo;
    for (const QListWidgetItem *item : lista->selectedItems())
        testo += item->text() + QLatin1Char('\n');
    return testo;
}

} // namespace PannelliMessaggi

MessageItemDelegate::MessageItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    RisorseUi::Inizializza();
    m_icona = Pr2App::GetIcon(QStringLiteral("help")).pixmap(12, 12);
}

// The square starts where the entry's preferred width ends and is as high as the row: with left 0,
// a size hint 180 wide and a row 16 high it covers x 180 to 195. paint() and editorEvent() both
// use it, so the drawn and the clickable place agree.
QRect MessageItemDelegate::RettangoloIcona(const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    const int lato = option.rect.height();
    return QRect(
        option.rect.left() + sizeHint(option, index).width(), option.rect.top(), lato, lato);
}

void MessageItemDelegate::paint(QPainter *painter,
                                const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (m_icona.isNull() || index.data(WdgMessageList::RuoloHelp).toString().isEmpty())
        return;
    const QRect quadrato = RettangoloIcona(option, index);
    // The pixmap may hold more device pixels than its logical size: 24 pixels at ratio 2 count as
    // 12, and in a square 16 high the icon then starts 2 below the top.
    const QSize dimensione = m_icona.size() / m_icona.devicePixelRatio();
    const QRect destinazione = QStyle::alignedRect(
        option.direction, Qt::AlignLeft | Qt::AlignVCenter, dimensione, quadrato);
    painter->drawPixmap(destinazione, m_icona);
}

// The press goes on to the base class even when it opened the help page. The whole square reacts,
// not just the pixmap.
bool MessageItemDelegate::editorEvent(QEvent *event,
                                      QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QString help = index.data(WdgMessageList::RuoloHelp).toString();
        if (mouse->button() == Qt::LeftButton && !help.isEmpty()
            && RettangoloIcona(option, index).contains(mouse->pos()))
            ApriHelpTopic(help);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

WdgMessageList::WdgMessageList(QWidget *parent)
    : QListWidget(parent)
    , m_msgMgr(ToolMgr::GetMsgMgr())
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);
    setItemDelegate(new MessageItemDelegate(this));

    m_timerConteggio = new QTimer(this);
    m_timerConteggio->setSingleShot(true);
    m_timerConteggio->setInterval(kRitardoConteggioMs);
    // Starting a running timer begins the interval anew, so changes at 0, 100 and 200 ms give one
    // signal at 450 ms.
    connect(m_timerConteggio, &QTimer::timeout, this, &WdgMessageList::messageCountChanged);

    m_actGoToRow = new QAction(tr("Go to row"), this);
    connect(m_actGoToRow, &QAction::triggered, this, &WdgMessageList::goToRowClicked);
    m_actOpenHelp = new QAction(AppText(AppText::APRI_GUIDA_UTENTE).GetTextProgramma(), this);
    connect(m_actOpenHelp, &QAction::triggered, this, &WdgMessageList::openHelp);
    auto *separatore = new QAction(this);
    separatore->setSeparator(true);
    m_actRicontrolla = new QAction(tr("Recheck"), this);
    connect(m_actRicontrolla, &QAction::triggered, this, &WdgMessageList::ricontrollaClicked);
    m_actCopy = new QAction(tr("Copy"), this);
    connect(m_actCopy, &QAction::triggered, this, &WdgMessageList::copyMessages);
    m_actClear = new QAction(tr("Clear all"), this);
    connect(m_actClear, &QAction::triggered, this, &WdgMessageList::clearClicked);
    addActions({m_actGoToRow, m_actOpenHelp, separatore, m_actRicontrolla, m_actCopy, m_actClear});
    setContextMenuPolicy(Qt::ActionsContextMenu);

    if (m_msgMgr) {
        // Stays outside m_connessioni, so Scollega() leaves it in place and the end of test mode
        // is still heard.
        connect(m_msgMgr, &MsgMgr::TestModeChanged, this, &WdgMessageList::testModeChanged);
        if (!m_msgMgr->IsTestMode())
            Collega();
    }
    WaitTool *attesa = ToolMgr::GetWaitTool() ? ToolMgr::GetWaitTool() : WaitTool::Instance();
    if (attesa) {
        connect(attesa, &WaitTool::started, this, &WdgMessageList::bloccaAggiornamenti);
        connect(attesa, &WaitTool::finished, this, &WdgMessageList::riprendiAggiornamenti);
    }
    connect(this, &QListWidget::itemDoubleClicked, this, &WdgMessageList::itemDoubleClicked);
    connect(this, &QListWidget::itemSelectionChanged, this, &WdgMessageList::itemSelectionChanged);
    // The current entry can move without a change of selection, for instance with Ctrl and an
    // arrow key, and AggiornaAzioni() depends on the current entry.
    connect(this, &QListWidget::currentItemChanged, this, &WdgMessageList::itemSelectionChanged);
    AggiornaAzioni();
}

QRect WdgMessageList::RettangoloHelp(int riga) const
{
    const QListWidgetItem *voce = item(riga);
    auto *delegato = qobject_cast<MessageItemDelegate *>(itemDelegate());
    if (!voce || !delegato)
        return QRect();
    QStyleOptionViewItem opzione = viewOptions();
    opzione.rect = visualItemRect(voce);
    return delegato->RettangoloIcona(opzione, indexFromItem(voce));
}

// Does nothing while connections are held, so a repeated call cannot attach the slots twice.
void WdgMessageList::Collega()
{
    if (!m_msgMgr || !m_connessioni.isEmpty())
        return;
    m_connessioni << connect(m_msgMgr, &MsgMgr::MessageAdded, this, &WdgMessageList::addMessage)
                  << connect(
                         m_msgMgr, &MsgMgr::MessageDeleted, this, &WdgMessageList::deleteMessage)
                  << connect(m_msgMgr, &MsgMgr::MessagesCleared, this, &WdgMessageList::aggiorna);
}

void WdgMessageList::Scollega()
{
    for (const QMetaObject::Connection &c : qAsConst(m_connessioni))
        disconnect(c);
    m_connessioni.clear();
}

void WdgMessageList::AggiornaAzioni()
{
    const bool corrente = currentItem() != nullptr;
    m_actGoToRow->setEnabled(corrente);
    m_actOpenHelp->setEnabled(corrente);
}

KorCartella *WdgMessageList::GetFiltroCartella() const
{
    return m_filtro.data();
}

// Rebuilds in the order of the manager's ids; Aggiungi() applies the filter. While blocked it does
// nothing, since riprendiAggiornamenti() rebuilds later.
void WdgMessageList::aggiorna()
{
    if (m_bloccato)
        return;
    // One repaint for the whole list instead of one per entry.
    const bool aggiornamenti = updatesEnabled();
    setUpdatesEnabled(false);
    clear();
    // Started here too, so that a list left empty is also reported.
    m_timerConteggio->start();
    if (m_msgMgr) {
        for (const qulonglong id : m_msgMgr->GetListaMessaggi())
            Aggiungi(id);
    }
    setUpdatesEnabled(aggiornamenti);
    AggiornaAzioni();
}

void WdgMessageList::bloccaAggiornamenti()
{
    m_bloccato = true;
}

void WdgMessageList::riprendiAggiornamenti()
{
    if (!m_bloccato)
        return;
    m_bloccato = false;
    aggiorna();
}

// Rows are remembered per filter, with null as the key of the unfiltered list. The old row has to
// be read before aggiorna() empties the list.
void WdgMessageList::setFiltroCartella(KorCartella *bc)
{
    const KorCartella *prima = m_filtro.data();
    if (currentRow() >= 0)
        m_righe.insert(prima, currentRow());
    else
        m_righe.remove(prima);

    m_filtro = bc;
    m_actRicontrolla->setEnabled(bc != nullptr);
    m_actGoToRow->setEnabled(true);
    if (bc == prima)
        return;
    // One connection per document is enough however often it is chosen; the lambda uses bc only as
    // a key and does not dereference it.
    if (bc && !m_osservate.contains(bc)) {
        // A closed document's address may come back for another one.
        m_osservate.insert(bc);
        connect(bc, &QObject::destroyed, this, [this, bc] {
            m_righe.remove(bc);
            m_osservate.remove(bc);
        });
    }
    aggiorna();
    // While blocked the list still shows the old entries; the row waits for the next visit.
    if (m_bloccato)
        return;

    // The list may have shrunk since the row was stored: row 7 with 5 entries left sets no current
    // row.
    const auto riga = m_righe.constFind(bc);
    if (riga == m_righe.constEnd() || *riga < 0 || *riga >= count())
        return;
    const int r = *riga;
    // Aims up to two rows further so that following entries show as well: with 10 entries, row 4
    // scrolls to 6, row 8 to 9, and row 9 stays at 9.
    scrollToItem(item(r + std::min(2, count() - r - 1)));
    setCurrentRow(r);
}

bool WdgMessageList::openHelp()
{
    const QListWidgetItem *corrente = currentItem();
    const QString help = corrente ? corrente->data(RuoloHelp).toString() : QString();
    if (help.isEmpty()) {
        QApplication::beep();
        return false;
    }
    ApriHelpTopic(help);
    return true;
}

void WdgMessageList::addMessage(qulonglong msgId)
{
    if (m_bloccato || !m_msgMgr)
        return;
    // Ids grow: one a rebuild already listed may still arrive from another thread.
    if (msgId <= m_ultimoId)
        return;
    Aggiungi(msgId);
}

// The id counts as handled before the filter is tested, so entries of other documents also move
// m_ultimoId on. Needs a living m_msgMgr, which both callers check.
void WdgMessageList::Aggiungi(qulonglong msgId)
{
    m_ultimoId = std::max(m_ultimoId, msgId);
    const MsgItem msg = m_msgMgr->GetMessaggio(msgId);
    if (m_filtro && msg.cartella != m_filtro.data())
        return;
    auto *item = new QListWidgetItem(msg.GetTestoCompleto(m_filtro.isNull(), false));
    item->setData(RuoloId, msgId);
    item->setData(RuoloHelp, msg.helpId);
    addItem(item);
    m_timerConteggio->start();
}

void WdgMessageList::copyMessages()
{
    QApplication::clipboard()->setText(PannelliMessaggi::TestoSelezione(this));
}

void WdgMessageList::deleteMessage(qulonglong msgId)
{
    // A deletion missed here is made up for by the rebuild after the block.
    if (m_bloccato)
        return;
    // Each id is listed once, and a full list drops its oldest, the first row.
    const int corrente = currentRow();
    for (int i = 0; i < count(); ++i) {
        if (item(i)->data(RuoloId).toULongLong() == msgId) {
            delete takeItem(i);
            m_timerConteggio->start();
            break;
        }
    }
    if (corrente >= 0 && corrente < count())
        setCurrentRow(corrente);
    AggiornaAzioni();
}

// Removes no rows itself; they go when the manager reports MessagesCleared.
void WdgMessageList::clearClicked()
{
    if (m_msgMgr)
        m_msgMgr->ClearList(m_filtro.data(), false);
}

void WdgMessageList::goToRowClicked()
{
    itemDoubleClicked(currentItem());
}

// Without a filter document, or when it has no application object, nothing happens.
void WdgMessageList::ricontrollaClicked()
{
    if (m_filtro && m_filtro->GetApplicazione())
        m_filtro->GetApplicazione()->Ricalcola();
}

void WdgMessageList::itemDoubleClicked(QListWidgetItem *item)
{
    if (!item || !m_msgMgr)
        return;
    const MsgItem msg = m_msgMgr->GetMessaggio(item->data(RuoloId).toULongLong());
    PannelliMessaggi::VaiACella(msg.cartella, msg.dataUnit, msg.riga, msg.colonna);
}

void WdgMessageList::itemSelectionChanged()
{
    AggiornaAzioni();
}

// Entering test mode keeps the rows on screen and only stops following the manager. Leaving it
// connects before the rebuild, so that no message falls between the two; one that comes both ways
// is stopped by m_ultimoId.
void WdgMessageList::testModeChanged(bool testModeOn)
{
    if (testModeOn) {
        Scollega();
        return;
    }
    Collega();
    aggiorna();
}

void WdgMessageList::keyPressEvent(QKeyEvent *event)
{
    // Handled here because the base view would copy just the current entry, not the whole
    // selection.
    if (event->matches(QKeySequence::Copy)) {
        copyMessages();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
