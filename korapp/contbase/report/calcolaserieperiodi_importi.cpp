#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/services/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/doppiaba/journal/journaltransactions.h"
#include "korapp/doppiaba/journal/journaltransactionsparam.h"
#include "korapp/doppiaba/doppiatext.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <algorithm>

namespace {

using J = JournalTransactions;

constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
constexpr int kFlags = 1019;
constexpr int kLarghezzaColonna = 280;
constexpr int kAttributoSorgente = 210;
constexpr int kAttributoPeriodo = 102;
const QString kSenzaSegmento = QStringLiteral("{}");

} // namespace

int CalcolaSeriePeriodi::ClassificaData(const QString &data,
                                        const QString &apertura,
                                        const DatiSelezionaPeriodo &periodo)
{
    if (apertura == QLatin1String("1"))
        return 2;
    if (!periodo.periodoSpecificato || periodo.IsNelPeriodo(data))
        return 3;
    if (periodo.IsPrimaDelPeriodo(data))
        return 2;
    return 0;
}

void CalcolaSeriePeriodi::CalcolaSerieImporti()
{
    WaitToolGuard attesa(2 * serie.size());
    for (const SerieCalcolo &s : qAsConst(serie)) {
        if (s.differenza != 0)
            continue;
        AggiungiColonneSerie(s);
        Passo();
        CaricaMovimentiSerie(s);
        Passo();
    }
}

void CalcolaSeriePeriodi::AggiungiColonneSerie(const SerieCalcolo &s)
{
    const KorCartella *cartella = contabilita->GetCartella();
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    const CArrotonda arrotonda = ArrotondaDocumento();
    struct Definizione
    {
        int offset;
        ColumnTexts testi;
        int sorgente;
    };
    const Definizione colonne[] = {
        {OFFSET_APERTURA, ColumnTexts(ContaText(ContaText::CD_CONTI_IMP_APER), lingua), 1030},
        {OFFSET_DARE, ColumnTexts(DoppiaText(DoppiaText::CD_CONTI_IMP_PERIODO_DARE), lingua), 1031},
        {OFFSET_AVERE,
         ColumnTexts(DoppiaText(DoppiaText::CD_CONTI_IMP_PERIODO_AVERE), lingua),
         1032},
        {OFFSET_SALDO, ColumnTexts(ContaText(ContaText::CD_CONTI_IMP_SALDO), lingua), 1033},
        {OFFSET_MOVIMENTO, ColumnTexts(ContaText(ContaText::CD_CONTI_IMP_MOV), lingua), 1034},
    };
    const bool budget = s.tipo == SerieCalcolo::TIPO_BUDGET;
    const QString suffisso = (s.valuta ? QStringLiteral("Currency") : QString())
                             + (budget ? QStringLiteral("Budget") : QString()) + QLatin1Char('_')
                             + QString::number(s.id);
    for (const Definizione &d : colonne) {
        TipoDefCampo defCampo(TipoDefCampo::IMPORTO);
        defCampo.arrotondamento = arrotonda;
        TipoColonna colonna(d.testi, s.ncdBase + d.offset, defCampo, kLarghezzaColonna);
        colonna.SetNomeCampo(d.testi.nome + suffisso);
        colonna.SetNomeCampoXML(d.testi.nomeXML + suffisso);
        colonna.SetIntestazione1(
            (budget ? QStringLiteral("Budget ") : QString()) + d.testi.intestazione
            + QLatin1Char(' ')
            + (s.valuta ? QStringLiteral("Currency") : contabilita->datiBaseConta.divisaBase));
        colonna.SetIntestazione2(s.periodo.GetTestoPeriodo());
        colonna.SetAttributo(kAttributoSorgente, QString::number(d.sorgente));
        colonna.SetAttributo(kAttributoPeriodo,
                             s.periodo.periodoSpecificato ? s.periodo.AbbrevPeriodo_Get()
                                                          : QString());
        colonna.SetDiSistema(true);
        colonna.SetDiSistemaProtetto(true);
        if (tabellaConti) {
            tabellaConti->AggiungiCampo(colonna);
            if (!s.valuta)
                totaliConti.insert(colonna.GetNrCampoDati(), arrotonda);
        }
        if (tabellaCategorie) {
            tabellaCategorie->AggiungiCampo(colonna);
            if (!s.valuta)
                totaliCategorie.insert(colonna.GetNrCampoDati(), arrotonda);
        }
    }
}

