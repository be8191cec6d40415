/*
 * Builds a balance sheet and profit and loss report in two stages: Calcola works out the figures,
 * CreaReport turns them into tables. Calcola fills parallel lists of account rows and classes,
 * turns the signs of classes 2, 4 and 6, and collects totals and results in the totali maps, keyed
 * by column number. CreaReport writes one table per section chosen in the options from those lists
 * and maps, so it needs a finished Calcola. Column number 0 means that there is no series, and its
 * amounts read as empty. Differences between results become messages and do not stop the report.
 */
#include "korapp/doppiaba/reportbilancio.h"

#include "base/document/korcartella.h"
#include "base/services/waittool.h"
#include "base/table/kdtabdati.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/codiceconto.h"
#include "korapp/contbase/contamsg.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/doppiamsg.h"
#include "korapp/contbase/funzionirighe.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/journal/journaltransactionsparam.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/report/paginareport.h"
#include "korapp/contbase/report/reportbilancioopzioni.h"
#include "korapp/contbase/report/styletable.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/tipocontidoppia.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "report/sectionnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/cdecimal.h"
#include "system/cstringnumero.h"

namespace {

using O = ReportBilancioOpzioni;

constexpr int kNcdConto = 1011;
constexpr int kNcdDescrizione = 1012;
constexpr int kNcdClasse = 1013;
// The debit and credit columns are not printed; they help decide whether an account without a
// balance still gets a row.
constexpr int kNcdDare = 1026;
constexpr int kNcdAvere = 1027;
constexpr int kNcdDivisa = 1050;
// Tested for being empty before a currency amount is printed; the amount itself comes from the
// serieDivisa columns.
constexpr int kNcdSaldoDivisa = 1052;
// Documents table: row id and content.

void Passo()
{
    // Progress is optional: without a WaitTool instance the calculation runs on silently.
    if (WaitTool *tool = WaitTool::Instance())
        tool->Step();
}

// Classes 3 and 4 are reported by their movement in the period, the others by their balance.
bool IsContoEconomico(int classe)
{
    return classe == 3 || classe == 4;
}

// The entry for a class sits at index class minus 1, so the order of the entries matters: class 3
// finds "expenses" at index 2.
struct Sezione
{
    const char *nome; // test section of the table
    int titolo;       // ccTesti numbers
    int totale;
};

// Classes 1 to 6.
constexpr Sezione kSezioni[] = {
    {"assets", O::TXT_ATTIVI, O::TXT_TOTATTIVI},
    {"liabilities", O::TXT_PASSIVI, O::TXT_TOTPASSIVI},
    {"expenses", O::TXT_COSTI, O::TXT_TOTCOSTI},
    {"revenues", O::TXT_RICAVI, O::TXT_TOTRICAVI},
    {"offbalance_assets", O::TXT_FUORIBILANCIO_ATTIVI, O::TXT_FUORIBILANCIO_ATTIVI_TOT},
    {"offbalance_liabilities", O::TXT_FUORIBILANCIO_PASSIVI, O::TXT_FUORIBILANCIO_PASSIVI_TOT},
};

} // namespace

// Keeps the pointer to the options rather than a copy: Calcola and CreaReport see whatever the
// caller has set by then, and Calcola may change one of the settings.
ReportBilancio::ReportBilancio(ContBase *applicazione, ReportBilancioOpzioni *opzioni)
    : applicazione(applicazione)
    , opzioni(opzioni)
    , calcolo(std::make_unique<CalcolaSeriePeriodi>(applicazione))
{}

// Defined where CalcolaSeriePeriodi is a complete type, which the smart pointer in calcolo needs
// in order to delete it.
ReportBilancio::~ReportBilancio() = default;

// First column of a series, or -1 when GetNcdSerie gives nothing above zero.
int ReportBilancio::ColonnaSerie(int idSerie) const
{
    const int ncd = calcolo->GetNcdSerie(idSerie, 0);
    return ncd > 0 ? ncd : -1;
}

// Turns the -1 of ColonnaSerie into 0 before the offset is added. Callers test for 0, so a missing
// series must not come out as -1 plus an offset, which could look like a real column.
int ReportBilancio::CampoSerie(int idSerie, int offset) const
{
    const int prima = ColonnaSerie(idSerie);
    return prima < 0 ? 0 : prima + offset;
}

// The column printed as the current amount of a class, also used as the numerator and base of its
// percentages. Both uses have to go through here, or a movement could be divided by a balance.
int ReportBilancio::CampoImporto(int classe) const
{
    return CampoSerie(serieCorrente,
                      IsContoEconomico(classe) ? CalcolaSeriePeriodi::OFFSET_MOVIMENTO
                                               : CalcolaSeriePeriodi::OFFSET_SALDO);
}

