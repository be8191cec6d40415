/*
 * Turns the time fields of one row into worked, absent, due and difference values in seconds.
 * Carica resets the object, checks and adds up the start and stop pairs, adds directly entered
 * durations and absences, and compares the sum with the due time.
 */
#include "korapp/companions/timesheet/tipomovtimesheet.h"

#include "base/table/tiporiga.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "system/cdate.h"
#include "system/ctimecounter.h"

namespace {

using C = FlexColumns;

qint64 Secondi(const TipoRiga &riga, int ncd)
{
    return CTimeCounter::toSeconds(riga.CampoDatiGetRef(ncd));
}

} // namespace

void TipoMovTimeSheet::Azzera()
{
    TipoRigaBase::Azzera();
    errori.clear();
    data = QDate();
    lavorato = 0;
    assenza = 0;
    totaleGiorno = 0;
    differenza = 0;
    conLavoro = false;
    conAssenza = false;
}

bool TipoMovTimeSheet::Carica(const FTimesheet *, int indiceRiga, const TipoRiga &riga)
{
    Azzera();
    // Azzera leaves dovuto alone, so it is cleared here; a reused object would otherwise carry the
    // previous row's due time into an undated row.
    dovuto = 0;
    LeggiDaRiga(indiceRiga, riga);
    const QString &testoData = riga.CampoDatiGetRef(C::CD_DATE);
    if (testoData.isEmpty())
        return true;
    data = CDate::ToQDate(testoData);
    if (!data.isValid())
        return true;

    qint64 stopPrecedente = 0;
    // Relies on each stop column being numbered directly after its start column.
    for (int ncd = C::CD_TIME_START1; ncd < C::CD_TIME_STOP5; ncd += 2) {
        const qint64 inizio = Secondi(riga, ncd);
        const qint64 fine = Secondi(riga, ncd + 1);
        if (fine != inizio) {
            // A stop before its start, or a start before the previous stop, is an error: after
            // 8:00 to 12:00 a start at 11:00 fails, one at 13:00 passes.
            if ((fine > 0 && fine < inizio) || inizio < stopPrecedente) {
                errori.insert(ERRORE_SEQUENZA);
            } else {
                conLavoro = true;
                // A start without a stop marks the day as worked but adds no time yet.
                if (fine > 0)
                    lavorato += fine - inizio;
            }
        }
        stopPrecedente = fine;
    }
    if (!riga.CampoDatiGetRef(C::CD_TIME_WORK1).isEmpty()
        || !riga.CampoDatiGetRef(C::CD_TIME_WORK2).isEmpty()) {
        conLavoro = true;
        lavorato += Secondi(riga, C::CD_TIME_WORK1) + Secondi(riga, C::CD_TIME_WORK2);
    }
    // One bad pair voids all worked time, including the entered durations; absences still count.
    if (HaErrore())
        lavorato = 0;

    for (int ncd :
         {C::CD_TIME_ABSENCE_DISEASE, C::CD_TIME_ABSENCE_VACATION, C::CD_TIME_ABSENCE_OTHER}) {
        if (riga.CampoDatiGetRef(ncd).isEmpty())
            continue;
        conAssenza = true;
        assenza += Secondi(riga, ncd);
    }
    totaleGiorno = lavorato + assenza;
    dovuto = Secondi(riga, C::CD_TIME_DUEDAY);
    differenza = totaleGiorno - dovuto;
    return true;
}
