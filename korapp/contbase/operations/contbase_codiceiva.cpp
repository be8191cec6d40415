/*
 * Fills the VAT fields of a transaction row from the matching row of the VAT codes table.
 */
#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"

// Only a missing VAT table gives false. An empty or unknown code returns true and leaves the row
// as it was, keeping earlier values.
bool ContBase::CompletaDaCodiceIva(TipoRiga &riga, bool tipoImporto, bool percNonDed)
{
    KDTabDati *tabIva = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_CODICIIVA) : nullptr;
    if (tabIva == nullptr)
        return false;
    QString codice = GetCodiceValido(riga.CampoDatiGetString(1111));
    NormalizzaSegnoCodice(codice);
    int trovata = -1;
    if (codice.isEmpty() || !tabIva->TrovaRiga(1011, codice, trovata) || trovata < 0)
        return true;
    const TipoRiga &codiceIva = tabIva->GetRighe().At(trovata);
    if (percNonDed)
        riga.CampoDatiSetString(1116, codiceIva.CampoDatiGetString(1026));
    if (tipoImporto && datiBaseConta.utenteModificaIvaImportoBaseIs)
        riga.CampoDatiSetString(1131, codiceIva.CampoDatiGetString(1018));
    return true;
}
