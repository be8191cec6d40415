/*
 * Works out which amount series the report columns need and sorts the columns into the lists
 * chosen by ListaGruppo. CreaSerieDaColonne looks up each column's kind in a fixed table,
 * registers the series behind it on first use and stores its id in the column, so columns with the
 * same need share one series. AggiungiColonneTesto passes on text columns without a series.
 * ListaSegmentiLivello builds a segment list of the kind CreaSerieDaColonne takes as a filter. No
 * amounts are summed here.
 */
#include "base/document/korcartella.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/selection/crealistaserie_parametri.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "korapp/contbase/selection/listaconti.h"
#include "system/cperiod.h"

#include <QHash>

#include <array>

namespace {

// Candidate series of one call, in the order of their table.
enum Candidata : int {
    CORRENTE,
    VALUTA,
    DA_INIZIO_ANNO,
    // Has to stay the last candidate that reads the report period's year: CreaSerieDaColonne gives
    // chiaveReport to the values up to this one and looks up a separate key for those after it.
    BUDGET,
    PERIODO_PRECEDENTE,
    BUDGET_PERIODO_PRECEDENTE,
    ANNO_PRECEDENTE,
    BUDGET_ANNO_PRECEDENTE,
    DUE_ANNI_PRIMA,
    NUMERO_CANDIDATE
};

// Difference kinds with their two operands.
struct Differenza
{
    // The difference is a minus b, so BUDGET_DIFF_ACTUAL, entry 3, yields the current amount less
    // the budget.
    Candidata a;
    Candidata b;
};
// RichiesteColonne names these entries by position (kDifferenza + 0 to + 5), so a new pair goes at
// the end; moving one would change what existing column kinds show.
constexpr std::array<Differenza, 6> kDifferenze = {{
    {CORRENTE, PERIODO_PRECEDENTE},
    {CORRENTE, ANNO_PRECEDENTE},
    {ANNO_PRECEDENTE, DUE_ANNI_PRIMA},
    {CORRENTE, BUDGET},
    {PERIODO_PRECEDENTE, BUDGET_PERIODO_PRECEDENTE},
    {ANNO_PRECEDENTE, BUDGET_ANNO_PRECEDENTE},
}};

// What a column kind asks for: a candidate (>= 0) or a difference (>= 100).
constexpr int kDifferenza = 100;

// Below kDifferenza the value is a Candidata, from there on an index into kDifferenze:
// ACTUAL_DIFF_PREVYEAR gives 101, thus entry 1, CORRENTE less ANNO_PRECEDENTE. Amount and
// percentage kinds share a value because they use different fields of the same series.
const QHash<QString, int> &RichiesteColonne()
{
    static const QHash<QString, int> richieste = {
        {QStringLiteral("ACTUAL"), CORRENTE},
        {QStringLiteral("ACTUAL_ROWPERCENTAGE"), CORRENTE},
        {QStringLiteral("ACTUAL_OPENING"), CORRENTE},
        {QStringLiteral("ACTUAL_OPENING_ROWPERCENTAGE"), CORRENTE},
        {QStringLiteral("ACTUAL_FOREIGNCURRENCY"), VALUTA},
        {QStringLiteral("ACTUAL_PREVPERIOD"), PERIODO_PRECEDENTE},
        {QStringLiteral("ACTUAL_PREVPERIOD_ROWPERCENTAGE"), PERIODO_PRECEDENTE},
        {QStringLiteral("ACTUAL_DIFF_PREVPERIOD"), kDifferenza + 0},
        {QStringLiteral("ACTUAL_DIFFPERC_PREVPERIOD"), kDifferenza + 0},
        {QStringLiteral("ACTUAL_PREVYEAR"), ANNO_PRECEDENTE},
        {QStringLiteral("ACTUAL_PREVYEAR_ROWPERCENTAGE"), ANNO_PRECEDENTE},
        {QStringLiteral("ACTUAL_DIFF_PREVYEAR"), kDifferenza + 1},
        {QStringLiteral("ACTUAL_DIFFPERC_PREVYEAR"), kDifferenza + 1},
        {QStringLiteral("ACTUAL_PREV2YEARS"), DUE_ANNI_PRIMA},
        {QStringLiteral("ACTUAL_PREV2YEARS_ROWPERCENTAGE"), DUE_ANNI_PRIMA},
        {QStringLiteral("ACTUAL_PREVYEAR_DIFF_PREV2YEARS"), kDifferenza + 2},
        {QStringLiteral("ACTUAL_PREVYEAR_DIFFPERC_PREV2YEARS"), kDifferenza + 2},
        {QStringLiteral("ACTUAL_YTD"), DA_INIZIO_ANNO},
        {QStringLiteral("BUDGET"), BUDGET},
        {QStringLiteral("BUDGET_DIFF_ACTUAL"), kDifferenza + 3},
        {QStringLiteral("BUDGET_DIFFPERC_ACTUAL"), kDifferenza + 3},
        {QStringLiteral("BUDGET_PREVPERIOD"), BUDGET_PERIODO_PRECEDENTE},
        {QStringLiteral("BUDGET_DIFF_PREVPERIOD"), kDifferenza + 4},
        {QStringLiteral("BUDGET_DIFFPERC_PREVPERIOD"), kDifferenza + 4},
        {QStringLiteral("BUDGET_PREVYEAR"), BUDGET_ANNO_PRECEDENTE},
        {QStringLiteral("BUDGET_DIFF_PREVYEAR"), kDifferenza + 5},
        {QStringLiteral("BUDGET_DIFFPERC_PREVYEAR"), kDifferenza + 5},
    };
    return richieste;
}

DatiSelezionaPeriodo Periodo(const CPeriod &date)
{
    DatiSelezionaPeriodo periodo;
    periodo.ImpostaPeriodo(date.Inizio(), date.Fine());
    return periodo;
}

} // namespace

