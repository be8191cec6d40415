/*
 * Catches fatal signals, saves a diagnostic file and then lets the process die by the same signal.
 * Installa prepares the path, the name, the alternate stack and the unwinder while the process is
 * still healthy; Gestore and its steps later work from those static buffers. Gestore passes a
 * PassiSistema to FiltroEccezioni, which decides the order of the steps while PassiSistema makes
 * the system calls. Failed steps report their cause through errno, so nothing between a failing
 * call and the reading of errno may change it.
 */
#include "platform/crashdumper.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

// Everything the handler reads is fixed at install, in static buffers: it
// runs while the process may be in any state, so it allocates nothing, takes
// no lock and touches no object of the program.
namespace {

constexpr int kSegnali[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kMaxPercorso = 4096;
constexpr std::size_t kMaxNome = 256;
// A separate stack lets the handler run even when the fault is an overflow of the normal one. The
// message buffer of FiltroEccezioni and the copy block of CopiaMappe, about 4 KB each, are on it
// at the same time, so larger locals must still fit.
constexpr std::size_t kPilaAlternativa = 64 * 1024;
constexpr int kMaxFrame = 64;

char g_percorso[kMaxPercorso];
char g_nome[kMaxNome];
alignas(16) char g_pila[kPilaAlternativa];
// Set by the first thread that enters the handler and never cleared, since the process ends there.
std::atomic_flag g_inCorso = ATOMIC_FLAG_INIT;

std::size_t Lunghezza(const char *testo)
{
    std::size_t n = 0;
    while (testo[n] != '\0')
        ++n;
    return n;
}

// write may accept only part of the data, so the loop advances by what was taken and repeats a
// call interrupted by a signal. On failure errno still holds the cause.
bool ScriviTutto(int fd, const char *dati, std::size_t n)
{
    while (n > 0) {
        const ssize_t scritti = ::write(fd, dati, n);
        if (scritti < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        dati += scritti;
        n -= static_cast<std::size_t>(scritti);
    }
    return true;
}

bool ScriviTesto(int fd, const char *testo)
{
    return ScriviTutto(fd, testo, Lunghezza(testo));
}

// Decimal text of a number into buffer (at least 12 chars); returns it.
char *Decimale(char *buffer, long valore)
{
    char cifre[24];
    int n = 0;
    // Negating in unsigned arithmetic stays defined even for the most negative long, whose
    // positive value does not fit in a long.
    unsigned long assoluto =
        valore < 0 ? 0UL - static_cast<unsigned long>(valore) : static_cast<unsigned long>(valore);
    // Digits come out last first, at least one even for zero: -42 stores 2 then 4, and the second
    // loop reads them backwards after the sign.
    do {
        cifre[n++] = static_cast<char>('0' + assoluto % 10);
        assoluto /= 10;
    } while (assoluto != 0);
    char *p = buffer;
    if (valore < 0)
        *p++ = '-';
    while (n > 0)
        *p++ = cifre[--n];
    *p = '\0';
    return buffer;
}

// Fixed width with leading zeros: for a 64-bit long the shift goes from 60 down to 0, giving 0x
// and 16 digits, so the buffer needs 19 chars with the terminator.
char *Esadecimale(char *buffer, unsigned long valore)
{
    static const char kCifre[] = "0123456789abcdef";
    char *p = buffer;
    *p++ = '0';
    *p++ = 'x';
    for (int shift = static_cast<int>(sizeof valore * 8) - 4; shift >= 0; shift -= 4)
        *p++ = kCifre[(valore >> shift) & 0xf];
    *p = '\0';
    return buffer;
}

const char *NomeSegnale(int segnale)
{
    switch (segnale) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "?";
    }
}

class PassiSistema : public ICrashDumpSteps
{
public:
    void Messaggio(const char *testo) override
    {
        ScriviTesto(STDERR_FILENO, testo);
        ScriviTesto(STDERR_FILENO, "\n");
    }

    bool Chiedi(const char *domanda) override
    {
        termios modo;
        if (::tcgetattr(STDIN_FILENO, &modo) != 0)
            return true; // no terminal to ask: the switch was the request
        ScriviTesto(STDERR_FILENO, domanda);
        ScriviTesto(STDERR_FILENO, " [y/N] ");
        char risposta = '\0';
        char c;
        // Reads the line to its end but keeps only its first character that is not a space or tab,
        // so " yes" counts as y. An empty line or an immediate end of input means no.
        for (;;) {
            const ssize_t letti = ::read(STDIN_FILENO, &c, 1);
            if (letti < 0 && errno == EINTR)
                continue;
            if (letti <= 0 || c == '\n')
                break;
            if (risposta == '\0' && c != ' ' && c != '\t')
                risposta = c;
        }
        return risposta == 'y' || risposta == 'Y';
    }

    int CreaFile(const char *percorso) override
    {
        int fd;
        do {
            // O_NOFOLLOW makes the open fail when the path itself is a symbolic link, and a newly
            // created file gets access for its owner only.
            fd = ::open(percorso, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
        } while (fd < 0 && errno == EINTR);
        return fd;
    }

    bool ScriviDump(int fd, int segnale, const void *const *indirizzo) override
    {
        char numero[32];
        // The chain stops at the first failed write, and numero can be reused because each number
        // is written before the next is formatted.
        bool ok = ScriviTesto(fd, g_nome) && ScriviTesto(fd, " crash dump\nProcess: ")
                  && ScriviTesto(fd, Decimale(numero, ::getpid())) && ScriviTesto(fd, "\nSignal: ")
                  && ScriviTesto(fd, Decimale(numero, segnale)) && ScriviTesto(fd, " (")
                  && ScriviTesto(fd, NomeSegnale(segnale)) && ScriviTesto(fd, ")\nFault address: ");
        if (ok && indirizzo != nullptr)
            ok = ScriviTesto(fd, Esadecimale(numero, reinterpret_cast<unsigned long>(*indirizzo)));
        else if (ok)
            ok = ScriviTesto(fd, "none");
        ok = ok && ScriviTesto(fd, "\nBacktrace:\n");
        if (!ok)
            return false;
        void *frame[kMaxFrame];
        // backtrace_symbols_fd writes straight to the descriptor, where backtrace_symbols would
        // allocate its result.
        const int quanti = ::backtrace(frame, kMaxFrame);
        ::backtrace_symbols_fd(frame, quanti, fd);
        if (!ScriviTesto(fd, "Memory map:\n"))
            return false;
        return CopiaMappe(fd);
    }

    void ChiudiFile(int fd) override { ::close(fd); }

private:
    static bool CopiaMappe(int fd)
    {
        const int mappe = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
        if (mappe < 0)
            return ScriviTesto(fd, "(not readable)\n");
        char blocco[4096];
        bool ok = true;
        for (;;) {
            const ssize_t letti = ::read(mappe, blocco, sizeof blocco);
            if (letti < 0 && errno == EINTR)
                continue;
            if (letti <= 0)
                break;
            if (!ScriviTutto(fd, blocco, static_cast<std::size_t>(letti))) {
                ok = false;
                break;
            }
        }
        // close may change errno, which FiltroEccezioni reports when the copy failed.
        const int errore = errno;
        ::close(mappe);
        errno = errore;
        return ok;
    }
};

void Gestore(int segnale, siginfo_t *info, void *)
{
    const int errore = errno;
    // The signal itself and the others handled are blocked while the handler
    // runs, so a second entry comes from another thread: it waits until the
    // first one ends the process.
    if (g_inCorso.test_and_set()) {
        for (;;)
            ::pause();
    }
    // Only a signal from the kernel carries a fault address.
    const void *indirizzo = info != nullptr ? info->si_addr : nullptr;
    const bool conIndirizzo = info != nullptr && info->si_code > 0;
    PassiSistema passi;
    CrashDumper::FiltroEccezioni(passi, g_percorso, segnale, conIndirizzo ? &indirizzo : nullptr);

    // Default action again: a fault recurs when the instruction runs again,
    // a raised signal is delivered on return; either way the process dies by it.
    struct sigaction predefinita;
    std::memset(&predefinita, 0, sizeof predefinita);
    predefinita.sa_handler = SIG_DFL;
    sigemptyset(&predefinita.sa_mask);
    ::sigaction(segnale, &predefinita, nullptr);
    ::raise(segnale);
    errno = errore;
}

void Copia(char *destinazione, std::size_t dimensione, const std::string &testo)
{
    // Text that does not fit is cut to leave room for the terminator: 300 bytes copied into g_nome
    // keep the first 255.
    const std::size_t n = testo.size() < dimensione ? testo.size() : dimensione - 1;
    std::memcpy(destinazione, testo.data(), n);
    destinazione[n] = '\0';
}

} // namespace

CrashDumper::CrashDumper(const char *nomeApplicazione)
    : m_nome(nomeApplicazione != nullptr ? nomeApplicazione : "Application")
{}

CrashDumper::~CrashDumper() = default;

bool CrashDumper::SwitchPresente(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (argv[i] != nullptr && std::strcmp(argv[i], "-mdump") == 0)
            return true;
    }
    return false;
}

std::string CrashDumper::PercorsoDump(const char *cartellaTemporanea, const char *nome)
{
    std::string percorso = cartellaTemporanea != nullptr && cartellaTemporanea[0] != '\0'
                               ? cartellaTemporanea
                               : "/tmp/";
    // back needs a string that is not empty, which both choices above guarantee.
    if (percorso.back() != '/')
        percorso += '/';
    percorso += nome != nullptr ? nome : "Application";
    percorso += ".dmp";
    return percorso;
}

bool CrashDumper::Installa()
{
    std::string percorso = PercorsoDump(std::getenv("TMPDIR"), m_nome.c_str());
    // When the TMPDIR path would not fit g_percorso with its terminator, /tmp/ is used instead,
    // since a cut path would name another file.
    if (percorso.size() >= kMaxPercorso)
        percorso = PercorsoDump(nullptr, m_nome.c_str());
    Copia(g_percorso, kMaxPercorso, percorso);
    Copia(g_nome, kMaxNome, m_nome);

    // The first backtrace loads the unwinder, which allocates: not in the handler.
    void *frame[2];
    ::backtrace(frame, 2);

    stack_t pila;
    std::memset(&pila, 0, sizeof pila);
    pila.ss_sp = g_pila;
    pila.ss_size = kPilaAlternativa;
    if (::sigaltstack(&pila, nullptr) != 0)
        return false;

    struct sigaction azione;
    std::memset(&azione, 0, sizeof azione);
    azione.sa_sigaction = Gestore;
    // SA_ONSTACK moves the handler to g_pila; SA_SIGINFO gives it the siginfo_t that holds the
    // fault address.
    azione.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&azione.sa_mask);
    for (int segnale : kSegnali)
        sigaddset(&azione.sa_mask, segnale);
    // In the loop sigaction stands before ok, so one failure does not keep the remaining signals
    // from being installed.
    bool ok = true;
    for (int segnale : kSegnali)
        ok = ::sigaction(segnale, &azione, nullptr) == 0 && ok;
    return ok;
}

