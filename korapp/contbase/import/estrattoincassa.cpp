/*
 * Turns a bank statement file into a new cash document, and registers itself with FileToKorvel as
 * the statement reader. Leggi creates the document, has CD_ImportaMovimenti read and process the
 * file, then copies holder, IBAN, currency and opening balance into it before recalculating. The
 * caller gets either a finished document or null.
 */
#include "korapp/contbase/import/estrattoincassa.h"

#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametricartella.h"
#include "base/document/tipofileapp.h"
#include "base/file/filetokorvel.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "korapp/contbase/import/cd_importamovimenti.h"
#include "korapp/doppiaba/contcassa.h"

#include <QScopeGuard>

namespace {

constexpr TipoFileApp kTipoCassa(130, 100, TipoFileApp::VERSIONE_CORRENTE);
constexpr int kNcdSaldoApertura = 1024;
// Computed columns of the transactions that a statement does not fill.
constexpr int kColonneNascoste[] = {1350, 1356};

} // namespace

void EstrattoInCassa::Registra()
{
    FileToKorvel::SetLettoreEstratto(&EstrattoInCassa::Leggi);
}

KorCartella *EstrattoInCassa::Leggi(const QString &nomeFile)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (!mgr)
        return nullptr;
    KorCartella *cartella = FileToKorvel::NuovoDocumento(kTipoCassa);
    if (!cartella)
        return nullptr;
    // Every early return below releases the new document through this guard; only the dismiss at
    // the end hands it over.
    auto rilascia = qScopeGuard([mgr, cartella] { mgr->RilasciaCartella(cartella, false); });
    auto *cassa = qobject_cast<ContCassa *>(cartella->GetApplicazione());
    if (!cassa)
        return nullptr;

    CD_ImportaMovimenti importa(cassa, nomeFile, false);
    // MT940 is tried only when the file was not accepted as camt.
    if (!importa.LeggiCamt(false) && !importa.LeggiMT940(false))
        return nullptr;
    if (!importa.ElaboraMovimentiBanca(false))
        return nullptr;

    const ImportaMov_Parametri &estratto = importa.parametri;
    ParametriCartella &impostazioni = cartella->GetParametri();
    impostazioni.Intestazione1 = estratto.csTitolare;
    impostazioni.Intestazione2 = estratto.csIban;
    // Without a currency in the statement the document keeps the one it was created with.
    if (!estratto.csDivisa.isEmpty()) {
        cassa->datiBaseConta.divisaBase = estratto.csDivisa;
        cassa->AggiornaIntestazioniDivisa(nullptr);
    }
    const int riga = cassa->GetRigaContoCassa();
    const QString apertura = estratto.GetSaldoApertura(impostazioni.arrotonda);
    KDTabDati *conti = cartella->GetDataUnit(ContBase::ID_TAB_CONTI);
    if (riga >= 0 && !apertura.isEmpty() && conti)
        conti->CampoDatiSet(riga, kNcdSaldoApertura, apertura);
    // The settings and the opening balance must be in place before the recalculation.
    cassa->ScriviImpostazioni();
    cassa->Ricalcola();

    if (KDTabDati *movimenti = cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI)) {
        // This is a local copy, so hiding the columns takes effect only through SetListaViste.
        ListaViste viste = movimenti->GetListaViste();
        for (const int ncd : kColonneNascoste)
            viste.SetColonnaVisibileVista(1, ncd, false);
        movimenti->SetListaViste(viste);
    }
    rilascia.dismiss();
    return cartella;
}
