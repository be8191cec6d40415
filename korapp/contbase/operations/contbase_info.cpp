/*
 * Fills the info pane for the selected cell of the items, VAT codes and transactions tables. The
 * row is checked or calculated first; its error flags then become message links, and the accounts,
 * codes and segments it refers to become command buttons with description and, for accounts,
 * amounts. InfoMovimento reports the errors and warnings of a transaction, while
 * InfoCampiMovimento explains the selected field and lists what the row refers to, using InfoConto
 * and InfoSegmenti. The order of the calls is the order in which entries are added.
 */
#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/services/programshortcuts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/riferimentoconto.h"
#include "korapp/contbase/tipomovbase.h"
#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

#include <QMap>

namespace {

constexpr int kDescrizione = 1012;

QString Descrizione(const KDTabDati *tabella, int riga)
{
    // A missing table or a row out of range gives an empty description, so callers can pass the
    // result of a failed search.
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(riga))
        return QString();
    return tabella->GetRighe().At(riga).CampoDatiGetString(kDescrizione);
}

// The row of the cell, or an empty row outside the table.
TipoRiga RigaDellaCella(const KDTabDati *tabella, const PosizioneCella &posizione)
{
    // The result is a copy, so whatever is done with it leaves the table alone.
    TipoRiga riga;
    if (tabella != nullptr && tabella->GetRighe().IsIndiceValido(posizione.riga))
        riga = tabella->GetRighe().At(posizione.riga);
    return riga;
}

} // namespace

namespace {

// The reminder that opens the item and VAT-code rows when the whole
// accounting needs rechecking.
void AggiungiPromemoria(InfoMessages &info, const DatiBaseConta &dati)
{
    if (dati.codiciIvaModificati)
        info.AggiungiLink2(ContaMsg(ContaMsg::DEVERICALCOLARETUTTO).Arg(shortcutText(1)));
}

// Adds the message only if the flag is set, with the offending value as the link text. This lets
// the callers below list their checks one per line without conditions.
void Link(InfoMessages &info, bool segnato, int id, const QString &valore)
{
    if (segnato)
        info.AggiungiLinkTesto(valore, ContaMsg(id));
}

} // namespace

void ContBase::InfoRigaItems(InfoMessages &info, const PosizioneCella &posizione)
{
    KDTabDati *tabItems = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_ITEMS) : nullptr;
    if (tabItems == nullptr)
        return;
    TipoRigaItems r;
    // All flags and row indexes used below come from this call, so it must precede the first link.
    CompilaRigaItems(posizione.riga, RigaDellaCella(tabItems, posizione), &r);
    AggiungiPromemoria(info, datiBaseConta);
    Link(info, r.itemDoppio, ContaMsg::CODIVADOPPIO, r.itemId);
    Link(info, r.conto.nonTrovato, ContaMsg::errContoNonTrovato, r.conto.codice);
    Link(info, r.conto.disabilitato, ContaMsg::errContoNonUsare, r.conto.codice);
    Link(info, r.gruppoEItem, ContaMsg::errContoENomeGruppo, r.itemId);
    Link(info, r.grNonTrovato, ContaMsg::errGruppoNonTrovato, r.gr);
    Link(info, r.grUgualeGruppo, ContaMsg::errGruppoEGrUguale, r.gr);
    Link(info, r.gruppoDoppio, ContaMsg::errGruppoDoppio, r.gruppo);
    // An error of the row, so it is explained here as in the message pane.
    Link(info, r.codiceIvaNonTrovato, ContaMsg::errCodiceIvaNonTrovato, r.codiceIva);
    // A row index of 0 is valid; a negative one means the account was not found, and then there is
    // an error link but no button.
    if (r.conto.riga >= 0)
        info.AggiungiBottoneComando(
            r.conto.codice,
            Descrizione(GetCartella()->GetDataUnit(r.conto.tipoTabella), r.conto.riga));
    if (r.rigaCodiceIva >= 0)
        info.AggiungiBottoneComando(
            r.codiceIva,
            Descrizione(GetCartella()->GetDataUnit(ID_TAB_CODICIIVA), r.rigaCodiceIva));
}

