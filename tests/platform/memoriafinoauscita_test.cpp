/*
 * Tests a memory room whose pieces stay until the process ends. Consenti must allow the room
 * first, and Prendi then gives pieces only while an Ambito is alive; otherwise it returns nullptr.
 * One helper takes and marks pieces from four threads, and two cases examine its result, for
 * overlap and for address layout. The cases for small pages skip themselves unless the binary was
 * started again as a child with huge pages turned off.
 */
#include "platform/memoriafinoauscita.h"

#include "platform/paginegrandi.h"
#include "tests/platform/riempiepagine.h"
#include "tests/support/processoproprio.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <sys/mman.h>
#include <thread>
#include <utility>
#include <vector>

// Every case runs in a process of its own (run whole, the binary starts one
// for each): each starts with the room not yet allowed.
namespace {

using korvel::MemoriaFinoAUscita;

bool Allineato(const void *p)
{
    return reinterpret_cast<uintptr_t>(p) % MemoriaFinoAUscita::kAllineamento == 0;
}

TEST(MemoriaFinoAUscita, a_process_that_goes_on_gets_nothing_even_while_reading)
{
    if (!korvel::NelProcessoProprio())
        return;
    // An Ambito alone is not enough: Consenti was not called, so Prendi still gives nothing.
    const MemoriaFinoAUscita::Ambito lettura;
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(64), nullptr);
    const std::unique_ptr<char, decltype(&std::free)> heap(static_cast<char *>(std::malloc(64)),
                                                           &std::free);
    EXPECT_FALSE(MemoriaFinoAUscita::Contiene(heap.get()));
    EXPECT_FALSE(MemoriaFinoAUscita::Contiene(nullptr));
}

