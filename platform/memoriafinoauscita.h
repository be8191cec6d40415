#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// Memory that lives until the process ends, for what a run that ends after
// its commands reads and keeps to its end: pieces cut in turn from large
// chunks, each thread its own chunk, never given back. Taking a piece is a
// few instructions, where the allocator of a fresh heap takes its slow road
// each time. The room is reserved once, so a piece is told from the heap's
// memory by its address, and it has a limit: past it, and while no reading
// allows it, Prendi gives null and callers take the heap's memory as usual.
namespace korvel {

class MemoriaFinoAUscita
{
public:
    // Reserves the room, at most byteMassimi (rounded up to 2 MiB); called
    // by a run that ends after its commands, before it reads a document.
    // Nothing is handed out yet. False when the system refuses the room; a
    // second call changes nothing.
    static bool Consenti(size_t byteMassimi = kByteMassimi);

    // While one lives in any thread, and the run allowed it, Prendi hands
    // out memory: around the reading of the run's documents.
    class Ambito
    {
    public:
        Ambito();
        ~Ambito();
        Ambito(const Ambito &) = delete;
        Ambito &operator=(const Ambito &) = delete;

    private:
        bool m_attivo;
    };

    // byte bytes, 16-aligned, never to be freed; null when no reading allows
    // it, the room is used up or the piece is large.
    static void *Prendi(size_t byte)
    {
        if (s_ambiti.load(std::memory_order_relaxed) == 0)
            return nullptr;
        byte = (byte + kAllineamento - 1) & ~(kAllineamento - 1);
        char *p = t_libero;
        if (byte <= size_t(t_fine - p)) {
            t_libero = p + byte;
            return p;
        }
        return PrendiDaNuovoPezzo(byte);
    }

    // Prendi hands out memory now: a reading allows it and the room is not
    // used up.
    static bool InUso();

    // The memory at p came from Prendi.
    static bool Contiene(const void *p)
    {
        const size_t dimensione = s_dimensione.load(std::memory_order_acquire);
        return reinterpret_cast<uintptr_t>(p) - s_inizio.load(std::memory_order_relaxed)
               < dimensione;
    }

    static constexpr size_t kByteMassimi = size_t(256) << 20;
    static constexpr size_t kAllineamento = 16;
    // Pieces larger than this that the chunk under way cannot hold come
    // from the heap, not from a new chunk.
    static constexpr size_t kBytePresaMassima = size_t(32) << 10;
    // Chunks are given to one thread at a time, in turn from the room's
    // start. In huge pages, chunks of a fraction of one let the threads share
    // them. In small pages, a chunk spans the 2 MiB one page table maps:
    // threads that fault in pages under the same table wait for each other
    // on its lock.
    static constexpr size_t kBytePezzoInPagineGrandi = size_t(256) << 10;
    static constexpr size_t kBytePezzoInPaginePiccole = size_t(2) << 20;
    // In small pages a chunk's pages are given this many bytes at a time,
    // in one call, ahead of the pieces: each page faulted in at its first
    // touch would cost a trap.
    static constexpr size_t kBytePopolati = size_t(256) << 10;

private:
    static void *PrendiDaNuovoPezzo(size_t byte);
    // Gives the pages of [da, a) of the calling thread's chunk, which then
    // ends its free part at a.
    static void Popola(char *da, char *a);

    // Set once by Consenti; threads that began before it read them too.
    static std::atomic<uintptr_t> s_inizio;
    static std::atomic<size_t> s_dimensione;
    static std::atomic<size_t> s_usati;
    static std::atomic<size_t> s_bytePezzo;
    static std::atomic<int> s_ambiti;
    // The calling thread's chunk: its free part. Plain per-thread words,
    // read without the call a thread_local object may take.
    static __thread char *t_libero;
    static __thread char *t_fine;
    // The chunk's end; past t_fine where its pages are given step by step.
    static __thread char *t_fineChunk;
};

} // namespace korvel
