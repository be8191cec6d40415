/*
 * Shows the results held by the find manager as rows of text and lets the user jump to, copy,
 * repeat or clear them. The manager owns the results: a row keeps only the result's id, and its
 * position is looked up again when the user goes to it. Signals of the manager add and delete rows
 * or rebuild the list for the folder set as filter. Changes to the rows start one shared timer,
 * which announces the new count once things are quiet.
 */
#include "ui/panes/wdgfindlist.h"

#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/findmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/strufindreplace.h"
#include "system/appmsg.h"
#include "ui/docwindow/kdwindowmangager.h"
#include "ui/docwindow/kordatawindow.h"
#include "ui/panes/wdgmessagelist.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTimer>

// The find manager is fetched once and may be null; the list then stays empty and its commands do
// nothing that needs it.
WdgFindList::WdgFindList(QWidget *parent)
    : QListWidget(parent)
    , m_findMgr(ToolMgr::GetFindMgr())
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformItemSizes(true);

    // Each start() restarts a running timer, so a search that adds hundreds of rows in a burst
    // emits messageCountChanged once, after the last one, and not for every row.
    m_timerConteggio = new QTimer(this);
    m_timerConteggio->setSingleShot(true);
    m_timerConteggio->setInterval(kRitardoConteggioMs);
    connect(m_timerConteggio, &QTimer::timeout, this, &WdgFindList::messageCountChanged);

    m_actGoToRow = new QAction(tr("Go to row"), this);
    connect(m_actGoToRow, &QAction::triggered, this, &WdgFindList::goToRowClicked);
    auto *separatore = new QAction(this);
    separatore->setSeparator(true);
    m_actSearchAgain = new QAction(tr("Find again"), this);
    connect(m_actSearchAgain, &QAction::triggered, this, &WdgFindList::searchAgainClicked);
    m_actCopy = new QAction(tr("Copy"), this);
    connect(m_actCopy, &QAction::triggered, this, &WdgFindList::copyMessages);
    m_actClear = new QAction(tr("Clear all"), this);
    connect(m_actClear, &QAction::triggered, this, &WdgFindList::clearClicked);
    addActions({m_actGoToRow, separatore, m_actSearchAgain, m_actCopy, m_actClear});
    // Turns the actions added above into the right-click menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);

    if (m_findMgr) {
        connect(m_findMgr, &FindMgr::MessageAdded, this, &WdgFindList::addMessage);
        connect(m_findMgr, &FindMgr::MessageDeleted, this, &WdgFindList::deleteMessage);
        connect(m_findMgr, &FindMgr::MessagesCleared, this, &WdgFindList::aggiorna);
    }
    connect(this, &QListWidget::itemDoubleClicked, this, &WdgFindList::itemDoubleClicked);
    connect(this, &QListWidget::itemSelectionChanged, this, &WdgFindList::itemSelectionChanged);
    // The current item can change while the selection does not, and "Go to row" depends on the
    // current item, so both signals are needed.
    connect(this, &QListWidget::currentItemChanged, this, &WdgFindList::itemSelectionChanged);
    itemSelectionChanged();
}

QString WdgFindList::TestoRisultato(const InfoMessaggio &risultato, bool conNomeFile)
{
    MsgItem msg;
    msg.cartella = risultato.cartella;
    msg.dataUnit = risultato.tabella;
    msg.riga = risultato.riga;
    msg.colonna = risultato.colonna;
    // Without an extra text the fields move up one place. With messaggio "A" and testo2 "B", the
    // extra text becomes "A" and the text "B"; if testoExtra is "C", they become "C" and "A", and
    // testo2 is not used.
    msg.testoExtra = risultato.testoExtra.isEmpty() ? risultato.messaggio : risultato.testoExtra;
    msg.testo = risultato.testoExtra.isEmpty() ? risultato.testo2 : risultato.messaggio;
    msg.tipo = risultato.tipo;
    return msg.GetTestoCompleto(conNomeFile, false);
}

KorCartella *WdgFindList::GetFiltroCartella() const
{
    return m_filtro.data();
}

