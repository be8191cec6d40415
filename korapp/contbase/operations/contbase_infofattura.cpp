/*
 * Offers a command button for the invoice of the row under the cell, with its issue date, when the
 * cell belongs to one of the three tables tested and the invoice is found in
 * mappaClientiFornitori; otherwise info stays untouched.
 */
#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "korapp/contbase/contbase.h"
#include "system/cstringnumero.h"

void ContBase::InfoFatturaRiga(InfoMessages &info, const PosizioneCella &posizione)
{
    const int id = posizione.idTabella;
    if (id != ID_TAB_MOVIMENTI && id != ID_TAB_SCHEDACONTO && id != ID_TAB_RIASSUNTOIVA)
        return;
    KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(id) : nullptr;
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return;
    QString conto;
    QString fattura;
    TrovaContoFattura(tabella, posizione.riga, conto, fattura);
    if (fattura.isEmpty())
        return;
    // The key is the account followed directly by the invoice, so the map must be keyed the same
    // way.
    const QPair<QString, QString> dati =
        CercaClienteFornitore(mappaClientiFornitori, conto + fattura, {});
    if (dati.first.isEmpty() && dati.second.isEmpty())
        return;
    info.AggiungiBottoneComando(fattura,
                                tr("Issue date") + QLatin1Char(' ')
                                    + CStringNumero::ConvSNumToDate(dati.first, QString()),
                                dati.second);
}
