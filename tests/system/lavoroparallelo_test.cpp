#include "system/lavoroparallelo.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct CasoIntervalli
{
    int numero;
    int minimo;
    int thread; // forced, 0 for the machine's
    int massimi;
};

// The ranges cover 0..numero-1 once, in order, each at least minimo long
// unless there is one, and no more of them than the threads allowed.
TEST(LavoroParallelo, ranges_cover_every_item_once_in_order)
{
    const CasoIntervalli casi[] = {
        {0, 10, 4, 0},   {1, 10, 4, 0},    {9, 10, 4, 0},    {10, 1, 4, 0},
        {10, 3, 4, 0},   {1001, 7, 3, 0},  {100, 1, 16, 0},  {100, 1, 8, 2},
        {5, 1, 8, 0},    {100000, 16384, 0, 0},
    };
    for (const CasoIntervalli &caso : casi) {
        LavoroParallelo::threadDiProva = caso.thread;
        const auto ripristina = qScopeGuard([] { LavoroParallelo::threadDiProva = 0; });
        std::mutex blocco;
        std::vector<std::pair<int, int>> intervalli(64, {-1, -1});
        std::vector<std::atomic<int>> visti(size_t(caso.numero));
        const int parti = LavoroParallelo::PerIntervalli(
            caso.numero,
            caso.minimo,
            [&](int parte, int inizio, int fine) {
                for (int i = inizio; i < fine; ++i)
                    visti[size_t(i)].fetch_add(1);
                std::lock_guard<std::mutex> guardia(blocco);
                intervalli[size_t(parte)] = {inizio, fine};
            },
            caso.massimi);
        SCOPED_TRACE(testing::Message() << "n=" << caso.numero << " min=" << caso.minimo
                                        << " thread=" << caso.thread);
        if (caso.numero == 0) {
            EXPECT_EQ(parti, 0);
            continue;
        }
        ASSERT_GE(parti, 1);
        EXPECT_LE(parti, LavoroParallelo::ThreadMassimi());
        if (caso.massimi > 0) {
            EXPECT_LE(parti, caso.massimi);
        }
        int atteso = 0;
        for (int p = 0; p < parti; ++p) {
            EXPECT_EQ(intervalli[size_t(p)].first, atteso);
            EXPECT_GT(intervalli[size_t(p)].second, intervalli[size_t(p)].first);
            if (parti > 1) {
                EXPECT_GE(intervalli[size_t(p)].second - intervalli[size_t(p)].first, caso.minimo);
            }
            atteso = intervalli[size_t(p)].second;
        }
        EXPECT_EQ(atteso, caso.numero);
        for (int i = 0; i < caso.numero; ++i)
            ASSERT_EQ(visti[size_t(i)].load(), 1) << "item " << i;
    }
}

// Part 0 runs in the calling thread, every part once; the parts run side by
// side (each waits for all to have started); an exception of any part comes
// out of Esegui, after every part has ended.
TEST(LavoroParallelo, first_part_runs_here_and_exceptions_come_back_after_all_ended)
{
    const std::thread::id qui = std::this_thread::get_id();
    std::vector<std::thread::id> dove(4);
    std::atomic<int> finite{0};
    std::atomic<int> partite{0};
    LavoroParallelo::Esegui(4, [&](int parte) {
        dove[size_t(parte)] = std::this_thread::get_id();
        ++partite;
        if (parte > 0) {
            // Side by side: not one after the other in the caller.
            while (partite.load() < 4)
                std::this_thread::yield();
        }
        ++finite;
    });
    EXPECT_EQ(finite.load(), 4);
    EXPECT_EQ(dove[0], qui);

    // A split inside a part of another one, with every kept thread busy.
    std::atomic<int> interne{0};
    LavoroParallelo::Esegui(LavoroParallelo::ThreadMassimi(), [&](int) {
        LavoroParallelo::Esegui(3, [&](int) { ++interne; });
    });
    EXPECT_EQ(interne.load(), 3 * LavoroParallelo::ThreadMassimi());

    for (const int chi : {0, 2}) {
        finite = 0;
        EXPECT_THROW(LavoroParallelo::Esegui(
                         3,
                         [&](int parte) {
                             if (parte == chi)
                                 throw std::runtime_error("part failed");
                             std::this_thread::sleep_for(std::chrono::milliseconds(20));
                             ++finite;
                         },
                         1 << 20),
                     std::runtime_error);
        EXPECT_EQ(finite.load(), 2);
    }
}

