/*
 * Collects the messages, links and command buttons shown for the cell the user stands on.
 * RecuperaInfo picks a function by table; that function copies the row, has it checked into a
 * record of flags, and turns the flags that are set into links through Errore and Avviso. Account
 * rows and transaction rows have a separate status function for this, while rate rows are checked
 * and reported in one place. The checks work on copies of the row, and the results leave through
 * the InfoMessages object passed along.
 */
#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/services/programshortcuts.h"
#include "base/table/kdtabdati.h"
#include "base/services/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/cambimsg.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/cambi/tipocambiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/riferimentoconto.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "korapp/contbase/tipomovdoppia.h"
#include "system/cstringnumero.h"

#include <QStringList>

namespace {

constexpr int kDescrizione = 1012;
constexpr int kApertura = 1024;
constexpr int kAperturaDivisa = 1051;
constexpr int kCodiceIvaConto = 1042;
constexpr int kCodiceIva = 1011;
constexpr int kContropartita = 1355;

// Answers an empty text for a missing table or a row out of range, so a caller needs no check of
// its own before asking for a description.
QString Cella(const KDTabDati *tabella, int riga, int campo)
{
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(riga))
        return QString();
    return tabella->GetRighe().At(riga).CampoDatiGetString(campo);
}

// Keeps the status functions to one line per flag. The value is computed by the caller even when
// the flag is off, so arguments should stay cheap and valid in both cases.
void Errore(InfoMessages &info,
            bool segnato,
            const TextDef &item,
            const QString &valore = QString())
{
    if (segnato)
        info.AggiungiLinkTesto(valore, item);
}

// Same as Errore but through AggiungiLinkTesto1, which keeps warnings apart from errors.
void Avviso(InfoMessages &info,
            bool segnato,
            const TextDef &item,
            const QString &valore = QString())
{
    if (segnato)
        info.AggiungiLinkTesto1(valore, item);
}

} // namespace

void ContDoppia::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    switch (posizione.idTabella) {
    case ID_TAB_CONTI:
        InfoConto(info, posizione);
        break;
    case ID_TAB_CAMBI:
        InfoCambio(info, posizione);
        break;
    case ID_TAB_ITEMS:
        InfoRigaItems(info, posizione);
        break;
    case ID_TAB_CODICIIVA:
        InfoRigaCodIva(info, posizione);
        break;
    // The budget, VAT summary, account card and journal rows are checked with the same code as
    // transactions; InfoMovimento tells them apart by the table id in posizione.
    case ID_TAB_MOVIMENTI:
    case ID_TAB_BUDGET:
    case ID_TAB_RIASSUNTOIVA:
    case ID_TAB_SCHEDACONTO:
    case ID_TAB_GIORNALE:
        InfoMovimento(info, posizione);
        break;
    default:
        // Tables of stored transactions are recognised by a test instead of a fixed id. A table
        // that fails it adds no information.
        if (IsTabellaMovimentiMemorizzati(posizione.idTabella))
            InfoMovimento(info, posizione);
        break;
    }
}

