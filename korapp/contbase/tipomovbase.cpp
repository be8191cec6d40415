/*
 * Reads a transaction row into a working record, looks up the VAT code, VAT account, cost centres
 * and item it names, and turns the findings into a state and postable amounts. LeggiRiga fills the
 * references and raises problem flags, ImpostaRegistrazioni marks what may be posted, and
 * CalcolaStato folds the flags into stato and escluso before the posted amounts are worked out.
 * The getters then apply the sign. The steps share the record's fields and mostly raise flags
 * without lowering them, so a reused record must be reset before each row.
 */
#include "korapp/contbase/tipomovbase.h"

#include "base/document/korcartella.h"
#include "base/services/posizionecella.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/campiconta.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "system/cstringnumero.h"
#include "system/cstringtesto.h"
#include "system/tipocampoconparti.h"

namespace {

// Indexed like the cost centres in LeggiRiga: '.' belongs to cc1, ',' to cc2 and ';' to cc3.
const QChar kPrefissiCc[3] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};

bool IsDisabilitato(const QString &valore)
{
    return valore == QLatin1String("2");
}

// The result can be null, so callers test it before use.
KDTabDati *Tabella(const ContBase *cont, int id)
{
    return cont->TabellaDocumento(id);
}

// The common code forms: the cell text, and without brackets its part 0.
void ImpostaTesto(RiferimentoConto &ref, const QString &testo, const TipoCampoConParti &parti)
{
    ref.testo = testo;
    ref.codiceSenzaParentesi = parti.GetPartByIndex(TogliParentesi(testo), 0);
}

// An account with segments: the text unless bracketed, and its part 0.
void ImpostaCodiceConSegmenti(RiferimentoConto &ref,
                              const QString &testo,
                              const TipoCampoConParti &parti)
{
    ImpostaTesto(ref, testo, parti);
    ref.codiceCompleto = GetCodiceValido(testo);
    ref.codice = parti.GetPartByIndex(ref.codiceCompleto, 0);
}

// A cost centre or an item: the text unless bracketed, not split.
void ImpostaCodiceSemplice(RiferimentoConto &ref,
                           const QString &testo,
                           const TipoCampoConParti &parti)
{
    ImpostaTesto(ref, testo, parti);
    ref.codice = GetCodiceValido(testo);
}

// Found in an account table: row, table and its Disable column.
void CercaConto(ContBase *cont, RiferimentoConto &ref)
{
    int idTabella = 0;
    int riga = -1;
    // A negative row counts as not found even when the search succeeds, which keeps At(riga) below
    // from getting a negative index. From here on, riga >= 0 is what the later steps take as
    // "found".
    if (!cont->TrovaConto(ref.codice, idTabella, riga) || riga < 0) {
        ref.nonTrovato = true;
        return;
    }
    ref.riga = riga;
    ref.tipoTabella = idTabella;
    if (const KDTabDati *tabella = Tabella(cont, idTabella))
        ref.disabilitato =
            IsDisabilitato(tabella->GetRighe().At(riga).CampoDatiGetRef(CampiConti::Disable));
}

QString SenzaMeno(const QString &testo)
{
    return CStringNumero::ImportoSetSegnoPositivo(testo);
}

QString SegnoNormalizzato(QString codice)
{
    // Works in place, hence the parameter taken by value: the caller's text stays as it was.
    NormalizzaSegnoCodice(codice);
    return codice;
}

// The kind of rows a table holds: its origin for a computed table, else its id.
int TipoTabella(const ContBase *cont, int idTabella)
{
    if (cont == nullptr || cont->GetCartella() == nullptr)
        return idTabella;
    // A table computed from the transactions thus answers with the id of the transactions table,
    // and CalcolaStato applies the date checks to it as well.
    const KDTabDati *tabella = cont->GetCartella()->GetDataUnit(idTabella);
    if (tabella != nullptr && tabella->GetTabellaOrigine() != 0)
        return tabella->GetTabellaOrigine();
    return idTabella;
}

} // namespace

TipoMovBase::~TipoMovBase() = default;

void TipoMovBase::Inizializza(int nrRiga)
{
    InizializzaTranneData(nrRiga);
    sysCod.clear();
    data.clear();
}

