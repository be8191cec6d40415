/*
 * Counts nested guards and, while the count is above zero, runs an application-wide event filter
 * that queues copies of the user's input instead of delivering it. The first guard installs the
 * filter; the last one removes it and posts the queue back. Each guard also blocks the signals of
 * up to two wait tools and later restores the state it found. The counter and the filter pointer
 * are shared by all guards.
 */
#include "base/services/senzautente.h"

#include "base/services/toolmgr.h"
#include "base/services/waittool.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QThread>
#include <QWheelEvent>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Changed on the GUI thread; atomic for the reads of other threads.
std::atomic<int> g_livelli{0};

bool InThreadGui()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// Qt owns the original event only for the length of its delivery, so the queue needs a copy of the
// concrete class. The types must match those of IsInputUtente: one missing here gives null and is
// delivered at once.
std::unique_ptr<QEvent> Copia(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(*static_cast<const QKeyEvent *>(event));
    case QEvent::Shortcut:
        return std::make_unique<QShortcutEvent>(*static_cast<const QShortcutEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return std::make_unique<QMouseEvent>(*static_cast<const QMouseEvent *>(event));
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(*static_cast<const QWheelEvent *>(event));
    case QEvent::InputMethod:
        return std::make_unique<QInputMethodEvent>(*static_cast<const QInputMethodEvent *>(event));
    default:
        return nullptr;
    }
}

// Installed on the application while the outermost guard lives.
class TrattieniInput : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!SenzaUtente::IsInputUtente(event))
            return false;
        std::unique_ptr<QEvent> copia = Copia(event);
        if (!copia)
            return false;
        // The QPointer turns null if the receiver is destroyed during the work.
        trattenuti.emplace_back(QPointer<QObject>(watched), std::move(copia));
        event->accept();
        return true;
    }

    // Posted, not sent: they reach their widgets from the event loop, after
    // the work, ahead of the input that came after them.
    void Rilascia()
    {
        // postEvent takes ownership, hence release(); events whose receiver is gone are freed with
        // the exchanged vector.
        for (auto &voce : std::exchange(trattenuti, {})) {
            if (!voce.first.isNull())
                QCoreApplication::postEvent(voce.first.data(), voce.second.release());
        }
    }

    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> trattenuti;
};

TrattieniInput *g_trattieni = nullptr;

} // namespace

SenzaUtente::SenzaUtente()
{
    if (g_livelli++ == 0) {
        g_trattieni = new TrattieniInput;
        QCoreApplication::instance()->installEventFilter(g_trattieni);
    }
    // The progress display processes events at every refresh: with the
    // tool's signals blocked it neither shows nor runs.
    m_attese[0] = ToolMgr::GetWaitTool();
    // The second slot is filled only when the two calls give different tools.
    if (WaitTool::Instance() != m_attese[0].data())
        m_attese[1] = WaitTool::Instance();
    for (int i = 0; i < 2; ++i) {
        if (!m_attese[i].isNull())
            m_bloccatiPrima[i] = m_attese[i]->blockSignals(true);
    }
}

SenzaUtente::~SenzaUtente()
{
    // blockSignals returned the earlier state, so an inner guard puts back "blocked" and only the
    // outermost one unblocks.
    for (int i = 1; i >= 0; --i) {
        if (!m_attese[i].isNull())
            m_attese[i]->blockSignals(m_bloccatiPrima[i]);
    }
    if (--g_livelli == 0) {
        // The filter comes off before the queue is posted, so the events now pass to their
        // receivers; the object is freed at the end of this block.
        std::unique_ptr<TrattieniInput> trattieni(std::exchange(g_trattieni, nullptr));
        if (QCoreApplication *app = QCoreApplication::instance())
            app->removeEventFilter(trattieni.get());
        trattieni->Rilascia();
    }
}

bool SenzaUtente::Attivo()
{
    return g_livelli.load() > 0 && InThreadGui();
}

bool SenzaUtente::IsInputUtente(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}
