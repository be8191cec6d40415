/*
 * Drives the test loggers against a temporary folder and compares the files they leave with the
 * exact expected text. The single-file tests write key lines and read the file back, while the
 * in-memory logger allows lookup by key. The tests of a whole run create child loggers through the
 * main logger and then check the summary, time, file-list and duplicate-key files it collects. The
 * fixture gives each test its own folder and clears the process-wide dialog answerer and wait tool
 * afterwards. Loggers buffer their output, so a file is read only after its logger has been closed
 * or destroyed.
 */
#include "base/services/idialoghitest.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "testunit/maintestfilelogger.h"
#include "testunit/subtestlogger.h"
#include "testunit/testmemlogger.h"
#include "tests/support/qstringprinter.h"
#include "tests/testunit/flussotesto.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// These two characters enclose a value that spans several lines, so that a reader of the file can
// tell where it ends. A value on one line is written without them.
const QString kApre = QString(QChar(0x0962));
const QString kChiude = QString(QChar(0x0963));

QString Leggi(const QString &percorso)
{
    // A file that cannot be opened gives "(missing)", which keeps it distinct from an empty file
    // in a failed comparison. Text mode turns line ends into \n, so the expected strings hold on
    // any platform.
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("(missing)");
    return QString::fromUtf8(file.readAll());
}

// Counts the boxes asked and answers as told.
class DialoghiContati : public IDialoghiTest
{
public:
    QMessageBox::StandardButton TestFatalError(const QString &testo) override
    {
        // The text is recorded before the answer is given, so the list also shows the order in
        // which the boxes were asked.
        testi.append(testo);
        return risposta;
    }
    QStringList testi;
    // Read at each call, so a test can change the answer halfway through a run. Ignore lets the
    // run continue.
    QMessageBox::StandardButton risposta = QMessageBox::Ignore;
};

class Loggers : public ::testing::Test
{
protected:
    // The static pointers refer to locals of the test body, which no longer exist at this point.
    // Without the reset the next test would start with dangling pointers.
    void TearDown() override
    {
        IDialoghiTest::Set(nullptr);
        WaitTool::SetInstance(nullptr);
    }
    QString Percorso(const QString &nome) const { return cartella.filePath(nome); }
    QTemporaryDir cartella;
};

TEST_F(Loggers, path_name_gives_folder_and_name)
{
    // The three spellings lead to the same esito.txt. As each pass expects a single line, the test
    // also shows that a new logger replaces the old file instead of appending to it.
    for (const QString &nome : {QStringLiteral("esito"), QStringLiteral("esito/"), QStringLiteral("esito//")}) {
        TestFileLogger logger(Percorso(nome));
        // The value comes first in the call but last in the file: value "v" with keys "a" and "b"
        // is written as a, b, v.
        logger.AddKeyValue(QStringLiteral("v"), QStringLiteral("a"), QStringLiteral("b"));
        EXPECT_EQ(logger.GetLogName(), Percorso(QStringLiteral("esito.txt"))) << nome;
        logger.Close();
        EXPECT_EQ(Leggi(Percorso(QStringLiteral("esito.txt"))), QStringLiteral("a\tb\tv\n")) << nome;
    }
    // Nothing is made before the first line.
    TestFileLogger vuoto(Percorso(QStringLiteral("vuoto")));
    // The name stays empty until a line has been written, so it cannot be used to predict the
    // path.
    EXPECT_TRUE(vuoto.GetLogName().isEmpty());
    EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("vuoto.txt"))));
}

struct ValoreCase
{
    const char *valore;
    const char *riga; // %1 and %2 stand for the markers
};