// Null for any other group text; both callers then drop the column.
QList<ColonnaReport> *CalcolaSeriePeriodi::ListaGruppo(const QString &gruppo)
{
    if (gruppo == QLatin1String("BALANCE"))
        return &colonneBilancio;
    if (gruppo == QLatin1String("PL"))
        return &colonneEconomico;
    if (gruppo == QLatin1String("NOTES"))
        return &colonneNote;
    return nullptr;
}

// Applies condizione and segmenti to every candidate alike. conSoloTotale and conSconosciute
// decide whether total-only columns and kinds absent from the table are kept. The target lists are
// appended to, not emptied.
void CalcolaSeriePeriodi::CreaSerieDaColonne(const DatiSelezionaPeriodo &periodo,
                                             QList<ColonnaReport> &colonne,
                                             const ParserRighe *condizione,
                                             bool conSoloTotale,
                                             bool conSconosciute,
                                             int livello,
                                             const QStringList &segmenti)
{
    // Taken over before anything is appended, so that colonne may itself be one of the lists
    // ListaGruppo returns. It also means that colonne stays empty when one of the two checks below
    // returns early.
    const QList<ColonnaReport> daLeggere = std::move(colonne);
    colonne.clear();
    if (!journal)
        return;
    const auto chiave = [this](const DatiSelezionaPeriodo &p) {
        return journal->GetFileDelPeriodo(p.GetDataInizio(), p.GetDataFine());
    };
    const QString chiaveReport = chiave(periodo);
    if (chiaveReport.isEmpty())
        return;

    const QString inizio = periodo.GetDataInizio();
    const QString fine = periodo.GetDataFine();
    std::array<SerieCalcolo, NUMERO_CANDIDATE> candidate;
    candidate[CORRENTE].periodo = periodo;
    candidate[VALUTA].periodo = periodo;
    // Only the amount read differs from CORRENTE; period and key are the same, so SerieStesseRighe
    // can put both in one reading pass.
    candidate[VALUTA].valuta = 1;
    // Runs from the start of periodoDocumento, or of the document's own period if that is null, to
    // the end of the report period: with a document from 1 January and a report on April to June
    // it covers January to June.
    DatiSelezionaPeriodo daInizioAnno;
    daInizioAnno.ImpostaPeriodo(
        (periodoDocumento ? *periodoDocumento : DatiSelezionaPeriodo::CreaDaDocumento(contabilita))
            .GetDataInizio(),
        fine);
    candidate[DA_INIZIO_ANNO].periodo = daInizioAnno;
    candidate[BUDGET].periodo = periodo;
    candidate[BUDGET].tipo = SerieCalcolo::TIPO_BUDGET;
    const DatiSelezionaPeriodo precedente = Periodo(CPeriod::GetPeriodoPrecedente(inizio, fine));
    candidate[PERIODO_PRECEDENTE].periodo = precedente;
    candidate[BUDGET_PERIODO_PRECEDENTE].periodo = precedente;
    candidate[BUDGET_PERIODO_PRECEDENTE].tipo = SerieCalcolo::TIPO_BUDGET;
    const DatiSelezionaPeriodo annoPrima =
        Periodo(CPeriod::GetPeriodoAnniPrecedenti(inizio, fine, 1));
    candidate[ANNO_PRECEDENTE].periodo = annoPrima;
    candidate[BUDGET_ANNO_PRECEDENTE].periodo = annoPrima;
    candidate[BUDGET_ANNO_PRECEDENTE].tipo = SerieCalcolo::TIPO_BUDGET;
    candidate[DUE_ANNI_PRIMA].periodo = Periodo(CPeriod::GetPeriodoAnniPrecedenti(inizio, fine, 2));
    for (int i = 0; i < NUMERO_CANDIDATE; ++i) {
        SerieCalcolo &c = candidate[size_t(i)];
        // The current, currency, year-to-date and budget series read the
        // report period's year.
        c.chiaveAnno = (i <= BUDGET) ? chiaveReport : chiave(c.periodo);
        c.abbreviazionePeriodo = c.periodo.AbbrevPeriodo_Get();
        if (condizione) {
            c.condizione = *condizione;
            c.condizioneAttiva = true;
        }
        // 0 switches the segment filter off when the rows are read; negative levels are folded
        // into it.
        c.livelloSegmento = livello >= 1 ? livello : 0;
        if (!segmenti.isEmpty())
            c.segmentiSelezionati = segmenti;
    }

    std::array<int, NUMERO_CANDIDATE> idCandidate;
    idCandidate.fill(-1);
    std::array<int, kDifferenze.size()> idDifferenze;
    idDifferenze.fill(-1);
    // Adds the candidate on its first request and returns the stored id afterwards, so candidates
    // that no column asks for cost no reading.
    const auto registra = [&](Candidata c) {
        int &id = idCandidate[size_t(c)];
        if (id == -1)
            id = AggiungiSerie(candidate[size_t(c)]);
        return id;
    };
    const auto differenza = [&](int indice) {
        const Differenza &d = kDifferenze[size_t(indice)];
        // Both operands are registered first, since the difference stores their ids. This may add
        // a series that no column shows by itself.
        const int a = registra(d.a);
        const int b = registra(d.b);
        int &id = idDifferenze[size_t(indice)];
        if (id == -1) {
            SerieCalcolo s;
            s.differenza = 1;
            s.serieA = a;
            s.serieB = b;
            // Every difference, the budget one of the previous year too,
            // shows the period of its first series.
            s.periodo = candidate[size_t(d.a)].periodo;
            id = AggiungiSerie(s);
        }
        return id;
    };

    const QHash<QString, int> &richieste = RichiesteColonne();
    for (ColonnaReport colonna : daLeggere) {
        // Skipped before the lookup, so that a dropped total-only column registers no series.
        if (colonna.stampaSoloTotale && !conSoloTotale)
            continue;
        const auto richiesta = richieste.constFind(colonna.idColonna);
        if (richiesta == richieste.constEnd()) {
            if (!conSconosciute)
                continue;
        } else if (*richiesta >= kDifferenza) {
            colonna.idSerie = differenza(*richiesta - kDifferenza);
        } else {
            colonna.idSerie = registra(Candidata(*richiesta));
        }
        if (QList<ColonnaReport> *lista = ListaGruppo(colonna.grColonna))
            lista->append(colonna);
    }
}

