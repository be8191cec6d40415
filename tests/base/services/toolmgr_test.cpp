/*
 * Registers a settings object and a window manager with ToolMgr, whose static state is shared by
 * the tests, and checks that a settings change reaches the manager's RifareVisualizzazione slot
 * once. Objects that were not registered must read as null.
 */
#include "base/services/toolmgr.h"

#include "base/services/impostazionibase.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the window manager of the main window.
class FinestreFinte : public QObject
{
    Q_OBJECT

public:
    int ridisegni = 0;

public slots:
    void RifareVisualizzazione() { ++ridisegni; }
};

TEST(ToolMgr, WindowManagerIsGuardedAndRedrawsOnSettingsChange)
{
    ImpostazioniBase impostazioni;
    ToolMgr::SetImpostazioniBase(&impostazioni);
    EXPECT_EQ(ToolMgr::GetImpostazioniBase(), &impostazioni);
    {
        auto finestre = std::make_unique<FinestreFinte>();
        ToolMgr::SetWindowManager(finestre.get());
        EXPECT_EQ(ToolMgr::GetWindowManager(), finestre.get());
        impostazioni.notifyImpostazioniChange();
        EXPECT_EQ(finestre->ridisegni, 1);
    }
    EXPECT_EQ(ToolMgr::GetWindowManager(), nullptr);
    // The manager is already destroyed, so this notification must run without a receiver. The
    // settings pointer is cleared next because impostazioni is local to the test.
    impostazioni.notifyImpostazioniChange();
    ToolMgr::SetImpostazioniBase(nullptr);
    EXPECT_EQ(ToolMgr::GetImpostazioniBase(), nullptr);
}

TEST(ToolMgr, ObjectsNotCreatedReadAsNull)
{
    EXPECT_EQ(ToolMgr::GetCartMgr(), nullptr);
    EXPECT_EQ(ToolMgr::GetMsgMgr(), nullptr);
    EXPECT_EQ(ToolMgr::GetMainWidget(), nullptr);
    EXPECT_EQ(ToolMgr::GetMainWindow(), nullptr);
}

} // namespace

#include "toolmgr_test.moc"
