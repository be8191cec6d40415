/*
 * Prints the VAT registers and the VAT settlement into a report document, for one period or for
 * each month or quarter of the accounting year. Crea rebuilds the journal, indexes its rows by two
 * date columns, then moves the period in the shared parameters from step to step while the
 * registers are printed. The selection methods reduce the journal rows to grouped lists with
 * totals, and the text methods then label those totals from the detail rows above them. Lists
 * already selected are kept per register and period until the build ends. The indexes hold row
 * positions, so they are valid just for the journal table they were made from.
 */
#include "korapp/reportivaitalia/registriivaitalia.h"

#include "base/document/korcartella.h"
#include "base/services/toolmgr.h"
#include "base/services/waittool.h"
#include "base/services/waittoolguard.h"
#include "base/table/kdtabdati.h"
#include "base/table/marginipagina.h"
#include "base/table/tiporiga.h"
#include "korapp/contbase/report/paginareport.h"
#include "korapp/contbase/selection/datiselezionaperiodo.h"
#include "korapp/contbase/selection/journalbaseselection.h"
#include "korapp/doppiaba/contdoppia.h"
#include "korapp/reportivaitalia/daticontribuente.h"
#include "korapp/reportivaitalia/registriivaitaliacampi.h"
#include "korapp/reportivaitalia/reportivaitalia_parametri.h"
#include "korapp/reportivaitalia/reportivaitaliamsg.h"
#include "report/documentnode.h"
#include "report/paragraphnode.h"
#include "system/cdate.h"
#include "system/cperiod.h"
#include "system/cstringnumero.h"

#include <QSet>

#include <algorithm>
#include <initializer_list>

using namespace registriiva;

namespace {

// False once the user cancelled the build.
bool Avanza(const WaitToolGuard &attesa)
{
    // Without a wait tool there is nothing to cancel, so the build goes on.
    WaitTool *tool = attesa.GetWaitTool();
    return !tool || tool->Step();
}

// Month m (1 to 12 after adding) of year y, carried into the next years.
void MeseAssoluto(int anno, int mese, int &annoEffettivo, int &meseEffettivo)
{
    // Counts months from year 0, so the carry is plain division. Year 2023 with month 14 gives
    // 2023 * 12 + 13 = 24289, that is year 2024 and remainder 1, hence month 2.
    const int indice = anno * 12 + (mese - 1);
    annoEffettivo = indice / 12;
    meseEffettivo = indice % 12 + 1;
}

// From day 1 of the first month to the last day of the month mesi - 1 later.
void ImpostaMesi(DatiSelezionaPeriodo &periodo, int anno, int primoMese, int mesi)
{
    // Both ends pass through MeseAssoluto because either may fall in a later year: year 2024,
    // first month 11 and 3 months run from 1 November 2024 to 31 January 2025.
    int annoInizio = 0;
    int meseInizio = 0;
    MeseAssoluto(anno, primoMese, annoInizio, meseInizio);
    int annoFine = 0;
    int meseFine = 0;
    MeseAssoluto(anno, primoMese + mesi - 1, annoFine, meseFine);
    periodo.ImpostaPeriodo(
        CDate::ComponiData(annoInizio, meseInizio, 1),
        CDate::ComponiData(annoFine, meseFine, CDate::GetUltimoGiornoMese(annoFine, meseFine)));
}

// One selection step over the rows: the filter's keys and period, then the
// grouping; the grouped rows replace the list.
// candidati: the source rows to look at, ascending; null for all.
void Seleziona(const QSharedPointer<JournalTransactions> &journal,
               const RigaList &sorgente,
               const std::vector<int> *candidati,
               const JournalSelectionFilter &filtro,
               std::initializer_list<int> gruppi,
               std::initializer_list<int> somme,
               const CArrotonda &arrotonda,
               bool soloTotali,
               bool ordinati,
               RigaList &lista)
{
    // The result list is emptied before the source is read, so lista must not be the same object
    // as sorgente.
    lista.Clear();
    JournalBaseSelection selezione(journal);
    // The filter is passed in both cases; the candidates just spare looking at the other rows. An
    // empty candidate vector is not the same as null: it leaves no row to look at, while null
    // means the whole source.
    if (candidati)
        selezione.selectPeriod(sorgente, filtro, true, *candidati);
    else
        selezione.selectPeriod(sorgente, filtro, true);
    JournalGroupingParam raggruppa;
    raggruppa.totalsOnly = soloTotali;
    raggruppa.structureOrder = ordinati;
    // The order of the group fields sets the level numbers that LivelloTotale reads later: the
    // first field gives level 1, the second level 2, and so on. Changing the order here or in a
    // caller means changing the levels tested in the text methods.
    for (int ncd : gruppi)
        raggruppa.addGroupField(ncd, QString());
    for (int ncd : somme)
        raggruppa.totalColumns.insert(ncd, arrotonda);
    selezione.groupRows(raggruppa);
    lista = selezione.getSelectedRows();
}

// The settings shared by the selections of the registers. It restricts by period alone; callers
// add the register and group keys to the copy they get back.
JournalSelectionFilter Filtro(const DatiSelezionaPeriodo &periodo)
{
    JournalSelectionFilter filtro;
    filtro.allValues = false;
    filtro.allKeys = true;
    filtro.startsWith = false;
    filtro.carryForward = false;
    filtro.period = periodo;
    return filtro;
}

// A register's totals per rate and code, in the structure's order.
void SelezionaAliquote(const QSharedPointer<JournalTransactions> &journal,
                       const RigaList &delRegistro,
                       const JournalSelectionFilter &filtro,
                       const CArrotonda &arrotonda,
                       RigaList &aliquote)
{
    // Register, rate and code give level 1 for the register total, 2 for the rate and 3 for the
    // code, as ImpostaTestiTotali expects. The detail rows are kept because the texts of the
    // totals are taken from them.
    Seleziona(journal,
              delRegistro,
              nullptr,
              filtro,
              {REGISTRO, PERCIVAASSOLUTO, CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE,
               CD_MOV_IVA_IMP_CONTAB,
               CD_MOV_IVA_IMPORTO_NONDED,
               AMOUNTLORDO},
              arrotonda,
              false,
              true,
              aliquote);
}

// The rows of the source at the positions, or all rows.
RigaList SelezionaRighe(const QSharedPointer<JournalTransactions> &journal,
                        const RigaList &sorgente,
                        const std::vector<int> *candidati,
                        const JournalSelectionFilter &filtro)
{
    // No grouping here: the result is plain rows, which can serve as the source of several calls
    // to Seleziona.
    JournalBaseSelection selezione(journal);
    if (candidati)
        selezione.selectPeriod(sorgente, filtro, true, *candidati);
    else
        selezione.selectPeriod(sorgente, filtro, true);
    return selezione.getSelectedRows();
}

} // namespace

