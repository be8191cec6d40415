/*
 * Turns an income-and-expense accounting, or a cash book, into a new double-entry document.
 * Accounts and categories are merged into one accounts table, with classes chosen from the sign of
 * their balances, and each transaction's income or expense becomes a debit, a credit and a
 * positive amount. The source application interprets its own rows first; only then are its fields
 * stripped and the double-entry ones written. Creation makes the empty document, has it filled,
 * adapts it to its settings and recalculates last.
 */
#include "base/document/korcartella.h"
#include "base/document/korcartmgr.h"
#include "base/document/parametrinuovacartella.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/rigalist.h"
#include "base/table/tiporiga.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/cstringnumero.h"
#include "system/hashcalcola.h"

namespace {

constexpr int kClasse = 1013;
constexpr int kCodIva = 1111;
constexpr int kDare = 1350;
constexpr int kAvere = 1351;
constexpr int kImporto = 1352;
// Computed and income-and-expense fields of the rows (Category, Income,
// Expenses, the posted amounts ...), which mean other things in double entry.
constexpr int kPrimoCampoCassa = 1350;
constexpr int kUltimoCampoCassa = 1499;

// The range also covers the debit, credit and amount columns, 1350 to 1352. It has to run after
// the source has read the row and before those three are written.
void TogliCampiCassa(TipoRiga &riga)
{
    for (int ncd = kPrimoCampoCassa; ncd <= kUltimoCampoCassa; ++ncd)
        riga.CampoDatiRemove(ncd);
}

// An empty amount stays empty; "500" becomes "-500".
QString Negato(const QString &testo)
{
    return testo.isEmpty() ? testo : CStringNumero::ImportoInvertiSegno(testo);
}

// The code as entered, segments included; the cash account in a cash book.
QString Codice(const RiferimentoConto &ref)
{
    return ref.codiceCompleto.isEmpty() ? ref.codice : ref.codiceCompleto;
}

RigaList ConvertiMovimenti(const RigaList &origine, ContCassa *sorgente, int idTabella, bool conIva)
{
    RigaList righe;
    // The list keeps its id, by which the caller tells the base list from the others.
    righe.idLista = origine.idLista;
    for (int i = 0; i < origine.Count(); ++i) {
        TipoRiga riga = origine.At(i);
        TipoMovCassa mov;
        sorgente->ControllaMovimento(
            PosizioneCella(idTabella, 1, i, PosizioneCella::CAMPO_RIGA, 0), riga, mov);
        const QString importo = sorgente->ImportoSottrai(mov.entrate, mov.uscite);
        if (!conIva)
            riga.CampoDatiRemove(kCodIva);
        TogliCampiCassa(riga);
        const QString conto = Codice(mov.conto);
        const QString categoria = Codice(mov.categoria);
        // Income 100 gives 100: debit the account, credit the category. Expense 40 gives -40:
        // debit the category, credit the account, amount 40. A zero or empty amount is treated as
        // income.
        const bool entrata = CStringNumero::ImportoGetSign(importo) >= 0;
        // Rows with text only get no posting fields.
        if (!conto.isEmpty() || !categoria.isEmpty() || !importo.isEmpty()) {
            riga.CampoDatiSetString(kDare, entrata ? conto : categoria);
            riga.CampoDatiSetString(kAvere, entrata ? categoria : conto);
            riga.CampoDatiSetString(kImporto, CStringNumero::ImportoSetSegnoPositivo(importo));
        }
        righe.AppendRiga(riga, true);
    }
    return righe;
}

} // namespace

