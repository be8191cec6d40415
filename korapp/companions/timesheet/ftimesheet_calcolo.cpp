/*
 * Computes the derived content of the time sheet in passes over the base row list: descriptions,
 * due times, row results and section totals. The passes pass data on through the row fields, so
 * order matters: the due time written by CalcolaDovuto is read when CalcolaRighe loads a row
 * through TipoMovTimeSheet, and CalcolaTotali then adds up the fields it finds in the dated rows.
 * Rows with a date are days; rows without one are section headings or totals, recognised by the
 * code their section text starts with. The info and macro methods at the end read these results,
 * and the macro also changes a row.
 */
#include "base/document/korcartella.h"
#include "base/services/infomessages.h"
#include "base/services/programshortcuts.h"
#include "base/table/basecolumns.h"
#include "base/table/kdtabdati.h"
#include "base/table/strueseguimacro.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/timesheet/ftimesheet.h"
#include "korapp/companions/timesheet/tipomovtimesheet.h"
#include "system/cdate.h"
#include "system/ctimecounter.h"

#include <QLocale>

#include <cstdlib>

namespace {

using C = FlexColumns;
using B = BaseColumns;

// Explicitly no due time, as opposed to a due time not set.
const QString kVuoto = QStringLiteral("empty");

// A blank date field gives an invalid QDate, by which the callers tell section rows from day rows.
QDate DataRiga(const TipoRiga &riga)
{
    const QString &testo = riga.CampoDatiGetRef(C::CD_DATE);
    return testo.isEmpty() ? QDate() : CDate::ToQDate(testo);
}

// Removing the field instead of writing a zero keeps "nothing to show" apart from a real result of
// zero seconds.
void ImpostaOTogli(TipoRiga &riga, int ncd, bool imposta, qint64 secondi)
{
    if (imposta)
        riga.CampoDatiSetString(ncd, CTimeCounter::fromSeconds(secondi));
    else
        riga.CampoDatiRemove(ncd);
}

// The C locale keeps day and month names in English whatever the user's locale is, in line with
// the fixed English texts around them.
QString Formato(const QDate &data, const char *formato)
{
    return QLocale::c().toString(data, QLatin1String(formato));
}

} // namespace

// Works in two passes because a total row describes the days above it and a start row the days
// below it. The first pass also clears the description of rows that match no total code, so stale
// text does not survive.
void FTimesheet::AggiornaDescrizioni()
{
    if (!m_tabella)
        return;
    RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
    QDate ultima;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QDate data = DataRiga(riga);
        QString testo;
        if (data.isValid()) {
            // Total rows further down take their period from this date: after 8 March 2024 a week
            // total reads "Total week 10" and a month total "Total March".
            ultima = data;
            testo = Formato(data, "dddd");
        } else {
            const QString &sezione = riga.CampoDatiGetRef(B::CD_BASE_SECTION);
            if (sezione.startsWith(Codice(WEEK_TOTAL)))
                testo =
                    QStringLiteral("Total week %1").arg(ultima.isValid() ? ultima.weekNumber() : 0);
            else if (sezione.startsWith(Codice(MONTH_TOTAL)))
                testo = QStringLiteral("Total %1").arg(Formato(ultima, "MMMM"));
            else if (sezione.startsWith(Codice(YEAR_TOTAL)))
                testo = QStringLiteral("Total %1").arg(ultima.isValid() ? ultima.year() : 0);
            else if (sezione.startsWith(Codice(ALL_TOTAL)))
                testo = QStringLiteral("Total all");
        }
        riga.CampoDatiSetString(B::CD_BASE_DESCRIPTION, testo);
    }
    // The date must be forgotten before walking upwards; otherwise a start row at the very bottom,
    // with no day below it, would be named after the last day of the first pass.
    ultima = QDate();
    for (int i = righe.Count() - 1; i >= 0; --i) {
        TipoRiga &riga = righe.At(i);
        const QDate data = DataRiga(riga);
        if (data.isValid()) {
            ultima = data;
            continue;
        }
        const QString &sezione = riga.CampoDatiGetRef(B::CD_BASE_SECTION);
        QString testo;
        if (sezione.startsWith(Codice(WEEK_START)))
            testo = QStringLiteral("Week %1").arg(ultima.isValid() ? ultima.weekNumber() : 0);
        else if (sezione.startsWith(Codice(MONTH_START)))
            testo = Formato(ultima, "MMMM");
        else if (sezione.startsWith(Codice(YEAR_START)))
            testo = QStringLiteral("Year %1").arg(ultima.isValid() ? ultima.year() : 0);
        // Total rows come through here with an empty text, and this test keeps the description
        // they got in the first pass.
        if (!testo.isEmpty())
            riga.CampoDatiSetString(B::CD_BASE_DESCRIPTION, testo);
    }
}

