/*
 * Adds up journal amounts per account and segment in two working tables and totals them into
 * groups. Callers register series and set a journal, then call Calcola, and afterwards
 * CreaTabellaRisultato or its category twin to hand the rows to the document. Calcola reloads the
 * tables, gives each plain series its own five columns, scans the journal once per series and
 * totals last. The scan finds its target row through indiceConti, which holds row numbers and so
 * is valid only for the rows loaded in the same run.
 */
#include "korapp/contbase/calcolaserieperiodi.h"

#include "base/document/korcartella.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/services/ricalcolotabella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/tipocolonna.h"
#include "base/table/tipodefcampo.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journaltransactions.h"
#include "korapp/contbase/journaltransactionsparam.h"
#include "korapp/doppiaba/doppiatext.h"
#include "system/appmsg.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

#include <algorithm>

namespace {

using J = JournalTransactions;

// Field numbers in the accounts and categories rows. kConto supplies the keys of indiceConti; the
// other three tell the totalling where group, sum-in and flags are.
constexpr int kGruppo = 1010;
constexpr int kConto = 1011;
constexpr int kGr = 1014;
constexpr int kFlags = 1019;
constexpr int kLarghezzaColonna = 280;
// Attribute numbers under which a series column records its source column and the abbreviation of
// its period.
constexpr int kAttributoSorgente = 210;
constexpr int kAttributoPeriodo = 102;
// Stands for "no segment", both in a segment selection and in row ids: the row for entries without
// a level 2 segment has the id "::{}".
const QString kSenzaSegmento = QStringLiteral("{}");

// Advances whichever progress tool is current, if there is one. The answer is ignored, so a cancel
// does not interrupt the calculation here.
void Passo()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

} // namespace

// ArrotondaDocumento reads contabilita, so that member has to stay declared before arrotondamento:
// members are initialised in the order of their declaration.
CalcolaSeriePeriodi::CalcolaSeriePeriodi(ContBase *contabilita)
    : contabilita(contabilita)
    , arrotondamento(2, ArrotondaDocumento().GetMode())
{}

CalcolaSeriePeriodi::~CalcolaSeriePeriodi() = default;

// The document's own rounding comes first, then that of the base currency, then a default one when
// there is no accounting at all.
CArrotonda CalcolaSeriePeriodi::ArrotondaDocumento() const
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (cartella)
        return cartella->GetParametri().arrotonda;
    return contabilita ? contabilita->datiBaseConta.arrotondaDivisaBase : CArrotonda();
}

void CalcolaSeriePeriodi::Azzera()
{
    serie.clear();
    // Restarts together with the series, so the next one registered gets id 1 and column 25000
    // again.
    prossimoNcd = PrimoNcdSerie;
    totaliConti.clear();
    totaliCategorie.clear();
}

// Without accounting the journal becomes null, and Calcola then does nothing.
void CalcolaSeriePeriodi::ImpostaJournal(const JournalTransactionsParam &parametri)
{
    journal = contabilita ? contabilita->GetJournal(parametri, false)
                          : QSharedPointer<JournalTransactions>();
}

void CalcolaSeriePeriodi::ImpostaJournal(
    const QSharedPointer<JournalTransactions> &journalCalcolato)
{
    journal = journalCalcolato;
}

// Series are removed only all together, so size + 1 is never an id in use. The third series gets
// id 3 and ncdBase 25000 + 2 * 10 = 25020, which puts its balance in column 25023.
int CalcolaSeriePeriodi::AggiungiSerie(SerieCalcolo serieNuova)
{
    serieNuova.ncdBase = prossimoNcd;
    prossimoNcd += NcdPerSerie;
    serieNuova.id = serie.size() + 1;
    serie.insert(serieNuova.id, serieNuova);
    return serieNuova.id;
}

// For series 2 and OFFSET_SALDO the answer is 25010 + 3 = 25013. The offset is not checked and has
// to stay below NcdPerSerie, or it names a column of the next series.
int CalcolaSeriePeriodi::GetNcdSerie(int id, int offset) const
{
    const auto it = serie.constFind(id);
    return it == serie.constEnd() ? 0 : it->ncdBase + offset;
}

