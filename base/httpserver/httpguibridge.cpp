/*
 * Lets other threads run a function on the GUI thread and wait for its end. Esegui queues a task
 * and posts EseguiNelGui, which puts it off while an operation or another task is running there.
 * The task's state, changed under the one mutex of Ponte, decides who wins: the GUI thread that
 * starts it, or the caller's deadline or Chiudi that cancels it.
 */
#include "base/httpserver/httpguibridge.h"

#include "base/httpserver/httpresponse.h"
#include "base/services/senzautente.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>

namespace {
// While a progress level is open the GUI thread runs a nested loop of a running
// operation; a queued task looks again after this many milliseconds.
constexpr int kRitentaMs = 20;

// InCoda leads either to InCorso and then Fatto, or to Annullato; a task that has started is no
// longer cancelled.
enum class Stato { InCoda, InCorso, Fatto, Annullato };

// Shared by the waiting caller and the call posted to the GUI thread, so it outlives a caller that
// gave up.
struct Compito
{
    std::function<void()> fn;
    Stato stato = Stato::InCoda;
};

struct Ponte
{
    std::mutex mutex;
    std::condition_variable cambiato;
    std::list<std::shared_ptr<Compito>> inCoda;
    bool aperto = true;
    // The same, for a look without the lock.
    std::atomic<bool> apertoLettura{true};
    std::atomic<int> timeoutMs{HttpGuiBridge::kTimeoutPredefinitoMs};
};

Ponte &P()
{
    static Ponte ponte;
    return ponte;
}

bool OperazioneInCorso()
{
    const WaitTool *attesa = ToolMgr::GetWaitTool();
    return attesa && attesa->IsActive();
}

// A task is no user's work: nothing in it opens a box or processes events,
// so the user's input is never delivered inside it.
void EseguiSenzaUtente(const std::function<void()> &fn)
{
    const SenzaUtente senzaUtente;
    fn();
}

// The caller holds the mutex, which is not recursive, so it is not locked here.
void Togli(const std::shared_ptr<Compito> &compito)
{
    P().inCoda.remove(compito);
}

void EseguiNelGui(const std::shared_ptr<Compito> &compito)
{
    {
        std::lock_guard<std::mutex> lock(P().mutex);
        // A cancelled task stops here instead of setting the timer again.
        if (compito->stato != Stato::InCoda)
            return;
    }
    // Nor inside another task, whose script engine may process events.
    if (OperazioneInCorso() || SenzaUtente::Attivo()) {
        QTimer::singleShot(
            kRitentaMs, QCoreApplication::instance(), [compito] { EseguiNelGui(compito); });
        return;
    }
    {
        // The caller may have given up since the first look. Check and start share one lock, so fn
        // never runs after its caller has left.
        std::lock_guard<std::mutex> lock(P().mutex);
        if (compito->stato != Stato::InCoda)
            return;
        compito->stato = Stato::InCorso;
        Togli(compito);
    }
    // Runs without the mutex, so other threads can still queue tasks or time out meanwhile.
    EseguiSenzaUtente(compito->fn);
    {
        std::lock_guard<std::mutex> lock(P().mutex);
        compito->stato = Stato::Fatto;
    }
    P().cambiato.notify_all();
}
} // namespace

bool HttpGuiBridge::Esegui(const std::function<void()> &fn, int timeoutMs)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // Waiting here would block the very thread that must run the task; this path works even while
    // the bridge is closed.
    if (QThread::currentThread() == app->thread()) {
        EseguiSenzaUtente(fn);
        return true;
    }
    if (timeoutMs <= 0)
        timeoutMs = TimeoutPredefinito();

    auto compito = std::make_shared<Compito>();
    compito->fn = fn;
    Ponte &ponte = P();
    // Held from the look at aperto until the wait, so Chiudi either finds the task in the list or
    // has it refused.
    std::unique_lock<std::mutex> lock(ponte.mutex);
    if (!ponte.aperto)
        return false;
    ponte.inCoda.push_back(compito);
    QMetaObject::invokeMethod(
        app, [compito] { EseguiNelGui(compito); }, Qt::QueuedConnection);

    // A fixed point in time: other tasks' notifications wake this thread too and must not extend
    // the wait. With 500 ms, a wake-up after 200 leaves 300.
    const auto scadenza = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (compito->stato == Stato::InCoda) {
        if (ponte.cambiato.wait_until(lock, scadenza) == std::cv_status::timeout
            && compito->stato == Stato::InCoda) {
            compito->stato = Stato::Annullato;
            Togli(compito);
            return false;
        }
    }
    // Once started, the task uses this thread's data: wait for its end.
    while (compito->stato == Stato::InCorso)
        ponte.cambiato.wait(lock);
    return compito->stato == Stato::Fatto;
}

void HttpGuiBridge::RispondiOccupato(HttpResponse &response)
{
    response.setStatus(503, "service unavailable");
    response.setHeader("Content-Type", "text/plain; charset=utf-8");
    response.write("503 Service unavailable", true);
}

void HttpGuiBridge::SetTimeoutPredefinito(int timeoutMs)
{
    P().timeoutMs = timeoutMs > 0 ? timeoutMs : kTimeoutPredefinitoMs;
}

int HttpGuiBridge::TimeoutPredefinito()
{
    return P().timeoutMs;
}

void HttpGuiBridge::Chiudi()
{
    Ponte &ponte = P();
    {
        std::lock_guard<std::mutex> lock(ponte.mutex);
        ponte.aperto = false;
        ponte.apertoLettura = false;
        // A running task has already left the list, so its caller still waits for its end.
        for (const std::shared_ptr<Compito> &compito : ponte.inCoda)
            compito->stato = Stato::Annullato;
        ponte.inCoda.clear();
    }
    ponte.cambiato.notify_all();
}

void HttpGuiBridge::Apri()
{
    std::lock_guard<std::mutex> lock(P().mutex);
    P().aperto = true;
    P().apertoLettura = true;
}

bool HttpGuiBridge::IsAperto()
{
    return P().apertoLettura.load();
}