void ContBase::InfoRigaCodIva(InfoMessages &info, const PosizioneCella &posizione)
{
    KDTabDati *tabIva = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_CODICIIVA) : nullptr;
    if (tabIva == nullptr)
        return;
    const TipoRiga riga = RigaDellaCella(tabIva, posizione);
    TipoRigaCodIva r;
    // Fills the flags and the row indexes of account and group that the rest of the method reads.
    CompilaRigaCodIva(posizione.riga, riga, &r);
    AggiungiPromemoria(info, datiBaseConta);
    Link(info, r.codiceDoppio, ContaMsg::CODIVADOPPIO, r.codiceIva);
    Link(info, r.contoNonTrovato, ContaMsg::errContoIvaNonTrovato, r.contoIva);
    Link(info, r.contoDisabilitato, ContaMsg::errContoNonUsare, r.contoIva);
    Link(info, r.gruppoECodice, ContaMsg::errCodIvaENomeGruppo, r.codiceIva);
    Link(info, r.grNonTrovato, ContaMsg::errGruppoNonTrovato, r.gr);
    Link(info, r.grUgualeGruppo, ContaMsg::errGruppoEGrUguale, r.gr);
    Link(info, r.gruppoDoppio, ContaMsg::errGruppoDoppio, r.gruppo);
    Link(info, r.contoNonInDivisaBase, ContaMsg::errContoIvaNonInDivisaBase, r.contoIva);

    // Only a cell in the amount type column gets the explanation of the possible values.
    if (posizione.campo == CampiCodIva::AmountType) {
        info.AggiungiLink(ContaText(ContaText::TXT_IVACOD_SPIEGA_IMPORTOBASEIS));
        const QString modello = QStringLiteral("%1 = %2");
        // Shows the meaning of the value in the row, for example "1 = " and its text. A value
        // other than 0, 1 or 2 gets just the general link above.
        switch (CStringNumero::ConvToi(riga.CampoDatiGetRef(CampiCodIva::AmountType))) {
        case 0:
            info.AggiungiBottone(
                modello.arg(ContaText(ContaText::TXT_ZERO_OR_NULL).GetText(),
                            ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_0).GetText()));
            break;
        case 1:
            info.AggiungiBottone(modello.arg(
                QStringLiteral("1"), ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_1).GetText()));
            break;
        case 2:
            info.AggiungiBottone(modello.arg(
                QStringLiteral("2"), ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_2).GetText()));
            break;
        default:
            break;
        }
    }
    if (r.rigaConto >= 0)
        info.AggiungiBottoneComando(
            r.contoIva, Descrizione(GetCartella()->GetDataUnit(r.tabellaConto), r.rigaConto));
    // The group is looked up in the VAT code table itself, since its rows sum up into groups of
    // the same table.
    if (r.rigaGr >= 0)
        info.AggiungiBottoneComando(r.gr, Descrizione(tabIva, r.rigaGr));
}

// Adds one button for an account the transaction refers to: code, description, amount of the row
// and the account's balance, with a second pair of amounts in the account's currency. An empty
// reference or one without a row adds nothing, so callers may pass all references unchecked.
void ContBase::InfoConto(InfoMessages &info,
                         const PosizioneCella &posizione,
                         const RiferimentoConto &ref)
{
    if (ref.testo.isEmpty() || ref.riga < 0)
        return;
    // Everything that is not a category is looked up in the accounts table, whatever table number
    // the reference holds.
    const KDTabDati *tabella =
        GetTabellaConti(ref.tipoTabella == ID_TAB_CATEGORIE ? ID_TAB_CATEGORIE : ID_TAB_CONTI);
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(ref.riga))
        return;
    const TipoRiga &conto = tabella->GetRighe().At(ref.riga);
    const bool budget = posizione.idTabella == ID_TAB_BUDGET;
    QString valuta;
    QString importo3;
    QString importo4;
    if (datiBaseConta.conMultiDivisa) {
        valuta = ref.testo5;
        // The second pair appears only when it says something new: with base currency EUR, an
        // account in USD shows both pairs and one in EUR just the first. Budget rows leave it out
        // too.
        if (valuta != datiBaseConta.divisaBase && !budget) {
            importo3 = ref.importoDivisa;
            importo4 = conto.CampoDatiGetString(CampiConti::BalanceCurrency);
        }
    }
    QString importo1 = ref.importo;
    // A budget row is set against the account's budget, other rows against its balance.
    const QString importo2 = conto.CampoDatiGetString(budget ? CampiConti::Budget : CampiConti::Balance);
    // Only the row's own amounts change sign, so 100 is shown as -100; the balances in importo2
    // and importo4 belong to the account and stay as they are.
    if (ref.negativo) {
        importo1 = CStringNumero::ImportoInvertiSegno(importo1);
        importo3 = CStringNumero::ImportoInvertiSegno(importo3);
    }
    info.AggiungiBottoneComando(ref.testo,
                                conto.CampoDatiGetString(kDescrizione),
                                importo1,
                                importo2,
                                valuta,
                                importo3,
                                importo4);
}