// Lowers everything LeggiRiga and CalcolaStato only raise, such as conDatiContabili,
// percCcPresente, ccSegnoMeno and the date flags. A new field that is set only under a condition
// has to be reset here too, or it carries over to the next row.
void TipoMovBase::InizializzaTranneData(int nrRiga)
{
    importo.SetZero();
    stato = 0;
    riga = nrRiga;
    escluso = false;
    conDatiContabili = false;
    codiceIva.clear();
    codiceIvaTesto.clear();
    rigaCodiceIva = -1;
    ivaNonAvvisare = false;
    ivaNonTrovato = false;
    ivaNonUsabile = false;
    ivaDatiDiversi = false;
    contoIva.Azzera();
    item.Azzera();
    importoContoConIva.clear();
    importoContoSenzaIva.clear();
    contoIvaGemello.clear();
    ivaSegnoNegativo = false;
    erroreApplicazione1 = false;
    ivaCodiceBloccato = false;
    avvisoApplicazione1 = false;
    avvisoApplicazione2 = false;
    avvisoApplicazione3 = false;
    contoIvaNonRegistrabile = false;
    percCcConTipoImporto = false;
    percCcPresente = false;
    cc1.Azzera();
    cc2.Azzera();
    cc3.Azzera();
    ccSegnoMeno = false;
    primaDelPeriodo = false;
    dopoIlPeriodo = false;
    senzaDataConCc = false;
    dataBloccata = false;
}

