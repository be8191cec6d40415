/*
 * Drives the crash filter through recorded fake steps, checks its path, format and switch helpers,
 * then crashes a real probe program in a child process. The fake keeps messages in one list and
 * actions in another, so a case can compare the exact sequence of ask, create, write and close.
 * The process cases point the probe's TMPDIR at a temporary folder, then read its exit status, its
 * standard error and the dump it left.
 */
#include "platform/crashdumper.h"

#include "tests/support/qstringprinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

namespace {

// Records what the handler does; answers and failures are set per test.
class FakeSteps : public ICrashDumpSteps
{
public:
    bool risposta = true;
    int erroreCreazione = 0; // errno of a failed create, 0 for success
    int erroreScrittura = 0; // errno of a failed write, 0 for success
    std::vector<std::string> messaggi;
    std::vector<std::string> passi;

    void Messaggio(const char *testo) override { messaggi.emplace_back(testo); }
    bool Chiedi(const char *domanda) override
    {
        passi.emplace_back(std::string("ask ") + domanda);
        return risposta;
    }
    int CreaFile(const char *percorso) override
    {
        passi.emplace_back(std::string("create ") + percorso);
        if (erroreCreazione != 0) {
            // errno is set right before the failing return, as a system call would leave it,
            // because the filter's message must quote that number.
            errno = erroreCreazione;
            return -1;
        }
        // An invented descriptor. It comes back in "write 42 11" and "close 42", which shows that
        // the filter hands on what the create step returned.
        return 42;
    }
    bool ScriviDump(int fd, int segnale, const void *const *) override
    {
        passi.push_back("write " + std::to_string(fd) + " " + std::to_string(segnale));
        if (erroreScrittura != 0) {
            errno = erroreScrittura;
            return false;
        }
        return true;
    }
    void ChiudiFile(int fd) override { passi.push_back("close " + std::to_string(fd)); }
};

// Expected as the first message in every outcome, even when the user declines the dump.
const char kAutosave[] =
    "Something wrong happened in the program, look for autosave files for unsaved modifications.";
const char kPercorso[] = "/tmp/x/Korvel71.dmp";

} // namespace

TEST(CrashDumper, SavedDump)
{
    FakeSteps passi;
    EXPECT_TRUE(CrashDumper::FiltroEccezioni(passi, kPercorso, SIGSEGV, nullptr));
    EXPECT_EQ(passi.messaggi,
              (std::vector<std::string>{kAutosave, "Saved dump file to '/tmp/x/Korvel71.dmp'"}));
    // The order matters as much as the content: the question comes before any file is touched, and
    // the close comes after the write. SIGSEGV is 11 on Linux, hence "write 42 11".
    EXPECT_EQ(passi.passi,
              (std::vector<std::string>{"ask Would you like to save a diagnostic file?",
                                        "create /tmp/x/Korvel71.dmp",
                                        "write 42 11",
                                        "close 42"}));
}

TEST(CrashDumper, AnswerNoWritesNothingAndSaysNothingMore)
{
    FakeSteps passi;
    passi.risposta = false;
    EXPECT_FALSE(CrashDumper::FiltroEccezioni(passi, kPercorso, SIGABRT, nullptr));
    EXPECT_EQ(passi.messaggi, std::vector<std::string>{kAutosave});
    // The one step is the question itself, so no file was created, written or closed.
    EXPECT_EQ(passi.passi.size(), 1u);
}

TEST(CrashDumper, FailuresNameTheFileAndTheSystemError)
{
    FakeSteps crea;
    crea.erroreCreazione = ENOENT;
    EXPECT_FALSE(CrashDumper::FiltroEccezioni(crea, kPercorso, SIGSEGV, nullptr));
    EXPECT_EQ(crea.messaggi,
              (std::vector<std::string>{kAutosave,
                                        "Failed to create dump file '/tmp/x/Korvel71.dmp' (error "
                                            + std::to_string(ENOENT) + ")"}));
    // Create is the last step: with no descriptor there is nothing to write or close.
    EXPECT_EQ(crea.passi.back(), "create /tmp/x/Korvel71.dmp");

    FakeSteps scrivi;
    scrivi.erroreScrittura = ENOSPC;
    EXPECT_FALSE(CrashDumper::FiltroEccezioni(scrivi, kPercorso, SIGBUS, nullptr));
    EXPECT_EQ(scrivi.messaggi.back(),
              "Failed to save dump file to '/tmp/x/Korvel71.dmp' (error " + std::to_string(ENOSPC)
                  + ")");
    EXPECT_EQ(scrivi.passi.back(), "close 42") << "the file is closed after a failed write";
}

