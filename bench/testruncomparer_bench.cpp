// Two runs of 250,000 result lines each, one value in a hundred changed:
// reading both files, pairing the keys and writing the difference file.
#include "testunit/testruncomparer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

void ScriviRisultati(const QString &percorso, int righe, bool cambiati)
{
    // Opening a QFile for writing does not create folders, so the path to the file is made first.
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    file.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (int i = 0; i < righe; ++i) {
        // In the changed run rows 0, 100, 200 and so on carry i + 1: row 100 holds 101.00 instead
        // of 100.00. With 250,000 rows that makes 2,500 differences.
        const int valore = cambiati && i % 100 == 0 ? i + 1 : i;
        // The class and function parts repeat, but the number after "chiave" makes each key unique
        // within the file.
        out << "UNITTEST/Classe" << i % 50 << "/funzione" << i % 997 << '\t' << "chiave" << i << '\t'
            << valore << ".00\n";
    }
}

void BM_ConfrontoCorse(benchmark::State &state)
{
    const int righe = int(state.range(0));
    QTemporaryDir cartella;
    // Both files have the same path below their run folder, so one is the counterpart of the
    // other.
    ScriviRisultati(cartella.filePath(QStringLiteral("rif/UNITTEST/A/A.txt")), righe, false);
    ScriviRisultati(cartella.filePath(QStringLiteral("corsa/UNITTEST/A/A.txt")), righe, true);
    TestRunComparer::Opzioni opzioni;
    opzioni.referenceFolder = cartella.filePath(QStringLiteral("rif"));
    opzioni.runFolder = cartella.filePath(QStringLiteral("corsa"));
    for (auto _ : state) {
        TestRunComparer confronto(opzioni);
        confronto.Compare();
        confronto.WriteDifferences(cartella.filePath(QStringLiteral("diff.txt")));
        benchmark::DoNotOptimize(confronto.GetDifferenceCount());
    }
    // Each pass reads both files, hence twice the number of rows: 500,000 lines.
    state.SetItemsProcessed(state.iterations() * righe * 2);
}
BENCHMARK(BM_ConfrontoCorse)->Arg(250000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
