// Prints the tunables it runs with, "exec" when its process was started with
// huge pages asked for (the environment block the last exec gave it, which
// setenv does not change), then its arguments, one per line.
// With the one argument "--heap" it prints instead, twice, whether 300 MiB
// taken from its heap in 1 MiB blocks end in memory marked for huge pages
// ("hg" or "4k"): after the first time the blocks are returned.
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
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--heap") == 0) {
        ProvaHeap();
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
