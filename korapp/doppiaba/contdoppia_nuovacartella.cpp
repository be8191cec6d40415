/*
 * Makes a new accounting document of the requested file type from the open one. An income and
 * expense type is handed to ContCassa, the double-entry type is built here, and another group
 * gives nullptr. On the double-entry path the rows are copied first, then the data the new
 * settings no longer use is taken out, and a recalculation rebuilds the figures.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/toolmgr.h"
#include "korapp/contbase/nuovacartellasimile.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/hashcalcola.h"

namespace {

constexpr int kGruppoDoppia = 100;
constexpr int kGruppoEntrateUscite = 110;

} // namespace

KorCartella *ContDoppia::CreaNuovaCartellaSimile(const ParametriNuovaCartella &parametri)
{
    KorCartella *vecchio = GetCartella();
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!vecchio || !mgr)
        return nullptr;
    ParametriNuovaCartella nuovi;
    nuovi.CaricaImpostazioni();
    vecchio->GetParametriNuovaCartella(&nuovi);
    // The requested type goes in last, because the calls before it fill the same structure and the
    // branches below depend on its group.
    nuovi.tipoFile = parametri.tipoFile;

    if (nuovi.tipoFile.gruppo == kGruppoEntrateUscite) {
        KorCartella *cartella = ContCassa::CreaDaDoppia(this, nuovi, true);
        if (cartella) {
            if (auto *cassa = dynamic_cast<ContBase *>(cartella->GetApplicazione()))
                cassa->CopiaImpostazioniDa(vecchio, 0);
        }
        return cartella;
    }
    if (nuovi.tipoFile.gruppo != kGruppoDoppia)
        return nullptr;

    ContDoppia *nuova = CreaCartellaSimileDi<ContDoppia>(vecchio, nuovi, true);
    if (!nuova)
        return nullptr;
    KorCartella *cartella = nuova->GetCartella();
    // The rows of every table both have; the settings rows stay the new
    // document's own.
    cartella->CopiaRigheDa(vecchio, {});
    cartella->RinominaTabelle(vecchio);

    nuova->ArrotondaImporti();
    nuova->ScriviRileggiImpostazioni();
    const DatiBaseConta &prima = datiBaseConta;
    const DatiBaseConta &dopo = nuova->datiBaseConta;
    // Equal flags on both sides leave the currency data as copied; only a change, such as false
    // before and true after, runs a conversion.
    if (dopo.conMultiDivisa && !prima.conMultiDivisa)
        nuova->ConvertiInMultiDivisa();
    else if (!dopo.conMultiDivisa && prima.conMultiDivisa)
        nuova->RimuoviDatiDivisa();
    // The VAT and quantity fields leave the transactions in one pass.
    nuova->RimuoviDatiNonUsati(!dopo.conIva && prima.conIva,
                               !dopo.conColonneQuantita && prima.conColonneQuantita);
    if (!dopo.conIndirizziInTabConti && prima.conIndirizziInTabConti)
        nuova->RimuoviDatiIndirizzi();
    // Lower-case codes copied into a document that asks for upper case.
    if (!dopo.conContiMinuscolo && prima.conContiMinuscolo)
        nuova->ImpostaContiMaiuscolo(false, true);
    nuova->Ricalcola();
    // Written a second time because Ricalcola changes base data: it resets the opening and
    // debit-credit differences, for instance.
    nuova->ScriviRileggiImpostazioni();
    return cartella;
}
