/*
 * Tracks nested long operations as a stack of levels and reports text, progress and elapsed time
 * through signals. Inizia pushes a level, Step and the setters change the innermost one, and Fine
 * pops it; a pause is a level of its own. One timer serves two ends: it spaces out the refreshes
 * and measures the work, which a refresh outside a pause adds to a running total. While levels are
 * open and not paused, the event filter swallows key and mouse presses, and callbacks can be
 * deferred until the stack is empty.
 */
#include "base/services/waittool.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <memory>
#include <utility>

namespace {
WaitTool *g_instance = nullptr;
}

WaitTool::WaitTool()
    : m_beep([] { QApplication::beep(); })
{
#ifdef Q_OS_LINUX
    // Read at every step of long loops, against a refresh interval of tens
    // of milliseconds: the coarse clock is close enough at a fraction of the
    // fine one's cost.
    m_orologio = [] {
        timespec adesso{};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &adesso);
        return qint64(adesso.tv_sec) * 1000 + adesso.tv_nsec / 1000000;
    };
#else
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_orologio = [timer] {
        return timer->elapsed();
    };
#endif
    m_avvioTimer = m_orologio();
}

WaitTool::~WaitTool()
{
    SetCursoreOccupato(false);
    if (g_instance == this)
        g_instance = nullptr;
}

WaitTool *WaitTool::Instance()
{
    return g_instance;
}

void WaitTool::SetInstance(WaitTool *tool)
{
    g_instance = tool;
}

void WaitTool::SetOrologio(std::function<qint64()> orologio)
{
    m_orologio = std::move(orologio);
    // Readings of two clocks can't be compared, so the stretch being timed starts again on the new
    // one.
    m_avvioTimer = m_orologio();
}

void WaitTool::SetFunzioneBeep(std::function<void()> beep)
{
    m_beep = std::move(beep);
}

qint64 WaitTool::Trascorsi() const
{
    return m_orologio() - m_avvioTimer;
}

void WaitTool::RiavviaTimer()
{
    m_avvioTimer = m_orologio();
}

void WaitTool::AccumulaLavoro()
{
    // Time spent in a pause is not working time.
    if (!IsInPausa())
        m_totale += Trascorsi();
    // Restarted in either case, so no stretch is counted twice and paused time is dropped.
    RiavviaTimer();
}

void WaitTool::SetCursoreOccupato(bool on)
{
    // Qt keeps override cursors on a stack; the flag pairs each set with a single restore, however
    // often the same state is asked for.
    if (on == m_cursoreImpostato)
        return;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return;
    if (on)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
    m_cursoreImpostato = on;
}

void WaitTool::Inizia(const QString &text, qlonglong maxCount)
{
    Livello livello;
    livello.testo = text;
    // GetProgress divides by this, so 0 or a negative count becomes 1.
    livello.maxCount = std::max<qlonglong>(maxCount, 1);
    m_livelli.append(livello);
    // Only the outermost level resets the total and the cancelled state; an inner one keeps a
    // cancel already asked for.
    if (m_livelli.size() == 1) {
        RiavviaTimer();
        m_totale = 0;
        m_canceled = false;
        m_scaduto = false;
        if (!signalsBlocked())
            SetCursoreOccupato(true);
        emit started();
        Refresh();
    } else {
        RefreshSeScaduto();
    }
}

void WaitTool::Fine()
{
    if (m_livelli.isEmpty())
        return;
    const Livello tolto = m_livelli.takeLast();
    if (!m_livelli.isEmpty()) {
        const bool pausa = m_livelli.last().pausa;
        // Closing a pause over a working level brings the busy cursor back; closing a working
        // level over a pause removes it.
        if (pausa != tolto.pausa && !signalsBlocked())
            SetCursoreOccupato(!pausa);
        return;
    }
    // The last stretch of work belongs to the operation's total too.
    AccumulaLavoro();
    if (!signalsBlocked())
        SetCursoreOccupato(false);
    emit finished(tolto.testo);
    RilasciaRinviati();
}

void WaitTool::EseguiFuoriAttesa(QObject *contesto, std::function<void()> lavoro)
{
    if (!contesto || !lavoro)
        return;
    WaitTool *tool = Instance();
    // With no operation running the work is done at once, before this call returns; otherwise it
    // waits in the tool's list.
    if (!tool || !tool->IsActive()) {
        lavoro();
        return;
    }
    tool->m_rinviati.append({QPointer<QObject>(contesto), std::move(lavoro)});
}

void WaitTool::RilasciaRinviati()
{
    if (IsActive())
        return;
    // Posted, not run here: Fine is still inside the operation's code. A level
    // opened again before they run defers them once more.
    const auto rinviati = std::exchange(m_rinviati, {});
    for (const auto &voce : rinviati) {
        if (voce.first.isNull())
            continue;
        QObject *contesto = voce.first.data();
        // The context object also guards the queued call: Qt drops it if the object is destroyed
        // first, so the raw pointer isn't used after that.
        QMetaObject::invokeMethod(
            contesto,
            [contesto, lavoro = voce.second] { EseguiFuoriAttesa(contesto, lavoro); },
            Qt::QueuedConnection);
    }
}

