/*
 * Exercises the pieces the self-tests stand on: the test base class with its locale settings, the
 * suites, the relay from a test object's signals to a logger, the text of decimals in failed
 * comparisons and the row list filler. Results travel from a signal of the test object through the
 * relay into the memory logger, while the end of a function comes out again as the logger's own
 * signal. The international settings and the suites are shared by the whole process, so the tests
 * that change them reset them at their end.
 */
#include "base/table/rigalist.h"
#include "system/impostazioniinternazionali.h"
#include "tests/support/qstringprinter.h"
#include "tests/testunit/flussotesto.h"
#include "testunit/abstracttest.h"
#include "testunit/rigalistfiller.h"
#include "testunit/testmemlogger.h"
#include "testunit/testsenzafunzioni.h"
#include "testunit/testsuite.h"
#include "testunit/testsuiteaddresultlogger.h"
#include "testunit/testtostring.h"

#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

// A class name the relay puts into the test name.
class TestBigData : public QObject
{
    Q_OBJECT
signals:
    // The relay is also given a plain QObject further down, so what it needs from a test object is
    // these two signals and not a particular C++ type.
    void addResult(const QString &value, const QString &key2, const QString &key3);
    void testFunctionTerminated(bool result, const QString &functionName, qint64 elapsedTime);
};

