#pragma once

#include "base/services/idialoghi.h"
#include "base/document/korcartmgr.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"

#include <QStringList>

namespace korvel {

// The program-wide tools while it lives: a message list that does not beep,
// the dialogs and a document manager, set on ToolMgr. On the way out, also
// after a failed assertion, the documents left open are closed unsaved and
// ToolMgr is cleared, so no later test sees these objects.
template<typename Dialoghi = DialoghiNulli>
class StrumentiProgramma
{
public:
    StrumentiProgramma()
    {
        msgMgr.SetFunzioneBeep([] {});
        ToolMgr::SetMsgMgr(&msgMgr);
        ToolMgr::SetDialoghi(&dialoghi);
        ToolMgr::SetCartMgr(&mgr);
    }
    ~StrumentiProgramma()
    {
        ChiudiCartelle();
        ToolMgr::SetCartMgr(nullptr);
        ToolMgr::SetDialoghi(nullptr);
        ToolMgr::SetMsgMgr(nullptr);
    }
    StrumentiProgramma(const StrumentiProgramma &) = delete;
    StrumentiProgramma &operator=(const StrumentiProgramma &) = delete;

    // Closes every document the manager holds, unsaved.
    void ChiudiCartelle()
    {
        while (mgr.GetNumeroCartelle() > 0)
            mgr.ChiudiCartella(mgr.GetCartella(0), false);
    }

    // The texts of the messages in the list, oldest first.
    QStringList Messaggi() const
    {
        QStringList testi;
        for (const qulonglong id : msgMgr.GetListaMessaggi())
            testi << msgMgr.GetMessaggio(id).testo;
        return testi;
    }

    MsgMgr msgMgr;
    Dialoghi dialoghi;
    KorCartMgr mgr;
};

} // namespace korvel
