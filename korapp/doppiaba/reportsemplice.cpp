/*
 * Builds a report with one table of accounts and one of categories for a single period. Calcola
 * computes one series, copies the accounts and categories to list into the flat row list righe,
 * and fills in totals, result and percentages there; the Crea methods then turn those rows into
 * document nodes. Each row carries its section and its type, by which the later steps find it, and
 * the ids of the total rows tie the details to their sums. The steps depend on each other in that
 * order, and CreaReport adds nothing to the document until the computation has succeeded.
 */
#include "korapp/doppiaba/reportsemplice.h"

#include "base/document/korcartella.h"
#include "base/document/ricalcolotabella.h"
#include "base/reportstyle/cssstylesheet.h"
#include "base/services/idialoghi.h"
#include "base/services/indicechiavi.h"
#include "base/services/msgmgr.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/cassamsg.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/paginareport.h"
#include "korapp/contbase/report/reportsempliceopzioni.h"
#include "korapp/contbase/report/styletable.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace {

using O = ReportSempliceOpzioni;

// Field numbers of the tables read here: the last one belongs to the transactions table, the
// others to the accounts and categories tables.
constexpr int kNcdConto = 1011;
constexpr int kNcdDescrizione = 1012;
constexpr int kNcdBudget = 1035;
constexpr int kNcdPrecedente = 1037;
constexpr int kNcdCategoriaMovimento = 1350;

// Ids of the closing rows. TrovaRigaId finds a row by them, and the two TOT ids are also written
// in CAMPO_TOTALE of the details, which makes the recalculation add the details into that row.
const QString kTotConti = QStringLiteral("TOT_CONTI");
const QString kUtileConti = QStringLiteral("UTILE_CONTI");
const QString kTotCat = QStringLiteral("TOT_CAT");
const QString kUtileCat = QStringLiteral("UTILE_CAT");
const QString kDifferenza = QStringLiteral("DIFFERENZA");

// Does nothing when no wait tool is active.
void Passo()
{
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

// The section and the type are stored as text, to be read back with Intero. They decide where, and
// whether, CreaTabella prints the row.
TipoRiga NuovaRiga(int sezione, int tipo)
{
    TipoRiga riga;
    riga.CampoDatiSetString(ReportSemplice::CAMPO_SEZIONE, QString::number(sezione));
    riga.CampoDatiSetString(ReportSemplice::CAMPO_TIPO, QString::number(tipo));
    return riga;
}

int Intero(const TipoRiga &riga, int campo)
{
    return CStringNumero::ConvToi(riga.CampoDatiGetString(campo));
}

// The columns of a report table; budget and previous year only for categories.
struct Colonna
{
    // Classes of the table column and of its header and total cells; the percentage cells of
    // detail rows use the plain "percentage" class instead.
    const char *classi;
    int campo;
    const char *nodo;
};

// The order matters: the accounts table takes the first four entries and the categories table all
// six. An entry inserted among the first four shifts that cut, and the counts in CreaTabella have
// to follow.
constexpr Colonna kColonne[] = {
    {"amount opening", ReportSemplice::CAMPO_IMPORTO1, "amount1"},
    {"percentage opening", ReportSemplice::CAMPO_PERC1, "perc1"},
    {"amount balance", ReportSemplice::CAMPO_IMPORTO2, "amount2"},
    {"percentage balance", ReportSemplice::CAMPO_PERC2, "perc2"},
    {"amount budget", ReportSemplice::CAMPO_BUDGET, "budget"},
    {"amount previous", ReportSemplice::CAMPO_PRECEDENTE, "previous"},
};

// Tells the fields whose value is printed as it is stored from the amounts, which are converted to
// the local form.
bool IsPercentuale(int campo)
{
    return campo == ReportSemplice::CAMPO_PERC1 || campo == ReportSemplice::CAMPO_PERC2;
}

} // namespace

ReportSemplice::ReportSemplice(ContBase *applicazione, ReportSempliceOpzioni *opzioni)
    : applicazione(applicazione)
    , opzioni(opzioni)
    , calcolo(std::make_unique<CalcolaSeriePeriodi>(applicazione))
{}

ReportSemplice::~ReportSemplice() = default;

// Folds 0 and negative answers into -1, so that callers have a single value to test for a missing
// series.
int ReportSemplice::ColonnaSerie(int id) const
{
    const int ncd = calcolo->GetNcdSerie(id, 0);
    return ncd > 0 ? ncd : -1;
}

