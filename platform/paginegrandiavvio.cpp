// Linked into a program (not a library) to give it the allocator's huge pages
// from its first allocation: runs before main, with main's arguments.
#include "platform/paginegrandi.h"
#include "platform/processori.h"

#include <cstddef>

namespace {

void AlloAvvio(int, char **argv, char **)
{
    // On one processor the document is read and checked on the first
    // thread, into its heap; with more, other threads' heaps take most of it,
    // and the first heap's room kept would only raise the peak.
    constexpr size_t kRiserva = size_t(512) << 20;
    if (!korvel::RiavviaConPagineGrandi(argv) && korvel::ProcessoriConcessi() == 1)
        korvel::RiservaHeapConPagineGrandi(kRiserva);
}

// The C library calls these with argc, argv and envp; the priority section
// runs it before the program's other initialisers, so none runs twice.
__attribute__((section(".init_array.00101"), used)) void (*const kAllAvvio)(int, char **, char **)
    = &AlloAvvio;

} // namespace
