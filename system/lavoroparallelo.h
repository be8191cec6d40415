#pragma once

#include <cstddef>
#include <functional>

// Work split over the processors the process may use.
class LavoroParallelo
{
public:
    // The processors this process may run on (its CPU affinity, which a
    // taskset or a container narrows), at least 1.
    static int ProcessoriDisponibili();

    // The most threads a split uses: the processors available, or the
    // threads the tests ask for.
    static int ThreadMassimi();

    // The threads a split of that many parts gets: at most ThreadMassimi(),
    // the parts, and massimi when it is positive.
    static int ThreadPer(int parti, int massimi = 0);

    // A split started by Avvia, running while its caller goes on.
    class InCorso
    {
    public:
        InCorso(InCorso &&altro) noexcept;
        InCorso &operator=(InCorso &&) = delete;
        // Waits for its parts, ignoring their exceptions.
        ~InCorso();
        // Returns when every part has ended, after running here those no
        // thread has taken; an exception of a part is thrown again here.
        void Attendi();

    private:
        friend class LavoroParallelo;
        struct Stato;
        explicit InCorso(Stato *stato);
        Stato *d;
    };

    // Starts lavoro(0) .. lavoro(quanti - 1) on the kept threads and returns
    // at once; memoriaPerThread as for Esegui.
    static InCorso Avvia(int quanti, std::function<void(int)> lavoro, size_t memoriaPerThread = 0);

    // Runs lavoro(0) .. lavoro(quanti - 1) side by side, lavoro(0) in the
    // calling thread and the others in threads kept for these splits (or here
    // too, when none is free by then), and returns when every one has ended.
    // An exception of any of them is thrown again here once all have ended.
    // memoriaPerThread: about the bytes each will allocate, for which the
    // other threads' heaps are made ready first.
    static void
    Esegui(int quanti, const std::function<void(int)> &lavoro, size_t memoriaPerThread = 0);

    // Parts 0 .. parti - 1 prepared side by side, in their order, by up to
    // thread kept threads, and given one by one in the calling thread in
    // their order: dai(p) once prepara(p) has ended. Part p + finestra is not
    // prepared before dai(p) has returned, so finestra places of storage,
    // p % finestra, serve every part. With gruppo > 0 the parts are prepared
    // a group of that many at a time (finestra at least gruppo), each group
    // only once every part before it has been given. While the part to give
    // is not ready, the calling thread prepares the next part not taken. dai returns false to stop:
    // no further part starts, and those under way end first. An exception of
    // prepara or dai stops them too and comes out here once they have ended.
    // memoriaPerParte as memoriaPerThread for Esegui, before each part.
    // Returns whether every part was given.
    static bool InOrdine(int parti,
                         int thread,
                         int finestra,
                         int gruppo,
                         const std::function<void(int)> &prepara,
                         const std::function<bool(int)> &dai,
                         size_t memoriaPerParte = 0);

    // Splits [0, numero) into at most ThreadPer(numero / minimo, massimi)
    // ranges of nearly equal size, at least minimo each, and runs
    // lavoro(parte, inizio, fine) for each one side by side (as Esegui).
    // Returns the number of ranges (0 for nothing to do).
    static int PerIntervalli(int numero,
                             int minimo,
                             const std::function<void(int parte, int inizio, int fine)> &lavoro,
                             int massimi = 0,
                             size_t memoriaPerThread = 0);

    // The least items per part, where a caller asks for minimo; the tests
    // make it small to split small inputs.
    static int Minimo(int minimo) { return minimoDiProva > 0 ? minimoDiProva : minimo; }

    // For the tests: when positive, the threads of every split whatever the
    // processors, and the least items per part in place of every caller's.
    static inline int threadDiProva = 0;
    static inline int minimoDiProva = 0;
};
