#include "korapp/contbase/tipomovbase.h"

#include "base/document/korcartella.h"
#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contbase.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

namespace {

// Transaction row.
constexpr int kCampoSysCod = 2;
constexpr int kCampoData = 1010;
constexpr int kCampoCc[3] = {1020, 1021, 1022};
constexpr int kCampoQuantita = 1035;
constexpr int kCampoItem = 1038;
constexpr int kCampoNumeroBlocco = 1050;
constexpr int kCampoCodIva = 1111;
constexpr int kCampoPercIva = 1112;
constexpr int kCampoPercTrattCC = 1113;
constexpr int kCampoContoIva = 1114;
constexpr int kCampoIvaContab = 1117;
constexpr int kCampoRegContoCompleto = 1121;
constexpr int kCampoRegContoSenzaIva = 1122;
constexpr int kCampoContoIvaGemello = 1123;
constexpr int kCampoIvaNegativa = 1124;
constexpr int kCampoIvaErrore = 1125;
constexpr int kCampoIvaDovuta = 1130;
constexpr int kCampoImportoBaseIs = 1131;
constexpr int kCampoArrotMinimo = 1141;
constexpr int kCampoPercAlLordo = 1144;

// VAT codes table.
constexpr int kIvaCodice = 1011;
constexpr int kIvaDovuta = 1015;
constexpr int kIvaPerc = 1016;
constexpr int kIvaConto = 1017;
constexpr int kIvaImportoBaseIs = 1018;
constexpr int kIvaPercAlLordo = 1019;
constexpr int kIvaNonAvvisare = 1020;
constexpr int kIvaArrotMinimo = 1021;
constexpr int kIvaDisable = 1027;

// Accounts, categories and items tables.
constexpr int kContoId = 1011;
constexpr int kContoClasse = 1013;
constexpr int kContoDisable = 1021;
constexpr int kItemId = 1011;
constexpr int kItemDisable = 1014;

const QChar kPrefissiCc[3] = {QLatin1Char('.'), QLatin1Char(','), QLatin1Char(';')};

bool IsDisabilitato(const QString &valore)
{
    return valore == QLatin1String("2");
}

KDTabDati *Tabella(const ContBase *cont, int id)
{
    return cont->GetCartella() != nullptr ? cont->GetCartella()->GetDataUnit(id) : nullptr;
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
    if (!cont->TrovaConto(ref.codice, idTabella, riga) || riga < 0) {
        ref.nonTrovato = true;
        return;
    }
    ref.riga = riga;
    ref.tipoTabella = idTabella;
    if (const KDTabDati *tabella = Tabella(cont, idTabella))
        ref.disabilitato =
            IsDisabilitato(tabella->GetRighe().At(riga).CampoDatiGetRef(kContoDisable));
}

QString SenzaMeno(const QString &testo)
{
    return CStringNumero::ImportoSetSegnoPositivo(testo);
}

QString SegnoNormalizzato(QString codice)
{
    NormalizzaSegnoCodice(codice);
    return codice;
}

// The kind of rows a table holds: its origin for a computed table, else its id.
int TipoTabella(const ContBase *cont, int idTabella)
{
    if (cont == nullptr || cont->GetCartella() == nullptr)
        return idTabella;
    const KDTabDati *tabella = cont->GetCartella()->GetDataUnit(idTabella);
    if (tabella != nullptr && tabella->GetTabellaOrigine() != 0)
        return tabella->GetTabellaOrigine();
    return idTabella;
}

} // namespace

TipoMovBase::~TipoMovBase() = default;