// Splits of one part each, started one after the other while the earlier
// ones still run, get a thread each: every part waits for all to have
// started.
TEST(LavoroParallelo, single_part_splits_started_in_turn_run_side_by_side)
{
    LavoroParallelo::threadDiProva = 4;
    const auto ripristina = qScopeGuard([] { LavoroParallelo::threadDiProva = 0; });
    constexpr int kSplit = 3;
    std::atomic<int> partite{0};
    std::atomic<int> insieme{0};
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::vector<LavoroParallelo::InCorso> lavori;
    for (int i = 0; i < kSplit; ++i) {
        lavori.push_back(LavoroParallelo::Avvia(1, [&](int) {
            ++partite;
            while (partite.load() < kSplit && std::chrono::steady_clock::now() < limite)
                std::this_thread::yield();
            if (partite.load() == kSplit)
                ++insieme;
        }));
    }
    for (LavoroParallelo::InCorso &lavoro : lavori)
        lavoro.Attendi();
    EXPECT_EQ(insieme.load(), kSplit);
}

struct CasoInOrdine
{
    int parti;
    int thread;
    int finestra;
    int gruppo;
    int fermaA; // dai returns false at this part; -1 never
    int fallisceA; // prepara throws at this part; -1 never
};

// Every part is prepared once and given once, in order, in the calling
// thread, after its preparation ended; no part is prepared more than the
// window ahead of the parts given, nor before the group before it is given;
// a stop gives no later part, a failure neither the failed one nor any later.
TEST(LavoroParallelo, parts_prepared_side_by_side_are_given_in_order_within_the_window)
{
    const CasoInOrdine casi[] = {
        {0, 3, 4, 0, -1, -1},  {1, 3, 4, 0, -1, -1},   {50, 3, 4, 0, -1, -1},
        {50, 0, 4, 0, -1, -1}, {50, 7, 2, 0, -1, -1},  {50, 3, 1, 0, -1, -1},
        {50, 3, 8, 4, -1, -1}, {50, 3, 6, 6, -1, -1},  {50, 3, 4, 0, 17, -1},
        {50, 3, 8, 4, 9, -1},  {50, 3, 4, 0, -1, 23},  {50, 0, 4, 0, -1, 5},
        {50, 3, 8, 4, -1, 0},
    };
    const std::thread::id qui = std::this_thread::get_id();
    for (const CasoInOrdine &caso : casi) {
        SCOPED_TRACE(testing::Message() << "parts=" << caso.parti << " threads=" << caso.thread
                                        << " window=" << caso.finestra << " group="
                                        << caso.gruppo << " stop=" << caso.fermaA
                                        << " fail=" << caso.fallisceA);
        const int finestra = std::max(caso.finestra, caso.gruppo);
        std::vector<std::atomic<int>> preparate(size_t(caso.parti));
        std::vector<std::atomic<bool>> finite(size_t(caso.parti));
        std::atomic<int> date{0}; // parts given so far
        std::atomic<int> fuoriFinestra{0};
        std::vector<int> ordine;
        bool altroThread = false;
        bool nonPronta = false;
        const auto prepara = [&](int parte) {
            const int gia = date.load();
            if (parte >= gia + finestra)
                ++fuoriFinestra;
            if (caso.gruppo > 0 && gia < parte / caso.gruppo * caso.gruppo)
                ++fuoriFinestra;
            ++preparate[size_t(parte)];
            if (parte == caso.fallisceA)
                throw std::runtime_error("part failed");
            finite[size_t(parte)] = true;
        };
        const auto dai = [&](int parte) {
            altroThread = altroThread || std::this_thread::get_id() != qui;
            nonPronta = nonPronta || !finite[size_t(parte)].load();
            ordine.push_back(parte);
            // Time for the threads to take every part they may.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            date = parte + 1;
            return parte != caso.fermaA;
        };
        bool tutte = false;
        if (caso.fallisceA >= 0) {
            EXPECT_THROW(LavoroParallelo::InOrdine(caso.parti, caso.thread, caso.finestra,
                                                   caso.gruppo, prepara, dai),
                         std::runtime_error);
        } else {
            tutte = LavoroParallelo::InOrdine(caso.parti, caso.thread, caso.finestra,
                                              caso.gruppo, prepara, dai);
        }
        // A failure stops the giving at once: some parts before it may stay
        // ungiven.
        const int ultima = caso.fermaA >= 0 ? caso.fermaA + 1
                           : caso.fallisceA >= 0 ? std::min(caso.fallisceA, int(ordine.size()))
                                                 : caso.parti;
        EXPECT_EQ(tutte, caso.fermaA < 0 && caso.fallisceA < 0);
        ASSERT_EQ(int(ordine.size()), ultima);
        for (int p = 0; p < ultima; ++p)
            EXPECT_EQ(ordine[size_t(p)], p);
        EXPECT_FALSE(altroThread);
        EXPECT_FALSE(nonPronta);
        EXPECT_EQ(fuoriFinestra.load(), 0);
        for (int p = 0; p < caso.parti; ++p) {
            EXPECT_LE(preparate[size_t(p)].load(), 1) << "part " << p;
            if (p < ultima) {
                EXPECT_EQ(preparate[size_t(p)].load(), 1) << "part " << p;
            }
        }
    }

    // An exception of dai comes out too, and no later part is given.
    int ultimaData = -1;
    EXPECT_THROW(LavoroParallelo::InOrdine(
                     30, 3, 4, 0, [](int) {},
                     [&](int parte) {
                         ultimaData = parte;
                         if (parte == 7)
                             throw std::runtime_error("giving failed");
                         return true;
                     }),
                 std::runtime_error);
    EXPECT_EQ(ultimaData, 7);
}