// The values of a series sit in consecutive columns: with the first at 2000, offset 3 gives 2003.
// A missing first column must not have the offset added, since -1 + 3 would point to column 2.
int ReportSemplice::ColonnaOffset(int offset) const
{
    // Without a series every column reads as empty.
    const int prima = ColonnaSerie(idSerie);
    return prima < 0 ? -1 : prima + offset;
}

bool ReportSemplice::CreaReport(Report::DocumentNode *documento, Report::CssStyleSheet *sheet)
{
    return CreaReport(documento, sheet, QMarginsF());
}

bool ReportSemplice::CreaReport(Report::DocumentNode *documento,
                                Report::CssStyleSheet *sheet,
                                const QMarginsF &marginiMinimi)
{
    // The computation comes before the first change to the sheet or the document. If it fails, for
    // example because the user declines to go on with a difference, both are left as they were.
    if (documento == nullptr || sheet == nullptr || !Calcola())
        return false;
    ApplicaStile(sheet, PaginaReport::MarginiStampabili(opzioni->ccMargini, marginiMinimi));
    CreaIntestazionePagina(documento);
    CreaPiePagina(documento);
    if (opzioni->conPaginaIniziale)
        CreaPaginaIniziale(documento);
    CreaCorpo(documento);
    return true;
}

// The order is fixed: the rows are copied from the computed series, the totals add up the rows,
// and the percentages divide by the totals. Inizializza clears the results of an earlier run, so
// the method can be called again. It returns false without application or options, or when the
// user stops at the difference.
bool ReportSemplice::Calcola()
{
    if (applicazione == nullptr || opzioni == nullptr)
        return false;
    Inizializza();
    ControllaRegistrazioniSenzaData();
    CreaRigheConti();
    CreaRigheCategorie();
    if (!CalcolaTotali())
        return false;
    CalcolaPercentuali();
    return true;
}

void ReportSemplice::Inizializza()
{
    // differenza matters most here: CalcolaTotali sets it only when the two results disagree, and
    // a value left from an earlier run would bring the difference row back into the report.
    for (QString *importo : {&differenza,
                             &aperturaConti,
                             &saldoConti,
                             &entrate,
                             &uscite,
                             &variazionePatrimonio,
                             &utile,
                             &totalePrecedente,
                             &totaleBudget})
        importo->clear();
    righe = RigaList();
    // Stays -1 when AggiungiSerie finds nothing to add; the column lookups then answer -1 as well.
    idSerie = -1;
    calcolo->Azzera();
    JournalTransactionsParam parametri;
    parametri.addOpeningAmounts = true;
    parametri.addTransactions = true;
    parametri.addAccountInfo = true;
    parametri.addSegmenti = false;
    parametri.addSeparateLineForCostCenters = false;
    // Neither the budget nor the previous year is computed by the series. CreaRigheCategorie reads
    // both from fixed columns of the categories table.
    parametri.addBudget = false;
    parametri.includiAnnoPrecedente = false;
    calcolo->ImpostaJournal(parametri);
    // The series can be added only once the journal is set, because AggiungiSerie looks at the
    // journal and at its current year; the computation then works on the series added.
    AggiungiSerie();
    calcolo->Calcola();
}

void ReportSemplice::AggiungiSerie()
{
    // Leaving without a series is not an error: the report is still made, with its header and
    // total rows but without period amounts.
    if (!calcolo->GetJournal() || !calcolo->HaAnnoCorrente())
        return;
    // Worked on as a copy, so that a period that cannot be resolved leaves the options unchanged.
    DatiSelezionaPeriodo periodo = opzioni->periodo;
    if (!periodo.ImpostaDaPeriodo(DatiSelezionaPeriodo::CreaDaDocumento(applicazione), false))
        return;
    // When the options specify no period, the resolved one is written back to them; a specified
    // period is kept as it was entered.
    if (!opzioni->periodo.periodoSpecificato)
        opzioni->periodo = periodo;
    SerieCalcolo serie;
    serie.tipo = SerieCalcolo::TIPO_EFFETTIVO;
    serie.periodo = periodo;
    serie.abbreviazionePeriodo = periodo.AbbrevPeriodo_Get();
    // The same key by which ControllaRegistrazioniSenzaData picks the year to warn about.
    serie.chiaveAnno = QStringLiteral("C");
    idSerie = calcolo->AggiungiSerie(serie);
}

void ReportSemplice::ControllaRegistrazioniSenzaData()
{
    const auto &journal = calcolo->GetJournal();
    MsgMgr *messaggi = ToolMgr::GetMsgMgr();
    if (!journal || messaggi == nullptr)
        return;
    const auto &files = journal->GetInfoFiles();
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // Only the year the series reads is of interest; transactions without date in the other
        // years raise no message. One message is enough, so the search ends here.
        if (it.value().movimentiSenzaData && it.key() == QLatin1String("C")) {
            messaggi->AggiungiMsgCartella(
                ContaMsg(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa),
                applicazione->GetCartella());
            return;
        }
    }
}