// Turns the flags of an already calculated movement into messages and checks nothing itself.
// Errors are added first, then the warnings, which go through the calls ending in 1.
void ContBase::InfoMovimento(InfoMessages &info, const TipoMovBase &r)
{
    // Converted once, as the blocked date and both period messages show the same text.
    const QString data = CStringNumero::ConvSNumToDateLongYear(r.data);
    if (r.senzaDataConCc)
        info.AggiungiLink2(ContaMsg(ContaMsg::errNessunaDataRegistrazione));
    Link(info, r.dataBloccata, ContaMsg::errDataInferioreDataBloccoConta, data);
    Link(info, r.ivaNonTrovato, ContaMsg::errCodiceIvaNonTrovato, r.codiceIva);
    Link(info, r.ivaNonUsabile, ContaMsg::errCodiceIvaNonUsare, r.codiceIva);
    // Differing VAT data is reported only for a usable code, so a disabled code does not bring up
    // two messages.
    Link(info,
         !r.ivaNonUsabile && r.ivaDatiDiversi,
         ContaMsg::errDatiIvaDiversiDaRigaCodice,
         r.codiceIva);
    Link(info, r.contoIva.nonTrovato, ContaMsg::errContoIvaNonTrovato, r.contoIva.testo);
    Link(info, r.contoIva.disabilitato, ContaMsg::errContoNonUsare, r.contoIva.testo);
    // The general flag stands here for a VAT account that is not in the base currency; the message
    // id tells which check it carries.
    Link(info, r.erroreApplicazione1, ContaMsg::errContoIvaNonInDivisaBase, r.contoIva.testo);
    Link(info, r.ivaCodiceBloccato, ContaMsg::errIvaMaggioreImportoReg, r.contoIva.testo);
    Link(info,
         r.contoIva.erroreSegmenti,
         ContaMsg::errRipartizioneContoIvaNonTrovata,
         r.contoIva.segmentiErrati.join(QLatin1Char(' ')));
    // An item that must not be used shares the message for accounts.
    Link(info, r.item.nonTrovato, ContaMsg::errItemNonTrovato, r.item.codice);
    Link(info, r.item.disabilitato, ContaMsg::errContoNonUsare, r.item.codice);
    const RiferimentoConto *const centri[3] = {&r.cc1, &r.cc2, &r.cc3};
    for (int i = 0; i < 3; ++i) {
        const RiferimentoConto &cc = *centri[i];
        // The index is added to the id of the first cost centre's message, so i = 2 gives the
        // message for cc3. The three ids of each group must therefore stay consecutive and in this
        // order.
        Link(info, cc.errore3, ContaMsg::errCC1RegConIvaNonScomponibile + i, cc.codice);
        Link(info, cc.errore2, ContaMsg::errCC1NonInDivisaReg + i, cc.codice);
        Link(info, cc.nonTrovato, ContaMsg::errCC1NonTrovato + i, cc.codice);
        // This message is the same for the three cost centres, so no index is added.
        Link(info, cc.disabilitato, ContaMsg::errContoNonUsare, cc.codice);
    }
    if (r.avvisoApplicazione1)
        info.AggiungiLink1(ContaMsg(ContaMsg::wrnPossibileErrRegIvaRecuperabile));
    if (r.avvisoApplicazione2)
        info.AggiungiLink1(ContaMsg(ContaMsg::wrnPossibileErrRegIvaDovuta));
    if (r.avvisoApplicazione3)
        info.AggiungiLinkTesto1(r.contoIva.testo,
                                ContaMsg(ContaMsg::wrnContoIvaUsatoAncheNellaReg));
    if (r.percCcConTipoImporto)
        info.AggiungiLinkTesto1(QString(), ContaMsg(ContaMsg::wrnPercCCNonUsata));
    if (r.percCcPresente)
        info.AggiungiLinkTesto1(QString(), ContaMsg(ContaMsg::wrnPercCCFunzioneDefunta));
    if (r.ccSegnoMeno)
        info.AggiungiLinkTesto1(QString(), ContaMsg(ContaMsg::wrnCCSegnoMenoNonUsato));
    if (r.primaDelPeriodo)
        info.AggiungiLinkTesto1(data, ContaMsg(ContaMsg::errDataInferioreDataInizioConta));
    if (r.dopoIlPeriodo)
        info.AggiungiLinkTesto1(data, ContaMsg(ContaMsg::errDataSuperioreDataFineConta));
}

