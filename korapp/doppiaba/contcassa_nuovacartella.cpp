/*
 * Creates a new document from a cash book or an income and expense document, converting between
 * the two kinds or to double entry. CreaNuovaCartellaSimile picks the route by file group, and
 * CreaDaCassa copies the rows, adapts accounts and transactions to the new kind, removes data the
 * new settings don't use and recalculates. The adaptations work on the copied rows, so they must
 * follow the copy and precede the recalculation.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/nuovacartellasimile.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "system/hashcalcola.h"

namespace {

constexpr int kGruppoDoppia = 100;
constexpr int kGruppoEntrateUscite = 110;
constexpr int kGruppoLibroCassa = 130;
constexpr int kSysCod = 2;
constexpr int kCategoria = 1350;
constexpr int kEntrate = 1351;
constexpr int kUscite = 1352;
constexpr int kContoMov = 1357;
// The protection of the cash account row of a cash book.
constexpr int kProtezioneContoCassa = 4;

// Goes through all row lists of the table, not just the base one. The function works on a copy,
// which is stored only if it returns true; the table is marked as modified in either case.
template<typename Funzione>
void PerOgniRiga(KDTabDati *tabella, Funzione funzione)
{
    if (!tabella)
        return;
    for (const int idLista : tabella->GetListeIds()) {
        RigaList &righe = tabella->GetRigaList(idLista);
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga riga = righe.At(i);
            if (funzione(riga))
                righe.SetRiga(i, riga);
        }
    }
    tabella->SetModificato(true);
}

} // namespace

// Returns null for a file group that is none of the three, as well as when there is no document or
// document manager.
KorCartella *ContCassa::CreaNuovaCartellaSimile(const ParametriNuovaCartella &parametri)
{
    KorCartella *vecchio = GetCartella();
    if (!vecchio || !ToolMgr::GetCartMgr())
        return nullptr;
    ParametriNuovaCartella nuovi;
    nuovi.CaricaImpostazioni();
    vecchio->GetParametriNuovaCartella(&nuovi);
    // Set after the old document's parameters are read, so that the requested type decides and not
    // the old one.
    nuovi.tipoFile = parametri.tipoFile;
    const int gruppo = nuovi.tipoFile.gruppo;
    if (gruppo == kGruppoDoppia) {
        KorCartella *cartella = ContDoppia::CreaDaEntrateUscite(this, nuovi, true);
        if (cartella) {
            if (auto *doppia = dynamic_cast<ContDoppia *>(cartella->GetApplicazione()))
                doppia->CopiaImpostazioniDa(vecchio, 0);
        }
        return cartella;
    }
    if (gruppo == kGruppoEntrateUscite || gruppo == kGruppoLibroCassa)
        return CreaDaCassa(nuovi, true);
    return nullptr;
}

KorCartella *ContCassa::CreaDaCassa(const ParametriNuovaCartella &parametri, bool dialogo)
{
    KorCartella *vecchio = GetCartella();
    ContCassa *nuova = CreaCartellaSimileDi<ContCassa>(vecchio, parametri, dialogo);
    if (!nuova)
        return nullptr;
    KorCartella *cartella = nuova->GetCartella();

    const bool daLibroCassa = IsLibroCassa();
    const bool inLibroCassa = nuova->IsLibroCassa();
    // The rows of the tables both have; a new cash book keeps its own
    // Accounts, which hold its cash account, unless it comes from a cash book.
    QList<int> escluse;
    if (inLibroCassa && !daLibroCassa)
        escluse.append(ID_TAB_CONTI);
    cartella->CopiaRigheDa(vecchio, escluse);
    cartella->RinominaTabelle(vecchio);
    // The rounding follows the copy so that it takes in the copied amounts.
    nuova->ArrotondaImporti();

    // Outside a cash book the cash account is an ordinary account, so its system code and row
    // protection are taken away.
    if (!inLibroCassa) {
        PerOgniRiga(nuova->tabConti, [](TipoRiga &riga) {
            riga.CampoDatiRemove(kSysCod);
            if (riga.protezione == kProtezioneContoCassa)
                riga.protezione = 0;
            return true;
        });
    }
    // A cash book posts to its own cash account, so the account typed in each transaction is
    // dropped.
    if (inLibroCassa && !daLibroCassa) {
        PerOgniRiga(nuova->tabMovimenti, [](TipoRiga &riga) {
            riga.CampoDatiRemove(kContoMov);
            return true;
        });
    }
    // In the opposite direction the account was implied, and the transactions need it written out.
    if (!inLibroCassa && daLibroCassa)
        nuova->AssegnaContoCassa(this);

    const DatiBaseConta &prima = datiBaseConta;
    const DatiBaseConta &dopo = nuova->datiBaseConta;
    // The VAT and quantity fields leave the transactions in one pass.
    nuova->RimuoviDatiNonUsati(prima.conIva && !dopo.conIva,
                               prima.conColonneQuantita && !dopo.conColonneQuantita);
    if (prima.conIndirizziInTabConti && !dopo.conIndirizziInTabConti)
        nuova->RimuoviDatiIndirizzi();
    nuova->NettaEntrateUscite();

    // Ricalcola reads datiBaseConta and also writes to it, so the settings are saved and reread on
    // both sides of it.
    nuova->ScriviRileggiImpostazioni();
    nuova->Ricalcola();
    nuova->ScriviRileggiImpostazioni();
    return cartella;
}

// Does nothing if the old document is null or has no cash account.
void ContCassa::AssegnaContoCassa(const ContCassa *vecchia)
{
    const QString cassa = vecchia ? vecchia->GetContoCassa() : QString();
    if (cassa.isEmpty())
        return;
    PerOgniRiga(tabMovimenti, [&cassa](TipoRiga &riga) {
        // A row with neither amounts nor category, such as a plain note, gets no account.
        if (riga.CampoDatiGetRef(kEntrate).isEmpty() && riga.CampoDatiGetRef(kUscite).isEmpty()
            && riga.CampoDatiGetRef(kCategoria).isEmpty())
            return false;
        riga.CampoDatiSetString(kContoMov, cassa);
        return true;
    });
}
