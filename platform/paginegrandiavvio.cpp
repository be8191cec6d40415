// Linked into a program (not a library) to give it the allocator's huge pages
// from its first allocation: runs before main, with main's arguments.
#include "platform/paginegrandi.h"
#include "platform/processori.h"

#include <cstddef>

namespace {

void AlloAvvio(int, char **argv, char **)
{
    // On one or two processors the first thread's heap takes most of the
    // document: all of it on one, the rows of the batches it decodes and what
    // the recalculation gives on two. With more, other threads' heaps take
    // most of it, and the first heap's room kept would only raise the peak.
    constexpr size_t kRiserva = size_t(512) << 20;
    const int processori = korvel::ProcessoriConcessi();
    if (!korvel::RiavviaConPagineGrandi(argv) && processori >= 1 && processori <= 2)
        korvel::RiservaHeapConPagineGrandi(kRiserva);
}

// The C library calls these with argc, argv and envp; the priority section
// runs it before the program's other initialisers, so none runs twice.
__attribute__((section(".init_array.00101"), used)) void (*const kAllAvvio)(int, char **, char **)
    = &AlloAvvio;

} // namespace
