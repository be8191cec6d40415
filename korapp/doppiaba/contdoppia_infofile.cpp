// File information of a double-entry document.
#include "base/document/korcartella.h"
#include "base/document/listainfo.h"
#include "korapp/contbase/contatext.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/contcampo.h"
#include "system/cstringnumero.h"

namespace {

// An amount text in local number form; empty stays empty.
QString Locale(const QString &importo)
{
    return importo.isEmpty() ? QString() : CStringNumero::ConvSNumToLocal(importo);
}

} // namespace

void ContDoppia::AggiungiInfoFile(ListaInfo &info)
{
    AggiungiInfoBase(info);

    const DatiBaseConta &d = datiBaseConta;
    // The second currency, its decimals and the exchange gain and loss accounts are listed only
    // for a multi-currency document.
    if (d.conMultiDivisa) {
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIVISA2), d.divisa2);
        info.AggiungiNumero(ContaText(ContaText::STAT_BASE_DECNONBASE),
                            d.arrotondaDivisaBase.GetDecimals());
        info.AggiungiNumero(ContaText(ContaText::STAT_BASE_DECDIVISA2),
                            d.arrotondaDivisa2.GetDecimals());
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_CAMBIOUTILE), d.contoUtiliDiCambio);
        info.AggiungiTesto(ContaText(ContaText::STAT_BASE_CAMBIOPERDITE), d.contoPerditeDiCambio);
    }
    // Imbalances get a line only when there are some; no line with "no" is added otherwise.
    if (Verifica_CiSonoSbilanci())
        info.AggiungiSiNo(ContaText(ContaText::STAT_BASE_SILANCI), true);
    // Unlike the yes/no lines around them, the two differences are added without a condition.
    info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIFFSALDIINIZIALE),
                       Locale(ImportoToString(d.differenzaSaldiIniziali)));
    info.AggiungiTesto(ContaText(ContaText::STAT_BASE_DIFFDAREAVERE),
                       Locale(ImportoToString(d.differenzaDareAvere)));
    if (d.conMultiDivisa && Verifica_CiSonoDifferenzeCambio())
        info.AggiungiSiNo(ContaText(ContaText::STAT_BASE_DIFFCAMBIO), true);

    AggiungiInfoConti(info, tabConti);
    ContCampo campi;
    // The order matters: column i goes under key i + 1, so 1010 is stored under 1, 1352 under 3
    // and 1111 under 8.
    const int colonne[] = {1010, 1012, 1352, 1350, 1351, 1370, 1371, 1111};
    // The bound is the length of colonne and must change with it.
    for (int i = 0; i < 8; ++i)
        campi.SetInt(i + 1, colonne[i]);
    AggiungiInfoMovimenti(info, campi);
    if (d.conIva)
        AggiungiInfoCodiciIva(info);
    AggiungiInfoCambi(info);
    AggiungiInfoBudget(info);
    AggiungiInfoAltreTabelle(info);
}

void ContDoppia::AggiungiInfoCambi(ListaInfo &info)
{
    // Without a folder the rates are left out; the empty ContCampo names no columns.
    if (KorCartella *cartella = GetCartella())
        cartella->AggiungiInfoTabella(&info, tabCambi, ContCampo());
}
