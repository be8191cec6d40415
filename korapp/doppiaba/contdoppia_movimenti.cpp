#include "base/document/korcartella.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/table/kdtabdati.h"
#include "base/table/posizionecella.h"
#include "base/table/tiporiga.h"
#include "korapp/cambi/storicocambi.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/tipocalciva.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/doppiaba/doppiamsg.h"
#include "korapp/doppiaba/tipomovdoppia.h"
#include "system/carrotonda.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"
#include "system/tipocampoconparti.h"

namespace {

// Transactions and budget.
constexpr int kMovData = 1010;
constexpr int kMovDescrizione = 1012;
constexpr int kMovDesCc[3] = {1028, 1029, 1025};
constexpr int kMovQuantita = 1035;
constexpr int kMovQuantitaItem = 1036;
constexpr int kMovPrezzo = 1037;
constexpr int kMovItem = 1038;
constexpr int kMovFormula = 1066;
constexpr int kMovFormulaDivisa = 1067;
constexpr int kMovCodIva = 1111;
constexpr int kMovIvaDovuta = 1130;
constexpr int kMovPartitaIva = 1118;
constexpr int kMovDesContoIva = 1120;
constexpr int kMovContoIvaLato = 1123;
constexpr int kMovContoDare = 1350;
constexpr int kMovContoAvere = 1351;
constexpr int kMovImporto = 1352;
constexpr int kMovImportoDare = 1353;
constexpr int kMovImportoAvere = 1354;
constexpr int kMovDesContoDare = 1356;
constexpr int kMovDesContoAvere = 1357;
constexpr int kMovDivisa = 1370;
constexpr int kMovImportoDivisa = 1371;
constexpr int kMovCambio = 1372;
constexpr int kMovMoltiplicatore = 1373;
constexpr int kBudgetCambioTabella = 1014;

// Accounts.
constexpr int kContoClasse = 1013;
constexpr int kContoDisable = 1021;
constexpr int kContoPartitaIva = 1040;
constexpr int kContoCodIva = 1042;
constexpr int kContoDivisa = 1050;

// Items.
constexpr int kItemId = 1011;
constexpr int kItemDescrizione = 1012;
constexpr int kItemConto = 1015;
constexpr int kItemQuantita = 1018;
constexpr int kItemPrezzo = 1019;

constexpr int kMsgErrore = 3;
constexpr int kMsgAvviso = 2;

bool RigaIntera(int campo)
{
    return campo == PosizioneCella::CAMPO_RIGA || campo == PosizioneCella::CAMPO_RIGA_SOSTITUITA;
}

CDecimal Decimale(const QString &testo)
{
    return testo.isEmpty() ? CDecimal() : CDecimal(testo);
}

// Equal texts need no parsing; "1.5" and "1.50" are equal numbers.
bool NumeriDiversi(const QString &a, const QString &b)
{
    return a != b && !(Decimale(a) == Decimale(b));
}

// A message id of the text class.
template<typename Testo>
struct Msg
{
    int id;
};

// Appends one message per set flag to the row's list, after the base ones.
class MessaggiMovimento
{
public:
    MessaggiMovimento(KorCartella *cartella, KDTabDati *tabella, int riga)
        : m_msg(ToolMgr::GetMsgMgr())
        , m_cartella(cartella)
        , m_tabella(tabella)
        , m_riga(riga)
    {}
    // The message text is loaded only for a flag that is set.
    template<typename Testo>
    void
    Aggiungi(bool segnato, Msg<Testo> id, int tipo, int colonna, const QString &valore = QString())
    {
        if (!segnato || m_msg == nullptr)
            return;
        const Testo testo(id.id);
        m_msg->AggiungiMsgCella(testo, valore, m_cartella, m_tabella, m_riga, colonna, tipo);
    }

private:
    MsgMgr *m_msg;
    KorCartella *m_cartella;
    KDTabDati *m_tabella;
    int m_riga;
};

} // namespace