TEST_F(Loggers, values_are_normalised_and_read_back)
{
    // Valid JSON is indented by four spaces and enclosed in the markers. "{x" only looks like JSON
    // and stays as it is. The \r\n pair becomes \n, and the value still needs markers because it
    // has two lines. A tab alone does not call for them.
    const ValoreCase casi[] = {
        {"plain", "k\t\tplain\n"},
        {"", "k\t\t\n"},
        {"{\"a\":1,\"b\":[2]}", "k\t\t%1{\n    \"a\": 1,\n    \"b\": [\n        2\n    ]\n}\n%2\n"},
        {"{x", "k\t\t{x\n"},
        {"uno\r\ndue", "k\t\t%1uno\ndue%2\n"},
        {"con\ttab", "k\t\tcon\ttab\n"},
    };
    for (const ValoreCase &c : casi) {
        const QString valore = QString::fromUtf8(c.valore);
        {
            // The inner block destroys the logger, which completes the file before it is read
            // below.
            TestFileLogger logger(Percorso(QStringLiteral("v")));
            logger.AddKeyValue(valore, QStringLiteral("k"), QString());
        }
        // Both markers are filled in by one call. Rows without %1 and %2 come out unchanged.
        const QString atteso = QString::fromUtf8(c.riga).arg(kApre, kChiude);
        const QString scritto = Leggi(Percorso(QStringLiteral("v.txt")));
        EXPECT_EQ(scritto, atteso) << c.valore;

        // Reading the file gives back the normalised value with its keys.
        TestMemLogger letto;
        // The stream works on this string through a pointer, so it needs a modifiable copy that
        // lives as long as the stream does.
        QString testo = scritto;
        QTextStream in(&testo);
        letto.ReadCompare(in);
        // One entry is expected even when the value covers several lines: the line breaks between
        // the markers must not start new entries.
        ASSERT_EQ(letto.Count(), 1) << c.valore;
        EXPECT_EQ(letto.GetValue(QStringLiteral("k"), QString()).compareValue, ITestLogger::FormatValue(valore))
            << c.valore;
    }
}

TEST_F(Loggers, elapsed_times)
{
    // 3723004 ms is 3600000 + 2 * 60000 + 3 * 1000 + 4, hence 1:02:03.004. Hours are not padded,
    // while minutes and seconds have two digits and milliseconds three.
    const std::pair<qint64, const char *> casi[] = {
        {0, "0:00:00.000"}, {59999, "0:00:59.999"}, {3723004, "1:02:03.004"}, {36000000, "10:00:00.000"}};
    for (const auto &[ms, testo] : casi)
        EXPECT_EQ(ITestLogger::FormatElapsed(ms), QLatin1String(testo)) << ms;
    EXPECT_EQ(ITestLogger::FormatElapsed(3723004, false), QStringLiteral("1:02:03"));
}

TEST_F(Loggers, info_lines)
{
    {
        TestFileLogger logger(Percorso(QStringLiteral("info")));
        // An info key gets a leading "!" unless it already has one: "nota" becomes "!nota" and
        // "!gia" stays. Switching info off affects only later calls, so the first two lines
        // remain.
        logger.AddInfo(QStringLiteral("1"), QStringLiteral("!gia"), QStringLiteral("x"));
        logger.AddInfo(QStringLiteral("2"), QStringLiteral("nota"), QStringLiteral("x"));
        logger.SetInfoEnabled(false);
        logger.AddInfo(QStringLiteral("3"), QStringLiteral("spenta"), QStringLiteral("x"));
    }
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("info.txt"))), QStringLiteral("!gia\tx\t1\n!nota\tx\t2\n"));
}

TEST_F(Loggers, sub_test_prefixes_its_keys)
{
    TestMemLogger padre;
    // The sub-test logger writes into its parent, so the parent is declared first and outlives it.
    SubTestLogger caso(QStringLiteral("case1"), &padre);
    caso.AddKeyValue(QStringLiteral("10"), QStringLiteral("total"), QStringLiteral("k2"));
    // The "!" of an info key moves in front of the prefix, giving "!TEST/case1/note" and not
    // "TEST/case1/!note". For an error the first key is "!ERROR" and the prefixed name becomes the
    // second.
    caso.AddInfo(QStringLiteral("n"), QStringLiteral("!note"), QString());
    caso.AddFatalError(QStringLiteral("e"), QStringLiteral("boom"), QString());
    // A failed end leaves three entries in the parent: the verdict, the elapsed time (1500 ms as
    // 0:00:01.500) and a TEST_FAILED error.
    caso.NotifyTestTerminated(false, 1500);
    EXPECT_EQ(padre.GetValue(QStringLiteral("TEST/case1/total"), QStringLiteral("k2")).compareValue,
              QStringLiteral("10"));
    EXPECT_TRUE(padre.Contains(QStringLiteral("!TEST/case1/note"), QString()));
    EXPECT_EQ(padre.GetValue(QStringLiteral("!ERROR"), QStringLiteral("TEST/case1/boom")).compareValue,
              QStringLiteral("e"));
    EXPECT_EQ(padre.GetValue(QStringLiteral("TEST/case1"), QString()).compareValue, QStringLiteral("!Failed"));
    EXPECT_EQ(padre.GetValue(QStringLiteral("!INFO_TEST_TIME_ELAPSED"), QStringLiteral("TEST/case1")).compareValue,
              QStringLiteral("0:00:01.500"));
    EXPECT_EQ(padre.GetValue(QStringLiteral("!ERROR"), QStringLiteral("TEST/case1")).compareValue,
              QStringLiteral("TEST_FAILED"));
    EXPECT_EQ(SubTestLogger(QStringLiteral("TestA"), &padre).GetPrefix(), QStringLiteral("TestA"));
}

