#include "base/services/toolmgr.h"

#include "base/document/idialoghi.h"
#include "base/document/korcartmgr.h"
#include "base/portal/korvelportal.h"
#include "base/services/impostazionibase.h"
#include "base/services/korhelp.h"
#include "base/services/msgmgr.h"
#include "base/services/righecopiate.h"
#include "base/services/statisticheuso.h"
#include "base/services/waittool.h"
#include "base/table/findmgr.h"
#include "base/table/strufindreplace.h"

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

namespace {
template<class T>
void Elimina(T *&oggetto)
{
    delete oggetto;
    oggetto = nullptr;
}
} // namespace

void ToolMgr::Inizializza()
{
    if (!s_impostazioniBase)
        s_impostazioniBase = new ImpostazioniBase;
    if (!s_cartMgr)
        s_cartMgr = new KorCartMgr;
    if (!s_findMgr)
        s_findMgr = new FindMgr;
    if (!s_msgMgr) {
        s_msgMgr = new MsgMgr;
        s_msgMgr->SetFunzioneHelp([](const QString &helpId) { ApriHelpTopic(helpId); });
    }
    // Topic help and the manual open through the web portal.
    HelpPortale portale;
    portale.showHelpTopic = &KorvelPortal::showHelpTopic;
    portale.ApriUrl = &KorvelPortal::ApriUrl;
    SetHelpPortale(portale);
    if (!s_struFindReplace)
        s_struFindReplace = new StruFindReplace;
    if (!s_waitTool) {
        s_waitTool = new WaitTool;
        WaitTool::SetInstance(s_waitTool);
    }
    if (!s_righeCopiate)
        s_righeCopiate = new RigheCopiate;
    if (!s_appUsageStats)
        s_appUsageStats = new StatisticheUso;

    s_stampante.clear();
    s_impostazioniBase->LeggiImpostazioni();
    s_appUsageStats->RegistraAvvio();
    QObject::connect(s_impostazioniBase,
                     &ImpostazioniBase::ImpostazioniChanged,
                     s_cartMgr,
                     &KorCartMgr::UpdateImpostazioniBaseChange);
}

void ToolMgr::Termina()
{
    SetHelpPortale(HelpPortale());
    if (s_appUsageStats)
        s_appUsageStats->RegistraChiusura();
    Elimina(s_appUsageStats);
    Elimina(s_cartMgr);
    Elimina(s_impostazioniBase);
    Elimina(s_findMgr);
    Elimina(s_msgMgr);
    Elimina(s_struFindReplace);
    if (WaitTool::Instance() == s_waitTool)
        WaitTool::SetInstance(nullptr);
    Elimina(s_waitTool);
    Elimina(s_righeCopiate);
}

IDialoghi *ToolMgr::GetDialoghi()
{
    return s_dialoghi ? s_dialoghi : IDialoghi::Nullo();
}

void ToolMgr::SetWindowManager(QObject *windowManager)
{
    s_windowManager = windowManager;
    if (windowManager == nullptr || s_impostazioniBase == nullptr)
        return;
    // The manager's class lives above this library, so its slot is reached by
    // name; the connection ends with the manager (it is the context object).
    QObject::connect(
        s_impostazioniBase, &ImpostazioniBase::ImpostazioniChanged, windowManager, [windowManager] {
            QMetaObject::invokeMethod(windowManager, "RifareVisualizzazione");
        });
}