void TipoMovBase::Inizializza(int nrRiga)
{
    importo.SetZero();
    stato = 0;
    riga = nrRiga;
    escluso = false;
    sysCod.clear();
    data.clear();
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
    data = dati.CampoDatiGetString(kCampoData);
    sysCod = dati.CampoDatiGetString(kCampoSysCod);
    if (dati.tipoRiga == 2 || cont == nullptr)
        return true;
    const DatiBaseConta &d = cont->datiBaseConta;
    const TipoCampoConParti parti = cont->GetTipoCampoConParti();

    if (d.conIva) {
        codiceIvaTesto = dati.CampoDatiGetString(kCampoCodIva);
        codiceIva = GetCodiceValido(codiceIvaTesto);
        NormalizzaSegnoCodice(codiceIva);
        bool ivaUsabile = false;
        KDTabDati *tabIva = Tabella(cont, ContBase::ID_TAB_CODICIIVA);
        if (!codiceIva.isEmpty() && tabIva != nullptr) {
            int trovata = -1;
            if (!tabIva->TrovaRiga(kIvaCodice, codiceIva, trovata) || trovata < 0) {
                ivaNonTrovato = true;
            } else {
                rigaCodiceIva = trovata;
                const TipoRiga &codice = tabIva->GetRighe().At(trovata);
                ivaNonUsabile = IsDisabilitato(codice.CampoDatiGetRef(kIvaDisable));
                ivaUsabile = !ivaNonUsabile;
                ivaNonAvvisare = !codice.CampoDatiGetRef(kIvaNonAvvisare).isEmpty();
                QString contoCodice = codice.CampoDatiGetString(kIvaConto);
                if (contoCodice.isEmpty())
                    contoCodice = d.contoIva;
                QString arrotCodice = codice.CampoDatiGetString(kIvaArrotMinimo);
                if (arrotCodice.isEmpty())
                    arrotCodice = d.roundingIva;
                ivaDatiDiversi =
                    SenzaMeno(dati.CampoDatiGetRef(kCampoPercIva))
                        != codice.CampoDatiGetRef(kIvaPerc)
                    || dati.CampoDatiGetRef(kCampoIvaDovuta) != codice.CampoDatiGetRef(kIvaDovuta)
                    || (!d.utenteModificaIvaImportoBaseIs
                        && dati.CampoDatiGetRef(kCampoImportoBaseIs)
                               != codice.CampoDatiGetRef(kIvaImportoBaseIs))
                    || SegnoNormalizzato(dati.CampoDatiGetString(kCampoContoIva))
                           != SegnoNormalizzato(contoCodice)
                    || dati.CampoDatiGetRef(kCampoPercAlLordo)
                           != codice.CampoDatiGetRef(kIvaPercAlLordo)
                    || dati.CampoDatiGetRef(kCampoArrotMinimo) != arrotCodice;
            }
        }
        ivaCodiceBloccato = dati.CampoDatiGetRef(kCampoIvaErrore) == QLatin1String("1");
        if (!dati.CampoDatiGetRef(kCampoPercTrattCC).isEmpty()) {
            percCcPresente = true;
            const QString &tipo = dati.CampoDatiGetRef(kCampoImportoBaseIs);
            if (ivaUsabile && (tipo == QLatin1String("1") || tipo == QLatin1String("2")))
                percCcConTipoImporto = true;
        }

        const QString &ivaContab = dati.CampoDatiGetRef(kCampoIvaContab);
        contoIva.importo = SenzaMeno(ivaContab);
        importoContoConIva = dati.CampoDatiGetString(kCampoRegContoCompleto);
        importoContoSenzaIva = dati.CampoDatiGetString(kCampoRegContoSenzaIva);
        contoIvaGemello = dati.CampoDatiGetString(kCampoContoIvaGemello);
        ImpostaCodiceConSegmenti(contoIva, dati.CampoDatiGetString(kCampoContoIva), parti);
        if (!contoIva.codice.isEmpty()) {
            CercaConto(cont, contoIva);
            if (contoIva.riga >= 0 && cont->IsContDoppia()) {
                if (const KDTabDati *tabella = Tabella(cont, contoIva.tipoTabella))
                    contoIva.classe = CStringNumero::ConvToi(
                        tabella->GetRighe().At(contoIva.riga).CampoDatiGetRef(kContoClasse));
            }
        } else if (!ivaContab.isEmpty()) {
            contoIva.nonTrovato = true;
        }
        contoIva.erroreSegmenti =
            cont->GetSegmentiMancanti(contoIva.codiceCompleto, contoIva.segmentiErrati);
        if (!dati.CampoDatiGetRef(kCampoIvaNegativa).isEmpty()) {
            ivaSegnoNegativo = true;
            contoIva.negativo = true;
        }
    }

    RiferimentoConto *const centri[3] = {&cc1, &cc2, &cc3};
    for (int i = 0; i < 3; ++i) {
        RiferimentoConto &cc = *centri[i];
        ImpostaCodiceSemplice(cc, dati.CampoDatiGetString(kCampoCc[i]), parti);
        if (cc.codice.isEmpty())
            continue;
        cc.negativo = NormalizzaSegnoCodice(cc.codice, kPrefissiCc[i]);
        CercaConto(cont, cc);
        if (d.segnoCCisSegnoImporto && cc.negativo)
            ccSegnoMeno = true;
        conDatiContabili = true;
    }

    if (KDTabDati *tabItems = Tabella(cont, ContBase::ID_TAB_ITEMS)) {
        ImpostaCodiceSemplice(item, dati.CampoDatiGetString(kCampoItem), parti);
        item.negativo = NormalizzaSegnoCodice(item.codice);
        item.importo = SenzaMeno(dati.CampoDatiGetString(kCampoQuantita));
        if (item.negativo)
            item.importo = CStringNumero::ImportoSetSegnoNegativo(item.importo);
        if (!item.codice.isEmpty()) {
            int trovata = -1;
            if (!tabItems->TrovaRiga(kItemId, item.codice, trovata) || trovata < 0) {
                item.nonTrovato = true;
            } else {
                item.riga = trovata;
                item.disabilitato =
                    IsDisabilitato(tabItems->GetRighe().At(trovata).CampoDatiGetRef(kItemDisable));
            }
        }
    }
    return true;
}