// Adds a button for each segment in the given account codes that has a row of its own. Segments
// shared by several accounts appear once.
void ContBase::InfoSegmenti(InfoMessages &info, const QStringList &conti)
{
    const TipoCampoConParti parti = GetTipoCampoConParti();
    // The map sorts by level and then by text and drops repeats. Segments A at level 1 and B at
    // level 2 get the keys "1.A" and "2.B", and a second account with A overwrites the same entry.
    QMap<QString, QString> segmenti; // sort key -> segment id
    for (const QString &conto : conti) {
        const int numero = parti.GetPartCount(conto);
        // Part 0 is the account itself, so the segments start at 1.
        for (int i = 1; i < numero; ++i) {
            const QString parte = parti.GetPartByIndex(conto, i);
            if (!parte.isEmpty())
                segmenti.insert(QString::number(i) + QLatin1Char('.') + parte,
                                TipoCampoConParti::ConstructId(parte, i));
        }
    }
    KDTabDati *categorie = GetTabellaConti(ID_TAB_CATEGORIE);
    KDTabDati *conti_ = GetTabellaConti(ID_TAB_CONTI);
    // Iterating over a QMap this way yields its values, here the segment ids, in key order.
    for (const QString &id : qAsConst(segmenti)) {
        int riga = -1;
        // Categories are searched before accounts and the first hit wins; a segment found in
        // neither gets no button.
        if (categorie != nullptr && categorie->TrovaRiga(CampiConti::Account, id, riga) && riga >= 0)
            info.AggiungiBottoneComando(id, Descrizione(categorie, riga));
        else if (conti_ != nullptr && conti_->TrovaRiga(CampiConti::Account, id, riga) && riga >= 0)
            info.AggiungiBottoneComando(id, Descrizione(conti_, riga));
    }
}

