/*
 * Turns the accounting journal into a single-entry journal table with progressive numbers, an
 * amount carried forward, totals and a running balance. CreaTabella drives the steps: it fetches
 * the journal into the member that NumeraRighe reads, numbers a copy of its rows, filters them by
 * period while summing, then computes the balance. The document's table is touched after the rows
 * are complete, and the views are set last. The order matters: numbers are given before the
 * filter, and the balance needs the carried-forward row already in first place.
 */
#include "korapp/contbase/selection/singleentryjournalbuilder.h"

#include "base/document/korcartella.h"
#include "base/services/waittoolguard.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/tipocolonna.h"
#include "base/table/tiporiga.h"
#include "base/table/vista.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/selection/accountingcalc.h"
#include "korapp/contbase/selection/singleentryjournal_param.h"
#include "system/appmsg.h"
#include "system/apptext.h"
#include "system/cdecimal.h"
#include "system/struccampichiavisort.h"

#include <memory>

namespace {

constexpr int kData = 1010;
constexpr int kDoc = 1011;
constexpr int kDescrizione = 1012;
constexpr int kDataDoc = 1015;
constexpr int kProgressivo = 2004;
constexpr int kTipoConto = 2007;
constexpr int kTipoOperazione = 2010;
constexpr int kConto = 2015;
constexpr int kDescrizioneConto = 2018;
constexpr int kImporto = 2024;
constexpr int kDare = 2030;
constexpr int kAvere = 2031;
constexpr int kSaldo = 2034;
constexpr int kOperazioneIva = 2100;

constexpr int kApertura = 1;
constexpr int kMovimento = 3;
constexpr int kVistaBase = 1;
constexpr int kVistaIva = 14;

// Gives false when the work must stop, either because the step fails or because the user canceled.
// Without a wait tool the work goes on.
bool Avanza(const WaitToolGuard &attesa)
{
    WaitTool *tool = attesa.GetWaitTool();
    return tool == nullptr || (tool->Step() && !tool->IsCanceled());
}

QString Testo(const CDecimal &valore)
{
    // Zero becomes an empty text, so a total of 0 leaves its cell blank.
    return valore.IsZero() ? QString() : valore.GetAsQString(false);
}

// Drops field 1100, fields 1110 to 1126 with both ends included, and field 1142. This covers the
// six columns that ImpostaViste shows in the VAT view.
void RimuoviCampiIva(TipoRiga &riga)
{
    riga.CampoDatiRemove(1100);
    for (int ncd = 1110; ncd <= 1126; ++ncd)
        riga.CampoDatiRemove(ncd);
    riga.CampoDatiRemove(1142);
}

TipoRiga RigaTotale(const QString &data, const QString &testo, const CDecimal &d, const CDecimal &a)
{
    TipoRiga riga;
    riga.CampoDatiSetString(kData, data);
    riga.CampoDatiSetString(kDescrizioneConto, testo);
    riga.CampoDatiSetString(kDare, Testo(d));
    riga.CampoDatiSetString(kAvere, Testo(a));
    // CalcolaSaldoProgressivo recognises the rows made here by this style, so a total row without
    // it would be added to the balance.
    riga.stile = SingleEntryJournalBuilder::StileTotali;
    return riga;
}

void Intesta(Vista &vista, int ncd, const char *intestazione, const char *descrizione)
{
    // The column is edited as a copy and takes effect when it is set back into the view.
    TipoColonna colonna = vista.GetColonnaByNcd(ncd);
    colonna.SetIntestazione1(QString::fromUtf8(intestazione));
    colonna.SetDescrizione(QString::fromUtf8(descrizione));
    vista.SetColonna(colonna, true);
}

} // namespace

SingleEntryJournalBuilder::SingleEntryJournalBuilder(ContBase *contabilita,
                                                     SingleEntryJournal_Param *parametri)
    : contabilita(contabilita)
    , parametri(parametri)
{}

SingleEntryJournalBuilder::~SingleEntryJournalBuilder() = default;

