/*
 * Fills the information pane for the selected cell with state warnings and row errors.
 * RecuperaInfo picks the account, VAT code or transaction path from the table id. The account and
 * transaction paths read a copy of the row, check it again on the spot and turn the flags of the
 * result into messages. Warnings about the whole document, such as a pending recalculation, come
 * before the errors of the row.
 */
#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/services/programshortcuts.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/doppiaba/contcassa.h"
#include "korapp/contbase/tipoconticassa.h"
#include "korapp/contbase/tipomovcassa.h"
#include "system/cstringnumero.h"

#include <QStringList>

#include <initializer_list>

namespace {

constexpr int kGruppo = 1010;
constexpr int kGr = 1014;
constexpr int kCategoria = 1350;

// Stops at the first row with text in one of the given fields. A null table gives false, so
// callers need not test for tables the document lacks.
bool QualcheRigaCon(const KDTabDati *tabella, std::initializer_list<int> campi)
{
    if (tabella == nullptr)
        return false;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i)
        for (int campo : campi)
            if (!righe.At(i).CampoDatiGetString(campo).isEmpty())
                return true;
    return false;
}

// Adds a message only when its flag is set, which lets callers list the checks one after another
// without an if for each.
void Errore(InfoMessages &info,
            bool segnato,
            const TextDef &item,
            const QString &valore = QString())
{
    if (segnato)
        info.AggiungiLinkTesto(valore, item);
}

} // namespace

void ContCassa::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
    case ID_TAB_CATEGORIE:
        InfoConto(info, posizione);
        break;
    case ID_TAB_CODICIIVA:
        InfoRigaCodIva(info, posizione);
        break;
    case ID_TAB_MOVIMENTI:
    case ID_TAB_BUDGET:
    case ID_TAB_RIASSUNTOIVA:
    case ID_TAB_SCHEDACONTO:
    case ID_TAB_GIORNALE:
        InfoMovimento(info, posizione);
        break;
    default:
        // The stored-transaction tables are recognised by a function and not by a single id, so
        // they cannot have a case label of their own.
        if (IsTabellaMovimentiMemorizzati(posizione.idTabella))
            InfoMovimento(info, posizione);
        break;
    }
}

void ContCassa::InfoConto(InfoMessages &info, const PosizioneCella &posizione)
{
    KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(posizione.idTabella) : nullptr;
    // The position may refer to a missing table or to a row outside it; the pane then simply gets
    // nothing.
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return;
    TipoRiga riga;
    tabella->GetRiga(posizione.riga, riga);
    TipoContiCassa conto;
    // The check is repeated for this row, so the messages reflect its present content.
    ControllaConto(tabella, posizione.riga, riga, conto);
    InfoStatoConto(info, tabella, conto);
    InfoGruppoRiga(info, tabella, riga, conto.conto, conto.gruppo, conto.gr, conto.rigaGr);
}

// Writes the document warnings first and then the errors of one account. At most one of the
// recalculation warnings is shown, the most far-reaching first: changed VAT codes, then marked
// rows, then group totals waiting to be updated.
void ContCassa::InfoStatoConto(InfoMessages &info,
                               const KDTabDati *tabella,
                               const TipoContiCassa &conto)
{
    const DatiBaseConta &d = datiBaseConta;
    if (d.codiciIvaModificati) {
        info.AggiungiLink2(ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).Arg(shortcutText(1)));
    } else if (tabella != nullptr && tabella->EsistonoRigheMarcate()) {
        info.AggiungiLink2(ContaMsg(ContaMsg::TABCONERRORIRICALCOLARE).Arg(shortcutText(1)));
    } else if (d.gruppiDaRicalcolare) {
        // Without a Categories group there is nothing to warn about, but the
        // Accounts totals still wait for the deferred pass: the flag stays.
        if (QualcheRigaCon(tabCategorie, {kGruppo, kGr}))
            info.AggiungiLink1(ContaMsg(ContaMsg::TOTALINONAGG_RICALC).Arg(shortcutText(1)));
    }
    // The difference between accounts and categories is reported only if at least one transaction
    // has a category; a document that does not use categories would otherwise be warned for
    // nothing.
    if (!d.differenzaContiCategorie.IsZero() && QualcheRigaCon(tabMovimenti, {kCategoria}))
        info.AggiungiLinkTesto(d.differenzaContiCategorie.GetAsQString(true),
                               CassaMsg(CassaMsg::DIFFREGISTRSUCONTO));
    using M = ContaMsg;
    // A duplicate account hides the message about a row having both group and account, so the two
    // never appear together.
    if (conto.contoDoppio)
        info.AggiungiLinkTesto(conto.conto, M(M::errContoDoppio));
    else
        Errore(info, conto.gruppoEConto, M(M::errContoENomeGruppo));
    Errore(info, conto.gruppoDoppio, M(M::errGruppoDoppio), conto.gruppo);
    Errore(info, conto.grUgualeGruppo, M(M::errGruppoEGrUguale), conto.gr);
    Errore(info, conto.grNonTrovato, M(M::errGruppoNonTrovato), conto.gr);
    Errore(info, conto.aperturaSenzaConto, M(M::errAperturaSenzaConto));
    Errore(info, conto.contoConJolly, M(M::errIdContoConCaratteriNonAmmessi), conto.conto);
}