// Appends the accounts section in four parts: header, details, total and result. All but the
// details are added even when there is no accounts table, because the later steps look for them by
// type or id.
void ReportSemplice::CreaRigheConti()
{
    TipoRiga intestazione = NuovaRiga(SEZIONE_CONTI, RIGA_INTESTAZIONE);
    const bool periodo = opzioni->IsPeriodoSpecificato();
    intestazione.CampoDatiSetString(CAMPO_DESCRIZIONE, opzioni->GetTesto(O::TXT_CONTI_TIT));
    intestazione.CampoDatiSetString(CAMPO_IMPORTO1,
                                    periodo ? opzioni->csInt_Conti_Importo1Periodo
                                            : opzioni->csInt_Conti_Importo1);
    intestazione.CampoDatiSetString(CAMPO_IMPORTO2,
                                    periodo ? opzioni->csInt_Conti_Importo2Periodo
                                            : opzioni->csInt_Conti_Importo2);
    intestazione.CampoDatiSetString(CAMPO_PERC1, opzioni->GetTesto(O::TXT_PERC_TIT));
    intestazione.CampoDatiSetString(CAMPO_PERC2, opzioni->GetTesto(O::TXT_PERC_TIT));
    righe.AppendRiga(intestazione, true);

    if (const KDTabDati *tabella = calcolo->GetTabellaConti()) {
        const RigaList &conti = tabella->GetRighe();
        const int ncdApertura = ColonnaApertura();
        const int ncdSaldo = ColonnaSaldo();
        const int ncdDare = ColonnaDare();
        const int ncdAvere = ColonnaAvere();
        const bool precedente = opzioni->IsSaldoPrecedenteVisibile();
        for (int r = 0; r < conti.Count(); ++r) {
            Passo();
            const TipoRiga &conto = conti.At(r);
            const QString numero = conto.CampoDatiGetString(kNcdConto);
            // Lets through only codes classed as CODICE_CONTO. Rows of other kinds stay out of the
            // list and therefore out of the totals.
            if (GetTipoContoDaCodice(numero) != CODICE_CONTO)
                continue;
            const QString apertura = conto.CampoDatiGetString(ncdApertura);
            const QString saldo = conto.CampoDatiGetString(ncdSaldo);
            // Any one of these reasons lists the account. One with 200 on both the debit and the
            // credit side, and with opening and closing balance empty, appears only if
            // conMovimentoConto or conSaldiAZero is set, or if it has a visible previous balance.
            const bool elenca =
                !saldo.isEmpty() || !apertura.isEmpty() || opzioni->conSaldiAZero
                || (precedente && !conto.CampoDatiGetString(kNcdPrecedente).isEmpty())
                || (opzioni->conMovimentoConto
                    && (!conto.CampoDatiGetString(ncdDare).isEmpty()
                        || !conto.CampoDatiGetString(ncdAvere).isEmpty()));
            if (!elenca)
                continue;
            TipoRiga dettaglio = NuovaRiga(SEZIONE_CONTI, RIGA_DETTAGLIO);
            // Names the row this one is added into; without it the account would be printed but
            // missing from the total.
            dettaglio.CampoDatiSetString(CAMPO_TOTALE, kTotConti);
            dettaglio.CampoDatiSetString(CAMPO_NUMERO, numero);
            dettaglio.CampoDatiSetString(CAMPO_DESCRIZIONE,
                                         conto.CampoDatiGetString(kNcdDescrizione));
            dettaglio.CampoDatiSetString(CAMPO_IMPORTO1, apertura);
            dettaglio.CampoDatiSetString(CAMPO_IMPORTO2, saldo);
            dettaglio.stile = conto.stile;
            dettaglio.SetMarkId(conto.GetMarkId());
            righe.AppendRiga(dettaglio, true);
        }
    }

    // Added without amounts: CalcolaTotali fills them from the details that name this id.
    TipoRiga totale = NuovaRiga(SEZIONE_CONTI, RIGA_TOTALE);
    totale.CampoDatiSetString(CAMPO_ID, kTotConti);
    totale.CampoDatiSetString(CAMPO_DESCRIZIONE, opzioni->GetTesto(O::TXT_CONTI_TOT));
    righe.AppendRiga(totale, true);
    // Has no description yet, because the text for profit or loss depends on a sign known only
    // after the totals.
    TipoRiga risultato = NuovaRiga(SEZIONE_CONTI, RIGA_RISULTATO);
    risultato.CampoDatiSetString(CAMPO_ID, kUtileConti);
    righe.AppendRiga(risultato, true);
}

