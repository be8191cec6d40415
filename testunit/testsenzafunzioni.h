/*
 * Declares a group of test classes that share one shape: derived from AbstractTest, with a default
 * constructor and a RunTest that returns at once. They differ only in their names, which their
 * meta-objects make available at run time.
 */
#pragma once

#include "testunit/abstracttest.h"

// Self-test classes the program declares without test functions: running one
// runs nothing. Each has its meta-object and no signal or slot of its own.

class UnitTests : public AbstractTest
{
    Q_OBJECT

public:
    // Takes no arguments, so an instance can be created without knowing anything about the suite
    // or a logger.
    UnitTests();
    void RunTest() override {}
};

class UserInterfaceTest : public AbstractTest
{
    Q_OBJECT

public:
    UserInterfaceTest();
    void RunTest() override {}
};

class TestAssets : public AbstractTest
{
    Q_OBJECT

public:
    TestAssets();
    void RunTest() override {}
};

class TestBudget : public AbstractTest
{
    Q_OBJECT

public:
    TestBudget();
    void RunTest() override {}
};

class TestCreaDifferenzeCambio : public AbstractTest
{
    Q_OBJECT

public:
    TestCreaDifferenzeCambio();
    void RunTest() override {}
};

class TestClientiFornitori : public AbstractTest
{
    Q_OBJECT

public:
    TestClientiFornitori();
    void RunTest() override {}
};

class TestClientiFornitoriFatture : public AbstractTest
{
    Q_OBJECT

public:
    TestClientiFornitoriFatture();
    void RunTest() override {}
};

// Q_OBJECT makes metaObject()->className() return "TestConta"; without the macro it would give the
// name of a base class. TestSuiteAddResultLogger builds test names from this value.
class TestConta : public AbstractTest
{
    Q_OBJECT

public:
    TestConta();
    void RunTest() override {}
};

class TestDatev : public AbstractTest
{
    Q_OBJECT

public:
    TestDatev();
    void RunTest() override {}
};

class TestFiltriImporta : public AbstractTest
{
    Q_OBJECT

public:
    TestFiltriImporta();
    void RunTest() override {}
};

class TestImporta : public AbstractTest
{
    Q_OBJECT

public:
    TestImporta();
    void RunTest() override {}
};

class TestJournalConfronto : public AbstractTest
{
    Q_OBJECT

public:
    TestJournalConfronto();
    void RunTest() override {}
};

class TestJournal : public AbstractTest
{
    Q_OBJECT

public:
    TestJournal();
    void RunTest() override {}
};

class TestPlugins : public AbstractTest
{
    Q_OBJECT

public:
    TestPlugins();
    void RunTest() override {}
};

class TestPluginResocontoIvaCh2011 : public AbstractTest
{
    Q_OBJECT

public:
    TestPluginResocontoIvaCh2011();
    void RunTest() override {}
};

// A class separate from TestPluginResocontoIvaCh2011, not derived from it: both have AbstractTest
// as their direct base.
class TestPluginResocontoIvaChASaldo2011 : public AbstractTest
{
    Q_OBJECT

public:
    TestPluginResocontoIvaChASaldo2011();
    void RunTest() override {}
};

class TestReportIvaItalia : public AbstractTest
{
    Q_OBJECT

public:
    TestReportIvaItalia();
    void RunTest() override {}
};

class TestEsporta : public AbstractTest
{
    Q_OBJECT

public:
    TestEsporta();
    void RunTest() override {}
};

// Nothing is written or saved when this test runs, whatever its name suggests, since RunTest is
// empty.
class TestSalvaNomiXml : public AbstractTest
{
    Q_OBJECT

public:
    TestSalvaNomiXml();
    void RunTest() override {}
};
