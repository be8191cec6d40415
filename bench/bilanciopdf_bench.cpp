// The enhanced balance sheet to PDF from the command line against the
// recalculation alone, as whole program runs over the 100,000-transaction
// one-currency double-entry document: `-cmd=calc_all`, then `-cmd=export
// -cmd_p2=pdf` with the balance item alone. Each run is a child process,
// pinned to the first processor ("one_cpu") or free to use all ("all_cpus"),
// the two commands alternated. The argument is the document's size.
// Counters: median wall and CPU seconds and peak memory of each command, and
// the ratios of the export to the recalculation (the figure to watch).
// The program is $KORVEL_PROGRAM, else the one of this build.
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

QString Programma()
{
    const QByteArray ambiente = qgetenv("KORVEL_PROGRAM");
    return ambiente.isEmpty() ? QStringLiteral(KORVEL_PROGRAM_DEFAULT)
                              : QString::fromLocal8Bit(ambiente);
}

double Mediana(std::vector<double> valori)
{
    if (valori.empty())
        return 0;
    std::sort(valori.begin(), valori.end());
    const size_t n = valori.size();
    return n % 2 ? valori[n / 2] : (valori[n / 2 - 1] + valori[n / 2]) / 2;
}

void BM_BilancioPdf(benchmark::State &state, bool unProcessore)
{
    const QString percorso = korvelbench::FileDoppiaBench(state, int(state.range(0)), /*divise=*/1);
    if (percorso.isEmpty())
        return;
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("bilancio.pdf"));
    const QString file = QStringLiteral("-cmd_file=") + percorso;
    const QStringList calcola = {
        QStringLiteral("-cmd=calc_all"), file, QStringLiteral("-cmd_exit=1")};
    // The balance item alone: every other letter of the export off.
    const QStringList esporta = {QStringLiteral("-cmd=export"),
                                 file,
                                 QStringLiteral("-cmd_p1=") + pdf,
                                 QStringLiteral("-cmd_p2=pdf"),
                                 QStringLiteral("-export_include=cdefghilnO"),
                                 QStringLiteral("-cmd_exit=1")};
    std::vector<double> tempi[2], cpu[2], picco[2];
    for (auto _ : state) {
        const EsecuzioneProgramma c =
            EseguiProgramma(QStringList{Programma()} + calcola, unProcessore);
        QFile::remove(pdf);
        const EsecuzioneProgramma e =
            EseguiProgramma(QStringList{Programma()} + esporta, unProcessore);
        if (!c.riuscita || !e.riuscita || !QFile::exists(pdf)) {
            state.SkipWithError("a command failed");
            return;
        }
        const EsecuzioneProgramma *esiti[2] = {&c, &e};
        for (int i = 0; i < 2; ++i) {
            tempi[i].push_back(esiti[i]->secondi);
            cpu[i].push_back(esiti[i]->secondiCpu);
            picco[i].push_back(esiti[i]->piccoMb);
        }
        state.SetIterationTime(c.secondi + e.secondi);
    }
    const char *nomi[2] = {"calc_all", "export_pdf"};
    for (int i = 0; i < 2; ++i) {
        state.counters[std::string(nomi[i]) + "_s"] = Mediana(tempi[i]);
        state.counters[std::string(nomi[i]) + "_cpu_s"] = Mediana(cpu[i]);
        state.counters[std::string(nomi[i]) + "_MiB"] = Mediana(picco[i]);
    }
    state.counters["ratio"] = Mediana(tempi[1]) / std::max(Mediana(tempi[0]), 1e-9);
    state.counters["ratio_cpu"] = Mediana(cpu[1]) / std::max(Mediana(cpu[0]), 1e-9);
}
BENCHMARK_CAPTURE(BM_BilancioPdf, one_cpu, true)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);
BENCHMARK_CAPTURE(BM_BilancioPdf, all_cpus, false)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
