// Linked into a program (not a library) to give it the allocator's huge pages
// from its first allocation: runs before main, with main's arguments.
#include "platform/paginegrandi.h"

namespace {

void AlloAvvio(int, char **argv, char **)
{
    korvel::RiavviaConPagineGrandi(argv);
}

// The C library calls these with argc, argv and envp; the priority section
// runs it before the program's other initialisers, so none runs twice.
__attribute__((section(".init_array.00101"), used)) void (*const kAllAvvio)(int, char **, char **)
    = &AlloAvvio;

} // namespace