// Keeps the visible COLTEXT and COLVIRTUAL columns; the others vanish from colonne too, as the
// list is emptied first.
void CalcolaSeriePeriodi::AggiungiColonneTesto(QList<ColonnaReport> &colonne)
{
    const QList<ColonnaReport> daLeggere = std::move(colonne);
    colonne.clear();
    for (const ColonnaReport &colonna : daLeggere) {
        if (!colonna.visibile
            || (colonna.gr2Colonna != QLatin1String("COLTEXT")
                && colonna.gr2Colonna != QLatin1String("COLVIRTUAL")))
            continue;
        if (QList<ColonnaReport> *lista = ListaGruppo(colonna.grColonna))
            lista->append(colonna);
    }
}

// Fills the caller's lista from the accounts and categories tables and returns the ids, cut down
// to the chosen ones if there is a choice. With a level of 0 or less, or no document, it returns
// an empty list and leaves lista as it was.
QStringList CalcolaSeriePeriodi::ListaSegmentiLivello(const CreaListaSerie_Parametri &impostazioni,
                                                      ListaConti &lista) const
{
    const int livello = impostazioni.nrLivelloSegmento;
    if (livello <= 0 || !contabilita)
        return {};
    lista.Svuota();
    FiltroListaConti filtro;
    filtro.tipiConto = {5, 6};
    filtro.livelliSegmento = {livello};
    lista.CreaListaConti(contabilita->GetTabellaConti(ContBase::ID_TAB_CONTI), filtro);
    lista.CreaListaConti(contabilita->GetTabellaConti(ContBase::ID_TAB_CATEGORIE), filtro);
    QStringList ids;
    lista.GetListaConti(ids, QStringLiteral(":"));

    // No entry for the level counts as all selected; only an explicit false leads to the filter on
    // listaSegmenti.
    const auto tutti = impostazioni.listaSelezionaTuttiSegmenti.find(livello);
    if (tutti == impostazioni.listaSelezionaTuttiSegmenti.end() || tutti->second)
        return ids;
    const QString testoLivello = QString::number(livello);
    QStringList scelti;
    for (const QString &id : qAsConst(ids)) {
        // The level is part of the key, as text, so the same id chosen at another level does not
        // match.
        if (impostazioni.listaSegmenti.count({testoLivello, id}) != 0)
            scelti.append(id);
    }
    return scelti;
}