void ContDoppia::LeggiLatoMovimento(const TipoRiga &riga,
                                    int campoConto,
                                    int campoImporto,
                                    bool ivaSulLato,
                                    TipoMovDoppia &mov,
                                    RiferimentoConto &lato)
{
    const DatiBaseConta &d = datiBaseConta;
    const TipoCampoConParti parti = GetTipoCampoConParti();
    lato.testo = riga.CampoDatiGetString(campoConto);
    lato.codiceCompleto = GetCodiceValido(lato.testo);
    lato.codiceSenzaParentesi = parti.GetPartByIndex(TogliParentesi(lato.testo), 0);
    lato.codice = parti.GetPartByIndex(lato.codiceCompleto, 0);
    lato.importo = riga.CampoDatiGetString(campoImporto);

    if (!lato.codice.isEmpty()) {
        int trovata = -1;
        if (!TrovaRigaConto(lato.codice, trovata) || trovata < 0) {
            lato.nonTrovato = true;
        } else {
            lato.riga = trovata;
            lato.tipoTabella = ID_TAB_CONTI;
            const TipoRiga &conto = tabConti->GetRighe().At(trovata);
            const QString &classe = conto.CampoDatiGetRef(kContoClasse);
            lato.classe = CStringNumero::ConvToi(classe);
            lato.senzaTipo = classe.isEmpty();
            lato.disabilitato = conto.CampoDatiGetRef(kContoDisable) == QLatin1String("2");
            if (d.conMultiDivisa) {
                lato.testo5 = conto.CampoDatiGetString(kContoDivisa);
                if (lato.testo5 == d.divisaBase) {
                    lato.importoDivisa = lato.importo;
                    const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
                    if (arrotonda.GetDecimals() != d.arrotondaDivisaBase.GetDecimals())
                        lato.importoDivisa = ImportoDivisaToString(Decimale(lato.importo));
                } else {
                    const bool divisaTrovata = !mov.divisa.isEmpty() && !mov.divisaNonTrovata;
                    if (!mov.importoDivisa.isEmpty() && divisaTrovata && lato.testo5 != mov.divisa)
                        lato.errore2 = true;
                    if (d.conIva && !mov.contoIva.importo.isEmpty() && ivaSulLato)
                        lato.avviso = true;
                    if (!lato.errore2 && !lato.avviso)
                        lato.importoDivisa = mov.importoDivisa;
                }
            }
        }
    }
    lato.erroreSegmenti = GetSegmentiMancanti(lato.codiceCompleto, lato.segmentiErrati);
}