void WaitTool::Pausa()
{
    if (m_livelli.isEmpty())
        return;
    if (!m_livelli.last().pausa && !signalsBlocked())
        SetCursoreOccupato(false);
    // Must come before the pause level is added, since afterwards AccumulaLavoro would discard the
    // work done up to here.
    AccumulaLavoro();
    Livello livello;
    livello.pausa = true;
    m_livelli.append(livello);
    Refresh();
}

void WaitTool::Riprendi()
{
    if (!IsInPausa())
        return;
    RiavviaTimer();
    Fine();
}

void WaitTool::Svuota()
{
    m_livelli.clear();
    m_canceled = false;
    m_scaduto = false;
    SetCursoreOccupato(false);
    emit finished(QString());
    RilasciaRinviati();
}

int WaitTool::GetProgress() const
{
    if (m_canceled)
        return 999;
    // Each level splits one step of the level above it. Outer 1 of 4 and inner 5 of 10: 250, then
    // 5 * 25 = 125 more, so 375. Once the weight falls below 1, deeper levels are skipped. The
    // result stays at 999 or less even when counts pass their maximum.
    float peso = 1000.0f;
    float somma = 0.0f;
    for (const Livello &l : m_livelli) {
        peso /= float(l.maxCount);
        somma += float(l.actualCount) * peso;
        if (peso < 1.0f)
            break;
    }
    return std::clamp(int(somma), 0, 999);
}

QString WaitTool::GetStato() const
{
    if (m_livelli.isEmpty())
        return QString();
    if (!m_showDetails)
        return m_livelli.first().testo;
    QStringList testi;
    for (const Livello &l : m_livelli) {
        if (!l.testo.isEmpty())
            testi.append(l.testo);
    }
    return testi.join(QStringLiteral("; "));
}

void WaitTool::Refresh()
{
    if (m_livelli.isEmpty()) {
        emit finished(QString());
        return;
    }
    // After a cancel no more progress is announced, but the time is still added up.
    if (!m_canceled)
        emit stateChanged(GetStato(), GetProgress());
    AccumulaLavoro();
}

void WaitTool::RefreshSeScaduto()
{
    if (Trascorsi() >= kIntervalloRefreshMs)
        Refresh();
}

void WaitTool::Cancel()
{
    m_canceled = true;
    emit canceled();
}

void WaitTool::SetActualCount(qlonglong count)
{
    if (!m_livelli.isEmpty())
        m_livelli.last().actualCount = count;
    RefreshSeScaduto();
}

void WaitTool::SetMaxCount(qlonglong _maxCount)
{
    if (!m_livelli.isEmpty())
        m_livelli.last().maxCount = std::max<qlonglong>(_maxCount, 1);
    RefreshSeScaduto();
}

void WaitTool::SetShowStatusDetails(bool showDetails)
{
    m_showDetails = showDetails;
    emit detailsEnabled(showDetails);
}

void WaitTool::SetText(QString cs)
{
    if (!m_livelli.isEmpty())
        m_livelli.last().testo = cs;
    RefreshSeScaduto();
}

bool WaitTool::Step(qlonglong incr)
{
    if (!m_livelli.isEmpty()) {
        m_livelli.last().actualCount += incr;
        RefreshSeScaduto();
    }
    // False tells the calling loop to stop; the tool itself ends no level on a cancel.
    return !m_canceled;
}

bool WaitTool::Step(QString cs, qlonglong incr)
{
    if (!m_livelli.isEmpty()) {
        m_livelli.last().testo = cs;
        m_livelli.last().actualCount += incr;
        RefreshSeScaduto();
    }
    return !m_canceled;
}

int WaitTool::TimeElapsed()
{
    if (m_livelli.isEmpty() || IsInPausa())
        return int(m_totale);
    return int(m_totale + Trascorsi());
}

int WaitTool::TimeToCompletion()
{
    if (m_livelli.isEmpty())
        return 0;
    const int t = TimeElapsed();
    const int p = GetProgress();
    if (p <= 0)
        return t;
    // Progress is in thousandths: 5000 ms at 250 gives 20 ms per thousandth, times the 750 left,
    // so 15000 ms.
    return (t / p) * (1000 - p);
}

bool WaitTool::eventFilter(QObject *watched, QEvent *event)
{
    if (m_livelli.isEmpty() || IsInPausa())
        return QObject::eventFilter(watched, event);
    // The cancel button, and a question asked in the middle, take their input.
    if (const auto *widget = qobject_cast<const QWidget *>(watched)) {
        const auto *pulsante = qobject_cast<const QWidget *>(m_pulsanteAnnulla.data());
        if (pulsante && (widget == pulsante || pulsante->isAncestorOf(widget)))
            return QObject::eventFilter(watched, event);
        const QWidget *modale = QApplication::activeModalWidget();
        if (modale && (widget == modale || modale->isAncestorOf(widget)))
            return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
        // Escape cancels and still beeps; returning true keeps the press from reaching the widget.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            Cancel();
        if (m_beep)
            m_beep();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_beep)
            m_beep();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}