// Makes one entry per row with its date, the number of its register and its position in righe.
// Register names are replaced by numbers in order of first appearance, so that later scans compare
// integers: registers X, Y, X become 0, 1, 0. A row without a register gets -1.
void RegistriIvaItalia::RighePerData::Crea(const RigaList &righe, int colonnaData)
{
    // Starting from empty keeps entries and register numbers of an earlier table out of the new
    // index.
    Svuota();
    voci.reserve(size_t(righe.Count()));
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        const QString &registro = riga.CampoDatiGetRef(REGISTRO);
        int numero = -1;
        if (!registro.isEmpty()) {
            numero = registri.indexOf(registro);
            if (numero < 0) {
                numero = registri.size();
                registri.append(registro);
            }
        }
        // The position is stored because sorting by date loses the row order; Posizioni needs it
        // to get back to the rows.
        voci.push_back({riga.CampoDatiGetRef(colonnaData), numero, i});
    }
    // Dates are compared as text, which matches calendar order for a fixed year-month-day form
    // such as 20240131. The binary searches in Intervallo depend on this order. An empty date
    // sorts first, so such a row drops out as soon as a start date is given, but stays in when
    // there is just an end date.
    std::stable_sort(
        voci.begin(), voci.end(), [](const Voce &a, const Voce &b) { return a.data < b.data; });
    // Set even when there were no rows, which tells an empty index from one that was not built.
    creato = true;
}

// Besides emptying the index it asks for the memory back, since clear alone keeps the capacity of
// the vector.
void RegistriIvaItalia::RighePerData::Svuota()
{
    voci.clear();
    voci.shrink_to_fit();
    registri.clear();
    creato = false;
}

// Gives a half-open range of indexes into voci, not row positions. Both dates of the period are
// included: with entries dated 5, 10, 10 and 20 January, the period from 10 to 15 January gives
// {1, 3}.
std::pair<size_t, size_t>
RegistriIvaItalia::RighePerData::Intervallo(const DatiSelezionaPeriodo &periodo) const
{
    // As IsNelPeriodo: a bound is only where the period is set and the bound given.
    auto inizio = voci.begin();
    auto fine = voci.end();
    if (periodo.periodoSpecificato && !periodo.csPeriodo_DataInizio.isEmpty()) {
        inizio = std::lower_bound(voci.begin(),
                                  voci.end(),
                                  periodo.csPeriodo_DataInizio,
                                  [](const Voce &v, const QString &d) { return v.data < d; });
    }
    if (periodo.periodoSpecificato && !periodo.csPeriodo_DataFine.isEmpty()) {
        // Searching from inizio rather than from the beginning keeps fine from falling before it,
        // so a period that ends before it starts gives an empty range instead of a negative
        // length.
        fine = std::upper_bound(inizio,
                                voci.end(),
                                periodo.csPeriodo_DataFine,
                                [](const QString &d, const Voce &v) { return d < v.data; });
    }
    return {size_t(inizio - voci.begin()), size_t(fine - voci.begin())};
}

// Three kinds of answer: -1 for an empty name, meaning no restriction by register; -2 for a name
// that no row has; otherwise the number given in Crea. Callers must test -1 before comparing it
// with the entries, where -1 marks a row without a register.
int RegistriIvaItalia::RighePerData::Registro(const QString &registro) const
{
    if (registro.isEmpty())
        return -1;
    const int numero = registri.indexOf(registro);
    return numero < 0 ? -2 : numero;
}

