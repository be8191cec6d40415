/*
 * Checks the rows of accounts, VAT codes, items and transactions in two stages that meet in a
 * record. The Compila methods read a row's texts into the record, look up the accounts, groups and
 * codes it names, and raise a flag for each problem found. SegnaErroreRigaConto turns the flags of
 * an account into a status, while the Messaggi methods turn those of the other records into
 * messages on the cells concerned. Transaction records arrive here already filled. All messages
 * pass through MessaggiRiga, which gives them to the message manager at once or queues them when
 * messages are being kept back.
 */
#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/messaggirimandati.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/tipocontibase.h"
#include "korapp/contbase/tipomovbase.h"
#include "korapp/contbase/tiporigacodiva.h"
#include "korapp/contbase/tiporigaitems.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

namespace {

// The row being checked is counted with the others, so a text is a duplicate only from two on: a
// code on rows 3 and 8 counts 2 and marks both rows, while a code used once counts 1. Upper and
// lower case differ here, so "Ab" and "AB" are no duplicates. The callers leave out empty texts,
// which many rows can share.
bool Occorre(KDTabDati *tabella, int ncd, const QString &testo)
{
    return tabella->TrovaRighe(ncd, testo, Qt::CaseSensitive) > 1;
}

// A row's messages: the previous ones go, each Aggiungi adds one. Every
// message names the document itself, so the next check of the row finds and
// removes it whether or not the list can tell a table's document.
class MessaggiRiga
{
public:
    // Building the object already changes the message list, even if no flag is raised afterwards.
    // One object must therefore serve all the messages of a check: a second one for the same row
    // would clear what the first had added.
    MessaggiRiga(KorCartella *cartella, KDTabDati *tabella, int riga)
        : m_msg(ToolMgr::GetMsgMgr())
        , m_rimandati(MessaggiRimandati::Attivi())
        , m_cartella(cartella)
        , m_tabella(tabella)
        , m_riga(riga)
    {
        // Kept messages: the row's are cleared where they are given.
        if (m_msg != nullptr && m_rimandati == nullptr)
            m_msg->ClearList(cartella, tabella, riga);
    }
    void Errore(bool segnato, int id, int colonna, const QString &valore)
    {
        Aggiungi(segnato, id, colonna, valore, 3);
    }
    void ErroreSenzaValore(bool segnato, int id, int colonna)
    {
        Aggiungi(segnato, id, colonna, QString(), 3);
    }
    void Avviso(bool segnato, int id, int colonna) { Aggiungi(segnato, id, colonna, QString(), 2); }

private:
    // Most rows set no flag: the test stays at the call.
    void Aggiungi(bool segnato, int id, int colonna, const QString &valore, int tipo)
    {
        if (segnato)
            AggiungiSegnato(id, colonna, valore, tipo);
    }
    Q_NEVER_INLINE void AggiungiSegnato(int id, int colonna, const QString &valore, int tipo)
    {
        if (m_msg == nullptr)
            return;
        if (m_rimandati != nullptr) {
            // The queued call can run after this object and the record are gone, so the id, the
            // text and the positions are captured by value. The document and the table are
            // captured as pointers and must still exist when it runs. The ContaMsg is built only
            // then.
            m_rimandati->Aggiungi([id, valore, cartella = m_cartella, tabella = m_tabella,
                                   riga = m_riga, colonna, tipo](MsgMgr &msg) {
                msg.AggiungiMsgCella(ContaMsg(id), valore, cartella, tabella, riga, colonna, tipo);
            });
            return;
        }
        const ContaMsg testo(id);
        m_msg->AggiungiMsgCella(testo, valore, m_cartella, m_tabella, m_riga, colonna, tipo);
    }

    MsgMgr *m_msg;
    // Null when messages are given at once. It is read once, at construction, so clearing and
    // adding follow the same way for the whole check.
    MessaggiRimandati *m_rimandati;
    KorCartella *m_cartella;
    KDTabDati *m_tabella;
    int m_riga;
};

} // namespace