TEST_F(Loggers, run_collects_duplicate_keys_of_its_children)
{
    MainTestFileLogger principale(cartella.path());
    principale.SetAskOnError(false);
    // The last part of the name serves as both folder and file name, so the lines land in
    // sub/case/case.txt. The pointer is not deleted here and is still used after Close().
    ITestLogger *figlio = principale.CreateFolderLogger(QStringLiteral("sub/case"));
    ASSERT_NE(figlio, nullptr);
    figlio->AddKeyValue(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("b"));
    figlio->AddKeyValue(QStringLiteral("2"), QStringLiteral("a"), QStringLiteral("b"));
    principale.Close();
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("sub/case/case.txt"))), QStringLiteral("a\tb\t1\na\tb\t2\n"));
    // Both lines with the repeated key pair are kept in the result file. The repetition is flagged
    // on the child and on the run, and listed once with the child's name in front.
    EXPECT_TRUE(figlio->HasDoubleKeyError());
    EXPECT_TRUE(principale.HasDoubleKeyError());
    EXPECT_EQ(Leggi(principale.GetDoubleKeysLogName()), QStringLiteral("case\ta\tb\t\n"));
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("test_files.txt"))),
              QStringLiteral("LOG_FILE_NAME\tsub/case/case.txt\t\n"));
}

TEST_F(Loggers, child_names_stay_below_the_results_folder)
{
    // The results folder sits one level below the temporary one, so a name that climbs out with
    // ".." would end up where the test can look for it.
    ASSERT_TRUE(QDir().mkpath(Percorso(QStringLiteral("run"))));
    MainTestFileLogger principale(Percorso(QStringLiteral("run")));
    principale.SetAskOnError(false);
    for (const QString &nome : {QStringLiteral("/tmp/fuori"), QStringLiteral("../fuori"),
                                QStringLiteral("a/../../fuori"), QStringLiteral("C:/fuori"),
                                QStringLiteral("a\\..\\..\\fuori")}) {
        EXPECT_EQ(principale.CreateFileLogger(nome), nullptr) << nome;
        EXPECT_EQ(principale.CreateFolderLogger(nome), nullptr) << nome;
    }
    EXPECT_NE(principale.CreateFileLogger(QStringLiteral("dentro")), nullptr);
    principale.Close();
    EXPECT_FALSE(QFile::exists(Percorso(QStringLiteral("fuori"))));
    EXPECT_FALSE(QDir(Percorso(QStringLiteral("fuori"))).exists());
    const QString sommario = Leggi(Percorso(QStringLiteral("run/test_summary.txt")));
    // Five names were refused, each with one error line per creating method, so this method is
    // counted five times.
    EXPECT_EQ(sommario.count(QStringLiteral("!ERROR\tCreateFolderLogger")), 5) << sommario;
    EXPECT_TRUE(sommario.contains(QStringLiteral("!ERROR\tCreateFileLogger\tLogger name outside the results "
                                                 "folder: ../fuori\n")))
        << sommario;
    EXPECT_TRUE(principale.HasFailures());
}

TEST_F(Loggers, failed_test_without_asking_shows_no_box)
{
    // Declared before the main logger, so it is destroyed after it and can still answer while the
    // logger shuts down.
    DialoghiContati dialoghi;
    IDialoghiTest::Set(&dialoghi);
    MainTestFileLogger principale(cartella.path());
    principale.SetAskOnError(false);
    ITestLogger *figlio = principale.CreateFileLogger(QStringLiteral("caso"));
    // Emitting the child's signal is enough for the run to write the verdict and the time, here
    // 1234 ms as 0:00:01.234. The two keys of the error below are joined with " | " in the
    // summary.
    emit figlio->TestTerminated(false, QStringLiteral("UNITTEST/A/f"), 1234);
    figlio->AddFatalError(QStringLiteral("guasto"), QStringLiteral("k1"), QStringLiteral("k2"));
    principale.Close();
    EXPECT_TRUE(dialoghi.testi.isEmpty());
    EXPECT_TRUE(principale.HasFailures());
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("test_summary.txt"))),
              QStringLiteral("UNITTEST/A/f\t\t!Failed\n!ERROR\tk1 | k2\tguasto\n"));
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("test_times.txt"))),
              QStringLiteral("!ELAPSED_TIME\tUNITTEST/A/f\t0:00:01.234\n"));
}

