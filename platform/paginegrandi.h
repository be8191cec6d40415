#pragma once

#include <cstddef>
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

// Whether the system under `sysfs` (the kernel's "/sys") gives free memory
// back to the host it runs on, as a virtual machine's memory balloon with
// free page reporting does. Such a system reports free blocks of a huge page
// and more: a huge page taken later mostly lands on memory the host gives
// again, 4 KiB at a time, at its first touch, which there costs several
// times the faults of small pages. The program's own regions are then left
// in small pages unless KORVEL_HUGEPAGES=regions asks for them or
// PagineGrandiCostanoMenoQui finds huge pages cheaper all the same.
bool MemoriaLiberaResaAllOspite(const std::string &sysfs);

// Whether a huge page whose first touch took `grande` microseconds costs
// clearly less than the small pages it stands for, whose first touches took
// `piccole` in all; false when either is not a measure (zero or negative).
bool PagineGrandiCostanoMeno(double grande, double piccole);

// PagineGrandiCostanoMeno measured now, on fresh regions of this process:
// how much the first touch of two huge pages takes, the slower counting,
// against two runs of small pages scaled to a huge page, the quicker
// counting. Where the host gives memory back at the first touch of each of
// its small pages, a huge page costs as much as its small pages or more;
// where it does not, it costs a fraction. About a millisecond; false when
// the system gives no huge pages.
bool PagineGrandiCostanoMenoQui();

// With KORVEL_HUGEPAGES=1, runs this program again with huge pages asked for
// and does not return, unless they are decided already, not offered by the
// system, the program runs under valgrind, or the new start fails: then, and
// without the switch, it returns false and the program goes on as it is.
bool RiavviaConPagineGrandi(char **argv);

// Where the system gives huge pages only to regions that ask for them, takes
// about that many bytes (up to 1 GiB) of room at the top of the first
// thread's heap, asks huge pages for it and returns it to the heap, which
// keeps it from then on. Each 2 MiB of the room touched later costs one
// page fault instead of 512. Sets the allocator's mapping and trim
// thresholds to 32 and 64 MiB, the sizes they reach by themselves once a
// thread's heap is prepared. Nothing is done with KORVEL_HUGEPAGES=0, when
// the allocator's tunables decide huge pages already, or where free memory
// goes back to the host (MemoriaLiberaResaAllOspite) and KORVEL_HUGEPAGES is
// not "regions"; false when nothing was asked.
bool RiservaHeapConPagineGrandi(size_t byte);

// Makes the calling thread's heap grow at once by about that many bytes,
// for a thread about to allocate them. The C library's heap of a thread other
// than the first grows a page at a time, each growth a call that stops every
// thread of the process at its next page fault: threads filling large
// structures side by side then mostly wait for each other. Grown once, the
// heap keeps its size open for later allocations even after it is returned;
// a thread whose allocations stay needs it again before each such piece of
// work.
void PreparaHeapThread(size_t byte);

// As PreparaHeapThread, with the room made given its memory pages at once,
// in one call: a heap filled a page at a time takes a page fault at the
// first touch of each. Where the system gives huge pages to regions that
// ask for them and PagineGrandiSuRichiesta holds, the heap is marked for
// them a stride ahead of its top, so that the pages are given mostly as huge
// ones.
void PreparaHeapConPagine(size_t byte);

// Regions of the program's own are marked for huge pages: the system gives
// them only on request, neither KORVEL_HUGEPAGES=0 nor the allocator's
// tunables decide otherwise, and free memory stays with the system, huge
// pages measure cheaper (PagineGrandiCostanoMenoQui) or KORVEL_HUGEPAGES=regions
// asks for them all the same. Read once.
bool PagineGrandiSuRichiesta();

// The program's own regions get small pages: they are not marked
// (PagineGrandiSuRichiesta) and the system does not give huge pages to every
// region anyway. Read once.
bool RegioniInPaginePiccole();

} // namespace korvel