// The texts come from dati, while tabella serves only to search the other rows for groups and
// duplicates. Most flags below are raised and never lowered, so the record must be reset first.
// With a null table the result is false and the record is left reset.
bool ContBase::CompilaRigaConto(KDTabDati *tabella,
                                int riga,
                                const TipoRiga &dati,
                                TipoContiBase *record)
{
    if (record == nullptr)
        return false;
    record->Azzera(riga);
    if (tabella == nullptr)
        return false;
    record->gruppo = dati.CampoDatiGetString(CampiConti::Group);
    record->conto = dati.CampoDatiGetString(CampiConti::Account);
    record->gr = dati.CampoDatiGetString(CampiConti::Gr);
    record->sezione = dati.CampoDatiGetString(CampiConti::Section);
    record->apertura = dati.CampoDatiGetString(CampiConti::Opening);
    record->saldo = dati.CampoDatiGetString(CampiConti::Balance);
    // It takes no argument and can work only from what the record holds, so it must follow the
    // reading of the texts.
    record->ImpostaTipoDaCodice();

    if (record->conto.isEmpty()) {
        // An opening amount needs an account or a group on its row. An opening of 100.00 with both
        // empty raises the flag; with a group filled in it does not.
        if (record->gruppo.isEmpty() && !record->apertura.isEmpty())
            record->aperturaSenzaConto = true;
    } else {
        // The setting for the minus sign as segment separator counts for accounts only; groups are
        // tested with false whatever it says.
        record->contoConJolly =
            ContieneCaratteriJolly(record->conto, datiBaseConta.usaSegnoMenoComeSeparatoreSegmenti);
    }
    if (!record->gruppo.isEmpty()) {
        record->gruppoConJolly = ContieneCaratteriJolly(record->gruppo, false);
        record->gruppoEConto = !record->conto.isEmpty();
        record->gruppoDoppio = Occorre(tabella, CampiConti::Group, record->gruppo);
    }
    // Gr must name the Group of some row in this same table. A row with Group 10 and Gr 10 finds
    // itself, so grNonTrovato stays down and only the comparison with its own group reveals that
    // it refers to itself.
    if (!record->gr.isEmpty()) {
        int rigaGr = -1;
        if (tabella->TrovaRiga(CampiConti::Group, record->gr, rigaGr) && rigaGr >= 0)
            record->rigaGr = rigaGr;
        else
            record->grNonTrovato = true;
        record->grUgualeGruppo = record->gr == record->gruppo;
    }
    if (!record->conto.isEmpty())
        record->contoDoppio = Occorre(tabella, CampiConti::Account, record->conto);
    return true;
}

// Run it after CompilaRigaConto, whose flags it reads. It only ever raises the value to 2: a row
// without flags keeps what it had. The result is true even for a null record.
bool ContBase::SegnaErroreRigaConto(TipoContiBase *record)
{
    if (record == nullptr)
        return true;
    if (record->aperturaSenzaConto || record->contoConJolly || record->gruppoConJolly
        || record->gruppoEConto || record->gruppoDoppio || record->grNonTrovato
        || record->grUgualeGruppo || record->contoDoppio)
        record->valoreApplicazione = 2;
    return true;
}