void ContDoppia::InfoConto(InfoMessages &info, const PosizioneCella &posizione)
{
    KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(posizione.idTabella) : nullptr;
    // The position may name a table the folder does not have or a row out of range; the pane then
    // stays empty.
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return;
    TipoRiga riga;
    tabella->GetRiga(posizione.riga, riga);
    TipoContiDoppia conto;
    // LeggiConto fills the flags that InfoStatoConto reports, so it has to run first.
    LeggiConto(tabella, posizione.riga, riga, conto);
    InfoStatoConto(info, conto);
    // The opening balance is edited in a different column in each kind of document: 1051 with
    // multi-currency, 1024 without. The explanation link appears only on that column and only for
    // a row that has an account.
    const int colonnaApertura = datiBaseConta.conMultiDivisa ? kAperturaDivisa : kApertura;
    if (!conto.conto.isEmpty() && posizione.campo == colonnaApertura)
        info.AggiungiLink(ContaText(ContaText::TXT_CONTISPIEGAAPERTURA));
    InfoGruppoRiga(info, tabConti, riga, conto.conto, conto.gruppo, conto.gr, conto.rigaGr);
    QString codiceIva = riga.CampoDatiGetString(kCodiceIvaConto);
    // Starts at -1 so that a lookup that leaves it alone is not taken for row 0. A VAT code
    // missing from the table gets no button.
    int rigaIva = -1;
    if (!codiceIva.isEmpty() && tabCodiciIva != nullptr
        && tabCodiciIva->TrovaRiga(kCodiceIva, codiceIva, rigaIva) && rigaIva >= 0)
        info.AggiungiBottoneComando(codiceIva, Cella(tabCodiciIva, rigaIva, kDescrizione));
    // In contrast to the VAT code, a currency without a rate row still gets its button, with an
    // empty description.
    if (datiBaseConta.conMultiDivisa && !conto.conto.isEmpty() && !conto.divisa.isEmpty()) {
        TipoRiga cambio;
        const QString testo = CambioTrovaRiga(conto.divisa, cambio)
                                  ? cambio.CampoDatiGetString(StoricoCambi::CD_CAMBI_DES)
                                  : QString();
        info.AggiungiBottoneComando(conto.divisa, testo);
    }
}

void ContDoppia::InfoCambio(InfoMessages &info, const PosizioneCella &posizione)
{
    // Within this function the local name hides the tabCambi that the class uses elsewhere.
    KDTabDati *tabCambi = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_CAMBI) : nullptr;
    // Rates are checked only in a multi-currency document, even if the table exists.
    if (!datiBaseConta.conMultiDivisa || tabCambi == nullptr
        || !tabCambi->GetRighe().IsIndiceValido(posizione.riga))
        return;
    TipoRiga riga;
    tabCambi->GetRiga(posizione.riga, riga);
    if (datiBaseConta.codiciIvaModificati)
        info.AggiungiLink2(ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).Arg(shortcutText(1)));
    if (!riga.CampoDatiGetString(StoricoCambi::CD_CAMBI_DATA).isEmpty())
        info.AggiungiLink(CambiMsg(CambiMsg::CAMBIOCONDATA));
    TipoCambiConta verifica;
    // The table is passed beside the row so that it can be compared with the others, as the
    // duplicate flag needs.
    StoricoCambi::Cambio_VerificaRiga(tabCambi, posizione.riga, riga, verifica);
    if (verifica.senzaCambioApertura)
        info.AggiungiLink2(CambiMsg(CambiMsg::errCambioAperturaNonTrovato));
    if (verifica.cambioDoppio)
        info.AggiungiLink1(CambiMsg(CambiMsg::wrnCambioDoppio));
    if (verifica.moltiplicatoreDiverso)
        info.AggiungiLink2(CambiMsg(CambiMsg::errCambioStoricoConMoltDiverso));
}