TEST_F(Loggers, asking_goes_through_the_answerer)
{
    WaitTool attesa;
    WaitTool::SetInstance(&attesa);
    {
        // The null answerer lets the run go on: a headless run never blocks.
        MainTestFileLogger principale(Percorso(QStringLiteral("nullo")));
        emit principale.TestTerminated(false, QStringLiteral("UNITTEST/A/f"), 0);
        EXPECT_FALSE(attesa.IsCanceled());
    }
    DialoghiContati dialoghi;
    IDialoghiTest::Set(&dialoghi);
    MainTestFileLogger principale(Percorso(QStringLiteral("chiesto")));
    emit principale.TestTerminated(false, QStringLiteral("UNITTEST/A/f"), 0);
    principale.AddFatalError(QStringLiteral("guasto"), QStringLiteral("k1"), QString());
    // The box shows the error text, a blank line and the first key. The empty second key adds
    // nothing.
    EXPECT_EQ(dialoghi.testi,
              QStringList({QStringLiteral("Test failed: UNITTEST/A/f"), QStringLiteral("Error: guasto\n\nk1")}));
    EXPECT_FALSE(attesa.IsCanceled());
    dialoghi.risposta = QMessageBox::Abort;
    emit principale.TestTerminated(false, QStringLiteral("UNITTEST/A/g"), 0);
    EXPECT_TRUE(attesa.IsCanceled());
    // Once cancelled, nothing more is asked.
    emit principale.TestTerminated(false, QStringLiteral("UNITTEST/A/h"), 0);
    // Two boxes came before the Abort and one brought it, so the fourth failure must leave the
    // count at three.
    EXPECT_EQ(dialoghi.testi.size(), 3);
}

TEST_F(Loggers, a_file_that_cannot_be_made_is_said_once_and_the_logger_stays_silent)
{
    MsgMgr messaggi;
    // An empty function replaces the beep, so the messages make no sound during the test.
    messaggi.SetFunzioneBeep([] {});
    ToolMgr::SetMsgMgr(&messaggi);
    // The folder "manca" does not exist and the logger does not create it, so opening the file
    // fails.
    TestFileLogger logger(Percorso(QStringLiteral("manca/esito")));
    logger.AddKeyValue(QStringLiteral("1"), QStringLiteral("a"), QString());
    logger.AddKeyValue(QStringLiteral("2"), QStringLiteral("b"), QString());
    EXPECT_EQ(logger.GetDataLogFile(), nullptr);
    // The fixture does not clear this pointer, so it is reset here before the local message
    // manager goes away.
    ToolMgr::SetMsgMgr(nullptr);
    QStringList testi;
    for (const qulonglong id : messaggi.GetListaMessaggi()) {
        const MsgItem msg = messaggi.GetMessaggio(id);
        testi.append(msg.testo + QLatin1Char('|') + msg.testoExtra);
    }
    // Two failed lines give one message for the result file. The data log is a separate file and
    // reports its own failure.
    EXPECT_EQ(testi, QStringList({QStringLiteral("Error: saving to disk not possible|") + Percorso(QStringLiteral("manca/esito.txt")),
                                  QStringLiteral("Error: saving to disk not possible|")
                                      + Percorso(QStringLiteral("manca/esito.datalog.txt"))}));
    EXPECT_TRUE(logger.GetLogName().isEmpty());
}

TEST_F(Loggers, data_log_beside_the_result_file_is_listed)
{
    MainTestFileLogger principale(cartella.path());
    ITestLogger *figlio = principale.CreateFileLogger(QStringLiteral("caso"));
    QFile *datalog = figlio->GetDataLogFile();
    ASSERT_NE(datalog, nullptr);
    // Repeated calls return the same open file, which the logger owns, so the caller must not
    // delete it.
    EXPECT_EQ(figlio->GetDataLogFile(), datalog);
    datalog->write("libero\n");
    principale.Close();
    // Only the data log is listed: no result line was written, so caso.txt was never made.
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("test_files.txt"))),
              QStringLiteral("LOG_FILE_NAME\tcaso.datalog.txt\t\n"));
}

TEST_F(Loggers, closed_logger_writes_nothing_more)
{
    TestFileLogger logger(Percorso(QStringLiteral("chiuso")));
    logger.AddKeyValue(QStringLiteral("1"), QStringLiteral("a"), QString());
    logger.Close();
    logger.AddKeyValue(QStringLiteral("2"), QStringLiteral("b"), QString());
    // A line added after Close() is dropped: it neither reopens nor empties the finished file.
    EXPECT_EQ(Leggi(Percorso(QStringLiteral("chiuso.txt"))), QStringLiteral("a\t\t1\n"));
}

} // namespace