// Collects the row positions for a period and register by scanning just the date range. An unknown
// register gives an empty vector at once.
std::vector<int> RegistriIvaItalia::RighePerData::Posizioni(const DatiSelezionaPeriodo &periodo,
                                                            const QString &registro) const
{
    std::vector<int> posizioni;
    const int numero = Registro(registro);
    if (numero == -2)
        return posizioni;
    const auto intervallo = Intervallo(periodo);
    for (size_t i = intervallo.first; i < intervallo.second; ++i) {
        if (numero == -1 || voci[i].registro == numero)
            posizioni.push_back(voci[i].posizione);
    }
    // The range is in date order, while the selection wants ascending positions. If row 0 is dated
    // 1 March and row 1 is dated 15 January, the scan gives 1, 0 and the sort puts back 0, 1.
    std::sort(posizioni.begin(), posizioni.end());
    return posizioni;
}

// Applies the same rules as Posizioni without building a vector. With no register the count is
// just the length of the date range.
int RegistriIvaItalia::RighePerData::Conta(const DatiSelezionaPeriodo &periodo,
                                           const QString &registro) const
{
    const int numero = Registro(registro);
    if (numero == -2)
        return 0;
    const auto intervallo = Intervallo(periodo);
    if (numero == -1)
        return int(intervallo.second - intervallo.first);
    int conta = 0;
    for (size_t i = intervallo.first; i < intervallo.second; ++i)
        conta += voci[i].registro == numero ? 1 : 0;
    return conta;
}

// Reads the period from the parameters at the moment of the call, so during an annual build the
// answer changes with each month or quarter. Outside a build the index is empty and the journal
// counts for itself. parametri must not be null.
int RegistriIvaItalia::ContaRighe(const QString &registro) const
{
    if (perData.IsCreato())
        return perData.Conta(parametri->periodo, registro);
    return giornale.ContaRighe(parametri->periodo, registro);
}

// Returns null when there is no index, which makes the selection look at all rows. Otherwise it
// fills the caller's vector and returns its address, so the pointer lasts as long as that vector
// and its content changes with the next call that uses the same one.
const std::vector<int> *RegistriIvaItalia::Candidati(const DatiSelezionaPeriodo &periodo,
                                                     const QString &registro,
                                                     std::vector<int> &posizioni) const
{
    if (!perDataJournal.IsCreato())
        return nullptr;
    posizioni = perDataJournal.Posizioni(periodo, registro);
    return &posizioni;
}

RegistriIvaItalia::RegistriIvaItalia(ContDoppia *applicazione,
                                     const QSharedPointer<DatiContribuente> &datiContribuente,
                                     ReportIvaItalia_Parametri *parametri)
    : ReportIvaItalia(applicazione, datiContribuente, parametri)
{}

// Without an application, amounts are rounded to two decimals, half up.
CArrotonda RegistriIvaItalia::Arrotonda() const
{
    return applicazione ? applicazione->datiBaseConta.arrotondaDivisaBase
                        : CArrotonda(2, CArrotonda::ARROT_HALF_UP);
}

// Tells detail rows from totals: 0 is a detail row, 1 or more is the level of a total.
int RegistriIvaItalia::LivelloTotale(const TipoRiga &riga)
{
    // A group key starts with the marker of its own level, "_L<n>_".
    const QString &chiave = riga.CampoDatiGetRef(CD_MOV_JOURNALCALC_ID_GRUPPO);
    if (chiave.isEmpty())
        return 0;
    // A key without the marker still belongs to a total, and counts as the outermost level.
    if (!chiave.startsWith(QLatin1String("_L")))
        return 1;
    // Reads all the digits, so a key starting with "_L3_" gives 3 and one with "_L12_" gives 12. A
    // marker with no digits, or with zero, falls back to 1.
    int livello = 0;
    for (int i = 2; i < chiave.size() && chiave.at(i).isDigit(); ++i)
        livello = livello * 10 + chiave.at(i).digitValue();
    return livello > 0 ? livello : 1;
}

// Passes zero printer margins, so the margins come from the parameters and from what
// MarginiStampabili makes of them with zeros.
bool RegistriIvaItalia::CreaConMarginiDefault(Report::DocumentNode *documento,
                                              Report::CssStyleSheet *stili)
{
    return Crea(documento, stili, QMarginsF(0, 0, 0, 0));
}

