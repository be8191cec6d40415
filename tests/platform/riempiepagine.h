#pragma once

// Whether the kernel fills a region's pages in one call, for the tests of the
// heaps and the kept memory that ask it to.
#include <unistd.h>

#include <cstddef>
#include <sys/mman.h>

// Kernels before 5.14 do not fill pages on request.
inline bool RiempiePagineSuRichiesta()
{
#if defined(MADV_POPULATE_WRITE)
    const size_t pagina = size_t(sysconf(_SC_PAGESIZE));
    void *zona = mmap(nullptr, pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (zona == MAP_FAILED)
        return false;
    const bool riempie = madvise(zona, pagina, MADV_POPULATE_WRITE) == 0;
    munmap(zona, pagina);
    return riempie;
#else
    return false;
#endif
}