// Returns false before changing anything if either document or the new accounts table is missing.
// Otherwise the content of the target tables is replaced, not extended.
bool ContDoppia::ConvertiDaEntrateUscite(ContDoppia *nuova, ContCassa *sorgente)
{
    KorCartella *vecchio = sorgente ? sorgente->GetCartella() : nullptr;
    KorCartella *cartella = nuova ? nuova->GetCartella() : nullptr;
    if (vecchio == nullptr || cartella == nullptr || nuova->tabConti == nullptr)
        return false;

    RigaList conti;
    conti.idLista = RigaList::IdListaBase;
    if (KDTabDati *origine = vecchio->GetDataUnit(ID_TAB_CONTI)) {
        const RigaList &righe = origine->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            TipoContiCassa conto;
            sorgente->ControllaConto(origine, i, righe.At(i), conto);
            TipoRiga riga = righe.At(i);
            TogliCampiCassa(riga);
            // A balance of -200 gives class 2, while 200 or zero gives class 1. Rows that are not
            // accounts, such as groups, keep the class they had.
            if (conto.isConto)
                riga.CampoDatiSetString(
                    kClasse,
                    QLatin1String(CStringNumero::ImportoGetSign(conto.saldo) < 0 ? "2" : "1"));
            conti.AppendRiga(riga, true);
        }
    } else if (sorgente->IsLibroCassa()) {
        TipoRiga cassa;
        for (const int ncd : {1011, 1012, 1024})
            cassa.CampoDatiSetString(ncd, sorgente->GetCampoContoCassa(ncd));
        cassa.CampoDatiSetString(kClasse, QStringLiteral("1"));
        conti.AppendRiga(cassa, true);
    }
    if (KDTabDati *origine = vecchio->GetDataUnit(ID_TAB_CATEGORIE)) {
        const RigaList &righe = origine->GetRighe();
        for (int i = 0; i < righe.Count(); ++i) {
            TipoContiCassa conto;
            sorgente->ControllaConto(origine, i, righe.At(i), conto);
            TipoRiga riga = righe.At(i);
            TogliCampiCassa(riga);
            // The class follows the source's sign, read before the amounts are inverted below:
            // -300 gives class 3, while 300 or zero gives class 4.
            if (conto.isConto)
                riga.CampoDatiSetString(
                    kClasse,
                    QLatin1String(CStringNumero::ImportoGetSign(conto.saldo) < 0 ? "3" : "4"));
            // Revenue is a credit in double entry.
            for (const int ncd : {1035, 1037, 1039})
                riga.CampoDatiSetString(ncd, Negato(riga.CampoDatiGetString(ncd)));
            conti.AppendRiga(riga, true);
        }
    }
    nuova->tabConti->SetRighe(conti);
    nuova->tabConti->SetModificato(true);

    const bool conIva = nuova->datiBaseConta.conIva;
    const struct
    {
        int id;
        KDTabDati *destinazione;
    } tabelle[] = {{ID_TAB_MOVIMENTI, nuova->tabMovimenti}, {ID_TAB_BUDGET, nuova->tabBudget}};
    for (const auto &t : tabelle) {
        KDTabDati *origine = vecchio->GetDataUnit(t.id);
        if (origine == nullptr || t.destinazione == nullptr)
            continue;
        // Lists other than the base one are converted too, each stored under its own id.
        for (const int idLista : origine->GetListeIds()) {
            const RigaList convertite =
                ConvertiMovimenti(origine->GetRigaList(idLista), sorgente, t.id, conIva);
            if (idLista == RigaList::IdListaBase)
                t.destinazione->SetRighe(convertite);
            else
                t.destinazione->SetRigaList(convertite);
        }
        t.destinazione->SetModificato(true);
    }
    return true;
}

// The caller receives the new document and has to release it. Null means that no document was
// created, or that it was not a double-entry one and has already been released.
KorCartella *ContDoppia::CreaDaEntrateUscite(ContCassa *sorgente,
                                             const ParametriNuovaCartella &parametri,
                                             bool dialogo)
{
    KorCartMgr *mgr = ToolMgr::GetCartMgr();
    if (sorgente == nullptr || mgr == nullptr)
        return nullptr;
    KorCartella *cartella = mgr->CreaNuovaCartellaDialogo(parametri, dialogo);
    if (cartella == nullptr)
        return nullptr;
    auto *nuova = dynamic_cast<ContDoppia *>(cartella->GetApplicazione());
    if (nuova == nullptr) {
        mgr->RilasciaCartella(cartella);
        return nullptr;
    }
    if (const KorCartella *vecchio = sorgente->GetCartella())
        cartella->GetParametri().hashMethod =
            HashCalcola::NormalizeMethod(vecchio->GetParametri().hashMethod);

    // The tables must be filled before the steps below, which adapt their rows to the new
    // document's settings; the recalculation comes last to work on the final rows.
    ConvertiDaEntrateUscite(nuova, sorgente);
    const DatiBaseConta &d = nuova->datiBaseConta;
    if (d.conMultiDivisa)
        nuova->ConvertiInMultiDivisa();
    // The VAT and quantity fields leave the transactions in one pass.
    nuova->RimuoviDatiNonUsati(!d.conIva, !d.conColonneQuantita);
    if (!d.conIndirizziInTabConti)
        nuova->RimuoviDatiIndirizzi();
    nuova->Ricalcola();
    return cartella;
}