bool TipoMovBase::ImpostaRegistrazioni(bool conIva)
{
    if (conIva && !contoIva.registra && contoIva.riga >= 0) {
        if (contoIva.nonTrovato || erroreApplicazione1 || contoIva.disabilitato)
            contoIvaNonRegistrabile = true;
        else
            contoIva.registra = true;
    }
    for (RiferimentoConto *cc : {&cc1, &cc2, &cc3}) {
        cc->erroreRiassunto = cc->nonTrovato;
        if (cc->riga >= 0)
            cc->erroreRiassunto = cc->nonTrovato || cc->errore3 || cc->disabilitato || cc->errore2;
        // A cost centre that names nothing has no row to post to.
        if (!cc->erroreRiassunto && cc->riga >= 0)
            cc->registra = true;
    }
    return true;
}

bool TipoMovBase::PuoEssereEscluso(const TipoRiga &dati, const ContBase *cont)
{
    return cont == nullptr || dati.CampoDatiGetRef(kCampoData).isEmpty()
           || !cont->datiBaseConta.bloccoRegistrazioniData.isEmpty();
}

bool TipoMovBase::CalcolaStato(const PosizioneCella &posizione,
                               const TipoRiga &dati,
                               ContBase *cont)
{
    if (cont != nullptr && TipoTabella(cont, posizione.idTabella) == ContBase::ID_TAB_MOVIMENTI) {
        const DatiBaseConta &d = cont->datiBaseConta;
        if (!data.isEmpty()) {
            if (!d.dataInizio.isEmpty() && data < d.dataInizio)
                primaDelPeriodo = true;
            if (!d.dataFine.isEmpty() && data > d.dataFine)
                dopoIlPeriodo = true;
            if (!d.bloccoRegistrazioniData.isEmpty() && data <= d.bloccoRegistrazioniData
                && dati.CampoDatiGetRef(kCampoNumeroBlocco).isEmpty())
                dataBloccata = true;
        } else if ((d.dataRegistrazioneObbligatoria || !d.bloccoRegistrazioniData.isEmpty())
                   && conDatiContabili) {
            senzaDataConCc = true;
        }
    }

    if (percCcConTipoImporto || percCcPresente || primaDelPeriodo || dopoIlPeriodo || ccSegnoMeno
        || avvisoApplicazione3 || avvisoApplicazione1 || avvisoApplicazione2) {
        if (stato < 2)
            stato = 1;
    }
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

    contoIva.CalcolaImportiRegistrati(escluso);
    cc1.CalcolaImportiRegistrati(escluso);
    cc2.CalcolaImportiRegistrati(escluso);
    cc3.CalcolaImportiRegistrati(escluso);
    return true;
}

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
        importoRef = CStringNumero::ImportoSetSegnoNegativo(importoRef);
        importoDivisaRef = CStringNumero::ImportoSetSegnoNegativo(importoDivisaRef);
    }
    return true;
}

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