// Same layout as the accounts section, plus a closing row for the difference between the two
// results. A category has one movement for the period instead of two balances, and its sign
// decides the amount column.
void ReportSemplice::CreaRigheCategorie()
{
    TipoRiga intestazione = NuovaRiga(SEZIONE_CATEGORIE, RIGA_INTESTAZIONE);
    intestazione.CampoDatiSetString(CAMPO_DESCRIZIONE, opzioni->GetTesto(O::TXT_CAT_TIT));
    intestazione.CampoDatiSetString(CAMPO_IMPORTO1, opzioni->GetTesto(O::TXT_CAT_TIT_IMPORTO1));
    intestazione.CampoDatiSetString(CAMPO_PERC1, opzioni->GetTesto(O::TXT_PERC_TIT));
    intestazione.CampoDatiSetString(CAMPO_IMPORTO2, opzioni->GetTesto(O::TXT_CAT_TIT_IMPORTO2));
    intestazione.CampoDatiSetString(CAMPO_PERC2, opzioni->GetTesto(O::TXT_PERC_TIT));
    intestazione.CampoDatiSetString(CAMPO_BUDGET, opzioni->GetTesto(O::TXT_BUDGET));
    intestazione.CampoDatiSetString(CAMPO_PRECEDENTE, opzioni->csInt_Cat_Prec);
    righe.AppendRiga(intestazione, true);

    if (const KDTabDati *tabella = calcolo->GetTabellaCategorie()) {
        const RigaList &categorie = tabella->GetRighe();
        const int ncdMovimento = ColonnaMovimento();
        const int ncdDare = ColonnaDare();
        const int ncdAvere = ColonnaAvere();
        const bool conPrecedente = opzioni->IsSaldoPrecedenteVisibile();
        for (int r = 0; r < categorie.Count(); ++r) {
            Passo();
            const TipoRiga &categoria = categorie.At(r);
            const QString numero = categoria.CampoDatiGetString(kNcdConto);
            if (GetTipoContoDaCodice(numero) != CODICE_CONTO)
                continue;
            const QString budget = categoria.CampoDatiGetString(kNcdBudget);
            const QString precedente = categoria.CampoDatiGetString(kNcdPrecedente);
            const QString movimento = categoria.CampoDatiGetString(ncdMovimento);
            // Reasons for listing a category, as for the accounts but without an opening balance.
            // A budget amount alone does not bring a category into the list.
            const bool elenca = !movimento.isEmpty() || opzioni->conSaldiAZero
                                || (conPrecedente && !precedente.isEmpty())
                                || (opzioni->conMovimentoConto
                                    && (!categoria.CampoDatiGetString(ncdDare).isEmpty()
                                        || !categoria.CampoDatiGetString(ncdAvere).isEmpty()));
            if (!elenca)
                continue;
            TipoRiga dettaglio = NuovaRiga(SEZIONE_CATEGORIE, RIGA_DETTAGLIO);
            dettaglio.CampoDatiSetString(CAMPO_TOTALE, kTotCat);
            dettaglio.CampoDatiSetString(CAMPO_NUMERO, numero);
            dettaglio.CampoDatiSetString(CAMPO_DESCRIZIONE,
                                         categoria.CampoDatiGetString(kNcdDescrizione));
            dettaglio.CampoDatiSetString(CAMPO_BUDGET, budget);
            dettaglio.CampoDatiSetString(CAMPO_PRECEDENTE, precedente);
            // Negative movements go to the second amount column without their sign, the others to
            // the first. Movements of 300 and -120 give 300 in the first column and 120 in the
            // second, so both totals add up positive amounts and CalcolaTotali can subtract one
            // from the other.
            if (CStringNumero::ImportoGetSign(movimento) < 0)
                dettaglio.CampoDatiSetString(CAMPO_IMPORTO2,
                                             CStringNumero::ImportoSetSegnoPositivo(movimento));
            else
                dettaglio.CampoDatiSetString(CAMPO_IMPORTO1, movimento);
            dettaglio.stile = categoria.stile;
            dettaglio.SetMarkId(categoria.GetMarkId());
            righe.AppendRiga(dettaglio, true);
        }
    }

    TipoRiga totale = NuovaRiga(SEZIONE_CATEGORIE, RIGA_TOTALE);
    totale.CampoDatiSetString(CAMPO_ID, kTotCat);
    totale.CampoDatiSetString(CAMPO_DESCRIZIONE, opzioni->GetTesto(O::TXT_CAT_TOT));
    righe.AppendRiga(totale, true);
    TipoRiga risultato = NuovaRiga(SEZIONE_CATEGORIE, RIGA_RISULTATO);
    risultato.CampoDatiSetString(CAMPO_ID, kUtileCat);
    righe.AppendRiga(risultato, true);
    // Appended whether or not there is a difference, since that is known only later; CreaTabella
    // leaves the row out while differenza is empty.
    TipoRiga diff = NuovaRiga(SEZIONE_CATEGORIE, RIGA_DIFFERENZA);
    diff.CampoDatiSetString(CAMPO_ID, kDifferenza);
    diff.CampoDatiSetString(CAMPO_DESCRIZIONE, opzioni->GetTesto(O::TXT_DIFFERENZA));
    righe.AppendRiga(diff, true);
}

