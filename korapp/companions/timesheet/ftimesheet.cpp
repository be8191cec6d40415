/*
 * Builds the working-time table, generates its day and section rows, and normalises the times
 * typed into it. CreaTabelle or CollegaTabelle sets m_tabella, which the recalculations and the
 * series creation test before they use it. CreaSerieTemporale builds a year of rows, adds them to
 * the document and calls Ricalcola, which refreshes the rules and then runs its passes in a fixed
 * order. Section rows are recognised by the key that ChiaveSezione composes from a code and a
 * date. Typed text goes through CampoModificato, which rewrites it in place.
 */
#include "korapp/companions/timesheet/ftimesheet.h"

#include "base/document/fabbricaapplicazioni.h"
#include "base/document/korcartella.h"
#include "base/document/tipofileapp.h"
#include "base/services/flextext.h"
#include "base/table/basecolumns.h"
#include "base/table/columntexts.h"
#include "base/table/kdtabdati.h"
#include "base/table/listaviste.h"
#include "base/table/stileriga.h"
#include "base/table/vista.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/timesheet/tipomovtimesheet.h"
#include "system/apptext.h"
#include "system/cdate.h"
#include "system/cstringnumero.h"
#include "system/ctime.h"
#include "system/ctimecounter.h"

#include <cstdlib>

namespace {

using C = FlexColumns;
using B = BaseColumns;

constexpr TipoFileApp kTipoTimesheet{400, 600, TipoFileApp::VERSIONE_CORRENTE};

// Columns of both views, in order; hidden in the base view when marked.
struct ColonnaFoglio
{
    int ncd;
    bool nascostaInBase;
};

constexpr ColonnaFoglio kColonne[] = {
    {B::CD_BASE_SECTION, true},
    {C::CD_DATE, false},
    {C::CD_TIME_DAYTYPE, false},
    {B::CD_BASE_DESCRIPTION, false},
    {B::CD_BASE_NOTES, false},
    {C::CD_TIME_WORK1, true},
    {C::CD_TIME_WORK2, true},
    {C::CD_TIME_START1, false},
    {C::CD_TIME_STOP1, false},
    {C::CD_TIME_START2, false},
    {C::CD_TIME_STOP2, false},
    {C::CD_TIME_START3, false},
    {C::CD_TIME_STOP3, false},
    {C::CD_TIME_START4, true},
    {C::CD_TIME_STOP4, true},
    {C::CD_TIME_START5, true},
    {C::CD_TIME_STOP5, true},
    {C::CD_TIME_WORKED_TOTAL, true},
    {C::CD_TIME_ABSENCE_DISEASE, false},
    {C::CD_TIME_ABSENCE_VACATION, false},
    {C::CD_TIME_ABSENCE_OTHER, false},
    {C::CD_TIME_ABSENCE_TOTAL, true},
    {C::CD_TIME_DAY_TOTAL, false},
    {C::CD_TIME_DUEDAY_TYPE, false},
    {C::CD_TIME_DUEDAY, false},
    {C::CD_TIME_DUE_DIFFERENCE, false},
    {C::CD_TIME_DUE_DIFFERENCE_CUMULATED, false},
    {C::CD_TIME_SPLIT_1, true},
    {C::CD_TIME_SPLIT_2, true},
};

// Fields that take a length of time; in CampoModificato only these may keep a leading minus. The
// computed totals are not among them, so text there passes unchanged.
bool IsDurata(int ncd)
{
    switch (ncd) {
    case C::CD_TIME_WORK1:
    case C::CD_TIME_WORK2:
    case C::CD_TIME_ABSENCE_DISEASE:
    case C::CD_TIME_ABSENCE_VACATION:
    case C::CD_TIME_ABSENCE_OTHER:
    case C::CD_TIME_DUEDAY:
        return true;
    default:
        return false;
    }
}

// The range test relies on the ids from START1 to STOP5 being consecutive: a new field with an id
// inside the range would be treated as a time of day.
bool IsOrario(int ncd)
{
    return (ncd >= C::CD_TIME_START1 && ncd <= C::CD_TIME_STOP5) || ncd == C::CD_TIME_SPLIT_1
           || ncd == C::CD_TIME_SPLIT_2;
}

// The fixed options of a new series.
struct OpzioniSerie
{
    bool aperturaSerie = false;
    bool aperturaAnni = true;
    bool aperturaMesi = true;
    bool aperturaSettimane = false;
    bool totaleSettimane = false;
    bool totaleMesi = true;
    bool totaleAnni = true;
    bool totaleSerie = true;
};

// With these values a series gets opening rows for years and months and total rows for months,
// years and the whole series, but no week rows.
constexpr OpzioniSerie kOpzioni;

// An invalid date gives 0, which no valid date has. A null previous date therefore differs from
// the first day of a series, and that day counts as the start of a new year; Mese and Settimana
// work the same way.
int Anno(const QDate &data)
{
    return data.isValid() ? data.year() : 0;
}

int Mese(const QDate &data)
{
    return data.isValid() ? data.month() : 0;
}

// Qt counts ISO weeks, so the number does not restart on 1 January: 1 January 2017, a Sunday,
// gives 52, and the next day gives 1.
int Settimana(const QDate &data)
{
    return data.isValid() ? data.weekNumber() : 0;
}

// A section row holds no date, only its key, and this is how it differs from a day row. It is bold
// and protected.
TipoRiga RigaSezione(const QString &chiave)
{
    TipoRiga riga;
    riga.CampoDatiSetString(B::CD_BASE_SECTION, chiave);
    riga.stile |= StileRiga::Grassetto;
    riga.protezione = 1;
    return riga;
}

} // namespace

