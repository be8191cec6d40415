/*
 * Routes the release of a document to the manager if one exists, because only the manager can
 * update the file list.
 */
#include "base/document/rilasciousocartella.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"

void RilasciaUsoCartella(KorCartella *cartella, bool aggiornaListaFile)
{
    if (!cartella)
        return;
    if (KorCartMgr *mgr = ToolMgr::GetCartMgr())
        mgr->RilasciaCartella(cartella, aggiornaListaFile);
    else
        cartella->Release();
}
