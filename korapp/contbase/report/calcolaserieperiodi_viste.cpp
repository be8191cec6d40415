/*
 * Turns the computed series into table views and finishes the headers of the report columns.
 * CompletaRisultati drives the sequence: CreaViste visits both result tables, CreaVisteTabella
 * lists the columns for one series type, CompletaColonneReport gives each series column its field
 * number and period text, and CompilaVista copies the matching fields into a view. Field numbers
 * must be resolved before CompilaVista runs, because it skips columns that the table's field list
 * does not contain. The steps share the serie container, in which a column finds its series by
 * idSerie.
 */
#include "base/document/korcartella.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/vista.h"
#include "korapp/contbase/report/calcolaserieperiodi.h"
#include "korapp/contbase/contatext.h"
#include "korapp/contbase/contbase.h"
#include "korapp/contbase/journal/journaltransactions.h"
#include "system/apptext.h"
#include "system/cperiod.h"
#include "system/cstringnumero.h"
#include "system/langmodule.h"

#include <QCoreApplication>

namespace {

// Section, Group, Account, Description, BClass, Gr, Currency.
constexpr int kColonneFisse[] = {4, 1010, 1011, 1012, 1013, 1014, 1050};
// Highest number of visible columns a view may have and still keep its default print orientation.
constexpr int kMaxColonneVerticale = 8;
const char *const kContesto = "CalcolaSeriePeriodi";

// These columns keep idSerie at -1, so CompletaColonneReport leaves their field numbers alone.
QList<ColonnaReport> ColonneFisse()
{
    QList<ColonnaReport> lista;
    for (int ncd : kColonneFisse)
        lista.append(ColonnaReport(ncd, true));
    return lista;
}

} // namespace

void CalcolaSeriePeriodi::CompletaRisultati()
{
    // Has to run before CreaViste, which copies each table's field list: a field added later would
    // be missing from that copy and so from the views.
    AggiungiColonneControllo(tabellaConti.get());
    AggiungiColonneControllo(tabellaCategorie.get());
    CreaViste();
    // The view columns are completed inside CreaVisteTabella; these calls do the same for the
    // three report column lists.
    CompletaColonneReport(colonneBilancio);
    CompletaColonneReport(colonneEconomico);
    CompletaColonneReport(colonneNote);
}

void CalcolaSeriePeriodi::CreaViste()
{
    bool budget = false;
    for (const SerieCalcolo &s : qAsConst(serie))
        budget = budget || s.tipo == SerieCalcolo::TIPO_BUDGET;
    for (KDTabDati *tabella : {tabellaConti.get(), tabellaCategorie.get()}) {
        if (!tabella)
            continue;
        // A copy, not a reference: storing views changes the table's working columns, and both
        // passes need the full list, first to look fields up and then to put it back.
        const Vista campi = tabella->GetListaViste().GetCampi();
        CreaVisteTabella(tabella, campi, SerieCalcolo::TIPO_EFFETTIVO);
        if (budget)
            CreaVisteTabella(tabella, campi, SerieCalcolo::TIPO_BUDGET);
    }
}