void ContDoppia::ControllaDivisaMovimento(const PosizioneCella &posizione,
                                          const TipoRiga &riga,
                                          TipoMovDoppia &mov)
{
    const DatiBaseConta &d = datiBaseConta;
    const bool budget = posizione.idTabella == ID_TAB_BUDGET;
    mov.cambio = riga.CampoDatiGetString(kMovCambio);
    mov.moltiplicatore = riga.CampoDatiGetString(kMovMoltiplicatore);
    mov.importoDivisa = riga.CampoDatiGetString(kMovImportoDivisa);
    mov.divisa = riga.CampoDatiGetString(kMovDivisa);

    if (mov.divisa.isEmpty()) {
        if (!budget && (!mov.importoDivisa.isEmpty() || !mov.importo.isEmpty()))
            mov.divisaNonTrovata = true;
    } else if (mov.divisa == d.divisaBase) {
        ImportoBaseDaDivisa(mov.importoDivisa, mov.importoBaseCalcolato);
        if (!mov.importoDivisa.isEmpty() && NumeriDiversi(mov.importoBaseCalcolato, mov.importo))
            mov.importiBaseDiversi = true;
        else if (!NumeriDiversi(mov.importoBaseCalcolato, mov.importo) && !mov.cambio.isEmpty()
                 && CStringNumero::ConvToi(mov.cambio.left(mov.cambio.indexOf(QLatin1Char('.'))))
                        != 1)
            mov.cambioConImportiBase = true;
    } else {
        std::optional<TipoRiga> appoggio;
        const TipoRiga *rigaCambio = CambioStoricoRiga(mov.divisa, mov.data, appoggio);
        if (rigaCambio == nullptr) {
            mov.divisaNonTrovata = true;
        } else {
            mov.cambioFisso = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_FISSO);
            mov.cambioTabella = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_CAMBIO);
            mov.moltiplicatoreTabella = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_MOLT);
            mov.cambioMinimo = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_MIN);
            mov.cambioMassimo = rigaCambio->CampoDatiGetString(StoricoCambi::CD_CAMBI_MAX);
            if (mov.moltiplicatore != mov.moltiplicatoreTabella)
                mov.moltiplicatoreDiverso = true;
            // The row's own rate and multiplier.
            CambioConverti(
                mov.cambio, mov.moltiplicatore, mov.importoDivisa, mov.importoBaseCalcolato);
            CambioConvertiInDivisa(
                mov.cambio, mov.moltiplicatore, mov.importo, mov.importoInDivisaCalcolato);
            if (NumeriDiversi(mov.importoBaseCalcolato, mov.importo)
                && NumeriDiversi(mov.importoInDivisaCalcolato, mov.importoDivisa)) {
                // Budget rows with formulas or without a rate are computed later.
                const bool budgetDaFormula =
                    budget
                    && (!riga.CampoDatiGetRef(kMovFormula).isEmpty()
                        || !riga.CampoDatiGetRef(kMovFormulaDivisa).isEmpty()
                        || riga.CampoDatiGetRef(kBudgetCambioTabella).isEmpty());
                if (!budgetDaFormula)
                    mov.cambioInesatto = true;
            }
            if (!mov.cambio.isEmpty() && !mov.cambioMinimo.isEmpty()
                && Decimale(mov.cambio) < Decimale(mov.cambioMinimo))
                mov.cambioSottoMinimo = true;
            if (!mov.cambio.isEmpty() && !mov.cambioMassimo.isEmpty()
                && Decimale(mov.cambioMassimo) < Decimale(mov.cambio))
                mov.cambioSopraMassimo = true;
            if (!mov.cambioFisso.isEmpty() && NumeriDiversi(mov.cambio, mov.cambioTabella)) {
                QString alCambioFisso;
                CambioConverti(*rigaCambio, mov.importoDivisa, alCambioFisso);
                if (NumeriDiversi(alCambioFisso, mov.importoBaseCalcolato))
                    mov.cambioNonFisso = true;
            }
        }
    }

    if (d.conIva) {
        TipoCalcIva iva(this);
        if (iva.LeggiCodiceIva(riga) && iva.importoBaseIs == TipoCalcIva::IMPORTO_SENZA_IVA
            && !mov.divisa.isEmpty() && mov.divisa != d.divisaBase)
            mov.ivaImponibileNonInBase = true;
    }

    // A budget row with nothing to convert needs no currency.
    if (budget && mov.divisaNonTrovata && mov.divisa.isEmpty() && mov.importo.isEmpty()
        && mov.importoDivisa.isEmpty() && mov.cambio.isEmpty() && mov.moltiplicatore.isEmpty()
        && riga.CampoDatiGetRef(kMovFormula).isEmpty()
        && riga.CampoDatiGetRef(kMovFormulaDivisa).isEmpty())
        mov.divisaNonTrovata = false;
}

void ContDoppia::ControllaCentriCosto(TipoMovDoppia &mov)
{
    const DatiBaseConta &d = datiBaseConta;
    const int usaImporto[3] = {d.cc1RegIvaUsaImporto, d.cc2RegIvaUsaImporto, d.cc3RegIvaUsaImporto};
    RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
    const bool divisaTrovata = !mov.divisa.isEmpty() && !mov.divisaNonTrovata;
    for (int i = 0; i < 3; ++i) {
        RiferimentoConto &cc = *centri[i];
        if (cc.riga < 0 || tabConti == nullptr)
            continue;
        if (usaImporto[i] == 1 && !mov.importoContoConIva.isEmpty())
            cc.importo = mov.importoContoConIva;
        else if (usaImporto[i] == 2 && !mov.importoContoSenzaIva.isEmpty())
            cc.importo = mov.importoContoSenzaIva;
        else
            cc.importo = mov.importo;
        if (!d.conMultiDivisa)
            continue;
        const QString divisaCc = tabConti->GetRighe().At(cc.riga).CampoDatiGetString(kContoDivisa);
        cc.testo5 = divisaCc;
        if (divisaCc == d.divisaBase) {
            cc.importoDivisa = cc.importo;
            const CArrotonda arrotonda = GetCartella()->GetParametri().arrotonda;
            if (arrotonda.GetDecimals() != d.arrotondaDivisaBase.GetDecimals())
                cc.importoDivisa = ImportoDivisaToString(Decimale(cc.importo));
        } else if (divisaCc == mov.divisa) {
            if (!mov.contoIva.importo.isEmpty() && usaImporto[i] != 0)
                cc.errore3 = true;
            else
                cc.importoDivisa = mov.importoDivisa;
        } else if (divisaTrovata) {
            cc.errore2 = true;
        }
    }
}

