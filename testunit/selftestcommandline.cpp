/*
 * Turns the program's arguments into the options of a self-test run, runs it and reduces the
 * outcome to an exit code. IsPresent tells whether a run is wanted; Run reads the options, stops
 * at the first bad one, then prints the summary to stdout and the reasons for failure to stderr.
 */
#include "testunit/selftestcommandline.h"

#include "testunit/selftestrunner.h"

#include <cstdio>

namespace {

bool Valore(const QString &argomento, const char *chiave, QString &valore)
{
    const QString prefisso = QLatin1Char('-') + QLatin1String(chiave);
    if (argomento == prefisso) {
        valore.clear();
        return true;
    }
    // The equals sign keeps the keys apart: "-selftest_data=x" starts with "-selftest" but has an
    // underscore next. For "-selftest=abc" the prefix has 9 characters, so the value starts at
    // index 10.
    if (!argomento.startsWith(prefisso + QLatin1Char('=')))
        return false;
    valore = argomento.mid(prefisso.size() + 1);
    return true;
}

void Errore(const QString &testo)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(testo));
}

} // namespace

bool SelfTestCommandLine::IsPresent(const QStringList &arguments)
{
    QString valore;
    // Index 0 is the program's own name.
    for (int i = 1; i < arguments.size(); ++i)
        if (Valore(arguments.at(i), "selftest", valore))
            return true;
    return false;
}

int SelfTestCommandLine::Run(const QStringList &arguments)
{
    SelfTestRunner::Opzioni opzioni;
    // Always headless: no box may wait for an answer.
    opzioni.askOnError = false;
    QString valore;
    // An option given twice keeps its last value, and a bare one sets an empty value.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argomento = arguments.at(i);
        if (Valore(argomento, "selftest", valore))
            opzioni.filter = valore;
        else if (Valore(argomento, "selftest_data", valore))
            opzioni.inputFolder = valore;
        else if (Valore(argomento, "selftest_out", valore))
            opzioni.outputFolder = valore;
        else if (Valore(argomento, "selftest_ref", valore))
            opzioni.referenceFolder = valore;
        else if (Valore(argomento, "selftest_diff", valore))
            opzioni.differencesFile = valore;
        else if (Valore(argomento, "selftest_httpport", valore)) {
            bool ok = false;
            opzioni.httpPort = valore.toInt(&ok);
            // A bare option fails here, as empty text is no number; 0 and 65535 both pass.
            if (!ok || opzioni.httpPort < 0 || opzioni.httpPort > 65535) {
                Errore(QStringLiteral("Not a port: %1").arg(argomento));
                return 1;
            }
        } else {
            Errore(QStringLiteral("Unknown argument of a self-test run: %1").arg(argomento));
            return 1;
        }
    }
    if (opzioni.outputFolder.isEmpty()) {
        Errore(QStringLiteral("A self-test run needs -selftest_out=<folder>"));
        return 1;
    }
    SelfTestRunner runner(opzioni);
    const bool eseguita = runner.Run();
    // A run that started but ended in an error still gets its summary, flushed ahead of the
    // messages on stderr.
    if (runner.HasRun()) {
        std::fprintf(stdout, "%s\n", qUtf8Printable(runner.GetSummary()));
        std::fflush(stdout);
    }
    if (!eseguita) {
        Errore(runner.GetErrorText());
        return 1;
    }
    if (runner.IsSuccess())
        return 0;
    // Not exclusive: a run with failed tests and duplicate keys prints both lines.
    if (runner.GetFailed() > 0)
        Errore(QStringLiteral("%1 test(s) failed").arg(runner.GetFailed()));
    if (runner.HasFatalError())
        Errore(QStringLiteral("Fatal errors: see test_summary.txt in %1").arg(runner.GetResultsFolder()));
    if (runner.HasDoubleKeys())
        Errore(QStringLiteral("Duplicate keys: see test_double_keys.txt in %1").arg(runner.GetResultsFolder()));
    if (runner.GetDifferences() > 0)
        Errore(QStringLiteral("%1 difference(s) from the reference").arg(runner.GetDifferences()));
    if (runner.WasAborted())
        Errore(QStringLiteral("The run was aborted"));
    return 1;
}