// Fills in the due time of each dated row whose type leaves it to the rules, carrying a general
// value and one value per weekday down the list. A set or reset therefore affects its own row and
// the rows below it, not those above. The day types are read here, so they have to be up to date
// before the call.
void FTimesheet::CalcolaDovuto()
{
    if (!m_tabella)
        return;
    QString generale = m_dovutoGenerale;
    // Indexed by QDate::dayOfWeek, Monday 1 to Sunday 7; element 0 stays unused.
    QString settimana[8];
    for (auto it = m_dovutoSettimana.cbegin(); it != m_dovutoSettimana.cend(); ++it) {
        if (it.key() >= 1 && it.key() <= 7)
            settimana[it.key()] = it.value();
    }
    const auto azzeraSettimana = [&settimana] {
        for (QString &w : settimana)
            w.clear();
    };
    const QString festivo = Codice(GIORNO_FESTIVO);
    const QString festivoSettimana = Codice(GIORNO_SETTIMANA) + festivo;
    const QString festivoDefault = QLatin1Char('(') + festivo;
    // Dates already met, so that a day spread over several rows gets its calculated due time once
    // and the differences do not count it twice.
    QSet<QDate> viste;

    RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const QDate data = DataRiga(riga);
        const QString tipo = riga.CampoDatiGetRef(C::CD_TIME_DUEDAY_TYPE);
        const QString &valore = riga.CampoDatiGetRef(C::CD_TIME_DUEDAY);
        if (tipo == Codice(DOVUTO_GS)) {
            // A set with a blank value is stored as kVuoto, because an empty string here means
            // that no rule exists.
            generale = valore.isEmpty() ? kVuoto : valore;
        } else if (tipo == Codice(DOVUTO_GR)) {
            generale.clear();
            azzeraSettimana();
        } else if (tipo == Codice(DOVUTO_AR)) {
            generale.clear();
        }
        // General rules above also work on rows without a date; the weekday rules below need one
        // to know which day they concern.
        if (!data.isValid())
            continue;
        const int k = data.dayOfWeek();
        if (tipo == Codice(DOVUTO_WS))
            settimana[k] = valore.isEmpty() ? kVuoto : valore;
        else if (tipo == Codice(DOVUTO_WR))
            settimana[k].clear();
        else if (tipo == Codice(DOVUTO_WRA))
            azzeraSettimana();

        // Rows with another type, such as a set, keep the value entered in them. Only the types
        // listed here have their due time overwritten.
        if (tipo.isEmpty() || tipo == Codice(DOVUTO_AR) || tipo == Codice(DOVUTO_WR)
            || tipo == Codice(DOVUTO_WRA)) {
            QString dovuto = generale;
            QString regola = Codice(DOVUTO_GS);
            // A weekday value wins over the general one, and kVuoto counts as a value. With a
            // general 8:00 and a blank weekday set on a Saturday, later Saturdays have no due
            // time; after a weekday reset they fall back to 8:00.
            if (!settimana[k].isEmpty()) {
                dovuto = settimana[k];
                regola = Codice(DOVUTO_WS);
            }
            const QString &giorno = riga.CampoDatiGetRef(C::CD_TIME_DAYTYPE);
            if (dovuto == kVuoto || giorno.startsWith(festivo) || giorno.startsWith(festivoDefault)
                || giorno.startsWith(festivoSettimana) || viste.contains(data))
                dovuto.clear();
            // The rule is shown by InfoFoglio as the source of the due time, so it must go when no
            // due time is left.
            if (dovuto.isEmpty())
                regola.clear();
            riga.CampoDatiSetString(C::CD_TIME_DUEDAY, dovuto);
            riga.CampoDatiSetString(CD_TIME_DUE_RULE, regola);
        }
        viste.insert(data);
    }
}

