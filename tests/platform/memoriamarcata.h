#pragma once

// Whether the mapping holding an address is marked for huge pages, as the
// process's own map says; for the huge-page tests and their probe program.
#include <cstdint>
#include <cstdio>
#include <cstring>

inline bool MemoriaMarcata(const void *indirizzo)
{
    FILE *file = std::fopen("/proc/self/smaps", "r");
    if (!file)
        return false;
    const auto cercato = reinterpret_cast<uintptr_t>(indirizzo);
    bool dentro = false;
    bool marcata = false;
    char riga[512];
    while (std::fgets(riga, sizeof riga, file)) {
        unsigned long inizio = 0;
        unsigned long fine = 0;
        char trattino = 0;
        if (std::sscanf(riga, "%lx%c%lx", &inizio, &trattino, &fine) == 3 && trattino == '-') {
            dentro = cercato >= inizio && cercato < fine;
        } else if (dentro && std::strncmp(riga, "VmFlags:", 8) == 0) {
            marcata = std::strstr(riga, " hg") != nullptr;
            break;
        }
    }
    std::fclose(file);
    return marcata;
}
