#pragma once

#include "base/services/impostazionibase.h"
#include "base/services/toolmgr.h"
#include "tests/base/portal/loopbackserver.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

// A loopback server that is the portal site of the program settings.
class PortalTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        impostazioni.PortalSite = server.base();
        impostazioni.Workplace.clear();
        ToolMgr::SetImpostazioniBase(&impostazioni);
    }
    void TearDown() override { ToolMgr::SetImpostazioniBase(nullptr); }

    // Processes events until the condition holds; false after the time-out.
    static bool WaitFor(const std::function<bool()> &condizione, int ms = 5000)
    {
        return QTest::qWaitFor(condizione, ms);
    }
    // Processes events for a while, for checks that something does not happen.
    static void Idle(int ms = 150) { QTest::qWait(ms); }

    LoopbackServer server;
    ImpostazioniBase impostazioni;
};