// Recalculates everything from scratch, so it can be called again after the options change. The
// steps depend on each other: the series must be added before they are calculated, the rows
// collected before they are totalled, and the results known before the percentages.
void ReportBilancio::Calcola()
{
    if (applicazione == nullptr || opzioni == nullptr)
        return;
    // This writes into the caller's options: in a file without multiple currencies the setting
    // stays off after the call.
    if (!applicazione->datiBaseConta.conMultiDivisa)
        opzioni->conImportiInDivisa = false;
    errori.clear();
    errore = false;
    for (ContCampo &mappa : totali)
        mappa.Svuota();
    // These pointers lead into the accounts table of the previous run, so they go before that
    // table is reset.
    righeConti.clear();
    classiConti.clear();
    // They stay at -1 when AggiungiSerie gives up; the column helpers then return 0 and the later
    // steps work on the account columns alone.
    serieCorrente = serieDivisa = -1;
    calcolo->Azzera();

    JournalTransactionsParam parametri;
    parametri.addOpeningAmounts = true;
    parametri.addTransactions = true;
    parametri.addSegmenti = false;
    parametri.addSeparateLineForCostCenters = false;
    parametri.addBudget = false;
    // The series read the accounts' own rows and the amounts in basic and
    // account currency: the journal rows need no account texts and no
    // transaction-currency columns.
    parametri.addAccountInfo = false;
    parametri.addTransactionCurrency = false;
    parametri.includiAnnoPrecedente = true;
    parametri.periodoBudget = opzioni->periodo;
    // The journal of the last run goes first: a new one is not built while
    // it is still held.
    calcolo->ImpostaJournal(QSharedPointer<JournalTransactions>());
    // Must come before AggiungiSerie, which looks at the journal to decide whether there is
    // anything to report.
    calcolo->ImpostaJournal(parametri);
    AggiungiSerie();
    calcolo->Calcola();

    if (KDTabDati *tabella = calcolo->GetTabellaConti()) {
        RigaList &righe = tabella->GetRigaList(RigaList::IdListaBase);
        for (int r = 0; r < righe.Count(); ++r) {
            TipoRiga &riga = righe.At(r);
            // Rows whose code is not that of a plain account are left out, so their amounts are
            // not counted along with the accounts.
            if (GetTipoContoDaCodice(riga.CampoDatiGetString(kNcdConto)) != CODICE_CONTO)
                continue;
            // The list holds addresses of rows inside the table, not copies. Sign changes and
            // percentages are written through them and read back when printing, so the table's
            // rows must not be moved or removed between Calcola and CreaReport.
            righeConti.append(&riga);
            // Appended together with the row, so that index i means the same account in both
            // lists.
            classiConti.append(ClasseConto(riga, r));
        }
    }
    // CalcolaTotaliClassi turns signs in the rows themselves, so it must run once per calculated
    // table: a second pass would turn them back. CalcolaRisultati then needs the class totals, and
    // CalcolaPercentualiRighe needs the TOT_BILANCIO it sets.
    CalcolaTotaliClassi();
    CalcolaRisultati();
    ControllaTotali();
    CalcolaPercentualiRighe();
}

// Gives -1 for a row that CompilaTipoConto cannot resolve or does not regard as an account. The
// row stays in righeConti, and the later loops pass over it because of the negative class.
int ReportBilancio::ClasseConto(const TipoRiga &riga, int indice) const
{
    TipoContiDoppia conto;
    if (!applicazione->CompilaTipoConto(calcolo->GetTabellaConti(), indice, riga, &conto)
        || !conto.isConto)
        return -1;
    return CStringNumero::ConvToi(riga.CampoDatiGetString(kNcdClasse));
}

