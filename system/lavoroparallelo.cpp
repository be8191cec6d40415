#include "system/lavoroparallelo.h"

#include "platform/paginegrandi.h"
#include "platform/processori.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <pthread.h>
#endif

namespace {

// One part of a split, run by a kept thread or taken back by the caller.
struct Parte
{
    std::function<void()> lavoro;
};

// The threads of the splits, kept between them: a thread made for each split
// would start with an empty heap, which grows a page at a time. Never
// destroyed: its threads wait for work until the program ends.
class Pool
{
public:
    static Pool &Istanza()
    {
        static Pool *pool = new Pool;
        return *pool;
    }

    // At least that many threads.
    void Assicura(int quanti)
    {
        std::lock_guard<std::mutex> guardia(m_blocco);
        while (m_thread < quanti)
            NuovoThread();
    }
    // Queues the part; while more parts wait than threads do, a new thread
    // is made, up to massimi: splits of one part each, started one after
    // the other, then run side by side.
    void Metti(Parte *parte, int massimi)
    {
        {
            std::lock_guard<std::mutex> guardia(m_blocco);
            m_coda.push_back(parte);
            if (int(m_coda.size()) > m_liberi && m_thread < massimi) {
                NuovoThread();
                return;
            }
        }
        m_arrivata.notify_one();
    }
    // The part back when no thread has taken it yet.
    bool Riprendi(Parte *parte)
    {
        std::lock_guard<std::mutex> guardia(m_blocco);
        const auto it = std::find(m_coda.begin(), m_coda.end(), parte);
        if (it == m_coda.end())
            return false;
        m_coda.erase(it);
        return true;
    }

private:
    // Under the lock.
    void NuovoThread()
    {
        ++m_thread;
        std::thread([this] {
#ifdef Q_OS_LINUX
            // Named for profilers and debuggers.
            pthread_setname_np(pthread_self(), "korvel-lavoro");
#endif
            Lavora();
        }).detach();
    }

    void Lavora()
    {
        for (;;) {
            Parte *parte = nullptr;
            {
                std::unique_lock<std::mutex> attesa(m_blocco);
                // A thread told of a part stays counted until it takes one.
                ++m_liberi;
                m_arrivata.wait(attesa, [this] { return !m_coda.empty(); });
                --m_liberi;
                parte = m_coda.front();
                m_coda.pop_front();
            }
            parte->lavoro();
        }
    }

    std::mutex m_blocco;
    std::condition_variable m_arrivata;
    std::deque<Parte *> m_coda;
    int m_thread = 0;
    // Threads waiting for a part.
    int m_liberi = 0;
};

// Before each part: what a thread allocates stays (the rows it reads or
// checks), so its heap needs room again for every part, or it grows a page
// at a time.
void PreparaHeap(size_t byte)
{
    if (byte > 0)
        korvel::PreparaHeapThread(byte);
}

} // namespace

int LavoroParallelo::ProcessoriDisponibili()
{
    const int concessi = korvel::ProcessoriConcessi();
    return concessi > 0 ? concessi : std::max(1, QThread::idealThreadCount());
}

int LavoroParallelo::ThreadMassimi()
{
    return threadDiProva > 0 ? threadDiProva : ProcessoriDisponibili();
}

int LavoroParallelo::ThreadPer(int parti, int massimi)
{
    int quanti = std::min(ThreadMassimi(), parti);
    if (massimi > 0)
        quanti = std::min(quanti, massimi);
    return std::max(1, quanti);
}

struct LavoroParallelo::InCorso::Stato
{
    std::function<void(int)> lavoro;
    size_t memoriaPerThread = 0;
    std::vector<std::exception_ptr> errori;
    std::vector<Parte> parti;
    std::mutex blocco;
    std::condition_variable finita;
    int inCorso = 0;

