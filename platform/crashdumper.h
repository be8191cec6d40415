#pragma once

#include <cstddef>
#include <string>

// What the crash handler does to the outside world, so that its decisions can
// be followed without crashing. The handler's own steps write to stderr, ask
// on the terminal and write the file, with async-signal-safe calls only; an
// implementation must not allocate or lock.
class ICrashDumpSteps
{
public:
    virtual ~ICrashDumpSteps() = default;

    // One line for the user.
    virtual void Messaggio(const char *testo) = 0;
    // True when the user wants the dump.
    virtual bool Chiedi(const char *domanda) = 0;
    // A descriptor of the file, created or emptied, or -1 with errno set.
    virtual int CreaFile(const char *percorso) = 0;
    // False with errno set when the dump could not be written whole. The
    // address is the fault's, when the kernel gave one.
    virtual bool ScriviDump(int fd, int segnale, const void *const *indirizzo) = 0;
    virtual void ChiudiFile(int fd) = 0;
};

// Writes a diagnostic file when the process meets a fatal signal. Installed
// only on request ("-mdump"); then SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT
// run the handler on an alternate stack. It tells the user to look for the
// autosave files, asks whether to save the dump (on the terminal when stdin
// is one; without a terminal the request counts as yes), writes the name, the
// signal, the fault address, the backtrace and the memory map to the dump
// file, and finally lets the signal's default action end the process, so the
// process still dies by its signal.
class CrashDumper
{
public:
    // The name is the dump's base name ("Korvel71"); null gives "Application".
    explicit CrashDumper(const char *nomeApplicazione);
    ~CrashDumper();
    CrashDumper(const CrashDumper &) = delete;
    CrashDumper &operator=(const CrashDumper &) = delete;

    // True when an argument after the program path is exactly "-mdump".
    static bool SwitchPresente(int argc, char *argv[]);

    // Fixes the dump path (the TMPDIR folder, "/tmp/" without one), loads
    // what the backtrace needs, and installs the handler. Call it early, in
    // the main thread: the alternate stack is that thread's. False when the
    // handler could not be installed.
    bool Installa();

    // <folder>/<name>.dmp; an empty or missing folder means "/tmp/".
    static std::string PercorsoDump(const char *cartellaTemporanea, const char *nome);

    // The handler's decisions, in order: the autosave notice, the question,
    // the file, the dump and the closing message. True when a dump was saved.
    // `indirizzo` points to the fault address, or is null when the signal
    // came without one.
    static bool FiltroEccezioni(ICrashDumpSteps &passi,
                                const char *percorso,
                                int segnale,
                                const void *const *indirizzo);

    // Fills one "%s" with the text and one "%d" with the number, without
    // allocating; the result is cut to the buffer and always terminated.
    static void FormattaMessaggio(
        char *buffer, std::size_t dimensione, const char *modello, const char *testo, int numero);

private:
    std::string m_nome;
};
