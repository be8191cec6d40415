#include "platform/paginegrandi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#endif

#include <algorithm>
#include <cstdint>

namespace korvel {

namespace {

const char kTunable[] = "glibc.malloc.hugetlb";

constexpr uintptr_t kPaginaGrande = uintptr_t(2) << 20;

// The first line of a small file, without its line end; empty when
// unreadable.
std::string PrimaRiga(const std::string &percorso)
{
    FILE *file = std::fopen(percorso.c_str(), "r");
    if (!file)
        return std::string();
    char riga[512] = {};
    const bool letta = std::fgets(riga, sizeof riga, file) != nullptr;
    std::fclose(file);
    if (!letta)
        return std::string();
    std::string testo(riga);
    while (!testo.empty() && (testo.back() == '\n' || testo.back() == '\r'))
        testo.pop_back();
    return testo;
}

// The system's huge-page mode, the word in brackets of its setting
// ("always", "madvise", "never"); empty when unreadable, which means no
// support.
std::string ModoDelSistema()
{
    const std::string riga = PrimaRiga("/sys/kernel/mm/transparent_hugepage/enabled");
    const size_t aperta = riga.find('[');
    const size_t chiusa = aperta == std::string::npos ? aperta : riga.find(']', aperta);
    return chiusa == std::string::npos ? std::string()
                                       : riga.substr(aperta + 1, chiusa - aperta - 1);
}

// The system gives huge pages at least to regions that ask for them.
bool SistemaLeOffre()
{
    const std::string modo = ModoDelSistema();
    return !modo.empty() && modo != "never";
}

// The allocator's huge pages decided by its tunables.
bool DecisaDaiTunables()
{
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    return tunables && TunablesConPagineGrandi(tunables).empty();
}

#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
// Whether a heap marks its room for huge pages: not when switched off, when
// the tunables decide them or when the system gives them to every region
// anyway; where free memory goes back to the host, only when asked for or
// measured cheaper.
bool MarcaturaConcessa()
{
    const char *scelta = std::getenv("KORVEL_HUGEPAGES");
    if ((scelta && std::strcmp(scelta, "0") == 0) || DecisaDaiTunables()
        || ModoDelSistema() != "madvise")
        return false;
    return (scelta && std::strcmp(scelta, "regions") == 0) || !MemoriaLiberaResaAllOspite("/sys")
           || PagineGrandiCostanoMenoQui();
}

// As MarcaturaConcessa, read once (the system's files and the environment,
// before main and in each heap after): for the first heap's room and the
// heaps of the threads that take their pages at once, batch after batch.
bool PagineGrandiPerThread()
{
    static const bool si = MarcaturaConcessa();
    return si;
}

// The calling thread's heap has its room marked already.
thread_local bool heapMarcato = false;

// The block of `dimensione` bytes just taken from the top of the calling
// thread's heap, with the room past it marked for huge pages a stride ahead;
// returns the block, taken again where the room had to grow. A region gets a
// huge page only when its 2 MiB are all open and none of its pages is
// touched yet, and the allocator opens its heap a page at a time and writes
// at its new top: the room is opened and marked a stride at a time, which
// leaves in small pages only the 2 MiB at each stride's end.
void *ConPagineGrandiAvanti(void *blocco, size_t dimensione)
{
    constexpr size_t kPasso = 16u << 20;
    constexpr size_t kMassimo = 30u << 20;
    thread_local uintptr_t marcataDa = 0;
    thread_local uintptr_t marcataFino = 0;
    // A stride keeps ahead of blocks of a few MiB only; larger ones are left
    // as they come.
    if (dimensione > kPasso / 4)
        return blocco;
    const uintptr_t inizio = reinterpret_cast<uintptr_t>(blocco);
    // Room for this block and one more of its size past it.
    if (inizio >= marcataDa && inizio + 2 * dimensione + kPaginaGrande <= marcataFino)
        return blocco;
    std::free(blocco);
    const size_t avanti = std::min(dimensione + kPasso, kMassimo);
    void *largo = std::malloc(avanti);
    if (largo != nullptr) {
        const uintptr_t da = reinterpret_cast<uintptr_t>(largo);
        const uintptr_t primo = (da + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
        const uintptr_t fine = (da + avanti) & ~(kPaginaGrande - 1);
        if (fine > primo
            && madvise(reinterpret_cast<void *>(primo), fine - primo, MADV_HUGEPAGE) == 0) {
            // A block inside the room marked before still grows that room.
            if (da < marcataDa || da > marcataFino)
                marcataDa = primo;
            marcataFino = fine;
        }
        std::free(largo);
    }
    return std::malloc(dimensione);
}

// A fresh region of a huge page's boundary, asked for huge pages or kept in
// small ones, mapped until the end of its scope: regions that stay mapped
// side by side each take memory of their own, not the last one's again.
class RegioneDiProva
{
public:
    RegioneDiProva(size_t byte, bool grandi)
        : m_byte(byte)
        , m_mappati(byte + kPaginaGrande)
        , m_grandi(grandi)
    {
        m_mappa = mmap(nullptr, m_mappati, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    }
    ~RegioneDiProva()
    {
        if (m_mappa != MAP_FAILED)
            munmap(m_mappa, m_mappati);
    }
    RegioneDiProva(const RegioneDiProva &) = delete;
    RegioneDiProva &operator=(const RegioneDiProva &) = delete;

    // Microseconds the first write to each of its small pages takes;
    // negative when it could not be mapped.
    double Tocca()
    {
        if (m_mappa == MAP_FAILED)
            return -1;
        const size_t pagina = size_t(sysconf(_SC_PAGESIZE));
        const uintptr_t da = (reinterpret_cast<uintptr_t>(m_mappa) + kPaginaGrande - 1)
                             & ~(kPaginaGrande - 1);
        madvise(reinterpret_cast<void *>(da), m_byte, m_grandi ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
        volatile char *inizio = reinterpret_cast<volatile char *>(da);
        timespec prima{};
        timespec dopo{};
        clock_gettime(CLOCK_MONOTONIC, &prima);
        for (size_t i = 0; i < m_byte; i += pagina)
            inizio[i] = 1;
        clock_gettime(CLOCK_MONOTONIC, &dopo);
        return double(dopo.tv_sec - prima.tv_sec) * 1e6
               + double(dopo.tv_nsec - prima.tv_nsec) / 1e3;
    }

private:
    size_t m_byte;
    size_t m_mappati;
    bool m_grandi;
    void *m_mappa = MAP_FAILED;
};
#endif

} // namespace

bool PagineGrandiCostanoMeno(double grande, double piccole)
{
    // Below this share a huge page pays for its zeroing and the memory a
    // half-used one holds.
    constexpr double kQuota = 0.6;
    return grande > 0 && piccole > 0 && grande < kQuota * piccole;
}

bool PagineGrandiCostanoMenoQui()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    if (!SistemaLeOffre())
        return false;
    // Two huge pages, the slower counting, against two runs of 32 small
    // pages, the quicker counting: a probe slowed down by anything else
    // keeps small pages. Each run has memory of its own: a page just given
    // back would come again at once, already in place.
    constexpr size_t kPiccole = size_t(128) << 10;
    RegioneDiProva piccole1(kPiccole, false);
    RegioneDiProva piccole2(kPiccole, false);
    RegioneDiProva grande1(size_t(kPaginaGrande), true);
    RegioneDiProva grande2(size_t(kPaginaGrande), true);
    const double p1 = piccole1.Tocca();
    const double p2 = piccole2.Tocca();
    const double g1 = grande1.Tocca();
    const double g2 = grande2.Tocca();
    const double piccole = p1 < 0 || p2 < 0 ? -1 : std::min(p1, p2);
    const double grande = g1 < 0 || g2 < 0 ? -1 : std::max(g1, g2);
    return PagineGrandiCostanoMeno(grande, piccole * double(kPaginaGrande / kPiccole));
#else
    return false;
#endif
}

bool MemoriaLiberaResaAllOspite(const std::string &sysfs)
{
    // Virtio devices of type 5 (the memory balloon) with feature 5, free
    // page reporting, agreed with the host: the feature text is one digit per
    // bit, from bit 0.
    constexpr char kPallone[] = "0x0005";
    constexpr size_t kBitReporting = 5;
    const std::string cartella = sysfs + "/bus/virtio/devices";
    DIR *elenco = opendir(cartella.c_str());
    if (!elenco)
        return false;
    bool resa = false;
    while (const dirent *voce = readdir(elenco)) {
        if (voce->d_name[0] == '.')
            continue;
        const std::string dispositivo = cartella + '/' + voce->d_name;
        if (PrimaRiga(dispositivo + "/device") != kPallone)
            continue;
        const std::string funzioni = PrimaRiga(dispositivo + "/features");
        if (funzioni.size() > kBitReporting && funzioni[kBitReporting] == '1') {
            resa = true;
            break;
        }
    }
    closedir(elenco);
    return resa;
}

std::string TunablesConPagineGrandi(const char *attuale)
{
    const std::string testo = attuale ? attuale : "";
    // Entries are name=value separated by ':'.
    size_t inizio = 0;
    while (inizio <= testo.size()) {
        size_t fine = testo.find(':', inizio);
        if (fine == std::string::npos)
            fine = testo.size();
        const std::string voce = testo.substr(inizio, fine - inizio);
        if (voce.compare(0, sizeof kTunable - 1, kTunable) == 0
            && (voce.size() == sizeof kTunable - 1 || voce[sizeof kTunable - 1] == '='))
            return std::string();
        inizio = fine + 1;
    }
    std::string nuovo = testo;
    if (!nuovo.empty())
        nuovo += ':';
    nuovo += kTunable;
    nuovo += "=1";
    return nuovo;
}

bool RiavviaConPagineGrandi(char **argv)
{
    if (!argv || !argv[0])
        return false;
    // Asked for: on the machines measured the second start and the zeroing
    // of whole huge pages cost more than the page faults they save.
    const char *scelta = std::getenv("KORVEL_HUGEPAGES");
    if (!scelta || std::strcmp(scelta, "1") != 0)
        return false;
    // Valgrind would not follow the new start.
    const char *precaricate = std::getenv("LD_PRELOAD");
    if (precaricate && std::strstr(precaricate, "vgpreload"))
        return false;
    const std::string tunables = TunablesConPagineGrandi(std::getenv("GLIBC_TUNABLES"));
    if (tunables.empty() || !SistemaLeOffre())
        return false;
    // Set before the new start, so that a start that ignores it cannot loop.
    if (setenv("GLIBC_TUNABLES", tunables.c_str(), 1) != 0)
        return false;
    execv("/proc/self/exe", argv);
    return false;
}

bool RiservaHeapConPagineGrandi(size_t byte)
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    if (byte == 0 || !PagineGrandiPerThread())
        return false;
    // The room is taken from the heap's top in pieces and marked. The
    // thresholds are those the allocator reaches by itself once a thread's
    // heap has been prepared (a block above the mapping threshold, returned,
    // raises it to the block's size and the trim threshold to twice that);
    // fixed now, so that the pieces come from the heap. Before the pieces go
    // back to the heap's free top, the heap's end is moved one page on: the
    // allocator gives its free top back to the system only while the end is
    // where it left it, and takes a moved end as another's. Pieces that do
    // not lie in one line mean the heap does not grow in one line: then
    // nothing is marked.
    constexpr size_t kPezzo = 16u << 20;
    constexpr size_t kMassimiPezzi = 64;
    const size_t pezzi = std::min(kMassimiPezzi, (byte + kPezzo - 1) / kPezzo);
    mallopt(M_MMAP_THRESHOLD, int(2 * kPezzo));
    mallopt(M_TRIM_THRESHOLD, int(4 * kPezzo));
    void *blocchi[kMassimiPezzi] = {};
    size_t presi = 0;
    while (presi < pezzi) {
        void *blocco = std::malloc(kPezzo);
        if (!blocco)
            break;
        blocchi[presi++] = blocco;
    }
    bool marcata = false;
    if (presi >= 2) {
        const uintptr_t primo = reinterpret_cast<uintptr_t>(blocchi[0]);
        const uintptr_t ultimo = reinterpret_cast<uintptr_t>(blocchi[presi - 1]) + kPezzo;
        const bool inFila = ultimo > primo && ultimo - primo < presi * (kPezzo + 64);
        const uintptr_t inizio = (primo + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
        const uintptr_t fine = ultimo & ~(kPaginaGrande - 1);
        if (inFila && fine > inizio
            && sbrk(intptr_t(sysconf(_SC_PAGESIZE))) != reinterpret_cast<void *>(-1))
            marcata = madvise(reinterpret_cast<void *>(inizio), fine - inizio, MADV_HUGEPAGE) == 0;
    }
    const size_t numero = presi;
    while (presi > 0)
        std::free(blocchi[--presi]);
    // Taking the pieces wrote their headers before the room was marked: small
    // pages among the huge ones, which the system later fills up to huge
    // ones at any time, into memory nobody uses. The room is one free block
    // now, its own header below the first piece: the pages past it go back.
    if (marcata) {
        const uintptr_t pagina = uintptr_t(sysconf(_SC_PAGESIZE));
        const uintptr_t da = (reinterpret_cast<uintptr_t>(blocchi[0]) + pagina - 1) & ~(pagina - 1);
        const uintptr_t a =
            ((reinterpret_cast<uintptr_t>(blocchi[numero - 1]) + kPezzo) & ~(pagina - 1)) + pagina;
        madvise(reinterpret_cast<void *>(da), a - da, MADV_DONTNEED);
    }
    heapMarcato = marcata;
    return marcata;
#else
    (void)byte;
    return false;
#endif
}

bool PagineGrandiSuRichiesta()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    return PagineGrandiPerThread();
#else
    return false;
#endif
}

bool RegioniInPaginePiccole()
{
    static const bool si = !PagineGrandiSuRichiesta() && ModoDelSistema() != "always";
    return si;
}

void PreparaHeapThread(size_t byte)
{
#if defined(__GLIBC__)
    // One block of that size from the heap makes it grow in one step. A block
    // above the allocator's threshold gets a mapping of its own instead, but
    // returning it raises the threshold to its size (up to 32 MiB): the second
    // one then comes from the heap.
    constexpr size_t kMassimo = 30u << 20;
    const size_t dimensione = std::min(byte, kMassimo);
    for (int volta = 0; volta < 2; ++volta) {
        void *volatile blocco = std::malloc(dimensione);
        std::free(blocco);
    }
#else
    (void)byte;
#endif
}

void PreparaHeapConPagine(size_t byte)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    // As PreparaHeapThread; the second block, from the heap, is given its
    // pages before it is returned to the heap's free top, huge ones where
    // the system gives them on request.
    constexpr size_t kMassimo = 30u << 20;
    const size_t dimensione = std::min(byte, kMassimo);
    if (dimensione == 0)
        return;
    static const size_t pagina = size_t(sysconf(_SC_PAGESIZE));
    for (int volta = 0; volta < 2; ++volta) {
        void *volatile blocco = std::malloc(dimensione);
        if (volta == 1 && blocco != nullptr) {
#if defined(MADV_HUGEPAGE)
            if (PagineGrandiPerThread() && !heapMarcato)
                blocco = ConPagineGrandiAvanti(blocco, dimensione);
#endif
            const uintptr_t inizio = (reinterpret_cast<uintptr_t>(blocco) + pagina - 1) & ~(pagina - 1);
            const uintptr_t fine = (reinterpret_cast<uintptr_t>(blocco) + dimensione) & ~(pagina - 1);
            if (fine > inizio)
                madvise(reinterpret_cast<void *>(inizio), fine - inizio, MADV_POPULATE_WRITE);
        }
        std::free(blocco);
    }
#else
    PreparaHeapThread(byte);
#endif
}

} // namespace korvel
