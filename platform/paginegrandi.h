#pragma once

#include <string>

// The allocator's transparent huge pages. Large documents touch hundreds of
// megabytes of fresh heap; with 4 KiB pages each first touch is a page fault,
// and on some machines faults cost more than the work. The C library takes its
// allocator settings from the environment at start only, so a program that
// wants them runs itself again once with the setting added.
namespace korvel {

// The tunables text `attuale` (may be null) with the allocator's huge pages
// asked for; empty when `attuale` already decides them.
std::string TunablesConPagineGrandi(const char *attuale);

// Runs this program again with huge pages asked for and does not return,
// unless they are decided already, switched off (KORVEL_HUGEPAGES=0), not
// offered by the system, the program runs under valgrind, or the new start
// fails: then it returns false and the program goes on as it is.
bool RiavviaConPagineGrandi(char **argv);

} // namespace korvel