bool ContDoppia::ControllaMovimento(const PosizioneCella &posizione,
                                    const TipoRiga &riga,
                                    TipoMovDoppia &mov)
{
    const DatiBaseConta &d = datiBaseConta;
    mov.Inizializza(posizione.riga);
    mov.LeggiRiga(riga, this);
    if (riga.tipoRiga == 2)
        return true;

    // The VAT account in currency.
    if (d.conIva && d.conMultiDivisa && mov.contoIva.riga >= 0 && tabConti != nullptr) {
        const QString divisaIva =
            tabConti->GetRighe().At(mov.contoIva.riga).CampoDatiGetString(kContoDivisa);
        mov.contoIva.testo5 = divisaIva;
        if (divisaIva == d.divisaBase)
            mov.contoIva.importoDivisa = mov.contoIva.importo;
        else
            mov.erroreApplicazione1 = true;
    }

    mov.importo = riga.CampoDatiGetString(kMovImporto);
    if (d.conMultiDivisa)
        ControllaDivisaMovimento(posizione, riga, mov);

    // The VAT is posted on the credit side when its sign is negative.
    const bool ivaInAvere = mov.ivaSegnoNegativo;
    const bool ivaPresente = d.conIva && !mov.codiceIva.isEmpty() && !mov.contoIva.importo.isEmpty()
                             && !mov.ivaNonAvvisare;

    LeggiLatoMovimento(riga, kMovContoDare, kMovImportoDare, !ivaInAvere, mov, mov.contoDare);
    if (mov.contoDare.codice.isEmpty() && ivaPresente && !ivaInAvere)
        mov.ivaDareSenzaConto = true;
    LeggiLatoMovimento(riga, kMovContoAvere, kMovImportoAvere, ivaInAvere, mov, mov.contoAvere);
    mov.contoAvere.negativo = true;
    if (mov.contoAvere.codice.isEmpty() && ivaPresente && ivaInAvere)
        mov.ivaAvereSenzaConto = true;

    ControllaCentriCosto(mov);

    // VAT entered on the wrong side.
    if (d.conIva && !mov.contoIva.codice.isEmpty() && !mov.contoIva.importo.isEmpty()
        && !mov.ivaNonAvvisare) {
        const bool dovuta = !riga.CampoDatiGetRef(kMovIvaDovuta).isEmpty();
        const int classeDare = mov.contoDare.riga >= 0 ? mov.contoDare.classe : 0;
        const int classeAvere = mov.contoAvere.riga >= 0 ? mov.contoAvere.classe : 0;
        const auto bilancio = [](int classe) {
            return classe == 1 || classe == 2;
        };
        const auto economico = [](int classe) {
            return classe == 3 || classe == 4;
        };
        if (!dovuta && bilancio(classeDare) && economico(classeAvere))
            mov.avvisoApplicazione1 = true;
        if (dovuta && bilancio(classeAvere) && economico(classeDare))
            mov.avvisoApplicazione2 = true;
    }

    for (RiferimentoConto *lato : {&mov.contoDare, &mov.contoAvere}) {
        if (lato->codice.isEmpty())
            continue;
        if (lato->nonTrovato || lato->errore2 || lato->avviso || lato->disabilitato)
            lato->erroreRiassunto = true;
        else if (lato->riga >= 0)
            lato->registra = true;
    }
    mov.ImpostaRegistrazioni(d.conIva);

    if (!mov.contoIva.codice.isEmpty()
        && (mov.contoIva.codice == mov.contoDare.codice
            || mov.contoIva.codice == mov.contoAvere.codice))
        mov.avvisoApplicazione3 = true;

    CDecimal differenza;
    if (mov.contoDare.registra)
        differenza += Decimale(mov.contoDare.importo);
    if (mov.contoAvere.registra)
        differenza -= Decimale(mov.contoAvere.importo);
    if (mov.contoIva.registra) {
        if (ivaInAvere)
            differenza -= Decimale(mov.contoIva.importo);
        else
            differenza += Decimale(mov.contoIva.importo);
    }
    mov.TipoMovBase::importo = differenza;

    if (mov.ivaDareSenzaConto || mov.ivaImponibileNonInBase || mov.ivaAvereSenzaConto
        || mov.contoDare.senzaTipo || mov.contoAvere.senzaTipo || mov.cambioNonFisso
        || mov.moltiplicatoreDiverso)
        mov.stato = 1;
    const auto latoErrato = [](const RiferimentoConto &lato) {
        return lato.nonTrovato || lato.disabilitato || lato.errore2 || lato.avviso
               || lato.erroreSegmenti;
    };
    if (mov.cambioSottoMinimo || mov.cambioSopraMassimo || mov.cambioInesatto
        || mov.divisaNonTrovata || mov.importiBaseDiversi || mov.cambioConImportiBase
        || mov.mancaImportoDivisa || latoErrato(mov.contoDare) || latoErrato(mov.contoAvere))
        mov.stato = 2;

    mov.CalcolaStato(posizione, riga, this);
    mov.contoDare.CalcolaImportiRegistrati(mov.escluso);
    mov.contoAvere.CalcolaImportiRegistrati(mov.escluso);
    return true;
}

