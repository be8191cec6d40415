/*
 * Builds the Italian VAT lists of customers and suppliers as report tables, once in detail per VAT
 * code and once as one line of totals per account. In both classes Crea calculates the journal,
 * settles margins and period, writes the page header and then prints the customers, a page break
 * and the suppliers. Each table is fed by Seleziona, which filters the journal by account type and
 * period and groups it, leaving detail rows and marked total rows in righeRegistro. The printing
 * code skips the detail rows, so texts that are needed on a total are first copied to it from the
 * details above.
 */
#include "korapp/reportivaitalia/clientifornitoriitalia.h"

#include "base/table/kdtabdati.h"
#include "base/table/marginipagina.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/paginareport.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "korapp/reportivaitalia/reportivaitaliatext.h"
#include "report/documentnode.h"
#include "report/tablecellnode.h"
#include "report/tablenode.h"
#include "report/tablerownode.h"
#include "system/cstringnumero.h"

#include <initializer_list>

namespace {

using RT = ReportIvaItaliaText;

// Journal fields that are used here in addition to those of ReportIvaItaliaText.
enum Campo : int {
    CD_MOV_IVA_IMPORTO = 1115,
    CD_MOV_IVA_PARTITA_FISCALE = 1118,
    CD_MOV_JOURNALCALC_ID_GRUPPO = 2005,
    CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN = 2101,
    CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION = 2102,
};

// These texts are compared with the account type field of the journal rows, so they have to equal
// what the journal stores there; any other type prints no table.
const QString kClienti = QStringLiteral("C");
const QString kFornitori = QStringLiteral("F");

CArrotonda Arrotonda(ContDoppia *applicazione)
{
    // Without an application there is no base currency rounding to ask for, so amounts fall back
    // to two decimals, rounded half up.
    return applicazione ? applicazione->datiBaseConta.arrotondaDivisaBase
                        : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

// The level of a total row from its group marker ("_L2_…_L1_…"), 0 for a
// detail row.
int Livello(const TipoRiga &riga)
{
    const QString &marcatore = riga.CampoDatiGetRef(CD_MOV_JOURNALCALC_ID_GRUPPO);
    if (marcatore.isEmpty())
        return 0;
    // The deepest level is tested first because a marker also names the levels around it. With
    // "_L2_…_L1_…" the tests for L4 and L3 fail and L2 matches at i = 2, giving 4 - 2 = 2; testing
    // L1 first would wrongly give 1.
    static const char *const livelli[] = {"L4", "L3", "L2", "L1"};
    for (int i = 0; i < 4; ++i) {
        if (marcatore.contains(QLatin1String(livelli[i])))
            return 4 - i;
    }
    // A marker without a known level gets a value other than 0, so the row is not mistaken for a
    // detail row.
    return -1;
}

// The journal rows of the list type within the period, grouped by the
// fields with the sums of the others.
void Seleziona(const GiornaleItalia &giornale,
               const QString &tipo,
               const DatiSelezionaPeriodo &periodo,
               std::initializer_list<int> gruppi,
               std::initializer_list<int> somme,
               const CArrotonda &arrotonda,
               RigaList &risultato)
{
    // Without a journal table the result stays as the caller passed it.
    KDTabDati *tabella = giornale.GetTabella();
    if (!tabella)
        return;
    JournalBaseSelection selezione(giornale.GetJournal());
    JournalSelectionFilter filtro;
    filtro.allValues = false;
    filtro.allKeys = true;
    filtro.startsWith = false;
    filtro.carryForward = false;
    filtro.period = periodo;
    filtro.addKeyValue(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE, tipo);
    selezione.selectPeriod(tabella->GetRighe(), filtro, true);
    JournalGroupingParam raggruppa;
    // The order of the group fields sets the levels: the first field gives the L1 totals and the
    // last one the deepest. Callers test for these numbers, so adding or moving a field here means
    // changing their level checks too.
    for (int ncd : gruppi)
        raggruppa.addGroupField(ncd, QString());
    // Every summed column gets the same rounding. A field that is in neither list is not totalled,
    // and callers copy it to the total rows when they need it there.
    for (int ncd : somme)
        raggruppa.totalColumns.insert(ncd, arrotonda);
    selezione.groupRows(raggruppa);
    // The rows are appended, not replaced, so callers clear their list first; otherwise the
    // suppliers would follow the customers of the previous table.
    risultato.AppendRighe(selezione.getSelectedRows(), false);
}

// Returns a table that is not yet part of any document; the caller attaches it once it is filled.
// The column count has to agree with the title cell's span and with the cells of each row, 4 in
// the detail list and 13 in the totals list.
Report::TableNode *NuovaTabella(const QString &classe, int colonne)
{
    auto *tabella = new Report::TableNode(classe);
    for (int c = 0; c < colonne; ++c)
        tabella->AddColumnNode();
    return tabella;
}

// Header row 1: one cell over all columns with the title and the period.
void AggiungiTitolo(Report::TableNode *tabella,
                    int colonne,
                    const QString &titolo,
                    const DatiSelezionaPeriodo &periodo)
{
    // The period is printed from the parameters as they are now, so it must have been filled in
    // before the title is made.
    Report::TableRowNode *riga = tabella->AddHeaderRow(QStringLiteral("thead-firstrow"));
    auto *cella = new Report::TableCellNode(static_cast<quint16>(colonne));
    cella->AddClasses(QStringLiteral("thead-firstrow"));
    cella->AddParagraph(titolo, QString());
    cella->AddParagraph(QStringLiteral("Periodo dal ")
                            + CStringNumero::ConvSNumToDateLongYear(periodo.GetDataInizio())
                            + QStringLiteral(" al ")
                            + CStringNumero::ConvSNumToDateLongYear(periodo.GetDataFine()),
                        QString());
    riga->AddChild(cella);
}

QString Sezione(int i, const QString &titolo)
{
    // Row 0 gives the bare title, row 3 of "ELENCO CLIENTI" gives "3ELENCO CLIENTI". The number is
    // the index in righeRegistro, so skipped rows leave gaps in the numbering.
    return (i == 0 ? QString() : CStringNumero::ConvFromli(i, false)) + titolo;
}

// Step 2 and 3 of a build: the margins raised to the printer's when their
// option is on, and an unspecified period filled from the document.
MarginiPagina PreparaPagina(ContDoppia *applicazione,
                            ReportIvaItalia_Parametri *parametri,
                            const QMarginsF &marginiStampante)
{
    const MarginiPagina margini =
        PaginaReport::MarginiStampabili(parametri->ccMargini, marginiStampante);
    // The dates are written back into the caller's parameters and the flag is set, so the title
    // and the selection use the same period, and a later build with these parameters keeps it
    // instead of asking the document again.
    if (!parametri->periodo.periodoSpecificato) {
        const DatiSelezionaPeriodo documento = DatiSelezionaPeriodo::CreaDaDocumento(applicazione);
        parametri->periodo.csPeriodo_DataInizio = documento.csPeriodo_DataInizio;
        parametri->periodo.csPeriodo_DataFine = documento.csPeriodo_DataFine;
        parametri->periodo.periodoSpecificato = true;
    }
    return margini;
}

} // namespace

// Detail list.

ClientiFornitoriItalia_Dettaglio::ClientiFornitoriItalia_Dettaglio(
    ContDoppia *applicazione,
    const QSharedPointer<DatiContribuente> &datiContribuente,
    ReportIvaItalia_Parametri *parametri)
    : ReportIvaItalia(applicazione, datiContribuente, parametri)
{}

// Passes printer margins of zero, for output where no printer sets a minimum.
bool ClientiFornitoriItalia_Dettaglio::CreaConMarginiDefault(Report::DocumentNode *documento,
                                                             Report::CssStyleSheet *stili)
{
    return Crea(documento, stili, QMarginsF(0, 0, 0, 0));
}

// The result is true on every path, also when nothing is printed for lack of parameters or
// document, so it does not tell whether tables were made.
bool ClientiFornitoriItalia_Dettaglio::Crea(Report::DocumentNode *documento,
                                            Report::CssStyleSheet *stili,
                                            const QMarginsF &marginiStampante)
{
    // The journal is calculated before the early return, so it is up to date even when no report
    // is built. Both tables then read this one calculation.
    giornale.Calcola();
    if (!parametri || !documento)
        return true;
    // Has to come before the tables, because their titles and selections read the period that is
    // completed here.
    const MarginiPagina margini = PreparaPagina(applicazione, parametri, marginiStampante);
    ImpostaStile(stili, margini);
    AggiungiIntestazionePagina(documento);
    AggiungiDataOra(documento);
    // tipoElenco is the input of StampaTabella and PreparaDati; it must be set before each table
    // and keeps its last value afterwards.
    tipoElenco = kClienti;
    StampaTabella(documento);
    documento->AddPageBreak();
    tipoElenco = kFornitori;
    StampaTabella(documento);
    return true;
}

// Adds the customer table alone. Unlike Crea it neither calculates the journal nor completes the
// period, so both have to be ready before the call.
void ClientiFornitoriItalia_Dettaglio::StampaClienti(Report::DocumentNode *documento)
{
    tipoElenco = kClienti;
    StampaTabella(documento);
}

// The supplier counterpart of StampaClienti, with the same preconditions.
void ClientiFornitoriItalia_Dettaglio::StampaFornitori(Report::DocumentNode *documento)
{
    tipoElenco = kFornitori;
    StampaTabella(documento);
}

// Fills righeRegistro with the grouped rows and nominativi with the heading of each account, the
// two inputs of StampaTabella. Both are emptied first, so they stay empty when the type or the
// parameters are missing.
void ClientiFornitoriItalia_Dettaglio::PreparaDati()
{
    nominativi.clear();
    righeRegistro.Clear();
    if (tipoElenco.isEmpty() || !parametri)
        return;
    // Four group fields give four levels: L1 the account type, L2 the customer heading, L3 the
    // account and L4 the VAT code.
    Seleziona(giornale,
              tipoElenco,
              parametri->periodo,
              {RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE,
               RT::CD_MOV_GIORNALEITALIA_CUSTOMERHEADER,
               RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER,
               CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_IVA_IMPORTO,
               RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE,
               RT::CD_MOV_GIORNALEITALIA_AMOUNTNONIMPONIBILE,
               RT::CD_MOV_GIORNALEITALIA_AMOUNTESENTE,
               RT::CD_MOV_GIORNALEITALIA_AMOUNTNONESPOSTO},
              Arrotonda(applicazione),
              righeRegistro);

    // These three hold the texts of the latest detail row. The loop relies on totals standing
    // below their details: a detail with account 1100 and heading "Alfa" is followed by its L4
    // total, which receives the VAT description and enters 1100 with "Alfa" in nominativi.
    QString descrizione;
    QString intestazione;
    QString conto;
    for (int i = 0; i < righeRegistro.Count(); ++i) {
        TipoRiga &riga = righeRegistro.At(i);
        const int livello = Livello(riga);
        if (livello == 0) {
            descrizione = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION);
            intestazione = riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_CUSTOMERHEADER);
            conto = riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER);
            continue;
        }
        // Only the level that a text belongs to receives it: the VAT description goes to the VAT
        // code total, the heading to the heading total.
        if (livello == 4)
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION, descrizione);
        else if (livello == 2)
            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_CUSTOMERHEADER, intestazione);
        // Runs for total rows of any level, so an account is entered again with the same heading
        // at its further totals. Rows without an account get no entry and later no name line.
        if (!conto.isEmpty())
            nominativi.insert(conto, intestazione);
    }
}