// Returns the first row with this id, or null. The details have no CAMPO_ID and so cannot match
// one of the ids above. The pointer leads into righe: use it before rows are added or the list is
// replaced.
TipoRiga *ReportSemplice::TrovaRigaId(const QString &id)
{
    for (int r = 0; r < righe.Count(); ++r)
        if (righe.At(r).CampoDatiGetString(CAMPO_ID) == id)
            return &righe.At(r);
    return nullptr;
}

// Computes a - b in decimals and returns it in the application's amount format. Both results
// compared in CalcolaTotali come from here, so their texts have the same form.
QString ReportSemplice::Sottrai(const QString &a, const QString &b) const
{
    CDecimal risultato(a);
    risultato -= CDecimal(b);
    return applicazione->ImportoToString(risultato);
}

// Searches the whole transactions table of the document, not just the report's period, and stops
// at the first row with a category. Without a document or a table the answer is false.
bool ReportSemplice::HaMovimentiConCategoria() const
{
    const KorCartella *cartella = applicazione->GetCartella();
    const KDTabDati *movimenti =
        cartella ? cartella->GetDataUnit(ContBase::ID_TAB_MOVIMENTI) : nullptr;
    if (movimenti == nullptr)
        return false;
    const RigaList &lista = movimenti->GetRighe();
    for (int r = 0; r < lista.Count(); ++r)
        if (!lista.At(r).CampoDatiGetString(kNcdCategoriaMovimento).isEmpty())
            return true;
    return false;
}