// With a period from January to March, a February row gives 3, one from the December before gives
// 2 and an April row gives 0.
int CalcolaSeriePeriodi::ClassificaData(const QString &data,
                                        const QString &apertura,
                                        const DatiSelezionaPeriodo &periodo)
{
    // Tested before the date, so an opening row stays an opening even if its date lies inside the
    // period or no period is specified.
    if (apertura == QLatin1String("1"))
        return 2;
    if (!periodo.periodoSpecificato || periodo.IsNelPeriodo(data))
        return 3;
    if (periodo.IsPrimaDelPeriodo(data))
        return 2;
    return 0;
}

void CalcolaSeriePeriodi::Calcola()
{
    if (!journal || !contabilita
        || (!contabilita->GetTabellaConti(ContBase::ID_TAB_CONTI)
            && !contabilita->GetTabellaConti(ContBase::ID_TAB_CATEGORIE)))
        return;
    // The rows must be loaded before amounts are added to them, and the totals come last because
    // they are built from the filled rows.
    PreparaTabelle();
    contiSegnalati.clear();
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 4);
    CalcolaSerieImporti();
    Passo();
    RicalcolaTotaliTabella(tabellaConti.get(), totaliConti);
    Passo();
    RicalcolaTotaliTabella(tabellaCategorie.get(), totaliCategorie);
    Passo();
    Passo();
}

// Works with the columns noted by the last Calcola and does not read the journal again. Before the
// first Calcola there are no working tables and nothing happens.
void CalcolaSeriePeriodi::RicalcolaGruppi()
{
    RicalcolaTotaliTabella(tabellaConti.get(), totaliConti);
    RicalcolaTotaliTabella(tabellaCategorie.get(), totaliCategorie);
}

void CalcolaSeriePeriodi::PreparaTabelle()
{
    if (!journal)
        return;
    // Both tables share one index, so it is emptied once before the first of them. Entries from an
    // earlier run would point to rows that are replaced below.
    indiceConti.clear();
    if (contabilita->GetTabellaConti(ContBase::ID_TAB_CONTI))
        PreparaTabella(tabellaConti, ID_TAB_CONTI);
    if (contabilita->GetTabellaConti(ContBase::ID_TAB_CATEGORIE))
        PreparaTabella(tabellaCategorie, ID_TAB_CATEGORIE);
}

// Returns a new table that the caller has to take over: PreparaTabella puts it in a unique_ptr,
// the result methods add it to the document. Without a source table the key columns are not set.
KDTabDati *CalcolaSeriePeriodi::CreaTabellaDocumento(int idTabella, const KDTabDati *sorgente)
{
    KorCartella *cartella = contabilita->GetCartella();
    const bool conti = idTabella == ID_TAB_CONTI;
    auto *tabella = new KDTabDati(cartella, idTabella);
    if (sorgente) {
        tabella->SetNcdChiave1(sorgente->GetNcdChiave1());
        tabella->SetNcdChiave2(sorgente->GetNcdChiave2());
    }
    tabella->SetTabellaOrigine(conti ? ContBase::ID_TAB_CONTI : ContBase::ID_TAB_CATEGORIE);
    tabella->SetOrdine(conti ? 98 : 99);
    tabella->SetTesti(ColumnTexts(
        ContaText(conti ? ContaText::PROSP_CONTI_NOMETAB : ContaText::PROSP_CATEGORIE_NOMETAB),
        cartella ? cartella->GetLangModule() : nullptr));
    return tabella;
}

// The source table must exist; PreparaTabelle checks that before each call. The working table is
// created once, while its views and rows are set again on every run.
void CalcolaSeriePeriodi::PreparaTabella(std::unique_ptr<KDTabDati> &tabella, int idTabella)
{
    const bool conti = idTabella == ID_TAB_CONTI;
    const KDTabDati *sorgente =
        contabilita->GetTabellaConti(conti ? ContBase::ID_TAB_CONTI : ContBase::ID_TAB_CATEGORIE);
    if (!tabella)
        tabella.reset(CreaTabellaDocumento(idTabella, sorgente));
    tabella->SetListaViste(sorgente->GetListaViste());
    // The rows come from the journal, not from the source table, which supplies only the key
    // columns and views.
    tabella->SetRighe(conti ? journal->GetRigheConti() : journal->GetRigheCategorie());
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &id = righe.At(i).CampoDatiGetRef(kConto);
        // The accounts table is indexed first and keeps its rows.
        if (!id.isEmpty() && !indiceConti.contains(id))
            indiceConti.insert(id, qMakePair(tabella.get(), i));
    }
}