bool CrashDumper::FiltroEccezioni(ICrashDumpSteps &passi,
                                  const char *percorso,
                                  int segnale,
                                  const void *const *indirizzo)
{
    passi.Messaggio("Something wrong happened in the program, look for autosave files for "
                    "unsaved modifications.");
    if (!passi.Chiedi("Would you like to save a diagnostic file?"))
        return false;
    // Room for the longest path plus the fixed words and the number, on the stack because the
    // handler cannot allocate.
    char messaggio[kMaxPercorso + 128];
    const int fd = passi.CreaFile(percorso);
    if (fd < 0) {
        FormattaMessaggio(messaggio,
                          sizeof messaggio,
                          "Failed to create dump file '%s' (error %d)",
                          percorso,
                          errno);
        passi.Messaggio(messaggio);
        return false;
    }
    if (!passi.ScriviDump(fd, segnale, indirizzo)) {
        // Taken before the other steps, which may change errno.
        const int errore = errno;
        FormattaMessaggio(messaggio,
                          sizeof messaggio,
                          "Failed to save dump file to '%s' (error %d)",
                          percorso,
                          errore);
        passi.Messaggio(messaggio);
        // The partly written file is closed but stays on disk.
        passi.ChiudiFile(fd);
        return false;
    }
    passi.ChiudiFile(fd);
    FormattaMessaggio(messaggio, sizeof messaggio, "Saved dump file to '%s'", percorso, 0);
    passi.Messaggio(messaggio);
    return true;
}