// Derives the result fields of each dated row and the running balance in list order. One
// TipoMovTimeSheet serves all rows, which works because Carica resets it each time.
void FTimesheet::CalcolaRighe()
{
    if (!m_tabella)
        return;
    RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
    qint64 progressivo = 0;
    TipoMovTimeSheet mov;
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        mov.Carica(this, i, riga);
        if (!mov.data.isValid())
            continue;
        // A sequence error sets marker 2 and hides the worked total; the next calculation without
        // the error puts the marker back to 0.
        if (mov.HaErrore()) {
            riga.SetMarcatore(2);
            riga.CampoDatiRemove(C::CD_TIME_WORKED_TOTAL);
        } else {
            riga.SetMarcatore(0);
            ImpostaOTogli(riga, C::CD_TIME_WORKED_TOTAL, mov.conLavoro, mov.lavorato);
        }
        ImpostaOTogli(riga, C::CD_TIME_ABSENCE_TOTAL, mov.conAssenza, mov.assenza);
        ImpostaOTogli(riga, C::CD_TIME_DAY_TOTAL, mov.totaleGiorno != 0, mov.totaleGiorno);
        // A difference of zero is still shown when there was a due time, meaning the day is
        // exactly fulfilled. Without due time or difference the field is removed.
        ImpostaOTogli(riga,
                      C::CD_TIME_DUE_DIFFERENCE,
                      mov.dovuto != 0 || mov.differenza != 0,
                      mov.differenza);
        // Every dated row counts towards the balance, even where it is not displayed. With
        // differences of -0:30 and then +1:00 the balance goes from -0:30 to 0:30.
        progressivo += mov.differenza;
        ImpostaOTogli(riga, C::CD_TIME_DUE_DIFFERENCE_CUMULATED, mov.conLavoro, progressivo);
    }
}

// Adds one dated row to each total it belongs to. The key built from code and date must equal the
// section text of the total row; a period without a total row is skipped.
void FTimesheet::SommaRigaNeiTotali(Totali &totali, const TipoRiga &riga) const
{
    const QDate data = DataRiga(riga);
    for (int codice : {ALL_TOTAL, YEAR_TOTAL, MONTH_TOTAL, WEEK_TOTAL, DAY_TOTAL}) {
        auto voce = totali.find(ChiaveSezione(codice, data));
        if (voce == totali.end())
            continue;
        for (int ncd : m_colonneSommate) {
            const QString &valore = riga.CampoDatiGetRef(ncd);
            if (!valore.isEmpty())
                (*voce)[ncd] += CTimeCounter::toSeconds(valore);
        }
    }
}

// Collects the total rows, sums the dated rows into them by section key, then writes the sums
// back. Old totals are not read, so repeating the calculation does not inflate them.
void FTimesheet::CalcolaTotali()
{
    if (!m_tabella)
        return;
    RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
    Totali totali;
    QHash<int, qint64> zeri;
    for (int ncd : m_colonneSommate)
        zeri.insert(ncd, 0);
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        if (!riga.CampoDatiGetRef(C::CD_DATE).isEmpty())
            continue;
        const QString &sezione = riga.CampoDatiGetRef(B::CD_BASE_SECTION);
        for (int codice : {ALL_TOTAL, YEAR_TOTAL, MONTH_TOTAL, WEEK_TOTAL, DAY_TOTAL}) {
            if (sezione.startsWith(Codice(codice))) {
                totali.insert(sezione, zeri);
                break;
            }
        }
    }
    if (totali.isEmpty())
        return;
    for (int i = 0; i < righe.Count(); ++i) {
        const TipoRiga &riga = righe.At(i);
        // Only dated rows are added; a month total would otherwise also take in the week totals
        // inside it.
        if (!riga.CampoDatiGetRef(C::CD_DATE).isEmpty())
            SommaRigaNeiTotali(totali, riga);
    }
    for (int i = 0; i < righe.Count(); ++i) {
        TipoRiga &riga = righe.At(i);
        const auto voce = totali.constFind(riga.CampoDatiGetRef(B::CD_BASE_SECTION));
        if (voce == totali.cend())
            continue;
        for (int ncd : m_colonneSommate)
            riga.CampoDatiSetString(ncd, CTimeCounter::fromSeconds(voce->value(ncd)));
    }
}

void FTimesheet::RecuperaInfo(InfoMessages &info, const PosizioneCella &posizione)
{
    if (posizione.idTabella != ID_TAB_TIMESHEET || !m_tabella) {
        Flex::RecuperaInfo(info, posizione);
        return;
    }
    InfoFoglio(info, posizione);
}