// The record is reset and given its row number before the VAT table is looked for, so after a
// false result it holds no texts or flags from an earlier row.
bool ContBase::CompilaRigaCodIva(int riga, const TipoRiga &dati, TipoRigaCodIva *record)
{
    if (record == nullptr)
        return false;
    record->Azzera();
    record->riga = riga;
    KDTabDati *tabIva = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_CODICIIVA) : nullptr;
    if (tabIva == nullptr)
        return false;
    record->gruppo = dati.CampoDatiGetString(CampiCodIva::Group);
    record->gr = dati.CampoDatiGetString(CampiCodIva::Gr);
    record->codiceIva = dati.CampoDatiGetString(CampiCodIva::VatCode);
    record->contoIvaTesto = dati.CampoDatiGetString(CampiCodIva::VatAccount);
    const TipoCampoConParti parti = GetTipoCampoConParti();
    // One text is kept in several forms: as GetCodiceValido returns it, then part 0 of that, which
    // leaves the segments out, and part 0 of the text without parentheses. Only contoIva is
    // searched among the accounts.
    record->contoIvaCompleto = GetCodiceValido(record->contoIvaTesto);
    record->contoIva = parti.GetPartByIndex(record->contoIvaCompleto, 0);
    record->contoIvaSenzaParentesi = parti.GetPartByIndex(TogliParentesi(record->contoIvaTesto), 0);

    if (!record->contoIva.isEmpty()) {
        int idTabella = 0;
        int rigaConto = -1;
        // TrovaConto tries the categories before the accounts, so a code present in both resolves
        // to the category. The row number means nothing without idTabella, and the two are stored
        // together.
        if (TrovaConto(record->contoIva, idTabella, rigaConto) && rigaConto >= 0) {
            record->tabellaConto = idTabella;
            record->rigaConto = rigaConto;
            const TipoRiga &conto = GetCartella()->GetDataUnit(idTabella)->GetRighe().At(rigaConto);
            // Only the exact text "2" marks the account as disabled; any other value leaves it
            // usable.
            record->contoDisabilitato = conto.CampoDatiGetRef(CampiConti::Disable) == QLatin1String("2");
            // Currencies are compared only in double-entry accounting with multiple currencies.
            // With CHF as basic currency an account in EUR is flagged and one in CHF is not;
            // elsewhere the flag stays down whatever the account holds.
            if (IsContDoppia() && datiBaseConta.conMultiDivisa) {
                record->divisaConto = conto.CampoDatiGetString(CampiConti::Currency);
                // An account without currency is kept in the basic one.
                record->contoNonInDivisaBase = !record->divisaConto.isEmpty()
                                               && record->divisaConto != datiBaseConta.divisaBase;
            }
        } else {
            record->contoNonTrovato = true;
        }
    }
    if (!record->codiceIva.isEmpty())
        record->codiceDoppio = Occorre(tabIva, CampiCodIva::VatCode, record->codiceIva);
    if (!record->gruppo.isEmpty()) {
        record->gruppoECodice = !record->codiceIva.isEmpty();
        record->gruppoDoppio = Occorre(tabIva, CampiCodIva::Group, record->gruppo);
    }
    if (!record->gr.isEmpty()) {
        int rigaGr = -1;
        if (tabIva->TrovaRiga(CampiCodIva::Group, record->gr, rigaGr) && rigaGr >= 0)
            record->rigaGr = rigaGr;
        else
            record->grNonTrovato = true;
        record->grUgualeGruppo = record->gr == record->gruppo;
    }
    // Every flag raised above counts here, an unknown account included, which CompilaRigaItems
    // treats more mildly. A new flag must be added to this test too, or the row would show a
    // message and still have a good status.
    if (record->contoNonTrovato || record->contoDisabilitato || record->codiceDoppio
        || record->gruppoECodice || record->gruppoDoppio || record->grNonTrovato
        || record->grUgualeGruppo || record->contoNonInDivisaBase)
        record->stato = 2;
    return true;
}

// Expects a record filled by CompilaRigaCodIva, from which it takes the row number as well as the
// flags. Nothing is cleared or added when the document has no VAT table.
bool ContBase::MessaggiRigaCodIva(const TipoRigaCodIva &record)
{
    KDTabDati *tabIva = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_CODICIIVA) : nullptr;
    if (tabIva == nullptr)
        return false;
    MessaggiRiga m(GetCartella(), tabIva, record.riga);
    m.Errore(record.codiceDoppio, ContaMsg::CODIVADOPPIO, CampiCodIva::VatCode, record.codiceIva);
    m.Errore(record.contoNonTrovato, ContaMsg::errContoIvaNonTrovato, CampiCodIva::VatAccount, record.contoIva);
    m.Errore(record.contoDisabilitato, ContaMsg::errContoNonUsare, CampiCodIva::VatAccount, record.contoIva);
    m.Errore(record.contoNonInDivisaBase,
             ContaMsg::errContoIvaNonInDivisaBase,
             CampiCodIva::VatAccount,
             record.contoIva);
    m.Errore(record.gruppoECodice, ContaMsg::errCodIvaENomeGruppo, CampiCodIva::VatCode, record.codiceIva);
    m.Errore(record.grNonTrovato, ContaMsg::errGruppoNonTrovato, CampiCodIva::Gr, record.gr);
    // The text passed is gr, but it equals the group whenever this flag is up, so it matches the
    // Group cell that gets the message.
    m.Errore(record.grUgualeGruppo, ContaMsg::errGruppoEGrUguale, CampiCodIva::Group, record.gr);
    m.Errore(record.gruppoDoppio, ContaMsg::errGruppoDoppio, CampiCodIva::Group, record.gruppo);
    return true;
}

