// File information of an income and expense or cash-book document.
#include "base/document/listainfo.h"
#include "korapp/contbase/contatext.h"
#include "korapp/doppiaba/contcassa.h"
#include "system/contcampo.h"

// Adds the information in the order in which it is to appear, starting with the part shared with
// the other accounting documents.
void ContCassa::AggiungiInfoFile(ListaInfo &info)
{
    AggiungiInfoBase(info);

    const DatiBaseConta &d = datiBaseConta;
    if (d.conMultiDivisa) {
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIVISA2), d.divisa2);
        info.AggiungiNumero(ContaText(ContaText::STAT_BASE_DECNONBASE),
                            d.arrotondaDivisaBase.GetDecimals());
        info.AggiungiNumero(ContaText(ContaText::STAT_BASE_DECDIVISA2),
                            d.arrotondaDivisa2.GetDecimals());
        // Without an exchange rate table, the multiplier and rate of the second currency come from
        // the document's basic data.
        if (!tabCambi) {
            info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIVISA2MOLT), d.divisa2Molt);
            info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIVISA2CAMBIO), d.divisa2Cambio);
        }
    }
    info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIFFMOVIMENTI),
                       ImportoToString(d.differenzaContiCategorie));

    AggiungiInfoConti(info, tabConti);
    AggiungiInfoConti(info, tabCategorie);
    ContCampo campi;
    const int colonne[] = {1010, 1012, 1351, 1352, 1350, 1111};
    // Slots count from 1: column 1010 goes to slot 1, 1351 to slot 3 and 1111 to slot 6. The
    // position carries the meaning, so the order of the array matters, and its length must match
    // the loop bound.
    for (int i = 0; i < 6; ++i)
        campi.SetInt(i + 1, colonne[i]);
    AggiungiInfoMovimenti(info, campi);
    if (d.conIva)
        AggiungiInfoCodiciIva(info);
    AggiungiInfoBudget(info);
    AggiungiInfoAltreTabelle(info);
}
