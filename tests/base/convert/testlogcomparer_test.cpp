// Comparison of an expected test log with a new one: what counts as a change,
// how runs of changes are counted, and the summary texts.
#include "base/convert/testlogcomparer.h"

#include "tests/support/qstringprinter.h"

#include <QRandomGenerator>
#include <QTextStream>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kAtteso = QStringLiteral("%%info_test_name{/tmp/app.test.js}\n"
                                       "%%info_test_date{2026-01-01}{10:00:00.000}\n"
                                       "\\begin{document}\n"
                                       "%Begin test data\n"
                                       "\\begin{test}{uno}\n"
                                       "\\keyvalue{a}{1\n"
                                       "\\keyvalue{b}{2\n"
                                       "\\keyvalue{c}{3\\excltest{10:00}\n"
                                       "\\end{test}\n"
                                       "\\end{document}\n");

// One new log to set against kAtteso, with the counts and difference lines it must give. A removed
// line reads "3  - text" with its number in the expected log, an added one " 3 + text" with its
// number in the new log.
struct Caso
{
    const char *nome;
    QString nuovo;
    // In a run of changes, removed and added lines pair off as differences and only the surplus
    // counts as added or deleted. Total is the sum of the four other counts: the case with two
    // lines removed and one added gives 1 + 0 + 1 + 5 = 7.
    int differences, added, deleted, identical, total;
    QStringList righe;
};

class Confronto : public ::testing::TestWithParam<Caso>
{};

TEST_P(Confronto, counts_the_changes_of_the_new_log)
{
    const Caso &c = GetParam();
    TestLogComparer confronto;
    confronto.Compare(kAtteso, c.nuovo);
    EXPECT_EQ(confronto.Differences, c.differences);
    EXPECT_EQ(confronto.Added, c.added);
    EXPECT_EQ(confronto.Deleted, c.deleted);
    EXPECT_EQ(confronto.Identical, c.identical);
    EXPECT_EQ(confronto.Total, c.total);
    EXPECT_EQ(confronto.GetDifferenceLines(), c.righe);
    // Lines that are only added or only deleted leave Differences at 0, yet HasDifferences must
    // still be true, so it is tied to the list of lines and not to that count.
    EXPECT_EQ(confronto.HasDifferences(), !c.righe.isEmpty());
}

QString Sostituito(const QString &da, const QString &a)
{
    // The replacement works on a copy, so kAtteso stays the same for all cases. It changes every
    // occurrence of da, so da has to be long enough to match just the intended place.
    return QString(kAtteso).replace(da, a);
}

// The last argument names each test after nome, so these names must be unique and hold only
// letters, digits and underscores. The first case also turns each line end into CR LF, which must
// not count as a change either.
INSTANTIATE_TEST_SUITE_P(
    TestLogComparer,
    Confronto,
    ::testing::Values(
        // Info lines, comments, dates and excluded groups do not count.
        Caso{"info_comment_date_excltest",
             Sostituito(QStringLiteral("2026-01-01}{10:00:00.000"),
                        QStringLiteral("2027-02-02}{11:11:11.111"))
                 .replace(QStringLiteral("%Begin test data"), QStringLiteral("%another comment"))
                 .replace(QStringLiteral("/tmp/app"), QStringLiteral("/home/x/app"))
                 .replace(QStringLiteral("\\excltest{10:00}"), QStringLiteral("\\excltest{12:34}"))
                 .replace(QStringLiteral("\n"), QStringLiteral("\r\n")),
             0,
             0,
             0,
             7,
             7,
             {}},
        Caso{"one_value_changed",
             Sostituito(QStringLiteral("{b}{2"), QStringLiteral("{b}{5")),
             1,
             0,
             0,
             6,
             7,
             {QStringLiteral("4  - \\keyvalue{b}{2"), QStringLiteral(" 4 + \\keyvalue{b}{5")}},
        Caso{"two_lines_added_at_the_end",
             kAtteso + QStringLiteral("x\ny\n"),
             0,
             2,
             0,
             7,
             9,
             {QStringLiteral(" 8 + x"), QStringLiteral(" 9 + y")}},
        Caso{"one_line_deleted",
             Sostituito(QStringLiteral("\\keyvalue{a}{1\n"), QString()),
             0,
             0,
             1,
             6,
             7,
             {QStringLiteral("3  - \\keyvalue{a}{1")}},
        // Two removed and one added in one run: one difference, one deleted.
        Caso{"a_run_of_changes",
             Sostituito(QStringLiteral("\\keyvalue{a}{1\n\\keyvalue{b}{2\n"),
                        QStringLiteral("\\keyvalue{z}{9\n")),
             1,
             0,
             1,
             5,
             7,
             {QStringLiteral("3  - \\keyvalue{a}{1"),
              QStringLiteral("4  - \\keyvalue{b}{2"),
              QStringLiteral(" 3 + \\keyvalue{z}{9")}}),
    [](const auto &info) { return std::string(info.param.nome); });

// The lines of a random log over a few distinct texts, so that many lines
// repeat and several alignments are possible.
QString Casuale(QRandomGenerator &g, int righe)
{
    // The texts are r0 to r3, each with its line end. With righe 0 the log is empty, which is a
    // case the comparison has to handle as well.
    QString testo;
    for (int i = 0; i < righe; ++i)
        testo += QStringLiteral("r%1\n").arg(g.bounded(4));
    return testo;
}