void CalcolaSeriePeriodi::CaricaMovimentiSerie(const SerieCalcolo &s)
{
    if (!journal)
        return;
    const RigaList &righe = journal->GetRighe();
    const int campoImporto = s.valuta ? J::J_AMOUNT_ACCOUNT_CURRENCY : J::J_AMOUNT;
    const int livelli = journal->param.addSegmenti
                            ? std::min(journal->GetMaxLivelloSegmento(), J::NumeroSegmenti)
                            : 0;
    const QString tipo = QString::number(s.tipo);
    WaitToolGuard attesa(righe.Count());
    for (int r = 0; r < righe.Count(); ++r) {
        Passo();
        const TipoRiga &riga = righe.At(r);
        if (riga.CampoDatiGetRef(J::J_ORIGIN_TYPE) != tipo
            || riga.CampoDatiGetRef(J::J_ORIGIN_FILE) != s.chiaveAnno)
            continue;
        if (s.condizioneAttiva
            && !s.condizione.CondizioneVera(riga.CampoDatiGetRef(s.condizione.campoChiave)))
            continue;
        if (escludiSenzaData && J::IsMovimentoSenzaData(riga))
            continue;
        const int classe = ClassificaData(
            riga.CampoDatiGetRef(J::J_DATE), riga.CampoDatiGetRef(J::J_OPERATION_TYPE), s.periodo);
        if (classe == 0)
            continue;
        if (s.livelloSegmento >= 1) {
            const QString &segmento = riga.CampoDatiGetRef(J::J_SEGMENT1 - 1 + s.livelloSegmento);
            const bool passa = segmento.isEmpty() ? s.segmentiSelezionati.contains(kSenzaSegmento)
                                                        || s.segmentiSelezionati.contains(QString())
                                                  : s.segmentiSelezionati.contains(segmento);
            if (!passa)
                continue;
        }
        const QString &importo = riga.CampoDatiGetRef(campoImporto);
        SommaImporto(s, riga.CampoDatiGetString(J::J_ACCOUNT), importo, classe);
        for (int i = 1; i <= livelli; ++i) {
            const QString &segmento = riga.CampoDatiGetRef(J::J_SEGMENT1 - 1 + i);
            const QString prefisso(i, QLatin1Char(':'));
            if (!segmento.isEmpty()) {
                SommaImporto(s, prefisso + segmento, importo, classe);
            } else {
                const QString vuoto = prefisso + kSenzaSegmento;
                if (TrovaRigaConto(vuoto))
                    SommaImporto(s, vuoto, importo, classe);
            }
        }
    }
}

TipoRiga *CalcolaSeriePeriodi::TrovaRigaConto(const QString &conto)
{
    for (KDTabDati *tabella : {tabellaConti.get(), tabellaCategorie.get()}) {
        int indice = -1;
        if (tabella && tabella->TrovaRiga(kConto, conto, indice))
            return &tabella->GetRigaList(RigaList::IdListaBase).At(indice);
    }
    return nullptr;
}

void CalcolaSeriePeriodi::SommaImporto(const SerieCalcolo &s,
                                       const QString &conto,
                                       const QString &importo,
                                       int classe)
{
    if (importo.isEmpty())
        return;
    TipoRiga *riga = TrovaRigaConto(conto);
    if (!riga) {
        // Once per account and run: a repeated budget row would repeat it.
        if (!conto.isEmpty() && !contiSegnalati.contains(conto)) {
            contiSegnalati.insert(conto);
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                messaggi->AggiungiMsgTestoExtra(
                    ContaMsg(ContaMsg::CONTONONTR), conto, contabilita->GetCartella());
        }
        return;
    }
    const CArrotonda arrotonda = ArrotondaDocumento();
    const CDecimal valore = CStringNumero::ConvToDecimal(importo);
    const auto somma = [&](int offset, const CDecimal &v, int operazione) {
        riga->CampoDatiSetDecimal(s.ncdBase + offset, v, arrotonda, operazione);
    };
    somma(OFFSET_SALDO, valore, 1);
    if (classe == 2) {
        somma(OFFSET_APERTURA, valore, 1);
    } else if (classe == 3) {
        somma(OFFSET_MOVIMENTO, valore, 1);
        if (valore.GetSign() > 0)
            somma(OFFSET_DARE, valore, 1);
        else
            somma(OFFSET_AVERE, valore, 2);
    }
}

void CalcolaSeriePeriodi::RicalcolaTotaliTabella(KDTabDati *tabella,
                                                 const QMap<int, CArrotonda> &totali)
{
    if (!tabella)
        return;
    IndiceChiavi indice(ArrotondaDocumento());
    indice.colonnaGruppo = kGruppo;
    indice.colonnaSommaIn = kGr;
    indice.colonnaFlags = kFlags;
    indice.Unisci(totali);
    RicalcoloTabella::RicalcolaDataUnit(indice, tabella);
}
