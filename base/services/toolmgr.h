#pragma once

#include <QPointer>
#include <QString>

class FindMgr;
class IDialoghi;
class ImpostazioniBase;
class KorCartMgr;
class MsgMgr;
class Pr2App;
class QObject;
class QWidget;
class RigheCopiate;
class StatisticheUso;
struct StruFindReplace;
class WaitTool;

// Where every part of the program finds the objects that exist once per
// process. ToolMgr only keeps the pointers: the application object creates and
// releases the objects and sets them here. Each getter returns null outside
// the life of its object. GUI thread only.
class ToolMgr
{
public:
    ToolMgr() = delete;

    static Pr2App *GetPr2App() { return s_pr2App; }
    static ImpostazioniBase *GetImpostazioniBase() { return s_impostazioniBase; }
    static KorCartMgr *GetCartMgr() { return s_cartMgr; }
    static FindMgr *GetFindMgr() { return s_findMgr; }
    static MsgMgr *GetMsgMgr() { return s_msgMgr; }
    static StruFindReplace *GetStruFindReplace() { return s_struFindReplace; }
    static WaitTool *GetWaitTool() { return s_waitTool; }
    static RigheCopiate *GetRigheCopiate() { return s_righeCopiate; }
    // Once the start recorded aside is written.
    static StatisticheUso *GetAppUsageStats();
    // Null before the main window set it up and after it was destroyed.
    static QObject *GetWindowManager() { return s_windowManager.data(); }
    static QWidget *GetMainWidget() { return s_mainWidget; }
    static QWidget *GetMainWindow() { return GetMainWidget(); }
    // The installed message and input boxes, else the null answerer (never null).
    static IDialoghi *GetDialoghi();
    // Not owned; null goes back to the null answerer.
    static void SetDialoghi(IDialoghi *dialoghi) { s_dialoghi = dialoghi; }

    static void SetPr2App(Pr2App *app) { s_pr2App = app; }
    static void SetImpostazioniBase(ImpostazioniBase *impostazioni)
    {
        s_impostazioniBase = impostazioni;
    }
    static void SetCartMgr(KorCartMgr *cartMgr) { s_cartMgr = cartMgr; }
    static void SetFindMgr(FindMgr *findMgr) { s_findMgr = findMgr; }
    static void SetMsgMgr(MsgMgr *msgMgr) { s_msgMgr = msgMgr; }
    static void SetStruFindReplace(StruFindReplace *record) { s_struFindReplace = record; }
    static void SetWaitTool(WaitTool *waitTool) { s_waitTool = waitTool; }
    static void SetRigheCopiate(RigheCopiate *righe) { s_righeCopiate = righe; }
    static void SetAppUsageStats(StatisticheUso *statistiche) { s_appUsageStats = statistiche; }
    static void SetMainWidget(QWidget *finestra) { s_mainWidget = finestra; }

    // The printer the user printed on last; kept in memory for the run.
    static QString GetStampanteMemorizzata() { return s_stampante; }
    static void SetStampanteMemorizzata(const QString &nome) { s_stampante = nome; }
    // Keeps a guarded pointer and redraws the windows through the manager's
    // slot RifareVisualizzazione() whenever the program settings change.
    static void SetWindowManager(QObject *windowManager);
    static void SetWindowMangager(QObject *windowManager) { SetWindowManager(windowManager); }

private:
    static Pr2App *s_pr2App;
    static ImpostazioniBase *s_impostazioniBase;
    static KorCartMgr *s_cartMgr;
    static FindMgr *s_findMgr;
    static MsgMgr *s_msgMgr;
    static StruFindReplace *s_struFindReplace;
    static WaitTool *s_waitTool;
    static RigheCopiate *s_righeCopiate;
    static StatisticheUso *s_appUsageStats;
    static QPointer<QObject> s_windowManager;
    static QWidget *s_mainWidget;
    static IDialoghi *s_dialoghi;
    static QString s_stampante;
};
