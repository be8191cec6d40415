#include "system/lavoroparallelo.h"

#include "platform/paginegrandi.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

int LavoroParallelo::ProcessoriDisponibili()
{
#ifdef Q_OS_LINUX
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (sched_getaffinity(0, sizeof insieme, &insieme) == 0) {
        const int n = CPU_COUNT(&insieme);
        if (n > 0)
            return n;
    }
#endif
    return std::max(1, QThread::idealThreadCount());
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

void LavoroParallelo::Esegui(int quanti,
                             const std::function<void(int)> &lavoro,
                             size_t memoriaPerThread)
{
    if (quanti <= 0)
        return;
    std::vector<std::exception_ptr> errori(static_cast<size_t>(quanti));
    const auto esegui = [&lavoro, &errori, memoriaPerThread](int indice) {
        try {
            if (indice > 0 && memoriaPerThread > 0)
                korvel::PreparaHeapThread(memoriaPerThread);
            lavoro(indice);
        } catch (...) {
            errori[static_cast<size_t>(indice)] = std::current_exception();
        }
    };
    std::vector<std::thread> altri;
    altri.reserve(static_cast<size_t>(quanti - 1));
    for (int t = 1; t < quanti; ++t)
        altri.emplace_back(esegui, t);
    esegui(0);
    for (std::thread &t : altri)
        t.join();
    for (const std::exception_ptr &errore : errori) {
        if (errore)
            std::rethrow_exception(errore);
    }
}

int LavoroParallelo::PerIntervalli(int numero,
                                   int minimo,
                                   const std::function<void(int, int, int)> &lavoro,
                                   int massimi)
{
    if (numero <= 0)
        return 0;
    const int parti = ThreadPer(std::max(1, numero / std::max(1, Minimo(minimo))), massimi);
    Esegui(parti, [&](int parte) {
        const int inizio = int(qint64(numero) * parte / parti);
        const int fine = int(qint64(numero) * (parte + 1) / parti);
        lavoro(parte, inizio, fine);
    });
    return parti;
}