void ContDoppia::InfoStatoConto(InfoMessages &info, const TipoContiDoppia &conto)
{
    const DatiBaseConta &d = datiBaseConta;
    // At most one recalculation notice is shown, the most far-reaching first: changed VAT codes
    // hide marked rows, and marked rows hide totals that are out of date.
    if (d.codiciIvaModificati)
        info.AggiungiLink2(ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).Arg(shortcutText(1)));
    else if (tabConti != nullptr && tabConti->EsistonoRigheMarcate())
        info.AggiungiLink2(ContaMsg(ContaMsg::TABCONERRORIRICALCOLARE).Arg(shortcutText(1)));
    else if (d.gruppiDaRicalcolare)
        info.AggiungiLink2(ContaMsg(ContaMsg::TOTALINONAGG_RICALC).Arg(shortcutText(0)));
    // This concerns the whole document, so it appears on any account row while the opening
    // balances do not add up to zero.
    if (!d.differenzaSaldiIniziali.IsZero())
        info.AggiungiLinkTesto(d.differenzaSaldiIniziali.GetAsQString(d.arrotondaDivisaBase, true),
                               ContaMsg(ContaMsg::TOT_TEID11DES));
    using M = ContaMsg;
    using D = DoppiaMsg;
    Errore(info, conto.divisaNonTrovata, D(D::errDivisaContoNonTrovata), conto.divisa);
    Errore(info, conto.cambioNonTrovato, D(D::errCambioNonTrovato), conto.divisa);
    // A duplicate account hides the message that the same name is also a group, so one account id
    // does not raise both.
    if (conto.contoDoppio)
        info.AggiungiLinkTesto(conto.conto, M(M::errContoDoppio));
    else
        Errore(info, conto.gruppoEConto, M(M::errContoENomeGruppo), conto.conto);
    Errore(info, conto.gruppoDoppio, M(M::errGruppoDoppio), conto.gruppo);
    Errore(info, conto.classeNonTrovata, D(D::errClasseNonTrovata), conto.classe);
    Errore(info, conto.grNonTrovato, M(M::errGruppoNonTrovato), conto.gr);
    Errore(info, conto.grUgualeGruppo, M(M::errGruppoEGrUguale), conto.gr);
    Errore(info, conto.divisaSenzaConto, D(D::errDivisaSenzaConto), conto.divisa);
    Errore(info, conto.aperturaSenzaConto, M(M::errAperturaSenzaConto));
    Errore(info, conto.contoConJolly, M(M::errIdContoConCaratteriNonAmmessi), conto.conto);
    Errore(info, conto.gruppoConJolly, M(M::errIdContoConCaratteriNonAmmessi), conto.gruppo);
    Avviso(info, conto.senzaClasse, D(D::wrnContoNormaleSenzaClasse));
}

void ContDoppia::InfoMovimento(InfoMessages &info, const PosizioneCella &posizione)
{
    KDTabDati *tabella = GetCartella() ? GetCartella()->GetDataUnit(posizione.idTabella) : nullptr;
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return;
    TipoRiga riga;
    tabella->GetRiga(posizione.riga, riga);
    // Stored transactions keep no amounts of their own to check.
    if (IsTabellaMovimentiMemorizzati(posizione.idTabella)) {
        // Only the local copy loses these two columns; the table keeps its values. They must go
        // before ControllaMovimento reads the row, or the check would compare them.
        riga.CampoDatiSetString(1352, QString());
        riga.CampoDatiSetString(1371, QString());
    }
    TipoMovDoppia mov;
    // Fills mov with the flags and the two account sides used by everything below.
    ControllaMovimento(posizione, riga, mov);
    InfoStatoMovimento(info, posizione, mov);

    // A card row without accounts of its own names its contra account.
    if (posizione.idTabella == ID_TAB_SCHEDACONTO && mov.contoDare.testo.isEmpty()
        && mov.contoAvere.testo.isEmpty() && !riga.CampoDatiGetString(kContropartita).isEmpty()) {
        // Passed by address into the list, so it has to live until InfoCampiMovimento returns. It
        // stands third, after the empty debit and credit sides.
        RiferimentoConto contropartita;
        contropartita.Imposta(this, riga.CampoDatiGetString(kContropartita));
        InfoCampiMovimento(
            info, posizione, riga, mov, {&mov.contoDare, &mov.contoAvere, &contropartita}, true);
        return;
    }
    InfoCampiMovimento(info, posizione, riga, mov, {&mov.contoDare, &mov.contoAvere}, true);
}

void ContDoppia::InfoFattura(InfoMessages &info, const PosizioneCella &posizione)
{
    InfoFatturaRiga(info, posizione);
}

