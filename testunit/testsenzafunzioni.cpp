/*
 * Defines the constructors of the test classes that have no test functions; each passes 0 to
 * AbstractTest and does nothing else. The empty RunTest overrides are in the header, so a new
 * class of this kind needs its declaration there and its constructor here.
 */
#include "testunit/testsenzafunzioni.h"

// The body stays empty because these classes add no members that would need a starting value.
UnitTests::UnitTests()
    : AbstractTest(0)
{}

UserInterfaceTest::UserInterfaceTest()
    : AbstractTest(0)
{}

TestAssets::TestAssets()
    : AbstractTest(0)
{}

TestBudget::TestBudget()
    : AbstractTest(0)
{}

TestCreaDifferenzeCambio::TestCreaDifferenzeCambio()
    : AbstractTest(0)
{}

TestClientiFornitori::TestClientiFornitori()
    : AbstractTest(0)
{}

TestClientiFornitoriFatture::TestClientiFornitoriFatture()
    : AbstractTest(0)
{}

TestConta::TestConta()
    : AbstractTest(0)
{}

TestDatev::TestDatev()
    : AbstractTest(0)
{}

TestFiltriImporta::TestFiltriImporta()
    : AbstractTest(0)
{}

TestImporta::TestImporta()
    : AbstractTest(0)
{}

TestJournalConfronto::TestJournalConfronto()
    : AbstractTest(0)
{}

TestJournal::TestJournal()
    : AbstractTest(0)
{}

TestPlugins::TestPlugins()
    : AbstractTest(0)
{}

TestPluginResocontoIvaCh2011::TestPluginResocontoIvaCh2011()
    : AbstractTest(0)
{}

TestPluginResocontoIvaChASaldo2011::TestPluginResocontoIvaChASaldo2011()
    : AbstractTest(0)
{}

TestReportIvaItalia::TestReportIvaItalia()
    : AbstractTest(0)
{}

TestEsporta::TestEsporta()
    : AbstractTest(0)
{}

TestSalvaNomiXml::TestSalvaNomiXml()
    : AbstractTest(0)
{}
