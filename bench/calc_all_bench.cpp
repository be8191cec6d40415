// The command-line recalculation as a user runs it: the whole program,
// `korvel -cmd=calc_all -cmd_file=... -cmd_exit=1`, over the document built
// from the journal generated in one currency, 100,000 transactions. The
// argument is the number of processors the runs may use (0: all the
// benchmark may use); with 1 the benchmark pins itself, and so its children,
// to the first of them.
// When the `ledger` program is on the PATH, its `bal` over the same generated
// journal runs after each run of ours, alternated, on the same processors:
// the figure is the ratio of the two wall times. Without it the comparison
// is left out.
// Counters (means over the iterations): wall and CPU seconds (user and
// system) and peak resident size of each program, the ratio.
// KORVEL_BENCH_PROGRAM names another program to run, to compare two builds.
#include "bench/benchsupport.h"
#include "bench/docdoppiabench.h"
#include "platform/processori.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int kTransazioni = 100000;

QString Programma()
{
    const QString altro = qEnvironmentVariable("KORVEL_BENCH_PROGRAM");
    return altro.isEmpty() ? QStringLiteral(KORVEL_PROGRAMMA) : altro;
}

// The journal in the comparison program's own form, generated once beside
// the document.
QString JournalLedger(const QString &cartella)
{
    const QString percorso =
        QDir(cartella).filePath(QStringLiteral("journal1_%1.ledger").arg(kTransazioni));
    if (QFileInfo::exists(percorso))
        return percorso;
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {korvelbench::PercorsoGenJournal(),
                  QStringLiteral("-n"),
                  QString::number(kTransazioni),
                  QStringLiteral("--seed"),
                  QStringLiteral("42"),
                  QStringLiteral("--currencies"),
                  QStringLiteral("1"),
                  QStringLiteral("-o"),
                  percorso});
    if (!python.waitForFinished(-1) || python.exitCode() != 0) {
        QFile::remove(percorso);
        return QString();
    }
    return percorso;
}

void BM_CalcAll(benchmark::State &state)
{
    const int quanti = int(state.range(0));
    const QString documento = korvelbench::FileDoppiaBench(state, kTransazioni, 1);
    if (documento.isEmpty())
        return;
    const QString programma = Programma();
    if (!QFileInfo(programma).isExecutable()) {
        state.SkipWithError("the program is not built");
        return;
    }
    const QString ledger = QStandardPaths::findExecutable(QStringLiteral("ledger"));
    const QString journal =
        ledger.isEmpty() ? QString() : JournalLedger(QFileInfo(documento).path());
    const bool confronto = !ledger.isEmpty() && !journal.isEmpty();

    const korvel::SuPrimiProcessori processori(quanti);
    if (!processori.Pronti()) {
        state.SkipWithError("not so many processors");
        return;
    }
    const QStringList nostro = {programma,
                                QStringLiteral("-cmd=calc_all"),
                                QStringLiteral("-cmd_file=") + documento,
                                QStringLiteral("-cmd_exit=1")};
    const QStringList altro = {ledger,
                               QStringLiteral("--args-only"),
                               QStringLiteral("-f"),
                               journal,
                               QStringLiteral("bal")};
    EsecuzioneProgramma somma;
    EsecuzioneProgramma sommaAltro;
    for (auto _ : state) {
        const EsecuzioneProgramma e = EseguiProgramma(nostro);
        if (!e.riuscita) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(e.secondi);
        somma.secondi += e.secondi;
        somma.secondiCpu += e.secondiCpu;
        somma.piccoMb = std::max(somma.piccoMb, e.piccoMb);
        if (confronto) {
            const EsecuzioneProgramma l = EseguiProgramma(altro);
            if (!l.riuscita) {
                state.SkipWithError("the comparison program failed");
                return;
            }
            sommaAltro.secondi += l.secondi;
            sommaAltro.secondiCpu += l.secondiCpu;
            sommaAltro.piccoMb = std::max(sommaAltro.piccoMb, l.piccoMb);
        }
    }
    const double n = double(state.iterations());
    state.counters["processors"] = korvel::ProcessoriConcessi();
    state.counters["korvel_s"] = somma.secondi / n;
    state.counters["korvel_cpu_s"] = somma.secondiCpu / n;
    state.counters["korvel_peak_MB"] = somma.piccoMb;
    if (confronto) {
        state.counters["ledger_s"] = sommaAltro.secondi / n;
        state.counters["ledger_cpu_s"] = sommaAltro.secondiCpu / n;
        state.counters["ledger_peak_MB"] = sommaAltro.piccoMb;
        state.counters["ratio"] = somma.secondi / sommaAltro.secondi;
    }
}

BENCHMARK(BM_CalcAll)
    ->ArgName("processors")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
