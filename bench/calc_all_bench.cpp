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
// Counters (medians over the iterations, which a busy machine stretches
// less than means): wall and CPU seconds (user and system) and peak
// resident size of each program, the ratio of the wall times.
// BM_CalcAllDueSuUno runs ours on the first processor and on the first two,
// alternated, and gives the ratio of the two wall times.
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

// The runs of one program: their medians and the highest peak.
struct Esecuzioni
{
    std::vector<double> secondi;
    std::vector<double> secondiCpu;
    double piccoMb = 0;

    void Aggiungi(const EsecuzioneProgramma &e)
    {
        secondi.push_back(e.secondi);
        secondiCpu.push_back(e.secondiCpu);
        piccoMb = std::max(piccoMb, e.piccoMb);
    }
    void Scrivi(benchmark::State &state, const std::string &nome) const
    {
        state.counters[nome + "_s"] = Mediana(secondi);
        state.counters[nome + "_cpu_s"] = Mediana(secondiCpu);
        state.counters[nome + "_peak_MB"] = piccoMb;
    }
    static double Mediana(std::vector<double> valori)
    {
        if (valori.empty())
            return 0;
        const size_t meta = valori.size() / 2;
        std::nth_element(valori.begin(), valori.begin() + meta, valori.end());
        const double alta = valori[meta];
        if (valori.size() % 2 != 0)
            return alta;
        return (alta + *std::max_element(valori.begin(), valori.begin() + meta)) / 2;
    }
};

// Our command over the benchmark's document, which `documento` names; empty,
// with the state skipped, when the document or the program is missing.
QStringList ComandoNostro(benchmark::State &state, QString &documento)
{
    documento = korvelbench::FileDoppiaBench(state, kTransazioni, 1);
    if (documento.isEmpty())
        return {};
    const QString programma = Programma();
    if (!QFileInfo(programma).isExecutable()) {
        state.SkipWithError("the program is not built");
        return {};
    }
    return {programma,
            QStringLiteral("-cmd=calc_all"),
            QStringLiteral("-cmd_file=") + documento,
            QStringLiteral("-cmd_exit=1")};
}

void BM_CalcAll(benchmark::State &state)
{
    const int quanti = int(state.range(0));
    QString documento;
    const QStringList nostro = ComandoNostro(state, documento);
    if (nostro.isEmpty())
        return;
    const QString ledger = QStandardPaths::findExecutable(QStringLiteral("ledger"));
    const QString journal =
        ledger.isEmpty() ? QString() : JournalLedger(QFileInfo(documento).path());
    const bool confronto = !ledger.isEmpty() && !journal.isEmpty();

    const korvel::SuPrimiProcessori processori(quanti);
    if (!processori.Pronti()) {
        state.SkipWithError("not so many processors");
        return;
    }
    const QStringList altro = {ledger,
                               QStringLiteral("--args-only"),
                               QStringLiteral("-f"),
                               journal,
                               QStringLiteral("bal")};
    Esecuzioni nostre;
    Esecuzioni altre;
    for (auto _ : state) {
        const EsecuzioneProgramma e = EseguiProgramma(nostro);
        if (!e.riuscita) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(e.secondi);
        nostre.Aggiungi(e);
        if (confronto) {
            const EsecuzioneProgramma l = EseguiProgramma(altro);
            if (!l.riuscita) {
                state.SkipWithError("the comparison program failed");
                return;
            }
            altre.Aggiungi(l);
        }
    }
    state.counters["processors"] = korvel::ProcessoriConcessi();
    nostre.Scrivi(state, "korvel");
    if (confronto) {
        altre.Scrivi(state, "ledger");
        state.counters["ratio"] =
            Esecuzioni::Mediana(nostre.secondi) / Esecuzioni::Mediana(altre.secondi);
    }
}

// Ours on one processor and on two, alternated; the time is the one on two.
void BM_CalcAllDueSuUno(benchmark::State &state)
{
    QString documento;
    const QStringList nostro = ComandoNostro(state, documento);
    if (nostro.isEmpty())
        return;
    if (!korvel::SuPrimiProcessori(2).Pronti()) {
        state.SkipWithError("not so many processors");
        return;
    }
    Esecuzioni suUno;
    Esecuzioni suDue;
    for (auto _ : state) {
        EsecuzioneProgramma uno;
        {
            const korvel::SuPrimiProcessori processori(1);
            uno = EseguiProgramma(nostro);
        }
        EsecuzioneProgramma due;
        {
            const korvel::SuPrimiProcessori processori(2);
            due = EseguiProgramma(nostro);
        }
        if (!uno.riuscita || !due.riuscita) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(due.secondi);
        suUno.Aggiungi(uno);
        suDue.Aggiungi(due);
    }
    suUno.Scrivi(state, "one");
    suDue.Scrivi(state, "two");
    state.counters["two_per_one"] =
        Esecuzioni::Mediana(suDue.secondi) / Esecuzioni::Mediana(suUno.secondi);
}

BENCHMARK(BM_CalcAll)
    ->ArgName("processors")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

BENCHMARK(BM_CalcAllDueSuUno)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

} // namespace

int main(int argc, char **argv)
{
    return EseguiBenchmarkGui(argc, argv);
}