// Adds the details into the total rows, derives the result of each section and compares the two.
// It returns false only when the user refuses to go on with a difference. The rows of both
// sections must already be in righe.
bool ReportSemplice::CalcolaTotali()
{
    const KorCartella *cartella = applicazione->GetCartella();
    // Uses the rounding set in the document, or a default one when there is no document.
    IndiceChiavi indice(cartella ? cartella->GetParametri().arrotonda : CArrotonda());
    // Links the rows for the sums: the amounts of a row are added into the row whose CAMPO_ID
    // equals its CAMPO_TOTALE. Only the four fields added below are summed; the percentages are
    // worked out later from the totals.
    indice.colonnaGruppo = CAMPO_ID;
    indice.colonnaSommaIn = CAMPO_TOTALE;
    for (int campo : {CAMPO_IMPORTO1, CAMPO_IMPORTO2, CAMPO_BUDGET, CAMPO_PRECEDENTE})
        indice.Aggiungi(campo);
    RicalcoloTabella::RicalcolaRighe(indice, righe, nullptr);

    const QString cento = QStringLiteral("100.0");
    if (TipoRiga *tot = TrovaRigaId(kTotConti)) {
        aperturaConti = tot->CampoDatiGetString(CAMPO_IMPORTO1);
        saldoConti = tot->CampoDatiGetString(CAMPO_IMPORTO2);
        // A total is 100 percent of itself by definition, but an empty total shows no percentage.
        if (!aperturaConti.isEmpty())
            tot->CampoDatiSetString(CAMPO_PERC1, cento);
        if (!saldoConti.isEmpty())
            tot->CampoDatiSetString(CAMPO_PERC2, cento);
    }
    // Closing less opening balances: 1200 at the start and 1500 at the end give a change of 300.
    variazionePatrimonio = Sottrai(saldoConti, aperturaConti);
    if (TipoRiga *tot = TrovaRigaId(kTotCat)) {
        entrate = tot->CampoDatiGetString(CAMPO_IMPORTO1);
        uscite = tot->CampoDatiGetString(CAMPO_IMPORTO2);
        // The previous-year and budget totals move from the total row to the result row: they are
        // read here, removed from this row and set on the kUtileCat row below. Removing them first
        // would lose the sums.
        totalePrecedente = tot->CampoDatiGetString(CAMPO_PRECEDENTE);
        totaleBudget = tot->CampoDatiGetString(CAMPO_BUDGET);
        tot->CampoDatiRemove(CAMPO_PRECEDENTE);
        tot->CampoDatiRemove(CAMPO_BUDGET);
        if (!entrate.isEmpty())
            tot->CampoDatiSetString(CAMPO_PERC1, cento);
        if (!uscite.isEmpty())
            tot->CampoDatiSetString(CAMPO_PERC2, cento);
    }
    // Both columns hold positive amounts, so a plain subtraction gives the result, negative for a
    // loss.
    utile = Sottrai(entrate, uscite);

    // The change of the accounts should equal the result of the categories: 300 against 280 leaves
    // a difference of 20. When no transaction carries a category the comparison says nothing, so
    // neither the question nor the difference row appears.
    if (variazionePatrimonio != utile && HaMovimentiConCategoria()) {
        if (!ToolMgr::GetDialoghi()->questionMsg(CassaMsg(CassaMsg::REP_MESS_ERR_DIFFUTILE)))
            return false;
        differenza = Sottrai(variazionePatrimonio, utile);
    }

    if (TipoRiga *r = TrovaRigaId(kUtileConti)) {
        r->CampoDatiSetString(CAMPO_IMPORTO2, variazionePatrimonio);
        // The text follows the sign, and a change of zero takes the profit text.
        r->CampoDatiSetString(
            CAMPO_DESCRIZIONE,
            opzioni->GetTesto(CStringNumero::ImportoGetSign(variazionePatrimonio) < 0
                                  ? O::TXT_CONTI_PERDITA
                                  : O::TXT_CONTI_UTILE));
    }
    if (TipoRiga *r = TrovaRigaId(kUtileCat)) {
        r->CampoDatiSetString(CAMPO_IMPORTO2, utile);
        r->CampoDatiSetString(CAMPO_DESCRIZIONE,
                              opzioni->GetTesto(CStringNumero::ImportoGetSign(utile) < 0
                                                    ? O::TXT_CAT_PERDITA
                                                    : O::TXT_CAT_UTILE));
        r->CampoDatiSetString(CAMPO_PRECEDENTE, totalePrecedente);
        r->CampoDatiSetString(CAMPO_BUDGET, totaleBudget);
    }
    // An empty value is set here when the results agree or were not compared.
    if (TipoRiga *r = TrovaRigaId(kDifferenza))
        r->CampoDatiSetString(CAMPO_IMPORTO2, differenza);
    return true;
}

void ReportSemplice::CalcolaPercentuali()
{
    // The bases lose their sign, so that a percentage keeps the sign of its own amount: -50
    // against a total of -200 is measured against 200 and gives -25, not 25.
    const QString basiConti[] = {CStringNumero::ImportoSetSegnoPositivo(aperturaConti),
                                 CStringNumero::ImportoSetSegnoPositivo(saldoConti)};
    const QString basiCategorie[] = {CStringNumero::ImportoSetSegnoPositivo(entrate),
                                     CStringNumero::ImportoSetSegnoPositivo(uscite)};
    for (int r = 0; r < righe.Count(); ++r) {
        Passo();
        TipoRiga &riga = righe.At(r);
        const int tipo = Intero(riga, CAMPO_TIPO);
        // Total rows already have their 100.0 from CalcolaTotali, and in header rows the same
        // fields hold column titles, which would be overwritten. The difference row gets no
        // percentage.
        if (tipo != RIGA_DETTAGLIO && tipo != RIGA_RISULTATO)
            continue;
        const QString *basi =
            Intero(riga, CAMPO_SEZIONE) == SEZIONE_CONTI ? basiConti : basiCategorie;
        // The first amount column is measured against the first base and the second against the
        // second: an account closing at 250 out of a total of 1000 gets 25 percent of the closing
        // balances.
        riga.CampoDatiSetString(
            CAMPO_PERC1,
            CalcolaPercentuale(riga.CampoDatiGetString(CAMPO_IMPORTO1), basi[0], 1, 1000));
        riga.CampoDatiSetString(
            CAMPO_PERC2,
            CalcolaPercentuale(riga.CampoDatiGetString(CAMPO_IMPORTO2), basi[1], 1, 1000));
    }
}