bool ContBase::CompilaRigaItems(int riga, const TipoRiga &dati, TipoRigaItems *record)
{
    if (record == nullptr)
        return false;
    record->Azzera();
    record->riga = riga;
    // This local hides the member of the same name: the table is taken from the document at each
    // call.
    KDTabDati *tabItems = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_ITEMS) : nullptr;
    if (tabItems == nullptr)
        return false;
    record->itemId = dati.CampoDatiGetString(CampiItems::ItemsId);
    record->gruppo = dati.CampoDatiGetString(CampiItems::Group);
    record->gr = dati.CampoDatiGetString(CampiItems::Gr);

    RiferimentoConto &conto = record->conto;
    const TipoCampoConParti parti = GetTipoCampoConParti();
    conto.testo = dati.CampoDatiGetString(CampiItems::Account);
    conto.codiceSenzaParentesi = parti.GetPartByIndex(TogliParentesi(conto.testo), 0);
    conto.codiceCompleto = GetCodiceValido(conto.testo);
    conto.codice = parti.GetPartByIndex(conto.codiceCompleto, 0);
    // An empty code is no error, whether the cell is empty or GetCodiceValido leaves nothing of
    // it: the account is then neither searched nor reported as unknown.
    if (!conto.codice.isEmpty()) {
        int idTabella = 0;
        int rigaConto = -1;
        if (TrovaConto(conto.codice, idTabella, rigaConto) && rigaConto >= 0) {
            conto.tipoTabella = idTabella;
            conto.riga = rigaConto;
            conto.disabilitato =
                GetCartella()->GetDataUnit(idTabella)->GetRighe().At(rigaConto).CampoDatiGetRef(
                    CampiConti::Disable)
                == QLatin1String("2");
        } else {
            conto.nonTrovato = true;
        }
    }

    record->codiceIva = dati.CampoDatiGetString(CampiItems::VatCode);
    if (!record->codiceIva.isEmpty()) {
        // Without a VAT table the code cannot be judged, and the row is not flagged for it.
        if (KDTabDati *tabIva = GetCartella()->GetDataUnit(ID_TAB_CODICIIVA)) {
            int rigaIva = -1;
            if (tabIva->TrovaRiga(CampiCodIva::VatCode, record->codiceIva, rigaIva) && rigaIva >= 0)
                record->rigaCodiceIva = rigaIva;
            else
                record->codiceIvaNonTrovato = true;
        }
    }
    if (!record->itemId.isEmpty())
        record->itemDoppio = Occorre(tabItems, CampiItems::ItemsId, record->itemId);
    if (!record->gruppo.isEmpty()) {
        // As a VAT code, an item row is a group or an item, never both.
        record->gruppoEItem = !record->itemId.isEmpty();
        record->gruppoDoppio = Occorre(tabItems, CampiItems::Group, record->gruppo);
    }
    if (!record->gr.isEmpty()) {
        int rigaGr = -1;
        // The row found is not kept, unlike for accounts and VAT codes: the record only learns
        // whether the group exists.
        record->grNonTrovato = !tabItems->TrovaRiga(CampiItems::Group, record->gr, rigaGr) || rigaGr < 0;
        record->grUgualeGruppo = record->gr == record->gruppo;
    }
    // An unknown account alone is reported but leaves the row usable.
    if (record->itemDoppio || conto.disabilitato || record->codiceIvaNonTrovato
        || record->gruppoDoppio || record->grNonTrovato || record->grUgualeGruppo
        || record->gruppoEItem)
        record->stato = 2;
    return true;
}