// Returns false when an input is missing or when the user cancels between periods; in the latter
// case the document keeps what was already printed. A journal that can't be calculated still
// returns true, with an error paragraph in place of the registers.
bool RegistriIvaItalia::Crea(Report::DocumentNode *documento,
                             Report::CssStyleSheet *stili,
                             const QMarginsF &marginiStampante)
{
    if (!datiContribuente || !parametri || !documento)
        return false;
    // The journal comes first because the indexes and all selections work on its table. Two
    // indexes are needed as the rows carry two dates: perData, by CD_MOV_DATA, serves the counts,
    // and perDataJournal, by the journal date, supplies the candidates for the selections.
    giornaleCalcolato = giornale.Calcola();
    if (giornaleCalcolato && giornale.GetTabella()) {
        perData.Crea(giornale.GetTabella()->GetRighe(), CD_MOV_DATA);
        perDataJournal.Crea(giornale.GetTabella()->GetRighe(), JournalBaseSelection::JDate);
    }

    const MarginiPagina margini =
        PaginaReport::MarginiStampabili(parametri->ccMargini, marginiStampante);

    // A copy, because the parameters' period is overwritten below and read by the titles, counts
    // and selections. Each way out from here on must put it back, and must call FineCostruzione.
    const DatiSelezionaPeriodo periodoOriginale = parametri->periodo;
    const DatiSelezionaPeriodo contabile = DatiSelezionaPeriodo::CreaDaDocumento(applicazione);
    inizioContabile = contabile.GetDataInizio();
    bool annuale = false;
    // The build is annual when the requested dates are exactly those of the accounting period. One
    // day's difference gives a single run over the requested period.
    if (parametri->periodo.periodoSpecificato) {
        annuale = parametri->periodo.csPeriodo_DataInizio == contabile.csPeriodo_DataInizio
                  && parametri->periodo.csPeriodo_DataFine == contabile.csPeriodo_DataFine;
    } else {
        // Fills in the dates for the texts, but leaves periodoSpecificato false. The date indexes
        // therefore still take every date, and the run stays a single one.
        parametri->periodo.csPeriodo_DataInizio = contabile.csPeriodo_DataInizio;
        parametri->periodo.csPeriodo_DataFine = contabile.csPeriodo_DataFine;
    }

    ImpostaStile(stili, margini);
    AggiungiIntestazionePagina(documento);
    AggiungiDataOra(documento);

    if (!giornaleCalcolato) {
        ErroreGiornale(documento);
    } else if (annuale) {
        // The months or quarters of the accounting year, from its first month.
        const QString inizio = contabile.csPeriodo_DataInizio;
        const int anno = CDate::GetAnno(inizio);
        // Takes the month out of a date in year-month-day form: "20240701" gives 7. A text of
        // another length counts as starting in January.
        const int primoMese = inizio.size() == 8 ? inizio.mid(4, 2).toInt() : 1;
        const QString &versamento = datiContribuente->liqTipoVersamento;
        int periodi = 0;
        int mesi = 0;
        int messaggio = ReportIvaItaliaMsg::waitToolStampaRegistriAnnuale;
        // "1" gives twelve single months and "3" four quarters. With another value periodi stays
        // 0, so no registers are printed and just the annual settlement follows.
        if (versamento == QLatin1String("1")) {
            periodi = 12;
            mesi = 1;
        } else if (versamento == QLatin1String("3")) {
            periodi = 4;
            mesi = 3;
            messaggio = ReportIvaItaliaMsg::waitToolStampaRegistriTrimestrale;
        }
        if (periodi > 0) {
            WaitToolGuard attesa(
                ToolMgr::GetWaitTool(), ReportIvaItaliaMsg(messaggio).GetTextProgramma(), periodi);
            for (int p = 0; p < periodi; ++p) {
                // The month may go past 12 when the accounting year doesn't start in January: with
                // first month 7, the third quarter (p = 2) asks for month 13, which ImpostaMesi
                // turns into January of the next year.
                ImpostaMesi(parametri->periodo, anno, primoMese + p * mesi, mesi);
                // The break depends on something having been printed, so a period without output
                // leaves no blank page.
                if (StampaRegistri(documento))
                    documento->AddPageBreak();
                // Cancelled: no further period and no annual settlement.
                if (!Avanza(attesa)) {
                    parametri->periodo = periodoOriginale;
                    FineCostruzione();
                    return false;
                }
            }
        }
        WaitToolGuard attesa(
            ToolMgr::GetWaitTool(),
            ReportIvaItaliaMsg(ReportIvaItaliaMsg::waitToolStampaRegistroLiquidazione)
                .GetTextProgramma(),
            1);
        // The loop left the parameters on its last month or quarter, so the annual settlement must
        // set its own period before printing.
        const DatiSelezionaPeriodo anni = contabile.GetPeriodoAnniInteri();
        parametri->periodo.ImpostaPeriodo(anni.csPeriodo_DataInizio, anni.csPeriodo_DataFine);
        StampaLiquidazione(documento, true);
        Avanza(attesa);
    } else {
        WaitToolGuard attesa(
            ToolMgr::GetWaitTool(),
            ReportIvaItaliaMsg(ReportIvaItaliaMsg::waitToolStampaRegistri).GetTextProgramma(),
            1);
        StampaRegistri(documento);
        Avanza(attesa);
    }

    parametri->periodo = periodoOriginale;
    FineCostruzione();
    return true;
}

// Drops what holds for one build: the indexes, the kept lists and the start of the accounting
// year. With perData empty, later calls count through the journal and select afresh. The lists
// last selected are not cleared here.
void RegistriIvaItalia::FineCostruzione()
{
    inizioContabile.clear();
    perData.Svuota();
    perDataJournal.Svuota();
    selezioni.clear();
    registroSelezionato.clear();
}

// Puts the current lists away under their register, with the period they were selected for. It
// must run before the lists are cleared or refilled, and callers must clear them afterwards, since
// they have been moved from. There is one entry per register, so lists of a new period replace
// those of the old one.
void RegistriIvaItalia::ConservaSelezione()
{
    if (!registroSelezionato.isEmpty() && perData.IsCreato()) {
        SelezioneRegistro &conservata = selezioni[registroSelezionato];
        conservata.specificato = periodoSelezione;
        conservata.inizio = inizioSelezione;
        conservata.fine = fineSelezione;
        conservata.registro = std::move(righeRegistro);
        conservata.aliquote = std::move(righeAliquote);
        conservata.codici = std::move(righeCodici);
    }
    // With the name cleared, the same lists aren't stored twice. It also keeps partial or receipts
    // selections, which don't set the name again, from being stored as full ones.
    registroSelezionato.clear();
}

