// The time sheet's whole recalculation over ten years of days (about 3,650
// day rows between their month and year rows), each working day with two
// start/stop pairs, a general due time set on the first day.
#include "base/document/korcartella.h"
#include "base/document/parametrinuovacartella.h"
#include "base/document/tipofileapp.h"
#include "base/table/kdtabdati.h"
#include "bench/benchsupport.h"
#include "korapp/companions/flex/flexcolumns.h"
#include "korapp/companions/timesheet/ftimesheet.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

namespace {

using C = FlexColumns;

// A time sheet document filled once in the constructor. The order there matters: the application
// is attached to the document, then creates its tables, and only then can the rows be appended.
struct Ambiente
{
    Ambiente()
        : parametri(TipoFileApp(400, 600, TipoFileApp::VERSIONE_CORRENTE))
    {
        app = new FTimesheet(&documento, &parametri);
        documento.SetApplicazione(app);
        app->CreaTabelle(parametri);
        tabella = app->GetTabella();
        RigaList righe = app->RigheSerie(QDate(2017, 1, 1), QDate(2026, 12, 31));
        bool primo = true;
        for (int i = 0; i < righe.Count(); ++i) {
            TipoRiga &riga = righe.At(i);
            // Rows without a date, such as totals between the days, receive no times and are not
            // counted.
            const QString &data = riga.CampoDatiGetRef(C::CD_DATE);
            if (data.isEmpty())
                continue;
            // Counted before the weekend test, so Saturdays and Sundays are included in the days.
            ++giorni;
            // Stands before the weekend test because the series starts on 1 January 2017, a
            // Sunday. Placed after it, the due time would land on the Monday.
            if (primo) {
                riga.CampoDatiSetString(C::CD_TIME_DUEDAY_TYPE, QStringLiteral("GS"));
                riga.CampoDatiSetString(C::CD_TIME_DUEDAY, QStringLiteral("8:00"));
                primo = false;
            }
            // dayOfWeek runs from 1 for Monday to 7 for Sunday, so this leaves weekends without
            // times.
            if (QDate::fromString(data, QStringLiteral("yyyyMMdd")).dayOfWeek() > 5)
                continue;
            riga.CampoDatiSetString(C::CD_TIME_START1, QStringLiteral("8:00"));
            riga.CampoDatiSetString(C::CD_TIME_STOP1, QStringLiteral("12:00"));
            riga.CampoDatiSetString(C::CD_TIME_START2, QStringLiteral("13:00"));
            // The last stop varies with the row: row 75 ends at 17:15, which makes 8 hours 15
            // minutes of work.
            riga.CampoDatiSetString(C::CD_TIME_STOP2,
                                    QStringLiteral("17:%1").arg(i % 60, 2, 10, QLatin1Char('0')));
        }
        tabella->GetRigaList(RigaList::IdListaBase).AppendRighe(righe, true);
    }

    // Members are constructed in this order and destroyed in reverse, so the parameters outlive
    // the document. The application receives pointers to both.
    ParametriNuovaCartella parametri;
    KorCartella documento;
    FTimesheet *app = nullptr;
    KDTabDati *tabella = nullptr;
    int giorni = 0;
};

void BM_RicalcolaFoglioOreDieciAnni(benchmark::State &state)
{
    // Built once, ahead of the loop. Later passes recalculate the same rows, with the results of
    // the earlier pass already in them.
    static Ambiente ambiente;
    const RigaList &righe = ambiente.tabella->GetRigaList(RigaList::IdListaBase);
    for (auto _ : state)
        ambiente.app->Ricalcola();
    state.counters["rows"] = righe.Count();
    state.counters["days"] = ambiente.giorni;
    state.counters["load"] = CaricoMacchina();
    // The last row holds the grand total. If its worked time or difference is empty, the
    // recalculation did not reach the end and the timing is rejected.
    const TipoRiga &totale = righe.At(righe.Count() - 1);
    if (totale.CampoDatiGetRef(C::CD_TIME_WORKED_TOTAL).isEmpty()
        || totale.CampoDatiGetRef(C::CD_TIME_DUE_DIFFERENCE).isEmpty())
        state.SkipWithError("grand total not filled");
}
BENCHMARK(BM_RicalcolaFoglioOreDieciAnni)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return EseguiBenchmark(argc, argv);
}