TEST(CrashDumper, DumpPath)
{
    // A slash is added only when the folder does not end in one. An empty or null folder becomes
    // /tmp, and a null name becomes Application.
    EXPECT_EQ(CrashDumper::PercorsoDump("/var/tmp", "Korvel71"), "/var/tmp/Korvel71.dmp");
    EXPECT_EQ(CrashDumper::PercorsoDump("/var/tmp/", "Korvel71"), "/var/tmp/Korvel71.dmp");
    EXPECT_EQ(CrashDumper::PercorsoDump("", "Korvel71"), "/tmp/Korvel71.dmp");
    EXPECT_EQ(CrashDumper::PercorsoDump(nullptr, nullptr), "/tmp/Application.dmp");
}

TEST(CrashDumper, FormatsWithoutOverflow)
{
    // Sixteen bytes hold fifteen characters and the terminator. The long name below is therefore
    // cut after "file 'a-very-lo", which is 6 + 9 characters, and its closing quote is lost.
    char buffer[16];
    CrashDumper::FormattaMessaggio(buffer, sizeof buffer, "f '%s' (e %d)", "ab", -13);
    EXPECT_STREQ(buffer, "f 'ab' (e -13)");
    CrashDumper::FormattaMessaggio(buffer, sizeof buffer, "file '%s'", "a-very-long-name", 0);
    EXPECT_STREQ(buffer, "file 'a-very-lo");
    // Unlike printf, the formatter copies "%%" and "%x" through unchanged, and the null string is
    // not touched as no %s asks for it.
    CrashDumper::FormattaMessaggio(buffer, sizeof buffer, "100%% %x", nullptr, 0);
    EXPECT_STREQ(buffer, "100%% %x");
}

TEST(CrashDumper, OnlyTheExactSwitchCounts)
{
    char program[] = "korvel";
    char exact[] = "-mdump";
    char upper[] = "-MDUMP";
    char value[] = "-mdump=1";
    char *conSwitch[] = {program, upper, exact};
    char *senza[] = {program, upper, value};
    // The exact switch stands in the program's own place, index 0, where it must not count.
    char *soloProgramma[] = {exact};
    EXPECT_TRUE(CrashDumper::SwitchPresente(3, conSwitch));
    EXPECT_FALSE(CrashDumper::SwitchPresente(3, senza));
    EXPECT_FALSE(CrashDumper::SwitchPresente(1, soloProgramma));
}

// The probe program crashes on request; its dump goes to its own TMPDIR.
class CrashDumperProcess : public ::testing::Test
{
protected:
    struct Esito
    {
        bool morto = false; // killed by a signal
        int segnale = 0;
        QByteArray errore;
    };

    Esito Esegui(const QStringList &argomenti)
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Must be set before the start. The probe then writes Korvel71.dmp into m_temp, the very
        // path that Dump() gives.
        env.insert(QStringLiteral("TMPDIR"), m_temp.path());
        probe.setProcessEnvironment(env);
        probe.setProgram(QStringLiteral(KORVEL_PLATFORM_PROBE));
        probe.setArguments(argomenti);
        probe.start();
        probe.closeWriteChannel(); // stdin is no terminal: "-mdump" counts as yes
        // EXPECT rather than ASSERT, because a fatal assertion returns void and this helper
        // returns a value. After a timeout the fields below are still filled, but the test has
        // already failed.
        EXPECT_TRUE(probe.waitForFinished(20000));
        Esito esito;
        esito.morto = probe.exitStatus() == QProcess::CrashExit;
        // After a crash on Unix, Qt's exitCode holds the signal number. After a normal end it is a
        // plain exit code, so segnale means a signal only when morto is true.
        esito.segnale = probe.exitCode();
        esito.errore = probe.readAllStandardError();
        return esito;
    }

    QString Dump() const { return m_temp.filePath(QStringLiteral("Korvel71.dmp")); }

    // A dump that is missing or cannot be opened reads as empty, so it shows up as a failed
    // content check in the caller.
    QByteArray LeggiDump() const
    {
        QFile file(Dump());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Created anew for each test and removed with it, so a dump found here comes from this test's
    // own probes.
    QTemporaryDir m_temp;
};

