/*
 * Keeps one object, created on demand, whose slots emit the show or hide request; after
 * DestroyInstance the next call creates another.
 */
#include "base/services/testmgr.h"

namespace {
TestMgr *s_testMgr = nullptr;
}

TestMgr *TestMgr::Instance()
{
    if (!s_testMgr)
        s_testMgr = new TestMgr;
    return s_testMgr;
}

void TestMgr::DestroyInstance()
{
    delete s_testMgr;
    s_testMgr = nullptr;
}

void TestMgr::showTestMenu()
{
    emit ShowTestMenuRequested(true);
}

void TestMgr::hideTestMenu()
{
    emit ShowTestMenuRequested(false);
}
