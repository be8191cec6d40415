#include "system/lavoroparallelo.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <atomic>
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