// Adds two series over the same period, one for the reported amounts and one for the amounts in
// account currency. An early return leaves both ids at -1.
void ReportBilancio::AggiungiSerie()
{
    // Without the file's own year there is nothing to report.
    if (!calcolo->GetJournal() || !calcolo->HaAnnoCorrente())
        return;
    DatiSelezionaPeriodo periodo = opzioni->periodo;
    DatiSelezionaPeriodo completo = opzioni->periodo;
    // The whole period of the document is worked out even when the user specified another one, so
    // a failure here means no series in either case.
    if (!completo.ImpostaDaPeriodo(DatiSelezionaPeriodo::CreaDaDocumento(applicazione), true))
        return;
    // Without a specified period the series runs over the whole document, while its abbreviation
    // below is still taken from the period in the options.
    if (!opzioni->IsPeriodoSpecificato())
        periodo = completo;
    SerieCalcolo serie;
    serie.tipo = SerieCalcolo::TIPO_EFFETTIVO;
    serie.periodo = periodo;
    serie.abbreviazionePeriodo = opzioni->periodo.AbbrevPeriodo_Get();
    // The same key under which Errori and GetErrori look up the current file in the journal.
    serie.chiaveAnno = QStringLiteral("C");
    serieCorrente = calcolo->AggiungiSerie(serie);
    // The second series differs from the first in this field alone; its amounts are printed after
    // the account's currency code.
    serie.valuta = 1;
    serieDivisa = calcolo->AggiungiSerie(serie);
}

// Turns the signs of liabilities, revenues and off-balance liabilities, then enters each account
// in the total of its class. A liability stored as -500 becomes 500 in its row and counts as 500
// in totali[2], which is why CalcolaRisultati can subtract liabilities from assets.
void ReportBilancio::CalcolaTotaliClassi()
{
    const CArrotonda arrotonda = applicazione->GetCartella()
                                     ? applicazione->GetCartella()->GetParametri().arrotonda
                                     : CArrotonda();
    // Without a series only the account columns take part.
    QList<int> campi;
    // The currency series is included so that its amounts get the same sign as the ones printed
    // beside them.
    for (int id : {serieCorrente, serieDivisa})
        for (int offset :
             {CalcolaSeriePeriodi::OFFSET_SALDO, CalcolaSeriePeriodi::OFFSET_MOVIMENTO})
            if (const int ncd = CampoSerie(id, offset))
                campi.append(ncd);
    campi << NcdSaldo << NcdPrecedente;
    for (int i = 0; i < righeConti.size(); ++i) {
        const int classe = classiConti.at(i);
        if (classe < 0)
            continue;
        TipoRiga &riga = *righeConti.at(i);
        // The sign must be turned before the value is added below, because the total reads it back
        // from the row.
        if (classe == 2 || classe == 4 || classe == 6)
            for (int ncd : campi)
                riga.CampoDatiSetString(
                    ncd, CStringNumero::ImportoInvertiSegno(riga.CampoDatiGetString(ncd)));
        // Class numbers index totali directly, and the results have entries of their own there. A
        // class above 9 gets no total, and CalcolaPercentualiRighe skips it under the same limit.
        if (classe <= 9)
            for (int ncd : campi)
                totali[classe].SetDecimal(ncd, riga.CampoDatiGetString(ncd), arrotonda, 1);
    }
}

QString ReportBilancio::Percentuale(const QString &importo, const QString &base) const
{
    return CalcolaPercentuale(importo, base, 1, 1000);
}

// Works out the result twice, as assets less liabilities and as revenues less expenses, for each
// column, and reports where the two disagree. Assets of 1000 and liabilities of 900 give 100,
// which revenues of 500 and expenses of 400 confirm.
void ReportBilancio::CalcolaRisultati()
{
    const int saldo = CampoSerie(serieCorrente, CalcolaSeriePeriodi::OFFSET_SALDO);
    const int movimento = CampoSerie(serieCorrente, CalcolaSeriePeriodi::OFFSET_MOVIMENTO);
    QList<int> chiavi;
    // Both columns belong to the same series, so one test covers them.
    if (saldo)
        chiavi << saldo << movimento;
    chiavi << NcdSaldo << NcdPrecedente;

    for (int k : chiavi) {
        const QString attivi = totali[1].GetValore(k);
        const QString passivi = totali[2].GetValore(k);
        const QString d = applicazione->ImportoToString(CDecimal(attivi) - CDecimal(passivi));
        totali[TOT_RISULTATO].SetValore(k, d);
        // Decides which side receives the result so that both sides end on the same total. With
        // assets 1000 and liabilities 900, the profit of 100 joins the liabilities and the base is
        // 1000. With 900 and 1000, the loss is shown as a positive 100 under assets and the base
        // is again 1000. If losses belong under liabilities, -100 goes there and the base is 900.
        const bool perditaAttivi =
            CStringNumero::ImportoGetSign(d) < 0 && !opzioni->perditaNeiPassivi;
        const QString base = perditaAttivi ? passivi : attivi;
        const QString risultato = perditaAttivi ? CStringNumero::ImportoSetSegnoPositivo(d) : d;
        // Chosen anew for each column, so a current profit and a previous loss can end up in
        // different maps; the other map stays empty for that column.
        ContCampo &scelta = totali[perditaAttivi ? TOT_PERDITA_ATTIVI : TOT_UTILE_PASSIVI];
        scelta.SetValore(k, risultato);
        // A map has a single percentage, and it belongs to the current balance; the other columns
        // must not overwrite it.
        if (k == saldo)
            scelta.SetValore(NcdPercentuale, Percentuale(risultato, base));
        // The common total of both sides, result included. It is printed as the total of classes 1
        // and 2 and serves as the base of their percentages.
        totali[TOT_BILANCIO].SetValore(k, base);
    }

    for (int k : chiavi) {
        const QString ricavi = totali[4].GetValore(k);
        const QString risultato =
            applicazione->ImportoToString(CDecimal(ricavi) - CDecimal(totali[3].GetValore(k)));
        totali[TOT_RISULTATO_CE].SetValore(k, risultato);
        // Measured on the movement column, because that is the one printed for revenues and
        // expenses: a result of 100 on revenues of 500 is related to 500.
        if (saldo && k == movimento)
            totali[TOT_RISULTATO_CE].SetValore(NcdPercentuale, Percentuale(risultato, ricavi));
        // Compared as text, which works because both sides were formatted by the same
        // ImportoToString.
        if (totali[TOT_RISULTATO].GetValore(k) == risultato)
            continue;
        // A difference is reported for the current balance, and for the previous one if it is
        // shown. In the other columns it passes without a message.
        if (saldo && k == saldo)
            AggiungiErrore(DoppiaMsg::REP_ERR_DIFFUTILEATTUALE);
        else if (k == NcdPrecedente && opzioni->IsSaldoPrecedenteVisibile())
            AggiungiErrore(DoppiaMsg::REP_ERR_DIFFUTILEPREC);
    }
}