KDTabDati *SingleEntryJournalBuilder::CreaTabella()
{
    KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    if (cartella == nullptr || cartella->GetLangModule() == nullptr || parametri == nullptr)
        return nullptr;
    const LangModule *lingua = cartella->GetLangModule();
    WaitToolGuard attesa(AppMsg(AppMsg::RICALCOLOINCORSO), 3);

    // Kept in a member because NumeraRighe and the column setup below read it; this must come
    // before both.
    journal = contabilita->GetJournal(ParametriJournal());
    if (!journal || !journal->IsCompleto())
        return nullptr;
    if (WaitTool *tool = attesa.GetWaitTool(); tool != nullptr && tool->IsCanceled())
        return nullptr;

    // The rows are built apart: a cancel leaves the table as it was.
    RigaList righe;
    righe.idLista = RigaList::IdListaBase;
    if (!RiempiTabella(NumeraRighe(), righe) || !Avanza(attesa))
        return nullptr;
    CalcolaSaldoProgressivo(righe);

    KDTabDati *tabella = cartella->GetDataUnit(ID_TAB);
    // Owns a newly made table until the document takes it, so leaving early would delete it. An
    // existing table is reused, and nuova then stays null.
    std::unique_ptr<KDTabDati> nuova;
    if (tabella == nullptr) {
        nuova = std::make_unique<KDTabDati>(cartella, ID_TAB);
        tabella = nuova.get();
    }
    // The Italian VAT journal shares table 160: its columns, views and
    // settings never carry over.
    ListaViste viste;
    Vista campi = journal->GetColonne();
    campi.SetNrVista(kVistaBase);
    viste.SetVista(campi);
    tabella->NotifyViewBeginResetTable();
    tabella->SetListaViste(viste);
    tabella->NotifyViewEndResetTable();
    tabella->SetTabellaOrigine(ContBase::ID_TAB_MOVIMENTI);
    tabella->SetSalvaDati(false);
    tabella->SetSalvaStruttura(false);
    tabella->SetVisibile(true);
    tabella->SetTesti(ColumnTexts(ContaText(ContaText::CAPTION_SINGLEENTRYJOURNAL), lingua));
    tabella->SetOrdine(97);
    QString periodo;
    const DatiSelezionaPeriodo &p = parametri->periodo;
    // Without a specified period the heading has no period text; with one, GetTestoPeriodo stands
    // in when the description is empty.
    if (p.periodoSpecificato) {
        periodo = p.DescrizionePeriodo(false, lingua);
        if (periodo.isEmpty())
            periodo = p.GetTestoPeriodo();
    }
    tabella->SetIntestazione(QStringLiteral("Libro giornale ") + periodo);
    // Rows and views change within one reset, so the attached views are not told of the new rows
    // before the columns are in place.
    tabella->NotifyViewBeginResetTable();
    tabella->SetRighe(righe);
    ImpostaViste(tabella);
    tabella->NotifyViewEndResetTable();
    // A new table joins the document once it is filled. After release the pointer in tabella still
    // refers to it and can be returned.
    if (nuova)
        cartella->AggiungiDataUnit(nuova.release());
    // The result is ignored: the table is complete, so a cancel comes too late to matter.
    Avanza(attesa);
    return tabella;
}

JournalTransactionsParam SingleEntryJournalBuilder::ParametriJournal()
{
    JournalTransactionsParam param;
    // Opening amounts are requested whatever includiApertura says; NumeraRighe and RiempiTabella
    // apply that option to the rows.
    param.addOpeningAmounts = true;
    param.addTransactions = true;
    param.addSegmenti = true;
    param.addSeparateLineForCostCenters = true;
    param.addAccountInfo = true;
    param.addBudget = false;
    return param;
}

RigaList SingleEntryJournalBuilder::NumeraRighe() const
{
    RigaList copia = journal->GetRighe();
    const int colonnaSort = parametri->periodo.ncdCampoPerSort;
    // A sort column below 1 keeps the journal's own order. The sort comes before the numbering, so
    // the numbers follow the sorted order.
    if (colonnaSort >= 1) {
        StruCampiChiaviSort chiavi;
        chiavi.campoChiave[0] = colonnaSort;
        chiavi.ascendente[0] = true;
        copia.Sort(chiavi);
    }
    // Numbers are given before RiempiTabella filters by period, so they do not restart with it:
    // with 40 numbered rows ahead of it, the next one gets 41 even if it is the first one shown.
    int numero = 0;
    for (int i = 0; i < copia.Count(); ++i) {
        TipoRiga &riga = copia.At(i);
        // The copy reads the journal row's fields and keeps only what it sets.
        AccountingCalc::SuRigaJournal(riga);
        const int tipo = riga.CampoDatiGetRef(kTipoOperazione).toInt();
        if (tipo == kMovimento || (tipo == kApertura && parametri->includiApertura))
            riga.CampoDatiSetString(kProgressivo, QString::number(++numero));
    }
    return copia;
}