void WdgFindList::aggiorna()
{
    // The previous state is restored at the end, so a caller that had already switched updates off
    // keeps them off.
    const bool aggiornamenti = updatesEnabled();
    setUpdatesEnabled(false);
    clear();
    if (m_filtro && m_findMgr) {
        // Started before the loop, so a folder without results still gets its count announced.
        m_timerConteggio->start();
        for (const qulonglong id : m_findMgr->GetIdRisultati(m_filtro.data()))
            addMessage(id);
    }
    setUpdatesEnabled(aggiornamenti);
    itemSelectionChanged();
}

void WdgFindList::setFiltroCartella(KorCartella *bc)
{
    // Read before the assignment, to rebuild the list only when the folder really changes.
    const KorCartella *prima = m_filtro.data();
    m_filtro = bc;
    m_actGoToRow->setEnabled(true);
    if (bc != prima)
        aggiorna();
}

void WdgFindList::addMessage(qulonglong msgId)
{
    if (!m_findMgr)
        return;
    // The file name is part of the text only when no folder is set, as rows may then come from
    // different files.
    auto *item =
        new QListWidgetItem(TestoRisultato(m_findMgr->GetRisultato(msgId), m_filtro.isNull()));
    item->setData(RuoloId, msgId);
    addItem(item);
    m_timerConteggio->start();
}

void WdgFindList::copyMessages()
{
    QApplication::clipboard()->setText(PannelliMessaggi::TestoSelezione(this));
}

void WdgFindList::deleteMessage(qulonglong msgId)
{
    const int corrente = currentRow();
    // Goes backwards because taking a row out shifts the ones after it. takeItem hands over
    // ownership, so the item must be deleted here.
    for (int i = count() - 1; i >= 0; --i) {
        if (item(i)->data(RuoloId).toULongLong() == msgId) {
            delete takeItem(i);
            m_timerConteggio->start();
        }
    }
    // Keeps the cursor at the same height: if row 2 of 5 was current and is deleted, the row that
    // moved up into place 2 becomes current. If the last row went, the index is out of range and
    // Qt's own choice stands.
    if (corrente >= 0 && corrente < count())
        setCurrentRow(corrente);
    itemSelectionChanged();
}

// Clears the results in the manager, not the rows; these follow when its signals arrive.
void WdgFindList::clearClicked()
{
    if (m_findMgr)
        m_findMgr->ClearList(m_filtro.data());
}

void WdgFindList::goToRowClicked()
{
    itemDoubleClicked(currentItem());
}

void WdgFindList::searchAgainClicked()
{
    // The cast gives null for a missing window manager or one of another type, and the command
    // then does nothing, as it does without a current window.
    auto *finestre = qobject_cast<KDWindowMangager *>(ToolMgr::GetWindowManager());
    KorDataWindow *finestra = finestre ? finestre->currentKorWindow() : nullptr;
    if (!finestra)
        return;
    StruFindReplace ricerca;
    StruFindReplace::InitPosizioneRicerca(ricerca);
    // A count above zero ends here; otherwise a message reports the text that was not found.
    if (finestra->TestoFindAll(ricerca) > 0)
        return;
    if (MsgMgr *msgMgr = ToolMgr::GetMsgMgr())
        msgMgr->AggiungiMsgTestoExtra(
            AppMsg(AppMsg::ERR_TESTONONTROV), ricerca.searchText, nullptr);
}

void WdgFindList::itemDoubleClicked(QListWidgetItem *item)
{
    // Also covers "Go to row" without a current item, which passes null.
    if (!item || !m_findMgr)
        return;
    const InfoMessaggio risultato = m_findMgr->GetRisultato(item->data(RuoloId).toULongLong());
    PannelliMessaggi::VaiACella(
        risultato.cartella, risultato.tabella, risultato.riga, risultato.colonna);
}

void WdgFindList::itemSelectionChanged()
{
    m_actGoToRow->setEnabled(currentItem() != nullptr);
}

void WdgFindList::keyPressEvent(QKeyEvent *event)
{
    // Handled before the base class, whose own copy takes just the current item, not the whole
    // selection.
    if (event->matches(QKeySequence::Copy)) {
        copyMessages();
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
