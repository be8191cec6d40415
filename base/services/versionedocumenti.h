#pragma once

#include <atomic>
#include <cstdint>

// A process-wide count that goes up on every change of an open document's
// data or state, of its file name, and of the set of open documents. What was
// read from the documents at one count still holds while the count stays the
// same, so another thread can keep results tagged with it and use them without
// touching the documents. Raised on the documents' thread, read anywhere.
namespace VersioneDocumenti {

// Called on the raising thread after each raise, when set: what keeps
// copies of documents' data and cannot ask for the count before each use
// drops them there. One listener for the process.
using Avviso = void (*)();

inline std::atomic<std::uint64_t> &Contatore()
{
    static std::atomic<std::uint64_t> contatore{1};
    return contatore;
}

inline std::atomic<Avviso> &AvvisoCambio()
{
    static std::atomic<Avviso> avviso{nullptr};
    return avviso;
}

inline void SetAvviso(Avviso avviso)
{
    AvvisoCambio().store(avviso, std::memory_order_release);
}

inline std::uint64_t Attuale()
{
    return Contatore().load(std::memory_order_acquire);
}

inline void Avanza()
{
    Contatore().fetch_add(1, std::memory_order_acq_rel);
    if (const Avviso avviso = AvvisoCambio().load(std::memory_order_acquire))
        avviso();
}

} // namespace VersioneDocumenti