// Prints the table for the current tipoElenco, which must be one of the two list types; otherwise
// the document is left untouched.
void ClientiFornitoriItalia_Dettaglio::StampaTabella(Report::DocumentNode *documento)
{
    const bool clienti = tipoElenco == kClienti;
    if ((!clienti && tipoElenco != kFornitori) || !documento || !parametri)
        return;
    const QString titolo = clienti ? QStringLiteral("Riepilogo Aliquote Iva Clienti")
                                   : QStringLiteral("Riepilogo Aliquote Iva Fornitori");
    const CArrotonda arrotonda = Arrotonda(applicazione);
    // Customer sums are printed with the opposite sign, so a journal sum of -100.00 appears as
    // 100.00; supplier sums keep theirs.
    auto importo = [clienti](const QString &testo) {
        return clienti ? CStringNumero::ImportoInvertiSegno(testo) : testo;
    };

    // Must run before the loop below, which reads both the rows and the names it prepares.
    PreparaDati();
    Report::TableNode *tabella = NuovaTabella(QStringLiteral("tableCFDettaglio"), 4);
    AggiungiTitolo(tabella, 4, titolo, parametri->periodo);
    Report::TableRowNode *testa = tabella->AddHeaderRow(QStringLiteral("thead-row"));
    // This caption spans two columns, the empty indent cell and the description of the rows below,
    // which makes 2 + 1 + 1 = 4.
    testa->AddCell(
        QStringLiteral("Nominativo"), QStringLiteral("thead-row titlerowstyle1 description"), 2);
    testa->AddCell(QStringLiteral("Imponibile"), QStringLiteral("thead-row titlerowstyle1 amount"));
    testa->AddCell(QStringLiteral("Imposta"), QStringLiteral("thead-row titlerowstyle1 amount"));

    QString contoPrecedente;
    for (int i = 0; i < righeRegistro.Count(); ++i) {
        const TipoRiga &riga = righeRegistro.At(i);
        const int livello = Livello(riga);
        if (livello == 0)
            continue;
        const QString conto = riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER);
        // A name line opens each new account. An empty account prints none but still becomes
        // contoPrecedente, so the account after it counts as a change.
        if (conto != contoPrecedente) {
            const auto trovato = nominativi.constFind(conto);
            if (!conto.isEmpty() && trovato != nominativi.constEnd()) {
                Report::TableRowNode *nome = tabella->AddRow();
                // A heading containing "void_" is a placeholder and not a name to print, so the
                // line shows "DIVERSI" instead.
                nome->AddCell(trovato->contains(QLatin1String("void_")) ? QStringLiteral("DIVERSI")
                                                                        : *trovato,
                              QStringLiteral("name description"),
                              4);
            }
        }
        // Set before the level check, so that rows which are not printed also take part in the
        // comparison.
        contoPrecedente = conto;
        // Only VAT code totals and account totals become lines; the totals per heading and per
        // account type are left out, so this list has no grand total.
        if (livello != 4 && livello != 3)
            continue;
        Report::TableRowNode *linea = tabella->AddRow();
        linea->SetTestSection(Sezione(i, titolo));
        linea->AddCell(QString(), QStringLiteral("indent_level"));
        if (livello == 4) {
            linea
                ->AddCell(riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION),
                          QStringLiteral("description"))
                ->SetTestNode(QStringLiteral("CODICE IVA"));
            linea->AddClasses(QStringLiteral("L4"));
        } else {
            linea->AddCell(QStringLiteral("Totale"), QStringLiteral("description"))
                ->SetTestNode(QStringLiteral("TOTALE"));
            linea->AddClasses(QStringLiteral("total L3"));
        }
        // The taxable column adds up four amounts: taxable, non-taxable, exempt and not exposed.
        // With 100.00, 20.00, an empty text and 5.00 it shows 125.00; empty parts are skipped. The
        // sign is turned only after the addition, so all four parts are added as the journal has
        // them.
        QString imponibile = riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE);
        for (int ncd : {RT::CD_MOV_GIORNALEITALIA_AMOUNTNONIMPONIBILE,
                        RT::CD_MOV_GIORNALEITALIA_AMOUNTESENTE,
                        RT::CD_MOV_GIORNALEITALIA_AMOUNTNONESPOSTO}) {
            const QString parte = riga.CampoDatiGetString(ncd);
            if (!parte.isEmpty())
                imponibile = CStringNumero::ImportoAddiziona(imponibile, parte, arrotonda);
        }
        AggiungiCellaImporto(linea, importo(imponibile))
            ->SetTestNode(QStringLiteral("COL_AMOUNTIMPONIBILE"));
        AggiungiCellaImporto(linea, importo(riga.CampoDatiGetString(CD_MOV_IVA_IMPORTO)))
            ->SetTestNode(QStringLiteral("CD_MOV_IVA_IMPORTO"));
    }
    // The table is attached even when no row was selected, so an empty list still shows its title
    // and captions.
    documento->AddChild(tabella);
}

