#include "platform/memoriafinoauscita.h"

#include "platform/paginegrandi.h"

#include <algorithm>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace korvel {

std::atomic<uintptr_t> MemoriaFinoAUscita::s_inizio{0};
std::atomic<size_t> MemoriaFinoAUscita::s_dimensione{0};
std::atomic<size_t> MemoriaFinoAUscita::s_usati{0};
std::atomic<size_t> MemoriaFinoAUscita::s_bytePezzo{kBytePezzoInPagineGrandi};
std::atomic<int> MemoriaFinoAUscita::s_ambiti{0};
__thread char *MemoriaFinoAUscita::t_libero = nullptr;
__thread char *MemoriaFinoAUscita::t_fine = nullptr;
__thread char *MemoriaFinoAUscita::t_fineChunk = nullptr;

bool MemoriaFinoAUscita::Consenti(size_t byteMassimi)
{
#if defined(__linux__)
    if (s_dimensione.load(std::memory_order_relaxed) != 0)
        return true;
    constexpr size_t kPaginaGrande = size_t(2) << 20;
    const size_t dimensione = (byteMassimi + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    if (dimensione == 0)
        return false;
    // Reserved only: pages are given as the chunks are first touched. One
    // huge page more lets the room start on a huge page's boundary.
    void *stanza = mmap(nullptr,
                        dimensione + kPaginaGrande,
                        PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE,
                        -1,
                        0);
    if (stanza == MAP_FAILED)
        return false;
    const uintptr_t inizio =
        (reinterpret_cast<uintptr_t>(stanza) + kPaginaGrande - 1) & ~uintptr_t(kPaginaGrande - 1);
#if defined(MADV_HUGEPAGE)
    if (PagineGrandiSuRichiesta())
        madvise(reinterpret_cast<void *>(inizio), dimensione, MADV_HUGEPAGE);
#endif
    s_bytePezzo.store(RegioniInPaginePiccole() ? kBytePezzoInPaginePiccole
                                               : kBytePezzoInPagineGrandi,
                      std::memory_order_relaxed);
    s_inizio.store(inizio, std::memory_order_relaxed);
    s_dimensione.store(dimensione, std::memory_order_release);
    return true;
#else
    (void)byteMassimi;
    return false;
#endif
}

MemoriaFinoAUscita::Ambito::Ambito()
    : m_attivo(s_dimensione.load(std::memory_order_relaxed) != 0)
{
    if (m_attivo)
        s_ambiti.fetch_add(1, std::memory_order_relaxed);
}

MemoriaFinoAUscita::Ambito::~Ambito()
{
    if (m_attivo)
        s_ambiti.fetch_sub(1, std::memory_order_relaxed);
}

bool MemoriaFinoAUscita::InUso()
{
    return s_ambiti.load(std::memory_order_relaxed) != 0
           && s_usati.load(std::memory_order_relaxed)
                  < s_dimensione.load(std::memory_order_acquire);
}

void MemoriaFinoAUscita::Popola(char *da, char *a)
{
#if defined(MADV_POPULATE_WRITE)
    // Where the system cannot, the pages come at their first touch.
    madvise(da, size_t(a - da), MADV_POPULATE_WRITE);
#endif
    t_fine = a;
}

void *MemoriaFinoAUscita::PrendiDaNuovoPezzo(size_t byte)
{
    // A large piece comes from the heap, and the chunk's rest stays for
    // smaller ones.
    if (byte > kBytePresaMassima)
        return nullptr;
    // The chunk under way goes on past the pages given so far.
    if (byte <= size_t(t_fineChunk - t_libero)) {
        char *const fine = t_fine + std::max(kBytePopolati, size_t(t_libero + byte - t_fine));
        Popola(t_fine, std::min(fine, t_fineChunk));
        char *const pezzo = t_libero;
        t_libero = pezzo + byte;
        return pezzo;
    }
    // Once the room is used up, the count is only read.
    const size_t dimensione = s_dimensione.load(std::memory_order_acquire);
    if (s_usati.load(std::memory_order_relaxed) >= dimensione)
        return nullptr;
    // The room's size is a multiple of either chunk size.
    const size_t bytePezzo = s_bytePezzo.load(std::memory_order_relaxed);
    const size_t usati = s_usati.fetch_add(bytePezzo, std::memory_order_relaxed);
    if (usati >= dimensione)
        return nullptr;
    char *pezzo = reinterpret_cast<char *>(s_inizio.load(std::memory_order_relaxed) + usati);
    t_libero = pezzo + byte;
    t_fineChunk = pezzo + bytePezzo;
    t_fine = t_fineChunk;
    if (bytePezzo == kBytePezzoInPaginePiccole) {
        t_fine = pezzo;
        Popola(pezzo, pezzo + kBytePopolati);
    }
    return pezzo;
}

} // namespace korvel