void ContDoppia::SegnalaMovimento(KDTabDati *tabella, const TipoMovDoppia &mov)
{
    MessaggiRigaMovimento(tabella, mov);
    MessaggiMovimento m(GetCartella(), tabella, mov.riga);
    if (mov.cambioInesatto)
        m.Aggiungi(true, Msg<ContaMsg>{ContaMsg::errCambioInesatto}, kMsgErrore, kMovCambio);
    else if (mov.cambioSottoMinimo)
        m.Aggiungi(
            true, Msg<ContaMsg>{ContaMsg::errCambioInferioreAlMinimo}, kMsgErrore, kMovCambio);
    else if (mov.cambioSopraMassimo)
        m.Aggiungi(
            true, Msg<ContaMsg>{ContaMsg::errCambioSuperioreAlMassimo}, kMsgErrore, kMovCambio);
    m.Aggiungi(mov.divisaNonTrovata,
               Msg<ContaMsg>{ContaMsg::errDivisaMovNonTrovata},
               kMsgErrore,
               kMovDivisa,
               mov.divisa);
    m.Aggiungi(mov.importiBaseDiversi,
               Msg<ContaMsg>{ContaMsg::errImportoDivisaBaseDiverso},
               kMsgErrore,
               kMovImportoDivisa);
    m.Aggiungi(mov.cambioConImportiBase,
               Msg<ContaMsg>{ContaMsg::errCambioDivisaBase},
               kMsgErrore,
               kMovCambio);
    m.Aggiungi(mov.mancaImportoBase && !mov.divisaNonTrovata,
               Msg<ContaMsg>{ContaMsg::errMancaImportoInDivisaBase},
               kMsgErrore,
               kMovImportoDivisa);
    m.Aggiungi(mov.mancaImportoDivisa,
               Msg<ContaMsg>{ContaMsg::errMancaImportoInDivisa},
               kMsgErrore,
               kMovImportoDivisa);

    const RiferimentoConto &dare = mov.contoDare;
    m.Aggiungi(dare.nonTrovato,
               Msg<DoppiaMsg>{DoppiaMsg::errContoDareNonTrovato},
               kMsgErrore,
               kMovContoDare,
               dare.testo);
    m.Aggiungi(dare.disabilitato,
               Msg<ContaMsg>{ContaMsg::errContoNonUsare},
               kMsgErrore,
               kMovContoDare,
               dare.testo);
    m.Aggiungi(dare.senzaTipo,
               Msg<DoppiaMsg>{DoppiaMsg::wrnContoDareSenzaClasse},
               kMsgAvviso,
               kMovContoDare,
               dare.testo);
    m.Aggiungi(dare.errore2,
               Msg<DoppiaMsg>{DoppiaMsg::errContoDareNonInDivisaReg},
               kMsgErrore,
               kMovContoDare,
               dare.testo);
    m.Aggiungi(dare.avviso,
               Msg<DoppiaMsg>{DoppiaMsg::errContoDareConIvaNonInDivisaBase},
               kMsgErrore,
               kMovContoDare,
               dare.testo);
    m.Aggiungi(dare.erroreSegmenti,
               Msg<DoppiaMsg>{DoppiaMsg::errRipartizioneContoDareNonTrovata},
               kMsgErrore,
               kMovContoDare,
               dare.segmentiErrati.join(QLatin1Char(' ')));
    m.Aggiungi(mov.ivaImponibileNonInBase,
               Msg<DoppiaMsg>{DoppiaMsg::wrnIvaBaseImponibileConImportoNonInDivisaBase},
               kMsgAvviso,
               kMovCodIva);
    m.Aggiungi(mov.ivaDareSenzaConto,
               Msg<DoppiaMsg>{DoppiaMsg::wrnIvaInDareSenzaContoDare},
               kMsgAvviso,
               kMovCodIva);

    const RiferimentoConto &avere = mov.contoAvere;
    m.Aggiungi(avere.nonTrovato,
               Msg<DoppiaMsg>{DoppiaMsg::errContoAvereNonTrovato},
               kMsgErrore,
               kMovContoAvere,
               avere.testo);
    m.Aggiungi(avere.disabilitato,
               Msg<ContaMsg>{ContaMsg::errContoNonUsare},
               kMsgErrore,
               kMovContoAvere,
               avere.testo);
    m.Aggiungi(avere.senzaTipo,
               Msg<DoppiaMsg>{DoppiaMsg::wrnContoAvereSenzaClasse},
               kMsgAvviso,
               kMovContoAvere,
               avere.testo);
    m.Aggiungi(avere.errore2,
               Msg<DoppiaMsg>{DoppiaMsg::errContoAvereNonInDivisaReg},
               kMsgErrore,
               kMovContoAvere,
               avere.testo);
    m.Aggiungi(avere.avviso,
               Msg<DoppiaMsg>{DoppiaMsg::errContoAvereConIvaNonInDivisaBase},
               kMsgErrore,
               kMovContoAvere,
               avere.testo);
    m.Aggiungi(avere.erroreSegmenti,
               Msg<DoppiaMsg>{DoppiaMsg::errRipartizioneContoAvereNonTrovata},
               kMsgErrore,
               kMovContoAvere,
               avere.segmentiErrati.join(QLatin1Char(' ')));
    m.Aggiungi(mov.ivaAvereSenzaConto,
               Msg<DoppiaMsg>{DoppiaMsg::wrnIvaInAvereSenzaContoAvere},
               kMsgAvviso,
               kMovCodIva);
}