void RegistriIvaItalia::ErroreGiornale(Report::DocumentNode *documento)
{
    Report::ParagraphNode *errore = documento->AddParagraph(
        QStringLiteral("Il giornale IVA non è stato calcolato: i registri non sono stampati."),
        QStringLiteral("error"));
    errore->SetStyleAttributeByName(QStringLiteral("color"), QStringLiteral("red"));
    errore->SetTestNode(QStringLiteral("ERROR0"));
}

// Prints what is requested in a fixed order: sales, purchases, receipts, settlement. The result
// says whether anything came out, and Crea uses it to decide on a page break.
bool RegistriIvaItalia::StampaRegistri(Report::DocumentNode *documento)
{
    if (!documento || !parametri)
        return false;
    const QString &richiesto = parametri->registroRichiesto;
    const bool unico = richiesto == ReportIvaItalia_Parametri::RegistroUnico();
    // A register with rows in the period is one of the journal's registers.
    auto dovuto = [&](const QString &registro) {
        // The request is tested first, so rows are counted just for registers that are wanted. A
        // wanted register without rows in the period is skipped entirely.
        return (unico || richiesto == registro) && ContaRighe(registro) > 0;
    };

    bool vendite = false;
    bool acquisti = false;
    bool corrispettivi = false;
    if (dovuto(Vendite())) {
        vendite = StampaRegistroVenditeAcquisti(documento, Vendite());
        if (vendite) {
            documento->AddParagraph(QStringLiteral(" "), QString());
            StampaTotaliAliquote(documento, Vendite());
            documento->AddParagraph(QStringLiteral(" "), QString());
            StampaTotaliCodici(documento, Vendite());
            StampaTestoUtente(documento, Vendite());
        }
    }
    if (dovuto(Acquisti())) {
        // The break depends on an earlier register having been printed, so the first one printed
        // doesn't start with an empty page. The class on the break asks for the page counter to be
        // reset for each register.
        if (vendite)
            documento->AddPageBreak(QStringLiteral("reset-counter-page"));
        acquisti = StampaRegistroVenditeAcquisti(documento, Acquisti());
        if (acquisti) {
            documento->AddParagraph(QStringLiteral(" "), QString());
            StampaTotaliAliquote(documento, Acquisti());
            documento->AddParagraph(QStringLiteral(" "), QString());
            StampaTotaliCodici(documento, Acquisti());
            StampaTestoUtente(documento, Acquisti());
        }
    }
    if (dovuto(Corrispettivi())) {
        if (vendite || acquisti)
            documento->AddPageBreak(QStringLiteral("reset-counter-page"));
        corrispettivi = StampaRegistroCorrispettivi(documento);
        if (corrispettivi) {
            documento->AddParagraph(QStringLiteral(" "), QString());
            StampaVentilazione(documento);
            documento->AddParagraph(QStringLiteral(" "), QString());
            StampaTotaliAliquote(documento, Corrispettivi());
            documento->AddParagraph(QStringLiteral(" "), QString());
            StampaTotaliCodici(documento, Corrispettivi());
            StampaTestoUtente(documento, Corrispettivi());
        }
    }
    bool liquidazione = false;
    // Unlike the registers, the settlement isn't tied to a row count, so it is also attempted for
    // a period without postings.
    if (unico || richiesto == Liquidazioni()) {
        if (vendite || acquisti || corrispettivi)
            documento->AddPageBreak(QStringLiteral("reset-counter-page"));
        liquidazione = StampaLiquidazione(documento, false);
        if (liquidazione)
            StampaTestoUtente(documento, Liquidazioni());
    }
    return vendite || acquisti || corrispettivi || liquidazione;
}

// Gives each register name once and leaves out rows without one. The names come from a hash set,
// so their order is not defined and a caller that needs a fixed order must sort them. The list is
// empty when the journal hasn't been calculated.
QStringList RegistriIvaItalia::GetListaRegistri() const
{
    const KDTabDati *tabella = giornaleCalcolato ? giornale.GetTabella() : nullptr;
    if (!tabella)
        return {};
    QSet<QString> registri;
    const RigaList &righe = tabella->GetRighe();
    for (int i = 0; i < righe.Count(); ++i) {
        const QString &registro = righe.At(i).CampoDatiGetRef(REGISTRO);
        if (!registro.isEmpty())
            registri.insert(registro);
    }
    return registri.values();
}

// Describes the period now in the parameters, so in an annual build each title carries its own
// month or quarter. The language may be null when there is no application or document.
QString RegistriIvaItalia::GetTestoPeriodo() const
{
    if (!parametri)
        return QStringLiteral(" ()");
    const LangModule *lingua = applicazione && applicazione->GetCartella()
                                   ? applicazione->GetCartella()->GetLangModule()
                                   : nullptr;
    return QStringLiteral(" (")
           + CPeriod::GetDescription(parametri->periodo.csPeriodo_DataInizio,
                                     parametri->periodo.csPeriodo_DataFine,
                                     false,
                                     lingua)
           + QLatin1Char(')');
}