// Sorts the numbered rows into three groups: those before the period are only summed, those inside
// it are copied and summed, and the others are left out. Returns false on cancel, with righe
// partly filled, so the caller must discard it.
bool SingleEntryJournalBuilder::RiempiTabella(const RigaList &numerate, RigaList &righe) const
{
    const KorCartella *cartella = contabilita->GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    const DatiSelezionaPeriodo &periodo = parametri->periodo;
    CDecimal dare;
    CDecimal avere;
    CDecimal riportoDare;
    CDecimal riportoAvere;
    QString ultimaData;
    WaitToolGuard attesa(QString(), numerate.Count());
    for (int i = 0; i < numerate.Count(); ++i) {
        if (!Avanza(attesa))
            return false;
        const TipoRiga &origine = numerate.At(i);
        if (origine.CampoDatiGetRef(kTipoConto) != QLatin1String("1"))
            continue;
        const QString &data = origine.CampoDatiGetRef(kData);
        // Taken ahead of the opening and period tests, so it is the date of the last row of type
        // "1" in list order, shown or not. It dates the totals when no period end is available.
        ultimaData = data;
        const bool apertura = origine.CampoDatiGetRef(kTipoOperazione).toInt() == kApertura;
        // Opening rows that are not wanted count neither in the carried amounts nor in the totals.
        if (apertura && !parametri->includiApertura)
            continue;
        const CDecimal d(origine.CampoDatiGetRef(kDare));
        const CDecimal a(origine.CampoDatiGetRef(kAvere));
        if (periodo.IsPrimaDelPeriodo(data)) {
            riportoDare += d;
            riportoAvere += a;
        } else if (!periodo.periodoSpecificato || periodo.IsNelPeriodo(data)) {
            TipoRiga copia(origine);
            // The opening text goes on the copy; the numbered source row stays as it is.
            if (apertura)
                copia.CampoDatiSetString(
                    kDescrizione,
                    ContaText(ContaText::SINGLEENTRYJOURNAL_RIGAAPERTURA).GetText(lingua));
            righe.AppendRiga(copia, true);
            dare += d;
            avere += a;
        }
    }
    // In an accounting with VAT, rows without a value in field 2100 lose their VAT fields, so the
    // VAT view shows figures just on rows that have one. The total rows are added afterwards and
    // never get these fields.
    if (contabilita->datiBaseConta.conIva) {
        for (int i = 0; i < righe.Count(); ++i) {
            if (righe.At(i).CampoDatiGetRef(kOperazioneIva).isEmpty())
                RimuoviCampiIva(righe.At(i));
        }
    }
    const QString fine = periodo.periodoSpecificato && !periodo.GetDataFine().isEmpty()
                             ? periodo.GetDataFine()
                             : ultimaData;
    righe.AppendRiga(RigaTotale(fine, QStringLiteral("Totale"), dare, avere), true);
    // Both sums must be zero to skip the carried row and the grand total. A carried 100 debit and
    // 100 credit balance out, yet both rows are still added.
    if (riportoDare.IsZero() && riportoAvere.IsZero())
        return true;
    // Placed first so that the running balance starts from it. CalcolaSaldoProgressivo looks for
    // this exact text, so the two literals must change together.
    righe.InserisciRiga(0,
                        RigaTotale(periodo.GetDataInizio(),
                                   QStringLiteral("Riporto precedente"),
                                   riportoDare,
                                   riportoAvere),
                        true);
    // With 100 debit before the period and 50 inside it, "Totale" shows 50, "Riporto precedente"
    // 100 and "Totale complessivo" 150.
    CDecimal totaleDare = dare;
    totaleDare += riportoDare;
    CDecimal totaleAvere = avere;
    totaleAvere += riportoAvere;
    righe.AppendRiga(
        RigaTotale(fine, QStringLiteral("Totale complessivo"), totaleDare, totaleAvere), true);
    return true;
}

