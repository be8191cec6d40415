// The web API self-test as a whole: the program runs TestHttpController over
// its documents on a free loopback port (about 700 requests, one at a time).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_HttpControllerSelfTest(benchmark::State &state)
{
    int argc = 1;
    char nome[] = "httpcontroller_bench";
    char *argv[] = {nome, nullptr};
    QCoreApplication applicazione(argc, argv);
    // Documents opened from the temporary folder open untitled: results beside the build.
    const QString uscita =
        QDir::current().absoluteFilePath(QStringLiteral("httpcontroller_bench_run"));
    for (auto _ : state) {
        QDir(uscita).removeRecursively();
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), uscita + QStringLiteral("-utente"));
        QProcess programma;
        programma.setProcessEnvironment(ambiente);
        programma.start(
            QStringLiteral(KORVEL_EXE),
            {QStringLiteral("-selftest=TestHttpController"),
             QStringLiteral("-selftest_data=") + QStringLiteral(KORVEL_SELFTEST_DOCUMENTI),
             QStringLiteral("-selftest_out=") + uscita,
             QStringLiteral("-selftest_httpport=0")});
        if (!programma.waitForFinished(120000) || programma.exitCode() != 0) {
            state.SkipWithError("the self-test did not pass");
            break;
        }
        const QString sommario = QString::fromUtf8(programma.readAllStandardOutput());
        state.counters["passed"] =
            QRegularExpression(QStringLiteral("(\\d+) passed")).match(sommario).captured(1).toInt();
    }
    QDir(uscita).removeRecursively();
    QDir(uscita + QStringLiteral("-utente")).removeRecursively();
}
BENCHMARK(BM_HttpControllerSelfTest)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
