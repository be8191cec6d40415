#include "platform/registromessaggi.h"

#include <QByteArray>
#include <QString>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

struct Riga
{
    QByteArray testo;
    Riga *precedente;
};

void Scrittore();

// Made with the first line and never destroyed: the writer may still wait on
// it while the program exits.
struct Stato
{
    // Never joined: it sleeps until a line comes, and exit writes what is left.
    Stato() { std::thread(&Scrittore).detach(); }

    // Lines not yet written, the last logged first. Threads push without a
    // lock; the writer takes the whole list at once.
    std::atomic<Riga *> coda{nullptr};
    // Held by whoever writes to standard error, so that batches keep their order.
    std::mutex scrittura;
    std::mutex attesa;
    std::condition_variable sveglia;
    std::atomic<bool> writerDorme{false};
};

Stato &S()
{
    static Stato *const stato = new Stato;
    return *stato;
}

// Lines pile up this long while lines keep coming, written then in one go.
constexpr auto kRaccolta = std::chrono::milliseconds(1);

void ScriviTutto(const char *dati, size_t dimensione)
{
    while (dimensione > 0) {
        const ssize_t scritti = ::write(STDERR_FILENO, dati, dimensione);
        if (scritti < 0 && errno == EINTR)
            continue;
        if (scritti <= 0)
            return;
        dati += scritti;
        dimensione -= size_t(scritti);
    }
}

// The queued lines in the order logged, then ultima; the writing lock held. False
// when there was nothing to write.
bool ScriviCoda(const QByteArray &ultima = QByteArray())
{
    Riga *lista = S().coda.exchange(nullptr);
    if (!lista && ultima.isEmpty())
        return false;
    Riga *inOrdine = nullptr;
    int dimensione = ultima.size();
    while (lista) {
        Riga *prossima = lista->precedente;
        lista->precedente = inOrdine;
        inOrdine = lista;
        dimensione += lista->testo.size();
        lista = prossima;
    }
    QByteArray blocco;
    blocco.reserve(dimensione);
    while (inOrdine) {
        blocco += inOrdine->testo;
        Riga *scritta = inOrdine;
        inOrdine = inOrdine->precedente;
        delete scritta;
    }
    blocco += ultima;
    ScriviTutto(blocco.constData(), size_t(blocco.size()));
    return true;
}

void Scrittore()
{
    for (;;) {
        bool scritto;
        {
            std::lock_guard<std::mutex> guardia(S().scrittura);
            scritto = ScriviCoda();
        }
        if (scritto) {
            std::this_thread::sleep_for(kRaccolta);
            continue;
        }
        std::unique_lock<std::mutex> attesa(S().attesa);
        S().writerDorme = true;
        S().sveglia.wait(attesa, [] { return S().coda.load() != nullptr; });
        S().writerDorme = false;
    }
}

// Qt's default format, "%{if-category}%{category}: %{endif}%{message}", unless
// QT_MESSAGE_PATTERN asks for another (Qt formats that one under its lock).
QByteArray Formatta(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    static const bool modelloProprio = !qEnvironmentVariableIsEmpty("QT_MESSAGE_PATTERN");
    QString riga;
    if (modelloProprio) {
        riga = qFormatLogMessage(tipo, contesto, testo);
        if (riga.isNull())
            return QByteArray();
    } else if (contesto.category && std::strcmp(contesto.category, "default") != 0) {
        riga = QLatin1String(contesto.category) + QLatin1String(": ") + testo;
    } else {
        riga = testo;
    }
    QByteArray byte = riga.toLocal8Bit();
    byte += '\n';
    return byte;
}

} // namespace

namespace RegistroMessaggi {

void Installa()
{
    static std::once_flag fatto;
    std::call_once(fatto, [] {
        std::atexit(&Svuota);
        qInstallMessageHandler(&Gestore);
    });
}

void Svuota()
{
    std::lock_guard<std::mutex> guardia(S().scrittura);
    ScriviCoda();
}

void Gestore(QtMsgType tipo, const QMessageLogContext &contesto, const QString &testo)
{
    QByteArray riga = Formatta(tipo, contesto, testo);
    if (riga.isEmpty())
        return;
    if (tipo != QtDebugMsg && tipo != QtInfoMsg) {
        // Out before the program may end: a fatal message aborts next.
        std::lock_guard<std::mutex> guardia(S().scrittura);
        ScriviCoda(riga);
        return;
    }
    auto *nuova = new Riga{std::move(riga), S().coda.load(std::memory_order_relaxed)};
    while (!S().coda.compare_exchange_weak(nuova->precedente, nuova)) {
    }
    // The writer, once asleep, waits for a line: the first one wakes it.
    if (S().writerDorme) {
        std::lock_guard<std::mutex> attesa(S().attesa);
        S().sveglia.notify_one();
    }
}

} // namespace RegistroMessaggi