bool ContDoppia::CalcolaImportiLati(TipoRiga &riga)
{
    const QString importo = ImportoToString(Decimale(riga.CampoDatiGetString(kMovImporto)));
    QString importoDare = importo;
    QString importoAvere = importo;
    QString lato;
    bool cambiato = false;
    if (datiBaseConta.conIva) {
        TipoCalcIva iva(this);
        const bool applicata = iva.CalcolaRiga(riga, importo);
        cambiato = iva.rigaModificata;
        if (applicata) {
            importoDare = iva.csImportoRegContoCompleto;
            importoAvere = iva.csImportoRegContoCompleto;
            if (iva.ivaNegativa) {
                lato = riga.CampoDatiGetString(kMovContoAvere);
                importoAvere = iva.csImportoRegContoSenzaIva;
            } else {
                lato = riga.CampoDatiGetString(kMovContoDare);
                importoDare = iva.csImportoRegContoSenzaIva;
            }
        }
        if (iva.csContoIva.isEmpty() && lato.isEmpty()) {
            lato = riga.CampoDatiGetString(kMovContoAvere);
            if (!riga.CampoDatiGetRef(kMovContoDare).isEmpty())
                lato = riga.CampoDatiGetString(kMovContoDare);
        }
    }
    cambiato |= riga.CampoDatiSetSeDiverso(kMovImportoDare, importoDare);
    cambiato |= riga.CampoDatiSetSeDiverso(kMovImportoAvere, importoAvere);
    cambiato |= riga.CampoDatiSetSeDiverso(kMovContoIvaLato, lato);
    return cambiato;
}

bool ContDoppia::CompletaIvaDaConti(TipoRiga &riga, const PosizioneCella &posizione, bool forzato)
{
    if (tabConti == nullptr)
        return false;
    TipoMovDoppia mov;
    ControllaMovimento(posizione, riga, mov);
    const auto campoConto = [this](const RiferimentoConto &lato, int ncd) {
        return lato.riga >= 0 ? tabConti->GetRighe().At(lato.riga).CampoDatiGetString(ncd)
                              : QString();
    };
    bool cambiato = false;
    if (forzato || riga.CampoDatiGetRef(kMovCodIva).isEmpty()) {
        const QString ivaDare = campoConto(mov.contoDare, kContoCodIva);
        const QString ivaAvere = campoConto(mov.contoAvere, kContoCodIva);
        if (!ivaDare.isEmpty() && !ivaAvere.isEmpty())
            cambiato |= riga.CampoDatiSetSeDiverso(kMovCodIva, QString());
        else if (!ivaDare.isEmpty() || !ivaAvere.isEmpty())
            cambiato |=
                riga.CampoDatiSetSeDiverso(kMovCodIva, ivaDare.isEmpty() ? ivaAvere : ivaDare);
    }
    // The debit account's number wins; a row equal to it keeps it anyway.
    const QString numeroDare = campoConto(mov.contoDare, kContoPartitaIva);
    const QString numeroAvere = campoConto(mov.contoAvere, kContoPartitaIva);
    if (!numeroDare.isEmpty())
        cambiato |= riga.CampoDatiSetSeDiverso(kMovPartitaIva, numeroDare);
    else if (!numeroAvere.isEmpty())
        cambiato |= riga.CampoDatiSetSeDiverso(kMovPartitaIva, numeroAvere);
    return cambiato;
}