void CalcolaSeriePeriodi::CreaVisteTabella(KDTabDati *tabella, const Vista &campi, int tipo)
{
    if (!tabella)
        return;
    QList<ColonnaReport> completa = ColonneFisse();
    QList<ColonnaReport> saldi = completa;
    QList<ColonnaReport> totali = completa;
    // Stays true until the first series without valuta, the only one whose opening column is
    // visible. With a currency series followed by two plain ones, only the second series shows its
    // opening.
    bool prima = true;
    for (const SerieCalcolo &s : qAsConst(serie)) {
        if (s.tipo != tipo)
            continue;
        bool visibile = false;
        // Currency series are included but hidden, and they do not use up prima.
        if (s.valuta) {
            saldi.append(ColonnaReport(s.id, OFFSET_APERTURA, false));
            completa.append(ColonnaReport(s.id, OFFSET_APERTURA, false));
        } else {
            saldi.append(ColonnaReport(s.id, OFFSET_APERTURA, prima));
            completa.append(ColonnaReport(s.id, OFFSET_APERTURA, prima));
            prima = false;
            visibile = true;
        }
        saldi.append(ColonnaReport(s.id, OFFSET_SALDO, visibile));
        totali.append(ColonnaReport(s.id, OFFSET_MOVIMENTO, visibile));
        for (int offset : {OFFSET_SALDO,
                           OFFSET_DARE,
                           OFFSET_AVERE,
                           OFFSET_MOVIMENTO,
                           OFFSET_PERC_APERTURA,
                           OFFSET_PERC_SALDO,
                           OFFSET_PERC_MOVIMENTO})
            completa.append(ColonnaReport(s.id, offset, visibile));
    }

    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    ListaViste viste = tabella->GetListaViste();
    // CompletaColonneReport goes first because CompilaVista finds fields by ncd, which is still -1
    // in a new series column.
    const auto aggiungi = [&](int nr, const TextDef &testo, QList<ColonnaReport> &colonne) {
        Vista vista(ColumnTexts(testo, lingua));
        vista.SetNrVista(nr);
        CompletaColonneReport(colonne);
        CompilaVista(campi, vista, colonne);
        viste.SetVista(vista);
    };
    const bool budget = tipo == SerieCalcolo::TIPO_BUDGET;
    // The complete view is built for actual series only; a budget pass adds just its balance and
    // totals views.
    if (!budget)
        aggiungi(NrVistaCompleta, AppText(AppText::NOMEVISTACOMPLETA), completa);
    aggiungi(budget ? NrVistaBudgetSaldi : NrVistaSaldi,
             ContaText(budget ? ContaText::CONTI_VISTA_BUDGET_SALDI : ContaText::CONTI_VISTA_SALDI),
             saldi);
    aggiungi(
        budget ? NrVistaBudgetTotali : NrVistaTotali,
        ContaText(budget ? ContaText::CONTI_VISTA_BUDGET_TOTALI : ContaText::CONTI_VISTA_TOTALI),
        totali);
    tabella->SetListaViste(viste);

    if (journal && journal->param.addClosingEntries)
        CreaVisteControllo(tabella, campi);
    // Storing a view made it the working copy: the full column list comes
    // back, and the views keep only their own columns.
    viste = tabella->GetListaViste();
    viste.CampiModificabili() = campi;
    tabella->SetListaViste(viste);
    // The columns marked as deleted are gathered from the saved list and handed over once the
    // views are stored and the full list is back.
    Vista cancellati;
    for (const TipoColonna &colonna : campi.GetColonne()) {
        if (colonna.IsCancellata())
            cancellati.AggiungiColonna(colonna);
    }
    tabella->RimuoviCampiCancellati(cancellati);
    tabella->NotifyViewResetTable();
}

void CalcolaSeriePeriodi::CompilaVista(const Vista &campi,
                                       Vista &vista,
                                       const QList<ColonnaReport> &colonne) const
{
    int visibili = 0;
    for (const ColonnaReport &c : colonne) {
        // A field the table does not have is left out of the view without any error.
        if (!campi.NcdExist(c.ncd))
            continue;
        TipoColonna colonna = campi.GetColonnaByNcd(c.ncd);
        colonna.SetVisible(c.visibile);
        // The segment text wins over the period text. When all three are empty, the field keeps
        // the second header it already had in campi.
        if (!c.intestazioneExtra1.isEmpty())
            colonna.SetIntestazione2(c.intestazioneExtra1);
        else if (!c.intestazioneExtra0.isEmpty())
            colonna.SetIntestazione2(c.intestazioneExtra0);
        else if (!c.intestazionePeriodo.isEmpty())
            colonna.SetIntestazione2(c.intestazionePeriodo);
        // A repeated ncd replaces the earlier column, so its visibility is taken off the count
        // before the new one is added. A visible column replaced by a hidden one lowers visibili
        // by one.
        if (vista.NcdExist(c.ncd)) {
            if (vista.GetColonnaByNcd(c.ncd).IsVisible())
                --visibili;
            vista.SetColonna(colonna, false);
        } else {
            vista.AggiungiColonna(colonna);
        }
        if (c.visibile)
            ++visibili;
    }
    // With all seven fixed columns present, a totals view of one plain series has 7 + 1 = 8
    // visible columns and stays as it is; a second series makes 9 and switches to landscape.
    if (visibili > kMaxColonneVerticale)
        vista.DefStampa().stOrizzontale = true;
}