TEST_F(CrashDumperProcess, CrashWithSwitchLeavesTheDumpAndDiesByItsSignal)
{
    ASSERT_TRUE(m_temp.isValid());
    const Esito esito = Esegui({QStringLiteral("-mdump"), QStringLiteral("segv")});
    EXPECT_TRUE(esito.morto);
    EXPECT_EQ(esito.segnale, SIGSEGV);
    EXPECT_TRUE(esito.errore.contains("look for autosave files")) << esito.errore.constData();
    EXPECT_TRUE(esito.errore.contains("Saved dump file to '" + Dump().toUtf8() + "'"))
        << esito.errore.constData();
    const QByteArray dump = LeggiDump();
    EXPECT_TRUE(dump.startsWith("Korvel71 crash dump\n")) << dump.left(200).constData();
    // The probe faults at address zero, printed as sixteen hex digits. The abort further down has
    // no faulting address, and the dump says "none" for it.
    EXPECT_TRUE(dump.contains("Signal: 11 (SIGSEGV)\nFault address: 0x0000000000000000\n"))
        << dump.left(300).constData();
    EXPECT_TRUE(dump.contains("Backtrace:\n"));
    EXPECT_TRUE(dump.contains("platformprobe")) << "the backtrace and the map name the program";
    EXPECT_TRUE(dump.contains("Memory map:\n"));
    // The kernel's own label for the main thread's stack in a process map, so finding it shows
    // that the map was copied into the dump.
    EXPECT_TRUE(dump.contains("[stack]"));

    // A second crash overwrites the first dump.
    const Esito secondo = Esegui({QStringLiteral("abort"), QStringLiteral("-mdump")});
    // The switch came after the word "abort" this time, so its place among the arguments makes no
    // difference.
    EXPECT_TRUE(secondo.morto);
    EXPECT_EQ(secondo.segnale, SIGABRT);
    const QByteArray dopo = LeggiDump();
    EXPECT_TRUE(dopo.contains("Signal: 6 (SIGABRT)\nFault address: none\n"))
        << dopo.left(300).constData();
    // No trace of the first signal and a single header line show that the old file was replaced,
    // not appended to.
    EXPECT_FALSE(dopo.contains("SIGSEGV"));
    EXPECT_EQ(dopo.count("crash dump\n"), 1);
}

TEST_F(CrashDumperProcess, CrashWithoutTheExactSwitchLeavesNoDump)
{
    ASSERT_TRUE(m_temp.isValid());
    // Wrong case, an added value and a missing dash. The probe still dies by its signal, but
    // prints nothing at all, not even the autosave message.
    for (const char *argomento : {"-MDUMP", "-mdump=1", "mdump"}) {
        const Esito esito = Esegui({QString::fromLatin1(argomento), QStringLiteral("segv")});
        EXPECT_TRUE(esito.morto) << argomento;
        EXPECT_EQ(esito.segnale, SIGSEGV) << argomento;
        EXPECT_TRUE(esito.errore.isEmpty()) << argomento;
        EXPECT_FALSE(QFile::exists(Dump())) << argomento;
    }
}

TEST_F(CrashDumperProcess, ComSwitchEndsTheProgramWithOne)
{
    QProcess probe;
    // The COM switch is neither first nor last, and "segv" follows it. A normal exit with code 1
    // shows that the refusal ends the program before the crash request is carried out.
    probe.start(QStringLiteral(KORVEL_PLATFORM_PROBE),
                {QStringLiteral("file.ac2"), QStringLiteral("/RegServer"), QStringLiteral("segv")});
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 1);
    EXPECT_EQ(probe.readAllStandardError(), "COM automation is not available on this system\n");
}