// annuale changes just the title of the settlement. A name that is none of the four gives an empty
// string, without the period.
QString RegistriIvaItalia::GetTitoloRegistro(const QString &registro, bool annuale) const
{
    QString testa;
    QString articolo;
    if (registro == Vendite()) {
        testa = QStringLiteral("REGISTRO DELLE VENDITE ");
        articolo = QStringLiteral(" - (Art. 23 D.p.r. 633/1972)");
    } else if (registro == Corrispettivi()) {
        testa = QStringLiteral("REGISTRO DEI CORRISPETTIVI ");
        articolo = QStringLiteral(" - (Art. 24 D.p.r. 633/1972)");
    } else if (registro == Acquisti()) {
        testa = QStringLiteral("REGISTRO DEGLI ACQUISTI ");
        articolo = QStringLiteral(" - (Art. 25 D.p.r. 633/1972)");
    } else if (registro == Liquidazioni()) {
        testa = annuale ? QStringLiteral("LIQUIDAZIONE ANNUALE IVA ")
                        : QStringLiteral("LIQUIDAZIONE PERIODICA IVA ");
        articolo = QStringLiteral(" - (Art. 27 D.p.r. 633/1972)");
    } else {
        return QString();
    }
    return testa + GetTestoPeriodo() + articolo;
}

// Fills the register, rate and code lists for one register in the current period, or leaves all
// three empty when there is no journal table or no parameters.
void RegistriIvaItalia::SelezionaRigheRegistro(const QString &registro)
{
    // Must come before the clearing. When the same register is asked for twice in a row, this
    // stores its lists and the lookup below takes them straight back.
    ConservaSelezione();
    righeRegistro.Clear();
    righeAliquote.Clear();
    righeCodici.Clear();
    const KDTabDati *tabella = giornaleCalcolato ? giornale.GetTabella() : nullptr;
    if (!tabella || !parametri)
        return;
    // Lists are kept just while the build's index exists, because the table doesn't change within
    // that time.
    if (perData.IsCreato() && !registro.isEmpty()) {
        // The same register and period within one build: the same lists.
        registroSelezionato = registro;
        periodoSelezione = parametri->periodo.periodoSpecificato;
        inizioSelezione = parametri->periodo.csPeriodo_DataInizio;
        fineSelezione = parametri->periodo.csPeriodo_DataFine;
        if (SelezioneRegistro *conservata = Conservata(registro)) {
            // The lists are moved out and the entry is removed, so they live in one place at a
            // time; the next selection stores them again. Their totals already have their texts,
            // so ImpostaTestiTotali isn't needed on this path.
            righeRegistro = std::move(conservata->registro);
            righeAliquote = std::move(conservata->aliquote);
            righeCodici = std::move(conservata->codici);
            selezioni.remove(registro);
            return;
        }
    }
    const CArrotonda arrotonda = Arrotonda();
    // The register's rows of the period, taken once; each list then selects
    // from them with the same filter.
    JournalSelectionFilter filtro;
    // This call also fills filtro, so it must come before the selections below. The whole table is
    // searched once here instead of three times.
    const RigaList delRegistro = RigheDelRegistro(registro, filtro);
    const auto journal = giornale.GetJournal();
    Seleziona(journal,
              delRegistro,
              nullptr,
              filtro,
              {REGISTRO},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE,
               CD_MOV_IVA_IMP_CONTAB,
               CD_MOV_IVA_IMPORTO_NONDED,
               AMOUNTLORDO,
               CRAMOUNT},
              arrotonda,
              false,
              false,
              righeRegistro);
    SelezionaAliquote(journal, delRegistro, filtro, arrotonda, righeAliquote);
    // With two group fields the total of a code is level 2 here, while in righeAliquote it is
    // level 3.
    Seleziona(journal,
              delRegistro,
              nullptr,
              filtro,
              {REGISTRO, CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE, CD_MOV_IVA_IMP_CONTAB, CD_MOV_IVA_IMPORTO_NONDED},
              arrotonda,
              false,
              true,
              righeCodici);
    ImpostaTestiTotali();
}

// Overwrites filtro with the current period and the register key, and returns the matching rows
// ungrouped. The parameters and the journal table must exist; callers check both first.
RigaList RegistriIvaItalia::RigheDelRegistro(const QString &registro,
                                             JournalSelectionFilter &filtro) const
{
    filtro = Filtro(parametri->periodo);
    filtro.addKeyValue(REGISTRO, registro);
    std::vector<int> posizioni;
    return SelezionaRighe(giornale.GetJournal(),
                          giornale.GetTabella()->GetRighe(),
                          Candidati(filtro.period, registro, posizioni),
                          filtro);
}

// A kept entry counts just if the period flag and both dates are the same: lists stored for
// January give null when February is being printed. The pointer leads into the hash, so it must
// not be used after the entry is removed or the hash changes.
RegistriIvaItalia::SelezioneRegistro *RegistriIvaItalia::Conservata(const QString &registro)
{
    const auto trovata = selezioni.find(registro);
    if (trovata == selezioni.end() || !parametri)
        return nullptr;
    const DatiSelezionaPeriodo &periodo = parametri->periodo;
    const bool stesso = trovata->specificato == periodo.periodoSpecificato
                        && trovata->inizio == periodo.csPeriodo_DataInizio
                        && trovata->fine == periodo.csPeriodo_DataFine;
    return stesso ? &trovata.value() : nullptr;
}

