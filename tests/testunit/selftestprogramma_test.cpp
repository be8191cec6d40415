// The self-test classes of the documents, tables, accounting and
// applications: their functions in catalogue order, and a run under another
// collation that fails once, by name, instead of in forty puzzling places.
#include "system/impostazioniinternazionali.h"
#include "tests/support/qstringprinter.h"
#include "testunit/base/smartfill_test.h"
#include "testunit/base/strurigheestrai_test.h"
#include "testunit/korapp/contbase/cb_calciva_test.h"
#include "testunit/korapp/contbase/cb_mov_test.h"
#include "testunit/korapp/contbase/cb_report_test.h"
#include "testunit/korapp/contbase/datiselezionaperiodo_test.h"
#include "testunit/registratestprogramma.h"
#include "testunit/selftestcatalogue.h"
#include "testunit/selftestrunner.h"
#include "testunit/testsuite.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMetaMethod>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Starts at methodOffset(), so slots inherited from a base class do not count. A test function
// here is a private slot without parameters; public slots, signals and slots with arguments are
// passed over.
int FunzioniDiTest(const QMetaObject &meta)
{
    int n = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod m = meta.method(i);
        if (m.methodType() == QMetaMethod::Slot && m.access() == QMetaMethod::Private
            && m.parameterCount() == 0)
            ++n;
    }
    return n;
}

TEST(SelfTestProgramma, each_class_declares_its_test_functions)
{
    // The counts are fixed by hand, so adding or removing a private slot in one of these classes
    // means changing its number here.
    EXPECT_EQ(FunzioniDiTest(TestStruRigheEstrai::staticMetaObject), 13);
    EXPECT_EQ(FunzioniDiTest(TestTipoConPartiInfo::staticMetaObject), 14);
    EXPECT_EQ(FunzioniDiTest(TestSmartFillBase::staticMetaObject), 8);
    EXPECT_EQ(FunzioniDiTest(TestTipoCalcIva::staticMetaObject), 3);
    EXPECT_EQ(FunzioniDiTest(TestDatiSelezionaPeriodo::staticMetaObject), 3);
    EXPECT_EQ(FunzioniDiTest(TestVariabileFlags::staticMetaObject), 10);
    EXPECT_STREQ(TestStruRigheEstrai::staticMetaObject.className(), "TestStruRigheEstrai");
}

class SelfTestProgrammaLocaleC : public ::testing::Test
{
protected:
    // The default locale is saved before the C locale replaces it, because TearDown has nothing
    // else to restore it from.
    void SetUp() override
    {
        InitSystemGlobals();
        RegistraTestProgramma();
        prima = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    // Runs even when an ASSERT has left the test early, so neither the C locale nor the registered
    // suites reach the next test of the same process.
    void TearDown() override
    {
        QLocale::setDefault(prima);
        TestSuite::DeleteSuites();
    }
    QLocale prima;
    // The six X are replaced to give a folder name of its own, and the folder is removed together
    // with the fixture.
    QTemporaryDir cartella{QDir::currentPath() + QStringLiteral("/selftestprogramma-XXXXXX")};
};

TEST_F(SelfTestProgrammaLocaleC, the_order_checks_name_the_missing_collation)
{
    SelfTestRunner::Opzioni opzioni;
    opzioni.askOnError = false;
    // With this off the C locale of SetUp stays in force during the run, which is the condition
    // the test is about.
    opzioni.fixedLocale = false;
    opzioni.filter = QStringLiteral("TestStruRigheEstrai");
    opzioni.testName = QStringLiteral("testConfrontoTestoMinore");
    opzioni.outputFolder = cartella.filePath(QStringLiteral("uscita"));
    SelfTestRunner runner(opzioni);
    // Run() returning true means the run was carried out, not that it passed: the same run must
    // then report one failure.
    ASSERT_TRUE(runner.Run()) << runner.GetErrorText().toStdString();
    EXPECT_EQ(runner.GetFailed(), 1);
    QFile risultato(opzioni.outputFolder
                    + QStringLiteral("/UNITTEST/TestStruRigheEstrai/TestStruRigheEstrai.txt"));
    ASSERT_TRUE(risultato.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(risultato.readAll());
    EXPECT_TRUE(testo.contains(QStringLiteral("the en_US collation is not in force")))
        << testo.toStdString();
    // The one failure is the collation check, not a table row.
    EXPECT_FALSE(testo.contains(QStringLiteral("Compared values are not the same")))
        << testo.toStdString();
}

} // namespace
