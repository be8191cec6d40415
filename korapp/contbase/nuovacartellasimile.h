#pragma once

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/services/toolmgr.h"
#include "system/hashcalcola.h"

// A new document of the parameters' type made from an existing one: created
// through the document manager (with its dialog when asked), then given the
// old document's settings, normalised hash method and table list. Null, and
// nothing left open, when none is made or its application is not an App.
template<class App>
App *CreaCartellaSimileDi(KorCartella *vecchio,
                          const ParametriNuovaCartella &parametri,
                          bool dialogo)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!vecchio || !mgr)
        return nullptr;
    KorCartella *cartella = mgr->CreaNuovaCartellaDialogo(parametri, dialogo);
    if (!cartella)
        return nullptr;
    auto *nuova = dynamic_cast<App *>(cartella->GetApplicazione());
    if (!nuova) {
        mgr->RilasciaCartella(cartella);
        return nullptr;
    }
    cartella->CopiaImpostazioniDa(vecchio, 0);
    cartella->GetParametri().hashMethod =
        HashCalcola::NormalizeMethod(cartella->GetParametri().hashMethod);
    cartella->AggiornaListaTabelle(vecchio);
    return nuova;
}
