/*
 * Redirects a thread's row messages into a collector through a thread-local pointer, and later
 * replays them to the message manager. Redirections nest: each Rimanda restores the pointer it
 * found, so they must end in reverse order.
 */
#include "korapp/contbase/messaggirimandati.h"

#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"

namespace {

thread_local MessaggiRimandati *tAttivi = nullptr;

} // namespace

void MessaggiRimandati::DaiPerRiga(KorCartella *cartella, KDTabDati *tabella, int riga) const
{
    MsgMgr *msg = ToolMgr::GetMsgMgr();
    if (msg == nullptr)
        return;
    // Replaying does not empty m_voci; Svuota does that.
    msg->ClearList(cartella, tabella, riga);
    for (const Dai &dai : m_voci)
        dai(*msg);
}

MessaggiRimandati *MessaggiRimandati::Attivi()
{
    return tAttivi;
}

MessaggiRimandati::Rimanda::Rimanda(MessaggiRimandati &messaggi)
    : m_prima(tAttivi)
{
    tAttivi = &messaggi;
}

MessaggiRimandati::Rimanda::~Rimanda()
{
    tAttivi = m_prima;
}
