/*
 * Checks how the logs of two test runs are compared, from single values up to whole folders. A
 * TestMemLogger reads a reference text and a run text into the same entries; differences, errors
 * or duplicate keys are then copied into a second logger, and a visitor writes them out as text.
 * TestRunComparer does this for pairs of files below two folders, which the ConfrontoCorse tests
 * build in a temporary place. TestLogComparer is tested apart, on plain lines.
 */
#include "base/convert/testlogcomparer.h"
#include "testunit/testloggervisitors.h"
#include "testunit/testmemlogger.h"
#include "testunit/testruncomparer.h"
#include "tests/support/qstringprinter.h"
#include "tests/testunit/flussotesto.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// This pair opens and closes a value that runs over several lines; without it a line break ends
// the entry.
const QString kApre = QString(QChar(0x0962));
const QString kChiude = QString(QChar(0x0963));

// The flag picks the side that is filled: the reference when true, the run when false. Reading
// both into one logger is what pairs the values by key. The text is taken by value because
// QTextStream wants a string it may modify.
void Leggi(TestMemLogger &log, QString testo, bool base)
{
    QTextStream in(&testo);
    if (base)
        log.ReadBase(in);
    else
        log.ReadCompare(in);
}

QString Differenze(const TestMemLogger &log)
{
    QString testo;
    QTextStream out(&testo);
    TestLoggerDifferencesWriterVisitor scrittore(&out, QStringLiteral("> "));
    log.Accept(scrittore);
    return testo;
}

// Creates the folders on the way, so a test can name a nested file directly. A failed ASSERT
// leaves just this helper and the calling test goes on, though it is marked as failed.
void Scrivi(const QString &percorso, const QString &testo)
{
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(testo.toUtf8());
}

TEST(Confronto, reading_splits_at_the_first_two_tabs_and_joins_marked_lines)
{
    TestMemLogger log;
    Leggi(log,
          QStringLiteral("a\tb\tcon\ttab\n"
                         "m\tn\t%1riga uno\nriga due%2\n"
                         "solo\n"
                         "aperto\tx\t%1senza fine\nultima\n")
              .arg(kApre, kChiude),
          false);
    // As written a value with a tab lost its first part, so two different values compared equal.
    EXPECT_EQ(log.GetValue(QStringLiteral("a"), QStringLiteral("b")).compareValue, QStringLiteral("con\ttab"));
    EXPECT_EQ(log.GetValue(QStringLiteral("m"), QStringLiteral("n")).compareValue,
              QStringLiteral("riga uno\nriga due"));
    // A line without a tab is all value and is stored under two empty keys.
    EXPECT_EQ(log.GetValue(QString(), QString()).compareValue, QStringLiteral("solo"));
    // A missing close marker reads to the end.
    EXPECT_EQ(log.GetValue(QStringLiteral("aperto"), QStringLiteral("x")).compareValue,
              QStringLiteral("senza fine\nultima\n"));
}

TEST(Confronto, what_counts_as_a_difference)
{
    // The reference side comes first. Each key stands for one rule: an empty value, an equal one,
    // a changed one, a time, an error and a test outcome.
    TestMemLogger file;
    Leggi(file,
          QStringLiteral("vuoto\t\t\n"
                         "uguale\t\t1\n"
                         "diverso\t\t1\n"
                         "!ELAPSED_TIME\tt\t0:00:01.000\n"
                         "!ERROR\tk\tbase\n"
                         "UNITTEST/A/f\t\tPassed\n"),
          true);
    Leggi(file,
          QStringLiteral("uguale\t\t1\n"
                         "diverso\t\t2\n"
                         "nuovo\t\tx\n"
                         "!ELAPSED_TIME\tt\t0:00:09.000\n"
                         "!ERROR\tk\tcompare\n"
                         "UNITTEST/A/f\t\t!Failed\n"),
          false);
    TestMemLogger differenze;
    // The file name becomes the first key of the copied entries, and the old first key moves down
    // to the second level.
    differenze.CopyDifferences(QStringLiteral("f.txt"), file);
    QStringList chiavi;
    for (auto it = differenze.GetEntries().value(QStringLiteral("f.txt")).cbegin();
         it != differenze.GetEntries().value(QStringLiteral("f.txt")).cend(); ++it)
        chiavi.append(it.key());
    // Not the empty value missing from the compare run, not the times; errors do count.
    EXPECT_EQ(chiavi, QStringList({QStringLiteral("!ERROR"), QStringLiteral("UNITTEST/A/f"),
                                   QStringLiteral("diverso"), QStringLiteral("nuovo")}));

    TestMemLogger errori;
    // An entry counts as an error by its key, as with !ERROR, or by its value, as with "!Failed".
    // The plain change of "diverso" is left out, which makes two.
    errori.CopyErrors(QStringLiteral("f.txt"), file);
    EXPECT_TRUE(errori.GetEntries().value(QStringLiteral("f.txt")).contains(QStringLiteral("UNITTEST/A/f")));
    EXPECT_TRUE(errori.GetEntries().value(QStringLiteral("f.txt")).contains(QStringLiteral("!ERROR")));
    EXPECT_EQ(errori.GetEntries().value(QStringLiteral("f.txt")).size(), 2);

    // Count leaves out information keys at the second level.
    EXPECT_EQ(differenze.Count(), 3);
    // The mark is recognised whatever the case of the letters, but the leading "!" is required.
    EXPECT_TRUE(IsTestErrorMarker(QStringLiteral("!failed")));
    EXPECT_FALSE(IsTestErrorMarker(QStringLiteral("Failed")));
}