// Besides storing the message it sets the flag that Errori returns. Row -1 ties the message to the
// file rather than to one of its rows.
void ReportBilancio::AggiungiErrore(int idMsg)
{
    const DoppiaMsg testo(idMsg);
    MsgItem msg;
    msg.cartella = applicazione->GetCartella();
    msg.riga = -1;
    msg.testo = testo.GetTextProgramma();
    msg.helpId = testo.GetHelpIdErrore();
    errori.append(msg);
    errore = true;
}

// Compares the result with the balance in row 2 of the file's totals table. A specified period is
// left out, since its result need not equal that of the whole file.
void ReportBilancio::ControllaTotali()
{
    if (opzioni->IsPeriodoSpecificato() || applicazione->GetCartella() == nullptr)
        return;
    const KDTabDati *tabTotali = applicazione->GetCartella()->GetDataUnit(ContBase::ID_TAB_TOTALI);
    // Stays empty if the table is absent, and then matches nothing but an empty result.
    QString totale;
    if (tabTotali != nullptr)
        tabTotali->CampoDatiGet(2, NcdSaldo, totale);
    const int saldo = CampoSerie(serieCorrente, CalcolaSeriePeriodi::OFFSET_SALDO);
    const QString risultato = saldo ? totali[TOT_RISULTATO].GetValore(saldo) : QString();
    if (risultato != totale)
        AggiungiErrore(DoppiaMsg::REP_ERR_DIFFUTILETOT);
}

// Relates each account to its base and stores the percentage in the row, where CreaTabellaSezione
// reads it. An asset of 250 is measured against a TOT_BILANCIO of 1000, an expense against the
// total of class 3.
void ReportBilancio::CalcolaPercentualiRighe()
{
    for (int i = 0; i < righeConti.size(); ++i) {
        Passo();
        const int classe = classiConti.at(i);
        if (classe < 0)
            continue;
        const int ncd = CampoImporto(classe);
        if (ncd == 0 || classe > 9)
            continue;
        const ContCampo &base = totali[classe == 1 || classe == 2 ? TOT_BILANCIO : classe];
        TipoRiga &riga = *righeConti.at(i);
        riga.CampoDatiSetString(NcdPercentuale,
                                Percentuale(riga.CampoDatiGetString(ncd), base.GetValore(ncd)));
    }
}

// Also true when no journal exists, for instance before the first Calcola. In that case GetErrori
// may still return an empty list.
bool ReportBilancio::Errori() const
{
    if (errore || !calcolo->GetJournal())
        return true;
    const auto &files = calcolo->GetJournal()->GetInfoFiles();
    const auto corrente = files.constFind(QStringLiteral("C"));
    return corrente != files.cend() && corrente.value().movimentiSenzaData;
}