// The caller passes the row's main accounts in principali, as these differ between kinds of
// accounting; the VAT account and the cost centres are taken from mov.
void ContBase::InfoCampiMovimento(InfoMessages &info,
                                  const PosizioneCella &posizione,
                                  const TipoRiga &riga,
                                  const TipoMovBase &mov,
                                  std::initializer_list<const RiferimentoConto *> principali,
                                  bool spiegaSegnoCC)
{
    constexpr int kCodiceIvaMov = 1111;
    constexpr int kTipoImportoIvaMov = 1131;
    const int campo = posizione.campo;
    // The note on the negative sign is for the three cost centre columns, and the caller decides
    // whether it applies.
    if (campo >= 1020 && campo <= 1022 && spiegaSegnoCC)
        info.AggiungiLink(ContaText(ContaText::TXT_CC_SPIEGA_SEGNONEGATIVO));
    if (campo == kCodiceIvaMov)
        info.AggiungiLink(ContaText(ContaText::TXT_IVACOD_SPIEGA_SEGNONEGATIVO));
    if (campo == kTipoImportoIvaMov) {
        info.AggiungiLink(ContaText(ContaText::TXT_IVACOD_SPIEGA_IMPORTOBASEIS));
        const QString modello = QStringLiteral("%1 = %2");
        // As for VAT codes, but read from the transaction's own column. An unlisted value adds no
        // button.
        switch (CStringNumero::ConvToi(riga.CampoDatiGetString(kTipoImportoIvaMov))) {
        case 0:
            info.AggiungiBottone(
                modello.arg(ContaText(ContaText::TXT_ZERO_OR_NULL).GetText(),
                            ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_0).GetText()));
            break;
        case 1:
            info.AggiungiBottone(modello.arg(
                QStringLiteral("1"), ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_1).GetText()));
            break;
        case 2:
            info.AggiungiBottone(modello.arg(
                QStringLiteral("2"), ContaText(ContaText::TXT_IVACOD_IMPORTOBASEIS_2).GetText()));
            break;
        default:
            break;
        }
    }

    QList<const RiferimentoConto *> riferimenti(principali);
    // The main accounts come first, followed by the VAT account and the cost centres; empty
    // references are dropped by InfoConto.
    riferimenti << &mov.contoIva << &mov.cc1 << &mov.cc2 << &mov.cc3;
    for (const RiferimentoConto *ref : qAsConst(riferimenti))
        InfoConto(info, posizione, *ref);
    // The row index is checked against the current table, since it was calculated earlier and the
    // table may be absent.
    if (datiBaseConta.conIva && mov.rigaCodiceIva >= 0 && tabCodiciIva != nullptr
        && tabCodiciIva->GetRighe().IsIndiceValido(mov.rigaCodiceIva))
        info.AggiungiBottoneComando(
            mov.codiceIva,
            tabCodiciIva->GetRighe().At(mov.rigaCodiceIva).CampoDatiGetString(1012));
    // Only the main accounts and the VAT account are searched for segments; the cost centres are
    // left out.
    QStringList conti;
    for (const RiferimentoConto *ref : principali)
        if (!ref->testo.isEmpty())
            conti << ref->testo;
    if (!mov.contoIva.testo.isEmpty())
        conti << mov.contoIva.testo;
    conti.sort();
    // removeDuplicates would work without the sort, which merely gives the accounts a fixed order.
    conti.removeDuplicates();
    InfoSegmenti(info, conti);
}

// Explains into which group a row is summed. Nothing is shown if the row has no group or if the
// group's row is not in the table.
void ContBase::InfoGruppoRiga(InfoMessages &info,
                              const KDTabDati *tabella,
                              const TipoRiga &riga,
                              const QString &conto,
                              const QString &gruppo,
                              const QString &gr,
                              int rigaGr)
{
    constexpr int descrizione = 1012;
    if (gr.isEmpty() || tabella == nullptr || !tabella->GetRighe().IsIndiceValido(rigaGr))
        return;
    // The row is named by its account or, lacking one, by its own group, plus up to 30 characters
    // of its description: account 1000 with "Cash" gives "1000 Cash".
    const QString proprio = (conto.isEmpty() ? gruppo : conto) + QLatin1Char(' ')
                            + riga.CampoDatiGetString(descrizione).left(30);
    const QString padre = gr + QLatin1Char(' ')
                          + tabella->GetRighe().At(rigaGr).CampoDatiGetString(descrizione).left(30);
    // The sentence follows the same choice as the name above: one text for an account, another for
    // a group.
    const int id =
        conto.isEmpty() ? ContaText::TXT_CONTISPIEGAGRUPPO : ContaText::TXT_CONTISPIEGACONTO;
    // Both texts are inserted in a single arg call, so a "%1" or "%2" inside a description is not
    // taken for a placeholder.
    info.AggiungiBottone(ContaText(id).GetText().arg(proprio, padre));
}