// Relies on the caller having checked m_tabella. The row is loaded afresh to detect a sequence
// error, while the other figures come from fields already calculated.
void FTimesheet::InfoFoglio(InfoMessages &info, const PosizioneCella &posizione)
{
    const RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
    if (!righe.IsIndiceValido(posizione.riga))
        return;
    const TipoRiga &riga = righe.At(posizione.riga);
    TipoMovTimeSheet mov;
    mov.Carica(this, posizione.riga, riga);
    if (mov.HaErrore())
        info.AggiungiBottone2(QStringLiteral("Time start or end our of sequence"));

    // Searching from the bottom finds the final balance of the sheet, not that of the selected
    // row, since rows without work carry no balance.
    QString ultima;
    for (int i = righe.Count() - 1; i >= 0; --i) {
        const QString &valore = righe.At(i).CampoDatiGetRef(C::CD_TIME_DUE_DIFFERENCE_CUMULATED);
        if (!valore.isEmpty()) {
            ultima = valore;
            break;
        }
    }
    info.AggiungiBottoneComando(QStringLiteral("Last difference"), ultima);

    const QDate data = DataRiga(riga);
    const struct
    {
        int codice;
        const char *ferie;
        const char *differenza;
    } periodi[] = {{WEEK_TOTAL, "Week holiday", "Week difference"},
                   {MONTH_TOTAL, "Month holiday", "Month difference"}};
    // Week and month figures come from the total rows of the selected row's date; a period without
    // such a row adds no buttons.
    for (const auto &periodo : periodi) {
        int trovata = -1;
        if (!m_tabella->TrovaRiga(B::CD_BASE_SECTION, ChiaveSezione(periodo.codice, data), trovata)
            || !righe.IsIndiceValido(trovata))
            continue;
        const TipoRiga &totale = righe.At(trovata);
        info.AggiungiBottoneComando(QLatin1String(periodo.ferie),
                                    totale.CampoDatiGetRef(C::CD_TIME_ABSENCE_VACATION));
        info.AggiungiBottoneComando(QLatin1String(periodo.differenza),
                                    totale.CampoDatiGetRef(C::CD_TIME_DUE_DIFFERENCE));
    }
    const QString &regola = riga.CampoDatiGetRef(CD_TIME_DUE_RULE);
    if (!regola.isEmpty())
        info.AggiungiBottoneComando(QStringLiteral("Due type used"), regola);
}

namespace {

bool IsColonnaAssenza(int ncd)
{
    return ncd == C::CD_TIME_ABSENCE_DISEASE || ncd == C::CD_TIME_ABSENCE_VACATION
           || ncd == C::CD_TIME_ABSENCE_OTHER;
}

} // namespace

// Accepts the same table and columns as EseguiMacro. The two conditions must stay equal, or a
// command would be offered and then handed to the base class.
bool FTimesheet::EseguiMacroEnabled(StruEseguiMacro &macro)
{
    if (macro.idTabella != ID_TAB_TIMESHEET || !IsColonnaAssenza(macro.campo))
        return Flex::EseguiMacroEnabled(macro);
    macro.testoComando =
        QStringLiteral("%1 Total difference day").arg(shortcutText(ShortcutColumnFunction));
    return true;
}

// Fills an absence column with the time missing for the day. With 8:00 due and 6:00 worked the
// difference is -2:00, so 2:00 is entered and the day balances.
bool FTimesheet::EseguiMacro(StruEseguiMacro &macro)
{
    if (macro.idTabella != ID_TAB_TIMESHEET || !IsColonnaAssenza(macro.campo))
        return Flex::EseguiMacro(macro);
    KorCartella *cartella = GetCartella();
    if (!cartella || !m_tabella)
        return false;
    const RigaList &righe = m_tabella->GetRigaList(RigaList::IdListaBase);
    if (!righe.IsIndiceValido(macro.riga))
        return true;
    TipoRiga copia = righe.At(macro.riga);
    // The old content of the target cell must not count; an earlier 1:00 left in place would
    // reduce the missing 2:00 to 1:00.
    copia.CampoDatiRemove(macro.campo);
    TipoMovTimeSheet mov;
    mov.Carica(this, macro.riga, copia);
    copia.CampoDatiSetString(macro.campo, CTimeCounter::fromSeconds(std::llabs(mov.differenza)));
    // The list row itself is left untouched until here; the change is made on a copy and handed to
    // the document.
    cartella->ModificaRiga(m_tabella, macro.riga, copia);
    return true;
}