void ContDoppia::InfoStatoMovimento(InfoMessages &info,
                                    const PosizioneCella &posizione,
                                    const TipoMovDoppia &mov)
{
    // Kept in the signature but not read here.
    Q_UNUSED(posizione);
    using M = ContaMsg;
    using D = DoppiaMsg;
    if (datiBaseConta.codiciIvaModificati)
        info.AggiungiLink2(M(M::DEVERICALCOLARETUTTO).Arg(shortcutText(1)));
    // The qualified name is needed: mov.importo is the amount text of the row, while the base
    // class's importo is the number holding the difference between the posted amounts. A debit of
    // 100.00 against a credit of 90.00 would show 10.00.
    Errore(info,
           !mov.TipoMovBase::importo.IsZero(),
           D(D::DIFFDAREAVERE),
           mov.TipoMovBase::importo.GetAsQString(datiBaseConta.arrotondaDivisaBase, true));
    // The cast selects the overload for the base record, which reports what does not depend on
    // double entry. Without it the call would not match that overload by exact type.
    InfoMovimento(info, static_cast<const TipoMovBase &>(mov));
    Errore(info, mov.cambioSottoMinimo, M(M::errCambioInferioreAlMinimo), mov.cambio);
    Errore(info, mov.cambioSopraMassimo, M(M::errCambioSuperioreAlMassimo), mov.cambio);
    Errore(info, mov.cambioInesatto, M(M::errCambioInesatto), mov.cambio);
    Errore(info, mov.importiBaseDiversi, M(M::errImportoDivisaBaseDiverso), mov.importo);
    Errore(info, mov.cambioConImportiBase, M(M::errCambioDivisaBase), mov.cambio);
    Errore(info, mov.divisaNonTrovata, M(M::errDivisaMovNonTrovata), mov.divisa);
    // When the currency itself was not found, the missing base amount is a consequence and is not
    // reported a second time.
    Errore(info,
           mov.mancaImportoBase && !mov.divisaNonTrovata,
           M(M::errMancaImportoInDivisaBase),
           mov.importo);
    Errore(info, mov.mancaImportoDivisa, M(M::errMancaImportoInDivisa), mov.importoDivisa);
    Avviso(info, mov.cambioNonFisso, M(M::wrnCambioDiversoDaCambioFisso), mov.cambio);
    Avviso(info, mov.moltiplicatoreDiverso, M(M::wrnMoltDiversoDaTabCambio), mov.moltiplicatore);

    const RiferimentoConto &dare = mov.contoDare;
    Errore(info, dare.nonTrovato, D(D::errContoDareNonTrovato), dare.testo);
    Errore(info, dare.disabilitato, M(M::errContoNonUsare), dare.testo);
    // errore2 is set when the row has an amount in a known currency but the account is kept in a
    // different one that is not the basic currency.
    Errore(info, dare.errore2, D(D::errContoDareNonInDivisaReg), dare.testo);
    // Despite its name, avviso is reported as an error: the row's VAT falls on this side and the
    // account is not in the basic currency.
    Errore(info, dare.avviso, D(D::errContoDareConIvaNonInDivisaBase), dare.testo);
    Avviso(info, mov.ivaDareSenzaConto, D(D::wrnIvaInDareSenzaContoDare));
    Avviso(info, mov.ivaImponibileNonInBase, D(D::wrnIvaBaseImponibileConImportoNonInDivisaBase));
    Avviso(info, dare.senzaTipo, D(D::wrnContoDareSenzaClasse), dare.testo);
    // The missing segments are listed in one message, separated by spaces. The list is empty when
    // the flag is off, so joining it costs little.
    Errore(info,
           dare.erroreSegmenti,
           D(D::errRipartizioneContoDareNonTrovata),
           dare.segmentiErrati.join(QLatin1Char(' ')));

    // The credit side repeats the debit checks with its own texts; a check added to one side is
    // normally needed on the other.
    const RiferimentoConto &avere = mov.contoAvere;
    Errore(info, avere.nonTrovato, D(D::errContoAvereNonTrovato), avere.testo);
    Errore(info, avere.disabilitato, M(M::errContoNonUsare), avere.testo);
    Errore(info, avere.errore2, D(D::errContoAvereNonInDivisaReg), avere.testo);
    Errore(info, avere.avviso, D(D::errContoAvereConIvaNonInDivisaBase), avere.testo);
    Avviso(info, mov.ivaAvereSenzaConto, D(D::wrnIvaInAvereSenzaContoAvere));
    Avviso(info, avere.senzaTipo, D(D::wrnContoAvereSenzaClasse), avere.testo);
    Errore(info,
           avere.erroreSegmenti,
           D(D::errRipartizioneContoAvereNonTrovata),
           avere.segmentiErrati.join(QLatin1Char(' ')));
}