// A shorter selection for callers that need just the totals per rate: the register and code lists
// stay empty. It hands over to the full selection when there is no index, when full lists are
// already kept for this period, or when an input is missing. registroSelezionato stays empty, so
// this partial result isn't stored as a full one.
void RegistriIvaItalia::SelezionaAliquoteRegistro(const QString &registro)
{
    const KDTabDati *tabella = giornaleCalcolato ? giornale.GetTabella() : nullptr;
    if (!perData.IsCreato() || Conservata(registro) || !tabella || !parametri
        || registro.isEmpty()) {
        SelezionaRigheRegistro(registro);
        return;
    }
    ConservaSelezione();
    righeRegistro.Clear();
    righeAliquote.Clear();
    righeCodici.Clear();
    JournalSelectionFilter filtro;
    const RigaList delRegistro = RigheDelRegistro(registro, filtro);
    SelezionaAliquote(giornale.GetJournal(), delRegistro, filtro, Arrotonda(), righeAliquote);
    ImpostaTestiTotali();
}

// Fills the five lists of the receipts register: daily totals, totals per rate, totals per code,
// purchases by code and ventilated receipts. They aren't kept between calls, since no register
// name is set.
void RegistriIvaItalia::SelezionaRigheCorrispettivi()
{
    ConservaSelezione();
    righeRegistro.Clear();
    righeAliquote.Clear();
    righeCodici.Clear();
    righeVentilazione.Clear();
    righeAcquistiRivendita.Clear();
    const KDTabDati *tabella = giornaleCalcolato ? giornale.GetTabella() : nullptr;
    if (!tabella || !parametri)
        return;
    const CArrotonda arrotonda = Arrotonda();
    const auto journal = giornale.GetJournal();

    JournalSelectionFilter s1 = Filtro(parametri->periodo);
    s1.addKeyValue(REGISTRO, Corrispettivi());
    std::vector<int> posizioni;
    // The receipts of the period are taken once. s2 and s3 are copies of s1 with one more key, so
    // they can be applied to these rows without losing any.
    const RigaList ricevute = SelezionaRighe(
        journal, tabella->GetRighe(), Candidati(s1.period, Corrispettivi(), posizioni), s1);
    JournalSelectionFilter s2 = s1;
    s2.addKeyValue(GRIVA, QStringLiteral("C-NVE"));
    JournalSelectionFilter s3 = s1;
    s3.addKeyValue(GRIVA, QStringLiteral("C-VEN"));
    // The purchases run from the start of the accounting year to the end of the period, while the
    // receipts cover the period alone. With a year starting on 1 January, printing March takes
    // purchases from 1 January to 31 March.
    DatiSelezionaPeriodo daInizioAnno;
    daInizioAnno.ImpostaPeriodo(
        !inizioContabile.isEmpty()
            ? inizioContabile
            : DatiSelezionaPeriodo::CreaDaDocumento(applicazione).GetDataInizio(),
        parametri->periodo.GetDataFine());
    JournalSelectionFilter s4 = Filtro(daInizioAnno);
    s4.addKeyValue(REGISTRO, Acquisti());
    s4.addKeyValue(GRIVA, QStringLiteral("A-IM-RI"));

    // Grouped by register, date and code, so level 2 is the total of a day and level 3 that of a
    // code within the day.
    Seleziona(journal,
              ricevute,
              nullptr,
              s1,
              {REGISTRO, CD_MOV_DATA, CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE,
               CD_MOV_IVA_IMP_CONTAB,
               AMOUNTLORDO,
               RT::CD_MOV_GIORNALEITALIA_CORR_FATTURENORMALI,
               RT::CD_MOV_GIORNALEITALIA_CORR_FATTUREFISCALI,
               RT::CD_MOV_GIORNALEITALIA_CORR_FATTURESCONTRINI,
               RT::CD_MOV_GIORNALEITALIA_CORR_FATTUREDIFFERITE,
               RT::CD_MOV_GIORNALEITALIA_CORR_CORRISPETTIVINORMALI,
               RT::CD_MOV_GIORNALEITALIA_CORR_CORRISPETTIVISCONTRINI,
               RT::CD_MOV_GIORNALEITALIA_CORR_RICEVUTEFISCALI,
               RT::CD_MOV_GIORNALEITALIA_CORR_TOTALEGIORNALIERO},
              arrotonda,
              false,
              true,
              righeRegistro);
    Seleziona(journal,
              ricevute,
              nullptr,
              s2,
              {REGISTRO, PERCIVAASSOLUTO, CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE, CD_MOV_IVA_IMP_CONTAB, AMOUNTLORDO},
              arrotonda,
              false,
              true,
              righeAliquote);
    Seleziona(journal,
              ricevute,
              nullptr,
              s2,
              {REGISTRO, CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE, CD_MOV_IVA_IMP_CONTAB, AMOUNTLORDO},
              arrotonda,
              false,
              true,
              righeCodici);
    // Purchases aren't among ricevute, so this selection goes back to the whole table. Reusing
    // posizioni is possible because the receipts were already copied out of the table.
    Seleziona(journal,
              tabella->GetRighe(),
              Candidati(s4.period, Acquisti(), posizioni),
              s4,
              {REGISTRO, CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE, CD_MOV_IVA_IMP_CONTAB, AMOUNTLORDO},
              arrotonda,
              false,
              true,
              righeAcquistiRivendita);
    // Totals without detail rows are enough here, as GetImponibileVentilazione reads the register
    // total alone. There are then no detail rows to take texts from, and neither text method
    // touches this list.
    Seleziona(journal,
              ricevute,
              nullptr,
              s3,
              {REGISTRO, CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN},
              {CD_MOV_JOURNALVAT_AMOUNT_TAXABLE, CD_MOV_IVA_IMP_CONTAB, AMOUNTLORDO},
              arrotonda,
              true,
              true,
              righeVentilazione);
    ImpostaTestiTotali();
    ImpostaTestiTotaliCorrispettivi();
}