// Length of the longest common subsequence, worked out independently of TestLogComparer as the
// reference. Cell (i, j) holds the length for the first i lines of a and the first j of b; row 0
// and column 0 stay 0, so empty lists give 0. For r1 r2 against r2 r1, cells (1, 2) and (2, 1)
// become 1, and (2, 2) takes the larger neighbour, 1.
int LunghezzaLcs(const QStringList &a, const QStringList &b)
{
    std::vector<std::vector<int>> c(size_t(a.size() + 1), std::vector<int>(size_t(b.size() + 1)));
    for (int i = 1; i <= a.size(); ++i)
        for (int j = 1; j <= b.size(); ++j)
            c[size_t(i)][size_t(j)] = a[i - 1] == b[j - 1] ? c[size_t(i - 1)][size_t(j - 1)] + 1
                                                           : qMax(c[size_t(i - 1)][size_t(j)],
                                                                  c[size_t(i)][size_t(j - 1)]);
    return c[size_t(a.size())][size_t(b.size())];
}

// The linear-space walk (forced by a table limit of 0) finds a longest common
// subsequence, and its difference lines rebuild both texts.
TEST(TestLogComparer, the_linear_walk_finds_a_longest_common_subsequence)
{
    // The seed is fixed, so a failing round comes back with the same texts on the next run.
    QRandomGenerator g(117);
    for (int prova = 0; prova < 300; ++prova) {
        const QString a = Casuale(g, int(g.bounded(40)));
        const QString b = Casuale(g, int(g.bounded(40)));
        // Dropping empty parts removes the piece after the last line end, so line number nr of a
        // text is element nr - 1 here, and an empty text gives an empty list.
        const QStringList ra = a.split('\n', Qt::SkipEmptyParts);
        const QStringList rb = b.split('\n', Qt::SkipEmptyParts);
        TestLogComparer lineare;
        lineare.SetLimiteTabella(0);
        lineare.Compare(a, b);
        TestLogComparer tabella;
        // This limit is far beyond what two texts of at most 39 lines can need, so the second
        // comparer uses the table and both ways are held to the same length.
        tabella.SetLimiteTabella(1LL << 40);
        tabella.Compare(a, b);
        const int lcs = LunghezzaLcs(ra, rb);
        ASSERT_EQ(lineare.Identical, lcs) << a.toStdString() << "|" << b.toStdString();
        ASSERT_EQ(tabella.Identical, lcs);
        int tolte = 0;
        int aggiunte = 0;
        int ultimaTolta = 0;
        int ultimaAggiunta = 0;
        for (const QString &riga : lineare.GetDifferenceLines()) {
            // An added line starts with a space, so splitting " 9 + y" at spaces gives an empty
            // part first and the number as part 1. In "3  - x" the number is part 0.
            if (riga.startsWith(' ')) {
                ++aggiunte;
                const int nr = riga.section(' ', 1, 1).toInt();
                // Numbers that strictly grow show that the lines come in order and that none is
                // reported twice. Added and removed lines are numbered in different texts, so each
                // kind keeps its own last number.
                ASSERT_GT(nr, ultimaAggiunta);
                ultimaAggiunta = nr;
                ASSERT_EQ(riga, QStringLiteral(" %1 + %2").arg(nr).arg(rb[nr - 1]));
            } else {
                ++tolte;
                const int nr = riga.section(' ', 0, 0).toInt();
                ASSERT_GT(nr, ultimaTolta);
                ultimaTolta = nr;
                ASSERT_EQ(riga, QStringLiteral("%1  - %2").arg(nr).arg(ra[nr - 1]));
            }
        }
        // As no line is reported twice, these two counts prove that exactly the lines outside the
        // common subsequence are listed, on both sides.
        ASSERT_EQ(tolte, ra.size() - lcs);
        ASSERT_EQ(aggiunte, rb.size() - lcs);
        // A difference uses up one line of each text and so cancels out. Two lines removed and one
        // added give Added 0 and Deleted 1, and 0 - 1 equals 1 - 2.
        ASSERT_EQ(lineare.Added - lineare.Deleted, rb.size() - ra.size());
    }
}

TEST(TestLogComparer, summary_of_the_two_forms)
{
    const QString nuovo =
        QString(kAtteso).replace(QStringLiteral("{b}{2"), QStringLiteral("{b}{5"));
    const QString testa = QStringLiteral("Test summary\n------------\n\nTest failed\n\n"
                                         "Differences:  1\nAdded:        0\nDeleted:      0\n"
                                         "Identical:    6\nTotal:        7\n\n\n"
                                         "Test differences\n----------------\n\n");
    // Both forms share the same heading and counts; the extended one differs only by three tabs in
    // front of each difference line.
    for (auto forma : {TestLogComparer::Forma::Semplice, TestLogComparer::Forma::Estesa}) {
        TestLogComparer confronto(forma);
        confronto.Compare(kAtteso, nuovo);
        QString testo;
        QTextStream out(&testo);
        confronto.WriteSummary(&out);
        out.flush();
        const QString rientro =
            forma == TestLogComparer::Forma::Estesa ? QStringLiteral("\t\t\t") : QString();
        EXPECT_EQ(testo,
                  testa + rientro + QStringLiteral("4  - \\keyvalue{b}{2\n") + rientro
                      + QStringLiteral(" 4 + \\keyvalue{b}{5\n"));
    }
    // Two equal logs change the verdict and end the summary after the counts, without the section
    // of test differences.
    TestLogComparer uguali;
    uguali.Compare(kAtteso, kAtteso);
    QString testo;
    QTextStream out(&testo);
    uguali.WriteSummary(&out);
    out.flush();
    EXPECT_EQ(testo,
              QStringLiteral("Test summary\n------------\n\nTest succesfully completed\n\n"
                             "Differences:  0\nAdded:        0\nDeleted:      0\n"
                             "Identical:    7\nTotal:        7\n\n\n"));
}

} // namespace
