// The program's whole self-test set as a user or CI runs it: the program as
// a child process over the build's data folder and the stored reference,
// without a display. Reports the wall time of the run and, from its
// test_times.txt, the seconds of each class (counters "<Class>_s"); a run
// that does not end with 0 failures and 0 differences is an error.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>

namespace {

// "!ELAPSED_TIME<TAB>SUITE/Class/function<TAB>h:mm:ss.zzz" lines summed by class.
QMap<QString, double> SecondiPerClasse(const QString &percorso)
{
    QMap<QString, double> secondi;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return secondi;
    static const QRegularExpression tempo(QStringLiteral("^(\\d+):(\\d+):(\\d+)\\.(\\d+)$"));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList parti = in.readLine().split(QLatin1Char('\t'));
        if (parti.size() < 3)
            continue;
        const QStringList nome = parti.at(1).split(QLatin1Char('/'));
        const QRegularExpressionMatch m = tempo.match(parti.at(2));
        if (nome.size() < 3 || !m.hasMatch())
            continue;
        secondi[nome.at(1)] += m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60
                               + m.captured(3).toInt() + m.captured(4).toInt() / 1000.0;
    }
    return secondi;
}

void BM_SelfTestWholeSet(benchmark::State &state)
{
    for (auto _ : state) {
        QTemporaryDir uscita;
        QProcess korvel;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // As on a machine without a display: the program goes offscreen itself.
        ambiente.remove(QStringLiteral("DISPLAY"));
        ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
        ambiente.remove(QStringLiteral("QT_QPA_PLATFORM"));
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        ambiente.insert(QStringLiteral("TMPDIR"), uscita.path());
        korvel.setProcessEnvironment(ambiente);
        korvel.setProcessChannelMode(QProcess::MergedChannels);
        const auto inizio = std::chrono::steady_clock::now();
        korvel.start(QStringLiteral(KORVEL_EXE),
                     {QStringLiteral("-selftest"),
                      QStringLiteral("-selftest_data=" KORVEL_SELFTEST_DATI),
                      QStringLiteral("-selftest_out=") + uscita.filePath(QStringLiteral("run")),
                      QStringLiteral("-selftest_ref=" KORVEL_SELFTEST_RIF),
                      QStringLiteral("-selftest_httpport=0")});
        if (!korvel.waitForFinished(30 * 60 * 1000)) {
            korvel.kill();
            korvel.waitForFinished();
            state.SkipWithError("the self-test run did not end within 30 minutes");
            break;
        }
        const double secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        state.SetIterationTime(secondi);
        const QString uscitaTesto = QString::fromUtf8(korvel.readAll());
        const QMap<QString, double> classi =
            SecondiPerClasse(uscita.filePath(QStringLiteral("run/test_times.txt")));
        for (auto it = classi.cbegin(); it != classi.cend(); ++it)
            state.counters[(it.key() + QStringLiteral("_s")).toStdString()] = it.value();
        state.counters["classes"] = classi.size();
        if (korvel.exitCode() != 0 || !uscitaTesto.contains(QLatin1String(" 0 failed,"))
            || !uscitaTesto.contains(QLatin1String(" 0 differences"))) {
            state.SkipWithError(qUtf8Printable(
                QStringLiteral("exit %1: %2").arg(korvel.exitCode()).arg(uscitaTesto.right(2000))));
            break;
        }
    }
}
BENCHMARK(BM_SelfTestWholeSet)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