void ReportSemplice::ApplicaStile(Report::CssStyleSheet *sheet, const MarginiPagina &margini) const
{
    const DatiStileReport &stile = opzioni->parametriStile;
    const bool periodo = opzioni->IsPeriodoSpecificato();
    // The header test uses header line 4 itself, whatever the period.
    const std::array<QString, 4> intestazioni = {opzioni->csIntestazione1,
                                                 opzioni->csIntestazione2,
                                                 opzioni->csIntestazione3,
                                                 opzioni->csIntestazione4};
    // Class names of the columns not to show. CreaTabella builds every column of its section
    // whatever the options say, so showing or hiding is decided here, and the names must match the
    // classes used there.
    QStringList nascoste;
    if (!opzioni->conNumeriConto)
        nascoste << QStringLiteral("accountnr");
    if (!opzioni->conPercentuali)
        nascoste << QStringLiteral("percentage");
    // With a period specified the budget and previous-year columns go, even if their options are
    // on.
    if (!opzioni->conBudget || periodo)
        nascoste << QStringLiteral("budget");
    if (!opzioni->conSaldoPrecedente || periodo)
        nascoste << QStringLiteral("previous");
    PaginaReport::ApplicaStileBuilder(sheet,
                                      margini,
                                      stile,
                                      intestazioni,
                                      opzioni->conData || opzioni->conNumeriPagina,
                                      nascoste,
                                      true);
    // The styles of the document's own accounts and categories tables are added after the general
    // ones, unless the options remove the base formatting. A table the document does not have is
    // skipped.
    if (!stile.rimuoviFormattazioneBase && applicazione->GetCartella() != nullptr) {
        for (int id : {ContBase::ID_TAB_CONTI, ContBase::ID_TAB_CATEGORIE})
            if (const KDTabDati *tabella = applicazione->GetCartella()->GetDataUnit(id))
                StyleTable(tabella).buildStyleSheet(sheet);
    }
}

// Shared by the page header and the initial page, so both show the same four lines. Only the
// fourth depends on whether a period is specified.
std::array<QString, 4> ReportSemplice::Intestazioni() const
{
    return {opzioni->csIntestazione1,
            opzioni->csIntestazione2,
            opzioni->csIntestazione3,
            opzioni->IsPeriodoSpecificato() ? opzioni->csIntestazione4Periodo
                                            : opzioni->csIntestazione4};
}

void ReportSemplice::CreaIntestazionePagina(Report::DocumentNode *documento) const
{
    PaginaReport::CreaIntestazionePagina(documento, Intestazioni());
}

void ReportSemplice::CreaPiePagina(Report::DocumentNode *documento) const
{
    PaginaReport::CreaPiePagina(documento, opzioni->conData, opzioni->conNumeriPagina);
}

void ReportSemplice::CreaPaginaIniziale(Report::DocumentNode *documento) const
{
    PaginaReport::CreaPaginaIniziale(documento, Intestazioni());
}

void ReportSemplice::CreaCorpo(Report::DocumentNode *documento) const
{
    if (opzioni->stampaConti) {
        Report::TableNode *tabella = documento->AddTable();
        tabella->SetTestSection(QStringLiteral("accounts"));
        CreaTabella(tabella, SEZIONE_CONTI);
    }
    if (opzioni->stampaCategorie) {
        // The break separates the two tables, so it is left out when the accounts are not printed;
        // otherwise the report would begin with an empty page.
        if (opzioni->stampaConti && opzioni->finePaginaDopoConti)
            documento->AddPageBreak();
        Report::TableNode *tabella = documento->AddTable();
        tabella->SetTestSection(QStringLiteral("categories"));
        CreaTabella(tabella, SEZIONE_CATEGORIE);
    }
}