bool ContBase::MessaggiRigaItems(const TipoRigaItems &record)
{
    KDTabDati *tabItems = GetCartella() ? GetCartella()->GetDataUnit(ID_TAB_ITEMS) : nullptr;
    if (tabItems == nullptr)
        return false;
    MessaggiRiga m(GetCartella(), tabItems, record.riga);
    m.Errore(record.gruppoEItem, ContaMsg::errContoENomeGruppo, CampiItems::ItemsId, record.itemId);
    // The message id is the one used for a duplicate VAT code; the column and the value tell that
    // an item is meant.
    m.Errore(record.itemDoppio, ContaMsg::CODIVADOPPIO, CampiItems::ItemsId, record.itemId);
    m.Errore(
        record.conto.nonTrovato, ContaMsg::errContoNonTrovato, CampiItems::Account, record.conto.codice);
    m.Errore(
        record.conto.disabilitato, ContaMsg::errContoNonUsare, CampiItems::Account, record.conto.codice);
    m.Errore(record.codiceIvaNonTrovato,
             ContaMsg::errCodiceIvaNonTrovato,
             CampiItems::VatCode,
             record.codiceIva);
    m.Errore(record.grNonTrovato, ContaMsg::errGruppoNonTrovato, CampiItems::Gr, record.gr);
    m.Errore(record.grUgualeGruppo, ContaMsg::errGruppoEGrUguale, CampiItems::Group, record.gr);
    m.Errore(record.gruppoDoppio, ContaMsg::errGruppoDoppio, CampiItems::Group, record.gruppo);
    return true;
}

