// Prints the tunables it runs with, "exec" when its process was started with
// huge pages asked for (the environment block the last exec gave it, which
// setenv does not change), then its arguments, one per line.
// With the one argument "--heap" it prints instead, twice, whether 300 MiB
// taken from its heap in 1 MiB blocks end in memory marked for huge pages
// ("hg" or "4k"): after the first time the blocks are returned; then whether
// the program chose huge pages for its regions ("chosen" or "not chosen"). With
// "--piccole" it prints the KiB of small pages resident in the mapping that
// holds the heap's room, once a block is taken from it.
#include "platform/paginegrandi.h"
#include "tests/platform/memoriamarcata.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void ProvaHeap()
{
    constexpr size_t kBlocco = size_t(1) << 20;
    for (int volta = 0; volta < 2; ++volta) {
        std::vector<void *> blocchi;
        for (int i = 0; i < 300; ++i) {
            blocchi.push_back(std::malloc(kBlocco));
            std::memset(blocchi.back(), 1, kBlocco);
        }
        std::printf("%s\n", MemoriaMarcata(blocchi.back()) ? "hg" : "4k");
        for (void *blocco : blocchi)
            std::free(blocco);
    }
    std::printf("%s\n", korvel::PagineGrandiSuRichiesta() ? "chosen" : "not chosen");
}

// The KiB resident in the mapping holding the address but not in huge pages.
long PiccoleResidenti(const void *indirizzo)
{
    FILE *file = std::fopen("/proc/self/smaps", "r");
    if (!file)
        return -1;
    const auto cercato = reinterpret_cast<uintptr_t>(indirizzo);
    bool dentro = false;
    long residenti = -1;
    long grandi = 0;
    char riga[512];
    while (std::fgets(riga, sizeof riga, file)) {
        unsigned long inizio = 0;
        unsigned long fine = 0;
        char trattino = 0;
        long valore = 0;
        if (std::sscanf(riga, "%lx%c%lx", &inizio, &trattino, &fine) == 3 && trattino == '-') {
            if (dentro)
                break;
            dentro = cercato >= inizio && cercato < fine;
        } else if (dentro && std::sscanf(riga, "Rss: %ld", &valore) == 1) {
            residenti = valore;
        } else if (dentro && std::sscanf(riga, "AnonHugePages: %ld", &valore) == 1) {
            grandi = valore;
        }
    }
    std::fclose(file);
    return residenti < 0 ? -1 : residenti - grandi;
}

// A block of a few MiB from the room's start reaches into its marked part.
void ProvaPiccole()
{
    constexpr size_t kBlocco = size_t(4) << 20;
    char *blocco = static_cast<char *>(std::malloc(kBlocco));
    const void *dentro = blocco + kBlocco - (size_t(1) << 20);
    std::printf("%s %ld\n", MemoriaMarcata(dentro) ? "hg" : "4k", PiccoleResidenti(dentro));
    std::free(blocco);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--heap") == 0) {
        ProvaHeap();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--piccole") == 0) {
        ProvaPiccole();
        return 0;
    }
    std::string ambiente;
    if (FILE *file = std::fopen("/proc/self/environ", "rb")) {
        char blocco[4096];
        size_t letti = 0;
        while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0)
            ambiente.append(blocco, letti);
        std::fclose(file);
    }
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("%s\n", tunables ? tunables : "(none)");
    // The C library may cut the block's tunables at their separators while it
    // reads them, so look for the entry anywhere in it.
    if (ambiente.find("glibc.malloc.hugetlb=1") != std::string::npos)
        std::printf("exec\n");
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    return 0;
}