// The warning about undated transactions is added to a copy, so repeated calls do not pile it up
// in errori.
QList<MsgItem> ReportBilancio::GetErrori() const
{
    QList<MsgItem> lista = errori;
    if (const auto &journal = calcolo->GetJournal()) {
        const auto &files = journal->GetInfoFiles();
        const auto corrente = files.constFind(QStringLiteral("C"));
        if (corrente != files.cend() && corrente.value().movimentiSenzaData) {
            const ContaMsg testo(ContaMsg::wrnRegistrazioneSenzaDataNonInclusaInStampa);
            MsgItem msg;
            msg.cartella = applicazione->GetCartella();
            msg.riga = -1;
            msg.testo = testo.GetTextProgramma();
            msg.helpId = testo.GetHelpIdErrore();
            lista.append(msg);
        }
    }
    return lista;
}

// Uses zero printer margins.
bool ReportBilancio::CreaReport(Report::DocumentNode *documento, Report::CssStyleSheet *sheet)
{
    return CreaReport(documento, sheet, QMarginsF());
}

bool ReportBilancio::CreaReport(Report::DocumentNode *documento,
                                Report::CssStyleSheet *sheet,
                                const QMarginsF &marginiStampante)
{
    // A missing argument writes nothing and still returns true, so the return value does not tell
    // whether a report was produced.
    if (documento == nullptr || sheet == nullptr || opzioni == nullptr)
        return true;
    ApplicaStile(sheet, PaginaReport::MarginiStampabili(opzioni->ccMargini, marginiStampante));
    CreaIntestazionePagina(documento);
    CreaPiePagina(documento);
    if (opzioni->conPaginaIniziale)
        CreaPaginaIniziale(documento);
    CreaSezioni(documento);
    CreaAllegati(documento, sheet);
    applicazione->AzzeraColonnePeriodo();
    return true;
}

// Columns are hidden by style, not left out: CreaTabellaSezione writes all five every time. The
// names listed here must match the classes it gives to its columns and cells.
void ReportBilancio::ApplicaStile(Report::CssStyleSheet *sheet, const MarginiPagina &margini) const
{
    const DatiStileReport &stile = opzioni->parametriStile;
    const std::array<QString, 4> intestazioni = {opzioni->csIntestazione1,
                                                 opzioni->csIntestazione2,
                                                 opzioni->csIntestazione3,
                                                 opzioni->csIntestazione4};
    QStringList nascoste;
    if (!opzioni->conNumeriConto)
        nascoste << QStringLiteral("accountnr");
    if (!opzioni->conPercentuali)
        nascoste << QStringLiteral("percentage");
    if (!opzioni->IsSaldoPrecedenteVisibile())
        nascoste << QStringLiteral("previous");
    PaginaReport::ApplicaStileBuilder(sheet,
                                      margini,
                                      stile,
                                      intestazioni,
                                      opzioni->conData || opzioni->conNumeriPagina,
                                      nascoste,
                                      false);
    if (!stile.rimuoviFormattazioneBase && applicazione->GetCartella() != nullptr)
        if (const KDTabDati *conti =
                applicazione->GetCartella()->GetDataUnit(ContBase::ID_TAB_CONTI))
            StyleTable(conti).buildStyleSheet(sheet);
}

// The fourth line has its own text when a period is specified. The page header and the initial
// page both take their lines from here.
std::array<QString, 4> ReportBilancio::Intestazioni() const
{
    return {opzioni->csIntestazione1,
            opzioni->csIntestazione2,
            opzioni->csIntestazione3,
            opzioni->IsPeriodoSpecificato() ? opzioni->csIntestazione4Periodo
                                            : opzioni->csIntestazione4};
}

void ReportBilancio::CreaIntestazionePagina(Report::DocumentNode *documento) const
{
    PaginaReport::CreaIntestazionePagina(documento, Intestazioni());
}

void ReportBilancio::CreaPiePagina(Report::DocumentNode *documento) const
{
    PaginaReport::CreaPiePagina(documento, opzioni->conData, opzioni->conNumeriPagina);
}

void ReportBilancio::CreaPaginaIniziale(Report::DocumentNode *documento) const
{
    PaginaReport::CreaPaginaIniziale(documento, Intestazioni());
}