// The preparations run side by side on the other threads while this one
// gives: a part waits until another one is being prepared at the same time.
// With one other thread, that other part is prepared here while the part to
// give is still under way there.
TEST(LavoroParallelo, parts_in_order_are_prepared_side_by_side)
{
    for (const int thread : {3, 1}) {
        SCOPED_TRACE(thread);
        std::atomic<int> inCorso{0};
        std::atomic<int> massimo{0};
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        LavoroParallelo::InOrdine(
            12, thread, 6, 0,
            [&](int) {
                const int ora = ++inCorso;
                int visto = massimo.load();
                while (ora > visto && !massimo.compare_exchange_weak(visto, ora)) {}
                while (massimo.load() < 2 && std::chrono::steady_clock::now() < limite)
                    std::this_thread::yield();
                --inCorso;
            },
            [](int) { return true; });
        EXPECT_GE(massimo.load(), 2);
    }
}

TEST(LavoroParallelo, processors_available_follow_the_affinity)
{
    EXPECT_GE(LavoroParallelo::ProcessoriDisponibili(), 1);
    LavoroParallelo::threadDiProva = 3;
    EXPECT_EQ(LavoroParallelo::ThreadMassimi(), 3);
    EXPECT_EQ(LavoroParallelo::ThreadPer(10, 2), 2);
    EXPECT_EQ(LavoroParallelo::ThreadPer(1), 1);
    LavoroParallelo::threadDiProva = 0;
    EXPECT_EQ(LavoroParallelo::ThreadMassimi(), LavoroParallelo::ProcessoriDisponibili());
}

} // namespace