TEST(Confronto, duplicate_keys_are_marked)
{
    TestMemLogger file;
    int segnalati = 0;
    // Connected before the reading, because the signal comes while the lines are read.
    QObject::connect(&file, &TestMemLogger::DoubleKeyError, [&segnalati] { ++segnalati; });
    Leggi(file, QStringLiteral("k\t\t1\nk\t\t2\n"), false);
    EXPECT_EQ(segnalati, 1);
    // The later value replaces the earlier one, and the entry keeps a flag that CopyDoubleKeys can
    // select by.
    EXPECT_EQ(file.GetValue(QStringLiteral("k"), QString()).compareValue, QStringLiteral("2"));
    TestMemLogger doppie;
    doppie.CopyDoubleKeys(QString(), file);
    EXPECT_TRUE(doppie.GetValue(QStringLiteral("k"), QString()).duplicate);
}

TEST(Confronto, difference_file_layout)
{
    TestMemLogger log;
    // The first text of a value is the reference, the second the run. The file shows them the
    // other way round, so this entry ends in 2 and then 1.
    log.SetValue({QStringLiteral("1"), QStringLiteral("2"), false}, QStringLiteral("g1"), QStringLiteral("a"),
                 QString());
    log.SetValue({QStringLiteral("1"), QStringLiteral("3"), false}, QStringLiteral("g2"), QStringLiteral("a"),
                 QStringLiteral("x"));
    log.SetValue({QString(), QStringLiteral("4"), false}, QStringLiteral("g2"), QStringLiteral("b"), QString());
    log.SetValue({QStringLiteral("r1\nr2"), QStringLiteral("c1"), false}, QStringLiteral("g3"),
                 QStringLiteral("m"), QString());
    // A group with one short entry fits on a single line. With more entries the group gets its own
    // line and the entries are indented below. A value of several lines makes a block even for a
    // lone entry: run lines after three tabs, reference lines after four.
    EXPECT_EQ(Differenze(log), QStringLiteral("> g1\ta\t\t2\t1\n"
                                              "> g2\n"
                                              "\ta\tx\t3\t1\n"
                                              "\tb\t\t4\t\n"
                                              "> g3\n"
                                              "\tm\t\n"
                                              "\t\t\tc1\n"
                                              "\t\t\t\tr1\n"
                                              "\t\t\t\tr2\n"));
    // JSON values as line differences; an invalid one as it is.
    TestMemLogger json;
    json.SetValue({QStringLiteral("{\"a\":1}"), QStringLiteral("{\"a\":2}"), false}, QStringLiteral("j"),
                  QStringLiteral("k"), QString());
    // Text that can't be parsed as JSON falls back to the block layout, the run above the
    // reference.
    json.SetValue({QStringLiteral("{x"), QStringLiteral("{y"), false}, QStringLiteral("j"), QStringLiteral("l"),
                  QString());
    EXPECT_EQ(Differenze(json), QStringLiteral("> j\n"
                                               "\tk\t\t\n"
                                               "\t\t\t2  -     \"a\": 1\n"
                                               "\t\t\t 2 +     \"a\": 2\n"
                                               "\tl\t\t\n"
                                               "\t\t\t{y\n"
                                               "\t\t\t\t{x\n"));
}