TEST(MemoriaFinoAUscita, pieces_only_while_reading_aligned_and_told_from_the_heap)
{
    if (!korvel::NelProcessoProprio())
        return;
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    // Allowed, but with no Ambito alive yet. The same request is refused again once the block
    // below has ended.
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(64), nullptr);
    std::vector<std::pair<char *, size_t>> pezzi;
    {
        const MemoriaFinoAUscita::Ambito lettura;
        // The piece of 1 byte is followed by others, so the next start must be rounded up to stay
        // aligned.
        for (const size_t byte : {size_t(1), size_t(24), size_t(16), size_t(100), size_t(4000)}) {
            char *p = static_cast<char *>(MemoriaFinoAUscita::Prendi(byte));
            ASSERT_NE(p, nullptr) << byte;
            EXPECT_TRUE(Allineato(p)) << byte;
            EXPECT_TRUE(MemoriaFinoAUscita::Contiene(p)) << byte;
            // The last byte of the piece, so the whole length must be recognised and not just its
            // start.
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
        // Refused although the room is allowed and an Ambito is alive: a request of a whole
        // small-page chunk is left to the heap.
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

// kPezzi pieces of kByte bytes taken by each of kThread threads, each written
// with its thread's number.
constexpr int kThread = 4;
// With kByte at 48 this makes 960,000 bytes for each thread and 3,840,000 for the four.
constexpr int kPezzi = 20000;
constexpr size_t kByte = 48;

// The caller must have called Consenti and must keep an Ambito alive until this returns. That
// Ambito lives on the caller's thread and yet serves the new threads, so it holds for the process
// and not for one thread.
std::vector<std::vector<char *>> PresiDaQuattroThread()
{
    // Sized before any thread starts and never resized after. Each thread appends only to its own
    // presi[t], so no mutex is needed.
    std::vector<std::vector<char *>> presi(kThread);
    std::vector<std::thread> thread;
    for (int t = 0; t < kThread; ++t) {
        thread.emplace_back([t, &presi] {
            for (int i = 0; i < kPezzi; ++i) {
                char *p = static_cast<char *>(MemoriaFinoAUscita::Prendi(kByte));
                // A refused piece ends this thread early, and the caller sees it as a count below
                // kPezzi.
                if (!p)
                    return;
                std::fill_n(p, kByte, char(t));
                presi[t].push_back(p);
            }
        });
    }
    for (std::thread &t : thread)
        t.join();
    return presi;
}

TEST(MemoriaFinoAUscita, threads_cut_their_own_chunks)
{
    if (!korvel::NelProcessoProprio())
        return;
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    const MemoriaFinoAUscita::Ambito lettura;
    const std::vector<std::vector<char *>> presi = PresiDaQuattroThread();
    // The bytes are read back only after all threads have been joined, so a piece given out twice
    // would show the number of the other thread.
    for (int t = 0; t < kThread; ++t) {
        ASSERT_EQ(presi[t].size(), size_t(kPezzi)) << t;
        for (char *p : presi[t]) {
            ASSERT_TRUE(MemoriaFinoAUscita::Contiene(p));
            for (size_t j = 0; j < kByte; ++j)
                ASSERT_EQ(p[j], char(t)) << "a piece written by two threads";
        }
    }
}

// Whether the page at p is in memory.
bool Presente(const char *p)
{
    // mincore wants an address at the start of a page, so the mask clears the offset: with
    // 4096-byte pages, 0x12345 becomes 0x12000. A failed call counts as not present, and only the
    // lowest bit of the status byte tells residency.
    const uintptr_t pagina = uintptr_t(sysconf(_SC_PAGESIZE));
    unsigned char stato = 0;
    if (mincore(reinterpret_cast<void *>(reinterpret_cast<uintptr_t>(p) & ~(pagina - 1)),
                pagina,
                &stato)
        != 0)
        return false;
    return (stato & 1) != 0;
}

// This binary sets its regions in huge pages; the cases of small pages run
// in a child without them.
const char *const kFiglio = "KORVEL_MEMORIA_FIGLIO";

bool InPaginePiccole()
{
    // Both must hold: the variable marks the child, and the second call confirms that regions
    // really are in small pages.
    return qEnvironmentVariableIsSet(kFiglio) && korvel::RegioniInPaginePiccole();
}

TEST(MemoriaFinoAUscita, in_small_pages_the_cases_of_small_pages_pass)
{
    QProcess figlio;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kFiglio), QStringLiteral("1"));
    env.insert(QStringLiteral("KORVEL_HUGEPAGES"), QStringLiteral("0"));
    figlio.setProcessEnvironment(env);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=MemoriaFinoAUscitaInPaginePiccole.*")});
    ASSERT_TRUE(figlio.waitForFinished(60000));
    const QByteArray uscita = figlio.readAll();
    EXPECT_EQ(figlio.exitStatus(), QProcess::NormalExit) << uscita.constData();
    EXPECT_EQ(figlio.exitCode(), 0) << uscita.constData();
}

TEST(MemoriaFinoAUscitaInPaginePiccole, no_page_table_maps_the_chunks_of_two_threads)
{
    if (!InPaginePiccole())
        GTEST_SKIP() << "runs in a child in small pages";
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    const MemoriaFinoAUscita::Ambito lettura;
    const std::vector<std::vector<char *>> presi = PresiDaQuattroThread();
    std::map<uintptr_t, int> threadDelBlocco;
    for (int t = 0; t < kThread; ++t) {
        ASSERT_EQ(presi[t].size(), size_t(kPezzi)) << t;
        for (char *p : presi[t]) {
            // Shifting by 21 bits numbers the 2 MiB blocks, since 2 to the 21st is 2,097,152. With
            // 4 KiB pages on x86-64, one last-level page table maps just such a block.
            const uintptr_t blocco = reinterpret_cast<uintptr_t>(p) >> 21;
            // emplace leaves an existing entry alone, so second is the first thread seen in this
            // block, and a piece from another thread fails the comparison.
            ASSERT_EQ(threadDelBlocco.emplace(blocco, t).first->second, t)
                << "2 MiB holding pieces of two threads";
        }
    }
}