bool ContBase::MessaggiRigaMovimento(KDTabDati *tabella, const TipoMovBase &r)
{
    // Built before the early return below, because building it is what removes the old messages. A
    // row whose errors have been corrected would otherwise keep showing them.
    MessaggiRiga m(GetCartella(), tabella, r.riga);
    // Most rows raise none of them: one test for them all.
    const auto riferimentoSegnato = [](const RiferimentoConto &ref) {
        // The flags are joined with | and not ||, so they are read together without a jump for
        // each one; reading them has no side effects. A new flag that gives a message must be
        // added here.
        return ref.nonTrovato | ref.disabilitato | ref.errore2 | ref.errore3 | ref.erroreSegmenti;
    };
    const bool riferimenti = riferimentoSegnato(r.contoIva) || riferimentoSegnato(r.item)
                             || riferimentoSegnato(r.cc1) || riferimentoSegnato(r.cc2)
                             || riferimentoSegnato(r.cc3);
    // Every flag that leads to a message below must appear in this test, directly or through
    // riferimenti. One left out would be lost on the rows where it is the only flag raised, and
    // would still show on rows with another problem, which makes the omission hard to notice.
    if (!(r.senzaDataConCc | r.dataBloccata | r.ivaNonTrovato | r.percCcConTipoImporto
          | r.ivaNonUsabile | r.ivaDatiDiversi | r.erroreApplicazione1 | r.ivaCodiceBloccato
          | r.avvisoApplicazione1 | r.avvisoApplicazione2 | r.avvisoApplicazione3 | r.percCcPresente
          | r.ccSegnoMeno | r.primaDelPeriodo | r.dopoIlPeriodo | riferimenti))
        return true;
    // Formatted only for the two messages that show it.
    const QString data = r.primaDelPeriodo || r.dopoIlPeriodo
                             ? CStringNumero::ConvSNumToDateLongYear(r.data)
                             : QString();
    m.ErroreSenzaValore(r.senzaDataConCc, ContaMsg::errNessunaDataRegistrazione, CampiMov::Date);
    m.ErroreSenzaValore(r.dataBloccata, ContaMsg::errDataInferioreDataBloccoConta, CampiMov::Date);
    m.Errore(r.ivaNonTrovato, ContaMsg::errCodiceIvaNonTrovato, CampiMov::VatCode, r.codiceIva);
    m.Avviso(r.percCcConTipoImporto, ContaMsg::wrnPercCCNonUsata, CampiMov::PercTrattCC);
    m.Errore(r.ivaNonUsabile, ContaMsg::errCodiceIvaNonUsare, CampiMov::VatCode, r.codiceIva);
    // A code that must not be used gets only that message. With both flags raised, the differing
    // VAT data are left out; they are reported when the code itself is usable.
    m.Errore(!r.ivaNonUsabile && r.ivaDatiDiversi,
             ContaMsg::errDatiIvaDiversiDaRigaCodice,
             CampiMov::VatCode,
             r.codiceIva);
    m.Errore(
        r.contoIva.nonTrovato, ContaMsg::errContoIvaNonTrovato, CampiMov::VatAccount, r.contoIva.testo);
    m.Errore(r.contoIva.disabilitato, ContaMsg::errContoNonUsare, CampiMov::VatAccount, r.contoIva.testo);
    m.Errore(r.erroreApplicazione1,
             ContaMsg::errContoIvaNonInDivisaBase,
             CampiMov::VatAccount,
             r.contoIva.testo);
    m.Errore(r.ivaCodiceBloccato, ContaMsg::errIvaMaggioreImportoReg, CampiMov::VatCode, QString());
    m.Errore(r.contoIva.erroreSegmenti,
             ContaMsg::errRipartizioneContoIvaNonTrovata,
             CampiMov::VatCode,
             r.contoIva.erroreSegmenti ? r.contoIva.segmentiErrati.join(QLatin1Char(' '))
                                       : QString());
    m.Errore(r.item.nonTrovato, ContaMsg::errItemNonTrovato, CampiMov::ItemsId, r.item.codice);
    m.Errore(r.item.disabilitato, ContaMsg::errContoNonUsare, CampiMov::ItemsId, r.item.codice);
    const RiferimentoConto *const centri[3] = {&r.cc1, &r.cc2, &r.cc3};
    for (int i = 0; i < 3; ++i) {
        const RiferimentoConto &cc = *centri[i];
        // Adding i to the id for the first cost centre gives that of the second and third: for
        // cc3, i is 2 and the id is errCC1NonTrovato + 2. The ids of each kind must therefore stay
        // consecutive in ContaMsg, in the order of centri and CampiMov::Cc. The message for a
        // disabled centre is the same for all three and takes no offset.
        m.Errore(cc.errore3, ContaMsg::errCC1RegConIvaNonScomponibile + i, CampiMov::Cc[i], cc.codice);
        m.Errore(cc.errore2, ContaMsg::errCC1NonInDivisaReg + i, CampiMov::Cc[i], cc.codice);
        m.Errore(cc.nonTrovato, ContaMsg::errCC1NonTrovato + i, CampiMov::Cc[i], cc.codice);
        m.Errore(cc.disabilitato, ContaMsg::errContoNonUsare, CampiMov::Cc[i], cc.codice);
    }
    m.Avviso(r.avvisoApplicazione1, ContaMsg::wrnPossibileErrRegIvaRecuperabile, CampiMov::VatAmount);
    m.Avviso(r.avvisoApplicazione2, ContaMsg::wrnPossibileErrRegIvaDovuta, CampiMov::VatAmount);
    m.Avviso(r.avvisoApplicazione3, ContaMsg::wrnContoIvaUsatoAncheNellaReg, 0);
    m.Avviso(r.percCcPresente, ContaMsg::wrnPercCCFunzioneDefunta, CampiMov::PercTrattCC);
    m.Avviso(r.ccSegnoMeno, ContaMsg::wrnCCSegnoMenoNonUsato, 0);
    // The date was formatted if either of these two flags is up, so an empty text can only reach a
    // call that adds nothing.
    m.Errore(r.primaDelPeriodo, ContaMsg::errDataInferioreDataInizioConta, CampiMov::Date, data);
    m.Errore(r.dopoIlPeriodo, ContaMsg::errDataSuperioreDataFineConta, CampiMov::Date, data);
    return true;
}
