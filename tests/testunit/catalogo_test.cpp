// Which classes a filter of the self-test runner takes.
#include "testunit/selftestcatalogue.h"
#include "testunit/selftestrunner.h"
#include "tests/support/qstringprinter.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class Catalogo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starts each test with just the three classes registered below, so the exact lists
        // expected further down can't pick up an entry added elsewhere in the process.
        for (const SelfTestCatalogue::Voce &voce : SelfTestCatalogue::Entries())
            SelfTestCatalogue::Unregister(voce.name);
        const auto fabbrica = [] { return new QObject; };
        const QString suite = QStringLiteral("UNITTEST");
        SelfTestCatalogue::Register(QStringLiteral("TestA"), suite, fabbrica);
        // Registered between the other two on purpose: the expected lists show that the selection
        // keeps this order.
        SelfTestCatalogue::Register(
            QStringLiteral("TestLungo"), suite, fabbrica, SelfTestCatalogue::SU_RICHIESTA);
        SelfTestCatalogue::Register(QStringLiteral("TestB"), suite, fabbrica);
    }
    void TearDown() override
    {
        for (const char *nome : {"TestA", "TestLungo", "TestB"})
            SelfTestCatalogue::Unregister(QString::fromLatin1(nome));
    }

    static QStringList Nomi(const char *filtro)
    {
        QStringList nomi;
        for (const SelfTestCatalogue::Voce &voce :
             SelfTestRunner::Select(QString::fromLatin1(filtro)))
            nomi.append(voce.name);
        return nomi;
    }
};

TEST_F(Catalogo, a_class_run_only_when_named_stays_out_of_the_whole_set)
{
    struct Caso
    {
        const char *filtro;
        QStringList attesi;
    };
    // An empty filter, or one that merely excludes, leaves TestLungo out; naming it brings it in,
    // whatever the case of the letters. "TestB,TestLungo" gives TestLungo first, so the order
    // comes from the registration and not from the filter. An exclusion wins over a name in the
    // same filter.
    const Caso casi[] = {
        {"", {"TestA", "TestB"}},
        {"!TestA", {"TestB"}},
        {"testlungo", {"TestLungo"}},
        {"TestB,TestLungo", {"TestLungo", "TestB"}},
        {"TestLungo,!TestLungo", {}},
    };
    for (const Caso &caso : casi)
        EXPECT_EQ(Nomi(caso.filtro), caso.attesi) << caso.filtro;
}

} // namespace