TEST(MemoriaFinoAUscitaInPaginePiccole, a_chunk_gets_its_pages_a_step_ahead_of_its_pieces)
{
    if (!InPaginePiccole())
        GTEST_SKIP() << "runs in a child in small pages";
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti());
    constexpr size_t kPasso = MemoriaFinoAUscita::kBytePopolati;
    const MemoriaFinoAUscita::Ambito lettura;
    char *primo = static_cast<char *>(MemoriaFinoAUscita::Prendi(64));
    ASSERT_NE(primo, nullptr);
    // The sums below count steps from primo, so it has to lie at the very start of a chunk.
    ASSERT_EQ(reinterpret_cast<uintptr_t>(primo) % MemoriaFinoAUscita::kBytePezzoInPaginePiccole,
              0u);
    if (!RiempiePagineSuRichiesta())
        GTEST_SKIP() << "the system does not give pages in advance";
    // The last byte of the first step is in memory and the next byte, which begins the second
    // step, is not. Nothing has been written yet, so the pages were given in advance and not by a
    // touch.
    EXPECT_TRUE(Presente(primo + kPasso - 1));
    EXPECT_FALSE(Presente(primo + kPasso)) << "pages given past the step";
    // Pieces up to the step's end, then one across it: the next step is
    // given and the piece stays where it was due.
    char *libero = primo + 64;
    // Stops with fewer than 2048 bytes left in the step, so the 2048-byte piece that follows must
    // cross its end.
    while (libero + 1024 <= primo + kPasso - 1024) {
        ASSERT_EQ(MemoriaFinoAUscita::Prendi(1024), libero);
        libero += 1024;
    }
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(2048), libero);
    EXPECT_TRUE(Presente(primo + 2 * kPasso - 1));
    EXPECT_FALSE(Presente(primo + 2 * kPasso));
    std::fill_n(libero, 2048, 'x');
    // Past the chunk's last step, the next chunk.
    char *fine = primo + MemoriaFinoAUscita::kBytePezzoInPaginePiccole;
    libero += 2048;
    // Fills the chunk until fewer than 1024 bytes remain, so that the next piece cannot fit and
    // has to come from another chunk.
    while (libero + 1024 <= fine) {
        ASSERT_EQ(MemoriaFinoAUscita::Prendi(1024), libero);
        libero += 1024;
    }
    char *dopo = static_cast<char *>(MemoriaFinoAUscita::Prendi(1024));
    ASSERT_NE(dopo, nullptr);
    // Not an equality, because the next chunk need not begin where this one ends.
    EXPECT_GE(dopo, fine);
    EXPECT_TRUE(Presente(dopo));
}

TEST(MemoriaFinoAUscita, past_its_limit_the_room_gives_nothing_more)
{
    if (!korvel::NelProcessoProprio())
        return;
    constexpr size_t kLimite = size_t(2) << 20;
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti(kLimite));
    // A second call changes nothing.
    ASSERT_TRUE(MemoriaFinoAUscita::Consenti(size_t(64) << 20));
    const MemoriaFinoAUscita::Ambito lettura;
    constexpr size_t kByte = 1024;
    size_t presi = 0;
    while (MemoriaFinoAUscita::Prendi(kByte) != nullptr) {
        ++presi;
        // Ends the loop if the limit is not kept, for instance if the second call's 64 MiB had
        // taken effect.
        ASSERT_LE(presi * kByte, kLimite);
    }
    // The limit is used to the last byte: 2048 pieces of 1024 make 2,097,152, with nothing spent
    // on headers between them. After that even 16 bytes are refused.
    EXPECT_EQ(presi * kByte, kLimite);
    EXPECT_EQ(MemoriaFinoAUscita::Prendi(16), nullptr);
}

} // namespace
