#include "platform/memoriafinoauscita.h"

#include "platform/paginegrandi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

// Every case runs in a process of its own: each starts with the room not
// yet allowed.
namespace {

using korvel::MemoriaFinoAUscita;

bool Allineato(const void *p)
{
    return reinterpret_cast<uintptr_t>(p) % MemoriaFinoAUscita::kAllineamento == 0;
}

TEST(MemoriaFinoAUscita, a_process_that_goes_on_gets_nothing_even_while_reading)
{
    const MemoriaFinoAUscita::Ambito lettura;
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(64), nullptr);
    const std::unique_ptr<char, decltype(&std::free)> heap(static_cast<char *>(std::malloc(64)),
                                                           &std::free);
    EXPECT_FALSE(MemoriaFinoAUscita::Contiene(heap.get()));
    EXPECT_FALSE(MemoriaFinoAUscita::Contiene(nullptr));
}

TEST(MemoriaFinoAUscita, pieces_only_while_reading_aligned_and_told_from_the_heap)
{
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(64), nullptr);
    std::vector<std::pair<char *, size_t>> pezzi;
    {
        const MemoriaFinoAUscita::Ambito lettura;
        for (const size_t byte : {size_t(1), size_t(24), size_t(16), size_t(100), size_t(4000)}) {
            char *p = static_cast<char *>(MemoriaFinoAUscita::Prendi(byte));
            ASSERT_NE(p, nullptr) << byte;
            EXPECT_TRUE(Allineato(p)) << byte;
            EXPECT_TRUE(MemoriaFinoAUscita::Contiene(p)) << byte;
            EXPECT_TRUE(MemoriaFinoAUscita::Contiene(p + byte - 1)) << byte;
            pezzi.emplace_back(p, byte);
        }
        // Written over their whole length, none overlaps another.
        for (size_t i = 0; i < pezzi.size(); ++i)
            std::fill_n(pezzi[i].first, pezzi[i].second, char('a' + i));
        for (size_t i = 0; i < pezzi.size(); ++i) {
            for (size_t j = 0; j < pezzi[i].second; ++j)
                ASSERT_EQ(pezzi[i].first[j], char('a' + i)) << i << " " << j;
        }
        // A large piece is the heap's, unless the chunk under way holds it.
        EXPECT_NE(MemoriaFinoAUscita::Prendi(MemoriaFinoAUscita::kBytePresaMassima), nullptr);
        EXPECT_EQ(MemoriaFinoAUscita::Prendi(MemoriaFinoAUscita::kBytePezzoInPaginePiccole),
                  nullptr);
        const std::unique_ptr<char, decltype(&std::free)> heap(static_cast<char *>(std::malloc(64)),
                                                               &std::free);
        EXPECT_FALSE(MemoriaFinoAUscita::Contiene(heap.get()));
    }
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(64), nullptr);
    // The pieces stay: nothing gives them back.
    EXPECT_EQ(pezzi.front().first[0], 'a');
}

TEST(MemoriaFinoAUscita, threads_cut_their_own_chunks)
{
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    const MemoriaFinoAUscita::Ambito lettura;
    constexpr int kThread = 4;
    constexpr int kPezzi = 20000;
    constexpr size_t kByte = 48;
    std::vector<std::vector<char *>> presi(kThread);
    std::vector<std::thread> thread;
    for (int t = 0; t < kThread; ++t) {
        thread.emplace_back([t, &presi] {
            for (int i = 0; i < kPezzi; ++i) {
                char *p = static_cast<char *>(MemoriaFinoAUscita::Prendi(kByte));
                if (!p)
                    return;
                std::fill_n(p, kByte, char(t));
                presi[t].push_back(p);
            }
        });
    }
    for (std::thread &t : thread)
        t.join();
    // In small pages, no 2 MiB a page table maps holds the pieces of two
    // threads.
    const bool piccole = korvel::RegioniInPaginePiccole();
    std::map<uintptr_t, int> threadDelBlocco;
    for (int t = 0; t < kThread; ++t) {
        ASSERT_EQ(presi[t].size(), size_t(kPezzi)) << t;
        for (char *p : presi[t]) {
            ASSERT_TRUE(MemoriaFinoAUscita::Contiene(p));
            for (size_t j = 0; j < kByte; ++j)
                ASSERT_EQ(p[j], char(t)) << "a piece written by two threads";
            if (piccole) {
                const int primo =
                    threadDelBlocco.emplace(reinterpret_cast<uintptr_t>(p) >> 21, t).first->second;
                ASSERT_EQ(primo, t) << "a page table shared by two threads' chunks";
            }
        }
    }
}

TEST(MemoriaFinoAUscita, past_its_limit_the_room_gives_nothing_more)
{
    constexpr size_t kLimite = size_t(2) << 20;
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti(kLimite));
    // A second call changes nothing.
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti(size_t(64) << 20));
    const MemoriaFinoAUscita::Ambito lettura;
    constexpr size_t kByte = 1024;
    size_t presi = 0;
    while (MemoriaFinoAUscita::Prendi(kByte) != nullptr) {
        ++presi;
        ASSERT_LE(presi * kByte, kLimite);
    }
    EXPECT_EQ(presi * kByte, kLimite);
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(16), nullptr);
}

} // namespace