    void Esegui(int indice)
    {
        try {
            lavoro(indice);
        } catch (...) {
            errori[static_cast<size_t>(indice)] = std::current_exception();
        }
    }
    void Attendi()
    {
        // A part no thread has taken yet runs here: the threads may be busy
        // with the parts of the split that called this one.
        Pool &pool = Pool::Istanza();
        for (Parte &parte : parti) {
            if (pool.Riprendi(&parte))
                parte.lavoro();
        }
        std::unique_lock<std::mutex> attesa(blocco);
        finita.wait(attesa, [this] { return inCorso == 0; });
    }
};

LavoroParallelo::InCorso::InCorso(Stato *stato)
    : d(stato)
{}

LavoroParallelo::InCorso::InCorso(InCorso &&altro) noexcept
    : d(altro.d)
{
    altro.d = nullptr;
}

LavoroParallelo::InCorso::~InCorso()
{
    if (d) {
        d->Attendi();
        delete d;
    }
}

void LavoroParallelo::InCorso::Attendi()
{
    if (!d)
        return;
    d->Attendi();
    std::unique_ptr<Stato> stato(d);
    d = nullptr;
    for (const std::exception_ptr &errore : stato->errori) {
        if (errore)
            std::rethrow_exception(errore);
    }
}

LavoroParallelo::InCorso
LavoroParallelo::Avvia(int quanti, std::function<void(int)> lavoro, size_t memoriaPerThread)
{
    auto *stato = new InCorso::Stato;
    stato->lavoro = std::move(lavoro);
    stato->memoriaPerThread = memoriaPerThread;
    quanti = std::max(0, quanti);
    stato->errori.resize(static_cast<size_t>(quanti));
    stato->parti.resize(static_cast<size_t>(quanti));
    stato->inCorso = quanti;
    for (int t = 0; t < quanti; ++t) {
        stato->parti[size_t(t)].lavoro = [stato, t] {
            if (stato->memoriaPerThread > 0)
                PreparaHeap(stato->memoriaPerThread);
            stato->Esegui(t);
            std::lock_guard<std::mutex> guardia(stato->blocco);
            if (--stato->inCorso == 0)
                stato->finita.notify_all();
        };
    }
    Pool &pool = Pool::Istanza();
    if (quanti > 0)
        pool.Assicura(quanti);
    const int massimi = ThreadMassimi();
    for (Parte &parte : stato->parti)
        pool.Metti(&parte, massimi);
    return InCorso(stato);
}

void LavoroParallelo::Esegui(int quanti,
                             const std::function<void(int)> &lavoro,
                             size_t memoriaPerThread)
{
    if (quanti <= 0)
        return;
    if (quanti == 1) {
        lavoro(0);
        return;
    }
    std::exception_ptr errore;
    InCorso altri = Avvia(
        quanti - 1, [&lavoro](int indice) { lavoro(indice + 1); }, memoriaPerThread);
    try {
        lavoro(0);
    } catch (...) {
        errore = std::current_exception();
    }
    altri.Attendi();
    if (errore)
        std::rethrow_exception(errore);
}

namespace {

// The shared state of InOrdine.
struct Sequenza
{
    const int parti;
    const int finestra;
    std::mutex blocco;
    // A part may be taken / a part is prepared or the run stops.
    std::condition_variable lavoro;
    std::condition_variable pronta;
    int prossima = 0; // the next part to take
    int limite = 0; // parts below it may be taken
    std::vector<char> pronte; // by place: prepared, not given yet
    bool fermo = false;
    std::exception_ptr errore;

    Sequenza(int quante, int posti)
        : parti(quante)
        , finestra(posti)
        , pronte(size_t(posti), 0)
    {}

    // Runs the part; under no lock.
    void Prepara(int parte, const std::function<void(int)> &prepara)
    {
        std::exception_ptr fallita;
        try {
            prepara(parte);
        } catch (...) {
            fallita = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> guardia(blocco);
            pronte[size_t(parte % finestra)] = 1;
            if (fallita) {
                if (!errore)
                    errore = fallita;
                fermo = true;
            }
        }
        pronta.notify_one();
        if (fallita)
            lavoro.notify_all();
    }
};

} // namespace

