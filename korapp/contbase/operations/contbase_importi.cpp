/*
 * Formats amounts as text and stores a transaction's derived amounts in its row.
 * ScriviImportiExtra asks the calculated movement for the VAT account and cost centre amounts and
 * writes just the values that differ, returning whether the row changed. A check beforehand skips
 * the cost centres when there is nothing to write or to clear.
 */
#include "base/document/korcartella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipomovbase.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/contcampo.h"
#include "system/stradeprecedenti.h"
#include "system/vocicampo.h"

namespace {

constexpr int kCampoImportoContoIva = 1205;
constexpr int kCampoImportoCc1 = 1207;
constexpr int kCampoImportoDivisaCc1 = 1208;
constexpr int kCampoImportoCc2 = 1209;
constexpr int kCampoImportoDivisaCc2 = 1210;
constexpr int kCampoImportoCc3 = 1211;
constexpr int kCampoImportoDivisaCc3 = 1212;

// True when the cost centres post nothing and the row holds none of their
// amount columns (1207..1212, side by side): writing them would change nothing.
bool CentriSenzaImporti(const TipoRiga &riga, const TipoMovBase &movimento)
{
    // While this switch is on the shortcut is not taken, and the cost centres go through the full
    // loop.
    if (StradePrecedenti::attive)
        return false;
    // An excluded movement counts as posting nothing, whatever its cost centre flags say.
    if (!movimento.escluso
        && (movimento.cc1.registra || movimento.cc2.registra || movimento.cc3.registra))
        return false;
    const ContCampo &campi = riga.campiDati;
    // A map resting on another's entries is not merged for this.
    if (campi.HasBase())
        return false;
    const VociCampo &voci = campi.Voci();
    // Relies on the entries being in column order: the first at or above 1207 decides. Columns
    // 1205 and 1300 give 1300, beyond 1212, so true; 1205 and 1209 give false, as an old amount
    // may need clearing.
    const int indice = voci.PrimaNonMinore(kCampoImportoCc1);
    return indice >= voci.size() || voci.Colonna(indice) > kCampoImportoDivisaCc3;
}

} // namespace

QString ContBase::ImportoToString(const CDecimal &importo) const
{
    const KorCartella *cartella = GetCartella();
    // Without a document, the rounding of the base currency is used instead.
    return importo.GetAsQString(cartella ? cartella->GetParametri().arrotonda
                                         : datiBaseConta.arrotondaDivisaBase);
}

QString ContBase::ImportoDivisaToString(const CDecimal &importo) const
{
    return importo.GetAsQString(datiBaseConta.arrotondaDivisaBase);
}

bool ContBase::ScriviImportiExtra(TipoRiga &riga, const TipoMovBase &movimento) const
{
    bool cambiato = false;
    QString importo;
    QString importoDivisa;
    if (datiBaseConta.conIva) {
        movimento.GetImportiContoIva(importo, importoDivisa);
        // The |= operator does not short-circuit, so the field is written even if an earlier one
        // has already changed.
        cambiato |= riga.CampoDatiSetSeDiverso(kCampoImportoContoIva, importo);
    }
    if (CentriSenzaImporti(riga, movimento))
        return cambiato;
    const struct
    {
        bool (TipoMovBase::*importi)(QString &, QString &) const;
        int campo;
        int campoDivisa;
    } centri[] = {
        {&TipoMovBase::GetImportiCc1, kCampoImportoCc1, kCampoImportoDivisaCc1},
        {&TipoMovBase::GetImportiCc2, kCampoImportoCc2, kCampoImportoDivisaCc2},
        {&TipoMovBase::GetImportiCc3, kCampoImportoCc3, kCampoImportoDivisaCc3},
    };
    for (const auto &cc : centri) {
        (movimento.*cc.importi)(importo, importoDivisa);
        cambiato |= riga.CampoDatiSetSeDiverso(cc.campo, importo);
        // Without multiple currencies the currency columns are left untouched, not emptied.
        if (datiBaseConta.conMultiDivisa)
            cambiato |= riga.CampoDatiSetSeDiverso(cc.campoDivisa, importoDivisa);
    }
    return cambiato;
}