TEST(Confronto, last_entry_is_written_by_finish)
{
    TestMemLogger log;
    log.SetValue({QStringLiteral("1"), QStringLiteral("2"), false}, QStringLiteral("g"), QStringLiteral("a"),
                 QString());
    QString testo;
    QTextStream out(&testo);
    TestLoggerDifferencesWriterVisitor scrittore(&out, QString());
    // Visiting an entry doesn't write it yet: whether it shares a line with its group depends on a
    // second entry following. Code that calls Visit directly must therefore end with Finish, or
    // the last entry is lost.
    scrittore.Visit(log.GetValue(QStringLiteral("g"), QStringLiteral("a")), QStringLiteral("g"),
                    QStringLiteral("a"), QString());
    // Rules out that the text is merely waiting in the stream's buffer, so the empty result below
    // is due to the visitor.
    out.flush();
    EXPECT_TRUE(testo.isEmpty());
    scrittore.Finish();
    EXPECT_EQ(testo, QStringLiteral("g\ta\t\t2\t1\n"));
}

TEST(Confronto, line_comparison_counts_changes)
{
    TestLogComparer confronto;
    confronto.Compare(QStringLiteral("%info\nuno\ndue\\excltest{x}\ntre\n"),
                      QStringLiteral("uno\ndue\\excltest{y}\nTRE\nquattro\n"));
    EXPECT_TRUE(confronto.HasDifferences());
    EXPECT_EQ(confronto.Identical, 2);
    EXPECT_EQ(confronto.Differences, 1);
    EXPECT_EQ(confronto.Added, 1);
    EXPECT_EQ(confronto.GetDifferenceLines(),
              QStringList({QStringLiteral("3  - tre"), QStringLiteral(" 3 + TRE"), QStringLiteral(" 4 + quattro")}));
}

// Holds a reference folder "rif" and a run folder "corsa" side by side in a temporary folder.
// Neither exists until a test writes a file into it, which the test of the unreadable reference
// relies on.
class ConfrontoCorse : public ::testing::Test
{
protected:
    QString Rif(const QString &nome) const { return cartella.filePath(QStringLiteral("rif/") + nome); }
    QString Corsa(const QString &nome) const { return cartella.filePath(QStringLiteral("corsa/") + nome); }
    TestRunComparer::Opzioni Opzioni(bool raggruppa = false) const
    {
        TestRunComparer::Opzioni o;
        o.referenceFolder = cartella.filePath(QStringLiteral("rif"));
        o.runFolder = cartella.filePath(QStringLiteral("corsa"));
        o.groupOneSided = raggruppa;
        return o;
    }
    QTemporaryDir cartella;
};

TEST_F(ConfrontoCorse, pairs_files_and_counts_a_missing_file_whole)
{
    Scrivi(Rif(QStringLiteral("test_summary.txt")), QStringLiteral("UNITTEST/A/f\t\tPassed\n"));
    Scrivi(Corsa(QStringLiteral("test_summary.txt")), QStringLiteral("UNITTEST/A/f\t\tPassed\n"));
    // The times differ but must add nothing to the count below.
    Scrivi(Rif(QStringLiteral("test_times.txt")), QStringLiteral("!ELAPSED_TIME\tx\t0:00:01.000\n"));
    Scrivi(Corsa(QStringLiteral("test_times.txt")), QStringLiteral("!ELAPSED_TIME\tx\t0:00:02.000\n"));
    Scrivi(Rif(QStringLiteral("UNITTEST/A/A.txt")), QStringLiteral("k\t1\t5\nk\t2\t6\n"));
    Scrivi(Corsa(QStringLiteral("UNITTEST/A/A.txt")), QStringLiteral("k\t1\t5\nk\t2\t7\nk\t3\t8\n"));
    // Gone from the run: each result counts, an empty one too, but no information line.
    Scrivi(Rif(QStringLiteral("UNITTEST/B/B.txt")), QStringLiteral("x\t\t\ny\t\t1\n!INFO\t\t2\n"));

    TestRunComparer confronto(Opzioni());
    ASSERT_TRUE(confronto.Compare()) << confronto.GetErrorText();
    // Two come from A.txt, where k/2 went from 6 to 7 and k/3 is new, and two from B.txt, where x
    // and y are gone and !INFO is left out.
    EXPECT_EQ(confronto.GetDifferenceCount(), 4);
    const QString diff = cartella.filePath(QStringLiteral("d.txt"));
    ASSERT_TRUE(confronto.WriteDifferences(diff));
    QFile file(diff);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("UNITTEST/A/A.txt\n"
                                                                "\tk\t2\t7\t6\n"
                                                                "\tk\t3\t8\t\n"
                                                                "UNITTEST/B/B.txt\n"
                                                                "\tx\t\t\t\n"
                                                                "\ty\t\t\t1\n"));

    // Grouping moves entries found on one side only under headings of their own. It changes where
    // they are listed, not how many there are, so the count is still 4.
    TestRunComparer raggruppato(Opzioni(true));
    ASSERT_TRUE(raggruppato.Compare());
    EXPECT_EQ(raggruppato.GetDifferenceCount(), 4);
    EXPECT_TRUE(raggruppato.GetDifferences().GetEntries().contains(
        QStringLiteral("[only in run] UNITTEST/A/A.txt")));
    EXPECT_TRUE(raggruppato.GetDifferences().GetEntries().contains(
        QStringLiteral("[only in reference] UNITTEST/B/B.txt")));
}