// Writes the chosen sections in class order and puts page breaks between them, never before the
// first. Assets and liabilities, expenses and revenues, and the two off-balance sections form
// pairs that share a page when dueClassiPerPagina is set.
void ReportBilancio::CreaSezioni(Report::DocumentNode *documento) const
{
    const O &o = *opzioni;
    bool stampato = false;
    if (o.stampaAttivi) {
        CreaTabellaSezione(documento, 1);
        stampato = true;
    }
    if (o.stampaPassivi) {
        if (o.stampaAttivi && !o.dueClassiPerPagina)
            documento->AddPageBreak();
        CreaTabellaSezione(documento, 2);
        stampato = true;
    }
    if (o.stampaCosti) {
        if (stampato)
            documento->AddPageBreak();
        CreaTabellaSezione(documento, 3);
        stampato = true;
    }
    if (o.stampaRicavi) {
        // The first half covers revenues printed without expenses after some other section, the
        // second half the pair on separate pages. With expenses and revenues both printed and
        // dueClassiPerPagina set, neither holds and revenues follow on the same page.
        if ((stampato && !o.stampaCosti) || (o.stampaCosti && !o.dueClassiPerPagina))
            documento->AddPageBreak();
        CreaTabellaSezione(documento, 4);
        stampato = true;
    }
    if (o.stampaFuoriBilancioAttivi) {
        if (stampato)
            documento->AddPageBreak();
        CreaTabellaSezione(documento, 5);
        stampato = true;
    }
    if (o.stampaFuoriBilancioPassivi) {
        if ((stampato && !o.stampaFuoriBilancioAttivi)
            || (o.stampaFuoriBilancioAttivi && !o.dueClassiPerPagina))
            documento->AddPageBreak();
        CreaTabellaSezione(documento, 6);
    }
}

