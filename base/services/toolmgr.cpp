/*
 * Defines the process-wide pointers and the three functions that do more than read or store one:
 * one picks a fallback for message boxes, one waits before handing out the statistics, and one
 * ties the window manager to settings changes.
 */
#include "base/services/toolmgr.h"

#include "base/services/idialoghi.h"
#include "base/services/impostazionibase.h"
#include "base/services/senzautente.h"
#include "base/services/statisticheuso.h"

#include <QMetaObject>

Pr2App *ToolMgr::s_pr2App = nullptr;
ImpostazioniBase *ToolMgr::s_impostazioniBase = nullptr;
KorCartMgr *ToolMgr::s_cartMgr = nullptr;
FindMgr *ToolMgr::s_findMgr = nullptr;
MsgMgr *ToolMgr::s_msgMgr = nullptr;
StruFindReplace *ToolMgr::s_struFindReplace = nullptr;
WaitTool *ToolMgr::s_waitTool = nullptr;
RigheCopiate *ToolMgr::s_righeCopiate = nullptr;
StatisticheUso *ToolMgr::s_appUsageStats = nullptr;
QPointer<QObject> ToolMgr::s_windowManager;
QWidget *ToolMgr::s_mainWidget = nullptr;
IDialoghi *ToolMgr::s_dialoghi = nullptr;
QString ToolMgr::s_stampante;

IDialoghi *ToolMgr::GetDialoghi()
{
    // Checked first, so an installed object is passed over while this mode is active.
    if (SenzaUtente::Attivo())
        return IDialoghi::Nullo();
    return s_dialoghi ? s_dialoghi : IDialoghi::Nullo();
}

StatisticheUso *ToolMgr::GetAppUsageStats()
{
    if (s_appUsageStats)
        s_appUsageStats->AttendiScrittura();
    return s_appUsageStats;
}

void ToolMgr::SetWindowManager(QObject *windowManager)
{
    s_windowManager = windowManager;
    // The pointer is already stored, but without a settings object nothing is connected:
    // SetImpostazioniBase has to run before this call for redraws to follow.
    if (windowManager == nullptr || s_impostazioniBase == nullptr)
        return;
    // The manager's class lives above this library, so its slot is reached by
    // name; the connection ends with the manager (it is the context object).
    QObject::connect(
        s_impostazioniBase, &ImpostazioniBase::ImpostazioniChanged, windowManager, [windowManager] {
            QMetaObject::invokeMethod(windowManager, "RifareVisualizzazione");
        });
}