void CalcolaSeriePeriodi::CompletaColonneReport(QList<ColonnaReport> &colonne) const
{
    const KorCartella *cartella = contabilita ? contabilita->GetCartella() : nullptr;
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;
    for (ColonnaReport &c : colonne) {
        // Fixed and not yet assigned columns have no series to take a number or period from.
        if (c.idSerie < 0)
            continue;
        const auto trovata = serie.constFind(c.idSerie);
        if (trovata == serie.constEnd())
            continue;
        const SerieCalcolo &s = *trovata;
        // For example, position 3 in a series whose ncdBase is 2000 gives field 2003. The sum is
        // computed afresh, so repeated calls give the same result.
        c.ncd = c.ncdIncrPeriodo + s.ncdBase;

        // One selected segment shows its own name, or "{}" when that name is empty; several show
        // the translated "Total". Clearing intestazioneExtra1 in the first case lets CompilaVista
        // fall through to intestazioneExtra0.
        if (!s.segmentiSelezionati.isEmpty() && s.periodo.intFrequency < 1) {
            if (s.segmentiSelezionati.size() == 1) {
                const QString &segmento = s.segmentiSelezionati.first();
                c.intestazioneExtra0 = segmento.isEmpty() ? QStringLiteral("{}") : segmento;
                c.intestazioneExtra1.clear();
                c.intestazioneExtra2.clear();
            } else {
                const char *testo = QT_TRANSLATE_NOOP("CalcolaSeriePeriodi", "Total");
                const QString totale = lingua ? lingua->Translate(kContesto, testo)
                                              : QCoreApplication::translate(kContesto, testo);
                c.intestazioneExtra0 = totale;
                c.intestazioneExtra1 = totale;
            }
        }

        const QString inizio = s.periodo.GetDataInizio();
        const QString fine = s.periodo.GetDataFine();
        const auto descrizione = [&]() {
            return CPeriod::GetDescription(inizio, fine, true, lingua);
        };
        const int posizione = c.ncdIncrPeriodo;
        const bool differenza = s.differenza != 0;
        // The order of these tests matters. Opening is checked before the group, so an opening
        // column in "BALANCE" shows the start date while the group's other columns show the end
        // date. Difference series come earlier still and show the whole period. A column that
        // matches no branch keeps the text it had.
        if (!c.visualizzaTestoPeriodo) {
            c.intestazionePeriodo.clear();
        } else if (differenza) {
            c.intestazionePeriodo = descrizione();
        } else if (posizione == OFFSET_APERTURA) {
            c.intestazionePeriodo =
                inizio.isEmpty() ? QString() : CStringNumero::ConvSNumToDateLongYear(inizio);
        } else if (c.grColonna == QLatin1String("BALANCE") || posizione == OFFSET_SALDO) {
            c.intestazionePeriodo =
                fine.isEmpty() ? QString() : CStringNumero::ConvSNumToDateLongYear(fine);
        } else if (c.grColonna == QLatin1String("PL") || posizione == OFFSET_MOVIMENTO
                   || posizione == OFFSET_AVERE || posizione == OFFSET_DARE) {
            if (cartella)
                c.intestazionePeriodo = descrizione();
        }
    }
}
