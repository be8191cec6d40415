#pragma once

// Peak memory, CPU time and the program entry shared by the benchmarks.

#include <ctime>

class QStringList;

// Peak resident size of the process, in MiB.
double PeakRssMb();
// Resets the peak resident size to the current one; false where the kernel cannot.
bool ResetPeakRss();
// A "kB" line of /proc/self/status in bytes, -1 when missing.
double StatusBytes(const char *key);
// The machine's load average over the last minute, -1 when unknown.
double CaricoMacchina();

// CPU seconds of the whole process so far. On a shared machine the wall
// time of a step depends on the load; its CPU time much less.
inline double SecondiCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Runs the benchmarks under a GUI application (fonts need one) on the
// offscreen platform unless another is set.
int EseguiBenchmarkGui(int argc, char **argv);
// The same under a widget application.
int EseguiBenchmarkWidget(int argc, char **argv);
// Runs the benchmarks under the application the caller made.
int EseguiBenchmark(int argc, char **argv);

// A child program's run: wall and CPU seconds (user and system, from the
// kernel's account of the child), peak resident size, and whether it ended
// with status 0.
struct EsecuzioneProgramma
{
    bool riuscita = false;
    double secondi = 0;
    double secondiCpu = 0;
    double piccoMb = 0;
};
// Runs the program the list's first entry names with the others as its
// arguments, its output thrown away, on the offscreen platform unless another
// is set, and waits for it; with primoProcessore the child runs on the first
// processor only.
EsecuzioneProgramma EseguiProgramma(const QStringList &comando, bool primoProcessore = false);