// Folders given relative to the working folder, as on the command line.
TEST_F(ConfrontoCorse, relative_folders_read_their_files)
{
    Scrivi(Rif(QStringLiteral("test_summary.txt")),
           QStringLiteral("UNITTEST/A/f\t\tPassed\nUNITTEST/A/g\t\tPassed\n"));
    Scrivi(Corsa(QStringLiteral("test_summary.txt")), QStringLiteral("UNITTEST/A/f\t\tPassed\n"));
    // The working folder belongs to the whole process, so it is put back right after the
    // comparison and before the ASSERT that could leave the test.
    const QString prima = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cartella.path()));
    TestRunComparer::Opzioni o;
    o.referenceFolder = QStringLiteral("rif");
    o.runFolder = QStringLiteral("corsa");
    TestRunComparer confronto(o);
    const bool letto = confronto.Compare();
    QDir::setCurrent(prima);
    ASSERT_TRUE(letto) << confronto.GetErrorText();
    // The one difference is the outcome of g, which the run lacks. Files listed but not read would
    // give another count.
    EXPECT_EQ(confronto.GetDifferenceCount(), 1);
}

TEST_F(ConfrontoCorse, only_the_tested_sub_directory)
{
    Scrivi(Rif(QStringLiteral("uno/a.txt")), QStringLiteral("k\t\t1\n"));
    Scrivi(Corsa(QStringLiteral("uno/a.txt")), QStringLiteral("k\t\t1\n"));
    // Present in the reference only, so it makes a difference whenever the comparison looks
    // outside "uno".
    Scrivi(Rif(QStringLiteral("due/b.txt")), QStringLiteral("k\t\t1\n"));
    TestRunComparer::Opzioni opzioni = Opzioni();
    opzioni.subDirectory = QStringLiteral("uno");
    opzioni.onlySubDirectory = true;
    TestRunComparer confronto(opzioni);
    ASSERT_TRUE(confronto.Compare());
    EXPECT_EQ(confronto.GetDifferenceCount(), 0);
    // The sub-directory is still named, but without the restriction the whole tree is compared and
    // the missing due/b.txt counts with its single result.
    opzioni.onlySubDirectory = false;
    TestRunComparer tutto(opzioni);
    ASSERT_TRUE(tutto.Compare());
    EXPECT_EQ(tutto.GetDifferenceCount(), 1);
}

TEST_F(ConfrontoCorse, unreadable_reference_is_an_error)
{
    // Writing just the run's file leaves the reference folder uncreated. Compare must then return
    // false with a reason, and not report the run's results as new.
    Scrivi(Corsa(QStringLiteral("a.txt")), QStringLiteral("k\t\t1\n"));
    TestRunComparer confronto(Opzioni());
    EXPECT_FALSE(confronto.Compare());
    EXPECT_TRUE(confronto.GetErrorText().startsWith(QStringLiteral("Cannot read the reference folder")));
}

} // namespace