void CrashDumper::FormattaMessaggio(
    char *buffer, std::size_t dimensione, const char *modello, const char *testo, int numero)
{
    if (dimensione == 0)
        return;
    std::size_t n = 0;
    // Stops one short of the size, so that the terminator has a place: a buffer of 8 takes 7
    // characters.
    auto aggiungi = [&](const char *parte) {
        for (; *parte != '\0' && n + 1 < dimensione; ++parte)
            buffer[n++] = *parte;
    };
    char cifre[32];
    bool testoUsato = false;
    bool numeroUsato = false;
    // Each placeholder is replaced once; a second one is copied as it stands. The inserted text is
    // not scanned, so a path containing %d stays literal. With a.dmp and 13, "%s (error %d)" gives
    // "a.dmp (error 13)".
    for (const char *p = modello; *p != '\0' && n + 1 < dimensione; ++p) {
        if (p[0] == '%' && p[1] == 's' && !testoUsato) {
            aggiungi(testo != nullptr ? testo : "");
            testoUsato = true;
            ++p;
        } else if (p[0] == '%' && p[1] == 'd' && !numeroUsato) {
            aggiungi(Decimale(cifre, numero));
            numeroUsato = true;
            ++p;
        } else {
            buffer[n++] = *p;
        }
    }
    buffer[n] = '\0';
}
