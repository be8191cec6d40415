#include "platform/paginegrandi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#if defined(__GLIBC__)
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdint>

namespace korvel {

namespace {

const char kTunable[] = "glibc.malloc.hugetlb";

// The system's huge-page mode allows them when a region asks ("always" or
// "madvise"); unreadable means no support.
bool SistemaLeOffre()
{
    FILE *file = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!file)
        return false;
    char riga[128] = {};
    const bool letta = std::fgets(riga, sizeof riga, file) != nullptr;
    std::fclose(file);
    return letta && std::strstr(riga, "[never]") == nullptr;
}

} // namespace

std::string TunablesConPagineGrandi(const char *attuale)
{
    const std::string testo = attuale ? attuale : "";
    // Entries are name=value separated by ':'.
    size_t inizio = 0;
    while (inizio <= testo.size()) {
        size_t fine = testo.find(':', inizio);
        if (fine == std::string::npos)
            fine = testo.size();
        const std::string voce = testo.substr(inizio, fine - inizio);
        if (voce.compare(0, sizeof kTunable - 1, kTunable) == 0
            && (voce.size() == sizeof kTunable - 1 || voce[sizeof kTunable - 1] == '='))
            return std::string();
        inizio = fine + 1;
    }
    std::string nuovo = testo;
    if (!nuovo.empty())
        nuovo += ':';
    nuovo += kTunable;
    nuovo += "=1";
    return nuovo;
}

bool RiavviaConPagineGrandi(char **argv)
{
    if (!argv || !argv[0])
        return false;
    // Asked for: on the machines measured the second start and the zeroing
    // of whole huge pages cost more than the page faults they save.
    const char *scelta = std::getenv("KORVEL_HUGEPAGES");
    if (!scelta || std::strcmp(scelta, "1") != 0)
        return false;
    // Valgrind would not follow the new start.
    const char *precaricate = std::getenv("LD_PRELOAD");
    if (precaricate && std::strstr(precaricate, "vgpreload"))
        return false;
    const std::string tunables = TunablesConPagineGrandi(std::getenv("GLIBC_TUNABLES"));
    if (tunables.empty() || !SistemaLeOffre())
        return false;
    // Set before the new start, so that a start that ignores it cannot loop.
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0)
        return false;
    execv("/proc/self/exe", argv);
    return false;
}

void PreparaHeapThread(size_t byte)
{
#if defined(__GLIBC__)
    // One block of that size from the heap makes it grow in one step. A block
    // above the allocator's threshold gets a mapping of its own instead, but
    // returning it raises the threshold to its size (up to 32 MiB): the second
    // one then comes from the heap.
    constexpr size_t kMassimo = 30u << 20;
    const size_t dimensione = std::min(byte, kMassimo);
    for (int volta = 0; volta < 2; ++volta) {
        void *volatile blocco = std::malloc(dimensione);
        std::free(blocco);
    }
#else
    (void)byte;
#endif
}

void PreparaHeapConPagine(size_t byte)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    // As PreparaHeapThread; the second block, from the heap, is given its
    // pages before it is returned to the heap's free top.
    constexpr size_t kMassimo = 30u << 20;
    const size_t dimensione = std::min(byte, kMassimo);
    if (dimensione == 0)
        return;
    static const size_t pagina = size_t(sysconf(_SC_PAGESIZE));
    for (int volta = 0; volta < 2; ++volta) {
        void *volatile blocco = std::malloc(dimensione);
        if (volta == 1 && blocco != nullptr) {
            const uintptr_t inizio = (reinterpret_cast<uintptr_t>(blocco) + pagina - 1) & ~(pagina - 1);
            const uintptr_t fine = (reinterpret_cast<uintptr_t>(blocco) + dimensione) & ~(pagina - 1);
            if (fine > inizio)
                madvise(reinterpret_cast<void *>(inizio), fine - inizio, MADV_POPULATE_WRITE);
        }
        std::free(blocco);
    }
#else
    PreparaHeapThread(byte);
#endif
}

} // namespace korvel