// Each total follows its detail rows, so the texts remembered from the last detail row describe
// the group being closed. This needs lists selected with their details. The register total, level
// 1, is left as it is.
void RegistriIvaItalia::ImpostaTestiTotali()
{
    QString codice;
    QString descrizione;
    QString aliquota;
    for (int i = 0; i < righeAliquote.Count(); ++i) {
        TipoRiga &riga = righeAliquote.At(i);
        const int livello = LivelloTotale(riga);
        if (livello == 0) {
            codice = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN);
            descrizione = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION);
            aliquota = riga.CampoDatiGetString(PERCIVAASSOLUTO);
        } else if (livello == 3) {
            // A code X1 described as Merce at rate 22 gives "X1-Merce" on the total of the code,
            // and "Aliquota al 22%" on the total of the rate below it.
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION,
                                    codice + QLatin1Char('-') + descrizione);
            riga.CampoDatiSetString(PERCIVAASSOLUTO, aliquota);
        } else if (livello == 2) {
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION,
                                    QStringLiteral("Aliquota al ") + aliquota + QLatin1Char('%'));
            riga.CampoDatiSetString(PERCIVAASSOLUTO, aliquota);
        }
    }
    // Keeps the last rate of the first list from reaching a total of the second.
    aliquota.clear();
    for (int i = 0; i < righeCodici.Count(); ++i) {
        TipoRiga &riga = righeCodici.At(i);
        const int livello = LivelloTotale(riga);
        if (livello == 0) {
            codice = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN);
            descrizione = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION);
            aliquota = riga.CampoDatiGetString(PERCIVAASSOLUTO);
        } else if (livello == 2) {
            // Level 2 is the code here. The rate is stored with its sign, as "22%", while in
            // righeAliquote it stays "22", so a reader of this column must not take both as plain
            // numbers.
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN, codice);
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION, descrizione);
            riga.CampoDatiSetString(PERCIVAASSOLUTO, aliquota + QLatin1Char('%'));
        }
    }
}

// Does the same for the lists with a different grouping: the code is level 3 in the register rows,
// below the day, and level 2 in the purchases. The totals of a day get no text.
void RegistriIvaItalia::ImpostaTestiTotaliCorrispettivi()
{
    QString codice;
    QString descrizione;
    QString aliquota;
    for (int i = 0; i < righeRegistro.Count(); ++i) {
        TipoRiga &riga = righeRegistro.At(i);
        const int livello = LivelloTotale(riga);
        if (livello == 0) {
            codice = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN);
            descrizione = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION);
        } else if (livello == 3) {
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN, codice);
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION, descrizione);
        }
    }
    // The texts are cleared between the lists so that those of the receipts can't end up on a
    // purchase total.
    codice.clear();
    descrizione.clear();
    for (int i = 0; i < righeAcquistiRivendita.Count(); ++i) {
        TipoRiga &riga = righeAcquistiRivendita.At(i);
        const int livello = LivelloTotale(riga);
        if (livello == 0) {
            codice = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN);
            descrizione = riga.CampoDatiGetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION);
            aliquota = riga.CampoDatiGetString(PERCIVAASSOLUTO);
        } else if (livello == 2) {
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_WITHOUTSIGN, codice);
            riga.CampoDatiSetString(CD_MOV_JOURNALVAT_VATCODE_DESCRIPTION, descrizione);
            riga.CampoDatiSetString(PERCIVAASSOLUTO, aliquota);
        }
    }
}

QString RegistriIvaItalia::GetImponibileVentilazione() const
{
    // The register total: the ventilated receipts of every code.
    for (int i = righeVentilazione.Count() - 1; i >= 0; --i) {
        // Searched from the end because the register total follows the groups it sums up. The sign
        // is turned for printing, so -1000.00 becomes 1000.00. Without a total the result is an
        // empty string, not a zero.
        const TipoRiga &riga = righeVentilazione.At(i);
        if (LivelloTotale(riga) == 1)
            return CStringNumero::ImportoInvertiSegno(
                riga.CampoDatiGetString(CD_MOV_JOURNALVAT_AMOUNT_TAXABLE));
    }
    return QString();
}

// Gives the gross total of the purchases by code, which covers the accounting year up to the end
// of the period. Unlike the ventilated receipts, the amount keeps its sign. It is an empty string
// when there were no such purchases.
QString RegistriIvaItalia::GetTotaleAcquistiRivendita() const
{
    for (int i = righeAcquistiRivendita.Count() - 1; i >= 0; --i) {
        const TipoRiga &riga = righeAcquistiRivendita.At(i);
        if (LivelloTotale(riga) == 1)
            return riga.CampoDatiGetString(AMOUNTLORDO);
    }
    return QString();
}