void ContCassa::InfoMovimento(InfoMessages &info, const PosizioneCella &posizione)
{
    KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(posizione.idTabella) : nullptr;
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return;
    TipoRiga riga;
    tabella->GetRiga(posizione.riga, riga);
    // Stored transactions keep no amounts of their own to check.
    if (IsTabellaMovimentiMemorizzati(posizione.idTabella)) {
        // Blanked in the local copy only, before the check reads the row; the table keeps its
        // content.
        riga.CampoDatiSetString(1026, QString());
        riga.CampoDatiSetString(1027, QString());
    }
    TipoMovCassa mov;
    // Fills mov, so it must come after the amounts are blanked and before the flags below are
    // cleared; in another order the check would see the amounts or set the flags again.
    ControllaMovimento(posizione, riga, mov);
    if (IsTabellaMovimentiMemorizzati(posizione.idTabella)) {
        // A stored transaction is a pattern whose date is given when it is
        // used: the period and missing-date checks do not apply to it.
        mov.primaDelPeriodo = false;
        mov.dopoIlPeriodo = false;
        mov.senzaDataConCc = false;
    }
    InfoStatoMovimento(info, posizione, mov);

    // The account and category are passed by address and live in the local mov, so the pointers
    // are valid only during this call.
    InfoCampiMovimento(info,
                       posizione,
                       riga,
                       mov,
                       {&mov.conto, &mov.categoria},
                       !datiBaseConta.segnoCCisSegnoImporto);
}

void ContCassa::InfoFattura(InfoMessages &info, const PosizioneCella &posizione)
{
    InfoFatturaRiga(info, posizione);
}

void ContCassa::InfoStatoMovimento(InfoMessages &info,
                                   const PosizioneCella &posizione,
                                   const TipoMovCassa &mov)
{
    Q_UNUSED(posizione);
    const DatiBaseConta &d = datiBaseConta;
    if (d.codiciIvaModificati)
        info.AggiungiLink2(ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).Arg(shortcutText(1)));
    // The same condition as for accounts, so both panes agree on when the difference is shown.
    if (!d.differenzaContiCategorie.IsZero() && QualcheRigaCon(tabMovimenti, {kCategoria}))
        info.AggiungiLinkTesto(d.differenzaContiCategorie.GetAsQString(true),
                               CassaMsg(CassaMsg::DIFFREGISTRSUCONTO));
    // The cast selects the overload for the common transaction type; the one that takes a cell
    // position is the caller of this method.
    InfoMovimento(info, static_cast<const TipoMovBase &>(mov));
    Errore(info,
           mov.erroreSaldo,
           CassaMsg(CassaMsg::errSaldoOperazioneCassaNonZero),
           mov.importo.GetAsQString(d.arrotondaDivisaBase, true));
    // Account and category go through the same three checks, but with separate texts for a missing
    // code and a missing segment, so the user can tell which of the two fields is wrong.
    const RiferimentoConto &c = mov.conto;
    Errore(info, c.nonTrovato, CassaMsg(CassaMsg::errContoNonTrovato), c.codice);
    Errore(info, c.disabilitato, ContaMsg(ContaMsg::errContoNonUsare), c.codice);
    // Shows just the segments that failed, separated by spaces, instead of the whole account code.
    Errore(info,
           c.erroreSegmenti,
           CassaMsg(CassaMsg::errRipartizioneContoNonTrovata),
           c.segmentiErrati.join(QLatin1Char(' ')));
    const RiferimentoConto &k = mov.categoria;
    Errore(info, k.nonTrovato, CassaMsg(CassaMsg::errCategoriaNonTrovata), k.codice);
    Errore(info, k.disabilitato, ContaMsg(ContaMsg::errContoNonUsare), k.codice);
    Errore(info,
           k.erroreSegmenti,
           CassaMsg(CassaMsg::errRipartizioneCategoriaNonTrovata),
           k.segmentiErrati.join(QLatin1Char(' ')));
}