// Writes one section: header, accounts, result if there is one, and total. The class must be from
// 1 to 6, as it indexes kSezioni without a check.
void ReportBilancio::CreaTabellaSezione(Report::DocumentNode *documento, int classe) const
{
    const O &o = *opzioni;
    const Sezione &sezione = kSezioni[classe - 1];
    const bool economico = IsContoEconomico(classe);
    const bool periodo = o.IsPeriodoSpecificato();
    const bool precedente = o.IsSaldoPrecedenteVisibile();
    const int ncdImporto = CampoImporto(classe);
    const QString zero = o.GetTesto(O::TXT_IMPORTOZERO);
    // Column 0 means no series, so the map is not asked and the amount counts as empty.
    const auto leggi = [](const ContCampo &mappa, int ncd) {
        return ncd ? mappa.GetValore(ncd) : QString();
    };
    // An empty amount is shown with the configured text for zero and gets the class "zero", so
    // that it can be styled apart from real figures.
    const auto importo = [&zero](Report::TableRowNode *riga,
                                 const QString &valore,
                                 const QString &classe,
                                 const QString &nodo) {
        Report::TableCellNode *cella;
        if (valore.isEmpty()) {
            cella =
                riga->AddCell(zero, QStringLiteral("amount ") + classe + QStringLiteral(" zero"));
        } else {
            QString classi = QStringLiteral("amount ") + classe;
            if (CStringNumero::ImportoGetSign(valore) < 0)
                classi += QStringLiteral(" negative");
            cella = riga->AddCell(CStringNumero::ConvSNumToLocal(valore), classi);
        }
        cella->SetTestNode(nodo);
    };
    const auto percentuale = [](Report::TableRowNode *riga, const QString &valore) {
        Report::TableCellNode *cella;
        if (valore.isEmpty()) {
            cella = riga->AddCell(QString(), QStringLiteral("percentage zero"));
        } else {
            cella = riga->AddCell(CStringNumero::AnsiNumberToLocalNumber(valore) + QLatin1Char('%'),
                                  valore.startsWith(QLatin1Char('-'))
                                      ? QStringLiteral("percentage negative")
                                      : QStringLiteral("percentage"));
        }
        cella->SetTestNode(QStringLiteral("perc"));
    };
    // With a specified period the label gets the period in square brackets, using its plain text
    // if no description is available.
    const auto conPeriodo = [&](const QString &etichetta) {
        if (!periodo)
            return etichetta;
        QString descrizione = o.periodo.DescrizionePeriodo(
            false, o.GetCartella() ? o.GetCartella()->GetLangModule() : nullptr);
        if (descrizione.isEmpty())
            descrizione = o.periodo.GetTestoPeriodo();
        return etichetta + QStringLiteral(" [") + descrizione + QLatin1Char(']');
    };
    // Classes 1 and 2 both print TOT_BILANCIO, hence the same figure on both sides. The class is a
    // parameter because the revenues table may also show the total of expenses.
    const auto rigaTotale = [&](Report::TableNode *tabella, int classeTotale, const QString &id) {
        const ContCampo &mappa =
            classeTotale == 1 || classeTotale == 2 ? totali[TOT_BILANCIO] : totali[classeTotale];
        Report::TableRowNode *riga = tabella->AddRow(QStringLiteral("group level1"));
        riga->SetTestSection(id);
        // The label covers the account number and description columns.
        riga->AddCell(
                o.GetTesto(kSezioni[classeTotale - 1].totale), QStringLiteral("description"), 2)
            ->SetTestNode(QStringLiteral("descr"));
        importo(riga,
                leggi(mappa, CampoImporto(classeTotale)),
                QStringLiteral("balance"),
                QStringLiteral("balance"));
        riga->AddCell(QString(), QStringLiteral("percentage"))->SetTestNode(QStringLiteral("perc"));
        importo(riga,
                precedente ? mappa.GetValore(NcdPrecedente) : QString(),
                QStringLiteral("previous"),
                QStringLiteral("previous"));
    };
    const auto rigaRisultato = [&](Report::TableNode *tabella,
                                   const QString &etichetta,
                                   const QString &corrente,
                                   const QString &prec,
                                   const QString &perc,
                                   const QString &id) {
        Report::TableRowNode *riga = tabella->AddRow(QStringLiteral("group profit"));
        riga->SetTestSection(id);
        riga->AddCell(conPeriodo(etichetta), QStringLiteral("description"), 2)
            ->SetTestNode(QStringLiteral("descr"));
        importo(riga, corrente, QStringLiteral("balance"), QStringLiteral("balance"));
        percentuale(riga, perc);
        importo(riga, prec, QStringLiteral("previous"), QStringLiteral("previous"));
    };

    Report::TableNode *tabella = documento->AddTable(economico ? QStringLiteral("sectionProfitLoss")
                                                               : QStringLiteral("sectionBalance"));
    tabella->SetTestSection(QLatin1String(sezione.nome));
    for (const char *colonna :
         {"accountnr", "description", "amount balance", "percentage", "amount previous"})
        tabella->AddColumnNode(QLatin1String(colonna));

    Report::TableRowNode *intestazione = tabella->AddHeaderRow();
    intestazione->SetTestSection(QStringLiteral("header"));
    intestazione->AddCell(o.GetTesto(sezione.titolo), QStringLiteral("description"), 2)
        ->SetTestNode(QStringLiteral("title"));
    const QString corrente = economico ? (periodo ? o.csInt_CurrentCEPeriodo : o.csInt_CurrentCE)
                                       : (periodo ? o.csInt_CurrentBilPeriodo : o.csInt_CurrentBil);
    intestazione->AddCell(corrente, QStringLiteral("balance"))
        ->SetTestNode(QStringLiteral("balance"));
    intestazione->AddCell(QStringLiteral("%"), QStringLiteral("percentage"))
        ->SetTestNode(QStringLiteral("perc"));
    intestazione->AddCell(economico ? o.csInt_PrecCE : o.csInt_PrecBil, QStringLiteral("previous"))
        ->SetTestNode(QStringLiteral("previous"));

    const QString divisaBase = applicazione->datiBaseConta.divisaBase;
    const int ncdDivisa = CampoSerie(serieDivisa,
                                     economico ? CalcolaSeriePeriodi::OFFSET_MOVIMENTO
                                               : CalcolaSeriePeriodi::OFFSET_SALDO);
    for (int i = 0; i < righeConti.size(); ++i) {
        Passo();
        if (classiConti.at(i) != classe)
            continue;
        const TipoRiga &conto = *righeConti.at(i);
        const QString attuale = ncdImporto ? conto.CampoDatiGetString(ncdImporto) : QString();
        const QString prec = conto.CampoDatiGetString(NcdPrecedente);
        // An account is dropped when it has nothing to show: no current amount, no visible
        // previous one, and no debit or credit if conMovimentoConto counts those. One with 300
        // last year and nothing now appears if the previous column is shown, otherwise it needs
        // one of the two options.
        if (attuale.isEmpty() && !o.conSaldiAZero && (!precedente || prec.isEmpty())
            && !(o.conMovimentoConto
                 && (!conto.CampoDatiGetString(kNcdDare).isEmpty()
                     || !conto.CampoDatiGetString(kNcdAvere).isEmpty())))
            continue;
        QString classi = QStringLiteral("account");
        if (conto.GetChiaveStile() != 0)
            classi += QStringLiteral(" rs") + QString::number(conto.GetChiaveStile());
        Report::TableRowNode *riga = tabella->AddRow(classi);
        const QString numero = conto.CampoDatiGetString(kNcdConto);
        riga->SetTestSection(QStringLiteral("acc_") + numero);
        riga->AddCell(numero, QStringLiteral("accountnr"))->SetTestNode(QStringLiteral("nr"));
        Report::TableCellNode *descrizione =
            riga->AddCell(conto.CampoDatiGetString(kNcdDescrizione), QStringLiteral("description"));
        descrizione->SetTestNode(QStringLiteral("descr"));
        const QString divisa = conto.CampoDatiGetString(kNcdDivisa);
        // Accounts in the base currency are left out, as the amount would repeat the balance
        // beside it.
        if (o.conImportiInDivisa && divisa != divisaBase
            && !conto.CampoDatiGetString(kNcdSaldoDivisa).isEmpty()) {
            const QString inDivisa = ncdDivisa ? conto.CampoDatiGetString(ncdDivisa) : QString();
            Report::SectionNode *estera = descrizione->AddSection(QStringLiteral("foreign"));
            estera->AddText(divisa + QLatin1Char(' ') + CStringNumero::ConvSNumToLocal(inDivisa));
            estera->SetTestNode(QStringLiteral("foreign"));
        }
        importo(riga, attuale, QStringLiteral("balance"), QStringLiteral("balance"));
        percentuale(riga, conto.CampoDatiGetString(NcdPercentuale));
        importo(riga, prec, QStringLiteral("previous"), QStringLiteral("previous"));
    }

    const int saldo = CampoSerie(serieCorrente, CalcolaSeriePeriodi::OFFSET_SALDO);
    // The result is printed before the total because TOT_BILANCIO already includes it: liabilities
    // of 900, profit of 100, total 1000. Each side reads its own map, so the row appears where
    // CalcolaRisultati put the result.
    if (classe == 1 || classe == 2) {
        const ContCampo &mappa = totali[classe == 1 ? TOT_PERDITA_ATTIVI : TOT_UTILE_PASSIVI];
        const QString attuale = leggi(mappa, saldo);
        const QString prec = mappa.GetValore(NcdPrecedente);
        if (!attuale.isEmpty() || (precedente && !prec.isEmpty())) {
            int etichetta = O::TXT_PERDITA;
            if (classe == 2) {
                // A negative amount can occur here when losses are kept under liabilities. If the
                // current and previous signs then differ, such as 100 and -40, the label naming
                // both profit and loss is used for the row.
                const int segno = CStringNumero::ImportoGetSign(attuale);
                etichetta = segno < 0 ? O::TXT_PERDITA : O::TXT_UTILE;
                if (o.perditaNeiPassivi && precedente
                    && segno != CStringNumero::ImportoGetSign(prec))
                    etichetta = O::TXT_UTILEPERDITA;
            }
            rigaRisultato(tabella,
                          o.GetTesto(etichetta),
                          attuale,
                          prec,
                          mappa.GetValore(NcdPercentuale),
                          QStringLiteral("result"));
        }
    }
    rigaTotale(tabella, classe, QStringLiteral("total"));
    if (classe == 4) {
        const ContCampo &mappa = totali[TOT_RISULTATO_CE];
        const QString attuale =
            leggi(mappa, CampoSerie(serieCorrente, CalcolaSeriePeriodi::OFFSET_MOVIMENTO));
        const QString prec = mappa.GetValore(NcdPrecedente);
        if (!attuale.isEmpty() || (precedente && !prec.isEmpty())) {
            // On separate pages the total of expenses is repeated here, so the reader sees both
            // terms of the result: 500 less 400 gives 100.
            if (!o.dueClassiPerPagina)
                rigaTotale(tabella, 3, QStringLiteral("total_expenses"));
            const int segno = CStringNumero::ImportoGetSign(attuale);
            // A hidden previous amount must not influence the label.
            const int segnoPrec = precedente ? CStringNumero::ImportoGetSign(prec) : 0;
            const bool negativo = segno < 0 || segnoPrec < 0;
            const bool positivo = segno > 0 || segnoPrec > 0;
            // Current 100 with previous -40 gives the combined label, a loss without any profit
            // gives the loss label, and everything else, zero included, counts as profit.
            const int etichetta =
                negativo ? (positivo ? O::TXT_UTILEPERDITA : O::TXT_PERDITA) : O::TXT_UTILE;
            rigaRisultato(tabella,
                          o.GetTesto(etichetta),
                          attuale,
                          prec,
                          mappa.GetValore(NcdPercentuale),
                          QStringLiteral("result"));
        }
    }
}

void ReportBilancio::CreaAllegati(Report::DocumentNode *documento,
                                  Report::CssStyleSheet *sheet) const
{
    PaginaReport::AggiungiAllegati(documento, sheet, applicazione->GetCartella(), opzioni->mapAllegati);
}