bool LavoroParallelo::InOrdine(int parti,
                               int thread,
                               int finestra,
                               int gruppo,
                               const std::function<void(int)> &prepara,
                               const std::function<bool(int)> &dai,
                               size_t memoriaPerParte)
{
    if (parti <= 0)
        return true;
    finestra = std::max({1, finestra, gruppo});
    Sequenza s(parti, finestra);
    s.limite = std::min(parti, gruppo > 0 ? gruppo : finestra);
    std::optional<InCorso> altri;
    if (thread > 0) {
        altri.emplace(Avvia(std::min(thread, parti), [&s, &prepara, memoriaPerParte](int) {
            for (;;) {
                int parte = 0;
                {
                    std::unique_lock<std::mutex> attesa(s.blocco);
                    s.lavoro.wait(attesa, [&s] {
                        return s.fermo || s.prossima >= s.parti || s.prossima < s.limite;
                    });
                    if (s.fermo || s.prossima >= s.parti)
                        return;
                    parte = s.prossima++;
                }
                PreparaHeap(memoriaPerParte);
                s.Prepara(parte, prepara);
            }
        }));
    }
    // On every way out: the threads stop and are waited for.
    const auto ferma = [&s, &altri] {
        {
            std::lock_guard<std::mutex> guardia(s.blocco);
            s.fermo = true;
        }
        s.lavoro.notify_all();
        if (altri)
            altri->Attendi();
    };
    bool tutte = true;
    try {
        for (int parte = 0; parte < parti; ++parte) {
            const size_t posto = size_t(parte % finestra);
            {
                std::unique_lock<std::mutex> attesa(s.blocco);
                while (!s.pronte[posto] && !s.fermo) {
                    if (s.prossima < s.limite) {
                        // Rather than wait, the next part not taken yet
                        // (this one, when no thread has taken it) is
                        // prepared here.
                        const int presa = s.prossima++;
                        attesa.unlock();
                        s.Prepara(presa, prepara);
                        attesa.lock();
                        continue;
                    }
                    s.pronta.wait(attesa);
                }
                if (s.fermo) {
                    tutte = false;
                    break;
                }
                s.pronte[posto] = 0;
            }
            if (!dai(parte)) {
                tutte = false;
                break;
            }
            int limite = 0;
            if (gruppo <= 0)
                limite = std::min(parti, parte + 1 + finestra);
            else if ((parte + 1) % gruppo == 0)
                limite = std::min(parti, parte + 1 + gruppo);
            if (limite > 0) {
                bool alzato = false;
                {
                    std::lock_guard<std::mutex> guardia(s.blocco);
                    alzato = limite > s.limite;
                    s.limite = std::max(s.limite, limite);
                }
                if (alzato) {
                    if (gruppo > 0)
                        s.lavoro.notify_all();
                    else
                        s.lavoro.notify_one();
                }
            }
        }
    } catch (...) {
        std::lock_guard<std::mutex> guardia(s.blocco);
        if (!s.errore)
            s.errore = std::current_exception();
        tutte = false;
    }
    ferma();
    if (s.errore)
        std::rethrow_exception(s.errore);
    return tutte;
}

int LavoroParallelo::PerIntervalli(int numero,
                                   int minimo,
                                   const std::function<void(int, int, int)> &lavoro,
                                   int massimi,
                                   size_t memoriaPerThread)
{
    if (numero <= 0)
        return 0;
    const int parti = ThreadPer(std::max(1, numero / std::max(1, Minimo(minimo))), massimi);
    Esegui(
        parti,
        [&](int parte) {
            const int inizio = int(qint64(numero) * parte / parti);
            const int fine = int(qint64(numero) * (parte + 1) / parti);
            lavoro(parte, inizio, fine);
        },
        memoriaPerThread);
    return parti;
}