// The texts must stay in the order of the enum in the header, because Codice(int) uses the enum
// value as index: MONTH_TOTAL is 5 and must find "MonthTotal". The second list names the columns
// whose values are summed into the total rows.
FTimesheet::FTimesheet(KorCartella *cartella, const ParametriNuovaCartella *parametri)
    : Flex(cartella, parametri)
    , m_codici{QStringLiteral("AllStart"),
               QStringLiteral("AllTotal"),
               QStringLiteral("YearStart"),
               QStringLiteral("YearTotal"),
               QStringLiteral("MonthStart"),
               QStringLiteral("MonthTotal"),
               QStringLiteral("WeekStart"),
               QStringLiteral("WeekTotal"),
               QStringLiteral("DayStart"),
               QStringLiteral("DayTotal"),
               QStringLiteral("W"),
               QStringLiteral("0"),
               QStringLiteral("AR"),
               QStringLiteral("GS"),
               QStringLiteral("GR"),
               QStringLiteral("WS"),
               QStringLiteral("WR"),
               QStringLiteral("WRA"),
               QStringLiteral("DS")}
    , m_colonneSommate{C::CD_TIME_WORK1,
                       C::CD_TIME_WORK2,
                       C::CD_TIME_WORKED_TOTAL,
                       C::CD_TIME_ABSENCE_DISEASE,
                       C::CD_TIME_ABSENCE_VACATION,
                       C::CD_TIME_ABSENCE_OTHER,
                       C::CD_TIME_ABSENCE_TOTAL,
                       C::CD_TIME_DAY_TOTAL,
                       C::CD_TIME_DUEDAY,
                       C::CD_TIME_DUE_DIFFERENCE,
                       C::CD_TIME_SPLIT_1,
                       C::CD_TIME_SPLIT_2}
{
    if (cartella)
        cartella->SetIdTabellaIniziale(ID_TAB_TIMESHEET);
    // The step is in minutes; with 1, CampoModificato drops the seconds of an entered time.
    m_arrotondamento = 1;
}

FTimesheet::~FTimesheet() = default;

bool FTimesheet::Registra()
{
    return FabbricaApplicazioni::Registra(
        {kTipoTimesheet}, [](KorCartella *cartella, const ParametriNuovaCartella &parametri) {
            return new FTimesheet(cartella, &parametri);
        });
}