bool TipoMovBase::LeggiRiga(const TipoRiga &dati, ContBase *cont)
{
    // Copied before the early return, so that date and SysCod are replaced on every path, even
    // after a reset that left them alone.
    CStringTesto::Copia(data, dati.CampoDatiGetRef(CampiMov::Date));
    CStringTesto::Copia(sysCod, dati.CampoDatiGetRef(CampiMov::SysCod));
    if (dati.tipoRiga == 2 || cont == nullptr)
        return true;
    const DatiBaseConta &d = cont->datiBaseConta;

    // In a document without VAT this whole block is skipped and the VAT fields keep their reset
    // values.
    if (d.conIva) {
        const TipoCampoConParti parti = cont->GetTipoCampoConParti();
        codiceIvaTesto = dati.CampoDatiGetString(CampiMov::VatCode);
        codiceIva = GetCodiceValido(codiceIvaTesto);
        // Must precede the search, as the code table is searched for the code without its minus
        // sign.
        NormalizzaSegnoCodice(codiceIva);
        bool ivaUsabile = false;
        // The table is looked up only for a code to find in it.
        KDTabDati *tabIva =
            codiceIva.isEmpty() ? nullptr : Tabella(cont, ContBase::ID_TAB_CODICIIVA);
        if (tabIva != nullptr) {
            int trovata = -1;
            // Reached only with a non-empty code and an existing table; a row without a VAT code
            // is therefore never reported as not found.
            if (!tabIva->TrovaRiga(CampiCodIva::VatCode, codiceIva, trovata) || trovata < 0) {
                ivaNonTrovato = true;
            } else {
                rigaCodiceIva = trovata;
                const TipoRiga &codice = tabIva->GetRighe().At(trovata);
                ivaNonUsabile = IsDisabilitato(codice.CampoDatiGetRef(CampiCodIva::Disable));
                ivaUsabile = !ivaNonUsabile;
                ivaNonAvvisare = !codice.CampoDatiGetRef(CampiCodIva::NoWarning).isEmpty();
                QString contoCodice = codice.CampoDatiGetString(CampiCodIva::VatAccount);
                // A code without an account of its own stands for the document's default, and the
                // same goes for the rounding below. Without these defaults, a row holding the
                // default values would be reported as different from its code.
                if (contoCodice.isEmpty())
                    contoCodice = d.contoIva;
                QString arrotCodice = codice.CampoDatiGetString(CampiCodIva::RoundMin);
                if (arrotCodice.isEmpty())
                    arrotCodice = d.roundingIva;
                // Compares the VAT data held in the row with those of its code; one difference is
                // enough. The rate is taken without sign, so "-8.00" in the row matches "8.00" in
                // the code, and both accounts go through the same sign normalisation. The amount
                // type is left out when the user may change it. The comparison is between texts,
                // not numbers.
                ivaDatiDiversi =
                    SenzaMeno(dati.CampoDatiGetRef(CampiMov::VatRate))
                        != codice.CampoDatiGetRef(CampiCodIva::VatRate)
                    || dati.CampoDatiGetRef(CampiMov::IvaDovuta) != codice.CampoDatiGetRef(CampiCodIva::IsDue)
                    || (!d.utenteModificaIvaImportoBaseIs
                        && dati.CampoDatiGetRef(CampiMov::VatAmountType)
                               != codice.CampoDatiGetRef(CampiCodIva::AmountType))
                    || SegnoNormalizzato(dati.CampoDatiGetString(CampiMov::VatAccount))
                           != SegnoNormalizzato(contoCodice)
                    || dati.CampoDatiGetRef(CampiMov::PercAlLordo)
                           != codice.CampoDatiGetRef(CampiCodIva::VatRateOnGross)
                    || dati.CampoDatiGetRef(CampiMov::ArrotMinimo) != arrotCodice;
            }
        }
        ivaCodiceBloccato = dati.CampoDatiGetRef(CampiMov::IvaErrore) == QLatin1String("1");
        // The percentage alone raises percCcPresente; the second flag also needs a code that was
        // found and is not disabled, with amount type 1 or 2. Either one leads to a warning.
        if (!dati.CampoDatiGetRef(CampiMov::PercTrattCC).isEmpty()) {
            percCcPresente = true;
            const QString &tipo = dati.CampoDatiGetRef(CampiMov::VatAmountType);
            if (ivaUsabile && (tipo == QLatin1String("1") || tipo == QLatin1String("2")))
                percCcConTipoImporto = true;
        }

        const QString &ivaContab = dati.CampoDatiGetRef(CampiMov::VatPosted);
        // Kept without sign, because the sign travels in contoIva.negativo and GetImporti puts it
        // back. With "80.00" and a filled IvaNegativa cell, the posted amount is "-80.00".
        contoIva.importo = SenzaMeno(ivaContab);
        importoContoConIva = dati.CampoDatiGetString(CampiMov::RegContoCompleto);
        importoContoSenzaIva = dati.CampoDatiGetString(CampiMov::RegContoSenzaIva);
        contoIvaGemello = dati.CampoDatiGetString(CampiMov::VatTwinAccount);
        ImpostaCodiceConSegmenti(contoIva, dati.CampoDatiGetString(CampiMov::VatAccount), parti);
        if (!contoIva.codice.isEmpty()) {
            // Relies on contoIva.codice set just above; the row and table it finds are needed for
            // the class.
            CercaConto(cont, contoIva);
            if (contoIva.riga >= 0 && cont->IsContDoppia()) {
                if (const KDTabDati *tabella = Tabella(cont, contoIva.tipoTabella))
                    contoIva.classe = CStringNumero::ConvToi(
                        tabella->GetRighe().At(contoIva.riga).CampoDatiGetRef(CampiConti::BClass));
            }
        } else if (!ivaContab.isEmpty()) {
            // VAT was posted but no account is there to take it, which counts as an account not
            // found. With both cells empty there is nothing to report.
            contoIva.nonTrovato = true;
        }
        contoIva.erroreSegmenti =
            cont->GetSegmentiMancanti(contoIva.codiceCompleto, contoIva.segmentiErrati);
        if (!dati.CampoDatiGetRef(CampiMov::IvaNegativa).isEmpty()) {
            ivaSegnoNegativo = true;
            contoIva.negativo = true;
        }
    }

    // The order must match kPrefissiCc and CampiMov::Cc, since one index serves all three.
    RiferimentoConto *const centri[3] = {&cc1, &cc2, &cc3};
    // Most rows name no cost centre: one search of the row tells.
    static_assert(CampiMov::Cc[0] < CampiMov::Cc[1] && CampiMov::Cc[1] < CampiMov::Cc[2],
                  "the columns ascend");
    // A false answer spares reading the three cells; a true one is only a maybe, so each cell is
    // still tested for being empty in the loop.
    const bool centriNellaRiga = dati.campiDati.ForseVociTra(CampiMov::Cc[0], CampiMov::Cc[2]);
    for (int i = 0; i < 3; ++i) {
        RiferimentoConto &cc = *centri[i];
        // Gives the reference below a lasting object to bind to, so no text is copied for an
        // absent cell.
        static const QString nessuno;
        const QString &testoCc =
            centriNellaRiga ? dati.CampoDatiGetRef(CampiMov::Cc[i]) : nessuno;
        // An empty cell gives empty forms, without working them out; the
        // text is most often the one it already holds.
        if (testoCc.isEmpty()) {
            CStringTesto::Copia(cc.testo, testoCc);
            cc.codiceSenzaParentesi.clear();
            cc.codice.clear();
            continue;
        }
        ImpostaCodiceSemplice(cc, testoCc, cont->GetTipoCampoConParti());
        // A cell can hold text and still give no code, as a bracketed one does. It is then neither
        // looked up nor counted as accounting data.
        if (cc.codice.isEmpty())
            continue;
        // Must run before CercaConto, which searches for cc.codice as it stands: prefix and sign
        // have to be gone by then.
        cc.negativo = NormalizzaSegnoCodice(cc.codice, kPrefissiCc[i]);
        CercaConto(cont, cc);
        if (d.segnoCCisSegnoImporto && cc.negativo)
            ccSegnoMeno = true;
        // Set even when the cost centre was not found, because naming one is enough to make a
        // missing date matter in CalcolaStato.
        conDatiContabili = true;
    }

    // Items are read whenever the document has their table, with or without VAT.
    if (KDTabDati *tabItems = Tabella(cont, ContBase::ID_TAB_ITEMS)) {
        ImpostaCodiceSemplice(
            item, dati.CampoDatiGetString(CampiMov::ItemsId), cont->GetTipoCampoConParti());
        item.negativo = NormalizzaSegnoCodice(item.codice);
        // The sign of the quantity is dropped and the code alone decides it: quantity "-5" gives
        // "5" with code "A1" and "-5" with code "-A1". Unlike the other references, the item
        // carries its sign in the amount itself, as no getter applies it later.
        item.importo = SenzaMeno(dati.CampoDatiGetString(CampiMov::Quantity));
        if (item.negativo)
            item.importo = CStringNumero::ImportoSetSegnoNegativo(item.importo);
        if (!item.codice.isEmpty()) {
            int trovata = -1;
            if (!tabItems->TrovaRiga(CampiItems::ItemsId, item.codice, trovata) || trovata < 0) {
                item.nonTrovato = true;
            } else {
                item.riga = trovata;
                item.disabilitato =
                    IsDisabilitato(tabItems->GetRighe().At(trovata).CampoDatiGetRef(CampiItems::Disable));
            }
        }
    }
    return true;
}

