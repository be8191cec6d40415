#pragma once

#include <atomic>
#include <cstdint>

// A process-wide count that goes up on every change of an open document's
// data or state, of its file name, and of the set of open documents. What was
// read from the documents at one count still holds while the count stays the
// same, so another thread can keep results tagged with it and use them without
// touching the documents. Raised on the documents' thread, read anywhere.
namespace VersioneDocumenti {

inline std::atomic<std::uint64_t> &Contatore()
{
    static std::atomic<std::uint64_t> contatore{1};
    return contatore;
}

inline std::uint64_t Attuale()
{
    return Contatore().load(std::memory_order_acquire);
}

inline void Avanza()
{
    Contatore().fetch_add(1, std::memory_order_acq_rel);
}

} // namespace VersioneDocumenti