void ContDoppia::LeggiMovimentoPerDivisa(const PosizioneCella &posizione,
                                         const TipoRiga &riga,
                                         TipoMovDoppia &mov)
{
    const DatiBaseConta &d = datiBaseConta;
    mov.Inizializza(posizione.riga);
    mov.data = riga.CampoDatiGetString(kMovData);
    if (riga.tipoRiga == 2)
        return;
    if (d.conMultiDivisa)
        mov.importoDivisa = riga.CampoDatiGetString(kMovImportoDivisa);
    const TipoCampoConParti parti = GetTipoCampoConParti();
    for (const auto &lato : {std::make_pair(kMovContoDare, &mov.contoDare),
                             std::make_pair(kMovContoAvere, &mov.contoAvere)}) {
        const QString codice =
            parti.GetPartByIndex(GetCodiceValido(riga.CampoDatiGetRef(lato.first)), 0);
        if (codice.isEmpty())
            continue;
        int trovata = -1;
        if (!TrovaRigaConto(codice, trovata) || trovata < 0)
            continue;
        lato.second->riga = trovata;
        if (d.conMultiDivisa)
            lato.second->testo5 = tabConti->GetRighe().At(trovata).CampoDatiGetString(kContoDivisa);
    }
}

bool ContDoppia::ControllaECompletaDivisa(TipoRiga &riga, const PosizioneCella &posizione)
{
    TipoMovDoppia mov;
    LeggiMovimentoPerDivisa(posizione, riga, mov);
    const ContCampo prima = riga.GetCampiDati();
    CompletaDivisaMovimento(riga, mov);
    return !(riga.GetCampiDati() == prima);
}

bool ContDoppia::CompletaRigaMovimento(TipoRiga &riga, const PosizioneCella &posizione)
{
    const DatiBaseConta &d = datiBaseConta;
    const int c = posizione.campo;
    const bool intera = RigaIntera(c);
    bool cambiato = false;

    // The item's defaults.
    if (c == kMovItem && tabItems != nullptr) {
        QString codice = GetCodiceValido(riga.CampoDatiGetString(kMovItem));
        NormalizzaSegnoCodice(codice);
        int trovata = -1;
        if (!codice.isEmpty() && tabItems->TrovaRiga(kItemId, codice, trovata) && trovata >= 0) {
            const TipoRiga &item = tabItems->GetRighe().At(trovata);
            const std::pair<int, int> campi[] = {{kItemDescrizione, kMovDescrizione},
                                                 {kItemConto, kMovContoAvere},
                                                 {kItemQuantita, kMovQuantitaItem},
                                                 {kItemPrezzo, kMovPrezzo}};
            for (const auto &campo : campi) {
                const QString &valore = item.CampoDatiGetRef(campo.first);
                if (!valore.isEmpty())
                    cambiato |= riga.CampoDatiSetSeDiverso(campo.second, valore);
            }
        }
    }

    if (d.conIva && (c == kMovContoDare || c == kMovContoAvere))
        cambiato |= CompletaIvaDaConti(riga, posizione, true);

    // Quantity times unit price; a quantity alone keeps the amount typed.
    bool importoDaQuantita = false;
    const QString &prezzo = riga.CampoDatiGetRef(kMovPrezzo);
    if (!prezzo.isEmpty()) {
        const QString &quantitaTesto = riga.CampoDatiGetRef(kMovQuantita);
        const CDecimal quantita = quantitaTesto.isEmpty() ? CDecimal(1) : CDecimal(quantitaTesto);
        CDecimal totale = quantita;
        totale *= CDecimal(prezzo);
        if (d.conMultiDivisa)
            importoDaQuantita =
                riga.CampoDatiSetSeDiverso(kMovImportoDivisa, ImportoDivisaToString(totale));
        else
            importoDaQuantita = riga.CampoDatiSetSeDiverso(kMovImporto, ImportoToString(totale));
        cambiato |= importoDaQuantita;
    }

    if (d.conMultiDivisa
        && (intera || importoDaQuantita || c == kMovImporto || c == kMovDivisa
            || c == kMovImportoDivisa || c == kMovCambio))
        cambiato |= ControllaECompletaDivisa(riga, posizione);

    // The VAT columns and the amounts of the sides.
    cambiato |= CalcolaImportiLati(riga);
    return cambiato;
}

