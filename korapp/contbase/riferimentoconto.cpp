/*
 * Resolves an account text into its code forms and its row in the accounts table, then derives the
 * amounts to post. Imposta decides whether the reference posts at all, and
 * CalcolaImportiRegistrati relies on that decision, so it has to run after it and once the amounts
 * and the side are set.
 */
#include "korapp/contbase/riferimentoconto.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

// Raises nonTrovato and disabilitato but never lowers them, so a reference used before must go
// through Azzera first.
void RiferimentoConto::Imposta(ContBase *cont, const QString &testoConto)
{
    testo = testoConto;
    if (cont == nullptr)
        return;
    const TipoCampoConParti parti = cont->GetTipoCampoConParti();
    codiceSenzaParentesi = parti.GetPartByIndex(TogliParentesi(testo), 0);
    codiceCompleto = GetCodiceValido(testo);
    codice = parti.GetPartByIndex(codiceCompleto, 0);
    // A text without a valid code is not looked up, so it leaves both registra and nonTrovato
    // unset.
    if (!codice.isEmpty()) {
        int trovata = -1;
        if (cont->TrovaRigaConto(codice, trovata) && trovata >= 0) {
            riga = trovata;
            tipoTabella = ContBase::ID_TAB_CONTI;
            registra = true;
            // Only a found row has a Disable column to read.
            const KDTabDati *conti = cont->GetCartella()->GetDataUnit(ContBase::ID_TAB_CONTI);
            if (conti->GetRighe().At(riga).CampoDatiGetRef(1021) == QLatin1String("2")) {
                disabilitato = true;
                registra = false;
            }
        } else {
            nonTrovato = true;
        }
    }
    erroreSegmenti = cont->GetSegmentiMancanti(codiceCompleto, segmentiErrati);
}

void RiferimentoConto::CalcolaImportiRegistrati(bool escluso)
{
    importoRegistrato.clear();
    importoDivisaRegistrato.clear();
    // The posted texts are already cleared at this point, so a reference that does not post keeps
    // no amounts from an earlier call.
    if (!registra || escluso)
        return;
    importoRegistrato = importo;
    importoDivisaRegistrato = importoDivisa;
    if (importoRegistrato.isEmpty() && importoDivisaRegistrato.isEmpty())
        return;
    // The negative side posts the opposite of the amount, whatever its sign.
    if (negativo) {
        importoRegistrato = CStringNumero::ImportoInvertiSegno(importoRegistrato);
        importoDivisaRegistrato = CStringNumero::ImportoInvertiSegno(importoDivisaRegistrato);
    }
}