void SingleEntryJournalBuilder::CalcolaSaldoProgressivo(RigaList &righe) const
{
    const KorCartella *cartella = contabilita->GetCartella();
    const CArrotonda arrotonda = cartella->GetParametri().arrotonda;
    CDecimal saldo;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QString &testo = riga.CampoDatiGetRef(kDescrizioneConto);
        // The carried-forward row has the totals style too, so its text sets it apart.
        const bool riporto =
            riga.stile == StileTotali && testo == QLatin1String("Riporto precedente");
        // The other total rows repeat amounts already added, and counting them would double the
        // balance.
        if (riga.stile == StileTotali && !riporto)
            continue;
        saldo += CDecimal(riga.CampoDatiGetRef(kDare));
        saldo -= CDecimal(riga.CampoDatiGetRef(kAvere));
        // Rounded at each row, so the next row continues from the figure shown. A carried 100
        // debit, then 50 debit and 30 credit give 100, 150 and 120.
        saldo = saldo.Arrotonda(arrotonda);
        riga.CampoDatiSetString(kSaldo, saldo.GetAsQString(arrotonda, false));
    }
}

void SingleEntryJournalBuilder::ImpostaViste(KDTabDati *tabella) const
{
    const KorCartella *cartella = contabilita->GetCartella();
    const LangModule *lingua = cartella->GetLangModule();
    // Without double entry the table keeps the single view that CreaTabella took from the
    // journal's columns.
    if (!contabilita->IsContDoppia())
        return;
    Vista base = tabella->GetListaViste().GetVista();
    base.SetNrVista(kVistaBase);
    base.SetDiSistema(true);
    base.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTABASE), lingua), true);
    // Hiding everything first means that the columns listed below are the full set of the base
    // view, whatever the journal had visible.
    base.NascondiTutteColonne(true);
    for (int ncd : {kData,
                    kDataDoc,
                    kDoc,
                    kDescrizione,
                    kConto,
                    kDescrizioneConto,
                    kDare,
                    kAvere,
                    kSaldo,
                    kProgressivo})
        base.SetColonnaVisibile(ncd, true);
    // Each target position is looked up after the move before it, because a move shifts the other
    // columns; reordering these lines can change the layout.
    base.SpostaColonna(kProgressivo, base.GetPosByNcd(kData));
    base.SpostaColonna(kDescrizione, base.GetPosByNcd(kDare) + 1);
    base.SpostaColonna(kDataDoc, base.GetPosByNcd(kDoc) + 1);
    Intesta(base, kProgressivo, "N. Prog.", "Numero Progressivo");
    Intesta(base, kData, "Data reg.", "Data registrazione");
    Intesta(base, kDescrizione, "Des movimento", "Descrizione movimento");

    ListaViste viste = tabella->GetListaViste();
    // The field definitions are copied out before the list is emptied, then put back ahead of the
    // views.
    const Vista campi = viste.GetCampi();
    viste.Svuota();
    viste.SetCampi(campi);
    viste.SetVista(base);
    if (contabilita->datiBaseConta.conIva) {
        // Starts as a copy of the finished base view, so it inherits its columns, order and
        // headings, and changes to it leave the base view alone.
        Vista iva = base;
        iva.SetNrVista(kVistaIva);
        iva.SetNomi(ColumnTexts(ContaText(ContaText::MOV_NOMEVISTA_IVACOMPLETA), lingua), true);
        const int colonneIva[] = {1112, 1100, 1115, 1116, 1126, 1117};
        // The first VAT column goes to the position of the amount column, and each later one right
        // after the column just placed, so the array order is the order on screen.
        int posizione = base.GetPosByNcd(kImporto);
        for (int ncd : colonneIva) {
            iva.SetColonnaVisibile(ncd, true);
            iva.SpostaColonna(ncd, posizione);
            posizione = iva.GetPosByNcd(ncd) + 1;
        }
        viste.AggiungiVista(iva);
    }
    // The base view is the one opened, even when the VAT view was added.
    viste.SetVistaCorrente(kVistaBase);
    // The work above was done on local copies; this call puts it into the table.
    tabella->SetListaViste(viste);
}