void CalcolaSeriePeriodi::CalcolaSerieImporti()
{
    WaitToolGuard attesa(2 * serie.size());
    for (const SerieCalcolo &s : qAsConst(serie)) {
        // A series with a difference set gets neither columns nor amounts here.
        if (s.differenza != 0)
            continue;
        // Columns come first, so that the field numbers used for the amounts already belong to
        // defined columns.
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
    // Ties each offset in the block to its texts and to the number of the source column it stands
    // for.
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
    // Keeps the field names of different series apart: series 1 with actual amounts gets "_1", a
    // budget series with id 3 in account currency "CurrencyBudget_3".
    const QString suffisso = (s.valuta ? QStringLiteral("Currency") : QString())
                             + (budget ? QStringLiteral("Budget") : QString()) + QLatin1Char('_')
                             + QString::number(s.id);
    for (const Definizione &d : colonne) {
        TipoDefCampo defCampo(TipoDefCampo::IMPORTO);
        defCampo.arrotondamento = arrotonda;
        TipoColonna colonna(d.testi, s.ncdBase + d.offset, defCampo, kLarghezzaColonna);
        colonna.SetNomeCampo(d.testi.nome + suffisso);
        colonna.SetNomeCampoXML(d.testi.nomeXML + suffisso);
        // The heading names the base currency, but only the word Currency for amounts in account
        // currency, which can differ from row to row.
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
            // Only base currency columns are noted for totalling; a group may hold accounts in
            // several currencies, whose sum would mean nothing.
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

// Each row has to pass the kind and file test, the date test and the segment filter before its
// amount is added to its account and its segments.
void CalcolaSeriePeriodi::CaricaMovimentiSerie(const SerieCalcolo &s)
{
    if (!journal)
        return;
    const RigaList &righe = journal->GetRighe();
    const int campoImporto = s.valuta ? J::J_AMOUNT_ACCOUNT_CURRENCY : J::J_AMOUNT;
    // Zero when the journal was made without segments, which switches off the segment loop below.
    // The cap keeps the loop within the segment fields a row has.
    const int livelli = journal->param.addSegmenti
                            ? std::min(journal->GetMaxLivelloSegmento(), J::NumeroSegmenti)
                            : 0;
    // The row holds the kind as text, so the number is converted once here instead of for every
    // row.
    const QString tipo = QString::number(s.tipo);
    WaitToolGuard attesa(righe.Count());
    for (int r = 0; r < righe.Count(); ++r) {
        Passo();
        const TipoRiga &riga = righe.At(r);
        if (riga.CampoDatiGetRef(J::J_ORIGIN_TYPE) != tipo
            || riga.CampoDatiGetRef(J::J_ORIGIN_FILE) != s.chiaveAnno)
            continue;
        const int classe = ClassificaData(
            riga.CampoDatiGetRef(J::J_DATE), riga.CampoDatiGetRef(J::J_OPERATION_TYPE), s.periodo);
        if (classe == 0)
            continue;
        if (s.livelloSegmento >= 1) {
            // Level 1 reads J_SEGMENT1 itself and level 2 the field after it.
            const QString &segmento = riga.CampoDatiGetRef(J::J_SEGMENT1 - 1 + s.livelloSegmento);
            // A row without a segment passes if the selection contains "{}" or an empty string.
            const bool passa = segmento.isEmpty() ? s.segmentiSelezionati.contains(kSenzaSegmento)
                                                        || s.segmentiSelezionati.contains(QString())
                                                  : s.segmentiSelezionati.contains(segmento);
            if (!passa)
                continue;
        }
        const QString &importo = riga.CampoDatiGetRef(campoImporto);
        SommaImporto(s, riga.CampoDatiGetString(J::J_ACCOUNT), importo, classe);
        // The same amount also goes to one row per segment level: an entry with segments A and B
        // is added to its account, to ":A" and to "::B".
        for (int i = 1; i <= livelli; ++i) {
            const QString &segmento = riga.CampoDatiGetRef(J::J_SEGMENT1 - 1 + i);
            const QString prefisso(i, QLatin1Char(':'));
            if (!segmento.isEmpty()) {
                SommaImporto(s, prefisso + segmento, importo, classe);
            } else {
                const QString vuoto = prefisso + kSenzaSegmento;
                // Looked up beforehand because a row for missing segments is optional; without
                // this test SommaImporto would report it as a missing account.
                if (indiceConti.contains(vuoto))
                    SommaImporto(s, vuoto, importo, classe);
            }
        }
    }
}

// Adds one amount to the row of the account, in the columns of the series. An empty amount is
// passed over before the lookup, so it does not report a missing account either.
void CalcolaSeriePeriodi::SommaImporto(const SerieCalcolo &s,
                                       const QString &conto,
                                       const QString &importo,
                                       int classe)
{
    if (importo.isEmpty())
        return;
    const auto trovato = indiceConti.constFind(conto);
    if (trovato == indiceConti.constEnd()) {
        // Once per account and run: a repeated budget row would repeat it.
        if (!conto.isEmpty() && !contiSegnalati.contains(conto)) {
            contiSegnalati.insert(conto);
            if (MsgMgr *messaggi = ToolMgr::GetMsgMgr())
                messaggi->AggiungiMsgTestoExtra(
                    ContaMsg(ContaMsg::CONTONONTR), conto, contabilita->GetCartella());
        }
        return;
    }
    // The index holds positions in the base list, so the row has to be fetched from that list.
    TipoRiga &riga = trovato->first->GetRigaList(RigaList::IdListaBase).At(trovato->second);
    const CArrotonda arrotonda = ArrotondaDocumento();
    const CDecimal valore = CStringNumero::ConvToDecimal(importo);
    const auto somma = [&](int offset, const CDecimal &v, int operazione) {
        riga.CampoDatiSetDecimal(s.ncdBase + offset, v, arrotonda, operazione);
    };
    // Every amount enters the balance and also either the opening or the movement. With 100 from
    // before the period, balance and opening change; with -50 inside it, balance, movement and
    // credit do.
    somma(OFFSET_SALDO, valore, 1);
    if (classe == 2) {
        somma(OFFSET_APERTURA, valore, 1);
    } else if (classe == 3) {
        somma(OFFSET_MOVIMENTO, valore, 1);
        // Debit takes positive amounts only. The others go to credit, with operation 2 where the
        // remaining columns use 1.
        if (valore.GetSign() > 0)
            somma(OFFSET_DARE, valore, 1);
        else
            somma(OFFSET_AVERE, valore, 2);
    }
}

// The map decides which columns are totalled. A missing table is passed over, so callers need not
// check which of the two exist.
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

// Reuses the table already in the document and adds one only the first time, so repeated calls
// refresh its views and rows instead of piling up tables.
KDTabDati *CalcolaSeriePeriodi::CreaTabellaRisultato()
{
    // contabilita needs no test of its own: a working table exists only after Calcola has run with
    // the accounting set.
    if (!journal || !tabellaConti || !contabilita->GetCartella())
        return nullptr;
    KorCartella *cartella = contabilita->GetCartella();
    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB_CONTI);
    if (!tabella) {
        tabella = CreaTabellaDocumento(ID_TAB_CONTI,
                                       contabilita->GetTabellaConti(ContBase::ID_TAB_CONTI));
        cartella->AggiungiDataUnit(tabella);
    }
    tabella->SetListaViste(tabellaConti->GetListaViste());
    tabella->SetRighe(tabellaConti->GetRighe());
    return tabella;
}

// The same for the categories; null as well when the document has no categories table, because no
// working table is then made.
KDTabDati *CalcolaSeriePeriodi::CreaTabellaRisultatoCategorie()
{
    if (!journal || !tabellaCategorie || !contabilita->GetCartella())
        return nullptr;
    KorCartella *cartella = contabilita->GetCartella();
    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB_CATEGORIE);
    if (!tabella) {
        tabella = CreaTabellaDocumento(ID_TAB_CATEGORIE,
                                       contabilita->GetTabellaConti(ContBase::ID_TAB_CATEGORIE));
        cartella->AggiungiDataUnit(tabella);
    }
    tabella->SetListaViste(tabellaCategorie->GetListaViste());
    tabella->SetRighe(tabellaCategorie->GetRighe());
    return tabella;
}