// Both views come from the one list in kColonne, so they have the same columns in the same order
// and differ only in visibility and date format. The caller owns the returned table and has to add
// it to the document.
std::unique_ptr<KDTabDati> FTimesheet::CreaTabellaTimeSheet(int idTabella,
                                                            const TextDef &nome) const
{
    std::unique_ptr<KDTabDati> tabella = CreaTabella(idTabella, nome);
    const KorCartella *cartella = GetCartella();
    const LangModule *lingua = cartella ? cartella->GetLangModule() : nullptr;

    Vista base(ColumnTexts(AppText(AppText::NOMEVISTABASE), lingua));
    for (const ColonnaFoglio &c : kColonne) {
        // Ids below 1000 are built as base columns, the others come from the catalogue. A new
        // entry in kColonne needs an id on the right side of this limit.
        TipoColonna colonna = c.ncd < 1000 ? ColonnaBase(c.ncd)
                                           : CreaColonnaCatalogo(c.ncd, cartella, 0, 0, QString());
        switch (c.ncd) {
        case B::CD_BASE_SECTION:
            colonna.SetUserProtetto(true);
            colonna.SetLarghezza(250);
            break;
        case C::CD_DATE:
            colonna.SetDiSistema(true);
            colonna.SetUserProtetto(true);
            break;
        case B::CD_BASE_DESCRIPTION:
            colonna.SetDiSistema(true);
            colonna.SetDiSistemaProtetto(true);
            colonna.SetLarghezza(300);
            break;
        case B::CD_BASE_NOTES:
            colonna.SetLarghezza(300);
            break;
        default:
            break;
        }
        base.AggiungiColonna(colonna);
    }
    // The copy is taken before the base view hides its marked columns and shortens the date
    // format, so the complete view gets neither change.
    Vista completa(base);
    completa.SetNrVista(VISTA_COMPLETA);
    completa.SetNomi(ColumnTexts(AppText(AppText::NOMEVISTACOMPLETA), lingua), true);
    completa.SetDiSistema(true);
    completa.NascondiTutteColonne(false);

    base.SetNrVista(VISTA_BASE);
    base.SetDiSistema(true);
    for (const ColonnaFoglio &c : kColonne) {
        if (c.nascostaInBase)
            base.SetColonnaVisibile(c.ncd, false);
    }
    // The column is held here as a copy, so the new format has no effect until SetColonna writes
    // it back.
    TipoColonna data = base.GetColonnaByNcd(C::CD_DATE);
    data.SetFormato(QStringLiteral("dd mmm"));
    base.SetColonna(data, true);

    ListaViste viste;
    viste.SetVista(base);
    viste.AggiungiVista(completa);
    viste.SetVistaCorrente(VISTA_BASE);
    tabella->SetListaViste(viste);
    return tabella;
}

bool FTimesheet::CreaTabelle(const ParametriNuovaCartella &)
{
    KorCartella *cartella = GetCartella();
    if (!cartella)
        return false;
    std::unique_ptr<KDTabDati> tabella =
        CreaTabellaTimeSheet(ID_TAB_TIMESHEET, FlexText(FlexText::TAB_JOURNAL));
    tabella->SetOrdine(1);
    // m_tabella does not own the table: the document does after release(). The pointer is taken
    // first, because release() leaves the unique_ptr empty.
    m_tabella = tabella.get();
    cartella->AggiungiDataUnit(tabella.release());
    AggiornaRegole();
    return true;
}

bool FTimesheet::CollegaTabelle()
{
    KorCartella *cartella = GetCartella();
    m_tabella = cartella ? cartella->GetDataUnit(ID_TAB_TIMESHEET) : nullptr;
    if (!m_tabella)
        return false;
    Flex::CollegaTabelle();
    // Running the day-type pass here makes the day types and their marks available before the
    // first full recalculation.
    AggiornaTipiGiorno();
    return true;
}

void FTimesheet::AggiornaApplicazione(bool strutturaModificata)
{
    if (!strutturaModificata)
        return;
    // Ricalcola refreshes the rules first.
    Ricalcola();
}

bool FTimesheet::RicalcolaRiga(const PosizioneCella &posizione)
{
    const bool risultato = Flex::RicalcolaRiga(posizione);
    // The companion checks know nothing of the time pairs: an out-of-sequence
    // row keeps its error marker.
    if (m_tabella && posizione.idTabella == ID_TAB_TIMESHEET
        && posizione.idLista == RigaList::IdListaBase) {
        RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
        if (righe.IsIndiceValido(posizione.riga)) {
            TipoRiga &riga = righe.At(posizione.riga);
            TipoMovTimeSheet mov;
            mov.Carica(this, posizione.riga, riga);
            // Marker 2 shows an error and 0 clears an earlier one. Rows without a valid date, such
            // as section rows, are skipped, and the view is notified only when SetMarcatore
            // returns true.
            if (mov.data.isValid() && riga.SetMarcatore(mov.HaErrore() ? 2 : 0))
                m_tabella->NotifyViewRowsDataChanged(posizione.riga, 1);
        }
    }
    return risultato;
}

