/*
 * Creates each of the two shared suites on first request and returns the same object until
 * DeleteSuites.
 */
#include "testunit/testsuite.h"

namespace {
TestSuite *s_unitTest = nullptr;
TestSuite *s_guiTest = nullptr;
} // namespace

TestSuite::TestSuite(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{}

TestSuite *TestSuite::UnitTest()
{
    if (!s_unitTest)
        s_unitTest = new TestSuite(QStringLiteral("UNITTEST"));
    return s_unitTest;
}

TestSuite *TestSuite::GuiTest()
{
    if (!s_guiTest)
        s_guiTest = new TestSuite(QStringLiteral("GUITEST"));
    return s_guiTest;
}

void TestSuite::DeleteSuites()
{
    // The suites have no parent to delete them; clearing the pointers lets the next request create
    // new ones.
    delete s_unitTest;
    s_unitTest = nullptr;
    delete s_guiTest;
    s_guiTest = nullptr;
}
