/*
 * Links the panes into a chain headed by g_corrente, with one static handler for all of them.
 * Gestore() offers a message to the panes from newest to oldest, then calls the first handler down
 * the chain that is not itself. Ricevi() filters and prefixes in the emitting thread; Mostra()
 * appends and counts in the GUI thread, directly or through a queued call. g_mutex guards the
 * chain and each pane's m_inCoda.
 */
#include "ui/panes/wdgoutput.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QRecursiveMutex>
#include <QThread>
#include <QTimer>

namespace {
// Guards the chain of panes and their queues against the threads that log.
QRecursiveMutex g_mutex;
// The pane installed last; each pane knows the one it replaced.
WdgOutput *g_corrente = nullptr;
// A message written while this thread is inside the handler only goes on.
thread_local bool t_dentroGestore = false;

// Without an application object the answer is false, so a line is queued instead of touching the
// widget.
bool InThreadGui()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
} // namespace

WdgOutput::WdgOutput(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);

    m_timerConteggio = new QTimer(this);
    m_timerConteggio->setSingleShot(true);
    m_timerConteggio->setInterval(kRitardoConteggioMs);
    connect(m_timerConteggio, &QTimer::timeout, this, &WdgOutput::notifyMessageCountChanged);

    m_actCopy = new QAction(tr("Copy"), this);
    connect(m_actCopy, &QAction::triggered, this, &QTextEdit::copy);
    m_actSelectAll = new QAction(tr("Select all"), this);
    connect(m_actSelectAll, &QAction::triggered, this, &QTextEdit::selectAll);
    m_actClear = new QAction(tr("Clear all"), this);
    connect(m_actClear, &QAction::triggered, this, &WdgOutput::clearClicked);
    auto *separatore = new QAction(this);
    separatore->setSeparator(true);
    auto *livelli = new QActionGroup(this);
    livelli->setExclusive(true);
    m_actWarnings = new QAction(tr("Level Warnings"), livelli);
    m_actDebug = new QAction(tr("Level Debug"), livelli);
    m_actInfo = new QAction(tr("Level Info"), livelli);
    for (QAction *a : {m_actWarnings, m_actDebug, m_actInfo})
        a->setCheckable(true);
    m_actWarnings->setChecked(true);
    connect(m_actWarnings, &QAction::triggered, this, &WdgOutput::levelWarningClicked);
    connect(m_actDebug, &QAction::triggered, this, &WdgOutput::levelDebugClicked);
    connect(m_actInfo, &QAction::triggered, this, &WdgOutput::levelInfoClicked);
    addActions(
        {m_actCopy, m_actSelectAll, m_actClear, separatore, m_actWarnings, m_actDebug, m_actInfo});
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Comes last, when the pane is complete, because another thread may log at once. The lock
    // keeps Gestore() waiting until m_precedente is set.
    QMutexLocker lock(&g_mutex);
    m_panePrecedente = g_corrente;
    g_corrente = this;
    m_precedente = qInstallMessageHandler(&WdgOutput::Gestore);
}

// With panes A, B and C created in that order, removing B links C to A; removing A hands B the
// handler that A replaced and no earlier pane.
WdgOutput::~WdgOutput()
{
    QMutexLocker lock(&g_mutex);
    if (g_corrente == this) {
        g_corrente = m_panePrecedente;
        qInstallMessageHandler(m_precedente);
        return;
    }
    // Destroyed before a later pane: that pane now chains to what this one did.
    for (WdgOutput *p = g_corrente; p; p = p->m_panePrecedente) {
        if (p->m_panePrecedente == this) {
            p->m_panePrecedente = m_panePrecedente;
            p->m_precedente = m_precedente;
            break;
        }
    }
}

void WdgOutput::Gestore(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    QMutexLocker lock(&g_mutex);
    WdgOutput *pane = g_corrente;
    if (!pane)
        return;
    // Showing a line may itself log. Such a message skips the panes, which prevents endless
    // recursion, and the saved value keeps the flag set when the nested call returns.
    const bool rientro = t_dentroGestore;
    t_dentroGestore = true;
    QtMessageHandler avanti = nullptr;
    while (pane) {
        if (!rientro)
            pane->Ricevi(tipo, testo);
        avanti = pane->m_precedente;
        pane = avanti == &WdgOutput::Gestore ? pane->m_panePrecedente : nullptr;
    }
    t_dentroGestore = rientro;
    if (avanti && avanti != &WdgOutput::Gestore)
        avanti(tipo, contesto, testo);
}

void WdgOutput::Ricevi(QtMsgType tipo, const QString &testo)
{
    // Level Debug shows debug lines but not info, Level Info shows both; warnings, criticals and
    // fatals pass at each level. m_livello is atomic because the GUI thread may change it
    // meanwhile.
    const int livello = m_livello.load();
    QString prefisso;
    bool mostra = true;
    bool avviso = false;
    switch (tipo) {
    case QtDebugMsg:
        prefisso = QStringLiteral("Debug: ");
        mostra = livello == LivelloDebug || livello == LivelloInfo;
        break;
    case QtInfoMsg:
        prefisso = QStringLiteral("Info: ");
        mostra = livello == LivelloInfo;
        break;
    case QtWarningMsg:
        prefisso = QStringLiteral("Warning: ");
        avviso = true;
        break;
    case QtCriticalMsg:
        prefisso = QStringLiteral("Critical: ");
        avviso = true;
        break;
    case QtFatalMsg:
        prefisso = QStringLiteral("Fatal: ");
        avviso = true;
        break;
    default:
        mostra = false;
        break;
    }
    // An empty warning goes on with an empty riga, so that Mostra() counts it without adding a
    // line.
    const QString riga = mostra && !testo.isEmpty() ? prefisso + testo : QString();
    if (riga.isEmpty() && !avviso)
        return;
    // Lines already on their way to the GUI thread come first.
    if (InThreadGui() && m_inCoda == 0) {
        Mostra(riga, avviso);
        return;
    }
    ++m_inCoda;
    // Bound to this pane: Qt drops the call if the pane is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, riga, avviso] {
            {
                // The lock covers just the counter, so appending a queued line does not hold up
                // other threads that log.
                QMutexLocker lock(&g_mutex);
                --m_inCoda;
            }
            Mostra(riga, avviso);
        },
        Qt::QueuedConnection);
}

void WdgOutput::Mostra(const QString &riga, bool avviso)
{
    if (avviso)
        ++m_avvisi;
    if (riga.isEmpty())
        return;
    append(riga);
    ++m_messaggi;
    emit messageCountChanged(m_messaggi);
}

void WdgOutput::notifyMessageCountChanged()
{
    emit messageCountChanged(m_messaggi);
}

// Lines still queued arrive after this and count from zero.
void WdgOutput::clearClicked()
{
    clear();
    m_messaggi = 0;
    m_avvisi = 0;
    emit messageCountChanged(0);
}

// setChecked() keeps the menu right when the slot is called directly; it does not emit triggered,
// so the slot is not run again.
void WdgOutput::levelWarningClicked()
{
    m_livello = LivelloWarnings;
    m_actWarnings->setChecked(true);
}

void WdgOutput::levelDebugClicked()
{
    m_livello = LivelloDebug;
    m_actDebug->setChecked(true);
}

void WdgOutput::levelInfoClicked()
{
    m_livello = LivelloInfo;
    m_actInfo->setChecked(true);
}
