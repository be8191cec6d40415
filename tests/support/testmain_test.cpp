/*
 * Starts its own binary again with one GoogleTest argument per table row, then checks the exit
 * code and a piece of the output against that row.
 */
#include "tests/support/casename.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct CasoFiltro
{
    const char *nome;
    const char *argomento;
    int esito;
    const char *uscita;
};

// The test program run again with a filter, as CTest runs each discovered case.
class FiltroProgramma : public ::testing::TestWithParam<CasoFiltro>
{};

TEST_P(FiltroProgramma, a_filter_without_a_case_fails_and_one_with_a_case_runs_it)
{
    const CasoFiltro &c = GetParam();
    QProcess figlio;
    // The no-match message goes to stderr, so both channels are read as one.
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(c.argomento)});
    ASSERT_TRUE(figlio.waitForFinished(60000));
    const QString uscita = QString::fromLocal8Bit(figlio.readAll());
    EXPECT_EQ(figlio.exitCode(), c.esito) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QLatin1String(c.uscita))) << uscita.toStdString();
}

// No filter here may select this suite, or each child would start children of its own; the listing
// runs no test. The second row needs the StampaByte suite in the same binary.
const CasoFiltro kCasiFiltro[] = {
    {"no_case", "--gtest_filter=Nessuno.caso", 1, "No test matches the filter \"Nessuno.caso\"."},
    {"with_cases", "--gtest_filter=StampaByte.*", 0, "[  PASSED  ]"},
    {"listing", "--gtest_list_tests", 0, "FiltroProgramma"},
};

INSTANTIATE_TEST_SUITE_P(Casi,
                         FiltroProgramma,
                         ::testing::ValuesIn(kCasiFiltro),
                         korvel::NomiCasi(&CasoFiltro::nome));

} // namespace