// Needs the rows and flags left by LeggiRiga and by the application's own reading. It only turns
// registra on; a VAT account already marked for posting is left as it is.
bool TipoMovBase::ImpostaRegistrazioni(bool conIva)
{
    if (conIva && !contoIva.registra && contoIva.riga >= 0) {
        // The account has a row but a problem bars it from posting, which is recorded apart from
        // an account that was never found.
        if (contoIva.nonTrovato || erroreApplicazione1 || contoIva.disabilitato)
            contoIvaNonRegistrabile = true;
        else
            contoIva.registra = true;
    }
    for (RiferimentoConto *cc : {&cc1, &cc2, &cc3}) {
        // Summarises the cost centre's problems for CalcolaStato. Without a row only nonTrovato
        // counts, so an unused cost centre gives no error; with a row, being disabled or either of
        // the two other errors also counts and prevents posting.
        cc->erroreRiassunto = cc->nonTrovato;
        if (cc->riga >= 0)
            cc->erroreRiassunto = cc->nonTrovato || cc->errore3 || cc->disabilitato || cc->errore2;
        // A cost centre that names nothing has no row to post to.
        if (!cc->erroreRiassunto && cc->riga >= 0)
            cc->registra = true;
    }
    return true;
}

// Mirrors the two exclusions of CalcolaStato: a locked date needs a lock date, a missing date
// needs an empty cell. True means only that exclusion is possible; without a ContBase nothing can
// be ruled out.
bool TipoMovBase::PuoEssereEscluso(const TipoRiga &dati, const ContBase *cont)
{
    return cont == nullptr || dati.CampoDatiGetRef(CampiMov::Date).isEmpty()
           || !cont->datiBaseConta.bloccoRegistrazioniData.isEmpty();
}