// Totals list.

ClientiFornitoriItalia_Totali::ClientiFornitoriItalia_Totali(
    ContDoppia *applicazione,
    const QSharedPointer<DatiContribuente> &datiContribuente,
    ReportIvaItalia_Parametri *parametri)
    : ReportIvaItalia(applicazione, datiContribuente, parametri)
{}

bool ClientiFornitoriItalia_Totali::CreaConMarginiDefault(Report::DocumentNode *documento,
                                                          Report::CssStyleSheet *stili)
{
    return Crea(documento, stili, QMarginsF(0, 0, 0, 0));
}

// Runs the same steps in the same order as the detail list, but hands the list type to
// StampaTabella as an argument instead of keeping it in a member. Here too the result is true when
// nothing is printed.
bool ClientiFornitoriItalia_Totali::Crea(Report::DocumentNode *documento,
                                         Report::CssStyleSheet *stili,
                                         const QMarginsF &marginiStampante)
{
    giornale.Calcola();
    if (!parametri || !documento)
        return true;
    // Completes the period that both tables select by and show in their titles.
    const MarginiPagina margini = PreparaPagina(applicazione, parametri, marginiStampante);
    ImpostaStile(stili, margini);
    AggiungiIntestazionePagina(documento);
    AggiungiDataOra(documento);
    StampaTabella(documento, kClienti);
    documento->AddPageBreak();
    StampaTabella(documento, kFornitori);
    return true;
}