// Goes through righe three times, for the header, the details and the closing rows, and each time
// takes only the rows of the given section. Rows of a kind keep the order in which they were
// appended.
void ReportSemplice::CreaTabella(Report::TableNode *tabella, int sezione) const
{
    // Number of leading entries of kColonne to print: the accounts stop before budget and previous
    // year.
    const int colonne = sezione == SEZIONE_CATEGORIE ? 6 : 4;
    const QString zero = opzioni->GetTesto(O::TXT_IMPORTOZERO);
    // An amount that shows nothing in the local form shows the zero label.
    const auto importo = [&zero](const QString &valore) {
        const QString locale = CStringNumero::ConvSNumToLocal(valore);
        return locale.isEmpty() ? zero : locale;
    };

    // The number and description columns come before those of kColonne, which makes 6 columns for
    // accounts and 8 for categories. Header and closing rows have no number, so their description
    // spans two columns to keep the amounts aligned.
    tabella->AddColumnNode(QStringLiteral("accountnr"));
    tabella->AddColumnNode(QStringLiteral("description"));
    for (int c = 0; c < colonne; ++c)
        tabella->AddColumnNode(QLatin1String(kColonne[c].classi));
    for (int r = 0; r < righe.Count(); ++r) {
        const TipoRiga &riga = righe.At(r);
        if (Intero(riga, CAMPO_SEZIONE) != sezione || Intero(riga, CAMPO_TIPO) != RIGA_INTESTAZIONE)
            continue;
        Report::TableRowNode *intestazione = tabella->AddHeaderRow();
        intestazione->SetTestSection(QStringLiteral("header"));
        intestazione
            ->AddCell(riga.CampoDatiGetString(CAMPO_DESCRIZIONE), QStringLiteral("description"), 2)
            ->SetTestNode(QStringLiteral("title"));
        for (int c = 0; c < colonne; ++c)
            intestazione
                ->AddCell(riga.CampoDatiGetString(kColonne[c].campo),
                          QLatin1String(kColonne[c].classi))
                ->SetTestNode(QLatin1String(kColonne[c].nodo));
        // A section has one header row, so the search ends with the first.
        break;
    }

    for (int r = 0; r < righe.Count(); ++r) {
        const TipoRiga &riga = righe.At(r);
        if (Intero(riga, CAMPO_SEZIONE) != sezione || Intero(riga, CAMPO_TIPO) != RIGA_DETTAGLIO)
            continue;
        QString classi = QStringLiteral("account");
        // A key of 0 adds no class; a key of 5 gives "account rs5".
        if (riga.GetChiaveStile() != 0)
            classi += QStringLiteral(" rs") + QString::number(riga.GetChiaveStile());
        Report::TableRowNode *dettaglio = tabella->AddRow(classi);
        const QString numero = riga.CampoDatiGetString(CAMPO_NUMERO);
        dettaglio->SetTestSection(QStringLiteral("acc_") + numero);
        dettaglio->AddCell(numero, QStringLiteral("accountnr"))->SetTestNode(QStringLiteral("nr"));
        dettaglio
            ->AddCell(riga.CampoDatiGetString(CAMPO_DESCRIZIONE), QStringLiteral("description"))
            ->SetTestNode(QStringLiteral("descr"));
        for (int c = 0; c < colonne; ++c) {
            const Colonna &colonna = kColonne[c];
            const QString valore = riga.CampoDatiGetString(colonna.campo);
            QString testo;
            // Percentages are printed as stored. An empty previous-year amount stays blank in a
            // detail row, while the other amounts show the zero label when they are empty.
            if (IsPercentuale(colonna.campo))
                testo = valore;
            else if (colonna.campo == CAMPO_PRECEDENTE)
                testo = CStringNumero::ConvSNumToLocal(valore);
            else
                testo = importo(valore);
            const QString classe = IsPercentuale(colonna.campo) ? QStringLiteral("percentage")
                                                                : QLatin1String(colonna.classi);
            dettaglio->AddCell(testo, classe)->SetTestNode(QLatin1String(colonna.nodo));
        }
    }

    for (int r = 0; r < righe.Count(); ++r) {
        const TipoRiga &riga = righe.At(r);
        const int tipo = Intero(riga, CAMPO_TIPO);
        // Relies on the order of the row types: header and detail below RIGA_TOTALE, then total,
        // result and difference one after the other.
        if (Intero(riga, CAMPO_SEZIONE) != sezione || tipo < RIGA_TOTALE)
            continue;
        // Without a difference the row would show only a zero label, so it is left out.
        if (tipo == RIGA_DIFFERENZA && differenza.isEmpty())
            continue;
        // Indexed by the distance from RIGA_TOTALE: 0 for the total, 1 for the result, 2 for the
        // difference. A new type after these needs an entry here, or the index runs past the end
        // of the array.
        static const char *const kClassiTotali[] = {"level1", "profit", "should-be-zero"};
        Report::TableRowNode *totale = tabella->AddRow(
            QStringLiteral("group ") + QLatin1String(kClassiTotali[tipo - RIGA_TOTALE]));
        totale->SetTestSection(QStringLiteral("tot_") + QString::number(tipo));
        totale
            ->AddCell(riga.CampoDatiGetString(CAMPO_DESCRIZIONE), QStringLiteral("description"), 2)
            ->SetTestNode(QStringLiteral("descr"));
        for (int c = 0; c < colonne; ++c) {
            const Colonna &colonna = kColonne[c];
            const QString valore = riga.CampoDatiGetString(colonna.campo);
            // Unlike in the details, the previous-year amount also takes the zero label here when
            // it is empty. That includes the category total row, whose budget and previous-year
            // sums CalcolaTotali has moved to the result row.
            totale
                ->AddCell(IsPercentuale(colonna.campo) ? valore : importo(valore),
                          QLatin1String(colonna.classi))
                ->SetTestNode(QLatin1String(colonna.nodo));
        }
    }
}
