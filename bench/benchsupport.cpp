/*
 * Gives the benchmarks their process figures, their entry points and a way to time whole child
 * programs. The memory and load readings come from getrusage and from files under /proc, opened
 * anew at each call, so no state is kept between calls. The GUI and widget entries choose a Qt
 * platform, build their application on the stack and pass control to EseguiBenchmark, so the
 * application outlives the benchmark run. EseguiProgramma forks, runs the command in the child and
 * takes its figures from the kernel when the child ends.
 */
#include "bench/benchsupport.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

double PeakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

bool ResetPeakRss()
{
    FILE *file = std::fopen("/proc/self/clear_refs", "w");
    if (!file)
        return false;
    const bool ok = std::fputs("5", file) >= 0;
    // The write is buffered, so a refusal by the kernel may show only at fclose. Calling fclose
    // first in the condition closes the file even when fputs failed.
    return std::fclose(file) == 0 && ok;
}

double CaricoMacchina()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Only the first field counts: "0.52 0.58 0.59" gives 0.52. An empty file gives 0, not -1.
    return file.readAll().split(' ').value(0).toDouble();
}

double StatusBytes(const char *key)
{
    FILE *file = std::fopen("/proc/self/status", "r");
    if (!file)
        return -1.0;
    char line[256];
    double value = -1.0;
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, file)) {
        // The colon test demands the whole name: key "Vm" does not match "VmRSS:", whose third
        // character is 'R'. A match of all the key's characters also means that line[length] is at
        // worst the terminator.
        if (std::strncmp(line, key, length) == 0 && line[length] == ':') {
            // atof skips the blanks and stops at the unit, so "VmRSS: 2048 kB" gives 2048 * 1024 =
            // 2097152.
            value = std::atof(line + length + 1) * 1024.0;
            break;
        }
    }
    std::fclose(file);
    return value;
}

int EseguiBenchmarkGui(int argc, char **argv)
{
    // Qt reads the variable while the application is constructed, so it must be set before that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return EseguiBenchmark(argc, argv);
}

int EseguiBenchmarkWidget(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return EseguiBenchmark(argc, argv);
}

int EseguiBenchmark(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows from argv; whatever is left besides the program
    // name ends the run before a benchmark starts.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

EsecuzioneProgramma EseguiProgramma(const QStringList &comando, bool primoProcessore)
{
    // These arrays own the bytes that argv points to, so they must stay alive and unchanged until
    // execv.
    std::vector<QByteArray> testi;
    for (const QString &a : comando)
        testi.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &t : testi)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    EsecuzioneProgramma esito;
    // An empty command leaves just the closing null pointer; the result then keeps riuscita false.
    if (argv.size() < 2)
        return esito;
    const auto inizio = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return esito;
    if (pid == 0) {
        if (primoProcessore) {
            cpu_set_t insieme;
            CPU_ZERO(&insieme);
            CPU_SET(0, &insieme);
            // Process 0 means the caller, here the child; the mask survives execv while the parent
            // keeps its own.
            sched_setaffinity(0, sizeof(insieme), &insieme);
        }
        const int nulla = open("/dev/null", O_WRONLY);
        if (nulla >= 0) {
            dup2(nulla, STDOUT_FILENO);
            dup2(nulla, STDERR_FILENO);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the status 127 leaves riuscita false.
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    // wait4 returns the usage of this one child, so earlier children do not add to the figures.
    if (wait4(pid, &stato, 0, &uso) != pid)
        return esito;
    esito.secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    esito.secondiCpu = double(uso.ru_utime.tv_sec) + double(uso.ru_utime.tv_usec) * 1e-6
                       + double(uso.ru_stime.tv_sec) + double(uso.ru_stime.tv_usec) * 1e-6;
    esito.piccoMb = double(uso.ru_maxrss) / 1024.0;
    // A child ended by a signal has no exit status and counts as failed, though its times and peak
    // are filled in.
    esito.riuscita = WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
    return esito;
}