// The order of the passes matters. The summed columns include the due time and values computed per
// day, so CalcolaTotali has to follow CalcolaDovuto and CalcolaRighe, or the total rows would add
// up stale figures. Without a table nothing runs, not even the base recalculation.
void FTimesheet::Ricalcola()
{
    if (!m_tabella)
        return;
    AggiornaRegole();
    AggiornaDescrizioni();
    AggiornaTipiGiorno();
    CalcolaDovuto();
    CalcolaRighe();
    CalcolaTotali();
    Flex::Ricalcola();
    // While the table's notification level is not 0, no view update is sent from here.
    if (m_tabella->GetLivelloNotifiche() == 0)
        m_tabella->NotifyViewAllDataChanged();
}

// Other tables are left to the base class. Day-type codes become upper case, to match codes such
// as "GS" that are stored in capitals. Durations and times of day are rewritten as a rounded time;
// text in other fields stays as typed. Empty text is kept too, so that a cell can be cleared.
void FTimesheet::CampoModificato(const PosizioneCella &posizione, QString &testo)
{
    if (posizione.idTabella != ID_TAB_TIMESHEET) {
        Flex::CampoModificato(posizione, testo);
        return;
    }
    const int ncd = posizione.campo;
    if (ncd == C::CD_TIME_DAYTYPE || ncd == C::CD_TIME_DUEDAY_TYPE) {
        testo = testo.toUpper();
        return;
    }
    const bool durata = IsDurata(ncd);
    const bool orario = IsOrario(ncd);
    if ((!durata && !orario) || testo.isEmpty())
        return;
    QString valore = testo;
    // The sign of a duration is taken off before the conversion and put back at the end, so the
    // conversion and the rounding see only the magnitude.
    bool negativo = false;
    if (durata && valore.startsWith(QLatin1Char('-'))) {
        negativo = true;
        valore.remove(0, 1);
    }
    // A single point typed in a time-of-day field stands for the current time.
    if (orario && valore == QLatin1String("."))
        valore = CTime::CurrentTime();
    else
        valore = CStringNumero::ConvTimeToSNum(valore);
    qint64 secondi = CTime::toSeconds(valore);
    if (orario) {
        // A time of day loses its sign and wraps after 24 hours: 90000 seconds become 3600.
        // Exactly 86400 is not wrapped, so 24:00 stays distinct from 00:00.
        secondi = std::llabs(secondi);
        if (secondi > 86400)
            secondi %= 86400;
    }
    if (m_arrotondamento > 0) {
        // Integer division cuts the time down to a whole step and does not round to the nearest:
        // with a step of 60, 119 seconds become 60.
        const qint64 passo = 60LL * m_arrotondamento;
        secondi = secondi / passo * passo;
    }
    testo = CTimeCounter::fromSeconds(negativo ? -secondi : secondi);
}

// The key is the code, an underscore and the period. For 5 March 2017, MONTH_TOTAL gives
// "MonthTotal_201703" and DAY_START gives "DayStart_20170305". Months, weeks and days are padded
// to two digits, so that joined numbers cannot be confused.
QString FTimesheet::ChiaveSezione(const QString &codice, const QDate &data) const
{
    if (!data.isValid())
        return QString();
    const QString trattino = QStringLiteral("_");
    const auto cifre2 = [](int n) {
        return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    };
    if (codice == Codice(YEAR_START) || codice == Codice(YEAR_TOTAL))
        return codice + trattino + QString::number(data.year());
    if (codice == Codice(MONTH_START) || codice == Codice(MONTH_TOTAL))
        return codice + trattino + QString::number(data.year()) + cifre2(data.month());
    if (codice == Codice(WEEK_START) || codice == Codice(WEEK_TOTAL))
        return codice + trattino + QString::number(data.year()) + cifre2(data.weekNumber());
    if (codice == Codice(DAY_START) || codice == Codice(DAY_TOTAL))
        return codice + trattino + QString::number(data.year()) + cifre2(data.month())
               + cifre2(data.day());
    // Codes without a period, such as "AllTotal", serve as the key unchanged; the date only has to
    // be valid.
    return codice;
}

