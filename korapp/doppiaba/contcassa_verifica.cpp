/*
 * Checks the transactions of a cash document: clears old messages, recalculates the balances, then
 * has the rows read as TipoMovCassa and reported through MessaggiMovimento.
 */
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/tipomovcassa.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/verificamovimenti.h"

bool ContCassa::VerificaMovimenti(bool &errori)
{
    // Without a message manager the check still runs.
    if (MsgMgr *messaggi = ToolMgr::GetMsgMgr()) {
        messaggi->ClearList(GetCartella());
        messaggi->SetMsgDisplay(true);
    }
    RicalcolaSaldiCassa(false);
    return VerificaRigheMovimenti<TipoMovCassa>(
        *this, tabMovimenti, errori, [this](KDTabDati *tabella, const TipoMovCassa &mov) {
            MessaggiMovimento(tabella, mov);
        });
}