namespace {

// The smallest concrete AbstractTest. RunTest is empty because only the locale methods and the
// kinds are tried; the 3 handed to the base must come back from GetKinds().
class Driver : public AbstractTest
{
public:
    Driver()
        : AbstractTest(QStringLiteral("driver"), 3)
    {}
    void RunTest() override {}
};

// A copy by value of six settings, so it keeps its content when the shared object changes. A field
// added here must also go into operator== and into Attuali(), or it is not compared.
struct Campi
{
    QChar lista, gruppi, decimale, riempimento;
    QString data;
    int cifre;
    bool operator==(const Campi &a) const
    {
        return lista == a.lista && gruppi == a.gruppi && decimale == a.decimale
               && riempimento == a.riempimento && data == a.data && cifre == a.cifre;
    }
};

Campi Attuali()
{
    const ImpostazioniInternazionali *i = ImpostazioniInternazionali::Shared();
    // The values follow the declaration order of Campi. The first four are all QChar, so two of
    // them exchanged would still compile.
    return {i->ListSeparator(),
            i->GroupSeparator(),
            i->DecimalPoint(),
            i->Filler(),
            i->DateFormat(),
            i->CurrencyDigits()};
}

// The self-test classes without test functions: each is an AbstractTest of
// its own name that adds no method to its base, so a run finds nothing.
TEST(TestBase, classes_without_test_functions_add_nothing_to_the_base)
{
    const std::unique_ptr<AbstractTest> classi[] = {
        std::make_unique<UnitTests>(),
        std::make_unique<UserInterfaceTest>(),
        std::make_unique<TestAssets>(),
        std::make_unique<TestBudget>(),
        std::make_unique<TestCreaDifferenzeCambio>(),
        std::make_unique<TestClientiFornitori>(),
        std::make_unique<TestClientiFornitoriFatture>(),
        std::make_unique<TestConta>(),
        std::make_unique<TestDatev>(),
        std::make_unique<TestFiltriImporta>(),
        std::make_unique<TestImporta>(),
        std::make_unique<TestJournalConfronto>(),
        std::make_unique<TestJournal>(),
        std::make_unique<TestPlugins>(),
        std::make_unique<TestPluginResocontoIvaCh2011>(),
        std::make_unique<TestPluginResocontoIvaChASaldo2011>(),
        std::make_unique<TestReportIvaItalia>(),
        std::make_unique<TestEsporta>(),
        std::make_unique<TestSalvaNomiXml>(),
    };
    QStringList nomi;
    for (const auto &classe : classi) {
        const QMetaObject *meta = classe->metaObject();
        nomi << QString::fromLatin1(meta->className());
        // metaObject() is virtual and gives the meta object of the real class. A class without
        // Q_OBJECT would answer with that of AbstractTest, whose base is another one, and fail
        // here.
        EXPECT_EQ(meta->superClass(), &AbstractTest::staticMetaObject) << meta->className();
        // methodCount() includes the inherited methods, so equal counts mean that the class adds
        // no signal, slot or invokable method.
        EXPECT_EQ(meta->methodCount(), AbstractTest::staticMetaObject.methodCount())
            << meta->className();
        EXPECT_TRUE(classe->GetKinds().isEmpty()) << meta->className();
    }
    // removeDuplicates() returns how many entries it took out, so 0 means that the names all
    // differ, and the list is still whole for the size check.
    EXPECT_EQ(nomi.removeDuplicates(), 0);
    EXPECT_EQ(nomi.size(), 19);
}

TEST(TestBase, suites_live_until_deleted)
{
    TestSuite *unit = TestSuite::UnitTest();
    EXPECT_EQ(TestSuite::UnitTest(), unit);
    EXPECT_EQ(unit->GetName(), QStringLiteral("UNITTEST"));
    EXPECT_EQ(TestSuite::GuiTest()->GetName(), QStringLiteral("GUITEST"));
    unit->SetTestDir(QStringLiteral("/dati/"));
    TestSuite::DeleteSuites();
    // The pointer in unit is dangling after the deletion, so the suite is asked for again. The
    // empty folder shows it is a new one; comparing addresses would not, as memory can be reused.
    EXPECT_TRUE(TestSuite::UnitTest()->GetTestDir().isEmpty());
    TestSuite::DeleteSuites();
}

TEST(TestBase, locale_settings_are_restored_even_after_a_second_set)
{
    InitSystemGlobals();
    ImpostazioniInternazionali *condivise = ImpostazioniInternazionali::Shared();
    ASSERT_NE(condivise, nullptr);
    // Each of these six values differs from the test value expected below, so a field that was not
    // set or not restored cannot pass by chance.
    condivise->SetListSeparator(QLatin1Char(','));
    condivise->SetDateFormat(QStringLiteral("MM/dd/yyyy"));
    condivise->SetGroupSeparator(QLatin1Char(','));
    condivise->SetDecimalPoint(QLatin1Char(','));
    condivise->SetFiller(QLatin1Char('*'));
    condivise->SetCurrencyDigits(3);
    const Campi prima = Attuali();

    Driver driver;
    EXPECT_EQ(driver.GetKinds(), QList<int>({3}));
    driver.SetTestLocaleSettings();
    const Campi prova{QLatin1Char(';'),
                      QLatin1Char('\''),
                      QLatin1Char('.'),
                      QLatin1Char('_'),
                      QStringLiteral("dd.MM.yyyy"),
                      2};
    EXPECT_TRUE(Attuali() == prova);
    driver.RestoreLocaleSettings();
    EXPECT_TRUE(Attuali() == prima);

    // A second set before the restore must not save the test values.
    driver.SetTestLocaleSettings();
    driver.SetTestLocaleSettings();
    driver.RestoreLocaleSettings();
    EXPECT_TRUE(Attuali() == prima);
    // The shared settings outlive the test, so the odd values, such as 3 currency digits, are
    // given up here.
    condivise->SetFromSystem();
}

TEST(TestBase, relay_carries_results_and_function_ends)
{
    // The logger is declared before the object and the relay, so it is destroyed after both and
    // the relay does not outlive what it writes to.
    TestMemLogger logger;
    auto oggetto = std::make_unique<TestBigData>();
    TestSuiteAddResultLogger relay(oggetto.get(), &logger);
    QSignalSpy terminati(&logger, &ITestLogger::TestTerminated);

    emit oggetto->addResult(QStringLiteral("valore"), QStringLiteral("k1"), QStringLiteral("k2"));
    EXPECT_EQ(logger.GetValue(QStringLiteral("k1"), QStringLiteral("k2")).compareValue,
              QStringLiteral("valore"));

    emit oggetto->testFunctionTerminated(false, QStringLiteral("testTimeToOpenFile"), 7000);
    ASSERT_EQ(terminati.size(), 1);
    EXPECT_EQ(terminati.at(0).at(0).toBool(), false);
    // The signal carries only the function name; the suite and the class name are put in front on
    // the way.
    EXPECT_EQ(terminati.at(0).at(1).toString(),
              QStringLiteral("UNITTEST/TestBigData/testTimeToOpenFile"));
    EXPECT_EQ(terminati.at(0).at(2).toLongLong(), 7000);

    // A relay without a logger drops the results.
    TestBigData altro;
    TestSuiteAddResultLogger senzaLogger(&altro, nullptr);
    emit altro.addResult(QStringLiteral("altro"), QStringLiteral("k3"), QString());
    EXPECT_FALSE(logger.Contains(QStringLiteral("k3"), QString()));

    // An object without the signals is given a relay; nothing arrives.
    QObject semplice;
    TestSuiteAddResultLogger vuoto(&semplice, &logger);
    // Only the entry k1/k2 is stored: the end of a function is passed on as a signal and adds no
    // entry.
    EXPECT_EQ(logger.Count(), 1);
}

TEST(TestBase, decimal_text_in_failed_comparisons)
{
    const std::pair<const char *, const char *> casi[] = {
        {"0", ""}, {"12.50", "12.50"}, {"-3", "-3"}};
    for (const auto &[valore, testo] : casi) {
        // QTest::toString() returns an array made with new[] that the caller must free. Zero gives
        // an empty text, while 12.50 keeps its last 0.
        std::unique_ptr<char[]> stampato(QTest::toString(CDecimal(QString::fromLatin1(valore))));
        EXPECT_STREQ(stampato.get(), testo) << valore;
    }
}

TEST(TestBase, row_list_filler_fills_the_columns_in_order)
{
    RigaList righe;
    RigaListFiller riempitore(&righe);
    // Before the first NewRow() the values are column numbers, as a number or as text: here 3 and
    // 5. After it they are cell values put into those columns in turn.
    riempitore.Add(3);
    riempitore.Add(QStringLiteral("5"));
    riempitore.NewRow();
    riempitore.Add(QStringLiteral("a"));
    riempitore.Add(QStringLiteral("b"));
    // A third value with only two columns named: the row must still hold "a" in column 3 and "b"
    // in column 5.
    riempitore.Add(QStringLiteral("c"));
    riempitore.NewRow();
    // A number 0 leaves the cell empty, whereas 7 is stored as "7".
    riempitore.Add(0);
    riempitore.Add(7);
    ASSERT_EQ(righe.Count(), 2);
    EXPECT_EQ(righe.At(0).CampoDatiGetRef(3), QStringLiteral("a"));
    EXPECT_EQ(righe.At(0).CampoDatiGetRef(5), QStringLiteral("b"));
    EXPECT_EQ(righe.At(1).CampoDatiGetRef(3), QString());
    EXPECT_EQ(righe.At(1).CampoDatiGetRef(5), QStringLiteral("7"));
}

} // namespace

#include "testbase_test.moc"