// Writes the section rows that belong between two days. Totals come first, from the shortest
// period to the longest, with keys from the previous day; openings follow, from the longest to the
// shortest, with keys from the new day. An invalid previous date has nothing to close, so it
// produces no totals.
void FTimesheet::AggiungiRigheSezione(RigaList &righe,
                                      const QDate &precedente,
                                      const QDate &giorno,
                                      const QDate &primo,
                                      const QDate &ultimo) const
{
    const bool altraSettimana = Settimana(precedente) != Settimana(giorno);
    // Month numbers can be compared without the year because RigheSerie passes adjacent days.
    const bool altroMese = Mese(precedente) != Mese(giorno);
    const bool altroAnno = Anno(precedente) != Anno(giorno);
    if (precedente.isValid()) {
        if (altraSettimana && kOpzioni.totaleSettimane)
            righe.AppendRiga(RigaSezione(ChiaveSezione(WEEK_TOTAL, precedente)), false);
        if (altroMese && kOpzioni.totaleMesi)
            righe.AppendRiga(RigaSezione(ChiaveSezione(MONTH_TOTAL, precedente)), false);
        if (altroAnno && kOpzioni.totaleAnni)
            righe.AppendRiga(RigaSezione(ChiaveSezione(YEAR_TOTAL, precedente)), false);
    }
    // RigheSerie makes a last call with the day after the series; that call may write totals but
    // must not open a new period.
    if (giorno >= ultimo)
        return;
    if (altroAnno && kOpzioni.aperturaAnni)
        righe.AppendRiga(RigaSezione(ChiaveSezione(YEAR_START, giorno)), false);
    if (altroMese && kOpzioni.aperturaMesi) {
        TipoRiga apertura = RigaSezione(ChiaveSezione(MONTH_START, giorno));
        // A month after the first one is set apart by an empty row and a page break. The first
        // month follows the opening of the series directly.
        if (giorno.year() != primo.year() || giorno.month() != primo.month()) {
            righe.AppendRiga(TipoRiga(), false);
            apertura.interruzionePagina = true;
        }
        righe.AppendRiga(apertura, false);
    }
    if (altraSettimana && kOpzioni.aperturaSettimane)
        righe.AppendRiga(RigaSezione(ChiaveSezione(WEEK_START, giorno)), false);
}

// Walks the days in order and lets AggiungiRigheSezione fill the gap before each one. A series
// from 1 January 2017 begins with "YearStart_2017", "MonthStart_201701" and the first day; before
// 1 February come "MonthTotal_201701", an empty row and "MonthStart_201702".
RigaList FTimesheet::RigheSerie(const QDate &primo, const QDate &ultimo) const
{
    RigaList righe;
    if (kOpzioni.aperturaSerie)
        righe.AppendRiga(RigaSezione(Codice(ALL_START)), false);
    // It starts as a null date, which makes the first day open its year and month without closing
    // anything.
    QDate precedente;
    for (QDate giorno = primo; giorno.isValid() && giorno <= ultimo; giorno = giorno.addDays(1)) {
        AggiungiRigheSezione(righe, precedente, giorno, primo, ultimo);
        TipoRiga riga;
        riga.CampoDatiSetString(C::CD_DATE, CDate::FromQDate(giorno));
        righe.AppendRiga(riga, false);
        precedente = giorno;
    }
    // Comparing the last day with the one after it closes the final periods: for 31 December,
    // month and year both change, so "MonthTotal_201712" and "YearTotal_2017" are written before
    // the series total.
    AggiungiRigheSezione(righe, ultimo, ultimo.addDays(1), primo, ultimo);
    if (kOpzioni.totaleSerie)
        righe.AppendRiga(RigaSezione(Codice(ALL_TOTAL)), false);
    return righe;
}

bool FTimesheet::CreaSerieTemporale()
{
    KorCartella *cartella = GetCartella();
    if (!cartella || !m_tabella)
        return false;
    // For this year the list has 403 rows: 365 days, 12 month openings, 12 month totals, 11 empty
    // rows, the year's opening and total, and the series total.
    const RigaList righe = RigheSerie(QDate(2017, 1, 1), QDate(2017, 12, 31));
    cartella->AggiungiRighe(m_tabella, righe, true, AppText(AppText::UNDO_RIGHEINSERISCI));
    cartella->SetModificata(true);
    // The new rows hold only dates and section keys; descriptions, day types, due times and sums
    // are filled in by this recalculation, so it has to come after the rows are in the table.
    Ricalcola();
    return true;
}