// Prints from the journal and the period as they stand, without the preparation that Crea does.
void ClientiFornitoriItalia_Totali::StampaClienti(Report::DocumentNode *documento)
{
    StampaTabella(documento, kClienti);
}

void ClientiFornitoriItalia_Totali::StampaFornitori(Report::DocumentNode *documento)
{
    StampaTabella(documento, kFornitori);
}

// Replaces righeRegistro with the rows of one list type. Without a type or parameters the list is
// left empty, not with the rows of the previous call.
void ClientiFornitoriItalia_Totali::SelezionaRighe(const QString &tipo)
{
    righeRegistro.Clear();
    if (tipo.isEmpty() || !parametri)
        return;
    // Two group fields give two levels: L1 is the total of the whole list, L2 the total of one
    // account.
    Seleziona(
        giornale,
        tipo,
        parametri->periodo,
        {RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMERTYPE, RT::CD_MOV_GIORNALEITALIA_ACCOUNTCUSTOMER},
        {CD_MOV_IVA_IMPORTO,
         RT::CD_MOV_GIORNALEITALIA_AMOUNTLORDO,
         RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE,
         RT::CD_MOV_GIORNALEITALIA_AMOUNTNONIMPONIBILE,
         RT::CD_MOV_GIORNALEITALIA_AMOUNTESENTE,
         RT::CD_MOV_GIORNALEITALIA_AMOUNTNONESPOSTO,
         RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTLORDO,
         RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTIMPONIBILE,
         RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONIMPONIBILE,
         RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTESENTE,
         RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONESPOSTO},
        Arrotonda(applicazione),
        righeRegistro);
    // Neither number is a group field or a sum, so the account total takes both from the last
    // detail row above it. The L1 total covers many accounts and is given none.
    QString partitaIva;
    QString codiceFiscale;
    for (int i = 0; i < righeRegistro.Count(); ++i) {
        TipoRiga &riga = righeRegistro.At(i);
        const int livello = Livello(riga);
        if (livello == 0) {
            partitaIva = riga.CampoDatiGetString(CD_MOV_IVA_PARTITA_FISCALE);
            codiceFiscale = riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_FISCALNUMBER);
        } else if (livello == 2) {
            riga.CampoDatiSetString(CD_MOV_IVA_PARTITA_FISCALE, partitaIva);
            riga.CampoDatiSetString(RT::CD_MOV_GIORNALEITALIA_FISCALNUMBER, codiceFiscale);
        }
    }
}