// Works in a fixed order: date flags, warnings, errors, exclusion, posted amounts. It must follow
// ImpostaRegistrazioni, whose erroreRiassunto and registra it reads.
bool TipoMovBase::CalcolaStato(const PosizioneCella &posizione,
                               const TipoRiga &dati,
                               ContBase *cont)
{
    if (cont != nullptr) {
        // The date flags of a transaction row; which kind of rows the table
        // holds is looked up only for a flag to set, as most rows set none.
        const DatiBaseConta &d = cont->datiBaseConta;
        bool prima = false;
        bool dopo = false;
        bool bloccata = false;
        bool senzaData = false;
        if (!data.isEmpty()) {
            // Dates are yyyymmdd texts, so text order is date order. Both limits belong to the
            // period: a row dated on its first or last day raises no flag.
            prima = !d.dataInizio.isEmpty() && CStringTesto::Minore(data, d.dataInizio);
            dopo = !d.dataFine.isEmpty() && CStringTesto::Minore(d.dataFine, data);
            // The lock date itself is locked too. A row that carries a lock number is exempt.
            bloccata = !d.bloccoRegistrazioniData.isEmpty() && data <= d.bloccoRegistrazioniData
                       && dati.CampoDatiGetRef(CampiMov::LockNumber).isEmpty();
        } else {
            // A missing date matters only where dates are required or a lock is set, and only for
            // rows with accounting data; a row of plain text may go without one.
            senzaData = (d.dataRegistrazioneObbligatoria || !d.bloccoRegistrazioniData.isEmpty())
                        && conDatiContabili;
        }
        if ((prima || dopo || bloccata || senzaData)
            && TipoTabella(cont, posizione.idTabella) == ContBase::ID_TAB_MOVIMENTI) {
            // Added to the flags with |=, so one raised earlier is not lowered.
            primaDelPeriodo |= prima;
            dopoIlPeriodo |= dopo;
            dataBloccata |= bloccata;
            senzaDataConCc |= senzaData;
        }
    }

    if (percCcConTipoImporto || percCcPresente || primaDelPeriodo || dopoIlPeriodo || ccSegnoMeno
        || avvisoApplicazione3 || avvisoApplicazione1 || avvisoApplicazione2) {
        // A warning does not lower an error that was set before this call.
        if (stato < 2)
            stato = 1;
    }
    // Tested after the warnings so that the error wins: a row with both ccSegnoMeno and
    // ivaNonTrovato ends with state 2.
    if (ivaNonTrovato || ivaNonUsabile || contoIva.nonTrovato || contoIva.disabilitato
        || item.nonTrovato || item.disabilitato || ivaDatiDiversi || erroreApplicazione1
        || ivaCodiceBloccato || cc1.erroreRiassunto || cc2.erroreRiassunto || cc3.erroreRiassunto
        || contoIva.erroreSegmenti)
        stato = 2;
    // The only exclusions; PuoEssereEscluso answers for them.
    if (dataBloccata || senzaDataConCc) {
        stato = 2;
        escluso = true;
    }

    // A reference not posted whose posted amounts are already empty (null)
    // stays as it is: most rows have no VAT account and no cost centres.
    for (RiferimentoConto *ref : {&contoIva, &cc1, &cc2, &cc3}) {
        // Comes last because it needs the final escluso. A reference no longer posted but still
        // holding amounts is worked out again too, so that amounts of an earlier calculation do
        // not linger.
        if (ref->registra || !ref->importoRegistrato.isNull() || !ref->importoDivisaRegistrato.isNull())
            ref->CalcolaImportiRegistrati(escluso);
    }
    return true;
}

// Outputs are emptied first, so false always comes with two empty texts. One filled amount, in
// either currency, is enough to post. A negative reference with "50.00" gives "-50.00".
bool TipoMovBase::GetImporti(const RiferimentoConto &ref,
                             bool escluso,
                             QString &importoRef,
                             QString &importoDivisaRef)
{
    importoRef.clear();
    importoDivisaRef.clear();
    if (!ref.registra || escluso || (ref.importo.isEmpty() && ref.importoDivisa.isEmpty()))
        return false;
    importoRef = ref.importo;
    importoDivisaRef = ref.importoDivisa;
    if (ref.negativo) {
        importoRef = CStringNumero::ImportoInvertiSegno(importoRef);
        importoDivisaRef = CStringNumero::ImportoInvertiSegno(importoDivisaRef);
    }
    return true;
}

// Depends on registra and escluso, so this getter and those of the cost centres give a final
// answer only after CalcolaStato.
bool TipoMovBase::GetImportiContoIva(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(contoIva, escluso, importoRef, importoDivisaRef);
}

bool TipoMovBase::GetImportiCc1(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(cc1, escluso, importoRef, importoDivisaRef);
}

bool TipoMovBase::GetImportiCc2(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(cc2, escluso, importoRef, importoDivisaRef);
}

bool TipoMovBase::GetImportiCc3(QString &importoRef, QString &importoDivisaRef) const
{
    return GetImporti(cc3, escluso, importoRef, importoDivisaRef);
}