bool ContDoppia::RicalcolaMovimentoTabella(bool aggiungi,
                                           const PosizioneCella &posizione,
                                           KDTabDati *tabella,
                                           bool budget)
{
    if (tabella == nullptr || !tabella->GetRighe().IsIndiceValido(posizione.riga))
        return true;
    RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
    const int r = posizione.riga;
    TipoRiga nuova = righe.At(r);
    TipoMovDoppia mov;

    // Before an edit the stored row is only read: its postings leave as they came.
    bool cambiato = false;
    if (aggiungi)
        cambiato = CompletaRigaMovimento(nuova, posizione);
    // A copied or pasted locked row loses its lock data.
    if (aggiungi && !budget)
        cambiato |= RimuoviBloccoRiga(nuova);
    ControllaMovimento(posizione, nuova, mov);

    bool statoCambiato = false;
    if (aggiungi) {
        SegnalaMovimento(tabella, mov);
        cambiato |= ScriviImportiExtra(nuova, mov);
        cambiato |=
            AggiornaDescrizioneConto(mov.contoDare.riga, ID_TAB_CONTI, nuova, kMovDesContoDare);
        cambiato |=
            AggiornaDescrizioneConto(mov.contoAvere.riga, ID_TAB_CONTI, nuova, kMovDesContoAvere);
        if (datiBaseConta.conIva)
            cambiato |=
                AggiornaDescrizioneConto(mov.contoIva.riga, ID_TAB_CONTI, nuova, kMovDesContoIva);
        const RiferimentoConto *const centri[3] = {&mov.cc1, &mov.cc2, &mov.cc3};
        for (int i = 0; i < 3; ++i)
            cambiato |=
                AggiornaDescrizioneConto(centri[i]->riga, ID_TAB_CONTI, nuova, kMovDesCc[i]);
        statoCambiato = tabella->GetMarcatoreRiga(r) != mov.stato;
    }

    if (cambiato && !(nuova.GetCampiDati() == righe.At(r).GetCampiDati())) {
        righe.SetRiga(r, nuova);
        tabella->SetModificato(true);
        tabella->NotifyViewRowsDataChanged(r);
    }
    if (statoCambiato)
        tabella->SetMarcatoreRiga(r, mov.stato);

    if (mov.escluso)
        return true;
    datiBaseConta.gruppiDaRicalcolare = true;
    // Budget amounts reach the accounts through the budget pass.
    if (budget) {
        datiBaseConta.budgetDaRicalcolare = true;
        return true;
    }
    if (datiBaseConta.conIva)
        RegistraContoIva(mov, aggiungi, REGISTRA_DARE_AVERE);
    RegistraContoDare(mov, aggiungi, REGISTRA_DARE_AVERE);
    RegistraContoAvere(mov, aggiungi, REGISTRA_DARE_AVERE);
    RegistraCc3(mov, aggiungi, REGISTRA_DARE_AVERE);
    RegistraCc1(mov, aggiungi, REGISTRA_DARE_AVERE);
    RegistraCc2(mov, aggiungi, REGISTRA_DARE_AVERE);
    if (tabItems != nullptr)
        AggiornaQuantitaItem(mov, aggiungi);
    return true;
}

bool ContDoppia::RicalcolaMovimento(bool aggiungi, const PosizioneCella &posizione)
{
    return RicalcolaMovimentoTabella(aggiungi, posizione, tabMovimenti, false);
}

bool ContDoppia::RicalcolaMovimentoBudget(bool aggiungi, const PosizioneCella &posizione)
{
    return RicalcolaMovimentoTabella(aggiungi, posizione, tabBudget, true);
}

bool ContDoppia::RicalcolaMovimentoJournal(bool, const PosizioneCella &posizione)
{
    return AzzeraColonneCalcolate(posizione);
}