// Selects the rows of the type and prints one numbered line per account, plus the list total. An
// unknown type, or a missing document or parameters, adds nothing.
void ClientiFornitoriItalia_Totali::StampaTabella(Report::DocumentNode *documento,
                                                  const QString &tipo)
{
    const bool clienti = tipo == kClienti;
    if ((!clienti && tipo != kFornitori) || !documento || !parametri)
        return;
    const QString titolo =
        clienti ? QStringLiteral("ELENCO CLIENTI") : QStringLiteral("ELENCO FORNITORI");
    SelezionaRighe(tipo);
    // Thirteen columns: three that identify the account and ten amounts. The title span, the
    // captions and the cells of each line all depend on this number.
    Report::TableNode *tabella = NuovaTabella(QStringLiteral("tableCFTotali"), 13);
    AggiungiTitolo(tabella, 13, titolo, parametri->periodo);
    Report::TableRowNode *testa = tabella->AddHeaderRow(QStringLiteral("thead-row"));
    static const char *const didascalie[] = {"N.progr.",
                                             "Partita IVA",
                                             "Codice fiscale",
                                             "Imponibile",
                                             "Imposta",
                                             "Non Imponibile",
                                             "Esente",
                                             "Non Esposta",
                                             "NVAP Imponibile",
                                             "NVAP Imposta",
                                             "NVAP Non Imponibile",
                                             "NVAP Esente",
                                             "NVAP Non Esposta"};
    for (const char *didascalia : didascalie)
        testa->AddCell(QString::fromUtf8(didascalia), QStringLiteral("thead-row"));

    struct Colonna
    {
        int ncd;
        const char *test;
    };
    // Cells are written in this order beneath the captions from the fourth onwards. Only the
    // position ties an amount to its caption, so an entry added or moved here needs the same
    // change there.
    static const Colonna importi[] = {
        {RT::CD_MOV_GIORNALEITALIA_AMOUNTIMPONIBILE, "COL_AMOUNTIMPONIBILE"},
        {CD_MOV_IVA_IMPORTO, "CD_MOV_IVA_IMPORTO"},
        {RT::CD_MOV_GIORNALEITALIA_AMOUNTNONIMPONIBILE, "COL_AMOUNTNONIMPONIBILE"},
        {RT::CD_MOV_GIORNALEITALIA_AMOUNTESENTE, "COL_AMOUNTESENTE"},
        {RT::CD_MOV_GIORNALEITALIA_AMOUNTNONESPOSTO, "COL_AMOUNTNONESPOSTO"},
        {RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTIMPONIBILE, "COL_NVAP_AMOUNTIMPONIBILE"},
        {RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTLORDO, "COL_NVAP_AMOUNTLORDO"},
        {RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONIMPONIBILE, "COL_NVAP_AMOUNTNONIMPONIBILE"},
        {RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTESENTE, "COL_NVAP_AMOUNTESENTE"},
        {RT::CD_MOV_GIORNALEITALIA_NVAP_AMOUNTNONESPOSTO, "COL_NVAP_AMOUNTNONESPOSTO"},
    };

    // Counts account lines only, not the list index, so the printed numbers have no gaps. It
    // starts at 1 in each call, hence the suppliers are numbered from 1 again.
    int progressivo = 1;
    for (int i = 0; i < righeRegistro.Count(); ++i) {
        const TipoRiga &riga = righeRegistro.At(i);
        const int livello = Livello(riga);
        if (livello == 0)
            continue;
        Report::TableRowNode *linea = tabella->AddRow();
        linea->SetTestSection(Sezione(i, titolo));
        if (livello == 2) {
            linea
                ->AddCell(CStringNumero::ConvFromli(progressivo++, false), QStringLiteral("number"))
                ->SetTestNode(QStringLiteral("nProgr"));
            linea
                ->AddCell(riga.CampoDatiGetString(CD_MOV_IVA_PARTITA_FISCALE),
                          QStringLiteral("number"))
                ->SetTestNode(QStringLiteral("CD_MOV_IVA_PARTITA_FISCALE"));
            linea
                ->AddCell(riga.CampoDatiGetString(RT::CD_MOV_GIORNALEITALIA_FISCALNUMBER),
                          QStringLiteral("number"))
                ->SetTestNode(QStringLiteral("COL_FISCALNUMBER"));
        } else if (livello == 1) {
            // Three empty cells take the place of number, VAT number and fiscal code, so that the
            // ten sums of the total line stay in columns 4 to 13.
            for (int c = 0; c < 3; ++c)
                linea->AddCell(QString(), QStringLiteral("number"));
            linea->AddClasses(QStringLiteral("L1"));
        }
        for (const Colonna &colonna : importi) {
            const QString testo = riga.CampoDatiGetString(colonna.ncd);
            // As in the detail list, the sign is turned for customers only, and this holds for the
            // account lines and the list total alike.
            AggiungiCellaImporto(linea, clienti ? CStringNumero::ImportoInvertiSegno(testo) : testo)
                ->SetTestNode(QString::fromLatin1(colonna.test));
        }
    }
    // Attached last, once all lines are in; a list without rows still adds its header.
    documento->AddChild(tabella);
}
